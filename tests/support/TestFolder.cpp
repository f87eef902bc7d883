/*
 * Gives a test a folder of its own on disk, with helpers to write, read and check entries by name.
 * Construction picks a name, clears what may stand there and creates the folder; destruction
 * removes the whole tree. File helpers do not report failed calls as errors, so a test sees them
 * only through what it reads back.
 */
#include "support/TestFolder.h"

#include <atomic>

// The first call measures and the second fills. The length is passed explicitly, so no terminator
// is added and embedded nulls survive.
std::string Utf8Of(const std::wstring& text) {
  int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr,
                              nullptr);
  std::string out(n, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), out.data(), n, nullptr, nullptr);
  return out;
}

std::wstring WideOf(const std::string& utf8) {
  int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
  std::wstring out(n, L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), out.data(), n);
  return out;
}

void RemoveTree(const std::wstring& path) {
  DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return;
  // DeleteFileW refuses a read-only file. The attributes read above still tell whether this is a
  // folder.
  SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    DeleteFileW(path.c_str());
    return;
  }
  WIN32_FIND_DATAW entry;
  HANDLE search = FindFirstFileW((path + L"\\*").c_str(), &entry);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      std::wstring name = entry.cFileName;
      // Following "." would enter the same folder again without end.
      if (name != L"." && name != L"..") RemoveTree(path + L"\\" + name);
    } while (FindNextFileW(search, &entry));
    FindClose(search);
  }
  // Only an empty folder can be removed, so its entries go first and the search handle is closed.
  RemoveDirectoryW(path.c_str());
}

namespace {

std::wstring TemporaryFolder() {
  wchar_t temp[MAX_PATH + 1];
  DWORD n = GetTempPathW(MAX_PATH, temp);
  // GetTempPathW ends its path with a backslash, so a name can be appended directly.
  return std::wstring(temp, n);
}

}  // namespace

TestFolder::TestFolder() : TestFolder(TemporaryFolder()) {}

TestFolder::TestFolder(const std::wstring& parent) {
  static std::atomic<int> counter{0};
  // The process id separates test processes running together, the counter the folders within one.
  // An id can come round again, so leftovers under the name are removed first.
  root_ = parent + L"qvtest-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(counter++);
  RemoveTree(root_);
  CreateDirectoryW(root_.c_str(), nullptr);
}

TestFolder::~TestFolder() { RemoveTree(root_); }

std::wstring TestFolder::Path(const std::wstring& name) const {
  return name.empty() ? root_ : root_ + L"\\" + name;
}

std::string TestFolder::Utf8(const std::wstring& name) const { return Utf8Of(Path(name)); }

void TestFolder::Write(const std::wstring& name, const std::string& bytes) const {
  HANDLE file = CreateFileW(Path(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  if (file == INVALID_HANDLE_VALUE) return;
  WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr);
  CloseHandle(file);
}

std::string TestFolder::Read(const std::wstring& name) const {
  // Sharing for writing lets a file be read while another handle still writes it.
  HANDLE file = CreateFileW(Path(name).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, 0, nullptr);
  // Keeps a file that cannot be opened distinct from an empty one.
  if (file == INVALID_HANDLE_VALUE) return "<missing>";
  std::string bytes;
  char chunk[4096];
  DWORD got = 0;
  while (ReadFile(file, chunk, sizeof chunk, &got, nullptr) && got) bytes.append(chunk, got);
  CloseHandle(file);
  return bytes;
}

bool TestFolder::Exists(const std::wstring& name) const {
  return GetFileAttributesW(Path(name).c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Makes one level only; the parent must exist.
void TestFolder::MakeFolder(const std::wstring& name) const {
  CreateDirectoryW(Path(name).c_str(), nullptr);
}
