#pragma once
#include <cstdint>

#include "core/Export.h"
#include "strings/classic/StringRecord.h"

// The language's Left, Right, Mid, Len, Asc and Chr. The plain names count
// bytes and the DBCS names count characters of the string's encoding.
// Arguments are borrowed; results carry one count for the caller.

QV_EXPORT StringRecord* StringLeft(StringRecord* str, int32_t count);
QV_EXPORT StringRecord* StringDBCSLeft(StringRecord* str, int32_t count);
QV_EXPORT StringRecord* StringRight(StringRecord* str, int32_t count);
QV_EXPORT StringRecord* StringDBCSRight(StringRecord* str, int32_t count);
QV_EXPORT StringRecord* StringMid2(StringRecord* source, int32_t start);
QV_EXPORT StringRecord* StringDBCSMid2(StringRecord* source, int32_t start);
QV_EXPORT StringRecord* StringMid3(StringRecord* source, int32_t start, int32_t length);
QV_EXPORT StringRecord* StringDBCSMid3(StringRecord* source, int32_t start, int32_t length);
QV_EXPORT int32_t StringLen(StringRecord* str);
QV_EXPORT int32_t StringDBCSLen(StringRecord* str);
QV_EXPORT int32_t StringAsc(StringRecord* str);
QV_EXPORT int32_t StringDBCSAsc(StringRecord* str);
QV_EXPORT StringRecord* StringChr(int32_t value);
QV_EXPORT StringRecord* StringDBCSChr(int32_t value);
