#include "database/rowcache/ListChunks.h"

#include <new>

#include "core/Export.h"
#include "files/backends/DataFileFactories.h"
#include "files/backends/MechanismValues.h"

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

bool MechanismWriteVarInt(StreamMechanism* mechanism, int32_t value) {
  uint8_t bytes[5];
  return mechanism->Write(bytes, EncodeVarInt(value, bytes));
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

}  // namespace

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
