#pragma once
// The rest of the library converts numbers through this header.
#include <cstdint>

#include "core/Export.h"

// 64-bit, unsigned and Currency arithmetic that 32-bit compiled code calls
// instead of doing it inline. Currency is a signed count of ten-thousandths.
using Currency = int64_t;
constexpr int64_t kCurrencyScale = 10000;

// The value rounded to a Double. The x87 unit may compute with more precision
// than a Double holds, which would move results that sit on a rounding edge.
inline double RoundedToDouble(double value) {
  volatile double stored = value;
  return stored;
}
inline float RoundedToSingle(double value) {
  volatile float stored = static_cast<float>(value);
  return stored;
}

QV_EXPORT Currency RuntimeCvtSInt32ToCurrency(int32_t value);
QV_EXPORT Currency RuntimeCvtUInt32ToCurrency(uint32_t value);
QV_EXPORT Currency RuntimeCvtSInt64ToCurrency(int64_t value);
QV_EXPORT double RuntimeCvtUInt32ToReal64(uint32_t value);
QV_EXPORT float RuntimeCvtUInt32ToReal32(uint32_t value);
QV_EXPORT float RuntimeCvtInt64ToReal32(int64_t value);
QV_EXPORT float RuntimeCvtUInt64ToReal32(uint64_t value);
QV_EXPORT double RuntimeCvtSInt64ToReal64(int64_t value);
QV_EXPORT double RuntimeCvtUInt64ToReal64(uint64_t value);
QV_EXPORT int64_t RuntimeCvtReal32ToSInt64(float value);
QV_EXPORT int64_t RuntimeCvtReal64ToSInt64(double value);
QV_EXPORT uint64_t RuntimeCvtReal64ToUInt64(double value);
QV_EXPORT Currency RuntimeCvtReal64ToCurrency(double value);
QV_EXPORT Currency RuntimeCvtReal32ToCurrency(float value);
QV_EXPORT int64_t RuntimeCvtCurrencyToSInt64(Currency value);
QV_EXPORT double RuntimeCvtCurrencyToReal64(Currency value);

QV_EXPORT int64_t RuntimeMulSInt64(int64_t a, int64_t b);
QV_EXPORT int64_t RuntimeDivSInt64(int64_t a, int64_t b);
QV_EXPORT uint64_t RuntimeDivUInt64(uint64_t a, uint64_t b);
QV_EXPORT int64_t RuntimeModSInt64(int64_t a, int64_t b);
QV_EXPORT uint64_t RuntimeModUInt64(uint64_t a, uint64_t b);
QV_EXPORT uint64_t RuntimeShiftLeftInt64(uint64_t value, int32_t count);
QV_EXPORT int64_t RuntimeShiftRightInt64(int64_t value, int32_t count);
QV_EXPORT Currency RuntimeMulCurrency(Currency a, Currency b);
QV_EXPORT Currency RuntimeDivCurrency(Currency a, Currency b);
QV_EXPORT bool RuntimeSingleAlmostEquals(float a, float b, int32_t maxUlps);
QV_EXPORT bool RuntimeDoubleAlmostEquals(double a, double b, int64_t maxUlps);
