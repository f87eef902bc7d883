/*
 * Carries mouse, key, drag and paint notifications from the native window to the window object's
 * events and returns the handlers' answers. A handler may close the window in the middle of a
 * call, so code that goes on using the pane holds it with PaneHold or tests window_ and Closing()
 * again. Wheel turns and contextual menus search the children from last to first, and a wheel turn
 * that no child takes ends at the window itself.
 */
#include "app/dragdrop/DragItem.h"
#include "app/loop/Focus.h"
#include "app/loop/MainLoop.h"
#include "app/views/EventCalls.h"
#include "app/views/RunViewWindowPane.h"
#include "app/views/WindowObject.h"
#include "app/windows/ViewDelegate.h"
#include "app/panes/PaneHold.h"
#include "controls/canvas/RectList.h"
#include "controls/control/Control.h"
#include "graphics/drawing/GraphicsObject.h"
#include "graphics/pictures/Picture.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/surfaces/Drawable.h"
#include "strings/classic/StringDerivations.h"
#include "strings/encodings/EncodingConversion.h"

namespace {

// Below 128 a character is the same single byte in ASCII and UTF-8, which lets KeyUp build its
// text from one byte.
constexpr uint32_t kFirstNonAscii = 128;

// A null or hidden pane holds no point, so a control that loses its pane or is hidden under the
// pointer gets its MouseExit on the next move.
bool HoldsPoint(SubPane* pane, int32_t x, int32_t y) {
  return pane && pane->IsVisible() && pane->HitBounds().Contains(x, y);
}

}  // namespace

bool RunViewWindowPane::MouseDown(int32_t x, int32_t y, uint16_t modifiers) {
  // The base class goes first; a click it takes never reaches the window's MouseDown event.
  if (WindowPane::MouseDown(x, y, modifiers)) return true;
  if (!window_) return false;
  PaneHold hold(this);
  if (!hold.Locked()) return false;
  bool captured = AskWindowEvent(window_, WindowEvent::MouseDown, x, y);
  // Ending the hold tells whether the handler closed the pane. If so, the click counts as handled
  // and the capture below is skipped, because the pane may no longer be used.
  if (hold.End()) return true;
  if (captured) SetMouseCapturePane(this);
  return captured;
}

bool RunViewWindowPane::DispatchMouseDown(int32_t x, int32_t y, uint16_t modifiers) {
  // The contextual flag is up just while MouseDown runs, so the result is kept in a local until
  // the flag is down again.
  SetContextualClick(true);
  bool handled = MouseDown(x, y, modifiers);
  SetContextualClick(false);
  return handled;
}

void RunViewWindowPane::MouseDrag(int32_t x, int32_t y) {
  if (window_) FireWindowEvent(window_, WindowEvent::MouseDrag, x, y);
}

void RunViewWindowPane::MouseUp(int32_t x, int32_t y) {
  if (window_) FireWindowEvent(window_, WindowEvent::MouseUp, x, y);
}

// Every control under the point hears MouseMove, not only the topmost;
// exits come before enters. A handler that closes the window ends it: the
// window's controls may be gone with it.
void RunViewWindowPane::MouseMove(int32_t x, int32_t y) {
  if (Closing() || !window_) return;
  PaneHold hold(this);
  if (!hold.Locked()) return;
  std::vector<RuntimeObject*> controls;
  CollectWindowControls(window_, &controls);
  for (size_t i = controls.size(); i-- > 0 && hold.Alive();) {
    ControlFields* control = ControlFieldsOf(controls[i]);
    // With control A spanning x 10 to 50 and B spanning 60 to 100, a move from 40 to 70 makes A
    // exit in this loop; the next loop then gives B its enter followed by its move.
    if (control->mouseInside && !HoldsPoint(control->pane, x, y)) FireControlMouseExit(controls[i]);
  }
  for (size_t i = controls.size(); i-- > 0 && hold.Alive();) {
    ControlFields* control = ControlFieldsOf(controls[i]);
    if (!HoldsPoint(control->pane, x, y)) continue;
    if (!control->mouseInside) FireControlMouseEnter(controls[i]);
    // The enter handler just fired may have closed the window, so the hold is asked again before
    // the move.
    if (hold.Alive()) FireControlMouseMove(controls[i], x, y);
  }
  // End comes first in the test so that the hold is given up even when the window is already gone.
  if (!hold.End() && window_) FireWindowEvent(window_, WindowEvent::MouseMove, x, y);
}

