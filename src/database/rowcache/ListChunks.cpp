/*
 * Stores rows of varying size in two temporary streams, where a row's size is not kept but follows
 * from the next row's offset. Rows arrive one at a time through addListChunk or in blocks through
 * ListChunksAppender, and in both the count grows only after the offset is written. Readers check
 * against that count, so rows still buffered in an appender are out of their reach until Flush.
 * All access moves the shared stream positions, so each operation seeks first.
 */
#include "database/rowcache/ListChunks.h"

#include <new>

#include "core/Export.h"
#include "files/backends/DataFileFactories.h"

// The first byte holds six bits of magnitude, 0x40 for the sign and 0x80 for more to come; later
// bytes hold seven bits each, lowest first. For -100 the magnitude 0x64 gives 0x24 with both
// flags, 0xE4, then 0x01. INT32_MIN has no positive counterpart and goes out as 0x80000000 without
// the sign.
uint32_t EncodeVarInt(int32_t value, uint8_t (&out)[5]) {
  bool negative = value < 0 && value != INT32_MIN;
  uint32_t magnitude = negative ? uint32_t(-value) : uint32_t(value);
  out[0] = static_cast<uint8_t>((magnitude & 0x3F) | (negative ? 0x40 : 0));
  magnitude >>= 6;
  uint32_t count = 1;
  for (; magnitude; magnitude >>= 7, ++count) {
    out[count - 1] |= 0x80;
    out[count] = static_cast<uint8_t>(magnitude & 0x7F);
  }
  return count;
}

void AppendVarInt(GrowableBytes& out, int32_t value) {
  uint8_t bytes[5];
  uint32_t count = EncodeVarInt(value, bytes);
  for (uint32_t i = 0; i < count; ++i) out.Append(bytes[i]);
}

QV_EXPORT ListChunks* newListChunk() {
  auto* chunks = new (std::nothrow) ListChunks{0, NewTempStdioMechanism(), NewTempStdioMechanism()};
  if (chunks && (!chunks->offsets || !chunks->rows)) {
    disposeListChunk(chunks);
    return nullptr;
  }
  return chunks;
}

QV_EXPORT StreamMechanism* addListChunk(ListChunks* chunks) {
  if (!chunks) return nullptr;
  int64_t end = chunks->rows->Length();
  // Offsets are stored in four bytes, so a row cannot begin beyond UINT32_MAX.
  if (end < 0 || end > UINT32_MAX || !chunks->rows->SetPosition(end)) return nullptr;
  uint32_t offset = static_cast<uint32_t>(end);
  if (!chunks->offsets->SetPosition(int64_t(chunks->count) * 4) || !chunks->offsets->Write(&offset, 4))
    return nullptr;
  ++chunks->count;
  return chunks->rows;
}

namespace {

bool ReadOffset(ListChunks* chunks, int32_t row, uint32_t* offset) {
  if (!chunks || row < 0 || row >= chunks->count) return false;
  uint32_t got = 0;
  return chunks->offsets->SetPosition(int64_t(row) * 4) && chunks->offsets->Read(offset, 4, &got) &&
         got == 4;
}

constexpr size_t kAppendBlock = 64 * 1024;
constexpr uint32_t kLargestRow = 0x7FFFFFFF;

}  // namespace

GrowableBytes* ListChunksAppender::BeginRow() {
  if (!chunks_) return nullptr;
  // Flushing happens before a row begins, so a block holds whole rows and may exceed kAppendBlock
  // by the last one. The buffer returned is shared by the rows, and the caller may only append to
  // it until the next call.
  if (rows_.Length() >= kAppendBlock && !Flush()) return nullptr;
  if (end_ < 0) end_ = chunks_->rows->Length();
  // With 1000 bytes in the file and 200 buffered, the new row begins at 1200.
  int64_t offset = end_ + static_cast<int64_t>(rows_.Length());
  if (end_ < 0 || offset > UINT32_MAX) return nullptr;
  uint32_t word = static_cast<uint32_t>(offset);
  offsets_.Append(&word, 4);
  ++pending_;
  return offsets_.Failed() ? nullptr : &rows_;
}

bool ListChunksAppender::Flush() {
  // Also covers a null chunks_, for which BeginRow never raises pending_.
  if (!pending_) return true;
  bool written = !rows_.Failed() && chunks_->rows->SetPosition(end_) &&
                 chunks_->rows->Write(rows_.Data(), static_cast<uint32_t>(rows_.Length())) &&
                 chunks_->offsets->SetPosition(int64_t(chunks_->count) * 4) &&
                 chunks_->offsets->Write(offsets_.Data(), static_cast<uint32_t>(offsets_.Length()));
  if (written) chunks_->count += pending_;
  // After a failure the buffered rows are dropped and the end is unknown, so -1 makes BeginRow ask
  // the file again.
  end_ = written ? end_ + static_cast<int64_t>(rows_.Length()) : -1;
  rows_.Clear();
  offsets_.Clear();
  pending_ = 0;
  return written;
}

bool ReadListChunkRow(ListChunks* chunks, int32_t row, GrowableBytes* out) {
  uint32_t bounds[2] = {0, 0}, got = 0;
  if (!chunks || row < 0 || row >= chunks->count || !chunks->offsets->SetPosition(int64_t(row) * 4))
    return false;
  bool last = row + 1 == chunks->count;
  // Two neighbouring offsets are read at once: with offsets 0, 40 and 100, row 1 spans 40 to 100,
  // and row 2, the last, runs to the file's end.
  uint32_t wanted = last ? 4 : 8;
  if (!chunks->offsets->Read(bounds, wanted, &got) || got != wanted) return false;
  int64_t end = last ? chunks->rows->Length() : bounds[1];
  if (end < bounds[0] || end - bounds[0] > kLargestRow) return false;
  uint32_t size = static_cast<uint32_t>(end - bounds[0]);
  if (!size) return true;
  uint8_t* bytes = out->Extend(size);
  return bytes && chunks->rows->SetPosition(bounds[0]) && chunks->rows->Read(bytes, size, &got) &&
         got == size;
}

// A result of 0 means either a row at the very start or a row out of range.
QV_EXPORT int32_t getListChunkOffset(ListChunks* chunks, int32_t row) {
  uint32_t offset = 0;
  return ReadOffset(chunks, row, &offset) ? static_cast<int32_t>(offset) : 0;
}

QV_EXPORT StreamMechanism* getListChunk(ListChunks* chunks, int32_t row) {
  uint32_t offset = 0;
  if (!ReadOffset(chunks, row, &offset)) return nullptr;
  return chunks->rows->SetPosition(offset) ? chunks->rows : nullptr;
}

QV_EXPORT StreamMechanism* getChunkStorage(ListChunks* chunks) { return chunks ? chunks->rows : nullptr; }

QV_EXPORT int32_t listChunkCount(ListChunks* chunks) { return chunks ? chunks->count : 0; }

QV_EXPORT void disposeListChunk(ListChunks* chunks) {
  if (!chunks) return;
  delete chunks->offsets;
  delete chunks->rows;
  delete chunks;
}
