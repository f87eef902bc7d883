/*
 * Translates what happens to a pane into calls of the callbacks that a plugin registered for its
 * control. Callbacks are looked up through Behaviour() at the time of the event, and a missing one
 * leaves the default. Mouse and key callbacks mostly run between LockChain and UnlockChain, which
 * hold both the pane and the control, since a plugin may close or release either. After
 * UnlockChain returns true the pane must not be touched. Painting wraps the port in a Graphics
 * object for the length of the call, and Close stops the idle task before the plugin hears of it.
 */
#include "controls/plugins/CustomControlPane.h"

#include <new>

#include "app/loop/Focus.h"
#include "app/windows/WindowClasses.h"
#include "app/windows/WindowList.h"
#include "app/windows/WindowPane.h"
#include "controls/control/Control.h"
#include "core/exceptions/Assert.h"
#include "core/timers/PeriodicTask.h"
#include "graphics/drawing/GraphicsObject.h"
#include "graphics/port/ActivePort.h"
#include "graphics/port/GraphicsPort.h"

namespace {

using Table = PluginBehaviourTable;

// The pane notices that plugin controls answer themselves.
constexpr int32_t kActionNotice = 2000;
constexpr int32_t kOwnerCheckNotice = 1000;
// What stateChanged reports.
constexpr int32_t kEnabledChanged = 2, kShownChanged = 4, kBoundsChanged = 8;
// The idle call's period in milliseconds, on the task's own timer.
constexpr int32_t kIdlePeriod = 10;
// How far around a plugin control an invalidation reaches.
constexpr int32_t kInvalidateMargin = 4;
// Added to the modifiers so that the plugin can tell a key passed on from a child pane from one of
// its own.
constexpr uint16_t kChildKeyModifier = 0x100;

// A Graphics object over the port for the call; the port is taken back
// before the object goes, so a plugin that keeps the object keeps no port.
template <typename Draw>
void DrawWithGraphics(GraphicsPort* port, Draw draw) {
  // This lock stands for the Graphics object's hold on the port and is paired with the Release
  // below.
  port->Lock();
  RuntimeObject* graphics = NewGraphicsObject(port);
  if (!graphics) return;
  draw(graphics);
  // The plugin has run in between, so the port is taken back only if the object still refers to
  // this one.
  if (GraphicsFields* g = GraphicsFieldsOf(graphics); g && g->port == port) {
    g->port = nullptr;
    port->Release();
  }
  // Drops the call's own reference. An object that the plugin locked lives on, but without a port.
  RuntimeUnlockObject(graphics);
}

}  // namespace

// Made only for plugins with an idle callback. The pane owns the task and deletes it in Close or
// in its destructor, which is why a plain pointer back is enough.
class CustomControlIdleTask : public PeriodicTask {
 public:
  explicit CustomControlIdleTask(CustomControlPane* pane) : PeriodicTask(kIdlePeriod), pane_(pane) {}
  void Fire() override { pane_->RunIdle(); }

 private:
  CustomControlPane* pane_;
};

// The control must not be nil: its visible field is read for the base class before the body runs.
CustomControlPane::CustomControlPane(RuntimeObject* control, SubPane* parent, int32_t panelIndex, bool transparent,
                                     const Rect16& b)
    : SubPane(parent, true, panelIndex, MORVstring(), kPaneClass, 0, WS_EX_TRANSPARENT,
              ControlFieldsOf(control)->visible != 0, PackPoint(b.top, b.left), PackPoint(b.bottom, b.right)),
      control_(control) {
  SubPane::SetTransparent(transparent);
  // The plugin fields learn of the pane here; the caller stores it in the general control fields.
  CustomControlFieldsOf(control)->pane = this;
  // Behaviour() reads control_, so this has to follow its initialization. If the allocation fails,
  // the control works without idle calls.
  if (Behaviour().Get(&Table::idle)) idle_ = new (std::nothrow) CustomControlIdleTask(this);
}

CustomControlPane::~CustomControlPane() {
  delete idle_;
  if (!control_) return;
  // Each field is cleared only while it still names this pane, so a newer pane stored there is not
  // lost.
  if (ControlFieldsOf(control_)->pane == this) ControlFieldsOf(control_)->pane = nullptr;
  if (CustomControlFieldsOf(control_)->pane == this) CustomControlFieldsOf(control_)->pane = nullptr;
}

PeriodicTask* CustomControlPane::IdleTask() const { return idle_; }

// Once the control is forgotten the behaviour is built from a nil definition, so this can be
// called at any point of the pane's life.
PluginBehaviour CustomControlPane::Behaviour() const {
  return PluginBehaviour(control_ ? CustomControlFieldsOf(control_)->definition : nullptr);
}

