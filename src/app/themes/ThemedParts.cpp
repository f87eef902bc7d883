#include "app/themes/ThemedParts.h"

#include <algorithm>
#include <initializer_list>

#include <vsstyle.h>

#include "app/themes/PlatformTraits.h"
#include "app/themes/UxThemeBinding.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kExpanderFrame = RGB(0x7B, 0x7B, 0x7B);
constexpr COLORREF kDisabledGlyph = RGB(0x8C, 0x8C, 0x8C);

void LineWithCurrentPen(HDC dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
}

// 12 by 12 in the middle, or the whole rectangle when that sticks out.
RECT GlyphBox(const RECT& rect) {
  LONG left = (rect.left + rect.right) / 2 - 6;
  LONG top = (rect.top + rect.bottom) / 2 - 6;
  if (left < rect.left || top < rect.top) return rect;
  return RECT{left, top, left + 12, top + 12};
}

void DrawClassicCheckBoxGlyph(HDC dc, int32_t state, const RECT& rect) {
  RECT box = GlyphBox(rect);
  FillRect(dc, &box, GetSysColorBrush(COLOR_WINDOW));
  LONG l = box.left, t = box.top, r = box.right, b = box.bottom;
  DrawPolylineInColor(dc, GetSysColor(COLOR_BTNSHADOW), {{r - 1, t}, {l, t}, {l, b}});
  DrawPolylineInColor(dc, GetSysColor(COLOR_3DDKSHADOW), {{r - 2, t + 1}, {l + 1, t + 1}, {l + 1, b - 1}});
  DrawPolylineInColor(dc, GetSysColor(COLOR_3DLIGHT), {{r - 1, t + 1}, {r - 1, b - 1}, {l, b - 1}});
  if (state == kGlyphMixed) {
    LONG middle = (t + b) / 2;
    LineWithCurrentPen(dc, l + 3, middle, r - 3, middle);
  } else if (state == kGlyphChecked) {
    for (LONG k = 0; k < 3; ++k) {
      LineWithCurrentPen(dc, l + 3, t + 5 + k, l + 6, b - 4 + k);
      LineWithCurrentPen(dc, l + 5, b - 5 + k, r - 2, t + 2 + k);
    }
  }
}

void DrawClassicExpander(HDC dc, bool open, LONG x, LONG y) {
  DrawPolylineInColor(dc, kExpanderFrame, {{x + 2, y + 2}, {x + 10, y + 2}, {x + 10, y + 10}, {x + 2, y + 10}, {x + 2, y + 2}});
  DrawPolylineInColor(dc, kBlack, {{x + 4, y + 6}, {x + 9, y + 6}});
  if (!open) DrawPolylineInColor(dc, kBlack, {{x + 6, y + 4}, {x + 6, y + 9}});
}

// Raised: light top and left, black bottom and right with a shadow inside;
// pressed, the other way round.
void DrawClassicArrowFace(HDC dc, bool pressed, const RECT& rect) {
  FillRect(dc, &rect, GetSysColorBrush(COLOR_BTNFACE));
  LONG l = rect.left, t = rect.top, r = rect.right - 1, b = rect.bottom - 1;
  COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT), shadow = GetSysColor(COLOR_BTNSHADOW);
  if (pressed) {
    DrawPolylineInColor(dc, kBlack, {{l, b}, {l, t}, {r + 1, t}});
    DrawPolylineInColor(dc, shadow, {{l + 1, b}, {l + 1, t + 1}, {r + 1, t + 1}});
    DrawPolylineInColor(dc, light, {{l + 1, b}, {r, b}, {r, t}});
  } else {
    DrawPolylineInColor(dc, light, {{l, b}, {l, t}, {r, t}});
    DrawPolylineInColor(dc, kBlack, {{l, b}, {r, b}, {r, t - 1}});
    DrawPolylineInColor(dc, shadow, {{l + 1, b - 1}, {r - 1, b - 1}, {r - 1, t}});
  }
}

// A filled triangle of `size` columns, the tip column one pixel high and
// each column two higher than the one before; bars stand beside the tip.
void DrawArrowGlyph(HDC dc, int32_t direction, COLORREF color, const RECT& rect) {
  bool left = direction == 0 || direction == 1;
  bool right = direction == 4 || direction == 5;
  if (!left && !right) return;
  int32_t size = ArrowGlyphSize(rect.right - rect.left);
  int32_t x0 = (rect.left + rect.right - size) / 2;
  int32_t middle = (rect.top + rect.bottom - 1) / 2;
  for (int32_t column = 0; column < size; ++column) {
    int32_t fromTip = left ? column : size - 1 - column;
    for (int32_t y = middle - fromTip; y <= middle + fromTip; ++y) SetPixelV(dc, x0 + column, y, color);
  }
  if (direction != 0 && direction != 4) return;
  int32_t barX = left ? x0 - 2 : x0 + size;
  for (int32_t x = barX; x < barX + 2; ++x)
    for (int32_t y = middle - (size - 1); y <= middle + (size - 1); ++y) SetPixelV(dc, x, y, color);
}

}  // namespace

