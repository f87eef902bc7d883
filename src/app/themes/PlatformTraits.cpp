#include "app/themes/PlatformTraits.h"

#include <windows.h>
#include <shlwapi.h>

#include "app/themes/UxThemeBinding.h"

namespace {

PlatformTraits gTraits = {};
bool gMeasured = false;
bool gOverridden = false;

bool CommonControlsVersion6() {
  HMODULE comctl = GetModuleHandleW(L"comctl32.dll");
  auto getVersion = comctl ? reinterpret_cast<DLLGETVERSIONPROC>(reinterpret_cast<void*>(GetProcAddress(comctl, "DllGetVersion"))) : nullptr;
  if (!getVersion) return false;
  DLLVERSIONINFO info = {};
  info.cbSize = sizeof info;
  return SUCCEEDED(getVersion(&info)) && info.dwMajorVersion >= 6;
}

PlatformTraits Measure() {
  const UxThemeBinding& ux = UxTheme();
  return PlatformTraits{ux.isThemeActive && ux.isThemeActive(), CommonControlsVersion6()};
}

}  // namespace

const PlatformTraits& Platform() {
  if (!gMeasured && !gOverridden) {
    gTraits = Measure();
    gMeasured = true;
  }
  return gTraits;
}

void ForgetPlatformTraits() { gMeasured = false; }

void OverridePlatformTraits(const PlatformTraits* traits) {
  gOverridden = traits != nullptr;
  gMeasured = false;
  if (traits) gTraits = *traits;
}
