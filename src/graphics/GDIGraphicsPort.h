#pragma once
#include <windows.h>

#include "graphics/GraphicsPort.h"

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

  // The device context to draw on; beginning to draw when it is the
  // surface's.
  HDC GetPortDC();
  // A device context that the maker owns, used unchanged.
  void SetSuppliedDC(HDC dc) { suppliedDC_ = dc; }

 private:
  void FillWith(const Rect16& rect, HBRUSH brush);
  HDC suppliedDC_ = nullptr;
  HDC acquiredDC_ = nullptr;
  bool mustRelease_ = false;
};
