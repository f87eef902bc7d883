#pragma once
// Owner-drawn menus, plugins and native controls draw on a given device context through this header.
#include <windows.h>

#include "graphics/port/GraphicsPort.h"

// What a GDI port keeps after the base port's state; plugins read the
// supplied device context.
struct GDIPortState {
  TEXTMETRICA metrics = {};  // of the selected font, read on demand
  HDC acquiredDC = nullptr;  // taken from the surface while drawing
  HDC suppliedDC = nullptr;  // given by the port's maker, used unchanged
  uint32_t mustRelease = 0;  // the surface's answer when the DC was acquired
  HFONT font = nullptr;      // one reference of the font cache
  int32_t verticalResolution = 72;  // logical units per inch
  int32_t horizontalResolution = 72;
  HRGN updateRegion = nullptr;  // drawing is limited to it during a paint
  uint8_t patternPen = 0;
  uint8_t fontSelected = 0;
  uint8_t metricsValid = 0;
  HRGN clipRegion = nullptr;  // device coordinates
};
static_assert(sizeof(TEXTMETRICA) == 56);
static_assert(offsetof(GDIPortState, acquiredDC) == 56);
static_assert(offsetof(GDIPortState, suppliedDC) == 60);
static_assert(offsetof(GDIPortState, font) == 68);
static_assert(offsetof(GDIPortState, verticalResolution) == 72);
static_assert(offsetof(GDIPortState, horizontalResolution) == 76);
static_assert(offsetof(GDIPortState, clipRegion) == 88);
static_assert(sizeof(GDIPortState) == 92);

// The one call through which every port's text reaches DrawTextW, so that
// tests can see each request.
using DrawTextCall = int(WINAPI*)(HDC dc, LPCWSTR text, int count, LPRECT rect, UINT format);
int PortDrawText(HDC dc, LPCWSTR text, int count, LPRECT rect, UINT format);
// Puts another call in its place; gives the previous one back.
DrawTextCall SetPortDrawText(DrawTextCall call);

// A port that draws with GDI on a device context: one given by its maker,
// or one it takes from its surface while it draws. Between BeginDrawing and
// EndDrawing it owns the context's state: transparent background, its font
// selected, and the clip the context had narrowed by the port's clip and
// update regions.
class GDIGraphicsPort : public GraphicsPort {
 public:
  explicit GDIGraphicsPort(DrawablePane* surface) : GraphicsPort(surface) {}
  ~GDIGraphicsPort() override;

  void UpdateClip() override;
  bool HasClipRegion() override { return gdi_.clipRegion != nullptr; }
  void SelectFont() override;
  void BeginDrawing() override;
  void EndDrawing() override;
  void ClipToRect(const Rect16& rect) override;
  void SetPenPattern(int32_t kind) override;
  void ResetPen() override;
  void DrawRect(const Rect16& rect) override;
  void FillRect(const Rect16& rect) override;
  void ClearRect(const Rect16& rect) override;
  void DrawRoundRect(const Rect16& rect, int32_t ovalWidth, int32_t ovalHeight) override;
  void FillRoundRect(const Rect16& rect, int32_t ovalWidth, int32_t ovalHeight) override;
  void DrawOval(const Rect16& rect) override;
  void FillOval(const Rect16& rect) override;
  void LineTo(int32_t x, int32_t y) override;
  void DrawPolygon(ArrayObject* points, bool fill) override;
  void SetTextFont(MORVstring name) override;
  void SetTextSize(float size) override;
  void SetStyleBits(int32_t bits) override;
  void SetTextUnit(uint8_t unit) override;
  void DrawStringInRect(MORVstring text, const Rect16& rect, bool prefix, int32_t alignment) override;
  void DrawString(MORVstring text, int32_t x, int32_t y, int32_t reserved) override;
  double StringWidth(MORVstring text, bool multiLine) override;
  int32_t StringDirection(MORVstring text) override;
  int32_t TextAscent() override { return Metrics().tmAscent; }
  int32_t TextDescent() override { return Metrics().tmDescent; }
  int32_t TextLeading() override { return Metrics().tmExternalLeading; }
  int32_t TextHeight() override { return Metrics().tmHeight; }
  // A printer page takes a surface with alpha as a 32-bit DIB with a mask.
  void DrawPicture(int32_t dstX, int32_t dstY, int32_t dstW, int32_t dstH, Drawable* source, int32_t srcX,
                   int32_t srcY, int32_t srcW, int32_t srcH, bool transparent) override;
  int32_t StringHeight(MORVstring text, int32_t width) override;
  void DrawStringWrapped(MORVstring text, const Rect16& rect, int32_t alignment) override;
  void DrawIcon(int32_t kind, int32_t x, int32_t y, int32_t width, int32_t height) override;
  PortColor* GetPixel(PortColor* out, int32_t x, int32_t y) override;
  void SetPixel(int32_t x, int32_t y, PortColor color) override;
  void DrawFocusRing(const Rect16& rect) override;
  void* Handle(int32_t kind) override { return kind == kHandleDC ? GetPortDC() : nullptr; }
  void SetClipRegion(HRGN region) override { SetClipRegionGDI(region); }
  HRGN GetClipRegion() override { return gdi_.clipRegion; }

