#pragma once
// A check box's exports find its classes and make its listener through this header.
#include "controls/control/ControlListener.h"
#include "core/objects/ClassRef.h"

ClassRef* CheckBoxClassRef();
ClassRef* CheckBoxActionClassRef();  // "Sys$CheckBoxAction"
// The control's listener, made by CreatePane.
ControlListener* NewCheckBoxListener(RuntimeObject* box);
