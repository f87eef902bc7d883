#pragma once
#include <cstddef>
#include <cstdint>

// The text of std::to_chars(value, fixed or scientific, precision), worked out
// exactly in 64-bit integers: the value's binary mantissa times or divided by
// a power of ten, rounded half to even. On a 32-bit processor that costs a
// fraction of the general conversion. Gives the length written, or 0 where the
// digits do not fit in 64 bits or the room is short (the caller converts in
// general), and for infinities, NaN and subnormal values.
size_t ScaledNumberText(char* out, size_t room, bool fixed, int32_t precision, double value);

// The text of std::to_chars(value, fixed or scientific, precision): the
// integer conversion where it answers, else to_chars itself; 0 when the room
// is short.
size_t NumberCharsText(char* out, size_t room, bool fixed, int32_t precision, double value);
