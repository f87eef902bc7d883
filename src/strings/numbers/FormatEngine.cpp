#include "strings/numbers/FormatEngine.h"

#include <cmath>
#include <cstring>

#include "strings/numbers/NumberText.h"

namespace {

constexpr char kScientificName[] = "scientific";
constexpr char kScientificPicture[] = "-#.000000E+";

ByteSpan SpanOf(const char* text) {
  return {reinterpret_cast<const uint8_t*>(text), strlen(text)};
}

bool IsScientific(ByteSpan spec) {
  if (spec.length != sizeof kScientificName - 1) return false;
  for (size_t i = 0; i < spec.length; ++i)
    if ((spec.data[i] | 0x20) != kScientificName[i]) return false;
  return true;
}

// Bytes of the UTF-8 character at i, never past the end.
size_t CharLength(ByteSpan text, size_t i) {
  uint8_t lead = text.data[i];
  size_t n = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  return n < text.length - i ? n : text.length - i;
}

struct SectionShape {
  int32_t integerPlaces = 0;   // P
  int32_t decimalPlaces = 0;   // N
  size_t exponentMarks = 0;    // each "E" shows the whole exponent
  bool percent = false;
  bool grouping = false;
  bool exponent = false;
};

SectionShape MeasureSection(ByteSpan section) {
  SectionShape shape;
  bool inFraction = false;
  for (size_t i = 0; i < section.length; ++i) {
    uint8_t c = section.data[i];
    if (c == '\\') {
      // Skip what the writer shows as the literal, so both see the same placeholders.
      if (i + 1 < section.length) i += CharLength(section, i + 1);
    } else if (c == '#' || c == '0') {
      if (!shape.exponent) ++(inFraction ? shape.decimalPlaces : shape.integerPlaces);
    } else if (c == '.') {
      inFraction = true;
    } else if (c == '%') {
      shape.percent = true;
    } else if (c == ',') {
      shape.grouping = true;
    } else if (c == 'E' || c == 'e') {
      shape.exponent = true;
      ++shape.exponentMarks;
    }
  }
  return shape;
}

size_t FindByte(const GrowableBytes& text, uint8_t byte) {
  size_t i = 0;
  while (i < text.Length() && text[i] != byte) ++i;
  return i;
}

// Drops the zeros that end the mantissa (before the exponent at e) or the
// fixed text, stopping at ".".
void TrimDecimalZeros(GrowableBytes& text, size_t e) {
  if (e < text.Length()) {
    while (e > 0 && text[e - 1] == '0') text.Erase(--e);
    return;
  }
  while (text.Length() && text.Last() == '0') text.Truncate(text.Length() - 1);
}

// The most bytes the writer can give for a section over a text of tLength
// with `integers` integer digits: each section byte at most one of its own, a
// separator before each integer placeholder and between the integer digits,
// the integer digits without placeholders, the decimal point once and the
// exponent once per mark.
size_t WrittenBound(ByteSpan section, const SectionShape& shape,
                    const FormatSeparators& separators, size_t tLength, size_t integers) {
  uint64_t separated = uint64_t(shape.integerPlaces) + integers;
  uint64_t bound = uint64_t(section.length) + separated * separators.thousands.length + integers +
                   separators.decimal.length + uint64_t(shape.exponentMarks) * tLength;
  return bound < SIZE_MAX / 2 ? size_t(bound) : SIZE_MAX / 2;
}

constexpr size_t kLocalRoom = 256;

class SectionWriter {
 public:
  SectionWriter(GrowableBytes& out, const FormatSeparators& separators, ByteSpan section,
                const SectionShape& shape, const GrowableBytes& digits, bool negative,
                bool positive)
      : out_(out), separators_(separators), section_(section), shape_(shape), t_(digits),
        negative_(negative), positive_(positive) {
    // One pass finds the point and the exponent; fixed digits hold no "e".
    size_t n = t_.Length();
    d_ = e_ = n;
    for (size_t i = 0; i < n; ++i) {
      uint8_t c = t_[i];
      if (c == '.' && d_ == n) {
        d_ = i;
      } else if (c == 'e' && shape.exponent) {
        e_ = i;
        break;
      }
    }
    hasExponent_ = e_ < n;
    if (d_ > e_) d_ = e_;
  }