void RunViewWindowPane::ExitHoveredControls() {
  std::vector<RuntimeObject*> controls;
  CollectWindowControls(window_, &controls);
  // No point is tested here: the pointer has left the window, so whatever is still marked as
  // inside gets its exit.
  for (size_t i = controls.size(); i-- > 0;)
    if (ControlFieldsOf(controls[i])->mouseInside) FireControlMouseExit(controls[i]);
}

void RunViewWindowPane::MouseEntered() {
  if (window_) FireWindowEvent(window_, WindowEvent::MouseEnter);
}

void RunViewWindowPane::MouseExited() {
  if (!window_) return;
  ExitHoveredControls();
  // Read again because an exit handler may have closed the window and cleared window_.
  if (window_) FireWindowEvent(window_, WindowEvent::MouseExit);
}

void RunViewWindowPane::MouseMovedIn(int32_t x, int32_t y) {
  PaneHold hold(this);
  if (hold.Locked() && window_) FireWindowEvent(window_, WindowEvent::MouseMove, x, y);
}

// Answered by looking up handlers, without firing anything; one of the two is enough to want both
// notifications.
bool RunViewWindowPane::WantsMouseEnterExit() {
  return window_ && (WindowEventHandler(window_, WindowEvent::MouseEnter) ||
                     WindowEventHandler(window_, WindowEvent::MouseExit));
}

bool RunViewWindowPane::WantsMouseMove() {
  return window_ && WindowEventHandler(window_, WindowEvent::MouseMove);
}

// The enter, exit and move reports return false even when a handler ran. FireMouseWheel differs,
// since it returns the handler's own answer.
bool RunViewWindowPane::FireMouseEnter() {
  if (window_) FireWindowEvent(window_, WindowEvent::MouseEnter);
  return false;
}

bool RunViewWindowPane::FireMouseExit() {
  if (window_) FireWindowEvent(window_, WindowEvent::MouseExit);
  return false;
}

bool RunViewWindowPane::FireMouseMove(int32_t x, int32_t y) {
  if (window_) FireWindowEvent(window_, WindowEvent::MouseMove, x, y);
  return false;
}

bool RunViewWindowPane::FireMouseWheel(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY) {
  return window_ && AskWindowEvent(window_, WindowEvent::MouseWheel, x, y, deltaX, deltaY);
}

// The first visible child under the point decides through its delegate,
// then itself; a pane closed meanwhile counts as handled.
bool RunViewWindowPane::OfferWheelToChildren(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY,
                                             bool* handled) {
  for (int32_t i = Children().Count() - 1; i >= 0; --i) {
    SubPane* child = Children().At(i);
    if (!HoldsPoint(child, x, y)) continue;
    if (Closing()) return *handled = true;
    // The hold is on the child, not on this pane, because the child is what gets used again after
    // its delegate's handler returns.
    PaneHold hold(child);
    if (!hold.Locked()) return *handled = true;
    ViewDelegate* delegate = child->Delegate();
    // The delegate gets the point relative to the child: for a child at left 40, top 30, the point
    // (50, 35) arrives as (10, 5). The child's own MouseWheel below still gets (50, 35).
    bool taken = delegate && delegate->MouseWheel(x - child->Left(), y - child->Top(), deltaX, deltaY);
    // End stands before taken so that it runs on either outcome; after it reports a closed child,
    // the child must not be touched.
    if (hold.End() || taken) return *handled = true;
    // When the child declines too, the loop goes on to the next child under the point.
    if (child->MouseWheel(x, y, deltaX, deltaY)) return *handled = true;
  }
  return false;
}

bool RunViewWindowPane::MouseWheel(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY) {
  bool handled = false;
  if (OfferWheelToChildren(x, y, deltaX, deltaY, &handled)) return handled;
  return FireMouseWheel(x, y, deltaX, deltaY);
}

// Keys that no focused control took go to the windows of this window's
// tree that take key traffic, innermost first.
bool RunViewWindowPane::KeyDown(uint32_t character, int32_t key, uint16_t modifiers) {
  if (!window_) return false;
  // Keeps the low eight bits, read in the system encoding: character 65 becomes the one-byte text
  // "A". KeyDownUnicode sends on to here just the characters below 128.
  uint8_t byte = static_cast<uint8_t>(character);
  MORVstring text = MORVstring::FromBytes(&byte, 1, SystemEncodingCached());
  std::vector<RuntimeObject*> windows;
  CollectVisibleWindows(window_, &windows);
  for (size_t i = windows.size(); i-- > 0;) {
    WindowFields* fields = WindowFieldsOf(windows[i]);
    // A container whose host pane is not visible is passed over, so keys do not reach something
    // the user cannot see.
    if (IsContainerControl(windows[i]) && !HostPaneIsVisible(windows[i])) continue;
    if (fields->windowLevel && AskWindowEvent(windows[i], WindowEvent::KeyDown, text.Record())) return true;
    // A handler may decline the key and still close this window. The walk then stops, since the
    // collected pointers may no longer be good.
    if (Closing()) return true;
  }
  return false;
}

