#pragma once
#include <cstdint>

#include "values/auto/Auto.h"

// Strict reading of Autos: numbers convert among the numeric types, texts
// among the text types, everything else only to itself; the rest raises
// TypeMismatchException and gives the zero of the target.
AutoTypes AutoCommonType(AutoTypes x, AutoTypes y);

// Int8 and Int16 read through the Int32 body, UInt8 through the UInt16 one.
QV_EXPORT int32_t RuntimeConvertAutoToInt32(AutoWord value);
QV_EXPORT uint32_t RuntimeConvertAutoToUInt16(AutoWord value);
QV_EXPORT uint32_t RuntimeConvertAutoToUInt32(AutoWord value);
QV_EXPORT int64_t RuntimeConvertAutoToInt64(AutoWord value);
QV_EXPORT uint64_t RuntimeConvertAutoToUInt64(AutoWord value);
QV_EXPORT float RuntimeConvertAutoToSingle(AutoWord value);
QV_EXPORT double RuntimeConvertAutoToDouble(AutoWord value);
QV_EXPORT int64_t RuntimeConvertAutoToCurrency(AutoWord value);
QV_EXPORT uint32_t RuntimeConvertAutoToColor(AutoWord value);
QV_EXPORT bool RuntimeConvertAutoToBoolean(AutoWord value);
QV_EXPORT uint32_t RuntimeConvertAutoToPtr(AutoWord value);
QV_EXPORT uint32_t RuntimeConvertAutoToWindowPtr(AutoWord value);
QV_EXPORT uint32_t RuntimeConvertAutoToOSType(AutoWord value);
QV_EXPORT RuntimeObject* RuntimeConvertAutoToObject(AutoWord value);
QV_EXPORT TextBuffer* RuntimeConvertAutoToText(AutoWord value);
QV_EXPORT StringRecord* RuntimeConvertAutoToString(AutoWord value);
// Buffers with one lock for the caller to release.
QV_EXPORT const char* RuntimeConvertAutoToCString(AutoWord value);
QV_EXPORT const uint16_t* RuntimeConvertAutoToWString(AutoWord value);
QV_EXPORT const uint8_t* RuntimeConvertAutoToPString(AutoWord value);
QV_EXPORT uint32_t RuntimeConvertAutoToCFString(AutoWord value);
QV_EXPORT void RuntimeConvertAutoToStruct(AutoWord value, const char* name, uint32_t size,
                                          void* destination);
QV_EXPORT RuntimeObject* RuntimeConvertAutoToArray(AutoWord value, int32_t elementType);
QV_EXPORT RuntimeObject* RuntimeConvertAutoToStructArray(AutoWord value, const char* name);
QV_EXPORT RuntimeObject* RuntimeConvertAutoToObjectArray(AutoWord value, RuntimeClass* cls);
QV_EXPORT RuntimeObject* GetAutoArrayValue(AutoWord value);
// -1, 0 or 1 (Texts and Strings: what their comparison gives); Nil sorts last.
QV_EXPORT int32_t RuntimeCompareAuto(AutoWord a, AutoWord b);
