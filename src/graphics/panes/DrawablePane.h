#pragma once
#include <cstdint>

#include "graphics/port/Rect16.h"
#include "strings/classic/StringRecord.h"

class GraphicsPort;
class ViewDelegate;
struct HDC__;

// The root of everything a graphics port draws into: a rectangle, the text
// attributes a new port starts with, and the delegate that takes user events.
class DrawablePane {
 public:
  static constexpr uint32_t kWhiteColorRef = 0xFFFFFF;

  DrawablePane(const DrawablePane&) = delete;
  DrawablePane& operator=(const DrawablePane&) = delete;

  virtual void SetTextSize(float size) { textSize_ = size; }
  virtual void SetTextUnit(uint8_t unit) { textUnit_ = unit; }
  virtual ~DrawablePane();
  virtual bool IsSubPane() { return false; }
  virtual bool IsDrawable() { return false; }
  virtual bool MouseDown(int32_t x, int32_t y, uint16_t modifiers) { return false; }
  virtual bool DispatchMouseDown(int32_t x, int32_t y, uint16_t modifiers) { return false; }
  virtual void MouseDrag(int32_t x, int32_t y) {}
  virtual void MouseMove(int32_t x, int32_t y) {}
  virtual void MouseUp(int32_t x, int32_t y) {}
  virtual void MouseEnter() {}
  virtual void MouseExit() {}
  // After the view has been opened.
  virtual void Opened() {}
  // A new port for the pane with its text font, size, style bits and unit,
  // owned by the caller; nil when none can be made.
  virtual GraphicsPort* NewGraphicsPort();
  // Clears the pane's bounds through a port of its own.
  virtual void EraseAll();
  // False: the pane has no background of its own.
  virtual bool GetBackgroundColor(uint32_t* colorRef) { return false; }
  // The colour (a COLORREF) a port clears the pane to; white for a surface.
  virtual uint32_t ClearColor() { return kWhiteColorRef; }
  // How far below its native window's top the pane's content begins.
  virtual int32_t ContentBand() { return 0; }
  virtual void Validate() {}
  virtual void ValidateRect(const Rect16& rect) {}
  virtual HDC__* AcquireDC(bool* mustRelease);
  virtual void ReleaseDC(bool mustRelease) {}

  const Rect16& Bounds() const { return bounds_; }
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  int16_t Left() const { return bounds_.left; }
  int16_t Top() const { return bounds_.top; }
  ViewDelegate* Delegate() const { return delegate_; }
  // A second delegate is reported and replaces the first.
  void SetDelegate(ViewDelegate* delegate);
  // For a delegate that destroys itself when detached.
  void ClearDelegate() { delegate_ = nullptr; }
  // The bounds at the last layout of locked children.
  const Rect16& SavedBounds() const { return savedBounds_; }
  void KeepSavedBounds() { savedBounds_ = bounds_; }
  float TextSize() const { return textSize_; }
  uint8_t TextUnit() const { return textUnit_; }
  // The font name a new port starts with; nil leaves the port's own.
  const MORVstring& TextFont() const { return textFont_; }
  void SetTextFont(const MORVstring& font) { textFont_ = font; }
  // Bold 1, italic 2, underline 4, as the ports take them.
  uint8_t TextStyleBits() const { return textStyleBits_; }
  void SetTextStyleBits(uint8_t bits) { textStyleBits_ = bits; }
  bool MouseInside() const { return mouseInside_; }
  void SetMouseInside(bool inside) { mouseInside_ = inside; }

 protected:
  DrawablePane(PackedPoint topLeft, PackedPoint bottomRight);
  // Stores the bounds and keeps the width and height in step.
  void StoreBounds(const Rect16& bounds);
  void RestoreBoundsPair(const Rect16& bounds, const Rect16& saved) {
    StoreBounds(bounds);
    savedBounds_ = saved;
  }

 private:
  float textSize_ = 12.0f;
  ViewDelegate* delegate_ = nullptr;
  Rect16 bounds_;
  Rect16 savedBounds_;
  int32_t width_ = 0;
  int32_t height_ = 0;
  MORVstring textFont_;
  uint8_t textStyleBits_ = 0;
  uint8_t textUnit_ = 0;
  bool mouseInside_ = false;
};
