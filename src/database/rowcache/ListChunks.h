#pragma once
// The row cache: rows of any size kept in two temporary files, one 4-byte
// offset per row in the first, the rows themselves in the second.
#include <cstddef>
#include <cstdint>

#include "files/backends/StreamMechanism.h"

struct ListChunks {
  int32_t count;
  StreamMechanism* offsets;
  StreamMechanism* rows;
};
static_assert(offsetof(ListChunks, offsets) == 4);
static_assert(offsetof(ListChunks, rows) == 8);
static_assert(sizeof(ListChunks) == 12);

// The signed variable-length integer that MechanismReadVarInt reads.
bool MechanismWriteVarInt(StreamMechanism* mechanism, int32_t value);
// Its bytes (at most 5) into out; returns the count.
uint32_t EncodeVarInt(int32_t value, uint8_t (&out)[5]);

extern "C" {
ListChunks* newListChunk();
// Begins a row at the end of the row file: gives that file positioned there.
StreamMechanism* addListChunk(ListChunks* chunks);
// The row file positioned at the 0-based row; nil when out of range.
StreamMechanism* getListChunk(ListChunks* chunks, int32_t row);
int32_t getListChunkOffset(ListChunks* chunks, int32_t row);
StreamMechanism* getChunkStorage(ListChunks* chunks);
int32_t listChunkCount(ListChunks* chunks);
void disposeListChunk(ListChunks* chunks);
}
