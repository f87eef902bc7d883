#pragma once
// The metafile importer turns enhanced-metafile records into shapes through
// this header. Plain C++ (no windows.h), so it also builds natively for
// fuzzing: every read of a record is checked against the record's own size.
#include <cstddef>
#include <cstdint>
#include <memory>

// Border and fill of a shape from the selected pen and brush.
struct EmfStyle {
  bool hasPen;
  uint32_t borderColor;  // 0x00RRGGBB
  double borderWidth;    // 0 without a pen
  bool hasBrush;         // without one the shape's fill is 0
  uint32_t fillColor;
};

// A shape box around its centre, in the records' logical coordinates.
struct EmfBox {
  double x, y, width, height;
};

struct EmfLine {
  double x1, y1, x2, y2;
};

// A DIB in two pieces, both inside their record: the BITMAPINFO (header and
// colour table) and the pixel rows that follow it in a packed DIB.
struct EmfDib {
  const uint8_t* info;
  uint32_t infoSize;
  const uint8_t* bits;
  uint32_t bitsSize;
};

// The selected font, read from its creation record.
struct EmfFont {
  int32_t height;
  int32_t weight;
  bool italic;
  bool underline;
  const uint8_t* faceName;  // up to 32 UTF-16LE units, ended by the first 0
};

struct EmfText {
  double x, y;  // the reference point
  uint32_t color;
  const uint8_t* chars;  // inside the record
  uint32_t count;        // units: UTF-16LE pairs when wide, else bytes in the ANSI code page
  bool wide;
  const EmfFont* font;  // nil when none is selected
};

// Where the translated shapes go, in record order.
class EmfShapeSink {
 public:
  virtual ~EmfShapeSink() = default;
  virtual void Rect(const EmfBox& box, const EmfStyle& style) = 0;
  virtual void Oval(const EmfBox& box, const EmfStyle& style) = 0;
  virtual void RoundRect(const EmfBox& box, const EmfStyle& style, double cornerWidth, double cornerHeight) = 0;
  virtual void Pie(const EmfBox& box, const EmfStyle& style, double startAngle, double arcAngle) = 0;
  // A straight curve with the pen and no brush.
  virtual void Line(const EmfLine& line, const EmfStyle& style) = 0;
  // A figure at (x, y) made of straight curves.
  virtual void Figure(double x, double y, const EmfStyle& style, const EmfLine* lines, uint32_t count) = 0;
  // A pixmap whose image's top-left corner lies at the drawing's origin.
  virtual void Pixmap(const EmfBox& box, const EmfStyle& style, const EmfDib& dib) = 0;
  virtual void Text(const EmfText& text) = 0;
};

// Record types translated; every other type is skipped.
enum EmfRecordType : uint32_t {
  kEmrHeader = 1,
  kEmrPolygon = 3,
  kEmrSetTextColor = 24,
  kEmrMoveToEx = 27,
  kEmrSelectObject = 37,
  kEmrCreatePen = 38,
  kEmrCreateBrushIndirect = 39,
  kEmrEllipse = 42,
  kEmrRectangle = 43,
  kEmrRoundRect = 44,
  kEmrPie = 47,
  kEmrLineTo = 54,
  kEmrStretchBlt = 77,
  kEmrStretchDIBits = 81,
  kEmrExtCreateFontIndirectW = 82,
  kEmrExtTextOutA = 83,
  kEmrExtTextOutW = 84,
  kEmrPolygon16 = 86,
};

// The importer's state across one enumeration: the selected pen, brush and
// font, the text colour, the current position and the handle table of the
// metafile's creation records. The records it points into must live as long
// as the enumeration (they are the enumeration's own buffers).
class EmfTranslator {
 public:
  explicit EmfTranslator(EmfShapeSink* sink) : sink_(sink) {}
  // One record of `size` bytes (its nSize); `objectCount` is the
  // enumeration's count of handles, taken at the header record. A record too
  // short for what it says is skipped.
  void Translate(const uint8_t* record, uint32_t size, uint32_t objectCount);

 private:
  enum Kind : uint32_t { kNone = 0, kPen = 1, kBrush = 2, kFont = 3 };
  struct Entry {
    uint32_t kind;
    const uint8_t* object;  // the LOGPEN, LOGBRUSH or LOGFONTW inside its record
  };

  void Reset(uint32_t objectCount);
  void Create(const uint8_t* record, uint32_t size, Kind kind, uint32_t objectBytes);
  void Select(uint32_t index);
  EmfStyle Style() const;
  void Box(const uint8_t* record, uint32_t type);
  void Polygon(const uint8_t* record, uint32_t size, bool shortPoints);
  void LineTo(const uint8_t* record);
  void Bitmap(const uint8_t* record, uint32_t size, uint32_t type);
  void Text(const uint8_t* record, uint32_t size, bool wide);

  EmfShapeSink* sink_;
  const uint8_t* pen_ = nullptr;
  const uint8_t* brush_ = nullptr;
  const uint8_t* font_ = nullptr;
  uint32_t textColor_ = 0;
  int32_t positionX_ = 0, positionY_ = 0;
  std::unique_ptr<Entry[]> table_;
  uint32_t capacity_ = 0, count_ = 0;
};

// Pie angles from the box and the start and end points: the start angle as
// computed (not normalised) and the signed sweep to the end point.
void EmfPieAngles(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t xs, int32_t ys, int32_t xe,
                  int32_t ye, double* startAngle, double* arcAngle);
// A COLORREF (0x00BBGGRR) as a colour value (0x00RRGGBB).
inline uint32_t EmfColor(uint32_t colorRef) {
  return (colorRef & 0xFF) << 16 | (colorRef & 0xFF00) | (colorRef >> 16 & 0xFF);
}
