/*
 * Puts a native push button inside a wrapper pane and passes default, cancel and press requests on
 * to it. The constructor hands the native to the wrapper base; later calls fetch it through
 * Native() and do nothing when its allocation failed.
 */
#include "controls/pushbutton/PushButtonPane.h"

#include <new>

PushButtonPane::PushButtonPane(ControlListener* listener, SubPane* parent, const TextStyle& style, int32_t panelIndex,
                               const MORVstring& caption, PackedPoint topLeft, PackedPoint bottomRight)
    : ButtonPane(parent, panelIndex, 0, topLeft, bottomRight), listener_(listener) {
  AdoptNative(new (std::nothrow) PushButtonNative(listener, style, this, panelIndex, caption, topLeft, bottomRight));
}

void PushButtonPane::SetDefault(bool isDefault) {
  if (Native()) Native()->SetDefault(isDefault);
}

void PushButtonPane::SetCancel(bool isCancel) {
  if (Native()) Native()->SetCancel(isCancel);
}

void PushButtonPane::Push() {
  // Calls the listener directly, with no Windows click message in between.
  if (Native() && Native()->IsEnabled() && listener_) listener_->Action(this);
}

bool PushButtonPane::PressButton() {
  // Were the inner pane this pane, the call would recurse into itself endlessly, so that case
  // answers false.
  SubPane* inner = GetInnerPane();
  return inner != this && inner->PressButton();
}

PushButtonPane* NewPushButtonPane(ControlListener* listener, SubPane* parent, const TextStyle& style,
                                  int32_t panelIndex, const MORVstring& caption, PackedPoint topLeft,
                                  PackedPoint bottomRight) {
  return new (std::nothrow) PushButtonPane(listener, parent, style, panelIndex, caption, topLeft, bottomRight);
}
