/*
 * Draws and measures text on a GDI port's device context. The drawing methods only choose a
 * rectangle and DrawText flags; DrawTextWith then selects the font, converts the text to UTF-16,
 * subtracts the origin and draws. Measuring also selects the font first, because GDI measures with
 * whatever font the context holds. The context's text alignment outlasts a call: some methods
 * restore it and others leave a fixed one.
 */
#include "core/containers/SimpleVector.h"
#include "graphics/port/GDIGraphicsPort.h"
#include "strings/classic/StringDerivations.h"
#include "strings/functions/StringFields.h"

namespace {

// Real alignment values are not negative, and TA_LEFT with TA_TOP is 0, so -1 is free to mean
// restoring the old one.
constexpr int32_t kAlignmentBefore = -1;
constexpr int32_t kFarEdge = 30000;

UINT HorizontalFlag(int32_t alignment) {
  return alignment == kAlignCentre ? DT_CENTER : alignment == kAlignRight ? DT_RIGHT : 0;
}

// Counts UTF-16 units, as GDI expects, so a character outside the basic plane counts as two.
int32_t UnitCount(const MORVstring& wide) { return static_cast<int32_t>(wide.ByteLength() / 2); }
const wchar_t* Units(const MORVstring& wide) { return reinterpret_cast<const wchar_t*>(wide.Utf16Ptr()); }

RECT RectOf(const Rect16& rect) { return RECT{rect.left, rect.top, rect.right, rect.bottom}; }

}  // namespace

void GDIGraphicsPort::DrawTextWith(const MORVstring& text, const RECT& rect, UINT format, int32_t alignmentAfter) {
  BeginDrawing();
  SelectFont();
  HDC dc = GetPortDC();
  if (!dc) return;
  COLORREF oldColour = SetTextColor(dc, ColorRefOf(ForeColor()));
  // DrawText expects left and top alignment. A TA_BASELINE left by an earlier wrapped draw would
  // shift the text vertically.
  UINT oldAlignment = SetTextAlign(dc, TA_LEFT | TA_TOP);
  MORVstring wide = StringToUtf16(text);
  RECT area = {rect.left - OriginX(), rect.top - OriginY(), rect.right - OriginX(), rect.bottom - OriginY()};
  PortDrawText(dc, Units(wide), UnitCount(wide), &area, format);
  SetTextColor(dc, oldColour);
  SetTextAlign(dc, alignmentAfter == kAlignmentBefore ? oldAlignment : static_cast<UINT>(alignmentAfter));
}

// The first line's baseline at y: the line's top is an ascent above it.
void GDIGraphicsPort::DrawString(MORVstring text, int32_t x, int32_t y, int32_t reserved) {
  // With y 100 and an ascent of 12 the rectangle starts at 88. Its far edges do not cut the text,
  // because DT_NOCLIP is set.
  int32_t top = y - TextAscent();
  DrawTextWith(text, RECT{x, top, kFarEdge, kFarEdge}, DT_NOPREFIX | DT_NOCLIP, kAlignmentBefore);
}

void GDIGraphicsPort::DrawStringInRect(MORVstring text, const Rect16& rect, bool prefix, int32_t alignment) {
  // With prefix on, an ampersand underlines the next character; otherwise it is drawn as it
  // stands.
  UINT format = DT_SINGLELINE | DT_NOCLIP | (prefix ? 0 : DT_NOPREFIX) | HorizontalFlag(alignment);
  DrawTextWith(text, RectOf(rect), format, kAlignmentBefore);
}

void GDIGraphicsPort::DrawStringWrapped(MORVstring text, const Rect16& rect, int32_t alignment) {
  UINT format = DT_WORDBREAK | DT_NOCLIP | DT_NOPREFIX | HorizontalFlag(alignment);
  DrawTextWith(text, RectOf(rect), format, TA_BASELINE);
}

void GDIGraphicsPort::DrawTextInRect(MORVstring text, const Rect16& rect, bool centreVertically, bool hidePrefix) {
  // DT_VCENTER works only together with DT_SINGLELINE. Ampersands are taken as prefixes either
  // way; DT_HIDEPREFIX only leaves out the underline.
  UINT format = DT_SINGLELINE | DT_NOCLIP | (hidePrefix ? DT_HIDEPREFIX : 0) | (centreVertically ? DT_VCENTER : 0);
  DrawTextWith(text, RectOf(rect), format, TA_LEFT | TA_TOP);
}

void GDIGraphicsPort::DrawWrappedTextInRect(MORVstring text, const Rect16& rect, int32_t alignment,
                                            bool hidePrefix) {
  UINT format = DT_WORDBREAK | DT_NOCLIP | HorizontalFlag(alignment) | (hidePrefix ? DT_HIDEPREFIX : 0);
  DrawTextWith(text, RectOf(rect), format, TA_BASELINE);
}

// The widest line, lines ending at carriage returns when multiLine; -1
// without a device context to measure on.
double GDIGraphicsPort::StringWidth(MORVstring text, bool multiLine) {
  BeginDrawing();
  SelectFont();
  HDC dc = GetPortDC();
  if (!dc) return -1.0;
  SimpleVector<MORVstring> lines;
  if (multiLine)
    SplitOnCodePoint(13, lines, text);
  else
    lines.Append(text);
  // Starting from zero makes empty text 0 wide, and a failed measurement adds nothing because its
  // extent stays zero.
  LONG widest = 0;
  for (uint32_t i = 0; i < lines.Count(); ++i) {
    MORVstring wide = StringToUtf16(lines[i]);
    SIZE extent = {};
    GetTextExtentPoint32W(dc, Units(wide), UnitCount(wide), &extent);
    if (extent.cx > widest) widest = extent.cx;
  }
  return static_cast<double>(widest);
}

int32_t GDIGraphicsPort::StringHeight(MORVstring text, int32_t width) {
  if (text.IsEmpty()) return 0;
  BeginDrawing();
  SelectFont();
  HDC dc = GetPortDC();
  if (!dc) return 0;
  MORVstring wide = StringToUtf16(text);
  // DT_CALCRECT draws nothing and sets the bottom to fit the text, so 32767 is only room to start
  // with. Three lines of 16 give 48.
  RECT area = {0, 0, width, 32767};
  PortDrawText(dc, Units(wide), UnitCount(wide), &area, DT_WORDBREAK | DT_CALCRECT | DT_NOPREFIX | DT_END_ELLIPSIS);
  return area.bottom - area.top;
}

int32_t GDIGraphicsPort::StringDirection(MORVstring text) {
  if (text.IsEmpty()) return FontDirection();
  BeginDrawing();
  SelectFont();
  HDC dc = GetPortDC();
  // The answer comes from the selected font, not from the text's characters; the text matters only
  // by being empty or not.
  return dc && (GetFontLanguageInfo(dc) & GCP_REORDER) ? 1 : 0;
}
