#include "core/loader/ImageLoaderWindows.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <new>

#include "core/exceptions/Assert.h"
#include "core/ByteReader.h"
#include "core/loader/LoaderReports.h"

namespace {

constexpr DWORD kMaxPath = 260;
constexpr WORD kPickleId = 101;

class WindowsLibrary : public LoadedLibrary {
 public:
  explicit WindowsLibrary(HMODULE module) : module_(module) {}
  ~WindowsLibrary() override { FreeLibrary(module_); }
  void* GetProcAddress(const char* name) override {
    return reinterpret_cast<void*>(::GetProcAddress(module_, name));
  }

 private:
  HMODULE module_;
};

// Libraries that the image's declarations load are searched for beside the library module.
void UseLibraryFolder(HMODULE library) {
  wchar_t path[kMaxPath + 1] = {};
  DWORD length = GetModuleFileNameW(library, path, kMaxPath);
  if (length == 0 || length >= kMaxPath) return;
  wchar_t* slash = std::wcsrchr(path, L'\\');
  if (!slash) return;
  *slash = 0;
  SetDllDirectoryW(path);
}

// The image offset from the "PICKLE" resource; 0 when there is none or the
// executable still holds the placeholder.
uint32_t ImageOffset(HMODULE executable) {
  HRSRC found = FindResourceA(executable, MAKEINTRESOURCEA(kPickleId), "PICKLE");
  if (!found || SizeofResource(executable, found) < 4) return 0;
  HGLOBAL loaded = LoadResource(executable, found);
  const uint8_t* bytes = loaded ? static_cast<const uint8_t*>(LockResource(loaded)) : nullptr;
  if (!bytes) return 0;
  if (std::memcmp(bytes, "PICK", 4) == 0) {
    AssertFailed(kLoaderWindowsSource, kPlaceholderLine, "0", "", "");
    return 0;
  }
  return ByteReader::LoadU32(bytes);
}

HANDLE OpenOwnFile(HMODULE executable) {
  wchar_t path[kMaxPath + 1] = {};
  DWORD length = GetModuleFileNameW(executable, path, kMaxPath);
  if (length == 0 || length >= kMaxPath) return INVALID_HANDLE_VALUE;
  return CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Reads the file position, for the resource section's file offset.
uint32_t FilePosition(HANDLE file) {
  LARGE_INTEGER zero = {}, position = {};
  SetFilePointerEx(file, zero, &position, FILE_CURRENT);
  return static_cast<uint32_t>(position.QuadPart);
}

uint64_t BytesLeft(HANDLE file) {
  LARGE_INTEGER size = {};
  GetFileSizeEx(file, &size);
  uint64_t position = FilePosition(file);
  return static_cast<uint64_t>(size.QuadPart) > position ? size.QuadPart - position : 0;
}

// One "length, then that many bytes" section. A length that is not there or a
// section shorter than its length is reported with the condition of that step.
struct SectionStep {
  int32_t lengthLine;  // 0: a missing length ends the image quietly
  int32_t bodyLine;
  const char* bodyCondition;
  bool executable;
};

bool ReadSection(HANDLE file, const SectionStep& step, ImageSection* section) {
  uint8_t lengthBytes[4];
  DWORD bytesRead = 0;
  if (!ReadFile(file, lengthBytes, 4, &bytesRead, nullptr) || bytesRead != 4) {
    if (step.lengthLine) AssertFailed(kLoaderWindowsSource, step.lengthLine, "bytesRead == 4", "", "");
    return step.lengthLine == 0;
  }
  section->length = ByteReader::LoadU32(lengthBytes);
  if (section->length == 0 && !step.executable) return true;
  section->fileOffset = FilePosition(file);
  // A length beyond the end of the file cannot be read; say so without allocating it.
  if (section->length <= BytesLeft(file)) {
    section->data = step.executable
                        ? static_cast<uint8_t*>(VirtualAlloc(nullptr, section->length, MEM_COMMIT,
                                                             PAGE_EXECUTE_READWRITE))
                        : static_cast<uint8_t*>(std::malloc(section->length));
    bytesRead = 0;
    if (section->data && ReadFile(file, section->data, section->length, &bytesRead, nullptr) &&
        bytesRead == section->length)
      return true;
  }
  AssertFailed(kLoaderWindowsSource, step.bodyLine, step.bodyCondition, "", "");
  return false;
}

}  // namespace

bool ImageLoaderWindows::ReadSections(HANDLE file, uint32_t offset) {
  LARGE_INTEGER position = {};
  position.QuadPart = offset;
  if (!SetFilePointerEx(file, position, nullptr, FILE_BEGIN)) return false;
  static const SectionStep kSteps[] = {
      {kCodeLengthLine, kCodeLine, "bytesRead == mCodeSection.DataLength", true},
      {kDataLengthLine, kDataLine, "bytesRead == mDataSection.DataLength", false},
      {kImportLengthLine, kImportLine, "bytesRead == mImportSection.DataLength", false},
      {0, kSymbolLine, "bytesRead == mSymbolTableSection.DataLength", false},
      {0, kResourceLine, "bytesRead == mResourceSection.DataLength", false},
      {0, kOptionsLine, "bytesRead == mOptionsSection.DataLength", false},
  };
  ImageSection sections[6];
  for (int i = 0; i < 6; ++i)
    if (!ReadSection(file, kSteps[i], &sections[i])) return false;
  // Only resources are read back from the file later.
  for (int i = 0; i < 4; ++i) sections[i].fileOffset = 0;
  sections[5].fileOffset = 0;
  SetSections(sections[0], sections[1], sections[2], sections[3], sections[4], sections[5]);
  return true;
}

LoadedLibrary* ImageLoaderWindows::OpenLibrary(const char* path, char* error, size_t errorSize) {
  HMODULE module = LoadLibraryA(path);
  if (module) {
    LoadedLibrary* library = new (std::nothrow) WindowsLibrary(module);
    if (library) return library;
    FreeLibrary(module);
  }
  DWORD code = GetLastError();
  char* reason = nullptr;
  FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                     FORMAT_MESSAGE_IGNORE_INSERTS,
                 nullptr, code, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT),
                 reinterpret_cast<char*>(&reason), 0, nullptr);
  std::snprintf(error, errorSize, "Failed to load library %s\r\n%s", path, reason ? reason : "");
  LocalFree(reason);
  return nullptr;
}

int32_t ImageLoaderWindows::Run() {
  if (!CodeBase()) return 0;
  auto main = reinterpret_cast<int32_t (*)()>(CodeBase());
  return main();
}

void* ImageLoaderWindows::GetProcAddress(const char* name) {
  return libraryModule_ ? reinterpret_cast<void*>(::GetProcAddress(libraryModule_, name)) : nullptr;
}

ImageLoaderWindows* TheLoader() {
  static ImageLoaderWindows* loader = new (std::nothrow) ImageLoaderWindows;
  return loader;
}

bool LoadApplicationImage(ImageLoaderWindows* loader, HMODULE executable, HMODULE library) {
  loader->SetLibraryModule(library);
  UseLibraryFolder(library);
  uint32_t offset = ImageOffset(executable);
  if (offset == 0) {
    AssertFailed(kLoaderWindowsSource, kNoOffsetLine, "offset != 0", "", "");
    return false;
  }
  HANDLE file = OpenOwnFile(executable);
  if (file == INVALID_HANDLE_VALUE) {
    AssertFailed(kLoaderWindowsSource, kOpenFailedLine, "0", "", "");
    return false;
  }
  bool read = loader->ReadSections(file, offset);
  CloseHandle(file);
  if (read) loader->ProcessSections();
  return read;
}
