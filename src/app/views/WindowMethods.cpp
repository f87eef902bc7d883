#include "app/AppState.h"
#include "app/loop/Focus.h"
#include "app/loop/MainLoop.h"
#include "app/views/EventCalls.h"
#include "app/views/RunViewWindowPane.h"
#include "app/views/WindowAccessors.h"
#include "app/views/WindowObject.h"
#include "controls/control/Control.h"
#include "core/exceptions/Raise.h"
#include "graphics/drawing/GraphicsObject.h"
#include "graphics/port/GraphicsPort.h"

// Methods of Window objects: showing, hiding, the modal loops, closing and
// the repaint family.

namespace {

void RaiseUnsupported(const char* message) {
  RaiseExceptionNamed("UnsupportedOperationException", 0, message);
}

// A closed stand-alone window is built again.
RunViewWindowPane* EnsurePane(RuntimeObject* window) {
  WindowFields* fields = WindowFieldsOf(window);
  if (!fields->pane && !IsContainerControl(window)) CreateStandAloneWindow(window);
  return fields->pane;
}

// Nested iterations while the window is up; other threads hand the baton on.
void RunWindowModalLoop(RuntimeObject* window) {
  RuntimeLockObject(window);
  for (;;) {
    RunViewWindowPane* pane = WindowFieldsOf(window)->pane;
    if (!pane || !pane->ShouldBeOnScreen() || QuitRequested()) break;
    bool contextual = ContextualClick();
    SetContextualClick(false);
    NestedLoopRound(true);
    SetContextualClick(contextual);
  }
  RuntimeUnlockObject(window);
}

// The parent's pane for ShowWithin and ShowModalWithin; raises for a
// container or a closed parent.
WindowPane* ParentPaneFor(RuntimeObject* parent, const char* closedMessage, const char* containerMessage) {
  if (IsContainerControl(parent)) {
    RaiseUnsupported(containerMessage);
    return nullptr;
  }
  RunViewWindowPane* pane = WindowFieldsOf(parent)->pane;
  if (!pane) RaiseUnsupported(closedMessage);
  return pane;
}

void NotifyHost(RuntimeObject* host, bool visible) { ControlVisibleSetter(host, 0, visible); }

}  // namespace

QV_EXPORT void RuntimeShowWindow(RuntimeObject* window) {
  WindowFields* fields = WindowFieldsOf(window);
  if (!fields) return;
  fields->visible = 1;
  if (RunViewWindowPane* pane = fields->pane) {
    pane->MarkOnScreen();
    pane->ShowAndBringToFront();
    if (fields->fullScreen) EnterFullScreen(window);
  } else if (fields->hostControl) {
    NotifyHost(fields->hostControl, true);
  }
}

QV_EXPORT void RuntimeHideWindow(RuntimeObject* window) {
  WindowFields* fields = WindowFieldsOf(window);
  if (!fields) return;
  fields->visible = 0;
  if (RunViewWindowPane* pane = fields->pane) {
    if (pane->ShouldBeOnScreen()) pane->TakeOffScreen();
  } else if (fields->hostControl) {
    NotifyHost(fields->hostControl, false);
  }
}

QV_EXPORT void RuntimeShowWithinWindow(RuntimeObject* window, RuntimeObject* parent, int32_t value) {
  if (!parent) {
    RuntimeShowWindow(window);
    return;
  }
  WindowPane* parentPane = ParentPaneFor(parent, "Cannot use a closed window as the parent for Window.ShowWithin",
                                         "Cannot use a ContainerControl as the parent for Window.ShowWithin");
  WindowFields* fields = WindowFieldsOf(window);
  if (!parentPane || !fields) return;
  fields->visible = 1;
  RunViewWindowPane* pane = EnsurePane(window);
  if (!pane) return;
  pane->MarkOnScreen();
  pane->ShowWithHost(parentPane, value);
  if (fields->fullScreen) EnterFullScreen(window);
}

QV_EXPORT void RuntimeShowModal(RuntimeObject* window) {
  WindowFields* fields = WindowFieldsOf(window);
  if (!fields) return;
  RunViewWindowPane* pane = EnsurePane(window);
  if (!pane) return;
  fields->visible = 1;
  pane->MarkOnScreen();
  pane->ShowAndBringToFront();
  RunWindowModalLoop(window);
}

QV_EXPORT void RuntimeShowModalWithinWindow(RuntimeObject* window, RuntimeObject* parent) {
  if (!parent) {
    RuntimeShowWindow(window);
    return;
  }
  WindowPane* parentPane =
      ParentPaneFor(parent, "Cannot use a closed window as the parent for Window.ShowModalWithin",
                    "Cannot use a ContainerControl as the parent for Window.ShowModalWithin");
  WindowFields* fields = WindowFieldsOf(window);
  if (!parentPane || !fields) return;
  RunViewWindowPane* pane = EnsurePane(window);
  if (!pane) return;
  fields->visible = 1;
  pane->MarkOnScreen();
  pane->ShowWithHost(parentPane, -1);
  RunWindowModalLoop(window);
}

