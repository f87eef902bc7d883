#pragma once
#include <cstdint>

#include "core/containers/GrowableBytes.h"

// Locale-free number texts behind Str and Format. Each writer replaces the
// sink's contents with ASCII text.

// The C conversion "%.<digits>f" (fixed) or "%.<digits-1>e", tidied: negative
// zero reads as zero, an exponent loses the zeros after its sign (a zero
// exponent leaves the text ending in "e+"), a NaN spells "NaN" and a
// negative value that rounds to zero loses its "-".
void NumberText(GrowableBytes& out, bool fixed, int32_t digits, double value);

// How many times the magnitude divides by ten before it falls below 1 (0 for
// NaN and infinities): the integer digits of the fixed form.
int32_t IntegerDigitCount(double magnitude);

enum class NumberMode : int32_t { Automatic = -1, Exponent = 0, Fixed = 1 };
// value with `digits` significant digits; automatic mode switches to the
// exponent form above 1e6 and below 1e-5, and fixed texts lose trailing zeros.
void NumberToStr(GrowableBytes& out, NumberMode mode, int32_t digits, double value);

// A signed count of ten-thousandths with its fraction trimmed ("1234.5678",
// "5", "-0.0001"); the point is always ".".
void CurrencyText(GrowableBytes& out, int64_t tenThousandths);
