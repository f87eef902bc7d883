#pragma once
// Plain byte code: a TCP socket queues its peer's bytes and its own unsent bytes here.
#include <cstdint>

#include "core/containers/SimpleVector.h"

// One fixed-size chunk; its readable bytes are data[readOffset, writeOffset).
struct ChunkNode {
  uint8_t* data;
  uint32_t size;
  uint32_t readOffset;
  uint32_t writeOffset;
  ChunkNode* mNext;
  ChunkNode* mPrev;
};

// A first-in first-out byte queue over a list of chunks: appends at the tail,
// reads and drops at the head, and keeps emptied chunks for reuse until it is
// destroyed, so a busy socket does not allocate for every packet.
class ChunkBuffer {
 public:
  explicit ChunkBuffer(uint32_t chunkSize);
  ~ChunkBuffer() { Destroy(); }
  ChunkBuffer(const ChunkBuffer&) = delete;
  ChunkBuffer& operator=(const ChunkBuffer&) = delete;

  // False when memory ran out; the bytes that fitted are queued.
  bool Append(const void* bytes, uint32_t n);
  // Drops up to n bytes from the front.
  void Consume(uint32_t n);
  // Copies up to n bytes from the front, dropping them when consume is set.
  uint32_t Read(void* destination, uint32_t n, bool consume);
  // Empties the queue, keeping its chunks.
  void Clear();
  // Empties the queue and frees every chunk.
  void Destroy();

  uint32_t Total() const { return total_; }
  ChunkNode* Head() const { return mHead; }
  uint32_t PooledChunks() const { return pool_.Count(); }

 private:
  ChunkNode* NewChunk();
  void Recycle(ChunkNode* node);
  uint32_t Fill(ChunkNode* node, const uint8_t* bytes, uint32_t n);

  ChunkNode* mHead = nullptr;
  ChunkNode* mTail = nullptr;
  uint32_t chunkSize_;
  uint32_t total_ = 0;
  SimpleVector<ChunkNode*> pool_;
};

// The readable span of one chunk and its length.
const uint8_t* ChunkNodePeek(const ChunkNode* node, uint32_t* howManyBytes);