QV_EXPORT void WindowMaximize(RuntimeObject* window) {
  if (RunViewWindowPane* pane = OpenPaneOf(window)) ::ShowWindow(pane->Window(), SW_MAXIMIZE);
}

QV_EXPORT void WindowMinimize(RuntimeObject* window) {
  RunViewWindowPane* pane = OpenPaneOf(window);
  if (pane && (GetWindowLongW(pane->Window(), GWL_STYLE) & WS_MINIMIZEBOX))
    ::ShowWindow(pane->Window(), SW_MINIMIZE);
}

QV_EXPORT void WindowRestore(RuntimeObject* window) {
  if (RunViewWindowPane* pane = OpenPaneOf(window)) pane->RestoreWindow();
}

namespace {
void MoveFocus(RuntimeObject* window, bool forward) {
  RunViewWindowPane* pane = OpenPaneOf(window);
  if (!pane) return;
  SubPane* from = FocusedPane();
  SubPane* next = forward ? pane->NextFocusable(from) : pane->PreviousFocusable(from);
  if (!next) next = pane->NextFocusable(nullptr);
  if (next && next != FocusedPane()) SetWindowFocusPane(next);
}
}  // namespace

QV_EXPORT void WindowFocusNext(RuntimeObject* window) { MoveFocus(window, true); }
QV_EXPORT void WindowFocusPrevious(RuntimeObject* window) { MoveFocus(window, false); }

QV_EXPORT void formRefresh(RuntimeObject* window, uint8_t erase) {
  WindowFields* fields = WindowFieldsOf(window);
  if (!fields) return;
  if (RunViewWindowPane* pane = fields->pane) {
    pane->Invalidate(erase);
    pane->Update(nullptr);
  } else if (fields->hostControl) {
    RuntimeControlRefresh(fields->hostControl, erase);
  }
}

QV_EXPORT void formRefreshRect(RuntimeObject* window, int32_t x, int32_t y, int32_t width,
                               int32_t height, uint8_t erase) {
  WindowFields* fields = WindowFieldsOf(window);
  if (!fields) return;
  if (RunViewWindowPane* pane = fields->pane) {
    Rect16 rect = MakeRect16(y, x, y + height, x + width);
    pane->InvalidateRect(&rect, erase);
    pane->Update(&rect);
  } else if (fields->hostControl) {
    RuntimeControlRefreshRect(fields->hostControl, x, y, width, height, erase);
  }
}

QV_EXPORT void WindowInvalidate(RuntimeObject* window, uint8_t erase) {
  WindowFields* fields = WindowFieldsOf(window);
  if (!fields) return;
  if (RunViewWindowPane* pane = fields->pane) {
    pane->Invalidate(erase);
  } else if (SubPane* host = ControlPane(fields->hostControl)) {
    if (ControlFieldsOf(fields->hostControl)->visible && host->IsVisible()) host->Invalidate(erase);
  }
}

QV_EXPORT void WindowInvalidateRect(RuntimeObject* window, int32_t x, int32_t y, int32_t width,
                                    int32_t height, uint8_t erase) {
  WindowFields* fields = WindowFieldsOf(window);
  if (!fields) return;
  if (RunViewWindowPane* pane = fields->pane) {
    Rect16 rect = MakeRect16(y, x, y + height, x + width);
    pane->InvalidateRect(&rect, erase);
  } else if (fields->hostControl) {
    RuntimeControlInvalidateRect(fields->hostControl, x, y, width, height, erase);
  }
}

QV_EXPORT void WindowForceUpdateFrontBuffer(RuntimeObject* window) {
  if (RunViewWindowPane* pane = OpenPaneOf(window)) pane->Update(&pane->Bounds());
}

// The pane paints into another Graphics with the content's top-left at (x, y).
QV_EXPORT void formDrawInto(RuntimeObject* window, RuntimeObject* graphics, int32_t x, int32_t y) {
  RunViewWindowPane* pane = OpenPaneOf(window);
  GraphicsFields* target = GraphicsFieldsOf(graphics);
  if (!pane || !target || !target->port) return;
  GraphicsPort* port = target->port;
  int32_t oldX = port->OriginX(), oldY = port->OriginY();
  port->SetOrigin(oldX - x, oldY - y);
  port->AlignPattern();
  pane->PaintInto(port);
  port->SetOrigin(oldX, oldY);
  port->AlignPattern();
}

QV_EXPORT uint8_t FireWindowContextualMenuAction(RuntimeObject* window, RuntimeObject* item) {
  RuntimeLockObject(item);
  bool handled = AskWindowEvent(window, WindowEvent::ContextualMenuAction, item);
  RuntimeUnlockObject(item);
  return handled;
}
