/*
 * Writes and parses locale number text with ICU number formats. A call looks up its format in one
 * process-wide cache, keyed by locale name, style and pattern, and hands it to a small writer or
 * an ICU parse function; the formatter object itself holds just the locale name. Writers go
 * through IcuText, which may run them twice, so they must produce the same text each time. Writes
 * without a pattern answer the empty text on failure, while refused patterns and failed parses
 * answer an error value.
 */
#include "pelm/locale/NumberFormatterImpICU.h"

#include <cinttypes>
#include <cstdio>
#include <limits>

#include <unicode/utypes.h>

#include "core/exceptions/Assert.h"
#include "core/exceptions/ExceptionData.h"
#include "pelm/core/PelmExceptions.h"
#include "pelm/locale/FormatCache.h"
#include "pelm/locale/IcuHolders.h"
#include "pelm/locale/IcuText.h"
#include "strings/text/TextConversion.h"
#include "values/numbers/RuntimeNumericFoundation.h"

namespace {

// First buffer sizes, not limits: IcuText retries with a larger buffer. The lowest Int64 with
// grouping, -9,223,372,036,854,775,808, takes 26 units and fits the first try.
constexpr int32_t kIntegerUnits = 32;
constexpr int32_t kDoubleUnits = 64;

const UChar* UnitsOf(const Text& text) { return reinterpret_cast<const UChar*>(text.Units()); }

// What a number format is opened for: a lenient format of a style, or a
// strict one of a pattern.
struct NumberFormatKey {
  std::string locale;
  UNumberFormatStyle style;
  // Stays empty unless the style is UNUM_PATTERN_DECIMAL.
  Text pattern;

  bool operator==(const NumberFormatKey& other) const {
    return style == other.style && locale == other.locale && SameUnits(pattern, other.pattern);
  }
};

// The cache is shared by all formatter objects, hence the locale name in the key. The format
// belongs to the cache, so callers use it at once and do not close it.
UNumberFormat* AcquireNumberFormat(const NumberFormatKey& key, const char* locale) {
  static FormatCache<NumberFormatKey, NumberFormatHolder, 16> formats;
  return formats.Acquire(key, [&] {
    bool withPattern = key.style == UNUM_PATTERN_DECIMAL;
    UErrorCode status = U_ZERO_ERROR;
    NumberFormatHolder format = IcuNumberFormatOpen(
        key.style, withPattern ? key.pattern.Units() : nullptr,
        withPattern ? static_cast<int32_t>(key.pattern.Length()) : 0, locale, &status);
    // Only style formats are used for parsing here, so only they are made lenient; pattern formats
    // just write.
    if (format && !withPattern) unum_setAttribute(format.Get(), UNUM_LENIENT_PARSE, 1);
    return format;
  });
}

template <typename T>
ErrorOr<T> IcuFailure(UErrorCode status) {
  return ErrorOrFromMessage<T>(u_errorName(status));
}

// ICU's parse of the whole text; no format counts as missing ICU data.
template <typename T, typename Parse>
ErrorOr<T> Parsed(UNumberFormat* format, const Text& text, Parse parse) {
  if (!format) return IcuFailure<T>(U_MISSING_RESOURCE_ERROR);
  UErrorCode status = U_ZERO_ERROR;
  // The null argument is ICU's parse position: parsing starts at the first unit, and where it
  // stops is not reported.
  T value = parse(format, UnitsOf(text), static_cast<int32_t>(text.Length()), nullptr, &status);
  if (U_FAILURE(status)) return IcuFailure<T>(status);
  return ErrorOrFromValue(value);
}

ErrorOr<Text> BadFormat() {
  return ErrorOrFromException<Text>(InvalidArgumentExceptionDecl(), "Bad format");
}

// The whole text one format writes; empty when there is no format or it fails.
template <int32_t Reserved, typename Write>
Text Written(UNumberFormat* format, Write write) {
  if (!format) return Text();
  UErrorCode status = U_ZERO_ERROR;
  return IcuText<Reserved>(
      [&](UChar* units, int32_t capacity, UErrorCode* written) {
        return write(format, units, capacity, written);
      },
      &status);
}

template <int32_t Reserved, typename Write>
ErrorOr<Text> WithPattern(UNumberFormat* format, Write write) {
  if (!format) return BadFormat();
  // Only a missing format is an error; when the write itself fails, the result is valid and holds
  // the empty text.
  return ErrorOrFromValue(Written<Reserved>(format, write));
}

auto IntegerWriter(int64_t value) {
  return [value](UNumberFormat* f, UChar* out, int32_t n, UErrorCode* status) {
    return unum_formatInt64(f, value, out, n, nullptr, status);
  };
}

auto DoubleWriter(double value) {
  return [value](UNumberFormat* f, UChar* out, int32_t n, UErrorCode* status) {
    return unum_formatDouble(f, value, out, n, nullptr, status);
  };
}

// Values above the Int64 range are the caller's broken invariant; after the
// report they are still written whole, from their decimal digits.
bool WithinInt64(uint64_t value) {
  if (value <= uint64_t{std::numeric_limits<int64_t>::max()}) return true;
  AssertFailedFormat(__FILE__, __LINE__, "value <= std::numeric_limits<int64_t>::max()", "",
                     "%" PRIu64, value);
  return false;
}

auto UnsignedWriter(uint64_t value) {
  return [value](UNumberFormat* f, UChar* out, int32_t n, UErrorCode* status) {
    // The largest value, 18446744073709551615, has 20 digits and a terminator, so it fits. The
    // length of -1 below tells ICU to measure the terminated string. Cast to int64_t, the same
    // value would be written as -1.
    char digits[24];
    std::snprintf(digits, sizeof digits, "%" PRIu64, value);
    return unum_formatDecimal(f, digits, -1, out, n, nullptr, status);
  };
}

}  // namespace

