/*
 * Queues bytes in a linked list of equal-sized chunks, filled at the tail and drained at the head.
 * Fill raises total_ and Consume lowers it, so it matches the readable bytes across the list.
 * Emptied chunks pass through Recycle into pool_, where NewChunk looks before allocating.
 */
#include "net/sockets/ChunkBuffer.h"

#include <cstdlib>
#include <cstring>

// A size of 0 would give chunks without room, and the loop in Append would never finish.
ChunkBuffer::ChunkBuffer(uint32_t chunkSize) : chunkSize_(chunkSize ? chunkSize : 1) {}

ChunkNode* ChunkBuffer::NewChunk() {
  ChunkNode* node = pool_.Count() ? pool_.PopBack() : nullptr;
  if (!node) {
    node = static_cast<ChunkNode*>(std::malloc(sizeof(ChunkNode)));
    uint8_t* data = node ? static_cast<uint8_t*>(std::malloc(chunkSize_)) : nullptr;
    if (!data) {
      std::free(node);
      return nullptr;
    }
    node->data = data;
    node->size = chunkSize_;
  }
  // A pooled chunk still has the offsets from its last use.
  node->readOffset = node->writeOffset = 0;
  node->mNext = node->mPrev = nullptr;
  return node;
}

void ChunkBuffer::Recycle(ChunkNode* node) {
  // When the pool cannot take the chunk, it is freed here rather than leaked.
  if (pool_.Append(node)) return;
  std::free(node->data);
  std::free(node);
}

uint32_t ChunkBuffer::Fill(ChunkNode* node, const uint8_t* bytes, uint32_t n) {
  uint32_t room = node->size - node->writeOffset;
  uint32_t count = n < room ? n : room;
  if (count) std::memcpy(node->data + node->writeOffset, bytes, count);
  node->writeOffset += count;
  total_ += count;
  return count;
}

bool ChunkBuffer::Append(const void* bytes, uint32_t n) {
  const uint8_t* source = static_cast<const uint8_t*>(bytes);
  if (!mTail) {
    QV_CHECK_TEXT(!mHead, "not mHead");
    mHead = mTail = NewChunk();
    if (!QV_CHECK_TEXT(mTail, "mTail")) {
      mHead = nullptr;
      return false;
    }
  }
  // With 4-byte chunks, 10 bytes put into an empty queue become chunks of 4, 4 and 2.
  uint32_t done = Fill(mTail, source, n);
  while (done < n) {
    ChunkNode* node = NewChunk();
    if (!node) return false;
    node->mPrev = mTail;
    mTail->mNext = node;
    mTail = node;
    done += Fill(node, source + done, n - done);
  }
  return true;
}

void ChunkBuffer::Consume(uint32_t n) {
  while (n && mHead) {
    ChunkNode* node = mHead;
    uint32_t readable = node->writeOffset - node->readOffset;
    // Strictly less: a chunk drained exactly is unlinked, even a tail with room left.
    if (n < readable) {
      node->readOffset += n;
      total_ -= n;
      return;
    }
    n -= readable;
    total_ -= readable;
    mHead = node->mNext;
    if (mHead)
      mHead->mPrev = nullptr;
    else
      mTail = nullptr;
    Recycle(node);
  }
}

uint32_t ChunkBuffer::Read(void* destination, uint32_t n, bool consume) {
  uint8_t* out = static_cast<uint8_t*>(destination);
  uint32_t copied = 0;
  for (ChunkNode* node = mHead; node && copied < n; node = node->mNext) {
    uint32_t readable = node->writeOffset - node->readOffset;
    uint32_t count = n - copied < readable ? n - copied : readable;
    if (count) std::memcpy(out + copied, node->data + node->readOffset, count);
    copied += count;
  }
  // Runs after the copying, because it recycles the chunks just read, and drops only what was
  // copied.
  if (consume) Consume(copied);
  return copied;
}

void ChunkBuffer::Clear() {
  while (mHead) {
    ChunkNode* node = mHead;
    mHead = node->mNext;
    Recycle(node);
  }
  mTail = nullptr;
  total_ = 0;
}

void ChunkBuffer::Destroy() {
  Clear();
  // Clear has moved the listed chunks here, so this loop frees those too.
  while (pool_.Count()) {
    ChunkNode* node = pool_.PopBack();
    std::free(node->data);
    std::free(node);
  }
  pool_.SetCapacity(0);
}

// The pointer is borrowed and stops being valid once the chunk is recycled or freed.
const uint8_t* ChunkNodePeek(const ChunkNode* node, uint32_t* howManyBytes) {
  if (!QV_CHECK_TEXT(howManyBytes, "howManyBytes")) return nullptr;
  *howManyBytes = node ? node->writeOffset - node->readOffset : 0;
  return node ? node->data + node->readOffset : nullptr;
}
