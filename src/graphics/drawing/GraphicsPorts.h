#pragma once
// The Graphics exports reach their port through this header.
#include <cstdint>

#include "core/objects/RuntimeObject.h"
#include "graphics/port/Rect16.h"

class GraphicsPort;

// The Graphics object's port, or nil when it has none or draws a printer
// page whose job is cancelled: every export then does nothing.
GraphicsPort* DrawingPort(RuntimeObject* graphics);

// The caller's point and rectangle (x, y, width, height) with the drawing
// origin added, as the port takes them.
struct PortPoint {
  int32_t x, y;
};
PortPoint PortPointOf(RuntimeObject* graphics, int32_t x, int32_t y);
Rect16 PortRectOf(RuntimeObject* graphics, int32_t x, int32_t y, int32_t width, int32_t height);
