#include "support/Framework.h"

#include <cstdio>

namespace {

// A library that does not load fails every test that uses it; say why once.
HMODULE LoadTheLibrary() {
  HMODULE module = LoadLibraryW(L"QVGUIFrameworkWin32.dll");
  if (!module) {
    fprintf(stderr, "QVGUIFrameworkWin32.dll did not load: error %lu\n", GetLastError());
    fflush(stderr);
  }
  return module;
}

}  // namespace

HMODULE Framework::Module() {
  static HMODULE module = LoadTheLibrary();
  return module;
}

std::wstring ExecutableFolder() {
  wchar_t path[MAX_PATH];
  DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring folder(path, length);
  return folder.substr(0, folder.find_last_of(L"\\/"));
}
