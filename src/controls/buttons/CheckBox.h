#pragma once
// Check boxes are made and driven through this header.
#include <cstdint>

#include "controls/buttons/ButtonStyleExports.h"
#include "controls/buttons/DataBoundPane.h"
#include "controls/buttons/PushButton.h"
#include "core/Export.h"
#include "core/objects/ClassRef.h"

// Check states, as State holds them.
enum CheckState : int32_t { kUnchecked = 0, kChecked = 1, kIndeterminate = 2 };

// The Windows three-state box inside a check box's wrapper pane; it does not
// change its state by itself and reports double clicks.
class CheckBoxNative : public ButtonNative {
 public:
  CheckBoxNative(ControlListener* listener, const TextStyle& style, SubPane* wrapper, int32_t panelIndex,
                 const MORVstring& caption, int32_t state, PackedPoint topLeft, PackedPoint bottomRight);

  // A press that MouseDown takes captures the mouse and never reaches the box.
  bool MouseDown(int32_t x, int32_t y, uint16_t modifiers) override;
  // A click or double click turns the box over (indeterminate becomes
  // unchecked) and fires Action.
  bool OnCommand(uint16_t notifyCode, uint16_t id, LPARAM lParam) override;
  void DrawNativeInto(GraphicsPort* port) override;
};

// The wrapper pane of a check box, bound to a DataControl by name.
class CheckBoxPane : public DataBoundPane {
 public:
  CheckBoxPane(ControlListener* listener, SubPane* parent, const TextStyle& style, int32_t panelIndex,
               const MORVstring& caption, int32_t state, PackedPoint topLeft, PackedPoint bottomRight);

  // Each sets the box and then fires the listener's Action.
  virtual void SetState(int32_t state);
  // 0, 1 or 2; 0 without a native.
  virtual int32_t GetState();
  virtual void SetValue(bool value);
  // The box's raw check state; 0 without a native.
  virtual int32_t GetValue();

 private:
  LRESULT SendToBox(UINT message, WPARAM wParam);
  void FireAction();

  ControlListener* listener_;
};

ClassRef* CheckBoxClassRef();
ClassRef* CheckBoxActionClassRef();  // "Sys$CheckBoxAction"
// The control's listener, made by CreatePane.
ControlListener* NewCheckBoxListener(RuntimeObject* box);
// What a DataControl's record logic asks of a bound check box (kind 4),
// registered at start-up.
class BoundControlKind;
BoundControlKind* CheckBoxBoundKind();

QV_EXPORT void CheckBoxCreatePane(RuntimeObject* box);
QV_EXPORT void checkBoxDestructor(RuntimeObject* box);
QV_EXPORT int32_t CheckBoxStateGetter(RuntimeObject* box);
QV_EXPORT void CheckBoxStateSetter(RuntimeObject* box, int32_t unused, int32_t state);
QV_EXPORT uint8_t checkBoxValueGetter(RuntimeObject* box);
QV_EXPORT void checkBoxValueSetter(RuntimeObject* box, int32_t unused, uint8_t value);
QV_EXPORT void checkBoxSetBoolean(RuntimeObject* box, uint8_t value);
QV_EXPORT StringRecord* checkBoxTitleGetter(RuntimeObject* box);
QV_EXPORT void checkBoxTitleSetter(RuntimeObject* box, int32_t unused, StringRecord* caption);
QV_EXPORT void CheckBoxDataSourceSetter(RuntimeObject* box, int32_t unused, StringRecord* name);
QV_EXPORT StringRecord* CheckBoxDataFieldGetter(RuntimeObject* box);
QV_EXPORT void CheckBoxDataFieldSetter(RuntimeObject* box, int32_t unused, StringRecord* name);
QV_EXPORT void checkBoxAddDataNotificationReceiver(RuntimeObject* box, RuntimeObject* receiver);
QV_EXPORT void checkBoxRemoveDataNotificationReceiver(RuntimeObject* box, RuntimeObject* receiver);
// "getCheckedAction" and "getUncheckedAction", in any case; nil for other names.
QV_EXPORT RuntimeObject* checkBoxGetBoundPart(RuntimeObject* box, StringRecord* name);
QV_EXPORT void cbaAddActionNotificationReceiver(RuntimeObject* part, RuntimeObject* receiver);
QV_EXPORT void cbaRemoveActionNotificationReceiver(RuntimeObject* part, RuntimeObject* receiver);
QV_EXPORT void checkBoxActionDestructor(RuntimeObject* part);
QV_EXPORT StringRecord* checkBoxTextFontGetter(RuntimeObject* box);
QV_BUTTON_STYLE_DECLARATIONS(checkBox, CheckBox)
// DataSource lies where a push button keeps its caption: one body serves both.
inline constexpr auto& CheckBoxDataSourceGetter = pushButtonTitleGetter;