  // The GDI port's own operations, after the base port's.
  // The device context to draw on; beginning to draw when it is the surface's.
  virtual HDC GetPortDC();
  virtual bool IsPatternPen() { return gdi_.patternPen != 0; }
  virtual bool IsFontSelected() { return gdi_.fontSelected != 0; }
  virtual void SetFontSelected(bool selected) { gdi_.fontSelected = selected; }
  virtual bool AreMetricsValid() { return gdi_.metricsValid != 0; }
  virtual void SetMetricsValid(bool valid) { gdi_.metricsValid = valid; }
  virtual void InvalidateFont();
  // For code outside the port that draws with GDI on its device context;
  // every AcquireHDC is matched by a ReleaseHDC.
  virtual HDC AcquireHDC() { return GetPortDC(); }
  virtual void ReleaseHDC() {}
  // Null removes the clip; otherwise the port keeps a copy of the region.
  virtual void SetClipRegionGDI(HRGN region);
  virtual void SetUpdateRegion(HRGN region);
  virtual void DrawTextInRect(MORVstring text, const Rect16& rect, bool centreVertically, bool hidePrefix);
  virtual void DrawWrappedTextInRect(MORVstring text, const Rect16& rect, int32_t alignment, bool hidePrefix);
  virtual void BeginGDIRendering() {}
  virtual void EndGDIRendering() {}

  // A device context that the maker owns, used unchanged; the surface is
  // then never asked for one.
  void SetSuppliedDC(HDC dc) { gdi_.suppliedDC = dc; }
  HFONT SelectedFont() const { return gdi_.font; }
  int32_t VerticalResolution() const { return gdi_.verticalResolution; }
  int32_t HorizontalResolution() const { return gdi_.horizontalResolution; }
  void SetResolution(int32_t horizontal, int32_t vertical) {
    gdi_.horizontalResolution = horizontal;
    gdi_.verticalResolution = vertical;
  }

 private:
  const TEXTMETRICA& Metrics();
  // Text in the fore colour on a rectangle moved by the origin; the text
  // alignment afterwards is the given one (-1: the one before).
  void DrawTextWith(const MORVstring& text, const RECT& rect, UINT format, int32_t alignmentAfter);
  HBRUSH NewPatternBrush();
  void FillDeviceRect(const RECT& area, HBRUSH brush);
  // Round rectangles and ovals; reversed corners are swapped.
  void DrawRoundShape(const Rect16& rect, int32_t ovalWidth, int32_t ovalHeight, bool fill, bool oval);
  void LineWithPen(int32_t x, int32_t y);
  void FillPolygon(ArrayObject* points, int32_t count);

  GDIPortState gdi_;
};
