#pragma once
// Push buttons, and the message dialog's buttons, are made through this header.
#include <cstdint>

#include "controls/buttons/ButtonNative.h"
#include "controls/buttons/ButtonStyleExports.h"
#include "core/Export.h"
#include "core/objects/ClassRef.h"

// The Windows push button inside a push button's wrapper pane.
class PushButtonNative : public ButtonNative {
 public:
  PushButtonNative(ControlListener* listener, const TextStyle& style, SubPane* wrapper, int32_t panelIndex,
                   const MORVstring& caption, PackedPoint topLeft, PackedPoint bottomRight);

  // A press that MouseDown takes never reaches the Windows button.
  bool MouseDown(int32_t x, int32_t y, uint16_t modifiers) override;
  void SetDefaultButton(SubPane* button) override;
  void GotFocus() override;
  void LostFocus() override;
  void SetEnabled(bool enabled, bool redraw) override;
  SubPane* FindDefaultButton() override;
  SubPane* FindCancelButton() override;
  bool PressButton() override;
  bool OnCommand(uint16_t notifyCode, uint16_t id, LPARAM lParam) override;
  // The themed or classic push-button frame, its caption centred.
  void DrawNativeInto(GraphicsPort* port) override;

  void SetDefault(bool isDefault);
  void SetCancel(bool isCancel) { isCancel_ = isCancel; }

 private:
  // Fires the listener's Action under a lock of the chain; true when the
  // handler closed the button meanwhile.
  bool FireAction();


  bool isDefault_ = false;
  bool isCancel_ = false;
};

// The wrapper pane of a push button: a "QV_Pane" window holding the native
// button.
class PushButtonPane : public ButtonPane {
 public:
  PushButtonPane(ControlListener* listener, SubPane* parent, const TextStyle& style, int32_t panelIndex,
                 const MORVstring& caption, PackedPoint topLeft, PackedPoint bottomRight);

  virtual void SetDefault(bool isDefault);
  virtual void SetCancel(bool isCancel);
  // The listener's Action, when the native is enabled.
  virtual void Push();
  // Stored by the control only: buttons have one look here.
  virtual void SetStyle(int32_t style) {}

  bool PressButton() override;

  PushButtonNative* Native() const { return static_cast<PushButtonNative*>(WrapperPane::Native()); }

 private:
  ControlListener* listener_;
};

// A push-button pane whose presses reach the listener; it can be made the
// default and the cancel button.
PushButtonPane* NewPushButtonPane(ControlListener* listener, SubPane* parent, const TextStyle& style,
                                  int32_t panelIndex, const MORVstring& caption, PackedPoint topLeft,
                                  PackedPoint bottomRight);

ClassRef* PushButtonClassRef();
// The control's listener, made by CreatePane: its Action tells the action
// receivers, then fires Action.
ControlListener* NewPushButtonListener(RuntimeObject* button);

QV_EXPORT void PushButtonCreatePane(RuntimeObject* button);
QV_EXPORT void PushButtonDestructor(RuntimeObject* button);
QV_EXPORT StringRecord* pushButtonTitleGetter(RuntimeObject* button);
QV_EXPORT void pushButtonTitleSetter(RuntimeObject* button, int32_t unused, StringRecord* caption);
QV_EXPORT uint8_t pushButtonDefaultGetter(RuntimeObject* button);
QV_EXPORT void pushButtonDefaultSetter(RuntimeObject* button, int32_t unused, uint8_t value);
QV_EXPORT uint8_t pushButtonCancelGetter(RuntimeObject* button);
QV_EXPORT void pushButtonCancelSetter(RuntimeObject* button, int32_t unused, uint8_t value);
QV_EXPORT int32_t pushButtonStyleGetter(RuntimeObject* button);
QV_EXPORT void pushButtonStyleSetter(RuntimeObject* button, int32_t unused, int32_t style);
QV_EXPORT void pushButtonPush(RuntimeObject* button);
// Its action receivers, told before its Action event.
QV_EXPORT void pbAddActionNotificationReceiver(RuntimeObject* button, RuntimeObject* receiver);
QV_EXPORT void pbRemoveActionNotificationReceiver(RuntimeObject* button, RuntimeObject* receiver);
QV_EXPORT StringRecord* pushButtonTextFontGetter(RuntimeObject* button);
QV_BUTTON_STYLE_DECLARATIONS(pushButton, PushButton)
