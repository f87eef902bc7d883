#pragma once
// The VARIANT conversion, the event sink and the OLE container reach automation objects through this header.
#include "core/win32/ComHeaders.h"

#include <cstddef>
#include <cstdint>

#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"
#include "values/arrays/RuntimeArray.h"

class AutomationRecord;

// The fields of an OLEObject after its header, shared with compiled code.
struct OLEObjectFields {
  AutomationRecord* record;  // owned
  uint8_t holdsValue;        // the object only stands for heldValue and has no server
  RuntimeObject* heldValue;  // one reference while holdsValue is set
};
static_assert(offsetof(OLEObjectFields, record) == 0);
static_assert(offsetof(OLEObjectFields, holdsValue) == 4);
static_assert(offsetof(OLEObjectFields, heldValue) == 8);
static_assert(sizeof(OLEObjectFields) == 12);

// The fields of an OLEObject or of a subclass; null for nil and other objects.
OLEObjectFields* OLEObjectFieldsOf(RuntimeObject* object);
// The object's record, made when it has none yet; null for nil and other objects.
AutomationRecord* OLEObjectRecord(RuntimeObject* object);
// The object's server, without a reference; null when it has none.
IDispatch* OLEObjectDispatch(RuntimeObject* object);
// A new OLEObject of the program's class around the server, which gets a
// reference of its own; its events are not connected.
RuntimeObject* NewOLEObjectForDispatch(IDispatch* dispatch);

QV_EXPORT void OLEObjectConstructor(RuntimeObject* object);
QV_EXPORT void OLEObjectDestructor(RuntimeObject* object);
QV_EXPORT void OLEObjectProgramIDConstructor(RuntimeObject* object, StringRecord* programID);
QV_EXPORT void OLEObjectNewInstanceConstructor(RuntimeObject* object, StringRecord* programID, bool newInstance);
QV_EXPORT void OLEObjectIDispatchConstructor(RuntimeObject* object, IDispatch* dispatch);
QV_EXPORT void OLEObjectCopyConstructor(RuntimeObject* object, RuntimeObject* other);
QV_EXPORT IDispatch* OLEObjectGetHandle(RuntimeObject* object);
QV_EXPORT StringRecord* OLEObjectTypeName(RuntimeObject* object);

QV_EXPORT RuntimeObject* OLEObjectInvoke(RuntimeObject* object, StringRecord* name);
QV_EXPORT void OLEObjectInvokeNoReturnValue(RuntimeObject* object, StringRecord* name);
QV_EXPORT RuntimeObject* OLEObjectInvokeWithParams(RuntimeObject* object, StringRecord* name, ArrayObject* params);
QV_EXPORT void OLEObjectInvokeWithParamsNoReturnValue(RuntimeObject* object, StringRecord* name,
                                                      ArrayObject* params);
QV_EXPORT RuntimeObject* OLEObjectPropertyGetter(RuntimeObject* object, StringRecord* name);
QV_EXPORT void OLEObjectPropertySetter(RuntimeObject* object, StringRecord* name, RuntimeObject* value);
QV_EXPORT void OLEObjectPropertySetterWithValue(RuntimeObject* object, StringRecord* name, bool byValue,
                                                RuntimeObject* value);
QV_EXPORT void OLEObjectPropertySetterWithParameters(RuntimeObject* object, StringRecord* name,
                                                     ArrayObject* params, RuntimeObject* value);
QV_EXPORT ArrayObject* OLEObjectPropertyArrayGetter(RuntimeObject* object, StringRecord* name);
QV_EXPORT ArrayObject* OLEObjectPropertyArrayWithParametersGetter(RuntimeObject* object, StringRecord* name,
                                                                  ArrayObject* params);
