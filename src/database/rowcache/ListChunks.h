#pragma once
// The row cache: rows of any size kept in two temporary files, one 4-byte
// offset per row in the first, the rows themselves in the second.
#include <cstddef>
#include <cstdint>

#include "core/containers/GrowableBytes.h"
#include "files/backends/StreamMechanism.h"

struct ListChunks {
  int32_t count;
  StreamMechanism* offsets;
  StreamMechanism* rows;
};
static_assert(offsetof(ListChunks, offsets) == 4);
static_assert(offsetof(ListChunks, rows) == 8);
static_assert(sizeof(ListChunks) == 12);

// The signed variable-length integer that MechanismReadVarInt reads: its
// bytes (at most 5) into out; returns the count.
uint32_t EncodeVarInt(int32_t value, uint8_t (&out)[5]);
void AppendVarInt(GrowableBytes& out, int32_t value);

// Appends rows in blocks: the files end as addListChunk and writes through the
// row file would leave them, with two seeks per block instead of per row.
// Rows begun are stored at the latest when the appender goes.
class ListChunksAppender {
 public:
  explicit ListChunksAppender(ListChunks* chunks) : chunks_(chunks) {}
  ~ListChunksAppender() { Flush(); }
  ListChunksAppender(const ListChunksAppender&) = delete;
  ListChunksAppender& operator=(const ListChunksAppender&) = delete;
  // The bytes to append the new row to; null when the files failed.
  GrowableBytes* BeginRow();
  bool Flush();

 private:
  ListChunks* chunks_;
  int64_t end_ = -1;  // of the row file, once known
  GrowableBytes rows_;
  GrowableBytes offsets_;
  int32_t pending_ = 0;
};

// The bytes of the 0-based row, from its offset to the next row's (or the
// file's end); false when out of range or unreadable.
bool ReadListChunkRow(ListChunks* chunks, int32_t row, GrowableBytes* out);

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
