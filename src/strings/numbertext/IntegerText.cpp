/*
 * Turns integers into Text and back for a family of exported functions that one macro stamps out
 * per integer type over shared templates. Decimal conversions go through the locale's formatter
 * when there is one and otherwise through the plain digit code; hex, octal and binary use the
 * digit code alone. When a conversion fails, a helper raises a runtime exception and the
 * conversion then returns 0 or null.
 */
#include "strings/numbertext/IntegerText.h"

#include <charconv>
#include <climits>
#include <type_traits>

#include "core/exceptions/ExceptionData.h"
#include "core/exceptions/RuntimeException.h"
#include "pelm/locale/LocaleObject.h"
#include "pelm/core/PelmExceptions.h"
#include "pelm/core/PelmFrame.h"
#include "strings/numbertext/IntegerDigits.h"
#include "strings/text/TextConversion.h"

bool TextIsEmpty(TextBuffer* text) { return RuntimeTextEmpty(text); }

Text AsciiText(const char* bytes, size_t length, size_t padding) {
  size_t total = length + padding;
  // UINT32_MAX / 2 is 2147483647, the largest int32_t, so the signed cast of count below cannot
  // overflow. No characters, or too many, give the default Text.
  if (total == 0 || total > UINT32_MAX / 2) return Text();
  auto count = static_cast<uint32_t>(total);
  TextBuffer* text = NewTextBuffer(count, static_cast<int32_t>(count));
  if (!text) return Text();
  uint16_t* units = text->data;
  for (size_t i = 0; i < padding; ++i) units[i] = '0';
  // Plain char may be signed, and a byte such as 0x80 would then widen to 0xFF80; going through
  // uint8_t keeps it 0x80.
  for (size_t i = 0; i < length; ++i) units[padding + i] = static_cast<uint8_t>(bytes[i]);
  return Text::Adopt(text);
}

void RaiseRuntimeReason(const char* reason) {
  RaiseFrameworkException(&gRuntimeExceptionDecl, 0, TextFromUtf8CString(reason));
}

void RaiseInvalidArgument(const char* reason) {
  RaiseFrameworkException(InvalidArgumentExceptionDecl(), 0, TextFromUtf8CString(reason));
}

void RaiseBadData(const char* reason) {
  RaiseFrameworkException(BadDataExceptionDecl(), 0, TextFromUtf8CString(reason));
}

// The order of the tests decides which reason is raised when several apply: a too large value
// comes before a nil locale, and that before a nil format. The formatter is looked up inside the
// last condition, so only once the other tests have passed.
SharedRef<NumberFormatter> PatternFormatterOf(RuntimeObject* locale, TextBuffer* format,
                                                    bool tooLarge) {
  SharedRef<NumberFormatter> formatter;
  if (tooLarge) RaiseRuntimeReason("Value is too large to format");
  else if (!locale) RaiseInvalidArgument("Locale cannot be Nil.");
  else if (!format) RaiseInvalidArgument("Format cannot be empty.");
  else if (!(formatter = NumberFormatterOf(locale)))
    RaiseRuntimeReason("Formatter could not be initialized.");
  return formatter;
}

