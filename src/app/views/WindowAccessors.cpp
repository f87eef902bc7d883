/*
 * Implements the properties of window objects as exported getters and setters over WindowFields. A
 * window is in one of three states: open with a pane, embedded in a host control, or neither, when
 * values wait in the fields until a pane is built. The typical setter stores the value first and
 * then passes it to the pane or the host, with the pane taking precedence. Geometry goes through
 * windowPosSetter, which picks the path for each state.
 */
#include <cstddef>

#include "app/AppState.h"
#include "app/cursors/CursorHandle.h"
#include "app/cursors/MouseCursorHandle.h"
#include "app/loop/Focus.h"
#include "app/menus/MenuBarHiding.h"
#include "app/menus/WindowMenuBar.h"
#include "app/views/EventCalls.h"
#include "app/views/RunViewWindowPane.h"
#include "app/views/WindowAccessors.h"
#include "app/views/WindowObject.h"
#include "app/windows/WindowList.h"
#include "controls/canvas/Canvas.h"
#include "controls/control/Control.h"
#include "controls/control/ControlProperties.h"
#include "core/events/SharedAccessors.h"
#include "core/exceptions/Assert.h"
#include "core/exceptions/Raise.h"
#include "graphics/drawing/GraphicsObject.h"

// Properties of Window objects. Fields that are only stored are plain
// accessors; the others act on the open window's pane, or on the host of a
// ContainerControl.

namespace {

// These four templates bind a field's offset at compile time, so each simple property below is one
// line naming its field.
template <size_t Offset>
uint8_t WindowBoolean(RuntimeObject* window) {
  return BooleanGetter<FieldsAfterHeader, Offset>(window);
}
template <size_t Offset>
void SetWindowBoolean(RuntimeObject* window, int32_t unread, uint8_t value) {
  BooleanSetter<FieldsAfterHeader, Offset>(window, unread, value);
}
template <size_t Offset>
int32_t WindowInteger(RuntimeObject* window) {
  return IntegerGetter<FieldsAfterHeader, Offset>(window);
}
template <size_t Offset>
void SetWindowInteger(RuntimeObject* window, int32_t unread, int32_t value) {
  IntegerSetter<FieldsAfterHeader, Offset>(window, unread, value);
}

// Position selectors, shared with the control position calls that the host receives. The minimum
// and maximum properties number theirs differently: there 0 is a width.
constexpr int32_t kLeft = 0, kTop = 1, kWidth = 2, kHeight = 3;

// Returns the host just while no pane exists, so an open window never passes its geometry to a
// control. A null window gives null.
RuntimeObject* HostOf(RuntimeObject* window) {
  WindowFields* fields = WindowFieldsOf(window);
  return fields && !fields->pane ? fields->hostControl : nullptr;
}

// New bounds reach the native window at once, except for a placement-free
// dialog or sheet (placement 0, frame 2 or 4), whose bounds wait for the loop.
bool AppliesBoundsAtOnce(const WindowFields* fields) {
  // Placement 0 with frame 2 gives false. Placement 0 with frame 0, or placement 1 with frame 2,
  // gives true.
  return !(fields->placement == 0 && (fields->frame == 2 || fields->frame == 4));
}

// Moves keep the size and sizes keep the place.
void SetOpenBound(RuntimeObject* window, int32_t selector, int32_t value) {
  WindowFields* fields = WindowFieldsOf(window);
  RunViewWindowPane* pane = fields->pane;
  // A reference into the fields, so the stored bounds are already new when the pane is told to
  // move or resize.
  Rect16& bounds = fields->bounds;
  if (selector == kLeft || selector == kTop) {
    // The other axis gets a difference of 0. With left 100 and right 500, setting left to 130
    // gives dx 30 and edges 130 and 530, so the width stays 400.
    int32_t dx = selector == kLeft ? value - bounds.left : 0, dy = selector == kTop ? value - bounds.top : 0;
    bounds = MakeRect16(bounds.top + dy, bounds.left + dx, bounds.bottom + dy, bounds.right + dx);
    pane->MoveContentTo(bounds.left, bounds.top, false);
  } else if (selector == kWidth) {
    // With left 100, a width of 300 puts the right edge at 400; the left edge does not move.
    bounds.right = Narrow16(bounds.left + value);
    pane->ResizeContent(value, bounds.Height(), false);
  } else {
    bounds.bottom = Narrow16(bounds.top + value);
    pane->ResizeContent(bounds.Width(), value, false);
  }
  // When this is skipped, the move or resize requested above stays pending on the pane.
  if (AppliesBoundsAtOnce(fields)) pane->ApplyPendingBounds();
}

// The same arithmetic without a pane. The old width or height is read while the new rectangle is
// being built, before the assignment: top 20, bottom 220 and a value of 50 give 50 and 250.
void SetClosedBound(Rect16* bounds, int32_t selector, int32_t value) {
  switch (selector) {
    case kLeft: *bounds = MakeRect16(bounds->top, value, bounds->bottom, value + bounds->Width()); break;
    case kTop: *bounds = MakeRect16(value, bounds->left, value + bounds->Height(), bounds->right); break;
    case kWidth: bounds->right = Narrow16(bounds->left + value); break;
    case kHeight: bounds->bottom = Narrow16(bounds->top + value); break;
  }
}

}  // namespace

