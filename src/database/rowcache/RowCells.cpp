#include "database/rowcache/RowCells.h"

#include <new>

#include "files/backends/MechanismValues.h"

bool ReadRowCell(StreamMechanism* rows, RowCell* out, uint8_t** buffer, uint32_t* capacity) {
  int32_t length = 0, encoding = 0;
  if (!MechanismReadVarInt(rows, &length) || !MechanismReadVarInt(rows, &encoding) || length < 0)
    return false;
  uint32_t size = static_cast<uint32_t>(length);
  if (DeliverableBytes(rows, size) < size) return false;
  if (size > *capacity) {
    delete[] *buffer;
    *buffer = new (std::nothrow) uint8_t[size];
    *capacity = *buffer ? size : 0;
    if (!*buffer) return false;
  }
  uint32_t got = 0;
  if (size && (!rows->Read(*buffer, size, &got) || got != size)) return false;
  *out = {static_cast<uint32_t>(encoding), size, *buffer};
  return true;
}
