#pragma once
// The VARIANT conversion and the argument lists read typed arguments through this header.
#include <cstddef>
#include <cstdint>

#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "values/arrays/RuntimeArray.h"

// The fields of an OLEParameter after its header, shared with compiled code.
struct OLEParameterFields {
  uint8_t passByref;
  uint8_t isArray;  // set by the ValueArray setter, cleared by the Value setter
  uint16_t unused;
  int32_t position;  // above 0: a named argument whose DISPID is position - 1
  int32_t type;      // a VARIANT type code, 0 for the value's own kind
  RuntimeObject* value;     // one reference
  ArrayObject* valueArray;  // one reference
};
static_assert(offsetof(OLEParameterFields, passByref) == 0);
static_assert(offsetof(OLEParameterFields, isArray) == 1);
static_assert(offsetof(OLEParameterFields, position) == 4);
static_assert(offsetof(OLEParameterFields, type) == 8);
static_assert(offsetof(OLEParameterFields, value) == 12);
static_assert(offsetof(OLEParameterFields, valueArray) == 16);
static_assert(sizeof(OLEParameterFields) == 20);

// The fields of an OLEParameter; null for nil and for any other object.
OLEParameterFields* OLEParameterFieldsOf(RuntimeObject* object);
// Replaces the Value (the new one is taken over) and clears the array flag.
void OLEParameterTakeValue(OLEParameterFields* fields, RuntimeObject* value);

QV_EXPORT RuntimeObject* OLEParameterValueGetter(RuntimeObject* parameter);
QV_EXPORT void OLEParameterValueSetter(RuntimeObject* parameter, RuntimeObject* value);
QV_EXPORT void OLEParameterValueArraySetter(RuntimeObject* parameter, ArrayObject* array);
QV_EXPORT int32_t OLEParameterTypeGetter(RuntimeObject* parameter);
QV_EXPORT void OLEParameterTypeSetter(RuntimeObject* parameter, int32_t type);
QV_EXPORT int32_t OLEParameterPositionGetter(RuntimeObject* parameter);
QV_EXPORT void OLEParameterPositionSetter(RuntimeObject* parameter, int32_t position);
QV_EXPORT bool OLEParameterPassByrefGetter(RuntimeObject* parameter);
QV_EXPORT void OLEParameterPassByrefSetter(RuntimeObject* parameter, bool byReference);
QV_EXPORT void OLEParameterDestructor(RuntimeObject* parameter);
