#pragma once
// Plain C++ without windows.h: how a numeric literal's text reads.
#include <cstdint>

enum NumericLiteralKind : int32_t { kNotNumeric = 0, kIntegerLiteral = 1, kFloatLiteral = 2 };

// "&h", "&o" or "&b" and digits of that radix (none at all included) make an
// integer; decimal digits with an optional fraction and exponent make an
// integer unless a point or exponent is there or the value lies outside
// -2147483647 to 2147483647. Anything else, a sign included, is no number.
NumericLiteralKind TypeOfNumericLiteral(const uint8_t* text, uint32_t length);
