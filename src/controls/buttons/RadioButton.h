#pragma once
// Radio buttons are made and driven through this header.
#include <cstdint>

#include "controls/buttons/ButtonListener.h"
#include "controls/buttons/ButtonNative.h"
#include "controls/buttons/ButtonStyleExports.h"
#include "controls/buttons/CheckBox.h"
#include "controls/buttons/PushButton.h"
#include "core/Export.h"
#include "core/objects/ClassRef.h"

// A radio button's listener also hears that its button became unchecked.
class RadioButtonListener : public ButtonListener {
 public:
  using ButtonListener::ButtonListener;
  virtual void Unchecked(SubPane* pane) {}
};

// The Windows radio button inside a radio button's wrapper pane. Windows
// neither checks it on a click nor unchecks its neighbours: the framework
// keeps the group exclusive.
class RadioButtonNative : public ButtonNative {
 public:
  RadioButtonNative(RadioButtonListener* listener, const TextStyle& style, SubPane* wrapper, int32_t panelIndex,
                    const MORVstring& caption, bool value, PackedPoint topLeft, PackedPoint bottomRight);

  bool MouseDown(int32_t x, int32_t y, uint16_t modifiers) override;
  // With an arrow key down, any button of the group last checked; else only
  // a checked one, so that Tab enters a group at its checked button.
  bool AcceptsFocus() override;
  bool OnCommand(uint16_t notifyCode, uint16_t id, LPARAM lParam) override;
  void DrawNativeInto(GraphicsPort* port) override;

  // Checking unchecks the button's group first; then Action or Unchecked.
  void SetValue(bool checked);
  bool Checked();

 private:
  RadioButtonListener* RadioListener() const { return static_cast<RadioButtonListener*>(Listener()); }
};

// The wrapper pane of a radio button.
class RadioButtonPane : public ButtonPane {
 public:
  RadioButtonPane(RadioButtonListener* listener, SubPane* parent, const TextStyle& style, int32_t panelIndex,
                  const MORVstring& caption, bool value, PackedPoint topLeft, PackedPoint bottomRight);

  virtual void SetValue(bool value);
  // The raw check state; 0 without a native.
  virtual int32_t GetValue();

  bool AcceptsFocus() override { return Native() && Native()->AcceptsFocus(); }
  void GroupUncheck() override;

  RadioButtonNative* Native() const { return static_cast<RadioButtonNative*>(WrapperPane::Native()); }
};

ClassRef* RadioButtonClassRef();
ClassRef* RadioButtonActionClassRef();  // "Sys$RadioButtonAction"
// The control's listener, made by CreatePane.
RadioButtonListener* NewRadioButtonListener(RuntimeObject* radio);

QV_EXPORT void RadioCreatePane(RuntimeObject* radio);
QV_EXPORT void radioDestructor(RuntimeObject* radio);
QV_EXPORT void radioValueSetter(RuntimeObject* radio, int32_t unused, uint8_t value);
QV_EXPORT void radioTitleSetter(RuntimeObject* radio, int32_t unused, StringRecord* caption);
// "getCheckedAction" and "getUncheckedAction", in any case; nil for other names.
QV_EXPORT RuntimeObject* radioGetBoundPart(RuntimeObject* radio, StringRecord* name);
QV_EXPORT void rbaAddActionNotificationReceiver(RuntimeObject* part, RuntimeObject* receiver);
QV_EXPORT void rbaRemoveActionNotificationReceiver(RuntimeObject* part, RuntimeObject* receiver);
QV_EXPORT void radioButtonActionDestructor(RuntimeObject* part);
QV_BUTTON_STYLE_DECLARATIONS(radio, Radio)
// Fields at the places where a push button or a check box keeps one of the
// same shape share its body.
inline constexpr auto& radioTitleGetter = pushButtonTitleGetter;
inline constexpr auto& radioValueGetter = pushButtonBoldGetter;
inline constexpr auto& radioTextFontGetter = checkBoxTitleGetter;
