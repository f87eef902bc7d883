/*
 * Converts text between the library's strings and the UTF-16 of wide Windows calls, and fetches
 * system error messages. The Windows conversions run twice, first to measure and then to fill.
 */
#include "strings/encodings/WideText.h"

#include <windows.h>

#include <cwchar>
#include <vector>

#include "strings/classic/StringDerivations.h"
#include "strings/encodings/EncodingConversion.h"

std::wstring WideOf(const MORVstring& text) {
  MORVstring utf16 = StringToUtf16(text);
  // Relies on wchar_t being 16 bits, as on Windows; utf16 must outlive this pointer.
  const wchar_t* units = reinterpret_cast<const wchar_t*>(utf16.Utf16Ptr());
  return std::wstring(units, utf16.ByteLength() / 2);
}

std::wstring WideFromUtf8(const char* text, size_t bytes) {
  // Null, empty or failed input gives count 0 and so an empty result.
  int count = text ? MultiByteToWideChar(CP_UTF8, 0, text, static_cast<int>(bytes), nullptr, 0) : 0;
  std::wstring wide(static_cast<size_t>(count > 0 ? count : 0), L'\0');
  if (count > 0) MultiByteToWideChar(CP_UTF8, 0, text, static_cast<int>(bytes), wide.data(), count);
  return wide;
}

MORVstring Utf8FromWide(const wchar_t* units, int32_t count) {
  if (!units) return MORVstring();
  size_t n = count < 0 ? std::wcslen(units) : static_cast<size_t>(count);
  return StringToUtf8(
      MORVstring::FromBytes(units, static_cast<uint32_t>(n * sizeof(wchar_t)), kEncodingUTF16));
}

MORVstring AnsiStringFromWide(const wchar_t* text) {
  if (!text) return MORVstring();
  int32_t bytes = WideCharToMultiByte(GetACP(), 0, text, -1, nullptr, 0, nullptr, nullptr);
  // Length -1 makes the count include the ending NUL, so 1 means empty text; the NUL is dropped
  // below.
  if (bytes <= 1) return MORVstring();
  std::vector<char> buffer(static_cast<size_t>(bytes));
  if (WideCharToMultiByte(GetACP(), 0, text, -1, buffer.data(), bytes, nullptr, nullptr) != bytes) return MORVstring();
  return MORVstring::FromBytes(buffer.data(), static_cast<uint32_t>(bytes - 1), SystemTextEncoding());
}

MORVstring SystemErrorText(uint32_t error) {
  wchar_t* text = nullptr;
  // Windows allocates the buffer and stores its address in text, hence the cast and LocalFree. On
  // failure text stays null and the message is empty.
  DWORD length = FormatMessageW(
      FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
      error, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<LPWSTR>(&text), 0, nullptr);
  MORVstring message = Utf8FromWide(text, static_cast<int32_t>(length));
  LocalFree(text);
  return message;
}

MORVstring SystemErrorText() { return SystemErrorText(GetLastError()); }
