#pragma once
// Panes, pictures and the Graphics object draw through this header.
#include <windows.h>

#include <cstdint>

#include "graphics/port/Rect16.h"
#include "graphics/text/FontSpec.h"

class Drawable;
class DrawablePane;

// A colour as the port keeps it: the bytes red, green, blue and alpha in
// memory order (a COLORREF with the transparency in the top byte).
using PortColor = uint32_t;
inline PortColor PortColorFromRGBA(uint32_t color) {
  return ((color >> 16) & 0xFF) | (color & 0xFF00) | ((color & 0xFF) << 16) | (color & 0xFF000000);
}
inline uint32_t RGBAFromPortColor(PortColor color) { return PortColorFromRGBA(color); }
inline COLORREF ColorRefOf(PortColor color) { return color & 0xFFFFFF; }

// The drawing state for one surface, counted by its users: the creator holds
// the first reference. Coordinates given to a port are the surface's; the
// port subtracts its origin before drawing. Only one port draws at a time:
// beginning to draw ends the drawing of the port that was drawing.
class GraphicsPort {
 public:
  GraphicsPort(const GraphicsPort&) = delete;
  GraphicsPort& operator=(const GraphicsPort&) = delete;

  virtual void AlignPattern() {}
  virtual ~GraphicsPort();
  virtual void BeginDrawing() {}
  virtual void EndDrawing() {}
  virtual void SetForeColor(PortColor color) { foreColor_ = color; }
  virtual void DrawRect(const Rect16& rect) {}
  virtual void FillRect(const Rect16& rect) {}
  virtual void ClearRect(const Rect16& rect) {}
  // Draws the source rectangle of a surface into the destination one;
  // transparent is handed to the source.
  virtual void DrawPicture(int32_t dstX, int32_t dstY, int32_t dstW, int32_t dstH, Drawable* source,
                           int32_t srcX, int32_t srcY, int32_t srcW, int32_t srcH, bool transparent);
  virtual PortColor GetPixel(int32_t x, int32_t y) { return 0; }
  virtual void SetPixel(int32_t x, int32_t y, PortColor color) {}
  // Kind 1: the device context drawn on; 0 for others.
  virtual HDC Handle(int32_t kind) { return nullptr; }
  // Text in the font last set; line ends break lines, no "&" marks a mnemonic.
  virtual void SetTextStyle(const FontSpec& font) {}
  // The widest line's width.
  virtual double StringWidth(const MORVstring& text) { return 0; }
  // The height with lines wrapped at the width; 0 for empty text.
  virtual int32_t StringHeight(const MORVstring& text, int32_t wrapWidth) { return 0; }
  virtual void DrawStringWrapped(const MORVstring& text, const Rect16& rect) {}
  virtual void DrawIcon(SystemIcon icon, int32_t x, int32_t y, int32_t width, int32_t height) {}

  void DrawPictureAt(int32_t x, int32_t y, Drawable* source, int32_t srcX, int32_t srcY,
                     int32_t width, int32_t height, bool transparent) {
    DrawPicture(x, y, width, height, source, srcX, srcY, width, height, transparent);
  }
  void Lock() { ++references_; }
  // Deletes the port when the last reference goes.
  void Release();

  DrawablePane* Surface() const { return surface_; }
  void DetachSurface() { surface_ = nullptr; }
  PortColor ForeColor() const { return foreColor_; }
  int32_t OriginX() const { return originX_; }
  int32_t OriginY() const { return originY_; }
  // Whoever moves the origin aligns the pattern again.
  void SetOrigin(int32_t x, int32_t y) {
    originX_ = x;
    originY_ = y;
  }

 protected:
  explicit GraphicsPort(DrawablePane* surface) : surface_(surface) {}
  RECT DeviceRect(const Rect16& rect) const {
    return RECT{rect.left - originX_, rect.top - originY_, rect.right - originX_, rect.bottom - originY_};
  }

 private:
  DrawablePane* surface_;
  PortColor foreColor_ = 0;
  int32_t originX_ = 0;
  int32_t originY_ = 0;
  int references_ = 1;
};

// A new port for the surface, with one reference for the caller; nil when
// none can be made. Ports draw with GDI.
GraphicsPort* CreateGraphicsPort(DrawablePane* surface);