  // Writes into room set aside once for the widest result (on the stack when
  // it is small), so no byte is checked on its own.
  void Write() {
    uint8_t local[kLocalRoom];
    size_t bound = WrittenBound(section_, shape_, separators_, t_.Length(), d_);
    bool onStack = bound <= sizeof local;
    uint8_t* first = onStack ? local : out_.Extend(bound);
    if (!first) return;
    p_ = first;
    for (size_t i = 0; i < section_.length; ++i) i = WriteAt(i);
    if (onStack) out_.Append(local, size_t(p_ - local));
    else out_.Truncate(size_t(p_ - out_.Data()));
  }

 private:
  // Handles the character at i; returns the index of the last byte used.
  size_t WriteAt(size_t i) {
    uint8_t c = section_.data[i];
    switch (c) {
      case '\\':
        return AppendLiteral(i + 1);
      case '#':
      case '0':
        Placeholder(c == '0');
        return i;
      case '.':
        if (!inFraction_) {
          Put(separators_.decimal);
          inFraction_ = true;
          j_ = 0;
        }
        return i;
      case '+':
        if (negative_) Put('-');
        else if (positive_) Put('+');
        return i;
      case '-':
        if (negative_) Put('-');
        return i;
      case '%':
      case '(':
      case ')':
        Put(c);
        return i;
      case 'E':
      case 'e':
        return hasExponent_ ? Exponent(i) : i;
      default:
        return i;
    }
  }

  void Put(uint8_t byte) { *p_++ = byte; }
  // Separators, one character and an exponent: a few bytes each.
  void Put(const uint8_t* bytes, size_t n) {
    for (size_t k = 0; k < n; ++k) p_[k] = bytes[k];
    p_ += n;
  }
  void Put(ByteSpan bytes) { Put(bytes.data, bytes.length); }

  // A "\" at the very end of the section shows nothing.
  size_t AppendLiteral(size_t at) {
    if (at >= section_.length) return at;
    size_t n = CharLength(section_, at);
    Put(section_.data + at, n);
    return at + n - 1;
  }

  void Placeholder(bool zero) {
    if (!exponentDone_) {
      if (inFraction_) FractionDigit(zero);
      else IntegerDigit(zero);
    }
    ++j_;
  }

  void FractionDigit(bool zero) {
    size_t i = d_ + 1 + j_;
    if (i < e_) Put(t_[i]);
    else if (zero) Put('0');
  }

  // Integer placeholder j of P stands for digit j - P + d; a separator goes
  // before it where P - j, the digits from it to the point, is a multiple of
  // three (j < P here, so that count is small and positive).
  void IntegerDigit(bool zero) {
    int64_t p = shape_.integerPlaces, d = static_cast<int64_t>(d_);
    if (j_ == 0 && d > p) {
      LeadingDigits(static_cast<size_t>(d - p + 1));
      return;
    }
    int64_t i = j_ - p + d;
    if (shape_.grouping && digitShown_ && static_cast<int32_t>(p - j_) % 3 == 0)
      separatorPending_ = true;
    if (i >= 0) AppendDigit(t_[static_cast<size_t>(i)]);
    else if (zero) AppendDigit('0');
    else separatorPending_ = false;
  }

  // The integer digits that have no placeholder of their own.
  void LeadingDigits(size_t count) {
    for (size_t q = 0; q < count; ++q) {
      if (shape_.grouping && q > 0 && (d_ - q) % 3 == 0) Put(separators_.thousands);
      Put(t_[q]);
    }
    digitShown_ = true;
  }

