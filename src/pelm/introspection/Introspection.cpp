/*
 * Answers what an Auto holds, down to the structure name or class behind an array's elements, and
 * makes or tests objects through class records. The array questions go through ArrayOf, which
 * checks the type and holds a reference while the array's ops table is asked. DetailOf adds a
 * check of the element type, and names leave through NameText as Text.
 */
#include "pelm/introspection/Introspection.h"

#include <cstring>
#include <memory>

#include "core/exceptions/Raise.h"
#include "core/objects/ObjectTypes.h"
#include "pelm/core/PelmFrame.h"
#include "pelm/text/TextEncodingImp.h"
#include "values/arrays/ArrayElementOps.h"
#include "values/auto/AutoConversions.h"

namespace {

const PelmClass kTypeMismatch("TypeMismatchException");
constexpr char kNilClass[] = "classPtr is Nil";

// The array an Auto holds, with a reference; nil after raising.
ObjectRef ArrayOf(AutoWord value) {
  // The type is tested first because GetAutoArrayValue is meant for an Auto that holds an array.
  // Adopt then takes over the reference that call hands out.
  if (AutoTypeOf(value) != AutoTypes::Array) {
    FrameRaise(kTypeMismatch.Decl(), nullptr);
    return ObjectRef();
  }
  return ObjectRef::Adopt(GetAutoArrayValue(value));
}

ArrayObject* AsArray(const ObjectRef& array) { return reinterpret_cast<ArrayObject*>(array.Get()); }

// The element detail of an array of the type; null after raising.
const void* DetailOf(AutoWord value, int32_t elementType) {
  ObjectRef array = ArrayOf(value);
  if (!array) return nullptr;
  ArrayObject* a = AsArray(array);
  // The detail is an untyped pointer whose meaning depends on the element type: callers cast it to
  // a name for structures and to a class record for objects. This test is what makes those casts
  // valid.
  if (a->ops->elementType(a) != elementType) {
    FrameRaise(kTypeMismatch.Decl(), nullptr);
    return nullptr;
  }
  // An array kind without this operation answers null and raises nothing.
  return a->ops->elementTypeDetail ? a->ops->elementTypeDetail(a) : nullptr;
}

// A name's bytes decoded as UTF-8, invalid ones replaced; an empty name is
// the empty Text.
TextBuffer* NameText(const char* name) {
  size_t length = name ? std::strlen(name) : 0;
  // The converter takes its length as int32_t, so a longer name is answered as nil instead of
  // being cut by the cast.
  if (length == 0 || length > INT32_MAX) return nullptr;
  std::unique_ptr<TextEncodingImp> utf8(EncodingFromName(Text::FromUtf8("UTF-8")));
  if (!utf8) return nullptr;
  return FrameResult(utf8->ConvertDataToText(reinterpret_cast<const uint8_t*>(name),
                                             int32_t(length), true));
}

}  // namespace

QV_EXPORT int32_t Introspection_Auto_Type(AutoWord value) { return int32_t(AutoTypeOf(value)); }

QV_EXPORT TextBuffer* Introspection_Auto_StructName(AutoWord value) {
  if (AutoTypeOf(value) != AutoTypes::Structure) {
    FrameRaise(kTypeMismatch.Decl(), nullptr);
    return nullptr;
  }
  const char* name = nullptr;
  const uint8_t* data = nullptr;
  uint32_t size = 0;
  AutoStructureParts(value, &name, &data, &size);
  return NameText(name);
}

QV_EXPORT int32_t Introspection_Auto_ArrayRank(AutoWord value) {
  ObjectRef array = ArrayOf(value);
  return array ? RuntimeUBound2Param(AsArray(array), -1) : 0;
}

QV_EXPORT int32_t Introspection_Auto_ArrayElementType(AutoWord value) {
  ObjectRef array = ArrayOf(value);
  return array ? AsArray(array)->ops->elementType(AsArray(array)) : 0;
}

QV_EXPORT TextBuffer* Introspection_Auto_ArrayStructName(AutoWord value) {
  return NameText(static_cast<const char*>(DetailOf(value, RuntimeArray::kStructure)));
}

QV_EXPORT RuntimeClass* Introspection_Auto_ArrayClass(AutoWord value) {
  return static_cast<RuntimeClass*>(const_cast<void*>(DetailOf(value, RuntimeArray::kObject)));
}

QV_EXPORT RuntimeObject* Introspection_NewObject(RuntimeClass* cls) {
  if (FrameNilArgument(cls, kNilClass)) return nullptr;
  return RuntimeNewObject(cls);
}

QV_EXPORT bool Introspection_ObjectIsA(RuntimeObject* object, RuntimeClass* cls) {
  // Only the class is checked here; the object goes on to RuntimeObjectIsa as it came, nil
  // included.
  if (FrameNilArgument(cls, kNilClass)) return false;
  return RuntimeObjectIsa(object, cls);
}
