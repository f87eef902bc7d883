#include "core/plugins/PluginLoader.h"

#include <windows.h>

#include <cstring>

#include "core/plugins/PluginRegistrations.h"
#include "core/plugins/PluginResolver.h"
#include "core/resources/ResourceManager.h"
#include "files/items/FolderItemImpWin32.h"
#include "files/paths/WidePath.h"
#include "strings/classic/StringDerivations.h"
#include "strings/encodings/WideText.h"

namespace {

using PluginMain = void(__cdecl*)(const void* (*resolver)(const char*));

void DebugOutput(const MORVstring& text) {
  WidePath wide(text);
  OutputDebugStringW(wide.get());
}

MORVstring Utf8(const char* text) { return MORVstring(text, kEncodingUTF8); }

// The record's text: UTF-8 up to its NUL, never past the record.
MORVstring RecordString(const ResourceRecord& record) {
  const char* text = reinterpret_cast<const char*>(record.data);
  return text ? MORVstring::FromBytes(text, uint32_t(strnlen(text, record.size)), kEncodingUTF8)
              : MORVstring();
}

// A Win32 item for a path of the application's folder ("" is the folder).
FolderItemImp* InApplicationFolder(const MORVstring& path) {
  return FolderItemImpWin32::Make(path, true, false, nullptr);
}

bool ExistingItem(FolderItemImp* item) { return item && item->Exists(); }

// The relative entry's components walked from the application's folder.
FolderItemImp* WalkComponents(const MORVstring& text, MORVstring* lastComponent) {
  FolderItemImp* current = InApplicationFolder(MORVstring());
  uint32_t start = 0;
  const uint8_t* bytes = text.DataPtr();
  for (uint32_t i = 0; i <= text.ByteLength(); ++i) {
    if (i < text.ByteLength() && bytes[i] != '\\') continue;
    *lastComponent = MORVstring::FromBytes(bytes + start, i - start, kEncodingUTF8);
    start = i + 1;
    FolderItemImp* child = current ? current->Child(*lastComponent, 0) : nullptr;
    delete current;
    current = child;
  }
  return current;
}

// The first candidate of a relative entry that exists: the path under the
// application's folder, the file name in "Libs" beside the executable, then
// the file name in the application's folder.
FolderItemImp* RelativeCandidate(const MORVstring& text) {
  MORVstring fileName;
  FolderItemImp* walked = WalkComponents(text, &fileName);
  if (ExistingItem(walked)) return walked;
  delete walked;
  FolderItemImp* libs = InApplicationFolder(Utf8("Libs"));
  FolderItemImp* inLibs = ExistingItem(libs) ? libs->Child(fileName, 0) : nullptr;
  delete libs;
  if (ExistingItem(inLibs)) return inLibs;
  delete inLibs;
  return InApplicationFolder(fileName);
}

void LoadRelativePlugin(const MORVstring& text) {
  FolderItemImp* candidate = RelativeCandidate(text);
  if (!candidate)
    DebugOutput(StringConcat(Utf8("Could not locate Libs folder or plugin "), text));
  else if (candidate->Exists())
    LoadPluginLibrary(candidate);
  else
    DebugOutput(StringConcat(text, Utf8(" does not exist")));
  delete candidate;
}

}  // namespace

PluginRecord* LoadPluginLibrary(FolderItemImp* item) {
  MORVstring path = item->AbsolutePath();
  WidePath widePath(path);
  HMODULE module = LoadLibraryW(widePath.get());
  if (!module) {
    MORVstring errorText = SystemErrorText(GetLastError());
    DebugOutput(StringConcat(StringConcat(Utf8("Failed to load library "), path),
                             StringConcat(Utf8("\r\n"), errorText)));
    return nullptr;
  }
  auto main = reinterpret_cast<PluginMain>(reinterpret_cast<void*>(GetProcAddress(module, "MORVPluginMain")));
  if (!main) {
    DebugOutput(StringConcat(Utf8("Could not resolve MORVPluginMain in "), path));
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
      FolderItemImp* item = FolderItemImpWin32::Make(RecordString(record), false, false, nullptr);
      if (ExistingItem(item)) LoadPluginLibrary(item);
      delete item;
    } else if (record.type == FourCharCode("QVnx")) {
      LoadRelativePlugin(RecordString(record));
    }
  }
}
