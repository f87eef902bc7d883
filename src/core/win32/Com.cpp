#include "core/win32/Com.h"

#include <windows.h>
#include <objbase.h>
#include <ole2.h>

namespace {

bool gComInitialised = false;
bool gComNeedsUninitialize = false;
int32_t gThreadApartmentMode = COINIT_APARTMENTTHREADED;

}  // namespace

void InitializeCom() {
  if (gComInitialised) return;
  gComInitialised = true;
  if (CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED) == RPC_E_CHANGED_MODE) {
    gThreadApartmentMode = COINIT_MULTITHREADED;
    return;
  }
  OleInitialize(nullptr);
  gComNeedsUninitialize = true;
}

void EnsureOleInitialized() { InitializeCom(); }

int32_t ThreadApartmentMode() { return gThreadApartmentMode; }

void UninitializeComAtExit() {
  if (!gComNeedsUninitialize) return;
  gComNeedsUninitialize = false;
  CoUninitialize();
}
