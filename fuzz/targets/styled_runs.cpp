// The in-memory styled text over any run texts: bytes drive attribute
// changes, inserts, appends, removals and reads of runs and paragraphs over
// texts in several encodings with every kind of line end. After each step the
// records start at 0 and follow each other without gaps, every text read is
// touched to its last byte, every paragraph lies in the whole text, and the
// stand-in formatter's lines of the runs move on and stay in the text.
#include <vector>

#include "FuzzInput.h"
#include "InputCap.h"
#include "textedit/printing/StandInLayout.h"
#include "textedit/styled/Paragraphs.h"
#include "textedit/styled/RunText.h"
#include "textedit/styled/StyleRunRecords.h"

namespace {

constexpr TextEncodingCode kEncodings[] = {kEncodingUTF8,    kEncodingUTF16,   kEncodingUTF16BE,
                                           kEncodingUTF32,   kEncodingASCII,   kEncodingShiftJIS,
                                           kEncodingUndetermined, kEncodingUTF32BE};

volatile uint32_t gTouched;

FUZZ_UNTRACED void Touch(const MORVstring& s) {
  uint32_t sum = 0;
  for (uint32_t i = 0; i < s.ByteLength(); ++i) sum += s.DataPtr()[i];
  gTouched = gTouched + sum;
}

// Small positions mostly, any 32-bit value now and then.
int32_t Position(FuzzInput& input) {
  uint8_t b = input.Byte();
  return b == 0xFF ? static_cast<int32_t>(input.Word()) : b % 24;
}

StyleRunValue TakeRun(FuzzInput& input) {
  StyleRunValue run;
  uint8_t flags = input.Byte();
  run.bold = flags & 1;
  run.italic = (flags >> 1) & 1;
  run.underline = (flags >> 2) & 1;
  run.color = (flags >> 3) & 3;
  run.size = static_cast<float>(flags >> 5);
  uint8_t bytes = input.Byte() % 16;
  TextEncodingCode encoding = kEncodings[input.Byte() % (sizeof kEncodings / sizeof kEncodings[0])];
  std::vector<uint8_t> text;
  for (uint8_t i = 0; i < bytes; ++i) {
    uint8_t b = input.Byte();
    // Line ends and plain letters often, any byte otherwise.
    text.push_back(b < 0x40 ? "\r\n\r\nab"[b % 6] : b);
  }
  run.text = MORVstring::FromBytes(text.data(), static_cast<uint32_t>(text.size()), encoding);
  if (flags & 0x80) run.font = MORVstring(flags & 0x40 ? "Arial" : "ARIAL", kEncodingASCII);
  return run;
}

StyleChange TakeChange(FuzzInput& input) {
  StyleChange change(input.Byte() % 7);  // 6 is no attribute
  uint8_t value = input.Byte();
  change.flag = value & 1;
  change.color = value % 3;
  change.size = static_cast<float>(value % 4);
  if (value & 0x80) change.font = MORVstring(value & 0x40 ? "Arial" : "Times", kEncodingUTF8);
  return change;
}

// The texts are touched once the steps are done: a step that leaves a record
// on a freed text is caught then, as the freed block stays poisoned.
FUZZ_UNTRACED void CheckRecords(const StyleRunRecords& records, bool touch) {
  int64_t expected = 0;
  for (int32_t i = 0; i < records.RecordCount(); ++i) {
    const StyleRunRecord& r = records.Record(i);
    FUZZ_EXPECT(r.start == expected && r.length >= 0);
    expected += r.length;
    if (!touch) continue;
    Touch(r.run.text);
    Touch(r.run.font);
  }
}

// Between steps the paragraph the input names is found and its alignment
// read; at the end also the first, the last and the one past it, each checked
// against the text's characters and paragraphs (every one of these a walk
// over the whole text).
void CheckParagraphs(StyleRunRecords& records, FuzzInput& input, bool atEnd) {
  MORVstring whole = records.WholeText();
  const int32_t named = Position(input);
  ParagraphSpan span{0, 0};
  if (!atEnd) {
    if (FindParagraph(whole, named, &span)) records.GetAlignment(span.start, span.end - span.start);
    FUZZ_EXPECT(span.start >= 0 && span.start <= span.end);
    return;
  }
  Touch(whole);
  const int32_t chars = RunTextChars(whole), count = CountParagraphs(whole);
  FUZZ_EXPECT(count >= 0 && count <= chars);
  for (int32_t index : {named, 0, count - 1, count}) {
    bool found = FindParagraph(whole, index, &span);
    FUZZ_EXPECT(found == (count > 0));
    if (found) FUZZ_EXPECT(span.start >= 0 && span.start <= span.end && span.end <= chars);
    if (found) records.GetAlignment(span.start, span.end - span.start);
  }
}

// Widths and heights from the input, zero and negative included.
class TakenMeasure : public RunMeasure {
 public:
  explicit TakenMeasure(FuzzInput& input) : unit_(int8_t(input.Byte())), ascent_(int8_t(input.Byte())) {}
  int32_t Width(int32_t run, const char16_t*, int32_t count) override { return (unit_ + run % 3) * count; }
  void Metrics(int32_t run, int32_t* ascent, int32_t* descent) override {
    *ascent = ascent_ + run % 2;
    *descent = 2;
  }

