#pragma once
#include <cstdint>

#include "values/variant/VariantBoxes.h"

// Reading typed values out of Variants through the classes' "Operator_Convert"
// methods. The workers give false for Nil or when no conversion exists; a
// String or Text stored through them belongs to the caller.
QV_EXPORT bool TryVariantToInt32(Variant value, int32_t* out);
QV_EXPORT bool TryVariantToUInt32(Variant value, uint32_t* out);
QV_EXPORT bool TryVariantToInt64(Variant value, int64_t* out);
QV_EXPORT bool TryVariantToUInt64(Variant value, uint64_t* out);
QV_EXPORT bool TryVariantToColor(Variant value, uint32_t* out);
QV_EXPORT bool TryVariantToBoolean(Variant value, uint8_t* out);
QV_EXPORT bool TryVariantToSingle(Variant value, float* out);
QV_EXPORT bool TryVariantToDouble(Variant value, double* out);
QV_EXPORT bool TryVariantToString(Variant value, StringRecord** out);
QV_EXPORT bool TryVariantToText(Variant value, TextBuffer** out);
QV_EXPORT bool TryVariantToCurrency(Variant value, int64_t* out);
QV_EXPORT bool TryVariantToPtr(Variant value, uint32_t* out);
QV_EXPORT bool TryVariantToCString(Variant value, const char** out);
QV_EXPORT bool TryVariantToWString(Variant value, const uint16_t** out);
QV_EXPORT bool TryVariantToPString(Variant value, const uint8_t** out);
QV_EXPORT bool TryVariantToCFStringRef(Variant value, uint32_t* out);
QV_EXPORT bool TryVariantToWindowPtr(Variant value, uint32_t* out);
QV_EXPORT bool TryVariantToOSType(Variant value, uint32_t* out);
// Nil raises NilObjectException, types without a date TypeMismatchException.
QV_EXPORT bool TryVariantToDate(Variant value, RuntimeObject** out);

// The class's own conversion that VariantToInt32 (VariantToInt64) calls, or
// null.
void* VariantInt32Converter(Variant value);
void* VariantInt64Converter(Variant value);

// Nil gives the zero of the type; a value without a conversion raises
// TypeMismatchException and also gives the zero.
QV_EXPORT int32_t VariantToInt32(Variant value);
QV_EXPORT uint32_t VariantToUInt32(Variant value);
QV_EXPORT int64_t VariantToInt64(Variant value);
QV_EXPORT uint64_t VariantToUInt64(Variant value);
QV_EXPORT uint32_t VariantToColor(Variant value);
QV_EXPORT bool VariantToBoolean(Variant value);
QV_EXPORT float VariantToSingle(Variant value);
QV_EXPORT double VariantToDouble(Variant value);
QV_EXPORT StringRecord* VariantToString(Variant value);
QV_EXPORT TextBuffer* VariantToText(Variant value);
QV_EXPORT int64_t VariantToCurrency(Variant value);
QV_EXPORT uint32_t VariantToPtr(Variant value);
QV_EXPORT const char* VariantToCString(Variant value);
QV_EXPORT const uint16_t* VariantToWString(Variant value);
QV_EXPORT const uint8_t* VariantToPString(Variant value);
QV_EXPORT uint32_t VariantToCFStringRef(Variant value);
QV_EXPORT uint32_t VariantToWindowPtr(Variant value);
QV_EXPORT uint32_t VariantToOSType(Variant value);
QV_EXPORT RuntimeObject* VariantToDate(Variant value);

QV_EXPORT StringRecord* StringStrVariant(Variant value);
QV_EXPORT StringRecord* runCStr(Variant value);
