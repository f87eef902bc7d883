#include "core/win32/Win32Platform.h"

#include <windows.h>

namespace {

void ScreenResolution(int32_t* dpiX, int32_t* dpiY) {
  static int32_t x = 0, y = 0;
  if (!x) {
    HDC screen = GetDC(nullptr);
    x = GetDeviceCaps(screen, LOGPIXELSX);
    y = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
  }
  *dpiX = x ? x : 96;
  *dpiY = y ? y : 96;
}

int32_t ToPixels(int32_t himetric, int32_t dpi) { return (himetric * dpi + 1270) / 2540; }
int32_t ToHimetric(int32_t pixels, int32_t dpi) { return (2 * (1270 * pixels + dpi)) / dpi; }

}  // namespace

bool IsWindowsVistaOrLater() {
  OSVERSIONINFOEXW version = {};
  version.dwOSVersionInfoSize = sizeof version;
  version.dwMajorVersion = 6;
  DWORDLONG mask = 0;
  mask = VerSetConditionMask(mask, VER_MAJORVERSION, VER_GREATER_EQUAL);
  mask = VerSetConditionMask(mask, VER_MINORVERSION, VER_GREATER_EQUAL);
  mask = VerSetConditionMask(mask, VER_SERVICEPACKMAJOR, VER_GREATER_EQUAL);
  return VerifyVersionInfoW(&version, VER_MAJORVERSION | VER_MINORVERSION | VER_SERVICEPACKMAJOR, mask);
}

int32_t UserDefaultCharset() {
  DWORD codePage = 0;
  if (!GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IDEFAULTANSICODEPAGE | LOCALE_RETURN_NUMBER,
                      reinterpret_cast<LPWSTR>(&codePage), sizeof codePage / sizeof(wchar_t)))
    codePage = GetACP();
  CHARSETINFO info = {};
  if (!TranslateCharsetInfo(reinterpret_cast<DWORD*>(static_cast<uintptr_t>(codePage)), &info, TCI_SRCCODEPAGE))
    return DEFAULT_CHARSET;
  return static_cast<int32_t>(info.ciCharset);
}

void HimetricPixelConvert(bool toHimetric, int32_t* x, int32_t* y) {
  int32_t dpiX, dpiY;
  ScreenResolution(&dpiX, &dpiY);
  *x = toHimetric ? ToHimetric(*x, dpiX) : ToPixels(*x, dpiX);
  *y = toHimetric ? ToHimetric(*y, dpiY) : ToPixels(*y, dpiY);
}
