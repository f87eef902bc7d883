#pragma once
#include <cstdint>

#include "strings/classic/StringRecord.h"

// The truncations and texts that the box conversions share with the Variant
// conversions and operators. Truncation is toward zero; out of range or NaN
// gives the smallest value of the width.
int32_t TruncateToInt32(double value);
int64_t TruncateToInt64Checked(double value);
uint32_t TruncateToLowWord(double value);
// From 2^63 up, 2^63 is taken off before truncating and added back after.
uint64_t TruncateToUInt64(double value);
// 17 significant digits in exponent form with trailing zeros and a zero
// exponent dropped ("1.5e+5", "2.0").
MORVstring FloatBoxText(double value);
// Optional blanks, an optional minus, digits and up to four decimals; anything
// else reads as 0.
int64_t ParseCurrencyString(const MORVstring& text);
