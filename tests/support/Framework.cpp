#include "support/Framework.h"

HMODULE Framework::Module() {
  static HMODULE module = LoadLibraryW(L"QVGUIFrameworkWin32.dll");
  return module;
}

std::wstring ExecutableFolder() {
  wchar_t path[MAX_PATH];
  DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring folder(path, length);
  return folder.substr(0, folder.find_last_of(L"\\/"));
}
