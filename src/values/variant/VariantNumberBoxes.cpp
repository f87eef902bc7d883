// The conversion methods that the program's number, Boolean, colour and
// pointer box classes bind to; each takes the box and reads its value field.
#include "strings/numbers/NumberStrings.h"
#include "strings/numbers/RadixStrings.h"
#include "strings/functions/StringCodes.h"
#include "strings/classic/StringDerivations.h"
#include "values/numbers/RuntimeNumericFoundation.h"
#include "values/variant/VariantBoxMethods.h"
#include "values/variant/VariantBoxes.h"
#include "values/variant/VariantNumbers.h"

namespace {

StringRecord* Give(MORVstring s) { return s.Detach(); }

StringRecord* UnsignedText(uint32_t value) {
  return Give(FormatNumber(true, MORVstring("-#", kEncodingASCII), static_cast<double>(value)));
}

// "&h" and eight upper-case digits.
StringRecord* ColorText(uint32_t value) {
  MORVstring digits = HexOfUInt32(value);
  MORVstring text = MORVstring::FromBytes("&h00000000", 10 - digits.ByteLength(), kEncodingASCII);
  StringAppend(text, digits);
  return Give(text);
}

// An integer as the nearest Single or Double, rounded once from its exact
// value and handed back as exactly that (a 64-bit integer loaded onto the x87
// stack would otherwise come back whole).
float NearestSingle(int64_t v) { return RuntimeCvtInt64ToReal32(v); }
float NearestSingle(uint64_t v) { return RuntimeCvtUInt64ToReal32(v); }
double NearestDouble(int64_t v) { return RuntimeCvtSInt64ToReal64(v); }
double NearestDouble(uint64_t v) { return RuntimeCvtUInt64ToReal64(v); }

}  // namespace

// Only the library calls these, on live boxes; a nil one gives the neutral
// value without a report.
#define QV_BOX_METHOD(Box, ValueT, Target, ResultT, expression)    \
  QV_EXPORT ResultT Box##ObjectTo##Target(RuntimeObject* box) {    \
    if (!box) return {};                                           \
    [[maybe_unused]] ValueT v = BoxRead<ValueT>(box);              \
    return expression;                                             \
  }

// Integers widen, narrow to their low word, become the nearest Single or
// Double, scale to Currency and test for zero.
#define QV_INTEGER_BOX(Box, ValueT, WideT)                                          \
  QV_BOX_METHOD(Box, ValueT, Int64, int64_t, static_cast<int64_t>(static_cast<WideT>(v))) \
  QV_BOX_METHOD(Box, ValueT, UInt64, uint64_t, static_cast<uint64_t>(static_cast<WideT>(v))) \
  QV_BOX_METHOD(Box, ValueT, Single, float, NearestSingle(static_cast<WideT>(v)))      \
  QV_BOX_METHOD(Box, ValueT, Double, double, NearestDouble(static_cast<WideT>(v)))     \
  QV_BOX_METHOD(Box, ValueT, Currency, int64_t, RuntimeCvtSInt64ToCurrency(static_cast<WideT>(v))) \
  QV_BOX_METHOD(Box, ValueT, Boolean, bool, v != 0)                                   \
  QV_BOX_METHOD(Box, ValueT, Color, uint32_t, static_cast<uint32_t>(v))               \
  QV_BOX_METHOD(Box, ValueT, Ptr, uint32_t, static_cast<uint32_t>(v))

QV_INTEGER_BOX(Int32, int32_t, int64_t)
QV_BOX_METHOD(Int32, int32_t, Int32, int32_t, v)
QV_BOX_METHOD(Int32, int32_t, String, StringRecord*, Give(StringFromInt32(v)))

QV_INTEGER_BOX(UInt32, uint32_t, uint64_t)
QV_BOX_METHOD(UInt32, uint32_t, UInt32, uint32_t, v)
QV_BOX_METHOD(UInt32, uint32_t, String, StringRecord*, UnsignedText(v))

QV_INTEGER_BOX(Int64, int64_t, int64_t)
QV_BOX_METHOD(Int64, int64_t, Int32, int32_t, static_cast<int32_t>(v))
QV_BOX_METHOD(Int64, int64_t, UInt32, uint32_t, static_cast<uint32_t>(v))
QV_BOX_METHOD(Int64, int64_t, String, StringRecord*, Give(StringFromInt64(v)))

QV_INTEGER_BOX(UInt64, uint64_t, uint64_t)
QV_BOX_METHOD(UInt64, uint64_t, Int32, int32_t, static_cast<int32_t>(v))
QV_BOX_METHOD(UInt64, uint64_t, UInt32, uint32_t, static_cast<uint32_t>(v))
QV_BOX_METHOD(UInt64, uint64_t, String, StringRecord*, Give(StringFromUInt64(v)))

