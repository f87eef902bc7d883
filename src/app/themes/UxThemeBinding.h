#pragma once
// Themed drawing reaches the visual-styles library through this header.
#include <windows.h>
#include <uxtheme.h>

#include <cstdint>

// The visual-styles library and its entry points, each missing when the
// library lacks it (or is not loaded): test one before calling it.
struct UxThemeBinding {
  HMODULE library;
  int32_t users;
  decltype(&::OpenThemeData) openThemeData;
  decltype(&::CloseThemeData) closeThemeData;
  decltype(&::GetThemeSysColor) getThemeSysColor;
  decltype(&::GetThemeSysColorBrush) getThemeSysColorBrush;
  decltype(&::GetThemeColor) getThemeColor;
  decltype(&::IsAppThemed) isAppThemed;
  decltype(&::IsThemeActive) isThemeActive;
  decltype(&::IsThemePartDefined) isThemePartDefined;
  decltype(&::DrawThemeBackground) drawThemeBackground;
  decltype(&::DrawThemeEdge) drawThemeEdge;
  decltype(&::GetCurrentThemeName) getCurrentThemeName;
  decltype(&::GetThemeMetric) getThemeMetric;
  decltype(&::GetThemePartSize) getThemePartSize;
  decltype(&::GetThemeSysSize) getThemeSysSize;
  decltype(&::SetThemeAppProperties) setThemeAppProperties;
  decltype(&::GetThemeRect) getThemeRect;
  decltype(&::DrawThemeText) drawThemeText;
  decltype(&::DrawThemeParentBackground) drawThemeParentBackground;
  FARPROC drawThemeBorder;  // undocumented; kept for plugins that ask, called by nobody here
  decltype(&::GetThemeBackgroundContentRect) getThemeBackgroundContentRect;
  decltype(&::IsThemeBackgroundPartiallyTransparent) isThemeBackgroundPartiallyTransparent;
};

// Counts one user; the first loads "uxtheme.dll" and resolves its entry
// points. A failed load leaves everything missing and is tried again by the
// next call. The result is the library, null when it is missing.
HMODULE LoadUxTheme();
// Drops one user; the last frees the library and forgets every entry point.
void ReleaseUxTheme();
const UxThemeBinding& UxTheme();

// The entry point's answer, or 1 when it is missing.
HRESULT CloseThemeDataOrOne(HTHEME theme);
// The true size of part 1 in state 1.
HRESULT GetThemePartSizeOrOne(HTHEME theme, HDC dc, SIZE* size);
HRESULT DrawThemeParentBackgroundOrOne(HWND window, HDC dc);
