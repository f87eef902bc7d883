#include "graphics/port/GDIGraphicsPort.h"

#include <algorithm>

#include "app/windows/WindowList.h"
#include "app/windows/WindowPane.h"
#include "controls/panes/DrawablePane.h"
#include "graphics/port/ActivePort.h"
#include "strings/classic/StringDerivations.h"

namespace {

NONCLIENTMETRICSW SystemMetrics() {
  NONCLIENTMETRICSW metrics = {};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  return metrics;
}

// "System" is the font of message boxes, "SmallSystem" that of status bars;
// any other name is looked up with the message font's height.
LOGFONTW LogFontFor(const FontSpec& spec) {
  NONCLIENTMETRICSW metrics = SystemMetrics();
  LOGFONTW font = spec.name.EqualsCStringNoCase("SmallSystem") ? metrics.lfStatusFont : metrics.lfMessageFont;
  bool system = spec.name.IsEmpty() || spec.name.EqualsCStringNoCase("System") ||
                spec.name.EqualsCStringNoCase("SmallSystem");
  if (!system) {
    MORVstring wide = StringToUtf16(spec.name);
    uint32_t units = std::min<uint32_t>(wide.ByteLength() / 2, LF_FACESIZE - 1);
    for (uint32_t i = 0; i < units; ++i) font.lfFaceName[i] = static_cast<wchar_t>(wide.Utf16Ptr()[i]);
    font.lfFaceName[units] = 0;
  }
  if (spec.size > 0) {
    HDC screen = GetDC(nullptr);
    font.lfHeight = -MulDiv(static_cast<int>(spec.size), GetDeviceCaps(screen, LOGPIXELSY), 72);
    ReleaseDC(nullptr, screen);
  }
  if (spec.bold) font.lfWeight = FW_BOLD;
  font.lfItalic = spec.italic;
  font.lfUnderline = spec.underline;
  return font;
}

bool SameFont(const FontSpec& a, const FontSpec& b) {
  return a.name.CompareExact(b.name) == 0 && a.bold == b.bold && a.italic == b.italic &&
         a.underline == b.underline && a.size == b.size;
}

LPCSTR SystemIconId(SystemIcon icon) {
  switch (icon) {
    case SystemIcon::kHand: return IDI_HAND;
    case SystemIcon::kInformation: return IDI_INFORMATION;
    case SystemIcon::kExclamation: return IDI_EXCLAMATION;
    case SystemIcon::kQuestion: return IDI_QUESTION;
  }
  return IDI_INFORMATION;
}

}  // namespace

GDIGraphicsPort::~GDIGraphicsPort() {
  if (ActiveGraphicsPort() == this) EndDrawing();
  if (font_) DeleteObject(font_);
}

void GDIGraphicsPort::BeginDrawing() {
  if (ActiveGraphicsPort() == this) return;
  if (GraphicsPort* active = ActiveGraphicsPort()) active->EndDrawing();
  SetCurrentPane(Surface());
  SetActiveGraphicsPort(this);
  if (HDC dc = GetPortDC()) SetBkMode(dc, TRANSPARENT);
}

void GDIGraphicsPort::EndDrawing() {
  if (acquiredDC_ && Surface()) Surface()->ReleaseDC(mustRelease_);
  acquiredDC_ = nullptr;
  if (ActiveGraphicsPort() == this) SetActiveGraphicsPort(nullptr);
}

HDC GDIGraphicsPort::GetPortDC() {
  if (suppliedDC_) return suppliedDC_;
  BeginDrawing();
  if (!acquiredDC_ && Surface()) acquiredDC_ = Surface()->AcquireDC(&mustRelease_);
  return acquiredDC_;
}

void GDIGraphicsPort::FillWith(const Rect16& rect, HBRUSH brush) {
  HDC dc = GetPortDC();
  RECT area = DeviceRect(rect);
  if (dc) ::FillRect(dc, &area, brush);
}

void GDIGraphicsPort::FillRect(const Rect16& rect) {
  HBRUSH brush = CreateSolidBrush(ColorRefOf(ForeColor()));
  FillWith(rect, brush);
  DeleteObject(brush);
}

