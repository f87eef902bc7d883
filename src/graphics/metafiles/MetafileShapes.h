#pragma once
// The metafile importer makes its shapes through this header.
#include "core/objects/RuntimeObject.h"
#include "graphics/metafiles/EmfTranslator.h"

// Appends a runtime shape to the group for every translated record.
class MetafileShapes : public EmfShapeSink {
 public:
  explicit MetafileShapes(RuntimeObject* group) : group_(group) {}
  void Rect(const EmfBox& box, const EmfStyle& style) override;
  void Oval(const EmfBox& box, const EmfStyle& style) override;
  void RoundRect(const EmfBox& box, const EmfStyle& style, double cornerWidth, double cornerHeight) override;
  void Pie(const EmfBox& box, const EmfStyle& style, double startAngle, double arcAngle) override;
  void Line(const EmfLine& line, const EmfStyle& style) override;
  void Figure(double x, double y, const EmfStyle& style, const EmfLine* lines, uint32_t count) override;
  void Pixmap(const EmfBox& box, const EmfStyle& style, const EmfDib& dib) override;
  void Text(const EmfText& text) override;

 private:
  RuntimeObject* group_;  // borrowed
};
