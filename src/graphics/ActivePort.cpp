#include "graphics/ActivePort.h"

#include "graphics/GraphicsPort.h"

namespace {
GraphicsPort* gActivePort = nullptr;
DrawablePane* gCurrentPane = nullptr;
}  // namespace

GraphicsPort* ActiveGraphicsPort() { return gActivePort; }
void SetActiveGraphicsPort(GraphicsPort* port) { gActivePort = port; }
DrawablePane* CurrentPane() { return gCurrentPane; }
void SetCurrentPane(DrawablePane* pane) { gCurrentPane = pane; }

void EndCurrentGraphicsPort() {
  if (gActivePort) gActivePort->EndDrawing();
  gActivePort = nullptr;
  gCurrentPane = nullptr;
}
