#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "strings/encodings/WideText.h"

// A folder of that many one-byte files under the temporary folder, removed
// when the benchmark process ends.
class BenchFolder {
 public:
  explicit BenchFolder(int files) {
    wchar_t temp[MAX_PATH + 1];
    path_ = std::wstring(temp, GetTempPathW(MAX_PATH, temp)) + L"qvbench-files-" +
            std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(files);
    CreateDirectoryW(path_.c_str(), nullptr);
    for (int i = 0; i < files; ++i) {
      std::wstring name = path_ + L"\\f" + std::to_wstring(i);
      HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
      DWORD written = 0;
      WriteFile(file, "x", 1, &written, nullptr);
      CloseHandle(file);
      names_.push_back(name);
    }
  }
  ~BenchFolder() {
    for (const std::wstring& name : names_) DeleteFileW(name.c_str());
    RemoveDirectoryW(path_.c_str());
  }
  const std::wstring& Path() const { return path_; }
  const std::vector<std::wstring>& Names() const { return names_; }
  MORVstring Utf8(const std::wstring& path) const {
    return Utf8FromWide(path.c_str(), int32_t(path.size()));
  }

 private:
  std::wstring path_;
  std::vector<std::wstring> names_;
};
