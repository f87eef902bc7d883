#pragma once
#include <cstdint>

#include "values/auto/Auto.h"
#include "values/variant/VariantBoxes.h"

// Variants to and from Autos; both results carry a new reference.
QV_EXPORT AutoWord VariantToAuto(Variant value);
QV_EXPORT Variant AutoToVariant(AutoWord value);

// Assigning a Variant to a typed array or structure variable: the array with a
// reference added, or Nil after TypeMismatchException.
QV_EXPORT Variant VariantArrayAssignmentWithTypeCheck(int32_t elementType, Variant value);
QV_EXPORT Variant VariantStructureArrayAssignmentWithTypeCheck(StringRecord* name, Variant value);
QV_EXPORT void VariantStructureTypeCheck(Variant value, StringRecord* name);
// Copies at most count bytes of the Variant's structure data.
QV_EXPORT bool PluginStructureFromVariant(Variant value, void* destination, int32_t count);