// Stored only, or read when the pane is built.
QV_EXPORT int32_t windowPlacementGetter(RuntimeObject* w) { return WindowInteger<offsetof(WindowFields, placement)>(w); }
QV_EXPORT void windowPlacementSetter(RuntimeObject* w, int32_t s, int32_t v) { SetWindowInteger<offsetof(WindowFields, placement)>(w, s, v); }
QV_EXPORT int32_t windowFrameGetter(RuntimeObject* w) { return WindowInteger<offsetof(WindowFields, frame)>(w); }
// Although stored alone, frame together with placement decides in AppliesBoundsAtOnce whether
// later bounds changes reach an open window immediately.
QV_EXPORT void windowFrameSetter(RuntimeObject* w, int32_t s, int32_t v) { SetWindowInteger<offsetof(WindowFields, frame)>(w, s, v); }
QV_EXPORT int32_t WindowMacProcIDGetter(RuntimeObject* w) { return WindowInteger<offsetof(WindowFields, macProcID)>(w); }
QV_EXPORT void WindowMacProcIDSetter(RuntimeObject* w, int32_t s, int32_t v) { SetWindowInteger<offsetof(WindowFields, macProcID)>(w, s, v); }
QV_EXPORT uint8_t windowCloseBoxGetter(RuntimeObject* w) { return WindowBoolean<offsetof(WindowFields, closeBox)>(w); }
// The close box, grow icon and zoom icon become frame flags when the pane is constructed; setting
// them on an open window changes the stored value alone.
QV_EXPORT void windowCloseBoxSetter(RuntimeObject* w, int32_t s, uint8_t v) { SetWindowBoolean<offsetof(WindowFields, closeBox)>(w, s, v); }
QV_EXPORT uint8_t windowGrowIconGetter(RuntimeObject* w) { return WindowBoolean<offsetof(WindowFields, growIcon)>(w); }
QV_EXPORT void windowGrowIconSetter(RuntimeObject* w, int32_t s, uint8_t v) { SetWindowBoolean<offsetof(WindowFields, growIcon)>(w, s, v); }
QV_EXPORT uint8_t windowZoomIconGetter(RuntimeObject* w) { return WindowBoolean<offsetof(WindowFields, zoomIcon)>(w); }
QV_EXPORT void windowZoomIconSetter(RuntimeObject* w, int32_t s, uint8_t v) { SetWindowBoolean<offsetof(WindowFields, zoomIcon)>(w, s, v); }
QV_EXPORT uint8_t WindowFullScreenButtonGetter(RuntimeObject* w) { return WindowBoolean<offsetof(WindowFields, fullScreenButton)>(w); }
QV_EXPORT void WindowFullScreenButtonSetter(RuntimeObject* w, int32_t s, uint8_t v) { SetWindowBoolean<offsetof(WindowFields, fullScreenButton)>(w, s, v); }
QV_EXPORT uint8_t WindowMinimizeButtonGetter(RuntimeObject* w) { return WindowBoolean<offsetof(WindowFields, minimizeButton)>(w); }
QV_EXPORT void WindowMinimizeButtonSetter(RuntimeObject* w, int32_t s, uint8_t v) { SetWindowBoolean<offsetof(WindowFields, minimizeButton)>(w, s, v); }
QV_EXPORT uint8_t WindowCompositeGetter(RuntimeObject* w) { return WindowBoolean<offsetof(WindowFields, composite)>(w); }
QV_EXPORT void WindowCompositeSetter(RuntimeObject* w, int32_t s, uint8_t v) { SetWindowBoolean<offsetof(WindowFields, composite)>(w, s, v); }
QV_EXPORT uint8_t windowHasBackColorGetter(RuntimeObject* w) { return WindowBoolean<offsetof(WindowFields, hasBackColor)>(w); }
QV_EXPORT uint32_t windowBackColorGetter(RuntimeObject* w) { return static_cast<uint32_t>(WindowInteger<offsetof(WindowFields, backColor)>(w)); }
QV_EXPORT uint8_t windowMenusVisibleGetter(RuntimeObject* w) { return WindowBoolean<offsetof(WindowFields, menusVisible)>(w); }
// The front window hides or restores the menu bar and taskbar at once.
QV_EXPORT void windowMenusVisibleSetter(RuntimeObject* window, int32_t unread, uint8_t visible) {
  SetWindowBoolean<offsetof(WindowFields, menusVisible)>(window, unread, visible);
  RunViewWindowPane* pane = window ? WindowFieldsOf(window)->pane : nullptr;
  // A window without a pane, or one behind another, just keeps the value; Activate applies it when
  // the window comes forward.
  if (!pane || pane->Window() != GetForegroundWindow()) return;
  if (visible)
    ShowMenuBar();
  else
    HideMenuBar();
}
// Reports the state in force. A request made before the pane exists sits in pendingFullScreen and
// does not show here.
QV_EXPORT uint8_t windowFullScreenGetter(RuntimeObject* w) { return WindowBoolean<offsetof(WindowFields, fullScreen)>(w); }
QV_EXPORT uint8_t WindowGetContentsChanged(RuntimeObject* w) { return WindowBoolean<offsetof(WindowFields, contentsChanged)>(w); }
QV_EXPORT StringRecord* windowTitleGetter(RuntimeObject* w) { return StringGetter<FieldsAfterHeader, offsetof(WindowFields, title)>(w); }
QV_EXPORT RuntimeObject* windowBackdropGetter(RuntimeObject* w) { return ObjectGetter<FieldsAfterHeader, offsetof(WindowFields, backdrop)>(w); }
QV_EXPORT RuntimeObject* WindowMouseCursorGetter(RuntimeObject* w) { return ObjectGetter<FieldsAfterHeader, offsetof(WindowFields, mouseCursor)>(w); }

