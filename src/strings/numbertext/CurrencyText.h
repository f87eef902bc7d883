#pragma once
#include <cstdint>

// Currency (ten-thousandths in a signed 64-bit integer) as locale-free text.
// Plain byte code, so it also builds natively for fuzzing.

// "-" for negative values, the integer digits, and "." with the fraction
// without trailing zeros when there is one; writes at most 22 bytes and a zero
// byte into out and returns the length.
uint32_t FormatCurrencyPlain(int64_t value, char (&out)[24]);

// Reads blanks, an optional '-', integer digits and an optional '.' with one to
// four fraction digits from NUL-terminated bytes. The value is always set and
// clamped to the Currency range; `valid` says whether the whole text was such a
// number within range.
int64_t ParseCurrencyText(const char* bytes, bool* valid);
// The same, with any number of fraction digits: the value is rounded to four
// decimals, halves away from zero (1.00005 reads as 1.0001, -1.00005 as
// -1.0001), exactly as the decimal text says.
int64_t ParseCurrencyTextRounded(const char* bytes, bool* valid);
