// Metafile bytes walked record by record as the enumeration walks them (by
// each record's nSize, the handle count from the header) into the
// translator: everything a shape is handed lies inside its record.
#include "FuzzInput.h"
#include "graphics/metafiles/EmfTranslator.h"

namespace {

class CheckingSink : public EmfShapeSink {
 public:
  void Within(const uint8_t* record, uint32_t size) {
    record_ = record;
    end_ = record + size;
  }
  void Rect(const EmfBox&, const EmfStyle& style) override { Check(style); }
  void Oval(const EmfBox&, const EmfStyle& style) override { Check(style); }
  void RoundRect(const EmfBox&, const EmfStyle& style, double, double) override { Check(style); }
  void Pie(const EmfBox&, const EmfStyle& style, double, double) override { Check(style); }
  void Line(const EmfLine&, const EmfStyle& style) override {
    Check(style);
    FUZZ_EXPECT(!style.hasBrush);
  }
  void Figure(double, double, const EmfStyle& style, const EmfLine* lines, uint32_t count) override {
    Check(style);
    FUZZ_EXPECT(count == 0 || lines);
    for (uint32_t i = 0; i < count; ++i) sum_ += lines[i].x1 + lines[i].y2;
  }
  void Pixmap(const EmfBox&, const EmfStyle&, const EmfDib& dib) override {
    Inside(dib.info, dib.infoSize);
    Inside(dib.bits, dib.bitsSize);
  }
  void Text(const EmfText& text) override {
    Inside(text.chars, uint64_t(text.count) * (text.wide ? 2 : 1));
    if (!text.font) return;
    // The face name is read up to its first zero, at most 32 units; it lies
    // in the font's own creation record, which is no longer the current one.
    for (int i = 0; i < 64; ++i) sum_ += text.font->faceName[i];
  }

 private:
  void Inside(const uint8_t* p, uint64_t n) {
    FUZZ_EXPECT(p >= record_ && p <= end_ && n <= uint64_t(end_ - p));
    for (uint64_t i = 0; i < n; ++i) sum_ += p[i];
  }
  void Check(const EmfStyle& style) {
    FUZZ_EXPECT(style.hasPen || style.borderWidth == 0);
    FUZZ_EXPECT(!style.hasPen || style.borderWidth != 0);
  }
  const uint8_t* record_ = nullptr;
  const uint8_t* end_ = nullptr;
  volatile double sum_ = 0;
};

uint32_t Load32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ExactCopy bytes(data, size);
  CheckingSink sink;
  EmfTranslator translator(&sink);
  uint32_t handles = size >= 58 ? bytes.Data()[56] | bytes.Data()[57] << 8 : 0;
  for (size_t at = 0; size - at >= 8;) {
    const uint8_t* record = bytes.Data() + at;
    uint32_t recordSize = Load32(record + 4);
    if (recordSize < 8 || recordSize > size - at) break;
    sink.Within(record, recordSize);
    translator.Translate(record, recordSize, handles);
    at += recordSize;
  }
  return 0;
}
