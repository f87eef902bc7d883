#pragma once
// Controls of plugin-defined classes get their pane, and their exports reach it, through this header.
#include <cstddef>
#include <cstdint>

#include "app/panes/SubPane.h"
#include "controls/control/ControlFields.h"
#include "controls/plugins/PluginBehaviour.h"
#include "core/Export.h"

class CustomControlPane;
class CustomControlIdleTask;
class PeriodicTask;

// A plugin control's fields after the control's; the plugin's own data
// begins where the registration placed it, at byte 128 of the object.
struct CustomControlFields {
  const PluginControlRegistration* definition;  // nil: no class of the chain is registered
  // The pane that still points at the control, so that destroying the
  // control clears that link also after the control's pane field was.
  CustomControlPane* pane;
  uint32_t unused[8];
};
static_assert(offsetof(CustomControlFields, definition) == 0);
static_assert(offsetof(CustomControlFields, pane) == 4);
static_assert(sizeof(RuntimeObject) + sizeof(ControlFields) + sizeof(CustomControlFields) == 128);
inline CustomControlFields* CustomControlFieldsOf(RuntimeObject* control) {
  return control ? reinterpret_cast<CustomControlFields*>(ControlFieldsOf(control) + 1) : nullptr;
}

// The pane of a plugin control: a transparent "QV_Pane" window whose every
// event calls the plugin's behaviour.
class CustomControlPane : public SubPane {
 public:
  CustomControlPane(RuntimeObject* control, SubPane* parent, int32_t panelIndex, bool transparent,
                    const Rect16& bounds);
  ~CustomControlPane() override;

  bool MouseDown(int32_t x, int32_t y, uint16_t modifiers) override;
  void MouseDrag(int32_t x, int32_t y) override;
  void MouseMove(int32_t x, int32_t y) override;
  void MouseUp(int32_t x, int32_t y) override;
  void MouseEnter() override;
  void MouseExit() override;
  bool GetBackgroundColor(uint32_t* colorRef) override;
  bool LockChain() override;
  bool UnlockChain() override;
  bool ArrowKeysMoveFocus() override;
  void LostFocus() override;
  void GotFocus() override;
  bool AcceptsFocus() override;
  void SetBounds(const Rect16& rect, bool repaint) override;
  bool KeyDown(uint32_t character, int32_t key, uint16_t modifiers) override;
  bool ChildKeyDown(uint32_t character, int32_t key, uint16_t modifiers) override;
  bool RawKeyDown(uint32_t virtualKey, int32_t keyCode) override;
  bool KeyUp(uint32_t character, int32_t key, uint16_t modifiers) override;
  bool Notify(int32_t code) override;
  bool AdjustCursor(int32_t x, int32_t y) override;
  void Invalidate(bool erase) override;
  void EnableMenuItems() override;
  bool MenuItemAction(RuntimeObject* item) override;
  void Close() override;
  void SetEnabled(bool enabled, bool redraw) override;
  void ShowWindow(bool show) override;
  bool QueryRect(Rect16* rect) override;
  void PaintInto(GraphicsPort* port) override;
  void SetBoundsAndLayout(const Rect16& rect, bool live) override;
  bool MouseWheel(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY) override;
  bool AcceptsTab() override;
  void Paint(GraphicsPort* port, const Rect16* rects, int32_t count) override;
  HWND GetNativeHandle() override;
  bool WantsMouseEnterExit() override;
  bool WantsMouseMove() override;

  RuntimeObject* Control() const { return control_; }
  // The control is being destroyed before the pane.
  void ForgetControl() { control_ = nullptr; }
  // The periodic task that calls the plugin's idle; nil without one or once closed.
  PeriodicTask* IdleTask() const;
  // The idle callback, the pane current meanwhile.
  void RunIdle();

 private:
  PluginBehaviour Behaviour() const;
  // A key callback under the lock: true when the lock failed or the pane
  // closed meanwhile, else its answer.
  bool AskKeyLocked(PluginBehaviourTable::Key callback, uint32_t character, int32_t key, uint16_t modifiers);
  // A callback with the control and the point, the pane current and locked.
  void CallPointLocked(PluginBehaviourTable::Point callback, int32_t x, int32_t y);
  void CallPlainLocked(PluginBehaviourTable::Plain callback);
  void StateChanged(int32_t change);
  void InvalidateOnRoot(const Rect16& rect, bool erase);

  RuntimeObject* control_;  // not counted
  CustomControlIdleTask* idle_ = nullptr;
};

QV_EXPORT void CustomControlConstructor(RuntimeObject* control);
QV_EXPORT void CustomControlDestructor(RuntimeObject* control);
QV_EXPORT void CustomControlCreatePane(RuntimeObject* control);
// The services that plugins find by name; each takes nil and then does
// nothing or answers 0.
QV_EXPORT void MORVInvalidateControl(RuntimeObject* control);
QV_EXPORT void MORVInvalidateControlRect(RuntimeObject* control, int32_t left, int32_t top, int32_t right,
                                         int32_t bottom);
QV_EXPORT uint32_t MORVGetControlEnabled(RuntimeObject* control);
QV_EXPORT uint32_t MORVGetControlFocus(RuntimeObject* control);
QV_EXPORT void MORVSetControlFocus(RuntimeObject* control, uint32_t focus);
QV_EXPORT RuntimeObject* MORVGetControlParent(RuntimeObject* control);
QV_EXPORT HWND MORVGetWindowHandle(RuntimeObject* window);
QV_EXPORT HWND MORVGetControlHandle(RuntimeObject* control);