QV_EXPORT RuntimeObject* WindowMenuBarGetter(RuntimeObject* window) {
  if (!QV_CHECK_TEXT(window, "window")) return nullptr;
  return ObjectGetter<FieldsAfterHeader, offsetof(WindowFields, menuBar)>(window);
}

// A window that gains a menu bar grows by its height, so that its content
// keeps its size.
QV_EXPORT void WindowMenuBarSetter(RuntimeObject* window, int32_t, RuntimeObject* menuBar) {
  WindowFields* fields = WindowFieldsOf(window);
  if (!QV_CHECK_TEXT(fields, "window")) return;
  QV_CHECK_TEXT(ApplicationObject(), "You don't have an application object and we're expecting one");
  // When the bar already in place is set again, as BuildContents does, an extra reference keeps it
  // alive through the exchange and the installation. For a different bar held is null.
  RuntimeObject* held = fields->menuBar == menuBar ? menuBar : nullptr;
  RuntimeLockObject(held);
  ReplaceCountedObject(&fields->menuBar, menuBar);
  RunViewWindowPane* pane = fields->pane;
  // Without a pane the bar is stored alone; BuildContents calls this setter again once there is
  // one to install it on.
  if (pane) InstallWindowMenuBar(pane, menuBar, fields->fullScreen != 0, AppliesBoundsAtOnce(fields));
  RuntimeUnlockObject(held);
}

