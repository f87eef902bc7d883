#include "app/application/VersionInfo.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <cwchar>

#include "core/win32/ApplicationInstance.h"
#include "strings/encodings/EncodingConversion.h"
#include "strings/functions/StringCodes.h"

namespace {

void* gVersionBlock = nullptr;  // kept for the process once read

void* ReadVersionBlock() {
  wchar_t path[MAX_PATH] = {};
  DWORD length = GetModuleFileNameW(ApplicationInstance(), path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return nullptr;
  DWORD unused = 0;
  DWORD size = GetFileVersionInfoSizeW(path, &unused);
  void* block = size ? std::malloc(size) : nullptr;
  if (block && !GetFileVersionInfoW(path, 0, size, block)) {
    std::free(block);
    block = nullptr;
  }
  return block;
}

}  // namespace

MORVstring VersionString(const wchar_t* key) {
  if (!gVersionBlock) gVersionBlock = ReadVersionBlock();
  if (!gVersionBlock) return MORVstring();
  wchar_t query[128] = L"\\StringFileInfo\\040904B0\\";
  std::wcsncat(query, key, 127 - std::wcslen(query));
  wchar_t* value = nullptr;
  UINT units = 0;
  if (!VerQueryValueW(gVersionBlock, query, reinterpret_cast<void**>(&value), &units) || !value)
    return MORVstring();
  uint32_t count = 0;
  while (count < units && value[count]) ++count;
  MORVstring text;
  text.AssignUtf16(reinterpret_cast<const uint16_t*>(value), count);
  return ConvertStringEncoding(kEncodingUTF8, text);
}

int32_t VersionField(const MORVstring& version, int32_t n) {
  const char* text = reinterpret_cast<const char*>(version.DataPtr());
  uint32_t length = version.ByteLength(), at = 0;
  for (int32_t field = 1; field < n; ++field) {
    while (at < length && text[at] != '.') ++at;
    if (at >= length) return 0;
    ++at;
  }
  char digits[24] = {};
  for (uint32_t i = 0; i + 1 < sizeof digits && at + i < length && text[at + i] != '.'; ++i)
    digits[i] = text[at + i];
  return static_cast<int32_t>(ParseDecimalInt64(digits));
}
