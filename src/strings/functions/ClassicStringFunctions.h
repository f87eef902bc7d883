#pragma once
#include <cstdint>

#include "core/Export.h"
#include "strings/classic/StringRecord.h"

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

QV_EXPORT StringRecord* StringReplace(StringRecord* source, StringRecord* find,
                                      StringRecord* replacement);
QV_EXPORT StringRecord* StringReplaceAll(StringRecord* source, StringRecord* find,
                                         StringRecord* replacement);
QV_EXPORT StringRecord* StringReplaceB(StringRecord* source, StringRecord* find,
                                       StringRecord* replacement);
QV_EXPORT StringRecord* StringReplaceAllB(StringRecord* source, StringRecord* find,
                                          StringRecord* replacement);
QV_EXPORT int32_t StringCountFields(StringRecord* s, StringRecord* separator);
QV_EXPORT int32_t StringCountFieldsB(StringRecord* s, StringRecord* separator);
QV_EXPORT StringRecord* StringNthField(StringRecord* s, StringRecord* separator, int32_t index);
QV_EXPORT StringRecord* StringNthFieldB(StringRecord* s, StringRecord* separator, int32_t index);
QV_EXPORT StringRecord* runLTrim(StringRecord* str);
QV_EXPORT StringRecord* runRTrim(StringRecord* str);
QV_EXPORT StringRecord* runTrim(StringRecord* str);
// For native callers: both arguments are consumed.
QV_EXPORT int32_t countFields(StringRecord* s, StringRecord* separator);
QV_EXPORT int32_t countFieldsB(StringRecord* s, StringRecord* separator);
// Classic strings carry no Text of their own: always the empty Text.
QV_EXPORT void* RuntimeTextFromOldString(StringRecord* s);
