/*
 * Makes a runtime shape for each call of the translator, fills in its fields and hands it to the
 * group. The box shapes share one placing step, and lines and figure edges share another. Pixels,
 * text and font names still point into the metafile's record when they arrive, so they are copied
 * or converted before the call returns.
 */
#include "graphics/metafiles/MetafileShapes.h"

#include <windows.h>

#include <cstring>
#include <memory>
#include <new>

#include "graphics/pictures/Picture.h"
#include "graphics/surfaces/PackedDib.h"
#include "graphics/vector/Shapes.h"
#include "strings/encodings/WideText.h"

namespace {

constexpr uint32_t kFaceNameUnits = 32;

// Without a pen the border gets both width 0 and opacity 0. With a brush only the fill colour is
// written and the fill opacity stays as the new shape had it, so a caller that needs a certain
// opacity sets it after this.
void ApplyStyle(Object2DFields* shape, const EmfStyle& style) {
  shape->borderColor = style.borderColor;
  shape->borderWidth = style.hasPen ? style.borderWidth : 0;
  shape->borderOpacity = style.hasPen ? 1.0 : 0;
  if (style.hasBrush)
    shape->fillColor = style.fillColor;
  else
    shape->fillOpacity = 0;
  shape->scale = 1.0;
  shape->rotation = 0;
}

// The shape's box and style; nil when the shape cannot be made.
template <typename Fields>
Fields* PlaceBox(RuntimeObject* shape, const EmfBox& box, const EmfStyle& style) {
  auto* fields = ShapeFieldsAs<Fields>(shape);
  if (!fields) return nullptr;
  // The cast holds only for field types that begin with a RectShapeFields, so a new type used with
  // this template must keep that layout.
  RectShapeFields* rect = reinterpret_cast<RectShapeFields*>(fields);
  rect->shape.x = box.x;
  rect->shape.y = box.y;
  rect->width = box.width;
  rect->height = box.height;
  ApplyStyle(&rect->shape, style);
  return fields;
}

// The curve comes back without a style: Line applies one itself, while Figure leaves its edges
// plain and styles the figure that holds them.
RuntimeObject* NewLine(const EmfLine& line) {
  RuntimeObject* curve = NewCurveShape();
  if (auto* fields = ShapeFieldsAs<CurveShapeFields>(curve)) {
    fields->shape.x = line.x1;
    fields->shape.y = line.y1;
    fields->x2 = line.x2;
    fields->y2 = line.y2;
  }
  return curve;
}

// A Picture of the DIB whose pieces come from the record; nil when they do
// not hold a whole DIB.
RuntimeObject* PictureOfDib(const EmfDib& dib) {
  // The two pieces may lie apart in the record, but a packed DIB has them back to back. With 40
  // bytes of info and 400 of bits, the first pixel byte lands at offset 40 of 440.
  size_t size = size_t(dib.infoSize) + dib.bitsSize;
  std::unique_ptr<uint8_t[]> packed(new (std::nothrow) uint8_t[size]);
  if (!packed) return nullptr;
  std::memcpy(packed.get(), dib.info, dib.infoSize);
  std::memcpy(packed.get() + dib.infoSize, dib.bits, dib.bitsSize);
  return NewPictureWithImage(DrawableFromDib(packed.get(), size, false));
}

// Text in the ANSI code page, as the metafile's writer had it.
MORVstring FromAnsi(const uint8_t* bytes, uint32_t count) {
  if (!count) return MORVstring();
  const char* text = reinterpret_cast<const char*>(bytes);
  // The first call only measures. The length is explicit, so no terminator is needed or counted,
  // and a failure returns 0, which leaves the buffer nil and the result empty.
  int units = MultiByteToWideChar(CP_ACP, 0, text, int(count), nullptr, 0);
  std::unique_ptr<wchar_t[]> wide(units > 0 ? new (std::nothrow) wchar_t[units] : nullptr);
  if (!wide || MultiByteToWideChar(CP_ACP, 0, text, int(count), wide.get(), units) != units) return MORVstring();
  return Utf8FromWide(wide.get(), units);
}

MORVstring FromUtf16(const uint8_t* bytes, uint32_t units) {
  std::unique_ptr<wchar_t[]> wide(units ? new (std::nothrow) wchar_t[units] : nullptr);
  if (!wide) return MORVstring();
  // Copying gives aligned units, whereas the record's bytes may start at an odd address. Zero
  // units never get here, as they allocate no buffer.
  std::memcpy(wide.get(), bytes, size_t(units) * 2);
  return Utf8FromWide(wide.get(), int32_t(units));
}

// The limit is tested before the bytes, so a name that fills all 32 units without a terminator is
// taken whole and nothing past its 64 bytes is read. A unit ends the name only when both its bytes
// are 0, so 41 00 00 00 is one unit long.
MORVstring FaceName(const uint8_t* face) {
  uint32_t units = 0;
  while (units < kFaceNameUnits && (face[2 * units] || face[2 * units + 1])) ++units;
  return FromUtf16(face, units);
}

// The field's old string is released first, then the field takes over the reference that the value
// held.
void Replace(StringRecord** field, MORVstring value) {
  StringRelease(*field);
  *field = value.Detach();
}

}  // namespace

