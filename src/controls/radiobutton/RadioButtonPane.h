#pragma once
// Radio buttons are made and driven through this header.
#include <cstdint>

#include "controls/radiobutton/RadioButtonNative.h"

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
