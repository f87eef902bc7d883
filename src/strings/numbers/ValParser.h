#pragma once
#include <cstddef>
#include <cstdint>

// Text to number for Val, CDbl, IsNumeric and CLong. Plain byte code: the text
// comes from users, files and sockets.

// Only this many bytes of a text are looked at.
constexpr size_t kValTextLimit = 127;

// UTF-8 text to a Double in the locale-free notation ("12abc" gives 12,
// "2.5d3" gives 2500, "&hFF" gives 255). With invalid given (check mode) it is
// set to 1 unless the whole text is a well-formed number, and to 0 otherwise.
double ValParse(const uint8_t* text, size_t n, uint8_t* invalid);

// The exact route the plain read takes for a short decimal: a form of at most
// 19 significant digits whose integer is at most 2^53, with a decimal exponent
// within 22 of zero, while the x87 rounds to nearest. Sets value to the plain
// read's value and returns whether the exact route gave it.
bool ValShortDecimal(const uint8_t* text, size_t n, double* value);

// ASCII text to Int64: "-" then decimal digits, or "&b", "&h", "&o" then
// digits of that radix; reading stops at the first other character and the
// value wraps modulo 2^64.
int64_t CLongParse(const uint8_t* text, size_t n);
