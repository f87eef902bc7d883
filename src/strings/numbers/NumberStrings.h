#pragma once
#include <cstdint>

#include "core/Export.h"
#include "strings/numbers/NumberText.h"
#include "strings/classic/StringRecord.h"

// Str, Format, Val and CLong over classic strings. Number texts are UTF-8.

MORVstring NumberText(bool fixed, int32_t digits, double value);
MORVstring NumberToStr(NumberMode mode, int32_t digits, double value);
// With useLocale the user's thousands and decimal separators, else "," and ".".
MORVstring FormatNumber(bool useLocale, const MORVstring& spec, double value);
// Val of s; with invalid given, reports whether s is a well-formed number
// (0) or not (1). Only the first 127 bytes of its UTF-8 form count.
double StringValParse(const StringRecord* s, uint8_t* invalid);
// Str of value with the user locale's decimal separator in place of ".".
MORVstring CStrOfDouble(double value);

QV_EXPORT StringRecord* StringStrDouble(double value);
QV_EXPORT StringRecord* StringStrSingle(float value);
QV_EXPORT StringRecord* StringStrInt8(int8_t value);
QV_EXPORT StringRecord* StringStrInt16(int16_t value);
QV_EXPORT StringRecord* StringStrInt32(int32_t value);
QV_EXPORT StringRecord* StringStrUInt8(uint8_t value);
QV_EXPORT StringRecord* StringStrUInt16(uint16_t value);
QV_EXPORT StringRecord* StringStrUInt32(uint32_t value);
QV_EXPORT StringRecord* StringStrInt64(int64_t value);
QV_EXPORT StringRecord* StringStrUInt64(uint64_t value);
QV_EXPORT StringRecord* StringStrCurrency(int64_t value);
QV_EXPORT StringRecord* StringFormat(double value, StringRecord* spec, uint8_t useLocale);
QV_EXPORT double StringVal(StringRecord* s);
// Val after the user locale's thousands separators are dropped and its decimal
// separator is read as ".".
QV_EXPORT double runCDbl(StringRecord* s);
QV_EXPORT int64_t runCLong(StringRecord* s);
