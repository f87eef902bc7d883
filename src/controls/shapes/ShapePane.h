#pragma once
// The line, oval, rectangle and rounded rectangle controls are made and drawn through this header.
#include <cstdint>

#include "app/panes/SubPane.h"
#include "controls/shapes/LineGeometry.h"
#include "controls/shapes/ShapeFields.h"
#include "core/Export.h"
#include "core/events/EventBinding.h"
#include "core/objects/ClassRef.h"

class GraphicsPort;

enum class ShapeEvent : int32_t { MouseDown, MouseDrag, MouseUp, Count };

// A shape class: its reference, whose binding fills the three event indices.
struct ShapeKind {
  ClassRef* (*classRef)();
  EventNameBinding* events;  // ShapeEvent::Count, in that order
};
extern const ShapeKind kLineKind, kOvalKind, kRectangleKind, kRoundRectangleKind;
ClassRef* LineClassRef();
ClassRef* OvalClassRef();
ClassRef* RectangleClassRef();
ClassRef* RoundRectangleClassRef();

// The fore colour of a drawing, given back when it ends.
class SavedForeColor {
 public:
  explicit SavedForeColor(GraphicsPort* port);
  ~SavedForeColor();
  SavedForeColor(const SavedForeColor&) = delete;
  SavedForeColor& operator=(const SavedForeColor&) = delete;

 private:
  GraphicsPort* port_;
  uint32_t color_;
};

// The pane of a shape: a "QV_Pane" window of its own that paints the shape
// and fires its mouse events with points local to the control.
class ShapePane : public SubPane {
 public:
  ShapePane(const ShapeKind& kind, RuntimeObject* control, SubPane* parent, uint32_t exStyle, const Rect16& bounds);

  bool MouseDown(int32_t x, int32_t y, uint16_t modifiers) override;
  void MouseDrag(int32_t x, int32_t y) override;
  void MouseUp(int32_t x, int32_t y) override;

 protected:
  // Whether a press at the point reaches the MouseDown handler.
  virtual bool TakesPress(int32_t x, int32_t y) { return IsEnabled(); }
  RuntimeObject* Control() const { return control_; }

 private:
  void* Handler(ShapeEvent event);

  const ShapeKind& kind_;
  RuntimeObject* control_;  // not counted
};

// The line: defined by its end points, drawn square by square when thick,
// and pressed only near the line, enabled or not.
class LinePane : public ShapePane {
 public:
  LinePane(RuntimeObject* control, SubPane* parent);

  // The rectangle is the line's bounds (its end points' box widened by the
  // thickness); the end points follow it, keeping their order.
  void SetBounds(const Rect16& rect, bool repaint) override;
  void Invalidate(bool erase) override;
  void DrawInto(GraphicsPort* port, int32_t x, int32_t y) override;
  void Paint(GraphicsPort* port, const Rect16* rects, int32_t count) override;

 protected:
  bool TakesPress(int32_t x, int32_t y) override;

 private:
  LineFields& Line() const { return *ShapeFieldsOf<LineFields>(Control()); }
  LineEnds Ends() const;
  void SetEnds(const LineEnds& ends);
  void CoverThickness();
  void DrawLine(GraphicsPort* port);
};

// The oval, rectangle and rounded rectangle: filled in their FillColor,
// which is also the background their children see.
class FilledShapePane : public ShapePane {
 public:
  using ShapePane::ShapePane;
  bool GetBackgroundColor(uint32_t* colorRef) override;
};

class OvalPane : public FilledShapePane {
 public:
  OvalPane(RuntimeObject* control, SubPane* parent);
  // The corners outside the oval repaint on the window behind.
  void SetBoundsAndLayout(const Rect16& rect, bool live) override;
  void Paint(GraphicsPort* port, const Rect16* rects, int32_t count) override;
};

class RectanglePane : public FilledShapePane {
 public:
  RectanglePane(RuntimeObject* control, SubPane* parent);
  void Paint(GraphicsPort* port, const Rect16* rects, int32_t count) override;
};

class RoundRectanglePane : public FilledShapePane {
 public:
  RoundRectanglePane(RuntimeObject* control, SubPane* parent);
  void SetBoundsAndLayout(const Rect16& rect, bool live) override;
  void Paint(GraphicsPort* port, const Rect16* rects, int32_t count) override;
};

QV_EXPORT void LineCreatePane(RuntimeObject* line);
QV_EXPORT void OvalCreatePane(RuntimeObject* oval);
QV_EXPORT void RectCreatePane(RuntimeObject* rectangle);
QV_EXPORT void RoundRectCreatePane(RuntimeObject* rectangle);
// Index 0 X1, 1 X2, 2 Y1, 3 Y2.
QV_EXPORT void LinePosSetter(RuntimeObject* line, int32_t index, int32_t value);
// The getters of the shapes' words by their place (the other names alias
// them), and the setters that store and repaint.
QV_EXPORT int32_t LineX1Getter(RuntimeObject* shape);
QV_EXPORT int32_t LineX2Getter(RuntimeObject* shape);
QV_EXPORT int32_t LineY1Getter(RuntimeObject* shape);
QV_EXPORT int32_t LineY2Getter(RuntimeObject* shape);
QV_EXPORT int32_t LineBorderWidthGetter(RuntimeObject* shape);
QV_EXPORT uint32_t LineLineColorGetter(RuntimeObject* shape);
QV_EXPORT void OvalFillColorSetter(RuntimeObject* shape, uint32_t value);
QV_EXPORT void OvalBorderColorSetter(RuntimeObject* shape, uint32_t value);
QV_EXPORT void OvalBorderWidthSetter(RuntimeObject* shape, int32_t value);
QV_EXPORT void RectangleBorderWidthSetter(RuntimeObject* shape, int32_t value);
QV_EXPORT void LineBorderWidthSetter(RuntimeObject* shape, int32_t value);
QV_EXPORT void LineLineColorSetter(RuntimeObject* shape, uint32_t value);
