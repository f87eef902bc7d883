#include "controls/native/WrapperPane.h"

#include "app/windows/WindowClasses.h"

WrapperPane::WrapperPane(SubPane* parent, int32_t panelIndex, uint32_t exStyle, PackedPoint topLeft,
                         PackedPoint bottomRight, bool listInWindow)
    : SubPane(parent, listInWindow, panelIndex, MORVstring(), kPaneClass, 0, exStyle, true, topLeft, bottomRight) {}

void WrapperPane::GotFocus() {
  if (native_) native_->GotFocus();
}

void WrapperPane::LostFocus() {
  if (native_) native_->LostFocus();
}

bool WrapperPane::AcceptsFocus() { return !native_ || (native_->IsEnabled() && native_->IsVisible()); }

void WrapperPane::SetBounds(const Rect16& rect, bool repaint) {
  Rect16 old = Bounds();
  SubPane::SetBounds(rect, repaint);
  // The native child already moved with its parent when only the place changed.
  if (native_ && native_->Bounds() != rect && old != rect) native_->SetBounds(rect, repaint);
}

void WrapperPane::SettingsChanged(WPARAM argument) {
  if (native_) native_->SettingsChanged(argument);
}

// A native that goes before its wrapper is forgotten.
void WrapperPane::RemoveChild(SubPane* pane) {
  if (pane == native_) native_ = nullptr;
  SubPane::RemoveChild(pane);
}
