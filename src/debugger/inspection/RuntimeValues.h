#pragma once
// How the runtime's Strings, Text, Auto, Variant and array values read for the debugger.
#include <cstdint>

#include "debugger/protocol/DebuggerTarget.h"
#include "strings/classic/StringRecord.h"
#include "strings/text/TextBuffer.h"
#include "values/arrays/RuntimeArray.h"

// The string, or its first `count` characters when count > 0.
void DescribeStringAt(StringRecord* string, int32_t count, DebuggerString* out);
// The first `characters` characters as UTF-8 (all when negative).
void TextAsUtf8(TextBuffer* text, int32_t characters, DebuggerString* out);
void CodePointsPerCharacter(TextBuffer* text, SimpleVector<uint32_t>* sizes);
void DescribeAutoValue(uint32_t value, ValueDescription* out);
// The Variant is kept until the stop ends.
void DescribeVariantValue(RuntimeObject* variant, ValueDescription* out);
// False after reporting a nil array or one without an element type.
bool DescribeArrayValue(ArrayObject* array, ArrayDescription* out);
// The location then holds the new string; the old one loses a reference.
void ReplaceStringAt(StringRecord** location, const DebuggerString& text);
