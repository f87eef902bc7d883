/*
 * Turns native rectangles into objects of a class that the running program supplies. The class's
 * constructor is looked up by name and signature, kept as a function pointer after the first
 * success, and called on each newly allocated object. Both public functions depend on that lookup,
 * and the array builder checks it before choosing the array's size.
 */
#include "controls/canvas/RectList.h"

#include <cstring>

#include "core/exceptions/Assert.h"
#include "core/objects/ClassRef.h"
#include "core/objects/RuntimeClass.h"
#include "values/arrays/RuntimeArray.h"

namespace {

constexpr char kConstructorSignature[] = "%%i4i4i4i4";

ClassRef* RectClassRef() {
  static ClassRef ref = {MORVstring("Morvane.Rect", kEncodingASCII), nullptr};
  return &ref;
}

using RectConstructor = void (*)(RuntimeObject*, int32_t, int32_t, int32_t, int32_t);

// The class's own methods come last, so the search runs from the end.
const RuntimeMethodEntry* FindConstructor(const RuntimeClass* cls) {
  // The test reads i before lowering it, so a count of 3 visits 2, 1, 0 and a count of 0 visits
  // nothing, without the unsigned index wrapping inside the body.
  for (uint32_t i = cls->methods.count; i-- > 0;) {
    const RuntimeMethodEntry& method = cls->methods.items[i];
    if (method.member.name && std::strcmp(method.member.name, "Constructor") == 0 && method.signature &&
        std::strcmp(method.signature, kConstructorSignature) == 0)
      return &method;
  }
  return nullptr;
}

// Found once; nil while the program lacks the class or a public constructor
// of (left, top, width, height).
RectConstructor Constructor() {
  static RectConstructor constructor;
  // Only success is cached. After a failure the pointer is still null, so the next call searches
  // and reports again.
  if (constructor) return constructor;
  RuntimeClass* cls = ResolveClassRef(RectClassRef());
  if (!QV_CHECK_TEXT(cls, "sRectClass")) return nullptr;
  const RuntimeMethodEntry* method = FindConstructor(cls);
  if (!QV_CHECK_TEXT(method, "sRectConstructor")) return nullptr;
  if (!QV_CHECK_TEXT(method->member.attributes & RuntimeClassMember::kPublic,
                     "method->attributes & RuntimeClassMember::kPublic"))
    return nullptr;
  constructor = reinterpret_cast<RectConstructor>(method->function);
  return constructor;
}

}  // namespace

RuntimeObject* NewRectObject(const Rect16& rect) {
  RectConstructor constructor = Constructor();
  if (!constructor) return nullptr;
  RuntimeObject* object = RuntimeNewObject(ResolveClassRef(RectClassRef()));
  // The last two arguments are sizes, not the right and bottom edges.
  if (object) constructor(object, rect.left, rect.top, rect.Width(), rect.Height());
  return object;
}

RuntimeObject* RectListToArray(const Rect16* rects, int32_t count) {
  if (count > 0 && !Constructor()) count = 0;
  // The argument is the last index, not the length: 3 rectangles pass 2, and none passes -1.
  ArrayObject* array = CreateArray(1, RuntimeArray::kObject, count - 1);
  if (!array) return nullptr;
  auto** elements = static_cast<RuntimeObject**>(array->data);
  for (int32_t i = 0; i < count; ++i) elements[i] = NewRectObject(rects[i]);
  return &array->header;
}
