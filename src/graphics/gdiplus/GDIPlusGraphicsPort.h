#pragma once
// Ports made while UseGDIPlus is on, and the surfaces that copy themselves
// through their GDI+ graphics, reach the GDI+ port through this header.
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "graphics/gdiplus/GdiPlus.h"
#include "graphics/port/GDIGraphicsPort.h"

// What the GDI+ port keeps after the GDI port's state.
struct GDIPlusPortState {
  GpGraphics* graphics = nullptr;  // from BeginDrawing to EndDrawing, unless locked
  Gdiplus::GpFont* font = nullptr;
  Gdiplus::GpFontFamily* fontFamily = nullptr;
  Gdiplus::GpFontFamily* genericFamily = nullptr;
  Gdiplus::GpSolidFill* brush = nullptr;
  Gdiplus::GpPen* pen = nullptr;
  Gdiplus::GpStringFormat* stringFormat = nullptr;
  uint32_t brushColor = 0;  // ARGB the cached brush and pen were made with
  uint32_t penColor = 0;
  uint16_t emHeight = 0;  // design units
  uint16_t ascent = 0;    // pixels
  uint16_t descent = 0;
  uint16_t lineHeight = 0;
  int32_t lockGraphicsCount = 0;
  uint32_t gdiRenderingMode = 0;  // nesting of GDI rendering
  uint8_t gdiPlusSurface = 0;     // the surface keeps alpha in its pixels
  int32_t penKind = 0;
};
static_assert(offsetof(GDIPlusPortState, graphics) == 0);
static_assert(offsetof(GDIPlusPortState, brushColor) == 28);
static_assert(offsetof(GDIPlusPortState, emHeight) == 36);
static_assert(offsetof(GDIPlusPortState, lockGraphicsCount) == 44);
static_assert(offsetof(GDIPlusPortState, gdiRenderingMode) == 48);
static_assert(offsetof(GDIPlusPortState, gdiPlusSurface) == 52);
static_assert(offsetof(GDIPlusPortState, penKind) == 56);
static_assert(sizeof(GDIPlusPortState) == 60);

// A port over the GDI port that draws with GDI+ where GDI+ adds something:
// translucent colours and opacity, anti-aliasing, and surfaces with alpha.
// Fully opaque text on an ordinary surface, icons and focus rings go through
// the GDI code, between BeginGDIRendering and EndGDIRendering, during which
// no GDI+ graphics is open on the device context and the port is a GDI port.
class GDIPlusGraphicsPort : public GDIGraphicsPort {
 public:
  explicit GDIPlusGraphicsPort(DrawablePane* surface);
  ~GDIPlusGraphicsPort() override;

  void UpdateClip() override;
  void SetPrinter(bool printer) override;
  void SetAntiAlias(bool on) override;
  void SelectFont() override;
  void BeginDrawing() override;
  void EndDrawing() override;
  void SetPenPattern(int32_t kind) override;
  void SetPenSize(int32_t width, int32_t height) override;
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
  void DrawStringInRect(MORVstring text, const Rect16& rect, bool prefix, int32_t alignment) override;
  void DrawString(MORVstring text, int32_t x, int32_t y, int32_t reserved) override;
  double StringWidth(MORVstring text, bool multiLine) override;
  int32_t StringDirection(MORVstring text) override;
  int32_t TextAscent() override;
  int32_t TextDescent() override;
  int32_t TextHeight() override;
  int32_t StringHeight(MORVstring text, int32_t width) override;
  void DrawStringWrapped(MORVstring text, const Rect16& rect, int32_t alignment) override;
  void DrawIcon(int32_t kind, int32_t x, int32_t y, int32_t width, int32_t height) override;
  PortColor* GetPixel(PortColor* out, int32_t x, int32_t y) override;
  void SetPixel(int32_t x, int32_t y, PortColor color) override;
  void DrawFocusRing(const Rect16& rect) override;
  // Kind 6 the GDI+ graphics, 1 the device context.
  void* Handle(int32_t kind) override;
  HDC AcquireHDC() override;
  void ReleaseHDC() override;
  void DrawTextInRect(MORVstring text, const Rect16& rect, bool centreVertically, bool hidePrefix) override;
  void DrawWrappedTextInRect(MORVstring text, const Rect16& rect, int32_t alignment, bool hidePrefix) override;
  void BeginGDIRendering() override;
  void EndGDIRendering() override;

  // The graphics outlives EndDrawing while it is locked.
  void LockGraphics() { ++plus_.lockGraphicsCount; }
  void UnlockGraphics();
  const GDIPlusPortState& PlusState() const { return plus_; }

 private:
  // The graphics to draw with, drawing begun; nil in GDI rendering.
  GpGraphics* DrawingGraphics();
  void DeleteGraphics();
  void ApplySmoothing();
  void DeleteFont();
  // Opaque text on an ordinary surface, which the GDI code draws.
  bool IsPlain();
  void UpdateMetrics();
  uint32_t Argb();
  Gdiplus::GpSolidFill* SolidBrush();
  Gdiplus::GpPen* Pen();
  void DropPen();
  // Text through GDI+ in the layout rectangle (less the origin).
  void DrawText(const MORVstring& text, float x, float y, float width, float height,
                Gdiplus::GpStringFormat* format);
  void FillRectWith(Gdiplus::GpBrush* brush, const Rect16& rect);
  // A round rectangle through the shape plotter, anti-aliased; false when
  // no shape can be made.
  bool PlotRoundRect(const Rect16& rect, int32_t ovalWidth, int32_t ovalHeight, bool fill);
  // Sets a pixel in device coordinates in the fore colour.
  void SetDevicePixel(int32_t x, int32_t y, PortColor color);

  GDIPlusPortState plus_;
};

// The call's result with the port's GDI code run in GDI rendering.
template <typename Call>
auto WithGDIRendering(GDIGraphicsPort* port, Call call) {
  port->BeginGDIRendering();
  if constexpr (std::is_void_v<decltype(call())>) {
    call();
    port->EndGDIRendering();
  } else {
    auto result = call();
    port->EndGDIRendering();
    return result;
  }
}

// The port as the GDI+ port it is, or nil.
inline GDIPlusGraphicsPort* AsGDIPlusPort(GraphicsPort* port) {
  return port && port->IsGDIPlus() ? static_cast<GDIPlusGraphicsPort*>(port) : nullptr;
}

// The GDI+ graphics a surface copies itself through for one copy: the GDI+
// port's own, locked and drawing begun, or, when `ownWhenNone` is set, one
// made on the port's device context; nil when there is neither.
class CopyGraphics {
 public:
  CopyGraphics(GraphicsPort* port, bool ownWhenNone);
  ~CopyGraphics();
  CopyGraphics(const CopyGraphics&) = delete;
  CopyGraphics& operator=(const CopyGraphics&) = delete;
  GpGraphics* Get() const { return graphics_; }

 private:
  GDIPlusGraphicsPort* locked_ = nullptr;
  GDIPlusGraphicsPort* dcPort_ = nullptr;  // whose device context was acquired
  GpGraphics* graphics_ = nullptr;
  bool own_ = false;
};
