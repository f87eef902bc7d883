#pragma once
// Panes and windows reach the drawing marks of the graphics layer through this header.

class DrawablePane;

// The drawing interface behind Graphics, counted by its users; only what the
// window layer needs of it so far.
class GraphicsPort {
 public:
  GraphicsPort(const GraphicsPort&) = delete;
  GraphicsPort& operator=(const GraphicsPort&) = delete;
  void Lock() { ++references_; }
  // Deletes the port when the last reference goes.
  void Release();
  virtual void EndDrawing() = 0;

 protected:
  GraphicsPort() = default;
  virtual ~GraphicsPort() = default;

 private:
  int references_ = 1;
};

// The port that is drawing now, from its BeginDrawing to its EndDrawing.
GraphicsPort* ActiveGraphicsPort();
void SetActiveGraphicsPort(GraphicsPort* port);
// The surface that the last port to begin drawing draws on; panes set it too.
DrawablePane* CurrentPane();
void SetCurrentPane(DrawablePane* pane);
// Ends the drawing of the active port, if any, and forgets both marks.
void EndCurrentGraphicsPort();