void DrawPolylineInColor(HDC dc, COLORREF color, std::initializer_list<POINT> points) {
  HPEN pen = CreatePen(PS_SOLID, 1, color);
  HGDIOBJ previous = SelectObject(dc, pen);
  const POINT* point = points.begin();
  MoveToEx(dc, point->x, point->y, nullptr);
  for (++point; point != points.end(); ++point) LineTo(dc, point->x, point->y);
  SelectObject(dc, previous);
  DeleteObject(pen);
}

ThemedDraw DrawThemedPart(HWND window, const wchar_t* themeClass, HDC dc, int32_t part, int32_t state,
                          const RECT& rect) {
  const UxThemeBinding& ux = UxTheme();
  if (!Platform().visualStyles || !ux.openThemeData) return ThemedDraw::kNoTheme;
  HTHEME theme = ux.openThemeData(window, themeClass);
  if (!theme) return ThemedDraw::kNoTheme;
  bool drawn = ux.drawThemeBackground && ux.drawThemeBackground(theme, dc, part, state, &rect, nullptr) == S_OK;
  if (ux.closeThemeData) ux.closeThemeData(theme);
  return drawn ? ThemedDraw::kDrawn : ThemedDraw::kFailed;
}

void DrawCheckBoxGlyph(HDC dc, int32_t state, RECT rect) {
  int32_t themeState = state == kGlyphChecked ? 5 : state == kGlyphMixed ? 9 : 1;
  if (DrawThemedPart(WindowFromDC(dc), L"Button", dc, BP_CHECKBOX, themeState, rect) != ThemedDraw::kNoTheme) return;
  DrawClassicCheckBoxGlyph(dc, state, rect);
}

void DrawExpanderGlyph(HDC dc, bool open, RECT rect) {
  RECT square = {rect.left, rect.top, rect.left + 12, rect.top + 12};
  if (DrawThemedPart(WindowFromDC(dc), L"TreeView", dc, TVP_GLYPH, open ? 2 : 1, square) != ThemedDraw::kNoTheme)
    return;
  DrawClassicExpander(dc, open, rect.left, rect.top);
}

int32_t ArrowGlyphSize(int32_t width) { return std::max(width - 13, 4); }

void DrawArrowButton(HDC dc, int32_t direction, int32_t state, RECT rect) {
  bool themed = DrawThemedPart(WindowFromDC(dc), L"Button", dc, BP_PUSHBUTTON, state + 1, rect) != ThemedDraw::kNoTheme;
  if (!themed) DrawClassicArrowFace(dc, state == kArrowPressed, rect);
  COLORREF color = !themed && state == kArrowDisabled ? kDisabledGlyph : kBlack;
  DrawArrowGlyph(dc, direction, color, rect);
}

void DrawEditFrame(HDC dc, bool enabled, RECT rect, bool classicOnly) {
  if (Platform().visualStyles && !classicOnly) return DrawThemedEditFrame(dc, enabled, rect);
  DrawClassicEditFrame(dc, rect);
}

void DrawThemedEditFrame(HDC dc, bool enabled, RECT rect) {
  if (DrawThemedPart(WindowFromDC(dc), L"Edit", dc, EP_EDITTEXT, enabled ? 1 : 4, rect) != ThemedDraw::kNoTheme) return;
  DrawClassicEditFrame(dc, rect);
}

void DrawClassicEditFrame(HDC dc, RECT rect) {
  FillRect(dc, &rect, GetSysColorBrush(COLOR_WINDOW));
  LONG l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
  DrawPolylineInColor(dc, GetSysColor(COLOR_BTNSHADOW), {{l, b - 1}, {l, t}, {r, t}});
  DrawPolylineInColor(dc, GetSysColor(COLOR_3DDKSHADOW), {{l + 1, b - 2}, {l + 1, t + 1}, {r - 2, t + 1}});
  DrawPolylineInColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT), {{l, b - 1}, {r - 1, b - 1}, {r - 1, t}});
  DrawPolylineInColor(dc, GetSysColor(COLOR_3DLIGHT), {{l + 1, b - 2}, {r - 2, b - 2}, {r - 2, t}});
}
