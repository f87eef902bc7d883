// List text in both line-end modes, whole or first line only: every field lies
// inside the input in order, holds no Tab and no line end of its mode, has an
// index below 255, and the column count asked for stays within 1 to 64.
#include "FuzzInput.h"
#include "listbox/rows/ListText.h"

namespace {

class Checked : public ListTextFields {
 public:
  Checked(const uint8_t* text, size_t n, ListLineEnd lineEnd) : text_(text), n_(n), lineEnd_(lineEnd) {}
  void Field(uint32_t line, uint32_t index, const uint8_t* bytes, size_t n) override {
    FUZZ_EXPECT(index < kListCellColumns);
    FUZZ_EXPECT(bytes >= next_ && bytes + n <= text_ + n_);
    FUZZ_EXPECT(line >= line_);
    for (size_t i = 0; i < n; ++i) {
      FUZZ_EXPECT(bytes[i] != '\t');
      bool lf = i + 1 < n && bytes[i + 1] == '\n';
      if (bytes[i] == '\r') FUZZ_EXPECT(lineEnd_ == ListLineEnd::CrLf && !lf);
    }
    next_ = bytes + n;
    line_ = line;
  }

 private:
  const uint8_t* text_;
  size_t n_;
  ListLineEnd lineEnd_;
  const uint8_t* next_ = text_;
  uint32_t line_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (ListLineEnd lineEnd : {ListLineEnd::CrLf, ListLineEnd::Cr})
    for (bool firstLineOnly : {false, true}) {
      Checked fields(data, size, lineEnd);
      ListTextShape shape = SplitListText(data, size, lineEnd, firstLineOnly, fields);
      if (firstLineOnly) FUZZ_EXPECT(shape.lines <= 1);
      int32_t columns = ColumnsForText(1, shape);
      FUZZ_EXPECT(columns >= 1 && columns <= kListMaxColumns);
    }
  size_t rest = 0;
  size_t line = FirstCrLfLine(data, size, &rest);
  FUZZ_EXPECT(line <= size && rest <= size && (rest == size || rest == line + 2));
  return 0;
}
