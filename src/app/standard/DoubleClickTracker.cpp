#include "app/standard/DoubleClickTracker.h"

#include <windows.h>

#include "app/loop/MainLoop.h"

int32_t DoubleClickTicks() { return static_cast<int32_t>(GetDoubleClickTime() * 60 / 1000); }

int32_t CurrentEventTicks() {
  return static_cast<int32_t>(static_cast<double>(GetMessageTime()) / 1000.0 * 60.0);
}

void UpdateDoubleClickTracker(DoubleClickTracker* tracker, int32_t x, int32_t y, int32_t code) {
  UpdateDoubleClickTrackerAt(tracker, x, y, code, CurrentEventTicks(), DoubleClickTicks(), ContextualClick());
}

void UpdateDoubleClickTrackerAt(DoubleClickTracker* tracker, int32_t x, int32_t y, int32_t code,
                                int32_t now, int32_t limit, bool contextual) {
  int32_t dx = x > tracker->x ? x - tracker->x : tracker->x - x;
  int32_t dy = y > tracker->y ? y - tracker->y : tracker->y - y;
  bool isDouble = code == tracker->code && now - tracker->time < limit &&
                  contextual == (tracker->contextual != 0) && dx <= tracker->maxDx && dy <= tracker->maxDy;
  tracker->x = x;
  tracker->y = y;
  tracker->contextual = contextual;
  tracker->time = now;
  tracker->code = code;
  tracker->isDouble = isDouble;
}
