#pragma once
#include <windows.h>

#include <string>

// A folder of the test's own under the temporary folder (or under `parent`,
// which ends with a backslash), removed with everything in it (read-only and
// hidden entries too) when the object ends.
class TestFolder {
 public:
  TestFolder();
  explicit TestFolder(const std::wstring& parent);
  ~TestFolder();
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  // The folder itself, without a trailing backslash, or an entry inside it.
  std::wstring Path(const std::wstring& name = L"") const;
  // The same path in UTF-8.
  std::string Utf8(const std::wstring& name = L"") const;
  void Write(const std::wstring& name, const std::string& bytes) const;
  std::string Read(const std::wstring& name) const;
  bool Exists(const std::wstring& name) const;
  void MakeFolder(const std::wstring& name) const;

 private:
  std::wstring root_;
};

std::string Utf8Of(const std::wstring& text);
std::wstring WideOf(const std::string& utf8);
// Removes a file or a whole tree; missing entries are ignored.
void RemoveTree(const std::wstring& path);