void MetafileShapes::Rect(const EmfBox& box, const EmfStyle& style) {
  RuntimeObject* shape = NewRectShape();
  PlaceBox<RectShapeFields>(shape, box, style);
  GroupAdopt(group_, shape);
}

void MetafileShapes::Oval(const EmfBox& box, const EmfStyle& style) {
  RuntimeObject* shape = NewOvalShape();
  PlaceBox<OvalShapeFields>(shape, box, style);
  GroupAdopt(group_, shape);
}

void MetafileShapes::RoundRect(const EmfBox& box, const EmfStyle& style, double cornerWidth, double cornerHeight) {
  RuntimeObject* shape = NewRoundRectShape();
  if (auto* fields = PlaceBox<RoundRectShapeFields>(shape, box, style)) {
    fields->cornerWidth = cornerWidth;
    fields->cornerHeight = cornerHeight;
  }
  GroupAdopt(group_, shape);
}

void MetafileShapes::Pie(const EmfBox& box, const EmfStyle& style, double startAngle, double arcAngle) {
  RuntimeObject* shape = NewArcShape();
  if (auto* fields = PlaceBox<ArcShapeFields>(shape, box, style)) {
    fields->startAngle = startAngle;
    fields->arcAngle = arcAngle;
  }
  GroupAdopt(group_, shape);
}

void MetafileShapes::Line(const EmfLine& line, const EmfStyle& style) {
  RuntimeObject* curve = NewLine(line);
  if (Object2DFields* fields = ShapeFieldsOf(curve)) ApplyStyle(fields, style);
  GroupAdopt(group_, curve);
}

void MetafileShapes::Figure(double x, double y, const EmfStyle& style, const EmfLine* lines, uint32_t count) {
  RuntimeObject* figure = NewFigureShape();
  Group2DFields* fields = Group2DFieldsOf(figure);
  if (!fields) return;
  // The style goes on the figure, not on the edges added below.
  ApplyStyle(&fields->shape, style);
  fields->items.SetCapacity(count);
  for (uint32_t i = 0; i < count; ++i) GroupAdopt(figure, NewLine(lines[i]));
  fields->shape.x = x;
  fields->shape.y = y;
  GroupAdopt(group_, figure);
}

// The image's top-left corner lies at the drawing's origin whatever the
// record's rectangle.
void MetafileShapes::Pixmap(const EmfBox& box, const EmfStyle& style, const EmfDib& dib) {
  // The picture is made first, so a DIB that cannot be read adds no shape at all.
  RuntimeObject* image = PictureOfDib(dib);
  if (!image) return;
  RuntimeObject* shape = NewPixmapShape();
  auto* fields = PlaceBox<PixmapShapeFields>(shape, box, style);
  if (!fields) {
    // No shape took the image over, so its reference is given up here; on success it moves into
    // the field without another lock.
    RuntimeUnlockObject(image);
    return;
  }
  fields->image = image;
  // This must follow PlaceBox, which sets the opacity to 0 when the style has no brush.
  fields->rect.shape.fillOpacity = 1.0;
  // The cast cuts fractions off: a width of 99.6 gives 99.
  fields->sourceWidth = static_cast<int32_t>(box.width);
  fields->sourceHeight = static_cast<int32_t>(box.height);
  // A shape's position is its centre, so half the size puts the top-left corner at 0, 0: a box of
  // 100 by 40 is centred at 50, 20. This replaces the position PlaceBox stored.
  fields->rect.shape.x = box.width / 2;
  fields->rect.shape.y = box.height / 2;
  GroupAdopt(group_, shape);
}

void MetafileShapes::Text(const EmfText& text) {
  RuntimeObject* shape = NewStringShape();
  auto* fields = ShapeFieldsAs<StringShapeFields>(shape);
  if (!fields) return;
  fields->shape.x = text.x;
  fields->shape.y = text.y;
  fields->shape.fillColor = text.color;
  Replace(&fields->text, text.wide ? FromUtf16(text.chars, text.count) : FromAnsi(text.chars, text.count));
  // Without a selected font the shape keeps the text attributes it was made with.
  if (const EmfFont* font = text.font) {
    // A LOGFONT gives a character height as a negative number, so -16 becomes size 16.
    fields->textSize = -double(font->height);
    // 700 is FW_BOLD, so a semibold 600 stays plain.
    fields->bold = font->weight >= 700;
    fields->italic = font->italic;
    fields->underline = font->underline;
    Replace(&fields->textFont, FaceName(font->faceName));
  }
  GroupAdopt(group_, shape);
}