  void AppendDigit(uint8_t digit) {
    if (separatorPending_) Put(separators_.thousands);
    separatorPending_ = false;
    Put(digit);
    digitShown_ = true;
  }

  size_t Exponent(size_t i) {
    Put(section_.data[i]);
    exponentDone_ = true;
    const uint8_t* x = t_.Data() + e_ + 1;
    size_t xLength = t_.Length() - e_ - 1;
    bool signed_ = xLength && (x[0] == '+' || x[0] == '-');
    uint8_t next = i + 1 < section_.length ? section_.data[i + 1] : 0;
    if (next == '+') {
      if (!signed_) Put('+');
      ++i;
    } else if (next == '-') {
      if (xLength && x[0] == '+') ++x, --xLength;
      ++i;
    }
    Put(x, xLength);
    return i;
  }

  GrowableBytes& out_;
  const FormatSeparators& separators_;
  ByteSpan section_;
  const SectionShape& shape_;
  const GrowableBytes& t_;
  bool negative_, positive_;
  uint8_t* p_ = nullptr;
  size_t e_ = 0, d_ = 0;
  bool hasExponent_ = false;
  bool inFraction_ = false, digitShown_ = false, exponentDone_ = false;
  bool separatorPending_ = false;
  int64_t j_ = 0;
};

// T: the magnitude with exactly the section's decimals, its trailing zeros
// dropped and its exponent completed to a sign and at least one digit.
void SectionDigits(GrowableBytes& t, const SectionShape& shape, double magnitude) {
  if (shape.exponent) NumberText(t, false, shape.decimalPlaces + 1, magnitude);
  else NumberText(t, true, shape.decimalPlaces, magnitude);
  if (!shape.exponent) {
    if (shape.decimalPlaces > 0) TrimDecimalZeros(t, t.Length());
    return;
  }
  size_t e = FindByte(t, 'e');
  bool marked = e < t.Length();
  if (shape.decimalPlaces > 0) TrimDecimalZeros(t, e);
  if (!marked) return;
  if (t.Last() == 'e') t.Append("+0");
  else if (t.Last() == '+' || t.Last() == '-') t.Append('0');
}

}  // namespace

FormatSeparators DefaultFormatSeparators() { return {SpanOf(","), SpanOf(".")}; }

ByteSpan SelectFormatSection(int sign, ByteSpan spec) {
  if (IsScientific(spec)) return SpanOf(kScientificPicture);
  size_t first = spec.length, second = spec.length;
  for (size_t i = 0; i < spec.length && second == spec.length; ++i) {
    if (spec.data[i] == '\\') ++i;
    else if (spec.data[i] == ';') (first == spec.length ? first : second) = i;
  }
  if (first == spec.length) return spec;
  ByteSpan positive{spec.data, first};
  if (sign > 0) return positive;
  if (sign < 0) return {spec.data + first + 1, second - first - 1};
  if (second == spec.length) return positive;
  return {spec.data + second + 1, spec.length - second - 1};
}

void FormatNumber(GrowableBytes& out, const FormatSeparators& separators, ByteSpan spec,
                  double value) {
  out.Clear();
  int sign = value > 0 ? 1 : value < 0 ? -1 : 0;
  ByteSpan section = SelectFormatSection(sign, spec);
  SectionShape shape = MeasureSection(section);
  double magnitude = std::fabs(value);
  if (shape.percent) magnitude *= 100.0;
  if (!std::isfinite(magnitude)) {
    // Infinities and NaN keep their C spelling ("inf", "-inf", "NaN").
    NumberText(out, true, 0, sign < 0 ? -magnitude : magnitude);
    return;
  }
  GrowableBytes digits;
  SectionDigits(digits, shape, magnitude);
  if (digits.Failed()) return;
  SectionWriter(out, separators, section, shape, digits, sign < 0, sign > 0).Write();
}
