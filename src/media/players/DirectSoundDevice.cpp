/*
 * Makes the single DirectSound object that callers share, on the first call that succeeds. The
 * library is loaded at run time, so a system without it gets null from GetDirectSound. Later calls
 * return the kept pointer without adding a reference.
 */
#include "media/players/DirectSoundDevice.h"

#include "core/exceptions/Assert.h"
#include "app/windows/WindowClasses.h"

namespace {

using DirectSoundCreateFunction = HRESULT(WINAPI*)(LPCGUID, IDirectSound**, IUnknown*);

IDirectSound* gDirectSound = nullptr;
HMODULE gLibrary = nullptr;
// A failed load is not tried again, while a failed creation is retried on the next call.
bool gLoadTried = false;

DirectSoundCreateFunction CreateFunction() {
  if (!gLoadTried) {
    gLoadTried = true;
    gLibrary = LoadLibraryA("dsound");
  }
  if (!QV_CHECK_TEXT(gLibrary, "hDirectSound")) return nullptr;
  auto create = reinterpret_cast<DirectSoundCreateFunction>(
      reinterpret_cast<void*>(GetProcAddress(gLibrary, "DirectSoundCreate")));
  QV_CHECK_TEXT(create, "DirectSoundCreate");
  return create;
}

// The cooperative level needs a window; nothing is ever drawn in it.
HWND MakeSoundWindow() {
  WNDCLASSA windowClass = {};
  windowClass.style = CS_VREDRAW | CS_HREDRAW;
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.hInstance = WindowInstance();
  windowClass.lpszClassName = "QVSoundWnd";
  RegisterClassA(&windowClass);
  return CreateWindowExA(0, "QVSoundWnd", "", 0, -100, -100, 20, 20, nullptr, nullptr,
                         WindowInstance(), nullptr);
}

}  // namespace

IDirectSound* GetDirectSound() {
  if (gDirectSound) return gDirectSound;
  DirectSoundCreateFunction create = CreateFunction();
  if (!create || FAILED(create(nullptr, &gDirectSound, nullptr))) {
    gDirectSound = nullptr;
    return nullptr;
  }
  // Reached once, since later calls return early, so only one sound window is made.
  gDirectSound->SetCooperativeLevel(MakeSoundWindow(), DSSCL_NORMAL);
  return gDirectSound;
}
