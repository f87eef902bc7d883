/*
 * Runs the life of a window object's pane, from construction through moves, sizes and state
 * changes to closing. Build constructs the pane, which links itself into the shared list and
 * stores itself in the window's fields, and then fills it with controls. Native moves and sizes
 * are written back into those fields before the matching event fires, so handlers read current
 * values. Close fires the closing events once, then drops the controls and the reference on the
 * window.
 */
#include "app/views/RunViewWindowPane.h"

#include <new>

#include "app/loop/Focus.h"
#include "app/menus/MenuBarHiding.h"
#include "app/messages/WindowMessageHandler.h"
#include "app/views/EventCalls.h"
#include "app/views/WindowAccessors.h"
#include "app/views/WindowControls.h"
#include "app/views/WindowObject.h"
#include "app/windows/WindowList.h"
#include "controls/control/Control.h"
#include "core/containers/StringMap.h"

namespace {

RunViewWindowPane* gViewPanes = nullptr;

WindowFrameFlags FlagsOf(const WindowFields& window) {
  return {window.closeBox != 0, window.growIcon != 0, window.zoomIcon != 0, false};
}

// Walks the addresses of the links rather than the panes, so removing the head needs no special
// case. A pane that is not on the list changes nothing.
void UnlinkViewPane(RunViewWindowPane* pane) {
  for (RunViewWindowPane** link = &gViewPanes; *link; link = &(*link)->NextViewPaneLink()) {
    if (*link == pane) {
      *link = pane->NextViewPane();
      return;
    }
  }
}

}  // namespace

RunViewWindowPane* ViewPaneListHead() { return gViewPanes; }

// The base class is built from the window's stored title, frame flags and bounds, so those fields
// must be filled in before Build. Corners are packed as vertical, then horizontal.
RunViewWindowPane::RunViewWindowPane(RuntimeObject* window, int32_t frameType)
    : WindowPane(MORVstring(WindowFieldsOf(window)->title), frameType, FlagsOf(*WindowFieldsOf(window)),
                 PackPoint(WindowFieldsOf(window)->bounds.top, WindowFieldsOf(window)->bounds.left),
                 PackPoint(WindowFieldsOf(window)->bounds.bottom, WindowFieldsOf(window)->bounds.right)),
      window_(window) {
  SetNamedValue(MORVstring("RuntimeViewWindow", kEncodingASCII), 1);
  nextViewPane_ = gViewPanes;
  gViewPanes = this;
  RuntimeLockObject(window);
  // The three state handlers are looked up once and kept; Minimized, Maximized and Restored call
  // these pointers without a new lookup.
  minimizeHandler_ = WindowEventHandler(window, WindowEvent::Minimize);
  maximizeHandler_ = WindowEventHandler(window, WindowEvent::Maximize);
  restoreHandler_ = WindowEventHandler(window, WindowEvent::Restore);
  // From here on the window's property setters find a pane and act on it instead of just storing.
  WindowFieldsOf(window)->pane = this;
}

RunViewWindowPane* RunViewWindowPane::Build(RuntimeObject* window, int32_t frameType) {
  auto* pane = new (std::nothrow) RunViewWindowPane(window, frameType);
  // Runs after the constructor has finished, so that event handlers meet a complete pane. A failed
  // allocation returns null.
  if (pane) pane->BuildContents();
  return pane;
}

// Moves and sizes while the controls are made are not reported.
void RunViewWindowPane::BuildContents() {
  WindowFields* fields = WindowFieldsOf(window_);
  // Taken before the menu bar and the handlers can change them, and put back before the size gate
  // opens again.
  Rect16 bounds = Bounds(), saved = SavedBounds();
  SetSizeGate(false);
  // Passes the bar the window already holds: until now it was merely stored, and with a pane
  // present the setter installs it.
  if (fields->menuBar) WindowMenuBarSetter(window_, 0, fields->menuBar);
  if (!fields->visible && ShouldBeOnScreen()) TakeOffScreen();
  // The flag keeps CreateControls from firing twice for one window, and Resized stays silent until
  // it is set.
  if (!fields->controlsCreated) {
    FireWindowEvent(window_, WindowEvent::CreateControls);
    fields->controlsCreated = 1;
  }
  FireWindowEvent(window_, WindowEvent::AddMenuHandlers, window_);
  AttachWaitingControls(window_, this);
  if (fields->hasBackColor) SetBackColor(fields->backColor);
  RestoreBoundsPair(bounds, saved);
  SetSizeGate(true);
  FireWindowEvent(window_, WindowEvent::SetupBindings);
  if (fields->visible) ::InvalidateRect(Window(), nullptr, TRUE);
}

RunViewWindowPane::~RunViewWindowPane() {
  UnlinkViewPane(this);
  // Does nothing after a normal Close, which has cleared window_; it serves a pane destroyed
  // without one.
  ReleaseWindowAfterClose();
}

