/*
 * Loads the RichEdit libraries and answers which window class and version they offer; both answers
 * read one set of module handles, so they agree on the library.
 */
#include "textedit/panes/RichEditLibrary.h"

#include <windows.h>
#include <shlwapi.h>

namespace {

struct RichEditModules {
  HMODULE riched32, riched20, msftedit;
  const char* className;
};

// Each library is loaded once, in this order, on the first pane creation.
const RichEditModules& Modules() {
  static const RichEditModules modules = [] {
    RichEditModules m;
    m.riched32 = LoadLibraryA("RICHED32.DLL");
    m.riched20 = LoadLibraryA("RICHED20.DLL");
    m.msftedit = LoadLibraryA("msftedit");
    // riched32 is not tested, as "RichEdit" is the last choice even if that library fails to load.
    m.className = m.msftedit ? "RICHEDIT50W" : m.riched20 ? "RichEdit20W" : "RichEdit";
    return m;
  }();
  return modules;
}

}  // namespace

const char* RichEditClassName() { return Modules().className; }

int32_t RichEditVersion() {
  const RichEditModules& m = Modules();
  HMODULE module = m.msftedit ? m.msftedit : m.riched20;
  auto getVersion = module ? reinterpret_cast<DLLGETVERSIONPROC>(GetProcAddress(module, "DllGetVersion")) : nullptr;
  if (!getVersion) return 3;
  DLLVERSIONINFO info = {};
  // DllGetVersion reads cbSize to know which structure it was given, so it is set first.
  info.cbSize = sizeof info;
  static_assert(sizeof(DLLVERSIONINFO) == 20);
  if (FAILED(getVersion(&info))) return 0;
  return static_cast<int32_t>(info.dwMajorVersion);
}