bool RunViewWindowPane::KeyDownUnicode(uint32_t character, int32_t key, uint16_t modifiers) {
  // Character 97 takes the walk through the window tree in KeyDown, while 233 is offered to this
  // window alone and then to the base class.
  if (character < kFirstNonAscii) return KeyDown(character, key, modifiers);
  MORVstring text = StringFromCodePoint(character);
  // Closing is asked after the handler has run, so a window closed by its own key handler counts
  // as having taken the key.
  if ((window_ && AskWindowEvent(window_, WindowEvent::KeyDown, text.Record())) || Closing()) return true;
  return SubPane::KeyDownUnicode(character, key, modifiers);
}

bool RunViewWindowPane::KeyUp(uint32_t character, int32_t key, uint16_t modifiers) {
  uint8_t byte = static_cast<uint8_t>(character);
  MORVstring text = character >= kFirstNonAscii ? StringFromCodePoint(character)
                                                : MORVstring::FromBytes(&byte, 1, kEncodingUTF8);
  if ((window_ && AskWindowEvent(window_, WindowEvent::KeyUp, text.Record())) || Closing()) return true;
  return SubPane::KeyUp(character, key, modifiers);
}

// Drags: each event passes the item's drop action.
void RunViewWindowPane::DropObject(int32_t, int32_t, RuntimeObject* dragItem) {
  if (window_ && dragItem) FireWindowEvent(window_, WindowEvent::DropObject, dragItem, DragItemAction(dragItem));
}

bool RunViewWindowPane::DragEnter(RuntimeObject* dragItem) {
  return window_ && AskHandlerExactly(WindowEventHandler(window_, WindowEvent::DragEnter), window_,
                                      dragItem, DragItemAction(dragItem));
}

void RunViewWindowPane::DragExit(RuntimeObject* dragItem) {
  if (window_) FireWindowEvent(window_, WindowEvent::DragExit, dragItem, DragItemAction(dragItem));
}

// The handler's answer is inverted, unlike in DragEnter: a yes comes back as false, and a pane
// without a window answers true.
bool RunViewWindowPane::DragOver(int32_t x, int32_t y, RuntimeObject* dragItem) {
  return !window_ || !AskHandlerExactly(WindowEventHandler(window_, WindowEvent::DragOver), window_,
                                        x, y, dragItem, DragItemAction(dragItem));
}

// The backdrop at the content's top-left, then the Paint handler on a
// Graphics over the same port.
void RunViewWindowPane::Paint(GraphicsPort* port, const Rect16* rects, int32_t count) {
  if (!window_) return;
  WindowFields* fields = WindowFieldsOf(window_);
  PictureFields* backdrop = PictureFieldsOf(fields->backdrop);
  // The backdrop needs no Paint handler; it is drawn at its full size before the handler lookup,
  // so the handler's drawing lands on top.
  if (backdrop && backdrop->image) {
    int32_t width, height;
    backdrop->image->GetSize(&width, &height);
    port->DrawPictureAt(0, 0, backdrop->image, 0, 0, width, height, backdrop->transparent != 0);
  }
  void* handler = WindowEventHandler(window_, WindowEvent::Paint);
  if (!handler) return;
  // This extra reference on the port belongs to the Graphics object made next.
  port->Lock();
  RuntimeObject* graphics = NewGraphicsObject(port);
  RuntimeObject* areas = RectListToArray(rects, count);
  CallHandler(handler, window_, graphics, areas);
  // A handler may keep the Graphics beyond this paint, so it is cut off from the port here. The
  // reference is released just when the Graphics still points at the port; otherwise it has
  // already let go.
  if (GraphicsFields* g = GraphicsFieldsOf(graphics); g && g->port == port) {
    g->port = nullptr;
    port->Release();
  }
  RuntimeUnlockObject(areas);
  RuntimeUnlockObject(graphics);
}

bool RunViewWindowPane::ShowContextualMenu(int32_t x, int32_t y) {
  if (!window_) return false;
  RuntimeObject* target = window_;
  for (int32_t i = Children().Count() - 1; i >= 0; --i) {
    SubPane* child = Children().At(i);
    // A child without a control is passed over and the search continues beneath it. With no match
    // the window itself is the target.
    if (HoldsPoint(child, x, y) && child->RunControl()) {
      target = child->RunControl();
      break;
    }
  }
  bool handled = false;
  ::ShowContextualMenu(target, x, y, &handled);
  return handled;
}
