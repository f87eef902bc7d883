#include "core/events/SharedAccessors.h"

#include "core/objects/ObjectGlue.h"
#include "core/objects/RuntimeClass.h"
#include "values/memoryblock/MemoryBlock.h"

uint8_t* NativeDataFields(RuntimeObject* object) {
  const GlueDecl* decl = object->classPtr ? FindGlueDecl(object->classPtr) : nullptr;
  return decl ? static_cast<uint8_t*>(NativeDataAddress(object, decl)) : nullptr;
}

namespace {

// An AppleEvent of this platform keeps only its Timeout, in the first word
// after the header; an object whose class holds no such word has no field.
uint8_t* AppleEventFields(RuntimeObject* event) {
  const RuntimeClass* cls = event->classPtr;
  return cls && cls->size >= sizeof(RuntimeObject) + sizeof(int32_t) ? FieldsAfterHeader(event) : nullptr;
}

}  // namespace

QV_EXPORT void SharedDoNothing() {}

QV_EXPORT uint32_t SharedReturnZero() { return 0; }

QV_EXPORT int32_t DataControlGetConstant(RuntimeObject*, int32_t value) { return value; }

QV_EXPORT void* memoryBlockGetPtr(RuntimeObject* block) {
  return PlainFieldGetter<uint8_t*, FieldsAfterHeader, offsetof(MemoryBlockFields, data)>(block);
}

QV_EXPORT int32_t AppleEventTimeoutGetter(RuntimeObject* event) {
  return IntegerGetter<AppleEventFields, 0>(event);
}

QV_EXPORT void AppleEventTimeoutSetter(RuntimeObject* event, int32_t timeout) {
  IntegerValueSetter<AppleEventFields, 0>(event, timeout);
}
