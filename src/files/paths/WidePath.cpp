#include "files/paths/WidePath.h"

#include <cwchar>

#include "strings/classic/StringDerivations.h"

WidePath::WidePath(const MORVstring& path) : units_(StringToUtf16(path)) {}

MORVstring Utf8FromWide(const wchar_t* units, int32_t count) {
  if (!units) return MORVstring();
  size_t n = count < 0 ? std::wcslen(units) : static_cast<size_t>(count);
  return StringToUtf8(
      MORVstring::FromBytes(units, static_cast<uint32_t>(n * sizeof(wchar_t)), kEncodingUTF16));
}
