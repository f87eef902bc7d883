#pragma once
// Text goes to and comes from the wide Windows calls through this header.
#include <cstddef>
#include <cstdint>
#include <string>

#include "strings/classic/StringRecord.h"

// A String's text as UTF-16; empty for nil.
std::wstring WideOf(const MORVstring& text);
// `bytes` of UTF-8 as UTF-16.
std::wstring WideFromUtf8(const char* text, size_t bytes);
inline std::wstring WideFromUtf8(const std::string& text) { return WideFromUtf8(text.data(), text.size()); }
// `count` UTF-16 units (up to the first NUL when count is negative) as UTF-8;
// empty for null.
MORVstring Utf8FromWide(const wchar_t* units, int32_t count = -1);
// The ANSI text of UTF-16, in the system encoding; empty when it cannot be converted.
MORVstring AnsiStringFromWide(const wchar_t* text);
// The system's text for a Windows error code, as UTF-8, or empty.
MORVstring SystemErrorText(uint32_t error);
// The same for the calling thread's last error.
MORVstring SystemErrorText();
