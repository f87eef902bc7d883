#include "pelm/locale/NumberFormatterImpICU.h"

#include <unicode/utypes.h>

#include "core/exceptions/ExceptionData.h"
#include "pelm/core/PelmExceptions.h"
#include "strings/text/TextConversion.h"
#include "values/numbers/RuntimeNumericFoundation.h"

namespace {

constexpr int32_t kIntegerUnits = 32;
constexpr int32_t kDoubleUnits = 64;

const UChar* UnitsOf(const Text& text) { return reinterpret_cast<const UChar*>(text.Units()); }

Text TextOfUnits(const UChar* units, int32_t length, UErrorCode status) {
  if (U_FAILURE(status) || length <= 0) return Text();
  return Text::Adopt(TextFromUtf16(reinterpret_cast<const uint16_t*>(units),
                                   static_cast<uint32_t>(length)));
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
  T value = parse(format, UnitsOf(text), -1, nullptr, &status);
  if (U_FAILURE(status)) return IcuFailure<T>(status);
  return ErrorOrFromValue(value);
}

ErrorOr<Text> BadFormat() {
  return ErrorOrFromException<Text>(InvalidArgumentExceptionDecl(), "Bad format");
}

// The text one format writes into a buffer of `capacity` units; empty when
// there is no format or it fails.
template <typename Write>
Text Written(UNumberFormat* format, int32_t capacity, Write write) {
  if (!format) return Text();
  UChar units[kDoubleUnits];
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = write(format, units, capacity, &status);
  return TextOfUnits(units, length, status);
}

// Formats with a pattern format opened for one call.
template <typename Write>
ErrorOr<Text> WithPattern(UNumberFormat* format, int32_t capacity, Write write) {
  if (!format) return BadFormat();
  Text text = Written(format, capacity, write);
  unum_close(format);
  return ErrorOrFromValue(std::move(text));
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

}  // namespace

NumberFormatterImpICU::~NumberFormatterImpICU() {
  for (UNumberFormat* format : {integer_, floating_, currency_}) {
    if (format) unum_close(format);
  }
}

UNumberFormat* NumberFormatterImpICU::Shared(UNumberFormat** slot, UNumberFormatStyle style) {
  if (*slot) return *slot;
  UErrorCode status = U_ZERO_ERROR;
  UNumberFormat* format = unum_open(style, nullptr, 0, LocaleId(), nullptr, &status);
  if (U_FAILURE(status)) {
    if (format) unum_close(format);
    return nullptr;
  }
  unum_setAttribute(format, UNUM_LENIENT_PARSE, 1);
  return *slot = format;
}

UNumberFormat* NumberFormatterImpICU::OpenPattern(const Text& pattern) {
  UErrorCode status = U_ZERO_ERROR;
  UNumberFormat* format =
      unum_open(UNUM_PATTERN_DECIMAL, UnitsOf(pattern), -1, LocaleId(), nullptr, &status);
  if (U_FAILURE(status)) {
    if (format) unum_close(format);
    return nullptr;
  }
  return format;
}

ErrorOr<Text> NumberFormatterImpICU::FormatUInt64WithPattern(uint64_t value, Text pattern) {
  return FormatInt64WithPattern(static_cast<int64_t>(value), std::move(pattern));
}

Text NumberFormatterImpICU::FormatUInt64(uint64_t value) {
  return FormatInt64(static_cast<int64_t>(value));
}

ErrorOr<Text> NumberFormatterImpICU::FormatInt64WithPattern(int64_t value, Text pattern) {
  return WithPattern(OpenPattern(pattern), kIntegerUnits, IntegerWriter(value));
}

Text NumberFormatterImpICU::FormatInt64(int64_t value) {
  return Written(IntegerFormat(), kIntegerUnits, IntegerWriter(value));
}

Text NumberFormatterImpICU::FormatCurrency(int64_t value) {
  return Written(CurrencyFormat(), kDoubleUnits, DoubleWriter(static_cast<double>(value) / 10000.0));
}

ErrorOr<Text> NumberFormatterImpICU::FormatDoubleWithPattern(double value, Text pattern) {
  return WithPattern(OpenPattern(pattern), kDoubleUnits, DoubleWriter(value));
}

Text NumberFormatterImpICU::FormatDouble(double value) {
  return Written(DoubleFormat(), kDoubleUnits, DoubleWriter(value));
}

ErrorOr<int64_t> NumberFormatterImpICU::ParseInt64(Text text) {
  return Parsed<int64_t>(IntegerFormat(), text, unum_parseInt64);
}

ErrorOr<int64_t> NumberFormatterImpICU::ParseCurrency(Text text) {
  ErrorOr<double> parsed = Parsed<double>(CurrencyFormat(), text, unum_parseDouble);
  if (!parsed.Valid()) return ErrorOrPassError<int64_t>(parsed);
  return ErrorOrFromValue(RuntimeCvtReal64ToCurrency(parsed.ValueRef()));
}

ErrorOr<double> NumberFormatterImpICU::ParseDouble(Text text) {
  return Parsed<double>(DoubleFormat(), text, unum_parseDouble);
}