QV_EXPORT RuntimeObject* WindowDockItemGetter(RuntimeObject* window) {
  QV_CHECK_TEXT(window, "win");
  // There is no dock item to give, so the result is null for every window.
  return nullptr;
}

// Selector 0 MinWidth, 1 MinHeight, 2 MaxWidth, 3 MaxHeight.
QV_EXPORT int32_t windowMinMaxWidthHeightGetter(RuntimeObject* window, int32_t selector) {
  WindowFields* fields = WindowFieldsOf(window);
  // A missing window or a selector outside 0 to 3 reads as 0, the same value that GetSizeLimits
  // takes to mean no limit.
  if (!QV_CHECK_TEXT(fields, "view") || selector < 0 || selector > 3) return 0;
  const int16_t limits[] = {fields->minWidth, fields->minHeight, fields->maxWidth, fields->maxHeight};
  return limits[selector];
}

QV_EXPORT void windowMinMaxWidthHeightSetter(RuntimeObject* window, int32_t selector, int32_t value) {
  WindowFields* fields = WindowFieldsOf(window);
  if (!QV_CHECK_TEXT(fields, "view") || selector < 0 || selector > 3) return;
  // The order must match the getter's table: selector 2 reaches maxWidth in both. The new limit
  // does not resize an open window here; GetSizeLimits reads it when the pane is asked for its
  // limits.
  int16_t* limits[] = {&fields->minWidth, &fields->minHeight, &fields->maxWidth, &fields->maxHeight};
  *limits[selector] = Narrow16(value);
}

QV_EXPORT uint8_t WindowVisibleGetter(RuntimeObject* window) {
  WindowFields* fields = WindowFieldsOf(window);
  if (!fields) return 0;
  // An open window answers from its pane; the stored flag speaks just for a window without one.
  return fields->pane ? fields->pane->ShouldBeOnScreen() : fields->visible;
}

QV_EXPORT void WindowVisibleSetter(RuntimeObject* window, int32_t, uint8_t visible) {
  WindowFields* fields = WindowFieldsOf(window);
  if (!QV_CHECK_TEXT(fields, "view")) return;
  // Stored in every state, because BuildContents reads the flag to decide whether the new pane
  // stays off screen.
  fields->visible = visible ? 1 : 0;
  if (RunViewWindowPane* pane = fields->pane) {
    if (visible)
      pane->MarkOnScreen();
    else
      pane->TakeOffScreen();
  } else if (RuntimeObject* host = fields->hostControl) {
    ControlVisibleSetter(host, 0, visible);
  }
}

QV_EXPORT int32_t windowPosGetter(RuntimeObject* window, int32_t selector) {
  WindowFields* fields = WindowFieldsOf(window);
  if (!fields) return 0;
  if (RuntimeObject* host = HostOf(window)) return ctlPosGetter(host, selector);
  switch (selector) {
    case kLeft: return fields->bounds.left;
    case kTop: return fields->bounds.top;
    case kWidth: return fields->bounds.Width();
    case kHeight: return fields->bounds.Height();
    default: return 0;
  }
}

