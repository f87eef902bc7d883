/*
 * Turns doubles and scaled integers into plain ASCII text. NumberToStr picks the fixed or exponent
 * form and works out the decimals, then NumberText converts and tidies the result, and trailing
 * zeros are trimmed last because only the finished text shows them. CurrencyText stands apart and
 * uses integer arithmetic alone, so no rounding enters.
 */
#include "strings/numbers/NumberText.h"

#include <charconv>
#include <cmath>

#include "strings/numbers/ScaledNumberText.h"

namespace {

constexpr int32_t kMaxIntegerDigits = 310;  // the largest finite double, sign included
constexpr int32_t kConversionSlack = 16;    // point, exponent and sign
constexpr size_t kLocalRoom = 512;

bool EndsWithNaN(const GrowableBytes& text) {
  // Testing just the last three letters, in either case, also matches a NaN with a sign in front.
  size_t n = text.Length();
  if (n < 3) return false;
  return (text[n - 3] | 0x20) == 'n' && (text[n - 2] | 0x20) == 'a' && (text[n - 1] | 0x20) == 'n';
}

bool IsNegativeZeroText(const GrowableBytes& text) {
  if (text.Length() < 2 || text[0] != '-') return false;
  for (size_t i = 1; i < text.Length(); ++i)
    if (text[i] != '0' && text[i] != '.') return false;
  return true;
}

// "1.5e+05" becomes "1.5e+5" and "2.5e+00" becomes "2.5e+".
void DropExponentZeros(GrowableBytes& text) {
  size_t i = 0;
  while (i < text.Length() && text[i] != 'e') ++i;
  if (i + 1 >= text.Length() || (text[i + 1] != '+' && text[i + 1] != '-')) return;
  size_t sign = i + 1;
  while (sign + 1 < text.Length() && text[sign + 1] == '0') text.Erase(sign + 1);
}

void TrimFractionZeros(GrowableBytes& text) {
  while (text.Length() && text.Last() == '0') text.Truncate(text.Length() - 1);
  if (text.Length() && text.Last() == '.') text.Truncate(text.Length() - 1);
}

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
constexpr double kClearOfAPower = 1e-9;

}  // namespace

// Where magnitude lies clearly between two powers of ten, the table answers:
// the rounding of at most fifteen divisions stays far inside that margin.
// Near a power, the divisions themselves decide.
int32_t IntegerDigitCount(double magnitude) {
  if (!std::isfinite(magnitude)) return 0;
  if (magnitude < 1.0) return 0;
  for (int32_t j = 1; j < 16; ++j) {
    if (magnitude >= kPowersOfTen[j]) continue;
    bool clear = magnitude >= kPowersOfTen[j - 1] * (1 + kClearOfAPower) &&
                 magnitude < kPowersOfTen[j] * (1 - kClearOfAPower);
    if (clear) return j;
    break;
  }
  // Reached near a power of ten and from 1e15 up. For 1000 the quotients are 100, 10, 1 and 0.1,
  // so k is 4.
  int32_t k = 0;
  while (magnitude >= 1.0) {
    magnitude /= 10.0;
    ++k;
  }
  return k;
}

void NumberText(GrowableBytes& out, bool fixed, int32_t digits, double value) {
  out.Clear();
  // Negative zero compares equal to 0.0, so this assignment replaces it with positive zero and no
  // "-" is printed.
  if (value == 0.0) value = 0.0;
  int32_t precision = fixed ? digits : digits - 1;
  if (precision < 0) precision = 0;
  // The fixed part is 326 bytes, so a precision up to 186 stays within the 512 bytes on the stack.
  size_t room = static_cast<size_t>(precision) + kMaxIntegerDigits + kConversionSlack;
  // Room for the widest text, on the stack unless a huge precision asks more.
  char local[kLocalRoom];
  GrowableBytes wide;
  char* first = room <= sizeof local ? local : reinterpret_cast<char*>(wide.Extend(room));
  if (!first) return;
  out.Append(first, NumberCharsText(first, room, fixed, precision, value));
  if (!fixed) DropExponentZeros(out);
  if (EndsWithNaN(out)) {
    out.Clear();
    out.Append("NaN");
  } else if (IsNegativeZeroText(out)) {
    // For example, -0.001 with two decimals converts to "-0.00" and leaves here as "0.00".
    out.Erase(0);
  }
}

void NumberToStr(GrowableBytes& out, NumberMode mode, int32_t digits, double value) {
  if (value == 0.0) value = 0.0;
  double magnitude = std::fabs(value);
  bool exponent = mode == NumberMode::Exponent ||
                  (mode == NumberMode::Automatic &&
                   (magnitude > 1e6 || (magnitude > 0.0 && magnitude < 1e-5)));
  if (exponent) {
    NumberText(out, false, digits, value);
    return;
  }
  int32_t k = IntegerDigitCount(magnitude);
  // The integer digits use up part of the significant digits: 1234.5 with 7 digits has k = 4 and 3
  // decimals, giving "1234.500" before trimming.
  int32_t decimals = k > digits ? 0 : digits - k;
  NumberText(out, true, decimals, value);
  // With no decimals there is no point to stop the trimming, and "100" would shrink to "1".
  if (decimals > 0) TrimFractionZeros(out);
}

void CurrencyText(GrowableBytes& out, int64_t tenThousandths) {
  out.Clear();
  bool negative = tenThousandths < 0;
  // Negating in unsigned arithmetic also works for the smallest int64_t, whose magnitude has no
  // signed form.
  uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(tenThousandths)
                                : static_cast<uint64_t>(tenThousandths);
  char digits[24];
  // Four leading zeros pad small values so the fraction always has four digits.
  char* end = std::to_chars(digits + 4, digits + sizeof digits, magnitude).ptr;
  for (int i = 0; i < 4; ++i) digits[i] = '0';
  char* fraction = end - 4;
  // Below 10000 the integer part is a single padding zero. A magnitude of 25 leaves "000025" in
  // the buffer: the fraction is "0025", the integer the "0" before it, and the result "0.0025".
  char* integer = magnitude < 10000 ? fraction - 1 : digits + 4;
  char* fractionEnd = end;
  while (fractionEnd > fraction && fractionEnd[-1] == '0') --fractionEnd;
  if (negative) out.Append('-');
  out.Append(integer, fraction - integer);
  if (fractionEnd > fraction) {
    out.Append('.');
    out.Append(fraction, fractionEnd - fraction);
  }
}
