#pragma once
#include <cstdarg>
#include <cstdint>

#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"
#include "strings/text/TextValue.h"

// A classic string as Text: through UTF-8, decoded by ICU; a nil or empty
// string, or UTF-8 that ICU rejects, gives the empty Text.
Text TextFromString(const MORVstring& s);
Text TextFromBytes(const void* bytes, uint32_t length, TextEncodingCode encoding);
// The bytes up to the first zero byte; null gives the empty Text.
Text TextFromCStringEncoded(const char* bytes, TextEncodingCode encoding);
inline Text TextFromUtf8CString(const char* bytes) {
  return TextFromCStringEncoded(bytes, kEncodingUTF8);
}
// printf-style formatting in the "C" locale, read as UTF-8 (lossily).
Text TextFromFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The Text as a classic string in UTF-8; the empty Text gives nil.
MORVstring StringFromText(const Text& text);

namespace NoLocale {
// Formats into a malloc'ed, zero-terminated block; false on a format error.
bool PrintfV(char** out, uint32_t* length, const char* format, va_list args);
// The Double read in the "C" locale; overflow and underflow are not reported.
double StrToD(const char* text);
}  // namespace NoLocale

QV_EXPORT TextBuffer* RuntimeTextFromWString(const uint16_t* units);
QV_EXPORT const uint16_t* RuntimeTextToWString(TextBuffer* text);
QV_EXPORT TextBuffer* RuntimeTextFromCString(const char* bytes, RuntimeObject* encoding);
QV_EXPORT const char* RuntimeTextToCString(TextBuffer* text, RuntimeObject* encoding);
QV_EXPORT StringRecord* RuntimeStringFromText(TextBuffer* text);
QV_EXPORT TextBuffer* String_ToText(StringRecord* s);
