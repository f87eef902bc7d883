#include "strings/numbers/ValParser.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "strings/numbers/RadixText.h"

namespace {

bool IsBlank(uint8_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(uint8_t c) { return c >= '0' && c <= '9'; }
bool IsExponentMarker(uint8_t c) { return c == 'e' || c == 'E' || c == 'd' || c == 'D'; }
bool IsSign(uint8_t c) { return c == '+' || c == '-'; }

void SetFlag(uint8_t* invalid, uint8_t value) {
  if (invalid) *invalid = value;
}

// The part of the text looked at.
struct Cursor {
  const uint8_t* p;
  const uint8_t* end;
  bool AtEnd() const { return p == end; }
};

// The text up to the limit, without the leading blanks.
Cursor Blankless(const uint8_t* text, size_t n) {
  if (n > kValTextLimit) n = kValTextLimit;
  const uint8_t* end = text + n;
  const uint8_t* p = text;
  while (p < end && IsBlank(*p)) ++p;
  return {p, end};
}

// The same, ended at the first zero byte.
Cursor Trimmed(const uint8_t* text, size_t n) {
  if (n > kValTextLimit) n = kValTextLimit;
  const uint8_t* end = static_cast<const uint8_t*>(memchr(text, 0, n));
  return Blankless(text, end ? static_cast<size_t>(end - text) : n);
}

double RadixValue(Cursor c, uint8_t* invalid) {
  Radix radix;
  switch (c.p[1] | 0x20) {
    case 'h': radix = Radix::Hexadecimal; break;
    case 'o': radix = Radix::Octal; break;
    case 'b': radix = Radix::Binary; break;
    default:
      SetFlag(invalid, 1);
      return 0;
  }
  uint32_t bits = ParseRadixText(radix, c.p + 2, static_cast<int32_t>(c.end - c.p - 2), invalid);
  return static_cast<int32_t>(bits);
}

// How far the first significant digit of a decimal form lies from the point:
// the count of integer digits from it, or minus the zeros that lead the fraction.
int32_t MagnitudeExponent(const uint8_t* p, const uint8_t* end) {
  while (p < end && *p == '0') ++p;
  if (p < end && IsDigit(*p)) {
    int32_t digits = 0;
    for (; p < end && IsDigit(*p); ++p) ++digits;
    return digits;
  }
  int32_t zeros = 0;
  if (p < end && *p == '.')
    for (++p; p < end && *p == '0'; ++p) ++zeros;
  return -zeros;
}

constexpr int32_t kShortDigits = 19;
constexpr int32_t kWordDigits = 9;

constexpr uint64_t kIntegerPowers[] = {1,         10,         100,         1000,
                                       10000,     100000,     1000000,     10000000,
                                       100000000, 1000000000, 10000000000};

// The significant digits of a mantissa (from the first nonzero one) as one
// integer while there are at most kShortDigits: the first nine in 32 bits, the
// rest in 64, so short forms need no 64-bit arithmetic.
struct Significand {
  uint32_t leading = 0;
  uint64_t trailing = 0;
  int32_t count = 0;

  bool Short() const { return count <= kShortDigits; }
  bool InWord() const { return count <= kWordDigits; }
  uint64_t Value() const { return uint64_t{leading} * kIntegerPowers[count - kWordDigits] + trailing; }
};

// A decimal form as read: where its mantissa and exponent lie.
// The three places are always set by the reading.
struct DecimalForm {
  const uint8_t* begin;        // the first mantissa byte after the sign
  const uint8_t* mantissaEnd;
  const uint8_t* end;          // past the exponent, when it has digits
  Significand digits;
  int32_t fractionDigits = 0;
  int32_t exponent = 0;                  // as written, saturated at 100000
  bool negative = false;
  bool digitSeen = false;
};

// Leading zeros are skipped, the next nine digits go in a tight 32-bit loop
// (locals, which stay in registers), any further ones the 64-bit way.
const uint8_t* ReadDigits(const uint8_t* p, const uint8_t* end, Significand& digits) {
  int32_t count = digits.count;
  if (count == 0)
    while (p < end && *p == '0') ++p;
  uint32_t leading = digits.leading;
  for (; count < kWordDigits && p < end && IsDigit(*p); ++p, ++count) leading = leading * 10 + (*p - '0');
  digits.leading = leading;
  for (; p < end && IsDigit(*p); ++p)
    if (++count <= kShortDigits) digits.trailing = digits.trailing * 10 + (*p - '0');
  digits.count = count;
  return p;
}

DecimalForm ReadDecimalForm(Cursor c) {
  DecimalForm form;
  if (!c.AtEnd() && IsSign(*c.p)) form.negative = *c.p++ == '-';
  form.begin = c.p;
  const uint8_t* q = ReadDigits(form.begin, c.end, form.digits);
  form.digitSeen = q != form.begin;
  if (q < c.end && *q == '.') {
    const uint8_t* fraction = q + 1;
    q = ReadDigits(fraction, c.end, form.digits);
    form.fractionDigits = static_cast<int32_t>(q - fraction);
    form.digitSeen = form.digitSeen || q != fraction;
  }
  form.mantissaEnd = q;
  if (q < c.end && IsExponentMarker(*q)) {
    const uint8_t* e = q + 1;
    bool exponentNegative = e < c.end && IsSign(*e) && *e++ == '-';
    if (e < c.end && IsDigit(*e)) {
      for (; e < c.end && IsDigit(*e); ++e)
        if (form.exponent < 100000) form.exponent = form.exponent * 10 + (*e - '0');
      if (exponentNegative) form.exponent = -form.exponent;
      q = e;
    }
  }
  form.end = q;
  return form;
}

// Powers of ten that a double holds exactly.
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int32_t kExactPowerLimit = 22;
constexpr uint64_t kExactIntegerLimit = uint64_t{1} << 53;

// The low mantissa bits an x87 result has when it lies exactly halfway between
// two doubles.
constexpr uint32_t kDroppedBits = 0x7FF;
constexpr uint32_t kMidpointBits = 0x400;

static_assert(std::numeric_limits<long double>::digits == 64, "x87 extended precision");

// The x87 control word's rounding-mode and precision bits when it rounds to
// nearest at 53 or 64 bits, as a process starts; a host may have changed them.
constexpr uint16_t kX87RoundingBits = 0x0E00;
constexpr uint16_t kX87NearestWide = 0x0200;

bool X87RoundsToNearestWide() {
  uint16_t control;
  __asm__ volatile("fnstcw %0" : "=m"(control));
  return (control & kX87RoundingBits) == kX87NearestWide;
}

// The integer and the power of ten are exact, so one x87 product or quotient
// rounds once to 64 bits of mantissa and the store rounds again to 53. Every
// double midpoint is a 64-bit value, so a 64-bit result that is not itself a
// midpoint lies on the same side of each one as the exact value and the second
// rounding gives the correctly rounded double; a result on a midpoint may come
// from either side and is left to the general conversion. (Where the x87 is
// set to round to 53 bits, its one rounding is already the double's; other
// rounding modes and precisions go the general way.)
bool ExactShortDecimal(long double integer, int32_t exponent, double* value) {
  if (exponent < -kExactPowerLimit || exponent > kExactPowerLimit || !X87RoundsToNearestWide())
    return false;
  long double exact = exponent < 0 ? integer / kExactPowers[-exponent] : integer * kExactPowers[exponent];
  uint32_t mantissa;
  memcpy(&mantissa, &exact, sizeof mantissa);
  if ((mantissa & kDroppedBits) == kMidpointBits) return false;
  *value = static_cast<double>(exact);  // the second rounding
  return true;
}

// Nine digits or fewer go to the x87 as a 32-bit integer: a 64-bit load of a
// value stored as two 32-bit halves stalls.
bool ShortDecimalValue(const DecimalForm& form, double* value) {
  long double integer;
  if (form.digits.InWord())
    integer = static_cast<int32_t>(form.digits.leading);
  else if (form.digits.Short() && form.digits.Value() <= kExactIntegerLimit)
    integer = static_cast<int64_t>(form.digits.Value());
  else
    return false;
  return ExactShortDecimal(integer, form.exponent - form.fractionDigits, value);
}

// The form handed to the general conversion from the text's own bytes; only a
// "d" exponent is copied, to become "e". Overflow gives infinity, underflow zero.
double GeneralDecimalValue(const DecimalForm& form) {
  const char* first = reinterpret_cast<const char*>(form.begin);
  const char* last = reinterpret_cast<const char*>(form.end);
  char buffer[kValTextLimit + 1];
  if (form.end != form.mantissaEnd && (*form.mantissaEnd | 0x20) == 'd') {
    size_t n = static_cast<size_t>(form.end - form.begin);
    memcpy(buffer, form.begin, n);
    buffer[form.mantissaEnd - form.begin] = 'e';
    first = buffer;
    last = buffer + n;
  }
  double value = 0;
  auto result = std::from_chars(first, last, value, std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range)
    value = MagnitudeExponent(form.begin, form.mantissaEnd) + form.exponent > 0 ? HUGE_VAL : 0.0;
  return value;
}

// The decimal form read so far, the sign kept apart; shortRoute tells whether
// the exact short route answered. Reading stops at a zero byte, which belongs
// to no part of the form.
double DecimalValue(Cursor c, bool& shortRoute) {
  DecimalForm form = ReadDecimalForm(c);
  shortRoute = false;
  if (!form.digitSeen) return 0;
  double value;
  shortRoute = ShortDecimalValue(form, &value);
  if (!shortRoute) value = GeneralDecimalValue(form);
  return form.negative ? -value : value;
}

// Check mode: digits and "," in the integer part, a fraction, an exponent whose
// digits may be mixed with blanks.
bool IsWellFormed(Cursor c) {
  if (c.AtEnd()) return false;
  uint8_t first = *c.p;
  if (!IsDigit(first) && !IsSign(first) && first != '.') return false;
  bool inFraction = false;
  if (IsSign(first) || first == '.') {
    inFraction = first == '.';
    if (++c.p == c.end) return false;
  }
  bool integerDigit = false;
  for (; !inFraction && !c.AtEnd(); ++c.p) {
    if (IsDigit(*c.p)) integerDigit = true;
    else if (*c.p == '.') inFraction = true;
    else if (IsExponentMarker(*c.p) && integerDigit) break;
    else if (*c.p != ',') return false;
  }
  while (inFraction && !c.AtEnd() && IsDigit(*c.p)) ++c.p;
  if (c.AtEnd()) return true;
  if (!IsExponentMarker(*c.p)) return false;
  if (++c.p == c.end) return false;
  if (IsSign(*c.p)) ++c.p;
  for (; !c.AtEnd(); ++c.p)
    if (!IsDigit(*c.p) && !IsBlank(*c.p)) return false;
  return true;
}

int DigitValue(uint8_t c) {
  if (IsDigit(c)) return c - '0';
  if ((c | 0x20) >= 'a' && (c | 0x20) <= 'f') return (c | 0x20) - 'a' + 10;
  return 99;
}

}  // namespace

double ValParse(const uint8_t* text, size_t n, uint8_t* invalid) {
  if (!text) {
    SetFlag(invalid, 1);
    return 0;
  }
  // A decimal form ends at a zero byte by itself, so only the radix forms and
  // the check mode look for one.
  Cursor c = invalid ? Trimmed(text, n) : Blankless(text, n);
  if (c.end - c.p >= 2 && *c.p == '&') return RadixValue(invalid ? c : Trimmed(text, n), invalid);
  if (invalid) *invalid = IsWellFormed(c) ? 0 : 1;
  bool shortRoute;
  return DecimalValue(c, shortRoute);
}

bool ValShortDecimal(const uint8_t* text, size_t n, double* value) {
  if (!text) return false;
  Cursor c = Blankless(text, n);
  if (c.end - c.p >= 2 && *c.p == '&') return false;
  bool shortRoute;
  *value = DecimalValue(c, shortRoute);
  return shortRoute;
}

int64_t CLongParse(const uint8_t* text, size_t n) {
  if (!text || n == 0) return 0;
  const uint8_t* p = text;
  const uint8_t* end = text + n;
  unsigned radix = 10;
  bool negative = false;
  if (*p == '&') {
    if (n < 2) return 0;
    switch (p[1] | 0x20) {
      case 'b': radix = 2; break;
      case 'h': radix = 16; break;
      case 'o': radix = 8; break;
      default: return 0;
    }
    p += 2;
  } else if (*p == '-') {
    negative = true;
    ++p;
  }
  uint64_t accumulator = 0;
  for (; p < end; ++p) {
    unsigned digit = static_cast<unsigned>(DigitValue(*p));
    if (digit >= radix) break;
    accumulator = accumulator * radix + digit;
  }
  return static_cast<int64_t>(negative ? 0 - accumulator : accumulator);
}