void CustomControlPane::RunIdle() {
  Table::Plain idle = Behaviour().Get(&Table::idle);
  if (!idle) return;
  SetCurrentPane(this);
  idle(control_);
}

// Locking holds the control too, so a handler that drops the program's last
// reference destroys it only once the callback has returned.
bool CustomControlPane::LockChain() {
  // When the base lock fails the control is not locked either, so callers must not call
  // UnlockChain after a false result.
  if (!SubPane::LockChain()) return false;
  RuntimeLockObject(control_);
  return true;
}

// True means that the pane or its control is gone. The control is released while the pane is still
// locked, because its destructor closes this pane and makes it forget the control.
bool CustomControlPane::UnlockChain() {
  bool gone = !control_;
  if (control_) {
    RuntimeObject* control = control_;
    RuntimeUnlockObject(control);
    // The unlock may have run the control's destructor, which clears control_ through
    // ForgetControl; hence the second look at the member and the local copy above.
    gone = !control_;
  }
  // The base call stands first so that it runs even when the control is gone; the other way round
  // the pane would stay locked.
  return SubPane::UnlockChain() || gone;
}

// Nothing may follow UnlockChain here, since it can destroy the pane.
void CustomControlPane::CallPlainLocked(Table::Plain callback) {
  if (!callback || !control_ || !LockChain()) return;
  SetCurrentPane(this);
  callback(control_);
  UnlockChain();
}

void CustomControlPane::CallPointLocked(Table::Point callback, int32_t x, int32_t y) {
  if (!callback || !control_ || !LockChain()) return;
  SetCurrentPane(this);
  callback(control_, x, y);
  UnlockChain();
}

bool CustomControlPane::MouseDown(int32_t x, int32_t y, uint16_t modifiers) {
  auto mouseDown = Behaviour().Get(&Table::mouseDown);
  if (!control_ || !mouseDown) return false;
  // A pane that cannot be locked reports the click as taken, so the caller does not go on with it.
  if (!LockChain()) return true;
  SetCurrentPane(this);
  bool taken = mouseDown(control_, x, y, modifiers) != 0;
  // When the pane or control went away in the callback, the click counts as taken and no capture
  // is set on it.
  if (UnlockChain()) return true;
  if (taken) SetMouseCapturePane(this);
  return taken;
}

void CustomControlPane::MouseDrag(int32_t x, int32_t y) { CallPointLocked(Behaviour().Get(&Table::mouseDrag), x, y); }
void CustomControlPane::MouseUp(int32_t x, int32_t y) { CallPointLocked(Behaviour().Get(&Table::mouseUp), x, y); }
void CustomControlPane::MouseEnter() { CallPlainLocked(Behaviour().Get(&Table::mouseEnter)); }
void CustomControlPane::MouseExit() { CallPlainLocked(Behaviour().Get(&Table::mouseExit)); }

// The pane hears its own coordinates; the plugin gets the window's.
void CustomControlPane::MouseMove(int32_t x, int32_t y) {
  // For a pane at left 100 and top 50, a move to 3, 4 reaches the plugin as 103, 54.
  CallPointLocked(Behaviour().Get(&Table::mouseMove), x + Left(), y + Top());
}

bool CustomControlPane::MouseWheel(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY) {
  auto mouseWheel = Behaviour().Get(&Table::mouseWheel);
  if (!control_ || !mouseWheel || !LockChain()) return false;
  SetCurrentPane(this);
  // The plugin's callback takes one delta, the vertical one.
  bool handled = mouseWheel(control_, x, y, deltaY) != 0;
  return UnlockChain() || handled;
}

bool CustomControlPane::AdjustCursor(int32_t x, int32_t y) {
  // A plugin that sets the cursor itself ends the search here, and the base class does not replace
  // its choice.
  return Behaviour().Has(kPluginSetsCursor) || SubPane::AdjustCursor(x, y);
}

bool CustomControlPane::WantsMouseEnterExit() {
  PluginBehaviour behaviour = Behaviour();
  return SubPane::WantsMouseEnterExit() || behaviour.Get(&Table::mouseEnter) || behaviour.Get(&Table::mouseExit);
}

// Either listener is enough: a MouseMove handler of the control object or the plugin's own
// callback.
bool CustomControlPane::WantsMouseMove() {
  if (control_ && RectControlEventHandler(control_, RectControlEvent::MouseMove)) return true;
  return Behaviour().Get(&Table::mouseMove) != nullptr;
}

// Hidden and disabled controls refuse without asking the plugin. The flag then answers yes at
// once, and only without it does the callback decide.
bool CustomControlPane::AcceptsFocus() {
  if (!IsVisible() || !IsEnabled()) return false;
  PluginBehaviour behaviour = Behaviour();
  if (behaviour.Has(kPluginTakesFocus)) return true;
  Table::Answer acceptFocus = behaviour.AcceptFocus();
  if (!acceptFocus || !control_ || !LockChain()) return false;
  bool accepts = acceptFocus(control_) != 0;
  // UnlockChain is called first so that it runs for either answer. A control that vanished while
  // being asked refuses the focus.
  return !UnlockChain() && accepts;
}

