#include "controls/styles/StyleParts.h"

#include <algorithm>
#include <initializer_list>

#include "controls/UxTheme.h"
#include "controls/styles/VisualStyles.h"

namespace {

using ThemeHandle = HANDLE;
using OpenTheme = ThemeHandle(WINAPI*)(HWND, LPCWSTR);
using CloseTheme = HRESULT(WINAPI*)(ThemeHandle);
using DrawBackground = HRESULT(WINAPI*)(ThemeHandle, HDC, int, int, const RECT*, const RECT*);

// The three entries these parts use, each optional; the library stays loaded
// for the process.
struct ThemeDrawing {
  OpenTheme open = nullptr;
  CloseTheme close = nullptr;
  DrawBackground draw = nullptr;
  ThemeDrawing() {
    HMODULE module = LoadUxTheme();
    if (!module) return;
    open = reinterpret_cast<OpenTheme>(GetProcAddress(module, "OpenThemeData"));
    close = reinterpret_cast<CloseTheme>(GetProcAddress(module, "CloseThemeData"));
    draw = reinterpret_cast<DrawBackground>(GetProcAddress(module, "DrawThemeBackground"));
  }
};

const ThemeDrawing& Theme() {
  static ThemeDrawing theme;
  return theme;
}

// False, drawing nothing, when no theme of the class opens.
bool DrawThemed(HDC dc, const wchar_t* themeClass, int part, int state, const RECT& rect) {
  const ThemeDrawing& theme = Theme();
  if (!VisualStylesActive() || !theme.open) return false;
  ThemeHandle handle = theme.open(WindowFromDC(dc), themeClass);
  if (!handle) return false;
  if (theme.draw) theme.draw(handle, dc, part, state, &rect, nullptr);
  if (theme.close) theme.close(handle);
  return true;
}

// A one-pixel line of a system colour through the points, the device
// context's own pen given back.
void Line(HDC dc, int colorIndex, std::initializer_list<POINT> points) {
  HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(colorIndex));
  HGDIOBJ old = SelectObject(dc, pen);
  const POINT* first = points.begin();
  MoveToEx(dc, first->x, first->y, nullptr);
  for (const POINT* point = first + 1; point != points.end(); ++point) LineTo(dc, point->x, point->y);
  SelectObject(dc, old);
  DeleteObject(pen);
}

void Fill(HDC dc, const RECT& rect, int colorIndex) { FillRect(dc, &rect, GetSysColorBrush(colorIndex)); }

void SetPixels(HDC dc, int32_t x, int32_t top, int32_t bottom, COLORREF color) {
  for (int32_t y = top; y <= bottom; ++y) SetPixelV(dc, x, y, color);
}

// Raised: highlight at the top and left, black at the bottom and right with
// the shadow inside it; pressed the other way round.
void ClassicButtonFace(HDC dc, const RECT& r, bool pressed) {
  Fill(dc, r, COLOR_BTNFACE);
  if (pressed) {
    Line(dc, COLOR_WINDOWTEXT, {{r.left, r.bottom - 1}, {r.left, r.top}, {r.right - 1, r.top}});
    Line(dc, COLOR_BTNSHADOW, {{r.left + 1, r.bottom - 2}, {r.left + 1, r.top + 1}, {r.right - 2, r.top + 1}});
    Line(dc, COLOR_BTNHIGHLIGHT, {{r.left, r.bottom - 1}, {r.right - 1, r.bottom - 1}, {r.right - 1, r.top - 1}});
    return;
  }
  Line(dc, COLOR_BTNHIGHLIGHT, {{r.left, r.bottom - 1}, {r.left, r.top}, {r.right - 1, r.top}});
  Line(dc, COLOR_WINDOWTEXT, {{r.left, r.bottom - 1}, {r.right - 1, r.bottom - 1}, {r.right - 1, r.top - 1}});
  Line(dc, COLOR_BTNSHADOW, {{r.left + 1, r.bottom - 2}, {r.right - 2, r.bottom - 2}, {r.right - 2, r.top}});
}

// A triangle as tall as s (the width less 13, at least 4) and half as deep,
// centred; the first and last buttons add a bar two pixels wide beyond the tip.
void ArrowGlyph(HDC dc, int32_t direction, const RECT& r, COLORREF color) {
  bool left = direction == 0 || direction == 1;
  if (!left && direction != 4 && direction != 5) return;
  int32_t size = std::max<int32_t>(r.right - r.left - 13, 4);
  int32_t depth = (size + 1) / 2;
  int32_t x0 = r.left + (r.right - r.left - depth) / 2;
  int32_t centre = r.top + (r.bottom - r.top - (2 * depth - 1)) / 2 + depth - 1;
  for (int32_t k = 0; k < depth; ++k) SetPixels(dc, left ? x0 + k : x0 + depth - 1 - k, centre - k, centre + k, color);
  int32_t reach = depth - 1;
  if (direction == 0)
    for (int32_t x = x0 - 2; x < x0; ++x) SetPixels(dc, x, centre - reach, centre + reach, color);
  if (direction == 4)
    for (int32_t x = x0 + depth; x < x0 + depth + 2; ++x) SetPixels(dc, x, centre - reach, centre + reach, color);
}

}  // namespace

void DrawArrowButton(HDC dc, int32_t direction, int32_t state, const RECT& rect) {
  bool themed = DrawThemed(dc, L"Button", 1, state + 1, rect);
  if (!themed) ClassicButtonFace(dc, rect, state == 2);
  COLORREF glyph = !themed && state == 3 ? RGB(0x8C, 0x8C, 0x8C) : RGB(0, 0, 0);
  ArrowGlyph(dc, direction, rect, glyph);
}

void DrawEditFrame(HDC dc, bool enabled, const RECT& rect, bool classicOnly) {
  if (!classicOnly && VisualStylesActive())
    DrawThemedEditFrame(dc, enabled, rect);
  else
    DrawClassicEditFrame(dc, rect);
}

void DrawThemedEditFrame(HDC dc, bool enabled, const RECT& rect) {
  if (!DrawThemed(dc, L"Edit", 1, enabled ? 1 : 4, rect)) DrawClassicEditFrame(dc, rect);
}

void DrawClassicEditFrame(HDC dc, const RECT& r) {
  Fill(dc, r, COLOR_WINDOW);
  Line(dc, COLOR_BTNSHADOW, {{r.left, r.bottom - 1}, {r.left, r.top}, {r.right, r.top}});
  Line(dc, COLOR_3DDKSHADOW, {{r.left + 1, r.bottom - 2}, {r.left + 1, r.top + 1}, {r.right - 2, r.top + 1}});
  Line(dc, COLOR_BTNHIGHLIGHT, {{r.left, r.bottom - 1}, {r.right - 1, r.bottom - 1}, {r.right - 1, r.top}});
  Line(dc, COLOR_3DLIGHT, {{r.left + 1, r.bottom - 2}, {r.right - 2, r.bottom - 2}, {r.right - 2, r.top}});
}
