#pragma once
#include <cstdint>

#include "values/variant/VariantBoxes.h"

// The language's operators on Variant operands: both are brought to their
// common type, computed on and boxed anew. Operands are borrowed; results
// carry a reference for the caller.
int32_t VariantCommonType(int32_t a, int32_t b);

QV_EXPORT Variant VariantAdd(Variant a, Variant b);
QV_EXPORT Variant VariantSubtract(Variant a, Variant b);
QV_EXPORT Variant VariantMultiply(Variant a, Variant b);
QV_EXPORT Variant VariantDivide(Variant a, Variant b);
QV_EXPORT Variant VariantIntegerDivide(Variant a, Variant b);
QV_EXPORT Variant VariantModulo(Variant a, Variant b);
QV_EXPORT Variant VariantPower(Variant a, Variant b);
// The plain operators with their operands swapped.
QV_EXPORT Variant VariantAddRight(Variant x, Variant y);
QV_EXPORT Variant VariantSubtractRight(Variant x, Variant y);
QV_EXPORT Variant VariantDivideRight(Variant x, Variant y);
QV_EXPORT Variant VariantIntegerDivideRight(Variant x, Variant y);
QV_EXPORT Variant VariantModuloRight(Variant x, Variant y);
QV_EXPORT Variant VariantPowerRight(Variant x, Variant y);
QV_EXPORT Variant VariantNegate(Variant value);
QV_EXPORT Variant VariantAnd(Variant a, Variant b);
QV_EXPORT Variant VariantOr(Variant a, Variant b);
QV_EXPORT Variant VariantXOr(Variant a, Variant b);
QV_EXPORT Variant VariantNot(Variant value);
// Negative, zero or positive; Nil sorts after every value.
QV_EXPORT int32_t VariantCompare(Variant a, Variant b);
QV_EXPORT bool VariantEqual(Variant a, Variant b);

// The String in UTF-16 equals the text without regard to case.
QV_EXPORT bool StringEqualsWideNoCase(StringRecord* s, const uint16_t* text);
