/*
 * Runs the native progress bar and, where common controls 6 is lacking, lays a child pane with a
 * walking block over a bar whose maximum is 0 or less. SetMaximum is the switch between these
 * states: it sends the range and then starts or ends the marquee, or makes or drops the drawn pane
 * and its task. Each firing of the task goes through AnimationTick to Advance, which steps the
 * block and repaints it. Mouse events take another path, through Handler to the control's bound
 * handlers. The flag gProgressShown is shared by all bars and is also read when the block paints.
 */
#include "controls/values/ProgressBarPane.h"

#include <windows.h>
#include <commctrl.h>

#include <new>

#include "app/panes/PaneHandlers.h"
#include "app/themes/PlatformTraits.h"
#include "app/views/EventCalls.h"
#include "app/windows/WindowClasses.h"
#include "core/objects/FrameworkClasses.h"
#include "core/timers/PeriodicTask.h"

// Steps the drawn block of one bar every 166 ms.
class ProgressBarAnimationTask : public PeriodicTask {
 public:
  // The task keeps a bare pointer to its bar. The bar owns the task and deletes it in its
  // destructor, so the pointer must not be used beyond that.
  explicit ProgressBarAnimationTask(ProgressBarPane* bar) : PeriodicTask(166), bar_(bar) {}
  void Fire() override { bar_->AnimationTick(); }

 private:
  ProgressBarPane* bar_;
};

namespace {

enum class ProgressEvent : int32_t { MouseDown, MouseDrag, MouseUp };
// Handler indexes this table with ProgressEvent values, so the rows must keep the enum's order.
EventNameBinding gProgressBarEvents[] = {{"MouseDown", 0}, {"MouseDrag", 0}, {"MouseUp", 0}};
ClassRef gProgressBarClass;
// Starts true, so the first firing that finds its bar hidden still invalidates the place.
bool gProgressShown = true;
// Milliseconds between marquee updates, as PBM_SETMARQUEE takes them.
constexpr uint32_t kMarqueeInterval = 50;

PackedPoint TopLeftOf(const Rect16& r) { return PackPoint(r.top, r.left); }
PackedPoint BottomRightOf(const Rect16& r) { return PackPoint(r.bottom, r.right); }

uint32_t StyleForBounds(PackedPoint topLeft, PackedPoint bottomRight) {
  int32_t height = PointVertical(bottomRight) - PointVertical(topLeft);
  int32_t width = PointHorizontal(bottomRight) - PointHorizontal(topLeft);
  // A square counts as horizontal, as it does in IsVertical.
  return height > width ? PBS_VERTICAL : 0;
}

}  // namespace

ClassRef* ProgressBarClassRef() {
  return BindFrameworkClassRef(&gProgressBarClass, "ProgressBar", gProgressBarEvents);
}

bool ProgressShown() { return gProgressShown; }

DrawnProgressBarPane::DrawnProgressBarPane(SubPane* bar, int32_t panelIndex, PackedPoint topLeft,
                                           PackedPoint bottomRight)
    : SubPane(bar, false, panelIndex, MORVstring(), kPaneClass, 0, 0, true, topLeft, bottomRight) {}

bool DrawnProgressBarPane::Step() {
  // A width of 104 gives 20 places, positions 0 to 19. A width of 8 gives 4 / 5 = 0, and nothing
  // moves.
  int32_t places = (Width() - 4) / 5;
  if (places < 1) return false;
  // Going forward from 19 of 20 places, the increment reaches 20, so the direction flips and the
  // position is set back to 19. The next step takes the other branch and goes to 18. Only one
  // branch moves the block in a step.
  if (forward_ && ++position_ >= places) {
    forward_ = false;
    position_ = places - 1;
  } else if (!forward_ && --position_ < 0) {
    forward_ = true;
    // Coming back from 0, the block goes straight on to 1. With a single place there is no 1, so
    // it stays at 0.
    position_ = places > 1 ? 1 : 0;
  }
  return true;
}

ProgressBarPane::ProgressBarPane(SubPane* parent, int32_t panelIndex, int32_t value, int32_t maximum,
                                 PackedPoint topLeft, PackedPoint bottomRight)
    : Win32Control(parent, true, panelIndex, MORVstring(), PROGRESS_CLASSA, StyleForBounds(topLeft, bottomRight), 0,
                   true, topLeft, bottomRight),
      value_(value) {
  // The range must be set before the position, because the control clamps a position to its
  // current range. With the default range of 0 to 100, a value of 150 out of 200 would otherwise
  // stop at 100.
  SetMaximum(maximum);
  SendMessageW(Window(), PBM_SETPOS, static_cast<WPARAM>(value), 0);
  SetClaimsMouseDown(false);
}

// Only the task is deleted here; the drawn pane is let go in Close.
ProgressBarPane::~ProgressBarPane() { delete task_; }

PeriodicTask* ProgressBarPane::AnimationTask() const { return task_; }

void ProgressBarPane::SetValue(int32_t value) {
  // Kept as given, whatever the native control clamps it to, because DrawNativeInto computes the
  // filled share from it.
  value_ = value;
  SendMessageW(Window(), PBM_SETPOS, static_cast<WPARAM>(value), 0);
}

