/* A stand-in for the framework library that the host loads through
 * QVHOST_LIBRARY: it tells whether Wine's display driver was already loaded
 * when its DllMain ran under the loader lock, that is whether the host made
 * the process's first window call before loading the library. */
#include <windows.h>

static BOOL gDriverWasLoaded;

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  (void)instance;
  (void)reserved;
  if (reason == DLL_PROCESS_ATTACH) gDriverWasLoaded = GetModuleHandleA("winex11.drv") != NULL;
  return TRUE;
}

__declspec(dllexport) int MainExport(HINSTANCE instance, int a, int b, int c, HMODULE library) {
  static const char kLoaded[] = "driver loaded first\n", kNotLoaded[] = "driver not loaded\n";
  const char* text = gDriverWasLoaded ? kLoaded : kNotLoaded;
  DWORD length = (DWORD)(gDriverWasLoaded ? sizeof kLoaded : sizeof kNotLoaded) - 1, written;
  (void)instance, (void)a, (void)b, (void)c, (void)library;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text, length, &written, NULL);
  return 0;
}
