/*
 * Turns the records of an enhanced metafile, one call at a time, into shapes, lines, images and
 * text on a sink. Translate checks a record's size and dispatches on its type. Creation records
 * fill an object table, selection picks the current pen, brush and font from it, and drawing
 * records combine these with their own coordinates. The header record must come first, because it
 * sizes the table and clears the state. Table entries and selected objects point into the record
 * bytes, so the records must stay in memory while later ones are translated.
 */
#include "graphics/metafiles/EmfTranslator.h"

#include <cmath>
#include <new>

namespace {

// Reads little-endian byte by byte, so the offset need not be aligned: 2C 01 00 00 gives 300.
// Nothing is bounds-checked here; the caller must have compared the record size first.
uint32_t U32(const uint8_t* p, uint32_t offset) {
  p += offset;
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
int32_t I32(const uint8_t* p, uint32_t offset) { return static_cast<int32_t>(U32(p, offset)); }
int16_t I16(const uint8_t* p, uint32_t offset) { return static_cast<int16_t>(p[offset] | p[offset + 1] << 8); }

// Whether `count` items of `itemBytes` starting at `offset` lie inside the record.
bool Fits(uint32_t size, uint64_t offset, uint64_t count, uint64_t itemBytes) {
  // The offset is tested first so that the subtraction cannot wrap, and the 64-bit product holds
  // even the largest 32-bit count times 8.
  return offset <= size && count * itemBytes <= size - offset;
}

// Record layouts: offsets from the start of each record.
constexpr uint32_t kRecordHead = 8;
constexpr uint32_t kBoxRecord = 24;    // rclBox or rclBounds at 8
constexpr uint32_t kPointsAt = 28;     // cptl/cpts at 24
// This and the two sizes below count the object alone. Create adds the 12 bytes before it, so a
// pen record needs at least 28.
constexpr uint32_t kLogPenBytes = 16;  // style, width (x, y), colour
constexpr uint32_t kLogBrushBytes = 12;
constexpr uint32_t kLogFontBytes = 92;
constexpr uint32_t kFaceNameAt = 28;  // inside the LOGFONTW
constexpr uint32_t kObjectAt = 12;    // the LOG* structure of a creation record
constexpr uint32_t kTextRecord = 76;  // EMREXTTEXTOUT with its EMRTEXT at 36

// The four coordinates of the RECTL at 8, each cut to 16 bits.
struct ShortBox {
  int32_t left, top, right, bottom;
};
ShortBox BoxAt8(const uint8_t* record) {
  return {I16(record, 8), I16(record, 12), I16(record, 16), I16(record, 20)};
}

// The sink takes a centre and a size: left 10, top 20, right 110, bottom 70 becomes centre (60,
// 45), 100 wide and 50 high. Halves survive because the arithmetic is in doubles.
EmfBox CentredBox(const ShortBox& b) {
  double width = b.right - b.left, height = b.bottom - b.top;
  return {b.left + width / 2, b.top + height / 2, width, height};
}

}  // namespace

void EmfPieAngles(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t xs, int32_t ys, int32_t xe,
                  int32_t ye, double* startAngle, double* arcAngle) {
  // Scaling y by width over height turns the ellipse into a circle before the angle is taken. In a
  // box of 200 by 100 with centre (100, 50), the point (200, 50) gives 0 and (100, 100) gives
  // atan2(100, 0), a quarter turn in radians. The arc is the plain difference of the two angles
  // and can be negative. The sums are 64-bit so that large coordinates do not overflow.
  int64_t cx = (int64_t(left) + right) / 2, cy = (int64_t(top) + bottom) / 2;
  double w = double(right) - left, h = double(bottom) - top;
  // A flat box would otherwise divide by zero.
  if (h == 0) h = 0.001;
  *startAngle = std::atan2((double(ys) - cy) * w / h, double(xs) - cx);
  *arcAngle = std::atan2((double(ye) - cy) * w / h, double(xe) - cx) - *startAngle;
}

// A record shorter than the fields its case reads is skipped, as is a type with no case. The
// handlers that take no size, Box and LineTo, rely on the checks made here.
void EmfTranslator::Translate(const uint8_t* record, uint32_t size, uint32_t objectCount) {
  if (!record || size < kRecordHead) return;
  uint32_t type = U32(record, 0);
  switch (type) {
    case kEmrHeader: return Reset(objectCount);
    case kEmrPolygon: return Polygon(record, size, false);
    case kEmrPolygon16: return Polygon(record, size, true);
    case kEmrSetTextColor:
      if (size >= 12) textColor_ = EmfColor(U32(record, 8));
      return;
    case kEmrMoveToEx:
      if (size < 16) return;
      positionX_ = I32(record, 8);
      positionY_ = I32(record, 12);
      return;
    case kEmrSelectObject:
      if (size >= 12) Select(U32(record, 8));
      return;
    case kEmrCreatePen: return Create(record, size, kPen, kLogPenBytes);
    case kEmrCreateBrushIndirect: return Create(record, size, kBrush, kLogBrushBytes);
    case kEmrExtCreateFontIndirectW: return Create(record, size, kFont, kLogFontBytes);
    case kEmrEllipse:
    case kEmrRectangle:
      if (size >= kBoxRecord) Box(record, type);
      return;
    case kEmrRoundRect:
      if (size >= 32) Box(record, type);
      return;
    case kEmrPie:
      if (size >= 40) Box(record, type);
      return;
    case kEmrLineTo:
      if (size >= 16) LineTo(record);
      return;
    case kEmrStretchBlt:
    case kEmrStretchDIBits: return Bitmap(record, size, type);
    case kEmrExtTextOutA: return Text(record, size, false);
    case kEmrExtTextOutW: return Text(record, size, true);
  }
}

void EmfTranslator::Reset(uint32_t objectCount) {
  pen_ = brush_ = font_ = nullptr;
  textColor_ = 0;
  positionX_ = positionY_ = 0;
  count_ = 0;
  table_.reset(objectCount ? new (std::nothrow) Entry[objectCount] : nullptr);
  // If the allocation fails the capacity is 0, so later creations are dropped and shapes are still
  // sent, without pen or brush.
  capacity_ = table_ ? objectCount : 0;
}

// An index the table has no room for is dropped: its object can then never
// be selected.
void EmfTranslator::Create(const uint8_t* record, uint32_t size, Kind kind, uint32_t objectBytes) {
  if (!Fits(size, kObjectAt, 1, objectBytes)) return;
  uint32_t index = U32(record, 8);
  if (index >= capacity_) return;
  // Indices may arrive with gaps, and the skipped slots are marked empty so that Select finds no
  // object there. With count_ at 1 and index 3, slots 1 and 2 are cleared and count_ becomes 4.
  for (uint32_t i = count_; i < index; ++i) table_[i] = {kNone, nullptr};
  if (index >= count_) count_ = index + 1;
  // Reusing an index replaces the entry, but an object already selected stays in effect until the
  // next selection.
  table_[index] = {kind, record + kObjectAt};
}

// Stock objects (the high bit set) and unknown indices change nothing.
void EmfTranslator::Select(uint32_t index) {
  if (index >= count_) return;
  const Entry& entry = table_[index];
  if (entry.kind == kPen) pen_ = entry.object;
  if (entry.kind == kBrush) brush_ = entry.object;
  if (entry.kind == kFont) font_ = entry.object;
}

EmfStyle EmfTranslator::Style() const {
  EmfStyle style = {};
  if (pen_) {
    int32_t wx = I32(pen_, 4), wy = I32(pen_, 8);
    // Two positive widths are averaged, so 3 and 5 give 4; otherwise the larger counts, so 3 and 0
    // give 3. A width of 0 becomes a thin 0.25 line below.
    double width = wx > 0 && wy > 0 ? (double(wx) + wy) / 2 : (wx > wy ? wx : wy);
    style.hasPen = true;
    style.borderColor = EmfColor(U32(pen_, 12));
    style.borderWidth = width == 0 ? 0.25 : width;
  }
  if (brush_) {
    style.hasBrush = true;
    style.fillColor = EmfColor(U32(brush_, 4));
  }
  return style;
}

void EmfTranslator::Box(const uint8_t* record, uint32_t type) {
  ShortBox b = BoxAt8(record);
  EmfBox box = CentredBox(b);
  EmfStyle style = Style();
  if (type == kEmrRectangle) return sink_->Rect(box, style);
  if (type == kEmrEllipse) return sink_->Oval(box, style);
  if (type == kEmrRoundRect) return sink_->RoundRect(box, style, I32(record, 24), I32(record, 28));
  double start, arc;
  EmfPieAngles(b.left, b.top, b.right, b.bottom, I32(record, 24), I32(record, 28), I32(record, 32),
               I32(record, 36), &start, &arc);
  sink_->Pie(box, style, start, arc);
}

// Lines from every even point to the next one: the figure's outline joins
// each line to the one before it, which gives back the whole polygon.
void EmfTranslator::Polygon(const uint8_t* record, uint32_t size, bool shortPoints) {
  if (size < kPointsAt) return;
  uint32_t n = U32(record, 24), pointBytes = shortPoints ? 4 : 8;
  // This bounds the count by the record's real size before it is used for the allocation and the
  // point offsets.
  if (!Fits(size, kPointsAt, n, pointBytes)) return;
  auto point = [&](uint32_t i, double* x, double* y) {
    uint32_t at = kPointsAt + i * pointBytes;
    *x = shortPoints ? I16(record, at) : I32(record, at);
    *y = shortPoints ? I16(record, at + 2) : I32(record, at + 4);
  };
  EmfStyle style = Style();
  double o = pen_ ? style.borderWidth / 2 : 0.5;
  // Five points give three lines, 0-1, 2-3 and 4-0, the last wrapping round through the modulo;
  // four points give 0-1 and 2-3.
  uint32_t lineCount = n / 2 + n % 2;
  std::unique_ptr<EmfLine[]> lines(lineCount ? new (std::nothrow) EmfLine[lineCount] : nullptr);
  if (lineCount && !lines) return;
  for (uint32_t i = 0, k = 0; i < n; i += 2, ++k) {
    EmfLine& line = lines[k];
    point(i, &line.x1, &line.y1);
    point((i + 1) % n, &line.x2, &line.y2);
    line.x1 += o, line.y1 += o, line.x2 += o, line.y2 += o;
  }
  double x = (double(I32(record, 8)) + I32(record, 16)) / 2, y = (double(I32(record, 12)) + I32(record, 20)) / 2;
  sink_->Figure(x, y, style, lines.get(), lineCount);
}

void EmfTranslator::LineTo(const uint8_t* record) {
  int32_t x = I32(record, 8), y = I32(record, 12);
  EmfStyle style = Style();
  // A line has no inside, so the selected brush is withheld from the sink.
  style.hasBrush = false;
  sink_->Line({double(positionX_), double(positionY_), double(x), double(y)}, style);
  // The end point becomes the start of the next line, so successive LineTo records form a
  // connected path.
  positionX_ = x;
  positionY_ = y;
}

// The DIB is taken from the record's own offsets and sizes; a record without
// a source bitmap, or whose pieces leave it, draws nothing.
void EmfTranslator::Bitmap(const uint8_t* record, uint32_t size, uint32_t type) {
  // The two record types keep the same four fields, offset and size of the header and then of the
  // bits, at different places: from 84 or from 48.
  uint32_t at = type == kEmrStretchBlt ? 84 : 48, least = type == kEmrStretchBlt ? 108 : 80;
  if (size < least) return;
  uint32_t offInfo = U32(record, at), infoSize = U32(record, at + 4);
  uint32_t offBits = U32(record, at + 8), bitsSize = U32(record, at + 12);
  if (!infoSize || !bitsSize || !Fits(size, offInfo, infoSize, 1) || !Fits(size, offBits, bitsSize, 1)) return;
  sink_->Pixmap(CentredBox(BoxAt8(record)), Style(), {record + offInfo, infoSize, record + offBits, bitsSize});
}

void EmfTranslator::Text(const uint8_t* record, uint32_t size, bool wide) {
  if (size < kTextRecord) return;
  uint32_t count = U32(record, 44), offString = U32(record, 48);
  // The count is in characters, so wide text needs twice as many bytes.
  if (!Fits(size, offString, count, wide ? 2 : 1)) return;
  EmfFont font = {};
  if (font_) {
    // Height, weight, italic and underline are read at their LOGFONTW offsets; the face name is
    // passed as a pointer into the creation record.
    font = {I32(font_, 0), I32(font_, 16), font_[20] != 0, font_[21] != 0, font_ + kFaceNameAt};
  }
  sink_->Text({double(I32(record, 36)), double(I32(record, 40)), textColor_, record + offString, count, wide,
               font_ ? &font : nullptr});
}
