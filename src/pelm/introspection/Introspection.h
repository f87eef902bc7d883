#pragma once
#include "core/Export.h"
#include "core/objects/RuntimeClass.h"
#include "values/auto/Auto.h"

// What an Auto holds and objects made or tested through class records. A
// wrong type raises TypeMismatchException and answers 0 or nil.
QV_EXPORT int32_t Introspection_Auto_Type(AutoWord value);
QV_EXPORT TextBuffer* Introspection_Auto_StructName(AutoWord value);
QV_EXPORT int32_t Introspection_Auto_ArrayRank(AutoWord value);
QV_EXPORT int32_t Introspection_Auto_ArrayElementType(AutoWord value);
QV_EXPORT TextBuffer* Introspection_Auto_ArrayStructName(AutoWord value);
QV_EXPORT RuntimeClass* Introspection_Auto_ArrayClass(AutoWord value);
QV_EXPORT RuntimeObject* Introspection_NewObject(RuntimeClass* cls);
QV_EXPORT bool Introspection_ObjectIsA(RuntimeObject* object, RuntimeClass* cls);