namespace {

Text CodePointText(uint32_t code) {
  uint16_t units[2];
  uint32_t count = 1;
  if (code >= 0x10000) {
    // Undoes the joining in NextCodePoint: 0x1F600 splits into 0xD83D and 0xDE00. A lone surrogate
    // is below 0x10000 and goes out as the single unit it was.
    units[0] = static_cast<uint16_t>(0xD800 + ((code - 0x10000) >> 10));
    units[1] = static_cast<uint16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
    count = 2;
  } else {
    units[0] = static_cast<uint16_t>(code);
  }
  return Text::Adopt(TextFromUtf16(units, count));
}

void RaiseBadCharacter(uint32_t code, const char* tail) {
  Text reason = TextFromUtf8CString("Character '") + CodePointText(code) + TextFromUtf8CString(tail);
  RaiseFrameworkException(BadDataExceptionDecl(), 0, reason);
}

// Each tail begins with the quote that closes the one RaiseBadCharacter opens, as in: Character
// 'G' is not valid hex data.
const char* RadixTail(unsigned radix) {
  if (radix == 2) return "' is not valid binary data";
  return radix == 8 ? "' is not valid octal data" : "' is not valid hex data";
}

template <typename T>
T FromDecimal(TextBuffer* buffer, RuntimeObject* locale) {
  Text text(buffer);
  if (TextIsEmpty(text.Buffer())) {
    RaiseInvalidArgument("Empty text values are not valid integers.");
    return 0;
  }
  // A formatter, when there is one, decides alone: its error is raised and the digit parser below
  // is not tried as a second chance.
  if (SharedRef<NumberFormatter> formatter = NumberFormatterOf(locale)) {
    ErrorOr<int64_t> parsed = formatter->ParseInt64(text);
    // The formatter gives 64 bits for every type, and the cast keeps the low ones, the same wrap
    // as in the digit parser: 300 read as uint8_t becomes 44.
    if (parsed.Valid()) return static_cast<T>(parsed.ValueRef());
    RuntimeRaiseException(*parsed.ErrorSlot());
    return 0;
  }
  // Only signed types take a minus. For an unsigned type '-' is simply no digit, so "-5" is
  // reported as a bad character.
  DigitsResult result = ParseDecimalUnits(text.Units(), text.Length(), std::is_signed_v<T>,
                                          sizeof(T) * CHAR_BIT);
  if (result.status == DigitsStatus::kLoneMinus) {
    RaiseBadData("- must be followed by one or more digits.");
    return 0;
  }
  if (result.status == DigitsStatus::kBadCharacter) {
    RaiseBadCharacter(result.badCode, "' is not a valid number");
    return 0;
  }
  return static_cast<T>(result.bits);
}

template <typename T>
T FromRadix(TextBuffer* buffer, unsigned radix) {
  Text text(buffer);
  if (TextIsEmpty(text.Buffer())) {
    RaiseInvalidArgument("Empty text values are not valid input.");
    return 0;
  }
  DigitsResult result = ParseRadixUnits(text.Units(), text.Length(), radix, sizeof(T) * CHAR_BIT);
  // No sign is read here, so a bad character is the only possible failure and badCode is set
  // whenever the status is not kOk.
  if (result.status != DigitsStatus::kOk) {
    RaiseBadCharacter(result.badCode, RadixTail(radix));
    return 0;
  }
  // The digits spell a bit pattern, not a magnitude: "FF" read as int8_t gives -1.
  return static_cast<T>(result.bits);
}

template <typename T>
bool IsNegative(T value) {
  if constexpr (std::is_signed_v<T>) return value < 0;
  else return false;
}

template <typename T>
TextBuffer* ToDecimal(T value, RuntimeObject* locale) {
  // Tested before the formatter is looked up, so the limit of 9223372036854775807 holds for any
  // locale that is not nil. Without a locale the whole uint64_t range goes to the digit writer.
  if (std::is_unsigned_v<T> && locale && static_cast<uint64_t>(value) > uint64_t{INT64_MAX}) {
    RaiseRuntimeReason("Value is too large to format");
    return nullptr;
  }
  if (SharedRef<NumberFormatter> formatter = locale ? NumberFormatterOf(locale) : SharedRef<NumberFormatter>()) {
    if (std::is_signed_v<T>) return formatter->FormatInt64(value).Detach();
    return formatter->FormatUInt64(value).Detach();
  }
  bool negative = IsNegative(value);
  // Negating as uint64_t avoids the signed overflow at the smallest value: -128 widens to
  // 0xFFFFFFFFFFFFFF80, and 0 minus that is 128.
  uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  char digits[24];
  char* first = DecimalDigits(magnitude, digits);
  // The longest magnitude has 20 digits, so the 24 characters leave room for the sign.
  if (negative) *--first = '-';
  return AsciiText(first, static_cast<size_t>(digits + sizeof digits - first)).Detach();
}

template <typename T>
TextBuffer* ToPattern(T value, RuntimeObject* locale, TextBuffer* format) {
  bool tooLarge = std::is_unsigned_v<T> && static_cast<uint64_t>(value) > uint64_t{INT64_MAX};
  SharedRef<NumberFormatter> formatter = PatternFormatterOf(locale, format, tooLarge);
  // An empty formatter means the exception has already been raised, so nothing is added here.
  if (!formatter) return nullptr;
  if (std::is_signed_v<T>) return FrameResult(formatter->FormatInt64WithPattern(value, Text(format)));
  return FrameResult(formatter->FormatUInt64WithPattern(value, Text(format)));
}

template <typename T>
TextBuffer* ToRadix(T value, unsigned radix, int32_t minimumDigits) {
  char digits[64];
  // Going to the unsigned type of the same size first stops sign extension: int8_t -1 becomes 0xFF
  // and is written "FF", where a direct widening to 64 bits would give sixteen F's.
  const char* first = RadixDigits(static_cast<std::make_unsigned_t<T>>(value), radix, digits);
  size_t count = static_cast<size_t>(digits + sizeof digits - first);
  // A negative minimum counts as none; cast to size_t as it stands it would become a huge number.
  size_t minimum = minimumDigits > 0 ? static_cast<size_t>(minimumDigits) : 0;
  // The minimum only pads and cuts nothing off: 255 in hex gives "00FF" for a minimum of 4 and
  // "FF" for a minimum of 1.
  return AsciiText(first, count, minimum > count ? minimum - count : 0).Detach();
}

}  // namespace

// The readers must name T, since nothing in their arguments tells it. ToRadix deduces T from
// value, whose declared type sets how many bits a negative number shows.
#define QV_INTEGER_TEXT(Name, T)                                                              \
  QV_EXPORT T Name##FromText(TextBuffer* text, RuntimeObject* locale) {               \
    return FromDecimal<T>(text, locale);                                                      \
  }                                                                                           \
  QV_EXPORT T Name##FromHex(TextBuffer* text) { return FromRadix<T>(text, 16); }              \
  QV_EXPORT T Name##FromOctal(TextBuffer* text) { return FromRadix<T>(text, 8); }             \
  QV_EXPORT T Name##FromBinary(TextBuffer* text) { return FromRadix<T>(text, 2); }            \
  QV_EXPORT TextBuffer* Name##ToText(T value, RuntimeObject* locale) {                        \
    return ToDecimal<T>(value, locale);                                                       \
  }                                                                                           \
  QV_EXPORT TextBuffer* Name##_ToTextWithFormat(T value, RuntimeObject* locale,               \
                                                TextBuffer* format) {                         \
    return ToPattern<T>(value, locale, format);                                               \
  }                                                                                           \
  QV_EXPORT TextBuffer* Name##ToHex(T value, int32_t digits) { return ToRadix(value, 16, digits); } \
  QV_EXPORT TextBuffer* Name##ToOctal(T value, int32_t digits) { return ToRadix(value, 8, digits); } \
  QV_EXPORT TextBuffer* Name##ToBinary(T value, int32_t digits) { return ToRadix(value, 2, digits); }

// Expands to nine functions for each of the eight types. The header declares them from the same
// list, so a type added there gains declarations and definitions together.
QV_INTEGER_TYPES(QV_INTEGER_TEXT)