// The window forgets the pane and the pane's reference on it goes.
void RunViewWindowPane::ReleaseWindowAfterClose() {
  RuntimeObject* window = window_;
  // Cleared before the unlock, so that code run by dropping the reference finds no window and the
  // reference cannot be dropped twice.
  window_ = nullptr;
  if (!window) return;
  if (WindowFields* fields = WindowFieldsOf(window); fields->pane == this) fields->pane = nullptr;
  RuntimeUnlockObject(window);
}

bool RunViewWindowPane::CloseRequested() { return window_ && CloseViewWindow(window_, false); }

// Once only: the controls' Close events, then the window's; the map keeps
// controls that are still referenced elsewhere.
void RunViewWindowPane::Close() {
  if (closeStarted_) return;
  closeStarted_ = true;
  // Keeps the pane alive while close handlers run. A true result from Release means the pane is
  // gone, so not even a member may be read after it.
  Lock();
  CloseControlsAndFireClose();
  if (Release()) return;
  if (RuntimeObject* window = window_) {
    ForgetImplicitInstance(window);
    ReleaseWindowControls(window);
    ReleaseWindowAfterClose();
  }
  WindowPane::Close();
}

void RunViewWindowPane::CloseControlsAndFireClose() {
  if (!window_) return;
  std::vector<RuntimeObject*> controls;
  CollectWindowControls(window_, &controls);
  for (size_t i = controls.size(); i-- > 0;) {
    SubPane* pane = ControlFieldsOf(controls[i])->pane;
    // Focus leaves the control before its Close event fires.
    if (pane && FocusedPane() == pane) clearFocus();
    FireControlEvent(controls[i], ControlEvent::Close);
  }
  FireWindowEvent(window_, WindowEvent::Close);
}

void RunViewWindowPane::Moved() {
  if (!window_) return;
  WindowFieldsOf(window_)->bounds = GetContentBounds();
  FireWindowEvent(window_, WindowEvent::Moved);
}

void RunViewWindowPane::Resizing(PackedPoint topLeft, PackedPoint bottomRight) {
  if (!window_) return;
  // In other cases a drag in progress changes neither the stored bounds nor the layout; just the
  // event fires.
  if (FullWindowDragging() || FrameType() == 12) {
    WindowFieldsOf(window_)->bounds = {PointVertical(topLeft), PointHorizontal(topLeft),
                                       PointVertical(bottomRight), PointHorizontal(bottomRight)};
    LayoutWindowToolbars();
    LayoutLockedChildren(this, true);
    Update(nullptr);
  }
  FireWindowEvent(window_, WindowEvent::Resizing);
}

void RunViewWindowPane::Resized() {
  if (!window_) return;
  WindowFields* fields = WindowFieldsOf(window_);
  fields->bounds = GetContentBounds();
  // The pane's own bounds start at zero: content with top 100, left 50, bottom 400 and right 450
  // is stored as 0, 0, 300, 400.
  StoreBounds(MakeRect16(0, 0, fields->bounds.Height(), fields->bounds.Width()));
  if (Toolbars().Count()) LayoutWindowToolbars();
  LayoutLockedChildren(this, false);
  Update(nullptr);
  if (!Closing() && fields->controlsCreated) FireWindowEvent(window_, WindowEvent::Resized);
}

void RunViewWindowPane::GetSizeLimits(SizeLimits* limits) {
  if (!window_) return;
  const WindowFields* fields = WindowFieldsOf(window_);
  // Zero means no limit was set and leaves the caller's value: a minWidth of 0 keeps an incoming
  // 120, while 200 replaces it.
  if (fields->minHeight) limits->minHeight = fields->minHeight;
  if (fields->minWidth) limits->minWidth = fields->minWidth;
  if (fields->maxHeight) limits->maxHeight = fields->maxHeight;
  if (fields->maxWidth) limits->maxWidth = fields->maxWidth;
}

void RunViewWindowPane::FireStateHandler(void* handler) {
  if (window_) CallHandler(handler, window_);
}

void RunViewWindowPane::Minimized() {
  if (!IsMinimizedFlag()) SetMinimized(true);
  FireStateHandler(minimizeHandler_);
}

void RunViewWindowPane::Maximized() {
  if (!IsMaximizedFlag()) SetMaximized(true);
  FireStateHandler(maximizeHandler_);
}

void RunViewWindowPane::Restored() {
  SetMinimized(false);
  SetMaximized(false);
  FireStateHandler(restoreHandler_);
}

void RunViewWindowPane::Activate() {
  if (Closing()) return;
  WindowPane::Activate();
  // Read after the base class call, during which the window may have gone.
  if (!window_) return;
  // A menusVisible change made while the window was not in front takes effect here.
  if (WindowFieldsOf(window_)->menusVisible)
    ShowMenuBar();
  else
    HideMenuBar();
  FireWindowEvent(window_, WindowEvent::Activate);
}

void RunViewWindowPane::Deactivate() {
  if (Closing()) return;
  WindowPane::Deactivate();
  if (window_) FireWindowEvent(window_, WindowEvent::Deactivate);
}
