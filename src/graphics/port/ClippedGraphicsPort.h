#pragma once
// Graphics.Clip makes its sub-ports through this header.
#include <type_traits>

#include "graphics/port/GraphicsPort.h"

// A rectangle of another port: it draws nothing itself but replays each
// call on its parent with its own state, clipped to the rectangle, and puts
// the parent's state and clip back afterwards. Coordinates stay the
// surface's; only polygon points are moved by the rectangle's corner.
class ClippedGraphicsPort : public GraphicsPort {
 public:
  // Takes a reference to the parent for as long as it lives.
  ClippedGraphicsPort(GraphicsPort* parent, int32_t x, int32_t y, int32_t width, int32_t height);
  ~ClippedGraphicsPort() override;

  bool HasClipRegion() override { return parent_->HasClipRegion(); }
  void ClipToRect(const Rect16& rect) override { parent_->ClipToRect(rect); }
  void DrawRect(const Rect16& rect) override;
  void FillRect(const Rect16& rect) override;
  void ClearRect(const Rect16& rect) override;
  void DrawRoundRect(const Rect16& rect, int32_t ovalWidth, int32_t ovalHeight) override;
  void FillRoundRect(const Rect16& rect, int32_t ovalWidth, int32_t ovalHeight) override;
  void DrawOval(const Rect16& rect) override;
  void FillOval(const Rect16& rect) override;
  void MoveTo(int32_t x, int32_t y) override;
  void LineTo(int32_t x, int32_t y) override;
  void DrawPolygon(ArrayObject* points, bool fill) override;
  void DrawStringInRect(MORVstring text, const Rect16& rect, bool prefix, int32_t alignment) override;
  void DrawString(MORVstring text, int32_t x, int32_t y, int32_t reserved) override;
  double StringWidth(MORVstring text, bool multiLine) override;
  int32_t FontDirection() override;
  int32_t StringDirection(MORVstring text) override;
  int32_t TextAscent() override;
  int32_t TextDescent() override;
  int32_t TextLeading() override;
  int32_t TextHeight() override;
  void DrawPicture(int32_t dstX, int32_t dstY, int32_t dstW, int32_t dstH, Drawable* source, int32_t srcX,
                   int32_t srcY, int32_t srcW, int32_t srcH, bool transparent) override;
  int32_t StringHeight(MORVstring text, int32_t width) override;
  void DrawStringWrapped(MORVstring text, const Rect16& rect, int32_t alignment) override;
  void DrawIcon(int32_t kind, int32_t x, int32_t y, int32_t width, int32_t height) override;
  PortColor* GetPixel(PortColor* out, int32_t x, int32_t y) override { return parent_->GetPixel(out, x, y); }
  void SetPixel(int32_t x, int32_t y, PortColor color) override;
  void DrawFocusRing(const Rect16& rect) override;
  void* Handle(int32_t kind) override { return parent_->Handle(kind); }
  void SetClipRegion(HRGN region) override { parent_->SetClipRegion(region); }
  HRGN GetClipRegion() override { return parent_->GetClipRegion(); }

 private:
  // Runs one call on the parent between pushing this port's state and clip
  // and restoring the parent's.
  template <typename Call>
  auto Replay(Call call) -> decltype(call(static_cast<GraphicsPort*>(nullptr)));
  void PushStateToParent();
  Rect16 ClipRect() const;

  GraphicsPort* parent_;
  int32_t x_, y_, width_, height_;
  int32_t ownPenX_ = 0;
  int32_t ownPenY_ = 0;
};