 private:
  int32_t unit_, ascent_;
};

// The runs' bytes, each taken as a UTF-16 unit: the layout reads units,
// whatever characters they stand for.
LaidOutText UnitsOf(StyleRunRecords& records) {
  LaidOutText text;
  for (int32_t i = 0; i < records.RunCount(); ++i) {
    const MORVstring& run = records.Run(i)->text;
    std::vector<char16_t> units(run.DataPtr(), run.DataPtr() + run.ByteLength());
    text.Append(i, units.data(), run.ByteLength());
  }
  return text;
}

void CheckLayout(StyleRunRecords& records, FuzzInput& input) {
  LaidOutText text = UnitsOf(records);
  TakenMeasure measure(input);
  int32_t first = Position(input), width = int8_t(input.Byte()) * 4, height = int8_t(input.Byte()) * 4;
  for (int blocks = 0; blocks < 8; ++blocks) {
    LaidOutBlock block = LayOutBlock(text, measure, first, width, height);
    FUZZ_EXPECT(block.next >= (first < 0 ? 0 : first) || first > text.Length());
    FUZZ_EXPECT(block.lines.empty() || block.next > first);
    for (const LaidOutLine& line : block.lines)
      for (const LinePiece& piece : line.pieces)
        FUZZ_EXPECT(piece.first >= 0 && piece.count > 0 && piece.first + piece.count <= text.Length());
    if (block.next <= first) break;
    first = block.next;
  }
}

void Step(StyleRunRecords& records, FuzzInput& input) {
  uint8_t op = input.Byte() % 10;
  int32_t start = Position(input), length = Position(input);
  bool mixed = false;
  switch (op) {
    case 0: case 1: {
      StyleChange change = TakeChange(input);
      records.SetAttribute(start, length, change);
      break;
    }
    case 2:
      records.GetFlag(start, length, input.Byte() % 4, &mixed);
      records.GetSize(start, length, &mixed);
      records.GetColor(start, length, nullptr);
      Touch(records.GetFont(start, length, &mixed));
      break;
    case 3: {
      const int32_t before = records.RunCount();
      bool inserted = records.InsertRun(start, TakeRun(input));
      FUZZ_EXPECT(inserted == (start >= 0 && start <= before));
      break;
    }
    case 4: records.AppendRun(TakeRun(input)); break;
    case 5: {
      const int32_t before = records.RunCount();
      FUZZ_EXPECT(records.RemoveRun(start) == (start >= 0 && start < before));
      break;
    }
    case 6: {
      const StyleRunValue* run = records.Run(start);
      int32_t at = 0, n = 0;
      FUZZ_EXPECT((run != nullptr) == records.RangeOfRun(start, &at, &n));
      if (run) Touch(run->text);
      break;
    }
    case 7: records.SetAlignment(start, length, input.Byte() % 4); break;
    case 8: CheckParagraphs(records, input, false); break;
    default: CheckLayout(records, input); break;  // normalizes the records first
  }
  CheckRecords(records, false);
}

}  // namespace

// A step reads the whole text again (a paragraph check joins every run, in
// UTF-8 once their encodings differ; a layout check lays every run out), so a
// run costs the square of its length: 64 bytes make ten steps or more, enough
// for a few runs in different encodings and line ends, changed and read.
FUZZ_INPUT_CAP(64)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  StyleRunRecords records;
  for (int steps = 0; input.RestSize() > 0 && steps < 200; ++steps) Step(records, input);
  CheckRecords(records, true);
  CheckParagraphs(records, input, true);
  return 0;
}
