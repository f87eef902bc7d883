#include <windows.h>

// The library keeps no per-thread state of its own in DllMain: start-up work
// happens in the exported start functions, where failures can be reported.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
