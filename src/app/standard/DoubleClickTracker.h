#pragma once
// Canvases and list boxes tell double clicks from two single ones through this header.
#include <cstddef>
#include <cstdint>

// Kept inside the pane that tracks clicks; its owner sets the first position
// to (-1, -1) and the two distance limits.
struct DoubleClickTracker {
  int32_t x;
  int32_t y;
  uint8_t isDouble;    // the last update's answer
  uint8_t contextual;  // the contextual-click flag at the last click
  int32_t time;        // ticks of the last click
  int32_t code;        // the owner's code for the kind of click
  int32_t maxDx;
  int32_t maxDy;
};
static_assert(offsetof(DoubleClickTracker, x) == 0);
static_assert(offsetof(DoubleClickTracker, y) == 4);
static_assert(offsetof(DoubleClickTracker, isDouble) == 8);
static_assert(offsetof(DoubleClickTracker, contextual) == 9);
static_assert(offsetof(DoubleClickTracker, time) == 12);
static_assert(offsetof(DoubleClickTracker, code) == 16);
static_assert(offsetof(DoubleClickTracker, maxDx) == 20);
static_assert(offsetof(DoubleClickTracker, maxDy) == 24);
static_assert(sizeof(DoubleClickTracker) == 28);

// The system's double-click time, and the time of the message being handled,
// in ticks of 1/60 s.
int32_t DoubleClickTicks();
int32_t CurrentEventTicks();
// Records a click and whether it completes a double click: the same code,
// within the double-click time and distances, and the same contextual state.
void UpdateDoubleClickTracker(DoubleClickTracker* tracker, int32_t x, int32_t y, int32_t code);
// The rule itself, for a click at `now` with the given contextual state.
void UpdateDoubleClickTrackerAt(DoubleClickTracker* tracker, int32_t x, int32_t y, int32_t code,
                                int32_t now, int32_t limit, bool contextual);
