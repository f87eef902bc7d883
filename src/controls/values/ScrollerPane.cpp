#include <windows.h>
#include <commctrl.h>

#include <new>

#include "app/panes/PaneHandlers.h"
#include "app/views/EventCalls.h"
#include "controls/values/ScrollerClasses.h"
#include "controls/values/ScrollerNative.h"
#include "controls/values/ValueControlFields.h"

namespace {

// A scroll bar's native high end for a maximum and page step.
int32_t NativeHighEnd(int32_t maximum, int32_t page) { return maximum > 0 && page > 1 ? maximum + page - 1 : maximum; }

}  // namespace

ScrollerPane::ScrollerPane(ScrollerListener* listener, SubPane* parent, bool listInWindow, int32_t panelIndex,
                           bool slider, bool vertical, bool liveScroll, int32_t tickStyle, PackedPoint topLeft,
                           PackedPoint bottomRight)
    : WrapperPane(parent, panelIndex, 0, topLeft, bottomRight, listInWindow),
      listener_(listener),
      tickStyle_(tickStyle),
      slider_(slider),
      vertical_(vertical),
      liveScroll_(liveScroll) {
  uint32_t style = slider ? TrackBarTickBits(tickStyle) | (vertical ? TBS_VERT : 0) : (vertical ? SBS_VERT : SBS_HORZ);
  const char* windowClass = slider ? "msctls_trackbar32" : "SCROLLBAR";
  AdoptNative(new (std::nothrow) ScrollerNative(this, panelIndex, windowClass, style, topLeft, bottomRight));
}

ScrollerNative* ScrollerPane::Scroller() const { return static_cast<ScrollerNative*>(Native()); }

HWND ScrollerPane::NativeWindow() const { return Native() ? Native()->Window() : nullptr; }

int32_t ScrollerPane::GetMinimum() {
  if (slider_) return static_cast<int32_t>(SendMessageW(NativeWindow(), TBM_GETRANGEMIN, 0, 0));
  int low = 0, high = 0;
  GetScrollRange(NativeWindow(), SB_CTL, &low, &high);
  return low;
}

int32_t ScrollerPane::GetMaximum() {
  if (slider_) return static_cast<int32_t>(SendMessageW(NativeWindow(), TBM_GETRANGEMAX, 0, 0));
  int low = 0, high = 0;
  GetScrollRange(NativeWindow(), SB_CTL, &low, &high);
  return high > 0 && pageStep_ > 1 ? high - (pageStep_ - 1) : high;
}

void ScrollerPane::SetScrollBarRange(int32_t low, int32_t high) {
  SCROLLINFO info = {};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL;
  info.nMin = low;
  info.nMax = high;
  info.nPage = static_cast<UINT>(pageStep_ > 0 ? pageStep_ : 0);
  SetScrollInfo(NativeWindow(), SB_CTL, &info, EnabledFlag());
}

void ScrollerPane::EnableForRange(int32_t low, int32_t high) {
  rangeEmpty_ = low >= high;
  WrapperPane::SetEnabled(requestedEnabled_ && !rangeEmpty_, false);
}

void ScrollerPane::SetEnabled(bool enabled, bool redraw) {
  requestedEnabled_ = enabled;
  WrapperPane::SetEnabled(enabled && !rangeEmpty_, redraw);
}

void ScrollerPane::SetMinimum(int32_t minimum) {
  if (slider_) {
    SendMessageW(NativeWindow(), TBM_SETRANGEMIN, TRUE, minimum);
  } else {
    ScrollerFields* own = ScrollerFieldsOf(control_);
    int32_t maximum = own ? own->maximum : GetMaximum();
    SetScrollRange(NativeWindow(), SB_CTL, minimum, NativeHighEnd(maximum, pageStep_), EnabledFlag());
    EnableForRange(minimum, maximum);
  }
  ReportValueChange();
}

void ScrollerPane::SetMaximum(int32_t maximum) {
  if (slider_) {
    SendMessageW(NativeWindow(), TBM_SETRANGEMAX, TRUE, maximum);
  } else {
    ScrollerFields* own = ScrollerFieldsOf(control_);
    int32_t minimum = own ? own->minimum : GetMinimum();
    SetScrollBarRange(minimum, NativeHighEnd(maximum, pageStep_));
    EnableForRange(minimum, maximum);
  }
  ReportValueChange();
}

void ScrollerPane::SetPageStep(int32_t step) {
  if (slider_) {
    SendMessageW(NativeWindow(), TBM_SETPAGESIZE, 0, step);
    SendMessageW(NativeWindow(), TBM_SETTICFREQ, step, 0);
    pageStep_ = step;
    return;
  }
  int32_t minimum = GetMinimum(), maximum = GetMaximum();
  pageStep_ = step;
  SetScrollBarRange(minimum, NativeHighEnd(maximum, step));
}

int32_t ScrollerPane::GetValue() {
  if (slider_) return static_cast<int32_t>(SendMessageW(NativeWindow(), TBM_GETPOS, 0, 0));
  return GetScrollPos(NativeWindow(), SB_CTL);
}

void ScrollerPane::SetValue(int32_t value) {
  if (slider_)
    SendMessageW(NativeWindow(), TBM_SETPOS, TRUE, value);
  else
    SetScrollPos(NativeWindow(), SB_CTL, value, EnabledFlag());
  ReportValueChange();
}

void ScrollerPane::SetLineStep(int32_t step) {
  if (slider_) SendMessageW(NativeWindow(), TBM_SETLINESIZE, 0, step);
  lineStep_ = step;
}