// Floating values truncate with the range rules of the integer widths.
#define QV_FLOAT_BOX(Box, ValueT)                                                    \
  QV_BOX_METHOD(Box, ValueT, Int32, int32_t, TruncateToInt32(v))                    \
  QV_BOX_METHOD(Box, ValueT, UInt32, uint32_t, TruncateToLowWord(v))                \
  QV_BOX_METHOD(Box, ValueT, Color, uint32_t, TruncateToLowWord(v))                 \
  QV_BOX_METHOD(Box, ValueT, Int64, int64_t, TruncateToInt64Checked(v))             \
  QV_BOX_METHOD(Box, ValueT, UInt64, uint64_t, TruncateToUInt64(v))                 \
  QV_BOX_METHOD(Box, ValueT, Single, float, RoundedToSingle(v))                     \
  QV_BOX_METHOD(Box, ValueT, Double, double, static_cast<double>(v))                \
  QV_BOX_METHOD(Box, ValueT, Currency, int64_t, RuntimeCvtReal64ToCurrency(v))      \
  QV_BOX_METHOD(Box, ValueT, Boolean, bool, !(v == 0))                              \
  QV_BOX_METHOD(Box, ValueT, String, StringRecord*, Give(FloatBoxText(v)))

QV_FLOAT_BOX(Single, float)
QV_FLOAT_BOX(Double, double)

QV_BOX_METHOD(Currency, int64_t, Int32, int32_t, static_cast<int32_t>(v / kCurrencyScale))
QV_BOX_METHOD(Currency, int64_t, UInt32, uint32_t, static_cast<uint32_t>(v / kCurrencyScale))
QV_BOX_METHOD(Currency, int64_t, Int64, int64_t, v / kCurrencyScale)
QV_BOX_METHOD(Currency, int64_t, UInt64, uint64_t, static_cast<uint64_t>(v / kCurrencyScale))
QV_BOX_METHOD(Currency, int64_t, Single, float, RoundedToSingle(RuntimeCvtCurrencyToReal64(v)))
QV_BOX_METHOD(Currency, int64_t, Double, double, RuntimeCvtCurrencyToReal64(v))
QV_BOX_METHOD(Currency, int64_t, Currency, int64_t, v)
QV_BOX_METHOD(Currency, int64_t, Boolean, bool, v != 0)
QV_BOX_METHOD(Currency, int64_t, String, StringRecord*, StringStrCurrency(v))

QV_BOX_METHOD(Boolean, uint8_t, Int32, int32_t, v)
QV_BOX_METHOD(Boolean, uint8_t, Color, uint32_t, v ? 0x00FFFFFFu : 0u)
QV_BOX_METHOD(Boolean, uint8_t, Int64, int64_t, v)
QV_BOX_METHOD(Boolean, uint8_t, Single, float, v ? 1.0f : 0.0f)
QV_BOX_METHOD(Boolean, uint8_t, Double, double, v ? 1.0 : 0.0)
QV_BOX_METHOD(Boolean, uint8_t, Boolean, bool, v != 0)
QV_BOX_METHOD(Boolean, uint8_t, String, StringRecord*,
              Give(MORVstring(v ? "True" : "False", kEncodingASCII)))

QV_BOX_METHOD(Color, uint32_t, Color, uint32_t, v)
QV_BOX_METHOD(Color, uint32_t, Int32, int32_t, static_cast<int32_t>(v))
QV_BOX_METHOD(Color, uint32_t, Int64, int64_t, int64_t{v})
QV_BOX_METHOD(Color, uint32_t, Single, float, RoundedToSingle(static_cast<double>(v)))
QV_BOX_METHOD(Color, uint32_t, Double, double, static_cast<double>(v))
QV_BOX_METHOD(Color, uint32_t, Boolean, bool, v != 0)
QV_BOX_METHOD(Color, uint32_t, String, StringRecord*, ColorText(v))

// Pointer-sized codes: Ptr and OSType sign-extend to 64 bits.
#define QV_CODE_BOX(Box)                                                              \
  QV_BOX_METHOD(Box, uint32_t, Int32, int32_t, static_cast<int32_t>(v))              \
  QV_BOX_METHOD(Box, uint32_t, UInt32, uint32_t, v)                                  \
  QV_BOX_METHOD(Box, uint32_t, Box, uint32_t, v)                                     \
  QV_BOX_METHOD(Box, uint32_t, Int64, int64_t, static_cast<int32_t>(v))              \
  QV_BOX_METHOD(Box, uint32_t, UInt64, uint64_t, static_cast<uint64_t>(int64_t{static_cast<int32_t>(v)}))

QV_CODE_BOX(Ptr)
QV_BOX_METHOD(Ptr, uint32_t, String, StringRecord*, Give(StringFromHex32(v)))
QV_CODE_BOX(OSType)
QV_BOX_METHOD(OSType, uint32_t, String, StringRecord*, Give(FourCharCodeToString(v)))

QV_BOX_METHOD(WindowPtr, uint32_t, WindowPtr, uint32_t, v)
QV_BOX_METHOD(WindowPtr, uint32_t, String, StringRecord*, Give(StringFromHex32(v)))
