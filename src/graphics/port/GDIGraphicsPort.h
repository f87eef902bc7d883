#pragma once
#include <windows.h>

#include "graphics/port/GraphicsPort.h"

// A port that draws with GDI on a device context: one given by its maker, or
// one it takes from its surface while it draws.
class GDIGraphicsPort : public GraphicsPort {
 public:
  explicit GDIGraphicsPort(DrawablePane* surface) : GraphicsPort(surface) {}
  ~GDIGraphicsPort() override;

  void BeginDrawing() override;
  void EndDrawing() override;
  void DrawRect(const Rect16& rect) override;
  void FillRect(const Rect16& rect) override;
  void ClearRect(const Rect16& rect) override;
  PortColor GetPixel(int32_t x, int32_t y) override;
  void SetPixel(int32_t x, int32_t y, PortColor color) override;
  HDC Handle(int32_t kind) override { return kind == 1 ? GetPortDC() : nullptr; }
  void SetTextStyle(const FontSpec& font) override;
  double StringWidth(const MORVstring& text) override;
  int32_t StringHeight(const MORVstring& text, int32_t wrapWidth) override;
  void DrawStringWrapped(const MORVstring& text, const Rect16& rect) override;
  void DrawIcon(SystemIcon icon, int32_t x, int32_t y, int32_t width, int32_t height) override;

  // The device context to draw on; beginning to draw when it is the
  // surface's.
  HDC GetPortDC();
  // A device context that the maker owns, used unchanged.
  void SetSuppliedDC(HDC dc) { suppliedDC_ = dc; }

 private:
  void FillWith(const Rect16& rect, HBRUSH brush);
  // DrawTextW in the port's font; the rectangle is the device's.
  int32_t DrawText(const MORVstring& text, RECT* rect, UINT format);
  HFONT font_ = nullptr;
  FontSpec fontSpec_;
  HDC suppliedDC_ = nullptr;
  HDC acquiredDC_ = nullptr;
  bool mustRelease_ = false;
};

// A new font of the given face, size and style, for the caller to delete.
HFONT CreateFontForSpec(const FontSpec& spec);
