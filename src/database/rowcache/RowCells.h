#pragma once
// The cells of one cached row read back: per column a length and an encoding
// code (variable-length integers) and that many bytes. Plain C++ over a
// back-end, so it also builds natively for fuzzing.
#include <cstdint>

#include "files/backends/StreamMechanism.h"

struct RowCell {
  uint32_t encoding;
  uint32_t length;
  uint8_t* bytes;  // owned by the reader, valid until the next cell
};

// Calls cell() for each of count cells in order; false when the row is cut or
// a length is negative or runs past the file (nothing more is read).
template <typename Cell>
bool ReadRowCells(StreamMechanism* rows, int32_t count, Cell cell);

bool ReadRowCell(StreamMechanism* rows, RowCell* out, uint8_t** buffer, uint32_t* capacity);

template <typename Cell>
bool ReadRowCells(StreamMechanism* rows, int32_t count, Cell cell) {
  uint8_t* buffer = nullptr;
  uint32_t capacity = 0;
  bool ok = true;
  for (int32_t i = 0; ok && i < count; ++i) {
    RowCell value;
    ok = ReadRowCell(rows, &value, &buffer, &capacity);
    if (ok) cell(value);
  }
  delete[] buffer;
  return ok;
}