// Only the low 16 bits of a maximum reach the range message.
void ProgressBarPane::SetMaximum(int32_t maximum) {
  // Kept in full, since DrawNativeInto divides by it and takes 0 or less to mean no range.
  maximum_ = maximum;
  if (Platform().commonControls6)
    SetMarquee(maximum);
  else
    SetDrawnBlock(maximum);
}

void ProgressBarPane::SetMarquee(int32_t maximum) {
  LONG style = GetWindowLongA(Window(), GWL_STYLE);
  // The window's own style tells whether the marquee runs; no separate flag has to be kept in step
  // with it.
  bool marquee = (style & PBS_MARQUEE) != 0;
  if (maximum <= 0) {
    // Going from 0 to -1, say, leaves a running marquee undisturbed.
    if (marquee) return;
    // The style goes on first, because PBM_SETMARQUEE works only on a bar that has PBS_MARQUEE.
    SetWindowLongA(Window(), GWL_STYLE, style | PBS_MARQUEE);
    SendMessageW(Window(), PBM_SETMARQUEE, TRUE, kMarqueeInterval);
    return;
  }
  if (marquee) {
    SetWindowLongA(Window(), GWL_STYLE, style & ~PBS_MARQUEE);
    SendMessageW(Window(), PBM_SETMARQUEE, FALSE, kMarqueeInterval);
  }
  // The low word is the minimum and the high word the maximum, so 300 gives a range of 0 to 300.
  SendMessageW(Window(), PBM_SETRANGE, 0, MAKELPARAM(0, maximum));
  CloseDrawnPane();
}

void ProgressBarPane::SetDrawnBlock(int32_t maximum) {
  SendMessageW(Window(), PBM_SETRANGE, 0, MAKELPARAM(0, maximum));
  if (maximum > 0) {
    // With a range again, both the task and the block go; deleting a nil task does nothing.
    delete task_;
    task_ = nullptr;
    return CloseDrawnPane();
  }
  // Pane and task are each made only if absent, so repeating a maximum of 0 neither restarts the
  // block nor adds a second task.
  if (!drawn_) {
    drawn_ = new (std::nothrow) DrawnProgressBarPane(this, PanelIndex(), TopLeftOf(Bounds()), BottomRightOf(Bounds()));
    if (drawn_) {
      drawn_->SetParent(this);
      // A block made while its bar is hidden must start hidden too.
      if (!IsVisible()) drawn_->SetVisible(false);
    }
  }
  if (!task_) task_ = new (std::nothrow) ProgressBarAnimationTask(this);
}

void ProgressBarPane::CloseDrawnPane() {
  DrawnProgressBarPane* drawn = drawn_;
  // Cleared before Close runs, so code reached from there finds no drawn pane and a second call
  // does nothing.
  drawn_ = nullptr;
  if (drawn) drawn->Close();
}

// A hidden bar stops the block, and its place is redrawn once.
void ProgressBarPane::AnimationTick() {
  // A visible bar sets the shared flag and steps. The first firing that finds a hidden bar clears
  // the flag and invalidates the place; further hidden firings return early until some bar is
  // found visible again.
  if (VisibleFlag()) {
    gProgressShown = true;
    return Advance();
  }
  if (!gProgressShown) return;
  gProgressShown = false;
  RECT place = NativeParentRect(Bounds());
  ::InvalidateRect(::GetParent(Window()), &place, TRUE);
}

void ProgressBarPane::Advance() {
  // The block keeps walking while its panel is not shown; only the repaint below is skipped.
  if (!drawn_ || !drawn_->Step()) return;
  if (OnShownPanel() && gProgressShown && drawn_->Window())
    RedrawWindow(drawn_->Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_INTERNALPAINT | RDW_UPDATENOW);
}

void* ProgressBarPane::Handler(int32_t event) const {
  if (!control_) return nullptr;
  // Called for its binding of the event table, not for its result, so it must come before the
  // lookup.
  ProgressBarClassRef();
  return HandlerOfBinding(control_, gProgressBarEvents[event]);
}

// Without a handler the press is not the bar's: it falls through.
bool ProgressBarPane::MouseDown(int32_t x, int32_t y, uint16_t) {
  // Handlers get points relative to the bar: x = 130 on a bar whose left is 100 arrives as 30.
  return AskMouseDownLocked(this, Handler(static_cast<int32_t>(ProgressEvent::MouseDown)), control_, x - Left(),
                            y - Top());
}

void ProgressBarPane::MouseDrag(int32_t x, int32_t y) {
  CallMouseLocked(this, Handler(static_cast<int32_t>(ProgressEvent::MouseDrag)), control_, x - Left(), y - Top());
}

void ProgressBarPane::MouseUp(int32_t x, int32_t y) {
  CallMouseLocked(this, Handler(static_cast<int32_t>(ProgressEvent::MouseUp)), control_, x - Left(), y - Top());
}

void ProgressBarPane::SetBounds(const Rect16& rect, bool repaint) {
  Win32Control::SetBounds(rect, repaint);
  // The block's pane has the same bounds as the bar, so it must follow each move and resize.
  if (drawn_) drawn_->SetBounds(rect, repaint);
}

void ProgressBarPane::Close() {
  // The drawn pane goes first, while the bar that is its parent is still open.
  CloseDrawnPane();
  Win32Control::Close();
}

namespace {

// Start-up binds this class by name.
FrameworkClassRow gProgressBarRow{"ProgressBar", ProgressBarClassRef};

}  // namespace
