#pragma once
// Clipped ports, panes around their Paint handlers and the shape plotter keep a port's state through this header.
#include <windows.h>

#include "graphics/port/GraphicsPort.h"

// What CaptureGraphicsState remembers of a port and ApplyGraphicsState
// writes back (once).
struct GraphicsStateRecord {
  GraphicsPort* port = nullptr;
  bool valid = false;
  PortColor foreColor = 0;
  float opacity = 1.0f;
  MORVstring textFont;
  float textSize = 0;
  uint8_t textUnit = 0;
  uint8_t styleBits = 0;
  int32_t penWidth = 1;
  int32_t penHeight = 1;
  int32_t originX = 0;
  int32_t originY = 0;
};

void CaptureGraphicsState(GraphicsPort* port, GraphicsStateRecord* record);
void ApplyGraphicsState(GraphicsStateRecord* record);

// Remembers a port's clip region and puts it back when it goes (no clip when
// the port had none).
class SaveClipRegion {
 public:
  explicit SaveClipRegion(GraphicsPort* port);
  ~SaveClipRegion();
  SaveClipRegion(const SaveClipRegion&) = delete;
  SaveClipRegion& operator=(const SaveClipRegion&) = delete;

 private:
  GraphicsPort* port_;
  HRGN saved_ = nullptr;
};
