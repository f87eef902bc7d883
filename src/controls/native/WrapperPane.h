#pragma once
// Controls whose pane holds one native Windows control (buttons, check boxes, radio buttons, scroll bars, sliders) build that pane through this header.
#include <cstdint>

#include "controls/native/Win32Control.h"

// A control's pane that is a plain "QV_Pane" window owning one native child,
// the Windows control itself, which lies over it and goes when it goes.
// Focus, bounds and settings pass to the native; without one the forwarding
// operations do nothing.
class WrapperPane : public SubPane {
 public:
  // listInWindow false keeps the wrapper off its window's list of panes, as
  // the scroll bars that list boxes own.
  WrapperPane(SubPane* parent, int32_t panelIndex, uint32_t exStyle, PackedPoint topLeft, PackedPoint bottomRight,
              bool listInWindow = true);

  SubPane* GetInnerPane() override { return native_ ? static_cast<SubPane*>(native_) : this; }
  void GotFocus() override;
  void LostFocus() override;
  // True without a native; else while the native is enabled and visible.
  bool AcceptsFocus() override;
  void SetBounds(const Rect16& rect, bool repaint) override;
  HWND GetNativeHandle() override { return native_ ? native_->Window() : nullptr; }
  void SettingsChanged(WPARAM argument) override;
  void RemoveChild(SubPane* pane) override;

  Win32Control* Native() const { return native_; }

 protected:
  // The native made for this wrapper, a child of it in the pane tree.
  void AdoptNative(Win32Control* native) { native_ = native; }

 private:
  Win32Control* native_ = nullptr;
};
