#pragma once
#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"
#include "values/arrays/RuntimeArray.h"
#include "values/variant/VariantBoxes.h"

// Member syntax on an OLEObject: params are zero-based; a lookup's result is
// the server object it returned or a new OLEObject that holds a plain value.
QV_EXPORT RuntimeObject* OLEObjectOperatorLookup(RuntimeObject* object, StringRecord* name, ArrayObject* params);
QV_EXPORT void OLEObjectNoReturnOperatorLookup(RuntimeObject* object, StringRecord* name, ArrayObject* params);
QV_EXPORT void OLEObjectOperatorLookupSetterWithParameters(RuntimeObject* object, StringRecord* name,
                                                           ArrayObject* params, Variant value);

// Arithmetic, logic and comparison on the held value (Nil for an object
// with a server), through the Variant operators.
QV_EXPORT Variant OLEObjectOperatorAdd(RuntimeObject* object, Variant other);
QV_EXPORT Variant OLEObjectOperatorAddRight(RuntimeObject* object, Variant other);
QV_EXPORT Variant OLEObjectOperatorSubtract(RuntimeObject* object, Variant other);
QV_EXPORT Variant OLEObjectOperatorSubtractRight(RuntimeObject* object, Variant other);
QV_EXPORT Variant OLEObjectOperatorMultiply(RuntimeObject* object, Variant other);
QV_EXPORT Variant OLEObjectOperatorMultiplyRight(RuntimeObject* object, Variant other);
QV_EXPORT Variant OLEObjectOperatorDivide(RuntimeObject* object, Variant other);
QV_EXPORT Variant OLEObjectOperatorDivideRight(RuntimeObject* object, Variant other);
QV_EXPORT Variant OLEObjectOperatorIntegerDivide(RuntimeObject* object, Variant other);
QV_EXPORT Variant OLEObjectOperatorIntegerDivideRight(RuntimeObject* object, Variant other);
QV_EXPORT Variant OLEObjectOperatorModulo(RuntimeObject* object, Variant other);
QV_EXPORT Variant OLEObjectOperatorModuloRight(RuntimeObject* object, Variant other);
QV_EXPORT Variant OLEObjectOperatorAnd(RuntimeObject* object, Variant other);
QV_EXPORT Variant OLEObjectOperatorOr(RuntimeObject* object, Variant other);
QV_EXPORT Variant OLEObjectOperatorNot(RuntimeObject* object);
QV_EXPORT Variant OLEObjectOperatorNegate(RuntimeObject* object);
QV_EXPORT int32_t OLEObjectOperatorCompare(RuntimeObject* object, Variant other);
// The held value, else the object itself, with a reference for the caller.
QV_EXPORT Variant OLEObjectOperatorConvert(RuntimeObject* object);
