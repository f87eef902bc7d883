#include <cmath>

#include "graphics/port/GraphicsPort.h"
#include "strings/classic/StringDerivations.h"
#include "strings/classic/StringOps.h"

namespace {

// How much wider than an "a" a byte of the encoding is guessed to draw, and
// the first step of the search around that guess.
struct Estimate {
  double factor;
  int32_t step;
};

Estimate EstimateFor(TextEncodingCode encoding) {
  if (encoding == kEncodingASCII) return {1.0, 1};
  if (encoding == kEncodingUTF8) return {1.1, 6};
  if (encoding == kEncodingUTF16 || encoding == kEncodingUTF16BE || encoding == kEncodingUTF16LE) return {2.0, 2};
  return {1.8, 2};
}

bool IsLowSurrogateAt(const MORVstring& text, int32_t offset, bool bigEndian) {
  const uint8_t* bytes = text.DataPtr() + offset;
  uint16_t unit = bigEndian ? uint16_t(bytes[0] << 8 | bytes[1]) : uint16_t(bytes[1] << 8 | bytes[0]);
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The start of the character holding the offset; a UTF-16 pair counts as
// one character.
int32_t CharacterStart(const MORVstring& text, int32_t offset) {
  int32_t start = GetStringOps()->CharStart(text.Record(), offset);
  TextEncodingCode encoding = text.Encoding();
  bool utf16 = encoding == kEncodingUTF16 || encoding == kEncodingUTF16LE || encoding == kEncodingUTF16BE;
  if (utf16 && start >= 2 && start + 2 <= static_cast<int32_t>(text.ByteLength()) &&
      IsLowSurrogateAt(text, start, encoding == kEncodingUTF16BE))
    start -= 2;
  return start;
}

// The first character start after `start`, or `limit` when none comes before it.
int32_t NextCharacterStart(const MORVstring& text, int32_t start, int32_t limit) {
  for (int32_t at = start + 1; at < limit; ++at)
    if (CharacterStart(text, at) == at) return at;
  return limit;
}

class PrefixMeasure {
 public:
  PrefixMeasure(GraphicsPort* port, const MORVstring& text, int32_t width) : port_(port), text_(text), width_(width) {}
  bool Fits(int32_t bytes) { return bytes == 0 || port_->StringWidth(StringLeftBytes(text_, bytes), false) < width_; }

 private:
  GraphicsPort* port_;
  const MORVstring& text_;
  int32_t width_;
};

// The longest prefix narrower than the width, searched from a guess: first
// steps of doubling size away from it bracket the answer between a prefix
// that fits (low) and one that does not (high), then the bracket is halved.
int32_t LongestFittingPrefix(GraphicsPort* port, const MORVstring& text, int32_t width) {
  int32_t length = static_cast<int32_t>(text.ByteLength());
  Estimate estimate = EstimateFor(text.Encoding());
  double a = port->StringWidth(MORVstring("a", kEncodingASCII), false);
  double guess = a > 0 ? std::trunc(width / (a * estimate.factor)) : 0;
  int32_t g = CharacterStart(text, guess < 0 ? 0 : guess > length ? length : static_cast<int32_t>(guess));
  PrefixMeasure measure(port, text, width);
  int32_t low = 0, high = length;
  if (measure.Fits(g)) {
    low = g;
    for (int32_t step = estimate.step; low + step < high; step *= 2) {
      int32_t probe = CharacterStart(text, low + step);
      if (probe <= low) continue;
      if (!measure.Fits(probe)) {
        high = probe;
        break;
      }
      low = probe;
    }
  } else {
    high = g;
    for (int32_t step = estimate.step; high - step > low; step *= 2) {
      int32_t probe = CharacterStart(text, high - step);
      if (measure.Fits(probe)) {
        low = probe;
        break;
      }
      high = probe;
    }
  }
  for (;;) {
    int32_t middle = CharacterStart(text, low + (high - low) / 2);
    if (middle <= low) middle = NextCharacterStart(text, low, high);
    if (middle >= high) return low;
    (measure.Fits(middle) ? low : high) = middle;
  }
}

bool IsBlank(uint8_t byte) { return byte == ' ' || byte == '\t'; }

// The cut moves back to the last blank (when there is one) and forward past
// the blanks there, so the next line starts with a non-blank.
int32_t BreakAtWord(const MORVstring& text, int32_t count) {
  const uint8_t* bytes = text.DataPtr();
  int32_t length = static_cast<int32_t>(text.ByteLength());
  for (int32_t at = count; at >= 1; --at) {
    if (at >= length || !IsBlank(bytes[at])) continue;
    count = at;
    break;
  }
  while (count < length && IsBlank(bytes[count])) ++count;
  return count;
}

}  // namespace

int32_t FitTextToWidth(GraphicsPort* port, const MORVstring& text, int32_t width, bool breakAtWords) {
  if (!port) return 0;
  int32_t length = static_cast<int32_t>(text.ByteLength());
  if (port->StringWidth(text, false) < width) return length;
  int32_t count = LongestFittingPrefix(port, text, width);
  return breakAtWords ? BreakAtWord(text, count) : count;
}

void DrawStringWithEllipsis(GraphicsPort* port, const MORVstring& text, int32_t x, int32_t y, int32_t width,
                            const MORVstring& ellipsis, int32_t reserved) {
  if (!port || !port->Surface()) return;
  port->BeginDrawing();
  port->SelectFont();
  uint8_t styleBits = port->StyleBits();
  MORVstring shown = text;
  if (static_cast<int32_t>(port->StringWidth(text, false)) > width) {
    int32_t ellipsisWidth = static_cast<int32_t>(port->StringWidth(ellipsis, false));
    if (ellipsisWidth >= width) {
      shown = MORVstring();
    } else {
      MORVstring utf8 = StringToUtf8(text);
      int32_t fitting = FitTextToWidth(port, utf8, width - ellipsisWidth, false);
      shown = StringConcat(StringLeftBytes(utf8, fitting), ellipsis);
    }
  }
  if (!shown.IsEmpty()) port->DrawString(shown, x, y, reserved);
  port->SetStyleBits(styleBits);
}
