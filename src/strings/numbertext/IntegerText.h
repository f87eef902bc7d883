#pragma once
#include <cstddef>
#include <cstdint>

#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "pelm/locale/NumberFormatter.h"
#include "pelm/locale/SharedRef.h"
#include "strings/text/TextValue.h"

// Shared by the integer, floating-point and currency text conversions.

// True for the empty Text and for text of no characters (counted and cached).
bool TextIsEmpty(TextBuffer* text);
// A Text of `length` ASCII bytes, or of `padding` '0's and then the bytes.
Text AsciiText(const char* bytes, size_t length, size_t padding = 0);
// Raises RuntimeException with the reason; the reason is UTF-8.
void RaiseRuntimeReason(const char* reason);
void RaiseInvalidArgument(const char* reason);
void RaiseBadData(const char* reason);

// The eight integer types of the newer layer, by export name prefix.
#define QV_INTEGER_TYPES(X) \
  X(Int8, int8_t)           \
  X(Int16, int16_t)         \
  X(Int32, int32_t)         \
  X(Int64, int64_t)         \
  X(UInt8, uint8_t)         \
  X(UInt16, uint16_t)       \
  X(UInt32, uint32_t)       \
  X(UInt64, uint64_t)

// The locale's formatter for a ToTextWithFormat conversion; none after
// raising for a too large value, a nil locale or format, or a locale without
// a number formatter.
SharedRef<NumberFormatter> PatternFormatterOf(RuntimeObject* locale, TextBuffer* format,
                                                    bool tooLarge);

// Text arguments are borrowed; results are new references for the caller.
// Decimal text takes a locale that may be nil; the radix writers pad with
// '0' to the minimum digit count.
#define QV_DECLARE_INTEGER_TEXT(Name, T)                                       \
  QV_EXPORT T Name##FromText(TextBuffer* text, RuntimeObject* locale);         \
  QV_EXPORT T Name##FromHex(TextBuffer* text);                                 \
  QV_EXPORT T Name##FromOctal(TextBuffer* text);                               \
  QV_EXPORT T Name##FromBinary(TextBuffer* text);                              \
  QV_EXPORT TextBuffer* Name##ToText(T value, RuntimeObject* locale);          \
  QV_EXPORT TextBuffer* Name##_ToTextWithFormat(T value, RuntimeObject* locale, \
                                                TextBuffer* format);           \
  QV_EXPORT TextBuffer* Name##ToHex(T value, int32_t minimumDigits);           \
  QV_EXPORT TextBuffer* Name##ToOctal(T value, int32_t minimumDigits);         \
  QV_EXPORT TextBuffer* Name##ToBinary(T value, int32_t minimumDigits);
QV_INTEGER_TYPES(QV_DECLARE_INTEGER_TEXT)
#undef QV_DECLARE_INTEGER_TEXT

QV_EXPORT TextBuffer* Double_ToText(double value, RuntimeObject* locale);
QV_EXPORT TextBuffer* Single_ToText(float value, RuntimeObject* locale);
QV_EXPORT TextBuffer* Double_ToTextWithFormat(double value, RuntimeObject* locale,
                                              TextBuffer* format);
QV_EXPORT TextBuffer* Single_ToTextWithFormat(float value, RuntimeObject* locale,
                                              TextBuffer* format);
QV_EXPORT double Double_FromText(TextBuffer* text, RuntimeObject* locale);
QV_EXPORT float Single_FromText(TextBuffer* text, RuntimeObject* locale);
// Currency values are ten-thousandths in 64 bits.
QV_EXPORT TextBuffer* Currency_ToText(int64_t value, RuntimeObject* locale);
QV_EXPORT int64_t Currency_FromText(TextBuffer* text, RuntimeObject* locale);
