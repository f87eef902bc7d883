#pragma once
#include <cstdint>

#include "core/Export.h"
#include "strings/StringRecord.h"

// The language's InStr, StrComp, case mapping, Replace, CountFields, NthField
// and Trim functions. Arguments are borrowed; results carry one count for the
// caller; nothing raises.

QV_EXPORT StringRecord* StringLCase(StringRecord* str);
QV_EXPORT StringRecord* StringUCase(StringRecord* str);
QV_EXPORT StringRecord* StringTitleCase(StringRecord* str);
QV_EXPORT int32_t StringStrCompare(StringRecord* a, StringRecord* b, int32_t compareMode);
QV_EXPORT int32_t RuntimeStringCompare(StringRecord* a, StringRecord* b);
QV_EXPORT int32_t StringInStr(int32_t start, StringRecord* source, StringRecord* find);
QV_EXPORT int32_t StringExtendsInStr(StringRecord* source, int32_t start, StringRecord* find);
QV_EXPORT int32_t StringInStrB(int32_t start, StringRecord* source, StringRecord* find);
QV_EXPORT int32_t StringExtendsInStrB(StringRecord* source, int32_t start, StringRecord* find);
