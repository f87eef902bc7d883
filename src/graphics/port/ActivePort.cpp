/*
 * Keeps two process-wide marks, the drawing port and the current pane, as plain pointers that own
 * nothing.
 */
#include "graphics/port/ActivePort.h"

#include "graphics/port/GraphicsPort.h"

namespace {
GraphicsPort* gActivePort = nullptr;
DrawablePane* gCurrentPane = nullptr;
}  // namespace

GraphicsPort* ActiveGraphicsPort() { return gActivePort; }
void SetActiveGraphicsPort(GraphicsPort* port) { gActivePort = port; }
DrawablePane* CurrentPane() { return gCurrentPane; }
void SetCurrentPane(DrawablePane* pane) { gCurrentPane = pane; }

void EndCurrentGraphicsPort() {
  // Ended while still marked active, since a GDI port restores its context only then.
  if (gActivePort) gActivePort->EndDrawing();
  gActivePort = nullptr;
  gCurrentPane = nullptr;
}