UNumberFormat* NumberFormatterImpICU::Shared(UNumberFormatStyle style) {
  return AcquireNumberFormat({icuLocale_, style, Text()}, LocaleId());
}

UNumberFormat* NumberFormatterImpICU::PatternFormat(const Text& pattern) {
  return AcquireNumberFormat({icuLocale_, UNUM_PATTERN_DECIMAL, pattern}, LocaleId());
}

ErrorOr<Text> NumberFormatterImpICU::FormatUInt64WithPattern(uint64_t value, Text pattern) {
  // A refused pattern is answered first, so it causes no range report.
  if (!PatternFormat(pattern)) return BadFormat();
  // The report may run other framework code, which may reuse the format.
  if (!WithinInt64(value)) return WithPattern<kIntegerUnits>(PatternFormat(pattern), UnsignedWriter(value));
  return WithPattern<kIntegerUnits>(PatternFormat(pattern), IntegerWriter(static_cast<int64_t>(value)));
}

Text NumberFormatterImpICU::FormatUInt64(uint64_t value) {
  if (!WithinInt64(value)) return Written<kIntegerUnits>(IntegerFormat(), UnsignedWriter(value));
  return FormatInt64(static_cast<int64_t>(value));
}

ErrorOr<Text> NumberFormatterImpICU::FormatInt64WithPattern(int64_t value, Text pattern) {
  return WithPattern<kIntegerUnits>(PatternFormat(pattern), IntegerWriter(value));
}

Text NumberFormatterImpICU::FormatInt64(int64_t value) {
  return Written<kIntegerUnits>(IntegerFormat(), IntegerWriter(value));
}

Text NumberFormatterImpICU::FormatCurrency(int64_t value) {
  // A value of 12345 becomes 1.2345 before ICU rounds it to the currency's digits. A count beyond
  // 2^53 may lose its last digits in the double.
  return Written<kDoubleUnits>(CurrencyFormat(), DoubleWriter(static_cast<double>(value) / 10000.0));
}

ErrorOr<Text> NumberFormatterImpICU::FormatDoubleWithPattern(double value, Text pattern) {
  return WithPattern<kDoubleUnits>(PatternFormat(pattern), DoubleWriter(value));
}

Text NumberFormatterImpICU::FormatDouble(double value) {
  return Written<kDoubleUnits>(DoubleFormat(), DoubleWriter(value));
}

ErrorOr<int64_t> NumberFormatterImpICU::ParseInt64(Text text) {
  return Parsed<int64_t>(IntegerFormat(), text, unum_parseInt64);
}

ErrorOr<int64_t> NumberFormatterImpICU::ParseCurrency(Text text) {
  // Read as a double to keep the fraction; only a successful parse reaches the conversion to
  // ten-thousandths.
  ErrorOr<double> parsed = Parsed<double>(CurrencyFormat(), text, unum_parseDouble);
  if (!parsed.Valid()) return ErrorOrPassError<int64_t>(parsed);
  return ErrorOrFromValue(RuntimeCvtReal64ToCurrency(parsed.ValueRef()));
}

ErrorOr<double> NumberFormatterImpICU::ParseDouble(Text text) {
  return Parsed<double>(DoubleFormat(), text, unum_parseDouble);
}