void CustomControlPane::GotFocus() {
  Table::Plain gotFocus = Behaviour().Get(&Table::gotFocus);
  if (!gotFocus || !control_) return;
  SetCurrentPane(this);
  gotFocus(control_);
}

void CustomControlPane::LostFocus() {
  Table::Plain lostFocus = Behaviour().Get(&Table::lostFocus);
  if (!lostFocus || !control_) return;
  SetCurrentPane(this);
  lostFocus(control_);
}

// A failed lock and a pane lost in the callback both count as handled, so the caller stops working
// with this pane.
bool CustomControlPane::AskKeyLocked(Table::Key callback, uint32_t character, int32_t key, uint16_t modifiers) {
  if (!callback || !control_) return false;
  if (!LockChain()) return true;
  SetCurrentPane(this);
  // Only the low byte of the character and of the key reaches the plugin: 0x141 arrives as 0x41.
  bool handled = callback(control_, character & 0xFF, static_cast<uint32_t>(key) & 0xFF, modifiers) != 0;
  return UnlockChain() || handled;
}

bool CustomControlPane::KeyDown(uint32_t character, int32_t key, uint16_t modifiers) {
  // The base class goes first, and a key that it uses never reaches the plugin's keyDown.
  if (SubPane::KeyDown(character, key, modifiers)) return true;
  return AskKeyLocked(Behaviour().Get(&Table::keyDown), character, key, modifiers);
}

bool CustomControlPane::ChildKeyDown(uint32_t character, int32_t key, uint16_t modifiers) {
  // With modifiers 0x2 the plugin sees 0x102.
  return KeyDown(character, key, static_cast<uint16_t>(modifiers | kChildKeyModifier));
}

bool CustomControlPane::KeyUp(uint32_t character, int32_t key, uint16_t modifiers) {
  if (SubPane::KeyUp(character, key, modifiers)) return true;
  return AskKeyLocked(Behaviour().Get(&Table::keyUp), character, key, modifiers);
}

bool CustomControlPane::RawKeyDown(uint32_t virtualKey, int32_t keyCode) {
  Table::RawKey unfiltered = Behaviour().UnfilteredKeyDown();
  if (!unfiltered || !control_) return false;
  // The key code is narrowed to a signed 16-bit number, so 0x8001 arrives as -32767.
  return unfiltered(control_, virtualKey, static_cast<int16_t>(keyCode)) != 0;
}

bool CustomControlPane::ArrowKeysMoveFocus() { return !Behaviour().Has(kPluginKeepsArrowKeys); }
bool CustomControlPane::AcceptsTab() { return Behaviour().Has(kPluginTakesTab); }

// The setters below call the base class first, so the plugin finds the new state in place when it
// is told of the change.
void CustomControlPane::StateChanged(int32_t change) {
  auto stateChanged = Behaviour().Get(&Table::stateChanged);
  if (stateChanged && control_) stateChanged(control_, change);
}

void CustomControlPane::SetEnabled(bool enabled, bool redraw) {
  SubPane::SetEnabled(enabled, redraw);
  StateChanged(kEnabledChanged);
}

void CustomControlPane::ShowWindow(bool show) {
  SubPane::ShowWindow(show);
  StateChanged(kShownChanged);
}

void CustomControlPane::SetBounds(const Rect16& rect, bool repaint) {
  SubPane::SetBounds(rect, repaint);
  StateChanged(kBoundsChanged);
}

// The rectangle is in the coordinates of the root window, the same as Bounds(). Without a root
// nothing is repainted.
void CustomControlPane::InvalidateOnRoot(const Rect16& rect, bool erase) {
  if (WindowPane* root = RootWindowPane(this)) root->InvalidateRect(&rect, erase);
}

// A transparent control shows what lies behind it, so the window repaints
// under it.
void CustomControlPane::Invalidate(bool erase) {
  SetCurrentPane(this);
  const Rect16& b = Bounds();
  // Bounds with top 10, left 20, bottom 30 and right 60 grow to 6, 16, 34 and 64.
  Rect16 grown = MakeRect16(b.top - kInvalidateMargin, b.left - kInvalidateMargin, b.bottom + kInvalidateMargin,
                            b.right + kInvalidateMargin);
  // Growing adds 8 to each dimension, so a result that is still negative comes from reversed
  // bounds and is replaced by an empty rectangle.
  if (grown.Width() < 0 || grown.Height() < 0) grown = Rect16{};
  if (IsTransparent())
    InvalidateOnRoot(grown, erase);
  else
    InvalidateRect(&grown, erase);
}

