/*
 * Gives compiled code its class tests, checked casts and interface table lookup, as exported
 * functions over object and class records.
 */
#pragma once
#include "core/Export.h"
#include "core/objects/RuntimeObject.h"

// Type tests and casts of compiled code.
QV_EXPORT bool RuntimeObjectIsa(RuntimeObject* object, RuntimeClass* classrec);
QV_EXPORT RuntimeObject* RuntimeCheckCast(RuntimeObject* object, RuntimeClass* classrec);
QV_EXPORT RuntimeClass* RuntimeClassOf(RuntimeObject* object);
QV_EXPORT void** RuntimeLookupInterfaceVtable(RuntimeObject* object, RuntimeClass* interface);
