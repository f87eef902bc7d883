#pragma once
// Button-like controls (push buttons, check boxes, radio buttons, scroll bars) and the message dialog fire their events from native panes through this header.
#include <cstdint>

struct RuntimeObject;
class SubPane;

// How a control's native pane fires the control's events; made by the
// control's CreatePane and owned by the control object, never by a pane.
// The pane argument is the control's own (wrapper) pane; points are local to
// the control, (0, 0) at its top-left corner. The defaults do nothing.
class ControlListener {
 public:
  explicit ControlListener(RuntimeObject* control) : control_(control) {}
  virtual ~ControlListener() = default;
  ControlListener(const ControlListener&) = delete;
  ControlListener& operator=(const ControlListener&) = delete;

  virtual void Action(SubPane* pane) {}
  virtual bool MouseDown(SubPane* pane, int32_t x, int32_t y) { return false; }
  virtual bool MouseUp(SubPane* pane, int32_t x, int32_t y) { return false; }
  virtual void GotFocus(SubPane* pane) {}
  virtual void LostFocus(SubPane* pane) {}

  // Not counted by the listener.
  RuntimeObject* Control() const { return control_; }

 private:
  RuntimeObject* control_;
};
