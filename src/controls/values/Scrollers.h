#pragma once
// Scroll bars and sliders, and the list box and text controls that build their own scroll bars or draw pictures of them, use this header.
#include <cstdint>

#include "controls/native/WrapperPane.h"

struct RuntimeObject;
class GraphicsPort;
class ScrollerNative;

// How a scroller pane reports to its owner; made by whoever makes the pane,
// which only points to it. The depth, not a lock, keeps ValueChanged from
// firing inside itself. The defaults do nothing.
class ScrollerListener {
 public:
  explicit ScrollerListener(RuntimeObject* control) : control_(control) {}
  virtual ~ScrollerListener() = default;
  ScrollerListener(const ScrollerListener&) = delete;
  ScrollerListener& operator=(const ScrollerListener&) = delete;

  // The value the native control now answers and the one reported before.
  virtual void ValueChanged(SubPane* pane, int32_t previous, int32_t value) {}
  virtual void GotFocus(SubPane* pane) {}
  virtual void LostFocus(SubPane* pane) {}
  // The control's MouseWheel handler, with the point local to the control,
  // for whoever offers it the wheel: the panes do not, since the window
  // already offers the wheel to the control under the point before the bar
  // moves by it.
  virtual bool MouseWheel(SubPane* pane, int32_t x, int32_t y, int32_t deltaX, int32_t deltaY) { return false; }

  // Not counted; nil for a list box's own bars.
  RuntimeObject* Control() const { return control_; }
  int32_t depth = 0;

 private:
  RuntimeObject* control_;
};

// A scroll bar or slider: a "QV_Pane" wrapper over a Windows "SCROLLBAR" or
// "msctls_trackbar32" that reports each change of value once. Its range and
// value live in the native control; the steps and flags here.
class ScrollerPane : public WrapperPane {
 public:
  ScrollerPane(ScrollerListener* listener, SubPane* parent, bool listInWindow, int32_t panelIndex, bool slider,
               bool vertical, bool liveScroll, int32_t tickStyle, PackedPoint topLeft, PackedPoint bottomRight);

  virtual int32_t GetMinimum();
  // A scroll bar's native range ends page step - 1 beyond it, so that the
  // thumb reaches it.
  virtual int32_t GetMaximum();
  virtual void SetMinimum(int32_t minimum);
  virtual void SetMaximum(int32_t maximum);
  virtual int32_t GetValue();
  virtual void SetValue(int32_t value);
  virtual void SetPageStep(int32_t step);

  void SetLineStep(int32_t step);
  int32_t GetLineStep();
  int32_t GetPageStep();
  // Tells the listener when the native's value differs from the last told.
  void ReportValueChange();
  // A scroll request code of WM_HSCROLL or WM_VSCROLL from the native.
  void Scroll(uint16_t code);
  // Told by the native.
  void NativeFocusChanged(bool gotFocus);

  bool MouseDown(int32_t x, int32_t y, uint16_t modifiers) override;
  void MouseDrag(int32_t x, int32_t y) override;
  void MouseUp(int32_t x, int32_t y) override;
  bool MouseWheel(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY) override;
  bool ArrowKeysMoveFocus() override { return false; }
  void GotFocus() override { NativeFocusChanged(true); }
  void LostFocus() override { NativeFocusChanged(false); }
  bool AcceptsFocus() override;
  // Enabled while asked to be and, for a scroll bar, while its range is not
  // empty.
  void SetEnabled(bool enabled, bool redraw) override;

  ScrollerNative* Scroller() const;
  void SetControl(RuntimeObject* control) { control_ = control; }
  RuntimeObject* Control() const { return control_; }
  bool IsSlider() const { return slider_; }
  bool IsVertical() const { return vertical_; }
  bool LiveScroll() const { return liveScroll_; }
  void SetLiveScroll(bool live) { liveScroll_ = live; }
  bool AcceptsFocusFlag() const { return acceptsFocus_; }
  void SetAcceptsFocusFlag(bool accepts) { acceptsFocus_ = accepts; }
  int32_t TickStyle() const { return tickStyle_; }
  // Stored only: the native keeps the ticks it was made with.
  void SetTickStyle(int32_t style) { tickStyle_ = style; }
  // The steps, stored without telling the native (set-up from the control).
  void StoreSteps(int32_t line, int32_t page) {
    lineStep_ = line;
    pageStep_ = page;
  }

 private:
  HWND NativeWindow() const;
  // The range of a scroll bar with its high end page step - 1 further.
  void SetScrollBarRange(int32_t low, int32_t high);
  // An empty range disables a scroll bar; a later one enables it again
  // unless the control was disabled meanwhile.
  void EnableForRange(int32_t low, int32_t high);
  int32_t ScrollBarPosition(uint16_t code);
  void* Handler(int32_t event) const;

  ScrollerListener* listener_;
  RuntimeObject* control_ = nullptr;
  int32_t lastValue_ = 0;
  int32_t lineStep_ = 1;
  int32_t pageStep_ = 1;
  int32_t tickStyle_;
  bool slider_;
  bool vertical_;
  bool liveScroll_;
  bool acceptsFocus_ = false;
  bool requestedEnabled_ = true;
  bool rangeEmpty_ = false;
};

// Scroll-bar panes of the list box and the text controls, and of ScrollBar.
ScrollerPane* NewHorizontalScrollBarPane(ScrollerListener* listener, SubPane* parent, bool listInWindow,
                                         int32_t panelIndex, bool liveScroll, PackedPoint topLeft,
                                         PackedPoint bottomRight);
ScrollerPane* NewVerticalScrollBarPane(ScrollerListener* listener, SubPane* parent, bool listInWindow,
                                       int32_t panelIndex, bool liveScroll, PackedPoint topLeft,
                                       PackedPoint bottomRight);
// Vertical when taller than wide.
ScrollerPane* NewSliderPane(ScrollerListener* listener, SubPane* parent, int32_t panelIndex, bool liveScroll,
                            int32_t tickStyle, PackedPoint topLeft, PackedPoint bottomRight);

// A picture of a scroll bar at the bounds (the port's surface coordinates):
// track, arrows and a thumb placed for value of maximum (at the start for a
// maximum of 0), themed when visual styles are active.
void DrawScrollBarInto(GraphicsPort* port, bool vertical, bool enabled, int32_t value, int32_t maximum,
                       const Rect16& bounds);
// Its thumb at the start.
inline void DrawScrollBarInto(GraphicsPort* port, bool vertical, bool enabled, const Rect16& bounds) {
  DrawScrollBarInto(port, vertical, enabled, 0, 0, bounds);
}
