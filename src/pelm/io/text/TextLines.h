#pragma once
// Finds line ends in encoded bytes; plain C++ so that it also builds natively
// for fuzzing.
#include <cstddef>
#include <cstdint>

// How CR and LF look in an encoding: whole code units of 1, 2 or 4 bytes in
// the encoding's byte order.
struct LineUnits {
  uint32_t width = 1;
  bool littleEndian = true;
};

struct LineEnd {
  bool found = false;       // false: more bytes are needed to decide
  size_t lineBytes = 0;     // the line without its terminator
  size_t terminatorBytes = 0;  // 0 (the last line), one unit or CR LF
  size_t scanned = 0;       // when not found: bytes known to hold no line end
};

// The first line of `bytes`, scanning from `from` (a multiple of the width
// that an earlier call answered as scanned). CR LF, a lone CR and LF end a
// line; at the end of the input the rest (a partial unit included) is the
// last line, and a CR in the last unit is a lone CR.
LineEnd FindLineEnd(const uint8_t* bytes, size_t size, size_t from, LineUnits units, bool atEnd);
