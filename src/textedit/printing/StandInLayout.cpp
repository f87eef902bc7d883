#include "textedit/printing/StandInLayout.h"

namespace {

bool IsLineEnd(char16_t unit) { return unit == u'\r' || unit == u'\n'; }
bool IsSpace(char16_t unit) { return unit == u' ' || unit == u'\t'; }

// Measures and breaks one line of the text.
class LineBreaker {
 public:
  LineBreaker(const LaidOutText& text, RunMeasure& measure) : text_(text), measure_(measure) {}

  // The width of units [from, to), run by run.
  int32_t Width(int32_t from, int32_t to) {
    int32_t width = 0;
    for (int32_t start = from; start < to;) {
      int32_t end = start;
      while (end < to && text_.runs[end] == text_.runs[start]) ++end;
      width += measure_.Width(text_.runs[start], &text_.units[start], end - start);
      start = end;
    }
    return width;
  }

  // The end of the line from `from` on: after its last whole word and the
  // spaces behind it, or after the line end that closes it.
  int32_t LineEnd(int32_t from, int32_t width) {
    const int32_t length = text_.Length();
    int32_t end = from;
    while (end < length && !IsLineEnd(text_.units[end])) {
      int32_t wordEnd = end;
      while (wordEnd < length && !IsSpace(text_.units[wordEnd]) && !IsLineEnd(text_.units[wordEnd])) ++wordEnd;
      if (Width(from, wordEnd) > width) return end > from ? end : WithinWord(from, wordEnd, width);
      while (wordEnd < length && IsSpace(text_.units[wordEnd])) ++wordEnd;
      end = wordEnd;
    }
    return end < length ? end + 1 : end;
  }

 private:
  // A word wider than the line: the units of it that fit, at least one.
  int32_t WithinWord(int32_t from, int32_t wordEnd, int32_t width) {
    int32_t end = from + 1;
    while (end < wordEnd && Width(from, end + 1) <= width) ++end;
    return end;
  }

  const LaidOutText& text_;
  RunMeasure& measure_;
};

}  // namespace

void LaidOutText::Append(int32_t run, const char16_t* text, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    if (text[i] == u'\n' && !units.empty() && units.back() == u'\r') continue;
    units.push_back(text[i]);
    runs.push_back(run);
  }
}

LaidOutBlock LayOutBlock(const LaidOutText& text, RunMeasure& measure, int32_t first, int32_t width,
                         int32_t height) {
  LaidOutBlock block{{}, first < 0 ? 0 : first};
  LineBreaker breaker(text, measure);
  int32_t top = 0;
  while (block.next < text.Length()) {
    const int32_t from = block.next, end = breaker.LineEnd(from, width);
    LaidOutLine line{top, 0, {}};
    int32_t ascent = 0, descent = 0, x = 0;
    for (int32_t start = from; start < end;) {
      int32_t pieceEnd = start;
      while (pieceEnd < end && text.runs[pieceEnd] == text.runs[start] && !IsLineEnd(text.units[pieceEnd])) ++pieceEnd;
      int32_t a = 0, d = 0;
      measure.Metrics(text.runs[start], &a, &d);
      if (a > ascent) ascent = a;
      if (d > descent) descent = d;
      if (pieceEnd > start) {
        line.pieces.push_back({text.runs[start], start, pieceEnd - start, x});
        x += breaker.Width(start, pieceEnd);
      }
      start = pieceEnd > start ? pieceEnd : start + 1;
    }
    if (top + ascent + descent > height) break;
    line.baseline = top + ascent;
    top += ascent + descent;
    block.lines.push_back(line);
    block.next = end;
  }
  return block;
}
