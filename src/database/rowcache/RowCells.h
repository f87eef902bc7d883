#pragma once
// The cells of one cached row read back: per column a length and an encoding
// code (variable-length integers) and that many bytes. Plain C++ over the
// row's bytes, so it also builds natively for fuzzing.
#include <cstdint>

struct RowCell {
  uint32_t encoding;
  uint32_t length;
  const uint8_t* bytes;  // inside the row
};

// The variable-length integer at *at, which moves past it; false when the
// bytes end first or it would need more than five bytes.
bool DecodeVarInt(const uint8_t* bytes, uint32_t size, uint32_t* at, int32_t* value);
// The cell at *at, which moves past it; false when the row is cut or the
// length is negative.
bool DecodeRowCell(const uint8_t* bytes, uint32_t size, uint32_t* at, RowCell* cell);

// Calls cell() for each of count cells in order; false (and no more calls)
// at the first cell that cannot be read.
template <typename Cell>
bool ParseRowCells(const uint8_t* bytes, uint32_t size, int32_t count, Cell cell) {
  uint32_t at = 0;
  for (int32_t i = 0; i < count; ++i) {
    RowCell value;
    if (!DecodeRowCell(bytes, size, &at, &value)) return false;
    cell(value);
  }
  return true;
}
