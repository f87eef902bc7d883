#pragma once
// Graphics, vector pictures and the GDI+ port draw shapes through this header.
#include <cstdint>

#include "core/objects/RuntimeObject.h"
#include "graphics/plotting/ShapeOutlines.h"

class GraphicsPort;

// Turns shapes into calls on a port for one drawing call: outlines become
// filled polygons and polylines, thick borders filled bands; only unrotated
// ovals, pixmaps and strings use the port's own primitives. The origin is
// added to every coordinate but those of polygons, which the port places
// itself. Each plot leaves the port's drawing state as it found it.
class ShapePlotter {
 public:
  ShapePlotter(GraphicsPort* port, int32_t originX, int32_t originY)
      : port_(port), originX_(originX), originY_(originY) {}
  ShapePlotter(const ShapePlotter&) = delete;
  ShapePlotter& operator=(const ShapePlotter&) = delete;
  virtual ~ShapePlotter() = default;

  // The shape moved by (x, y) for the call, its members with it.
  virtual void Plot(RuntimeObject* shape, double x, double y);
  // A group draws its items in order while depth lasts; nil draws nothing.
  virtual void PlotShape(RuntimeObject* shape, int32_t depth);
  // Arcs and curves.
  virtual void PlotOpenShape(RuntimeObject* shape);
  virtual void PlotOval(RuntimeObject* shape);
  // Rectangles, round rectangles and ovals that are not axis-aligned.
  virtual void PlotClosedShape(RuntimeObject* shape);
  virtual void PlotString(RuntimeObject* shape);
  virtual void PlotPixmap(RuntimeObject* shape);
  virtual void PlotFigure(RuntimeObject* shape);
  // Fills the closed outline and draws its border, the port's opacity kept.
  virtual void PlotPolygon(RuntimeObject* shape, const PointList& points);

 protected:
  GraphicsPort* Port() const { return port_; }
  int32_t OriginX() const { return originX_; }
  int32_t OriginY() const { return originY_; }
  // Whether the fill or the border is drawn on this port; when it is, the
  // port has its opacity and colour.
  bool BeginFill(const Object2DFields& shape);
  bool BeginBorder(const Object2DFields& shape);
  // A filled polygon of the points, rounded to the nearest pixel or truncated.
  void FillPoints(const PointList& points, bool round);
  // A line through the first `count` points, from the last of them when
  // closed; rounded, the origin added.
  void TracePoints(const PointList& points, uint32_t count, bool closed);

 private:
  GraphicsPort* port_;
  int32_t originX_;
  int32_t originY_;
};

// The box that holds a width x height rectangle at (left, top) turned about
// its centre by the angle, a pixel to spare all round, never left of or above
// the surface's top-left.
void RotatedBounds(int32_t* left, int32_t* top, int32_t* width, int32_t* height, double angle);
