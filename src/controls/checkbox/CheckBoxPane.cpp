/*
 * Passes a check box's state between the control and its Windows button. Setters change the button
 * and then fire Action just as a click does, which lets the listener copy the result into the
 * control's fields; getters ask the button each time, so no copy is kept here.
 */
#include "controls/checkbox/CheckBoxPane.h"

#include <new>

CheckBoxPane::CheckBoxPane(ControlListener* listener, SubPane* parent, const TextStyle& style, int32_t panelIndex,
                           const MORVstring& caption, int32_t state, PackedPoint topLeft, PackedPoint bottomRight)
    : DataBoundPane(BoundKind::CheckBox, parent, panelIndex, topLeft, bottomRight), listener_(listener) {
  // The allocation can fail and leave no native, which is why the methods below test Native()
  // first.
  AdoptNative(
      new (std::nothrow) CheckBoxNative(listener, style, this, panelIndex, caption, state, topLeft, bottomRight));
}

LRESULT CheckBoxPane::SendToBox(UINT message, WPARAM wParam) {
  return Native() ? SendMessageW(Native()->Window(), message, wParam, 0) : 0;
}

void CheckBoxPane::FireAction() {
  if (Native() && listener_) listener_->Action(this);
}

void CheckBoxPane::SetState(int32_t state) {
  if (!Native()) return;
  SendToBox(BM_SETCHECK, CheckOfState(state));
  FireAction();
}

int32_t CheckBoxPane::GetState() {
  // Without a native the answer is 0, which equals BST_UNCHECKED and so reads as unchecked.
  LRESULT check = SendToBox(BM_GETCHECK, 0);
  return check == BST_INDETERMINATE ? kIndeterminate : check == BST_CHECKED ? kChecked : kUnchecked;
}

void CheckBoxPane::SetValue(bool value) {
  if (!Native()) return;
  SendToBox(BM_SETCHECK, value ? BST_CHECKED : BST_UNCHECKED);
  FireAction();
}

int32_t CheckBoxPane::GetValue() { return static_cast<int32_t>(SendToBox(BM_GETCHECK, 0)); }
