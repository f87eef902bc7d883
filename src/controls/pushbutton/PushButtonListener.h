#pragma once
// A push button's exports find its class and make its listener through this header.
#include "controls/control/ControlListener.h"
#include "core/objects/ClassRef.h"

ClassRef* PushButtonClassRef();
// The control's listener, made by CreatePane: its Action tells the action
// receivers, then fires Action.
ControlListener* NewPushButtonListener(RuntimeObject* button);