QV_EXPORT void windowPosSetter(RuntimeObject* window, int32_t selector, int32_t value) {
  WindowFields* fields = WindowFieldsOf(window);
  if (!QV_CHECK_TEXT(fields, "view") || selector < kLeft || selector > kHeight) return;
  if (RuntimeObject* host = HostOf(window)) {
    // The first width and the first height set on an embedded window are remembered as pending;
    // later values do not replace them while the flag is set. The host control gets the value
    // either way.
    if (selector == kWidth && !fields->pendingWidthSet) {
      fields->pendingWidth = value;
      fields->pendingWidthSet = 1;
    } else if (selector == kHeight && !fields->pendingHeightSet) {
      fields->pendingHeight = value;
      fields->pendingHeightSet = 1;
    }
    ctlPosSetter(host, selector, value);
    return;
  }
  // A full-screen window drops new bounds silently, without storing them for later.
  if (fields->fullScreen) return;
  if (fields->pane)
    SetOpenBound(window, selector, value);
  else
    SetClosedBound(&fields->bounds, selector, value);
}

// Moves come first and keep the old size, then the sizes keep the new place. For 10, 20, 300, 200
// the edges end at left 10, top 20, right 310 and bottom 220.
QV_EXPORT void WindowMove(RuntimeObject* window, int32_t left, int32_t top, int32_t width, int32_t height) {
  windowPosSetter(window, kLeft, left);
  windowPosSetter(window, kTop, top);
  windowPosSetter(window, kWidth, width);
  windowPosSetter(window, kHeight, height);
}

QV_EXPORT void WindowSetFrameBounds(RuntimeObject* window, int32_t left, int32_t top, int32_t width,
                                    int32_t height) {
  // Tested before the window is looked at, so a width of 0 raises even for a null window; 1 is the
  // smallest size accepted.
  if (width < 1 || height < 1) {
    RaiseExceptionNamed("OutOfBoundsException", 0, "Width and Height must be positive values");
    return;
  }
  WindowFields* fields = WindowFieldsOf(window);
  if (!fields) return;
  // An open window takes these values as its outer frame. A hosted one has no frame of its own, so
  // they become its plain position and size. A window with neither ignores the call.
  if (fields->pane)
    fields->pane->MoveFrame(left, top, width, height);
  else if (fields->hostControl)
    WindowMove(window, left, top, width, height);
}

QV_EXPORT void WindowGetFrameBounds(RuntimeObject* window, int32_t* left, int32_t* top, int32_t* width,
                                    int32_t* height) {
  WindowFields* fields = WindowFieldsOf(window);
  // One null pointer is enough to leave the other outputs unwritten. They also stay unwritten when
  // the window has neither pane nor host, so callers should set them beforehand.
  if (!fields || !left || !top || !width || !height) return;
  if (fields->pane) {
    fields->pane->GetFrame(left, top, width, height);
  } else if (RuntimeObject* host = fields->hostControl) {
    *left = ctlPosGetter(host, kLeft);
    *top = ctlPosGetter(host, kTop);
    *width = ctlPosGetter(host, kWidth);
    *height = ctlPosGetter(host, kHeight);
  }
}

QV_EXPORT uint8_t windowLiveResizeGetter(RuntimeObject* window) {
  WindowFields* fields = WindowFieldsOf(window);
  if (!QV_CHECK_TEXT(fields, "view")) return 0;
  // For an open window the answer is whether full window dragging is on, the same test Resizing
  // uses; the stored value is returned just before the pane exists.
  return fields->pane ? FullWindowDragging() : fields->liveResize;
}

QV_EXPORT void windowLiveResizeSetter(RuntimeObject* window, int32_t, uint8_t value) {
  WindowFields* fields = WindowFieldsOf(window);
  if (QV_CHECK_TEXT(fields, "view")) fields->liveResize = value ? 1 : 0;
}

