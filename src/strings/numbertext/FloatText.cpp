/*
 * Converts Double, Single and Currency values to text and back for the exported functions at the
 * end. Each conversion has a route through the locale's formatter, and all but the pattern form
 * also have a locale-free one that works on plain ASCII or UTF-8 bytes. Failures are raised as
 * exceptions, after which the functions still return normally, so the 0 or null they then hand
 * back is only a filler and not a result.
 */
#include "core/exceptions/RuntimeException.h"
#include "pelm/core/PelmFrame.h"
#include "pelm/locale/LocaleObject.h"
#include "pelm/text/TextEncodingImp.h"
#include "strings/numbers/ScaledNumberText.h"
#include "strings/numbertext/CurrencyText.h"
#include "strings/numbertext/IntegerText.h"
#include "strings/text/TextConversion.h"

namespace {

// The UTF-8 bytes of a non-empty text, zero-terminated; after raising the
// encoding's exception, an empty block.
ByteBlock Utf8BytesOf(const Text& text) {
  ByteBlock bytes;
  if (!EncodeText(*Utf8Encoding(), text, false, &bytes)) return ByteBlock();
  return bytes;
}

double DoubleFromText(TextBuffer* buffer, RuntimeObject* locale) {
  Text text(buffer);
  if (TextIsEmpty(text.Buffer())) {
    RaiseInvalidArgument("Empty text values are not valid doubles.");
    return 0;
  }
  if (locale) {
    SharedRef<NumberFormatter> formatter = NumberFormatterOf(locale);
    // A locale that yields no formatter is an error here, while FixedText and the Currency
    // functions go on to the locale-free form in that case.
    if (!formatter) {
      RaiseRuntimeReason("Formatter could not be initialized.");
      return 0;
    }
    return FrameResult(formatter->ParseDouble(text));
  }
  ByteBlock bytes = Utf8BytesOf(text);
  // An empty block means the encoding's exception is already raised, so nothing more is raised
  // here.
  return bytes.Data() ? NoLocale::StrToD(reinterpret_cast<const char*>(bytes.Data())) : 0;
}

// The pattern is applied by the formatter alone; without one the result is null, with no
// locale-free form to fall back on.
TextBuffer* PatternText(double value, RuntimeObject* locale, TextBuffer* format) {
  SharedRef<NumberFormatter> formatter = PatternFormatterOf(locale, format, false);
  return formatter ? FrameResult(formatter->FormatDoubleWithPattern(value, Text(format))) : nullptr;
}

// Fixed notation with six decimals, as "%f" writes it in the "C" locale,
// or the locale's own form.
TextBuffer* FixedText(double value, RuntimeObject* locale) {
  if (SharedRef<NumberFormatter> formatter = NumberFormatterOf(locale))
    return formatter->FormatDouble(value).Detach();
  constexpr int32_t kDecimals = 6;
  // The largest double has 309 integer digits; with a sign, the point and six decimals that makes
  // 317 bytes, so the room suffices for finite values. More decimals would need a larger buffer.
  char digits[320];
  size_t length = NumberCharsText(digits, sizeof digits, true, kDecimals, value);
  return AsciiText(digits, length).Detach();
}

}  // namespace

QV_EXPORT TextBuffer* Double_ToText(double value, RuntimeObject* locale) {
  return FixedText(value, locale);
}

QV_EXPORT TextBuffer* Single_ToText(float value, RuntimeObject* locale) {
  // Widening is exact, so the text shows the value the Single really holds: 1234.1 is stored as
  // 1234.0999755859375 and comes out as 1234.099976.
  return FixedText(static_cast<double>(value), locale);
}

QV_EXPORT TextBuffer* Double_ToTextWithFormat(double value, RuntimeObject* locale,
                                              TextBuffer* format) {
  return PatternText(value, locale, format);
}

QV_EXPORT TextBuffer* Single_ToTextWithFormat(float value, RuntimeObject* locale,
                                              TextBuffer* format) {
  return PatternText(static_cast<double>(value), locale, format);
}

QV_EXPORT double Double_FromText(TextBuffer* text, RuntimeObject* locale) {
  return DoubleFromText(text, locale);
}

QV_EXPORT float Single_FromText(TextBuffer* text, RuntimeObject* locale) {
  // Shares the Double reader, so an empty text raises the message about doubles here too;
  // narrowing comes last.
  return static_cast<float>(DoubleFromText(text, locale));
}

QV_EXPORT TextBuffer* Currency_ToText(int64_t value, RuntimeObject* locale) {
  if (SharedRef<NumberFormatter> formatter = NumberFormatterOf(locale))
    return formatter->FormatCurrency(value).Detach();
  // FormatCurrencyPlain takes a reference to an array of exactly 24 characters, so another size
  // does not compile. A value of -15000 ten-thousandths becomes "-1.5".
  char text[24];
  uint32_t length = FormatCurrencyPlain(value, text);
  return AsciiText(text, length).Detach();
}

QV_EXPORT int64_t Currency_FromText(TextBuffer* buffer, RuntimeObject* locale) {
  Text text(buffer);
  if (TextIsEmpty(text.Buffer())) {
    RaiseInvalidArgument("Empty text values are not valid currency.");
    return 0;
  }
  if (SharedRef<NumberFormatter> formatter = NumberFormatterOf(locale))
    return FrameResult(formatter->ParseCurrency(text));
  ByteBlock bytes = Utf8BytesOf(text);
  if (!bytes.Data()) return 0;
  bool valid = false;
  // This is the strict reader: a fifth fraction digit, as in 1.00005, makes the text invalid
  // instead of being rounded.
  int64_t value = ParseCurrencyText(reinterpret_cast<const char*>(bytes.Data()), &valid);
  // The reader sets a value, clamped if need be, even for a bad text, so the flag has to be
  // checked before the value is used.
  if (!valid) {
    RaiseBadData("The text is not a valid currency.");
    return 0;
  }
  return value;
}
