#pragma once
#include <cstdint>

// Synthesises the panes' mouse enter, exit, move, drag and up events from the
// cursor's screen position, once per main-loop iteration.
void TrackMouse(int32_t x, int32_t y);