QV_EXPORT void windowTitleSetter(RuntimeObject* window, int32_t, StringRecord* title) {
  WindowFields* fields = WindowFieldsOf(window);
  if (!QV_CHECK_MSG(fields, "Trying to set the window's title, but there was no window")) return;
  StringRecord* old = fields->title;
  // The new title is retained before the old one is released, so that setting the record already
  // held cannot free it in between.
  fields->title = StringRetain(title);
  StringRelease(old);
  if (fields->pane) fields->pane->SetTitle(MORVstring(title));
}

QV_EXPORT void windowBackdropSetter(RuntimeObject* window, int32_t, RuntimeObject* picture) {
  WindowFields* fields = WindowFieldsOf(window);
  if (!fields) return;
  ReplaceCountedObject(&fields->backdrop, picture);
  // Paint draws the backdrop, so an open window needs a repaint to show the change. A hosted
  // window hands the picture to its host control instead.
  if (fields->pane)
    fields->pane->Invalidate(true);
  else if (RuntimeObject* host = fields->hostControl)
    canvasBackdropSetter(host, 0, picture);
}

QV_EXPORT void windowHasBackColorSetter(RuntimeObject* window, int32_t, uint8_t value) {
  WindowFields* fields = WindowFieldsOf(window);
  if (!fields) return;
  fields->hasBackColor = value ? 1 : 0;
  RunViewWindowPane* pane = fields->pane;
  if (!pane) return;
  // Turning the colour on applies the backColor stored earlier, so the two properties can be set
  // in either order. Turning it off asks for a repaint itself.
  if (value) {
    pane->SetBackColor(fields->backColor);
  } else {
    pane->ClearBackColor();
    pane->Invalidate(true);
  }
}

QV_EXPORT void windowBackColorSetter(RuntimeObject* window, int32_t, uint32_t color) {
  WindowFields* fields = WindowFieldsOf(window);
  if (!fields) return;
  fields->backColor = color;
  // With hasBackColor off the colour is kept but not shown; windowHasBackColorSetter picks it up
  // later.
  if (fields->pane && fields->hasBackColor) fields->pane->SetBackColor(color);
}

// An open window's pane shows the cursor; a ContainerControl's host does.
QV_EXPORT void formMouseCursorSetter(RuntimeObject* window, int32_t, RuntimeObject* cursor) {
  WindowFields* fields = WindowFieldsOf(window);
  if (!fields) return;
  ReplaceCountedObject(&fields->mouseCursor, cursor);
  // Decided by the kind of window, not by the presence of a pane as in the other setters. Without
  // a host or a pane the cursor is just stored.
  if (IsContainerControl(window)) {
    if (fields->hostControl) controlMouseCursorSetter(fields->hostControl, 0, cursor);
  } else if (fields->pane) {
    SubPaneSetMouseCursor(fields->pane, MouseCursorNative(cursor));
  }
}

QV_EXPORT void windowFullScreenSetter(RuntimeObject* window, int32_t, uint8_t value) {
  WindowFields* fields = WindowFieldsOf(window);
  if (!QV_CHECK_TEXT(fields, "view")) return;
  if (!fields->pane) {
    // Before the pane exists the wish is noted apart from fullScreen, so windowPosSetter still
    // accepts bounds for the closed window.
    fields->pendingFullScreen = value ? 1 : 0;
    return;
  }
  // Both sides are reduced to true or false, so any nonzero value matches a stored 1 and full
  // screen is not entered twice.
  if ((value != 0) == (fields->fullScreen != 0)) return;
  // Changed before the switch itself, so during EnterFullScreen windowPosSetter already ignores
  // new bounds, and during LeaveFullScreen it accepts them again.
  fields->fullScreen = value ? 1 : 0;
  if (value)
    EnterFullScreen(window);
  else
    LeaveFullScreen(window);
}

