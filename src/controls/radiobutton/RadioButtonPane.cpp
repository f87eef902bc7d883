/*
 * Puts a native radio button inside a wrapper pane and routes value changes through it, so that
 * checking also unchecks the group and calls the listener.
 */
#include "controls/radiobutton/RadioButtonPane.h"

#include <new>

RadioButtonPane::RadioButtonPane(RadioButtonListener* listener, SubPane* parent, const TextStyle& style,
                                 int32_t panelIndex, const MORVstring& caption, bool value, PackedPoint topLeft,
                                 PackedPoint bottomRight)
    : ButtonPane(parent, panelIndex, WS_EX_TRANSPARENT, topLeft, bottomRight) {
  AdoptNative(
      new (std::nothrow) RadioButtonNative(listener, style, this, panelIndex, caption, value, topLeft, bottomRight));
}

void RadioButtonPane::SetValue(bool value) {
  if (Native()) Native()->SetValue(value);
}

int32_t RadioButtonPane::GetValue() {
  // Asks the button window, not the control's stored value.
  return Native() ? static_cast<int32_t>(SendMessageW(Native()->Window(), BM_GETCHECK, 0, 0)) : 0;
}

void RadioButtonPane::GroupUncheck() {
  // The native records the newly checked button's parent before unchecking siblings, so this
  // compares against the new group.
  if (RadioButtonNative::InGroupCheckedLast(Parent())) SetValue(false);
}
