/*
 * Calls mouse handlers between Lock and Release, so a pane closed by its own handler stays in
 * memory until the handler returns.
 */
#include "controls/panes/PaneHandlers.h"

#include "app/loop/Focus.h"
#include "app/views/EventCalls.h"
#include "controls/panes/SubPane.h"

bool AskMouseDownLocked(SubPane* pane, void* handler, RuntimeObject* control, int32_t x, int32_t y) {
  if (!handler) return false;
  pane->Lock();
  bool taken = AskHandler(handler, control, x, y);
  // The pane is gone here, so capture must not be set.
  if (pane->Release()) return true;
  if (taken) SetMouseCapturePane(pane);
  return taken;
}

void CallMouseLocked(SubPane* pane, void* handler, RuntimeObject* control, int32_t x, int32_t y) {
  if (!handler) return;
  pane->Lock();
  CallHandler(handler, control, x, y);
  pane->Release();
}
