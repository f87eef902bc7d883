#pragma once
#include <cstddef>
#include <cstdint>

// The library's own converters between Shift_JIS and the two Japanese
// encodings that have no Windows code page, EUC-JP and ISO-2022-JP. Each
// writes to out (null to measure only) and returns the byte count. A lead
// byte that ends the input is copied alone: no byte past the input is read.

size_t EucJpToShiftJis(const uint8_t* in, size_t length, uint8_t* out);
size_t JisToShiftJis(const uint8_t* in, size_t length, uint8_t* out);
size_t ShiftJisToEucJp(const uint8_t* in, size_t length, uint8_t* out);
size_t ShiftJisToJis(const uint8_t* in, size_t length, uint8_t* out);

// The JIS X 0208 row and cell of a Shift_JIS pair, in place.
void ShiftJisToJisPair(uint8_t& c1, uint8_t& c2);
