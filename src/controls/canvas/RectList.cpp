#include "controls/canvas/RectList.h"

#include "core/events/Events.h"
#include "core/objects/ClassRef.h"
#include "values/arrays/RuntimeArray.h"

namespace {

ClassRef* RectClassRef() {
  static ClassRef ref = {MORVstring("Morvane.Rect", kEncodingASCII), nullptr};
  return &ref;
}

using RectConstructor = void (*)(RuntimeObject*, int32_t, int32_t, int32_t, int32_t);

RuntimeObject* NewRectObject(const Rect16& rect) {
  RuntimeObject* object = ClassRefNewObject(RectClassRef());
  if (!object) return nullptr;
  auto constructor = reinterpret_cast<RectConstructor>(
      FindMethodByName(object, MORVstring("Constructor", kEncodingASCII)));
  if (constructor) constructor(object, rect.left, rect.top, rect.Width(), rect.Height());
  return object;
}

}  // namespace

RuntimeObject* RectListToArray(const Rect16* rects, int32_t count) {
  if (!ResolveClassRef(RectClassRef())) count = 0;
  ArrayObject* array = CreateArray(1, RuntimeArray::kObject, count - 1);
  if (!array) return nullptr;
  auto** elements = static_cast<RuntimeObject**>(array->data);
  for (int32_t i = 0; i < count; ++i) elements[i] = NewRectObject(rects[i]);
  return &array->header;
}
