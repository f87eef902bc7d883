#pragma once
// A radio button's native and exports find its classes and make its listener through this header.
#include "controls/control/ButtonListener.h"
#include "core/objects/ClassRef.h"

// A radio button's listener also hears that its button became unchecked.
class RadioButtonListener : public ButtonListener {
 public:
  using ButtonListener::ButtonListener;
  virtual void Unchecked(SubPane* pane) {}
};

ClassRef* RadioButtonClassRef();
ClassRef* RadioButtonActionClassRef();  // "Sys$RadioButtonAction"
// The control's listener, made by CreatePane.
RadioButtonListener* NewRadioButtonListener(RuntimeObject* radio);
