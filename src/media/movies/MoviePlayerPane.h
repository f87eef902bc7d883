#pragma once
// The MoviePlayer control makes its native pane through this header.
#include "app/panes/SubPane.h"

class MoviePlayerImp;
class MoviePlayerListener;

// The pane of a MoviePlayer: a "QV_Pane" window holding the back end that
// plays the control's movie, made on the first refresh.
class MoviePlayerPane final : public SubPane {
 public:
  MoviePlayerPane(RuntimeObject* control, SubPane* parent);
  ~MoviePlayerPane() override;

  // Makes the listener and the back end when missing, then hands the back
  // end the control's movie and controller.
  void Refresh();
  MoviePlayerImp* Backend() const { return backend_; }
  // The pane's bounds, a pixel wider on every side when the control has a
  // border.
  Rect16 InvalidArea() const;

  bool MouseDown(int32_t x, int32_t y, uint16_t modifiers) override;
  bool AcceptsFocus() override { return IsVisible(); }
  bool KeyDown(uint32_t character, int32_t key, uint16_t modifiers) override;
  bool Notify(int32_t code) override;
  bool AdjustCursor(int32_t x, int32_t y) override { return true; }
  void Invalidate(bool erase) override;
  void SetBounds(const Rect16& rect, bool repaint) override;
  void Close() override;
  void DrawInto(GraphicsPort* port, int32_t x, int32_t y) override;
  void PaintInto(GraphicsPort* port) override;
  void ReleaseChildren() override;
  void Paint(GraphicsPort* port, const Rect16* rects, int32_t count) override;

 private:
  bool visible_;
  RuntimeObject* control_;  // not counted
  MoviePlayerListener* listener_ = nullptr;
  MoviePlayerImp* backend_ = nullptr;
};

// A player's pane and back end; nil for nil and before CreatePane.
MoviePlayerPane* MoviePlayerPaneOf(RuntimeObject* player);
MoviePlayerImp* MoviePlayerBackendOf(RuntimeObject* player);