void CustomControlPane::SetBoundsAndLayout(const Rect16& rect, bool live) {
  SubPane::SetBoundsAndLayout(rect, live);
  // The new place is repainted on the root window, so that what lies behind the control is drawn
  // there before it.
  if (IsTransparent() && IsVisible()) InvalidateOnRoot(rect, true);
}

// False leaves the caller's rectangle unchanged.
bool CustomControlPane::QueryRect(Rect16* rect) {
  if (!Behaviour().Has(kPluginAnswersRect)) return false;
  *rect = Bounds();
  return true;
}

bool CustomControlPane::GetBackgroundColor(uint32_t* colorRef) {
  Table::Plain specialBackground = Behaviour().Get(&Table::specialBackground);
  if (!specialBackground || !control_) return false;
  // The callback is only told; nothing it returns is read, and the colour given is the system's
  // button face.
  specialBackground(control_);
  *colorRef = GetSysColor(COLOR_BTNFACE);
  return true;
}

HWND CustomControlPane::GetNativeHandle() {
  auto controlHandle = Behaviour().Get(&Table::controlHandle);
  uint32_t handle = controlHandle && control_ ? controlHandle(control_) : 0;
  // A zero from the plugin means that it has no handle of its own, and the pane's window stands
  // in.
  return handle ? reinterpret_cast<HWND>(handle) : Window();
}

void CustomControlPane::EnableMenuItems() {
  Table::Plain enableMenuItems = Behaviour().Get(&Table::enableMenuItems);
  if (enableMenuItems && control_) enableMenuItems(control_);
  // The parent is asked even when the plugin has a callback, so items handled further up the chain
  // are enabled too.
  if (SubPane* parent = Parent()) parent->EnableMenuItems();
}

bool CustomControlPane::MenuItemAction(RuntimeObject* item) {
  auto menuItemAction = Behaviour().Get(&Table::menuItemAction);
  // Unlike enabling, the action stops here: a plugin with this callback gives the final answer,
  // and the parent is asked only when there is none.
  if (menuItemAction && control_) return menuItemAction(control_, item) != 0;
  SubPane* parent = Parent();
  return parent && parent->MenuItemAction(item);
}

bool CustomControlPane::Notify(int32_t code) {
  if (code == kActionNotice) {
    auto action = Behaviour().Get(&Table::action);
    if (action && control_) action(control_, 0);
    // The action notice is used up even when the plugin has no action callback.
    return true;
  }
  // This notice only checks that control and definition are present, then goes on to the base
  // class.
  if (code == kOwnerCheckNotice)
    QV_CHECK_TEXT(control_ && Behaviour().Defined(), "mOwner and mOwner->mControl and mOwner->mControl->ctl");
  return SubPane::Notify(code);
}

void CustomControlPane::Paint(GraphicsPort* port, const Rect16* rects, int32_t count) {
  PluginBehaviour behaviour = Behaviour();
  if (!control_ || !port) return;
  // The callback that takes rectangles is preferred over the plain redraw. With a count of zero it
  // gets nil and 0, as when PaintInto calls without rectangles.
  if (auto withRects = behaviour.Get(&Table::redrawWithRects)) {
    DrawWithGraphics(port, [&](RuntimeObject* g) {
      withRects(control_, g, count > 0 ? rects : nullptr, count > 0 ? count : 0);
    });
  } else if (Table::Drawing redraw = behaviour.Get(&Table::redraw)) {
    port->BeginDrawing();
    DrawWithGraphics(port, [&](RuntimeObject* g) { redraw(control_, g); });
  }
}

void CustomControlPane::PaintInto(GraphicsPort* port) {
  Table::Drawing drawOffscreen = Behaviour().Get(&Table::drawOffscreen);
  // A plugin without an offscreen callback is drawn by its normal one. A missing control or port
  // also goes this way, and Paint then returns at once.
  if (!drawOffscreen || !control_ || !port) {
    Paint(port, nullptr, 0);
    return;
  }
  port->BeginDrawing();
  DrawWithGraphics(port, [&](RuntimeObject* g) { drawOffscreen(control_, g); });
}

void CustomControlPane::Close() {
  // The idle task goes first so that no tick reaches the plugin during or after its close. The
  // pointer is cleared because the destructor deletes it again.
  delete idle_;
  idle_ = nullptr;
  if (!Closing()) {
    // Marked before the callback, so a plugin that closes the pane again from inside it does not
    // get a second close call.
    SetClosing();
    Table::Plain close = Behaviour().Get(&Table::close);
    if (close && control_) {
      SetCurrentPane(this);
      close(control_);
    }
  }
  SubPane::Close();
}
