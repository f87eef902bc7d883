#pragma once
#include <windows.h>

#include <cstring>
#include <string>

// A key of the test's own, HKEY_CURRENT_USER\Software\QVGUITests\<name>, made
// empty and removed with everything below it afterwards.
class TestRegistryKey {
 public:
  explicit TestRegistryKey(const std::string& name)
      : relative_("Software\\QVGUITests\\" + name), path_("HKEY_CURRENT_USER\\" + relative_) {
    RegDeleteTreeA(HKEY_CURRENT_USER, relative_.c_str());
    RegCreateKeyExA(HKEY_CURRENT_USER, relative_.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                    &key_, nullptr);
  }
  ~TestRegistryKey() {
    RegCloseKey(key_);
    RegDeleteTreeA(HKEY_CURRENT_USER, relative_.c_str());
    RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\QVGUITests");  // only when no other test holds one
  }
  TestRegistryKey(const TestRegistryKey&) = delete;
  TestRegistryKey& operator=(const TestRegistryKey&) = delete;

  HKEY Handle() const { return key_; }
  // The full path, root name first, of the key or of a sub-path below it.
  std::string Path(const std::string& below = "") const {
    return below.empty() ? path_ : path_ + "\\" + below;
  }
  bool Exists(const std::string& below) const {
    HKEY key;
    if (RegOpenKeyExA(key_, below.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
  }
  // The bytes exactly as given (the wide call, so text is not converted).
  void SetRaw(const char* name, DWORD type, const void* bytes, DWORD size) const {
    std::wstring wide(name, name + strlen(name));
    RegSetValueExW(key_, wide.c_str(), 0, type, static_cast<const BYTE*>(bytes), size);
  }
  DWORD RawType(const char* name) const {
    DWORD type = REG_NONE;
    if (RegQueryValueExA(key_, name, nullptr, &type, nullptr, nullptr) != ERROR_SUCCESS) return REG_NONE;
    return type;
  }

 private:
  std::string relative_;
  std::string path_;
  HKEY key_ = nullptr;
};
