#pragma once
// Panes draw themed or classic parts that have no native control of their own (check-box glyphs, tree expanders, arrow buttons, edit frames) through this header.
#include <windows.h>

#include <cstdint>
#include <initializer_list>

// A one-pixel solid line through the points, each end point left out as
// LineTo does; the context's own pen comes back.
void DrawPolylineInColor(HDC dc, COLORREF color, std::initializer_list<POINT> points);

// How a themed drawing went: no theme (visual styles off, no entry point, or
// no theme for the class), drawn, or refused by DrawThemeBackground.
enum class ThemedDraw { kNoTheme, kDrawn, kFailed };
// One part of the theme class for the window, opened and closed within the
// call.
ThemedDraw DrawThemedPart(HWND window, const wchar_t* themeClass, HDC dc, int32_t part, int32_t state,
                          const RECT& rect);

enum GlyphState : int32_t { kGlyphUnchecked = 0, kGlyphChecked = 1, kGlyphMixed = 2 };
void DrawCheckBoxGlyph(HDC dc, int32_t state, RECT rect);
// Only the rectangle's left and top are used: the glyph is 12 by 12.
void DrawExpanderGlyph(HDC dc, bool open, RECT rect);

// Directions 0 and 1 point left (0 with a bar: first), 4 and 5 right (4 with
// a bar: last), 2 and 3 draw no glyph.
enum ArrowButtonState : int32_t { kArrowNormal = 0, kArrowHot = 1, kArrowPressed = 2, kArrowDisabled = 3 };
void DrawArrowButton(HDC dc, int32_t direction, int32_t state, RECT rect);
// The triangle's size for a button of the width: width - 13, at least 4.
int32_t ArrowGlyphSize(int32_t width);

void DrawEditFrame(HDC dc, bool enabled, RECT rect, bool classicOnly);
void DrawThemedEditFrame(HDC dc, bool enabled, RECT rect);
// The enabled state does not change the classic frame.
void DrawClassicEditFrame(HDC dc, RECT rect);
