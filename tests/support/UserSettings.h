#pragma once
#include <windows.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

// Every test process of a session reads the user's settings (the locale's
// separators and date pictures, the shell's view options), so a test that
// changes one runs alone: in its executable's serial entry of such tests,
// which sets QV_TEST_USER_SETTINGS; its discovered copy skips with this
// reason.
inline constexpr const char* kChangesUserSettings =
    "changes the session's user settings: runs alone, as its own test entry";
inline bool InUserSettingsEntry() { return std::getenv("QV_TEST_USER_SETTINGS") != nullptr; }

// Items of the user's locale set for one test; the destructor puts back
// what each held, the last set first.
class UserLocaleItems {
 public:
  UserLocaleItems() = default;
  ~UserLocaleItems() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
      SetLocaleInfoW(LOCALE_USER_DEFAULT, it->first, it->second.c_str());
  }
  UserLocaleItems(const UserLocaleItems&) = delete;
  UserLocaleItems& operator=(const UserLocaleItems&) = delete;

  // False when the system keeps its own value (the test then skips).
  bool Set(LCTYPE item, const std::wstring& value) {
    wchar_t old[81] = {};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, item, old, 80);
    saved_.emplace_back(item, old);
    if (!SetLocaleInfoW(LOCALE_USER_DEFAULT, item, value.c_str())) return false;
    wchar_t now[81] = {};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, item, now, 80);
    return value == now;
  }

 private:
  std::vector<std::pair<LCTYPE, std::wstring>> saved_;
};
