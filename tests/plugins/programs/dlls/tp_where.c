/* Tells where the system loaded it from. */
#include <windows.h>

#include "TestPlugin.h"

/* Passes its own address, which lies inside this DLL, so the handle is the DLL's and not the
   program's; the load count stays unchanged, so nothing has to be released. */
static HMODULE Self(void) {
  HMODULE module = 0;
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     (const char*)&Self, &module);
  return module;
}

PLUGIN_MAIN {
  char path[MAX_PATH];
  GetModuleFileNameA(Self(), path, sizeof path);
  printf("loaded from %s\n", path);
  fflush(stdout);
}
