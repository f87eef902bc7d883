#include "ole/automation/OLEParameter.h"

#include "core/events/SharedAccessors.h"
#include "ole/OLEClassRefs.h"

namespace {

OLEParameterFields* FieldsOf(RuntimeObject* parameter) {
  return FieldOf<OLEParameterFields, FieldsAfterHeader, 0>(parameter);
}

constexpr uint32_t kPassByref = offsetof(OLEParameterFields, passByref);
constexpr uint32_t kPosition = offsetof(OLEParameterFields, position);
constexpr uint32_t kType = offsetof(OLEParameterFields, type);

}  // namespace

ClassRef* OLEParameterClassRef() {
  static ClassRef ref = {MORVstring("OLEParameter", kEncodingASCII), nullptr};
  return &ref;
}

OLEParameterFields* OLEParameterFieldsOf(RuntimeObject* object) {
  return ClassRefIsa(object, OLEParameterClassRef()) ? FieldsOf(object) : nullptr;
}

void OLEParameterTakeValue(OLEParameterFields* fields, RuntimeObject* value) {
  RuntimeObject* old = fields->value;
  fields->value = value;
  fields->isArray = 0;
  RuntimeUnlockObject(old);
}

RuntimeObject* OLEParameterValueGetter(RuntimeObject* parameter) {
  return ObjectGetter<FieldsAfterHeader, offsetof(OLEParameterFields, value)>(parameter);
}

void OLEParameterValueSetter(RuntimeObject* parameter, RuntimeObject* value) {
  OLEParameterFields* fields = FieldsOf(parameter);
  if (!fields) return;
  RuntimeLockObject(value);
  OLEParameterTakeValue(fields, value);
}

void OLEParameterValueArraySetter(RuntimeObject* parameter, ArrayObject* array) {
  OLEParameterFields* fields = FieldsOf(parameter);
  if (!fields) return;
  RuntimeLockObject(reinterpret_cast<RuntimeObject*>(array));
  ArrayObject* old = fields->valueArray;
  fields->valueArray = array;
  fields->isArray = 1;
  RuntimeUnlockObject(reinterpret_cast<RuntimeObject*>(old));
}

int32_t OLEParameterTypeGetter(RuntimeObject* parameter) {
  return IntegerGetter<FieldsAfterHeader, kType>(parameter);
}
void OLEParameterTypeSetter(RuntimeObject* parameter, int32_t type) {
  IntegerValueSetter<FieldsAfterHeader, kType>(parameter, type);
}
int32_t OLEParameterPositionGetter(RuntimeObject* parameter) {
  return IntegerGetter<FieldsAfterHeader, kPosition>(parameter);
}
void OLEParameterPositionSetter(RuntimeObject* parameter, int32_t position) {
  IntegerValueSetter<FieldsAfterHeader, kPosition>(parameter, position);
}
bool OLEParameterPassByrefGetter(RuntimeObject* parameter) {
  return BooleanGetter<FieldsAfterHeader, kPassByref>(parameter);
}
void OLEParameterPassByrefSetter(RuntimeObject* parameter, bool byReference) {
  BooleanValueSetter<FieldsAfterHeader, kPassByref>(parameter, byReference);
}

void OLEParameterDestructor(RuntimeObject* parameter) {
  OLEParameterFields* fields = FieldsOf(parameter);
  if (!fields) return;
  RuntimeObject* value = fields->value;
  ArrayObject* array = fields->valueArray;
  fields->value = nullptr;
  fields->valueArray = nullptr;
  RuntimeUnlockObject(value);
  RuntimeUnlockObject(reinterpret_cast<RuntimeObject*>(array));
}
