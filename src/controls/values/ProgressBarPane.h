#pragma once
// The ProgressBar's exports make and drive its pane through this header.
#include <cstdint>

#include "controls/native/Win32Control.h"
#include "core/Export.h"
#include "core/objects/ClassRef.h"

class PeriodicTask;
class ProgressBarAnimationTask;

// The block that walks to and fro over a progress bar without a range, when
// the common controls are too old for a marquee of their own.
class DrawnProgressBarPane : public SubPane {
 public:
  DrawnProgressBarPane(SubPane* bar, int32_t panelIndex, PackedPoint topLeft, PackedPoint bottomRight);

  void Paint(GraphicsPort* port, const Rect16* rects, int32_t count) override;
  // One step along the (width - 4) / 5 places of a 5-pixel block, turning at
  // each end; false when the bar is too narrow for any.
  bool Step();
  int32_t Position() const { return position_; }

 private:
  int32_t position_ = 0;
  bool forward_ = true;
};

// The Windows progress bar of a ProgressBar; it fires the control's mouse
// events itself. A Maximum of 0 or less shows a marquee (common controls 6)
// or the drawn block animated every 166 ms.
class ProgressBarPane : public Win32Control {
 public:
  ProgressBarPane(SubPane* parent, int32_t panelIndex, int32_t value, int32_t maximum, PackedPoint topLeft,
                  PackedPoint bottomRight);
  ~ProgressBarPane() override;

  virtual void SetValue(int32_t value);
  virtual void SetMaximum(int32_t maximum);
  // One animation step of the drawn block.
  virtual void Advance();

  bool MouseDown(int32_t x, int32_t y, uint16_t modifiers) override;
  void MouseDrag(int32_t x, int32_t y) override;
  void MouseUp(int32_t x, int32_t y) override;
  void SetBounds(const Rect16& rect, bool repaint) override;
  void Close() override;
  void DrawNativeInto(GraphicsPort* port) override;

  // A firing of the animation task.
  void AnimationTick();
  void SetControl(RuntimeObject* control) { control_ = control; }
  bool IsVertical() const { return Height() > Width(); }
  DrawnProgressBarPane* DrawnPane() const { return drawn_; }
  // Nil while none runs.
  PeriodicTask* AnimationTask() const;
  // Whether the bar's panel, if it lies on one, is the one shown.
  bool OnShownPanel() { return PanelIndex() < 1 || IsVisible(); }

 private:
  void SetMarquee(int32_t maximum);
  void SetDrawnBlock(int32_t maximum);
  void CloseDrawnPane();
  void* Handler(int32_t event) const;

  RuntimeObject* control_ = nullptr;
  int32_t value_;
  int32_t maximum_ = 0;
  ProgressBarAnimationTask* task_ = nullptr;
  DrawnProgressBarPane* drawn_ = nullptr;
};

// One flag for every bar: whether the last firing found its bar visible.
bool ProgressShown();

ClassRef* ProgressBarClassRef();

QV_EXPORT void ProgressBarCreatePane(RuntimeObject* control);
QV_EXPORT int32_t progressValueGetter(RuntimeObject* control);
QV_EXPORT void progressValueSetter(RuntimeObject* control, int32_t unused, int32_t value);
QV_EXPORT int32_t progressMaximumGetter(RuntimeObject* control);
QV_EXPORT void progressMaximumSetter(RuntimeObject* control, int32_t unused, int32_t maximum);