int32_t ScrollerPane::GetLineStep() {
  if (slider_) lineStep_ = static_cast<int32_t>(SendMessageW(NativeWindow(), TBM_GETLINESIZE, 0, 0));
  return lineStep_;
}

int32_t ScrollerPane::GetPageStep() {
  if (slider_) pageStep_ = static_cast<int32_t>(SendMessageW(NativeWindow(), TBM_GETPAGESIZE, 0, 0));
  return pageStep_;
}

void ScrollerPane::ReportValueChange() {
  int32_t value = GetValue();
  if (value == lastValue_) return;
  int32_t previous = lastValue_;
  lastValue_ = value;
  if (listener_) listener_->ValueChanged(this, previous, value);
}

// Where a scroll request moves a scroll bar's thumb, kept inside the range
// whose top leaves room for a page.
int32_t ScrollerPane::ScrollBarPosition(uint16_t code) {
  SCROLLINFO info = {};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  GetScrollInfo(NativeWindow(), SB_CTL, &info);
  int32_t current = GetScrollPos(NativeWindow(), SB_CTL);
  int32_t page = pageStep_ < 1 ? 1 : pageStep_;
  int32_t top = info.nMax > 0 ? info.nMax - (page - 1) : 0;
  int32_t position = current;
  switch (code) {
    case SB_LINEUP: position = current - lineStep_; break;
    case SB_LINEDOWN: position = current + lineStep_; break;
    case SB_PAGEUP: position = current - pageStep_; break;
    case SB_PAGEDOWN: position = current + pageStep_; break;
    case SB_THUMBPOSITION: position = info.nTrackPos; break;
    case SB_THUMBTRACK: position = liveScroll_ ? info.nTrackPos : current; break;
    case SB_TOP: position = info.nMin; break;
    case SB_BOTTOM: position = top; break;
    default: break;
  }
  if (position < info.nMin) return info.nMin;
  return position > top ? top : position;
}

// A track bar moves its thumb itself; without LiveScroll a drag reports
// only when it ends.
void ScrollerPane::Scroll(uint16_t code) {
  if (slider_) {
    if (code != TB_THUMBTRACK || liveScroll_) ReportValueChange();
    return;
  }
  int32_t position = ScrollBarPosition(code);
  if (position != GetScrollPos(NativeWindow(), SB_CTL))
    SetValue(position);
  else
    ReportValueChange();
}

void ScrollerPane::NativeFocusChanged(bool gotFocus) {
  if (!listener_ || Closing()) return;
  if (gotFocus)
    listener_->GotFocus(this);
  else
    listener_->LostFocus(this);
}

void* ScrollerPane::Handler(int32_t event) const {
  return ScrollerEventHandler(control_, slider_, static_cast<ScrollerEvent>(event));
}

// A MouseDown handler that answers true takes the mouse; otherwise the press
// goes to the Windows control.
bool ScrollerPane::MouseDown(int32_t x, int32_t y, uint16_t modifiers) {
  if (control_ && !IsEnabled()) return false;
  if (AskMouseDownLocked(this, Handler(static_cast<int32_t>(ScrollerEvent::MouseDown)), control_, x - Left(),
                         y - Top()))
    return true;
  return IsEnabled() && Native() && Native()->MouseDown(x, y, modifiers);
}

void ScrollerPane::MouseDrag(int32_t x, int32_t y) {
  CallMouseLocked(this, Handler(static_cast<int32_t>(ScrollerEvent::MouseDrag)), control_, x - Left(), y - Top());
}

void ScrollerPane::MouseUp(int32_t x, int32_t y) {
  CallMouseLocked(this, Handler(static_cast<int32_t>(ScrollerEvent::MouseUp)), control_, x - Left(), y - Top());
}

// One line step for each line of wheel along the bar.
bool ScrollerPane::MouseWheel(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY) {
  int32_t delta = vertical_ ? deltaY : deltaX;
  if (!delta) return false;
  SetValue(GetValue() + GetLineStep() * delta);
  return true;
}

bool ScrollerPane::AcceptsFocus() { return Native() && Native()->AcceptsFocus(); }

ScrollerPane* NewHorizontalScrollBarPane(ScrollerListener* listener, SubPane* parent, bool listInWindow,
                                         int32_t panelIndex, bool liveScroll, PackedPoint topLeft,
                                         PackedPoint bottomRight) {
  return new (std::nothrow)
      ScrollerPane(listener, parent, listInWindow, panelIndex, false, false, liveScroll, 0, topLeft, bottomRight);
}

ScrollerPane* NewVerticalScrollBarPane(ScrollerListener* listener, SubPane* parent, bool listInWindow,
                                       int32_t panelIndex, bool liveScroll, PackedPoint topLeft,
                                       PackedPoint bottomRight) {
  return new (std::nothrow)
      ScrollerPane(listener, parent, listInWindow, panelIndex, false, true, liveScroll, 0, topLeft, bottomRight);
}

ScrollerPane* NewSliderPane(ScrollerListener* listener, SubPane* parent, int32_t panelIndex, bool liveScroll,
                            int32_t tickStyle, PackedPoint topLeft, PackedPoint bottomRight) {
  bool vertical = PointVertical(bottomRight) - PointVertical(topLeft) >
                  PointHorizontal(bottomRight) - PointHorizontal(topLeft);
  return new (std::nothrow) ScrollerPane(listener, parent, true, panelIndex, true, vertical, liveScroll, tickStyle,
                                         topLeft, bottomRight);
}
