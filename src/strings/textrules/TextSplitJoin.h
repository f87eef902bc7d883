#pragma once

#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "strings/text/TextBuffer.h"
#include "values/arrays/RuntimeArray.h"

// Splitting, joining and replacing of Text values, by characters; options
// bit 0 asks for case-sensitivity, the locale may be nil.
QV_EXPORT ArrayObject* RuntimeTextSplit(TextBuffer* source, TextBuffer* separator,
                                        int32_t options, RuntimeObject* locale);
QV_EXPORT ArrayObject* RuntimeTextSplitChars(TextBuffer* text);
QV_EXPORT TextBuffer* RuntimeTextJoin(ArrayObject* array, TextBuffer* separator);
QV_EXPORT TextBuffer* RuntimeTextReplace(TextBuffer* source, TextBuffer* find,
                                         TextBuffer* replacement, int32_t options,
                                         RuntimeObject* locale);
QV_EXPORT TextBuffer* RuntimeTextReplaceAll(TextBuffer* source, TextBuffer* find,
                                            TextBuffer* replacement, int32_t options,
                                            RuntimeObject* locale);
