#include "core/plugins/PluginLoader.h"

#include <windows.h>

#include <cstring>
#include <cwchar>
#include <string>

#include "core/plugins/PluginRegistrations.h"
#include "core/plugins/PluginResolver.h"
#include "core/resources/ResourceManager.h"

namespace {

using PluginMain = void(__cdecl*)(const void* (*resolver)(const char*));

std::wstring Widen(const char* utf8, size_t length) {
  int units = MultiByteToWideChar(CP_UTF8, 0, utf8, static_cast<int>(length), nullptr, 0);
  std::wstring out(units > 0 ? units : 0, L'\0');
  if (units > 0) MultiByteToWideChar(CP_UTF8, 0, utf8, static_cast<int>(length), out.data(), units);
  return out;
}

// The record's text: UTF-8 up to its NUL, never past the record.
std::wstring RecordText(const ResourceRecord& record) {
  const char* text = reinterpret_cast<const char*>(record.data);
  return text ? Widen(text, strnlen(text, record.size)) : std::wstring();
}

void DebugOutput(const std::wstring& text) { OutputDebugStringW(text.c_str()); }

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::wstring ApplicationFolder() {
  wchar_t path[MAX_PATH * 4];
  DWORD length = GetModuleFileNameW(nullptr, path, sizeof path / sizeof path[0]);
  std::wstring folder(path, length);
  size_t slash = folder.find_last_of(L"\\/");
  return slash == std::wstring::npos ? std::wstring() : folder.substr(0, slash);
}

std::wstring SystemErrorText(DWORD error) {
  char* buffer = nullptr;
  DWORD length = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS |
                                    FORMAT_MESSAGE_FROM_SYSTEM,
                                nullptr, error, 0x400, reinterpret_cast<char*>(&buffer), 0, nullptr);
  std::wstring text;
  for (DWORD i = 0; i < length; ++i) text += static_cast<wchar_t>(static_cast<unsigned char>(buffer[i]));
  LocalFree(buffer);
  return text;
}

// The first candidate of a relative entry that exists: the path under the
// application's folder, the file name in "Libs" beside the executable, then
// the file name in the application's folder.
void LoadRelativePlugin(const std::wstring& text) {
  std::wstring folder = ApplicationFolder();
  size_t slash = text.find_last_of(L'\\');
  std::wstring fileName = slash == std::wstring::npos ? text : text.substr(slash + 1);
  const std::wstring candidates[] = {folder + L"\\" + text, folder + L"\\Libs\\" + fileName,
                                     folder + L"\\" + fileName};
  for (const std::wstring& candidate : candidates) {
    if (!Exists(candidate)) continue;
    LoadPluginLibrary(candidate.c_str());
    return;
  }
  DebugOutput(text + L" does not exist");
}

}  // namespace

PluginRecord* LoadPluginLibrary(const wchar_t* path) {
  HMODULE module = LoadLibraryW(path);
  if (!module) {
    std::wstring errorText = SystemErrorText(GetLastError());
    DebugOutput(L"Failed to load library " + std::wstring(path) + L"\r\n" + errorText);
    return nullptr;
  }
  auto main = reinterpret_cast<PluginMain>(reinterpret_cast<void*>(GetProcAddress(module, "MORVPluginMain")));
  if (!main) {
    DebugOutput(L"Could not resolve MORVPluginMain in " + std::wstring(path));
    return nullptr;
  }
  auto* record = new (std::nothrow) PluginRecord{PluginListHead(), nullptr, 0, 1, module};
  if (!record) return nullptr;
  SetPluginListHead(record);
  SetCurrentPluginRecord(record);
  main(PluginResolver);
  SetCurrentPluginRecord(nullptr);
  return record;
}

void LoadAllPlugins() {
  const ResourceManager& resources = TheResourceManager();
  uint32_t count = resources.Count();
  for (uint32_t i = 0; i < count; ++i) {
    const ResourceRecord& record = resources.At(i);
    if (record.type == FourCharCode("QVPx")) {
      std::wstring path = RecordText(record);
      if (!path.empty() && Exists(path)) LoadPluginLibrary(path.c_str());
    } else if (record.type == FourCharCode("QVnx")) {
      LoadRelativePlugin(RecordText(record));
    }
  }
}
