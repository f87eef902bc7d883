/*
 * Runs mouse handlers through ClosedAround, so that a pane closed by its own handler is noticed
 * before it is used again.
 */
#include "app/panes/PaneHandlers.h"

#include "app/loop/Focus.h"
#include "app/panes/PaneHold.h"
#include "app/views/EventCalls.h"

bool AskMouseDownLocked(SubPane* pane, void* handler, RuntimeObject* control, int32_t x, int32_t y) {
  if (!handler) return false;
  bool taken = false;
  if (ClosedAround(pane, [&] { taken = AskHandler(handler, control, x, y); })) return true;
  // Reached only while the pane is still open; a closed one may already be freed.
  if (taken) SetMouseCapturePane(pane);
  return taken;
}

void CallMouseLocked(SubPane* pane, void* handler, RuntimeObject* control, int32_t x, int32_t y) {
  if (!handler) return;
  ClosedAround(pane, [&] { CallHandler(handler, control, x, y); });
}
