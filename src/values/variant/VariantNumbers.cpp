#include "values/variant/VariantNumbers.h"

#include <cmath>

#include "strings/numbers/NumberStrings.h"

namespace {

constexpr double kTwo63 = 9223372036854775808.0;

bool IsZeroExponent(const uint8_t* text, uint32_t from, uint32_t length) {
  for (uint32_t i = from; i < length; ++i)
    if (text[i] != '0') return false;
  return true;
}

}  // namespace

int32_t TruncateToInt32(double value) {
  if (!(value > -2147483649.0 && value < 2147483648.0)) return INT32_MIN;
  return static_cast<int32_t>(value);
}

int64_t TruncateToInt64Checked(double value) {
  if (!(value >= -kTwo63 && value < kTwo63)) return INT64_MIN;
  return static_cast<int64_t>(value);
}

uint32_t TruncateToLowWord(double value) {
  return static_cast<uint32_t>(static_cast<uint64_t>(TruncateToInt64Checked(value)));
}

uint64_t TruncateToUInt64(double value) {
  if (value >= kTwo63)
    return static_cast<uint64_t>(TruncateToInt64Checked(value - kTwo63)) + (uint64_t{1} << 63);
  return static_cast<uint64_t>(TruncateToInt64Checked(value));
}

MORVstring FloatBoxText(double value) {
  MORVstring text = NumberToStr(NumberMode::Exponent, 17, value);
  const uint8_t* bytes = text.DataPtr();
  uint32_t length = text.ByteLength();
  uint32_t e = length;
  while (e > 0 && bytes[e - 1] != 'e') --e;
  if (e == 0) return text;
  uint32_t mantissaEnd = e - 1;
  uint32_t digits = e < length && (bytes[e] == '+' || bytes[e] == '-') ? e + 1 : e;
  uint32_t suffixLength = IsZeroExponent(bytes, digits, length) ? 0 : length - mantissaEnd;
  uint32_t i = mantissaEnd;  // one past the last mantissa character
  while (i > 1 && bytes[i - 1] == '0') --i;
  if (i > 1 && bytes[i - 1] == '.') ++i;  // keep one zero after the point
  MORVstring result = MORVstring::FromBytes(nullptr, i + suffixLength, kEncodingASCII);
  uint8_t* out = const_cast<uint8_t*>(result.DataPtr());
  for (uint32_t k = 0; k < i; ++k) out[k] = bytes[k];
  for (uint32_t k = 0; k < suffixLength; ++k) out[i + k] = bytes[mantissaEnd + k];
  return result;
}

int64_t ParseCurrencyString(const MORVstring& text) {
  const uint8_t* p = text.DataPtr();
  const uint8_t* end = p + text.ByteLength();
  while (p < end && (*p == ' ' || *p == '\t')) ++p;
  bool negative = p < end && *p == '-';
  if (negative) ++p;
  int64_t units = 0;
  bool any = false;
  for (; p < end && *p >= '0' && *p <= '9'; ++p, any = true) units = units * 10 + (*p - '0');
  int64_t scale = 10000;
  units *= scale;
  if (p < end && *p == '.') {
    for (++p; p < end && *p >= '0' && *p <= '9' && scale > 1; ++p, any = true) {
      scale /= 10;
      units += (*p - '0') * scale;
    }
  }
  if (!any || p != end) return 0;
  return negative ? -units : units;
}
