#pragma once
// Push buttons, and the message dialog's buttons, are made through this header.
#include <cstdint>

#include "controls/native/Win32Control.h"
#include "core/Export.h"
#include "core/objects/ClassRef.h"

// How a control's native pane fires the control's events; owned by the
// control object. The pane argument is the control's own (wrapper) pane;
// points are local to the control.
class ControlListener {
 public:
  explicit ControlListener(RuntimeObject* control) : control_(control) {}
  virtual ~ControlListener() = default;
  ControlListener(const ControlListener&) = delete;
  ControlListener& operator=(const ControlListener&) = delete;
  virtual void Action(SubPane* pane) {}
  virtual bool MouseDown(SubPane* pane, int32_t x, int32_t y) { return false; }
  virtual bool MouseUp(SubPane* pane, int32_t x, int32_t y) { return false; }
  virtual void GotFocus(SubPane* pane) {}
  virtual void LostFocus(SubPane* pane) {}
  RuntimeObject* Control() const { return control_; }

 private:
  RuntimeObject* control_;
};

// The Windows push button inside a button's wrapper pane.
class PushButtonNative : public Win32Control {
 public:
  PushButtonNative(ControlListener* listener, SubPane* wrapper, int32_t panelIndex,
                   const MORVstring& caption, PackedPoint topLeft, PackedPoint bottomRight);
  ~PushButtonNative() override;

  // Registers the caption's mnemonic as the button's Alt shortcut.
  void SetMnemonic(const MORVstring& caption);
  bool LockChain() override;
  bool UnlockChain() override;
  SubPane* GetOwner() override { return owner_ ? owner_ : this; }
  void SetDefaultButton(SubPane* button) override;
  void LostFocus() override;
  void GotFocus() override;
  bool AcceptsFocus() override { return IsEnabled() && IsVisible(); }
  void SetEnabled(bool enabled, bool redraw) override;
  SubPane* FindDefaultButton() override;
  SubPane* FindCancelButton() override;
  bool PressButton() override;
  bool OnCommand(uint16_t notifyCode, uint16_t id, LPARAM lParam) override;

  void SetDefault(bool isDefault);
  void SetCancel(bool isCancel) { isCancel_ = isCancel; }

 private:
  SubPane* owner_;
  ControlListener* listener_;
  bool isDefault_ = false;
  bool isCancel_ = false;
};

// The wrapper pane of a push button: a "QV_Pane" window holding the native
// button.
class PushButtonPane : public SubPane {
 public:
  PushButtonPane(ControlListener* listener, SubPane* parent, int32_t panelIndex,
                 const MORVstring& caption, PackedPoint topLeft, PackedPoint bottomRight);

  virtual void SetDefault(bool isDefault);
  virtual void SetCancel(bool isCancel);
  virtual void Push();
  virtual void SetCaption(const MORVstring& caption);

  SubPane* GetInnerPane() override { return native_ ? static_cast<SubPane*>(native_) : this; }
  void GotFocus() override;
  void LostFocus() override;
  bool AcceptsFocus() override;
  void SetBounds(const Rect16& rect, bool repaint) override;
  bool PressButton() override;
  HWND GetNativeHandle() override { return native_ ? native_->Window() : nullptr; }
  void SettingsChanged(WPARAM argument) override;

  PushButtonNative* Native() const { return native_; }

 private:
  PushButtonNative* native_ = nullptr;
  ControlListener* listener_;
};

// A push-button pane whose presses reach the listener; it can be made the
// default and the cancel button.
PushButtonPane* NewPushButtonPane(ControlListener* listener, SubPane* parent, int32_t panelIndex,
                                  const MORVstring& caption, PackedPoint topLeft,
                                  PackedPoint bottomRight);

ClassRef* PushButtonClassRef();

QV_EXPORT void PushButtonCreatePane(RuntimeObject* button);
QV_EXPORT void PushButtonDestructor(RuntimeObject* button);
QV_EXPORT StringRecord* pushButtonTitleGetter(RuntimeObject* button);
QV_EXPORT void pushButtonTitleSetter(RuntimeObject* button, int32_t unused, StringRecord* caption);
QV_EXPORT uint8_t pushButtonDefaultGetter(RuntimeObject* button);
QV_EXPORT void pushButtonDefaultSetter(RuntimeObject* button, int32_t unused, uint8_t value);
QV_EXPORT uint8_t pushButtonCancelGetter(RuntimeObject* button);
QV_EXPORT void pushButtonCancelSetter(RuntimeObject* button, int32_t unused, uint8_t value);
QV_EXPORT void pushButtonPush(RuntimeObject* button);
// Its action receivers, told before its Action event.
QV_EXPORT void pbAddActionNotificationReceiver(RuntimeObject* button, RuntimeObject* receiver);
QV_EXPORT void pbRemoveActionNotificationReceiver(RuntimeObject* button, RuntimeObject* receiver);