QV_EXPORT void WindowSetContentsChanged(RuntimeObject* window, int32_t, uint8_t value) {
  WindowFields* fields = WindowFieldsOf(window);
  if (!fields) return;
  fields->contentsChanged = value ? 1 : 0;
  // Fires on every call once the window is opened, even when the value stays the same; the handler
  // already reads the new value.
  if (fields->opened) FireWindowEvent(window, WindowEvent::ContentsChanged);
}

// The window argument is not used: the result is whichever control has the focus, or null. The
// reference taken here passes to the caller, who must release it.
QV_EXPORT RuntimeObject* WindowFocusGetter(RuntimeObject*) {
  SubPane* focused = FocusedPane();
  RuntimeObject* control = focused ? focused->RunControl() : nullptr;
  RuntimeLockObject(control);
  return control;
}

QV_EXPORT void WindowFocusSetter(RuntimeObject* window, int32_t, RuntimeObject* control) {
  // Null hands the focus to formSetFocus for this window. A control that has no pane leaves the
  // focus where it was.
  if (!control) {
    formSetFocus(window);
    return;
  }
  if (SubPane* pane = ControlPane(control)) FocusPane(pane);
}

QV_EXPORT RuntimeObject* windowGraphicsGetter(RuntimeObject* window) {
  WindowFields* fields = WindowFieldsOf(window);
  if (!fields) return nullptr;
  if (!fields->pane) return fields->hostControl ? canvasGraphicsGetter(fields->hostControl) : nullptr;
  // The Graphics is made on first use and kept in the fields, so later calls return the same
  // object. Each call adds a reference for the caller on top of the one the field keeps.
  if (!fields->graphics) fields->graphics = NewGraphicsObject(fields->pane->NewGraphicsPort());
  RuntimeLockObject(fields->graphics);
  return fields->graphics;
}

namespace {
// Gives the pointer's place in the content of the root window, also for a hosted window, whose
// point is not made relative to its container. On false the point is left unset and must not be
// read.
bool MouseInContent(RuntimeObject* window, POINT* point) {
  WindowFields* fields = WindowFieldsOf(window);
  SubPane* pane = fields ? (fields->pane ? fields->pane : ControlPane(fields->hostControl)) : nullptr;
  WindowPane* root = pane ? RootWindowPane(pane) : nullptr;
  if (!root) return false;
  GetCursorPos(point);
  ScreenToClient(root->Window(), point);
  // The band lies above the content: a client y of 70 under a band 25 high becomes 45, and a
  // pointer over the band gives a negative y.
  point->y -= root->BandHeight();
  return true;
}
}  // namespace

QV_EXPORT int32_t windowMouseXGetter(RuntimeObject* window) {
  POINT point;
  // The point is read just when it was filled in. A result of 0 can thus mean the left edge or a
  // window that has no pane.
  return MouseInContent(window, &point) ? point.x : 0;
}

QV_EXPORT int32_t windowMouseYGetter(RuntimeObject* window) {
  POINT point;
  return MouseInContent(window, &point) ? point.y : 0;
}

// Gives a handle for a window with its own pane alone; a hosted window gets null here, whereas
// WindowHandleGetter goes on to the host.
QV_EXPORT HWND windowHWNDGetter(RuntimeObject* window) {
  WindowFields* fields = WindowFieldsOf(window);
  return fields && fields->pane ? fields->pane->Window() : nullptr;
}

QV_EXPORT HWND WindowHandleGetter(RuntimeObject* window) {
  WindowFields* fields = WindowFieldsOf(window);
  if (!fields) return nullptr;
  if (fields->pane) return fields->pane->Window();
  // A hosted window has no native window of its own, so its host pane's native handle stands for
  // it, or null while the host has no pane.
  SubPane* host = ControlPane(fields->hostControl);
  return host ? host->GetNativeHandle() : nullptr;
}
