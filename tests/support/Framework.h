#pragma once
#include <windows.h>

#include <string>

// The DLL as compiled code sees it: loaded once, exports found by name.
class Framework {
 public:
  static HMODULE Module();
  template <typename Fn>
  static Fn Export(const char* name) {
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(Module(), name)));
  }
};

// Folder of the running test executable (where the DLL and ICU DLLs lie).
std::wstring ExecutableFolder();