// A pane clears to its window's background, other surfaces to white.
void GDIGraphicsPort::ClearRect(const Rect16& rect) {
  BeginDrawing();
  DrawablePane* surface = Surface();
  if (!surface) return;
  if (!surface->IsSubPane()) {
    FillWith(rect, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    return;
  }
  WindowPane* window = RootWindowPane(static_cast<SubPane*>(surface));
  uint32_t colorRef;
  if (window && window->GetBackgroundColor(&colorRef)) {
    HBRUSH brush = CreateSolidBrush(colorRef);
    FillWith(rect, brush);
    DeleteObject(brush);
  } else {
    FillWith(rect, GetSysColorBrush(COLOR_BTNFACE));
  }
}

void GDIGraphicsPort::DrawRect(const Rect16& rect) {
  HDC dc = GetPortDC();
  if (!dc) return;
  RECT area = DeviceRect(rect);
  HPEN pen = CreatePen(PS_SOLID, 1, ColorRefOf(ForeColor()));
  HGDIOBJ oldPen = SelectObject(dc, pen);
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, area.left, area.top, area.right, area.bottom);
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(pen);
}

PortColor GDIGraphicsPort::GetPixel(int32_t x, int32_t y) {
  HDC dc = GetPortDC();
  return dc ? ::GetPixel(dc, x - OriginX(), y - OriginY()) & 0xFFFFFF : 0;
}

void GDIGraphicsPort::SetPixel(int32_t x, int32_t y, PortColor color) {
  if (HDC dc = GetPortDC()) SetPixelV(dc, x - OriginX(), y - OriginY(), ColorRefOf(color));
}

HFONT CreateFontForSpec(const FontSpec& spec) {
  LOGFONTW logFont = LogFontFor(spec);
  return CreateFontIndirectW(&logFont);
}

// The font is made again only when the requested face, size or style changes.
void GDIGraphicsPort::SetTextStyle(const FontSpec& font) {
  if (font_ && SameFont(font, fontSpec_)) return;
  HFONT made = CreateFontForSpec(font);
  if (!made) return;
  if (font_) DeleteObject(font_);
  font_ = made;
  fontSpec_ = font;
}

int32_t GDIGraphicsPort::DrawText(const MORVstring& text, RECT* rect, UINT format) {
  HDC dc = GetPortDC();
  if (!dc || text.IsEmpty()) return 0;
  MORVstring wide = StringToUtf16(text);
  HGDIOBJ previous = SelectObject(dc, font_ ? font_ : GetStockObject(DEFAULT_GUI_FONT));
  SetTextColor(dc, ColorRefOf(ForeColor()));
  // Panes paint with baseline alignment, which DrawTextW does not take.
  UINT alignment = SetTextAlign(dc, TA_LEFT | TA_TOP);
  int32_t height = ::DrawTextW(dc, reinterpret_cast<const wchar_t*>(wide.Utf16Ptr()),
                               static_cast<int>(wide.ByteLength() / 2), rect,
                               format | DT_NOPREFIX | DT_EXPANDTABS);
  SetTextAlign(dc, alignment);
  SelectObject(dc, previous);
  return height;
}

double GDIGraphicsPort::StringWidth(const MORVstring& text) {
  RECT area = {0, 0, 0, 0};
  DrawText(text, &area, DT_CALCRECT);
  return area.right - area.left;
}

int32_t GDIGraphicsPort::StringHeight(const MORVstring& text, int32_t wrapWidth) {
  RECT area = {0, 0, wrapWidth, 0};
  DrawText(text, &area, DT_CALCRECT | DT_WORDBREAK);
  return area.bottom - area.top;
}

void GDIGraphicsPort::DrawStringWrapped(const MORVstring& text, const Rect16& rect) {
  RECT area = DeviceRect(rect);
  DrawText(text, &area, DT_WORDBREAK);
}

void GDIGraphicsPort::DrawIcon(SystemIcon icon, int32_t x, int32_t y, int32_t width, int32_t height) {
  HDC dc = GetPortDC();
  HICON shape = LoadIconA(nullptr, SystemIconId(icon));
  if (dc && shape) DrawIconEx(dc, x - OriginX(), y - OriginY(), shape, width, height, 0, nullptr, DI_NORMAL);
}
