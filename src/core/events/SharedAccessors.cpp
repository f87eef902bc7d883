#include "core/events/SharedAccessors.h"

#include "core/objects/ObjectGlue.h"
#include "values/memoryblock/MemoryBlock.h"

uint8_t* NativeDataFields(RuntimeObject* object) {
  const GlueDecl* decl = object->classPtr ? FindGlueDecl(object->classPtr) : nullptr;
  return decl ? static_cast<uint8_t*>(NativeDataAddress(object, decl)) : nullptr;
}

QV_EXPORT void SharedDoNothing() {}

QV_EXPORT uint32_t SharedReturnZero() { return 0; }

QV_EXPORT int32_t DataControlGetConstant(RuntimeObject*, int32_t value) { return value; }

QV_EXPORT void* memoryBlockGetPtr(RuntimeObject* block) {
  return PlainFieldGetter<uint8_t*, FieldsAfterHeader, offsetof(MemoryBlockFields, data)>(block);
}
