#include "ole/automation/AutomationCalls.h"
#include "ole/automation/MemberCall.h"
#include "ole/automation/OLEObject.h"

using automation::PutKind;

RuntimeObject* OLEObjectInvoke(RuntimeObject* object, StringRecord* name) {
  MemberCall call(object, name);
  return call.Record() ? automation::CallWithoutArguments(call.Record(), call.Name(), true) : nullptr;
}

void OLEObjectInvokeNoReturnValue(RuntimeObject* object, StringRecord* name) {
  MemberCall call(object, name);
  if (call.Record()) automation::CallWithoutArguments(call.Record(), call.Name(), false);
}

RuntimeObject* OLEObjectInvokeWithParams(RuntimeObject* object, StringRecord* name, ArrayObject* params) {
  MemberCall call(object, name);
  return call.Record() ? automation::CallWithArguments(call.Record(), call.Name(), params, false, true) : nullptr;
}

void OLEObjectInvokeWithParamsNoReturnValue(RuntimeObject* object, StringRecord* name, ArrayObject* params) {
  MemberCall call(object, name);
  if (call.Record()) automation::CallWithArguments(call.Record(), call.Name(), params, false, false);
}

RuntimeObject* OLEObjectPropertyGetter(RuntimeObject* object, StringRecord* name) {
  MemberCall call(object, name);
  return call.Record() ? automation::PropertyGet(call.Record(), call.Name()) : nullptr;
}

void OLEObjectPropertySetter(RuntimeObject* object, StringRecord* name, RuntimeObject* value) {
  MemberCall call(object, name);
  if (call.Record())
    automation::PropertyPut(call.Record(), call.Name(), nullptr, false, value, PutKind::kValueThenReference);
}

void OLEObjectPropertySetterWithValue(RuntimeObject* object, StringRecord* name, bool byValue,
                                      RuntimeObject* value) {
  MemberCall call(object, name);
  if (call.Record())
    automation::PropertyPut(call.Record(), call.Name(), nullptr, false, value,
                            byValue ? PutKind::kValue : PutKind::kReference);
}

void OLEObjectPropertySetterWithParameters(RuntimeObject* object, StringRecord* name, ArrayObject* params,
                                           RuntimeObject* value) {
  MemberCall call(object, name);
  if (call.Record())
    automation::PropertyPut(call.Record(), call.Name(), params, false, value, PutKind::kValueThenReference);
}

ArrayObject* OLEObjectPropertyArrayGetter(RuntimeObject* object, StringRecord* name) {
  MemberCall call(object, name);
  return call.Record() ? automation::PropertyArrayGet(call.Record(), call.Name(), nullptr) : nullptr;
}

ArrayObject* OLEObjectPropertyArrayWithParametersGetter(RuntimeObject* object, StringRecord* name,
                                                        ArrayObject* params) {
  MemberCall call(object, name);
  return call.Record() ? automation::PropertyArrayGet(call.Record(), call.Name(), params) : nullptr;
}
