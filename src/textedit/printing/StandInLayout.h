#pragma once
// The stand-in formatter's line breaking: plain C++, measured through an interface.
#include <cstddef>
#include <cstdint>
#include <vector>

// What the layout needs to know of the drawn text: widths of pieces of one
// run and each run's height above and below the baseline.
class RunMeasure {
 public:
  virtual ~RunMeasure() = default;
  virtual int32_t Width(int32_t run, const char16_t* units, int32_t count) = 0;
  virtual void Metrics(int32_t run, int32_t* ascent, int32_t* descent) = 0;
};

// The text as the stand-in counts it: UTF-16 units, CR LF kept as one CR, each
// unit with the run it comes from.
struct LaidOutText {
  std::vector<char16_t> units;
  std::vector<int32_t> runs;

  void Append(int32_t run, const char16_t* text, size_t count);
  int32_t Length() const { return static_cast<int32_t>(units.size()); }
};

// One piece of a line in one run, and its left edge from the line's start.
struct LinePiece {
  int32_t run;
  int32_t first;
  int32_t count;
  int32_t x;
};

struct LaidOutLine {
  int32_t top;       // from the block's top
  int32_t baseline;  // from the block's top
  std::vector<LinePiece> pieces;
};

struct LaidOutBlock {
  std::vector<LaidOutLine> lines;
  int32_t next;  // the first unit not laid out
};

// As many whole lines as fit in width by height from unit `first` on: lines
// break after the spaces that follow a word, at line ends, and inside a word
// only when it alone is wider than the block (at least one unit a line).
// Spaces at the end of a line may pass the width.
LaidOutBlock LayOutBlock(const LaidOutText& text, RunMeasure& measure, int32_t first, int32_t width,
                         int32_t height);
