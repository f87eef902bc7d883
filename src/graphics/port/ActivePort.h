#pragma once
// Panes and surfaces reach the drawing marks of the graphics layer through this header.

class DrawablePane;
class GraphicsPort;

// The port that is drawing now, from its BeginDrawing to its EndDrawing.
GraphicsPort* ActiveGraphicsPort();
void SetActiveGraphicsPort(GraphicsPort* port);
// The surface that the last port to begin drawing draws on; panes set it
// too, and the main loop records the window pane under the mouse in it.
DrawablePane* CurrentPane();
void SetCurrentPane(DrawablePane* pane);
// Ends the drawing of the active port, if any, and forgets both marks.
void EndCurrentGraphicsPort();
