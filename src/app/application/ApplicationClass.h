#pragma once
// The rest of the library fires the application's events through this header.
#include <cstdint>

#include "core/objects/ClassRef.h"
#include "core/objects/RuntimeObject.h"

enum class AppEvent : int32_t {
  Open,
  Close,
  EnableMenuItems,
  NewDocument,
  OpenDocument,
  HandleAppleEvent,
  Activate,
  Deactivate,
  UnhandledException,
  CancelClose,
};

ClassRef* ApplicationClassRef();
// The compiled handler of the event on that application object, or nil.
void* AppEventHandler(RuntimeObject* app, AppEvent event);
// Fires an event without arguments or result when the object handles it.
void FireAppEvent(RuntimeObject* app, AppEvent event);
// Fires the application's Activate and Deactivate once per change.
void FireAppActivate();
void FireAppDeactivate();
