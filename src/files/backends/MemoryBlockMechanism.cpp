/*
 * Lets a stream read and write the storage of a memory block object, which stays locked from
 * Attach to Release. An owning block grows in steps as writing reaches its end, while length_
 * keeps how much of it is content; Release trims the block to that length. A block over foreign
 * memory has no known size, so it is not grown by writes, reports the length 0xFFFFFFFF and is
 * never at its end.
 */
#include "files/backends/MemoryBlockMechanism.h"

#include <cstring>
#include <new>

#include "core/exceptions/Assert.h"
#include "core/objects/RuntimeObject.h"
#include "values/memoryblock/MemoryBlock.h"

namespace {

constexpr int32_t kMinGrowth = 32;
constexpr int32_t kMaxGrowth = 1024 * 1024;
constexpr uint32_t kForeignLength = 0xFFFFFFFF;

bool Fits(int64_t value) { return value >= 0 && value <= MemoryBlockMechanism::kMaxPosition; }

}  // namespace

MemoryBlockMechanism* NewMemoryBlockMechanism(RuntimeObject* block) {
  auto* mechanism = new (std::nothrow) MemoryBlockMechanism;
  if (!mechanism) return nullptr;
  mechanism->Close();
  mechanism->Attach(block);
  return mechanism;
}

MemoryBlockMechanism::~MemoryBlockMechanism() { Release(); }

void MemoryBlockMechanism::Attach(RuntimeObject* block) {
  Release();
  RuntimeLockObject(block);
  block_ = block;
  position_ = 0;
  // The content already there counts as written, so it can be read and is not trimmed away on
  // release.
  length_ = block ? static_cast<uint32_t>(MemoryBlockFieldsOf(block)->size) : 0;
}

// Needs an attached block; the callers test block_ first.
bool MemoryBlockMechanism::Foreign() const { return !MemoryBlockFieldsOf(block_)->ownsData; }

// Trims an owning block to what was written. A block over foreign memory is
// not resized: that would swap the memory it stands for for empty storage.
void MemoryBlockMechanism::Release() {
  if (!block_) return;
  // Ten bytes written to an empty block grow it to 32, and this cuts it back to 10. With a length
  // of 0 the block keeps its size.
  if (length_ > 0 && !Foreign()) memoryBlockSetSize(block_, 0, static_cast<int32_t>(length_));
  RuntimeUnlockObject(block_);
  block_ = nullptr;
  position_ = 0;
}

bool MemoryBlockMechanism::Read(void* buffer, uint32_t count, uint32_t* actual) {
  if (!QV_CHECK(buffer)) return false;
  if (actual) *actual = 0;
  if (count == 0) return true;
  if (!block_) return false;
  MemoryBlockFields* fields = MemoryBlockFieldsOf(block_);
  if (Foreign() && !fields->data) return false;
  if (!Foreign()) {
    // The program may have shrunk the block since it was written.
    uint32_t end = length_ < uint32_t(fields->size) ? length_ : uint32_t(fields->size);
    uint32_t available = position_ < end ? end - position_ : 0;
    if (count > available) count = available;
  }
  // At the end of the content the read fails, rather than succeeding with 0 bytes.
  if (count == 0) return false;
  std::memcpy(buffer, fields->data + position_, count);
  if (actual) *actual = count;
  position_ += count;
  return true;
}

// Grows by the block's size, at least 32 bytes and at most 1 MiB a step, and
// always far enough for the write at hand.
bool MemoryBlockMechanism::Grow(uint32_t end) {
  int32_t size = MemoryBlockFieldsOf(block_)->size;
  int64_t growth = size < kMinGrowth ? kMinGrowth : size > kMaxGrowth ? kMaxGrowth : size;
  if (size + growth < end) growth += end - position_;
  int64_t newSize = size + growth < end ? end : size + growth;
  // Near the limit the extra room is given up for the exact end, which Write has already found to
  // fit.
  if (newSize > kMaxPosition) newSize = end;
  memoryBlockSetSize(block_, 0, static_cast<int32_t>(newSize));
  // Success is judged by the size the block has after the call.
  return MemoryBlockFieldsOf(block_)->size >= int64_t{end};
}

bool MemoryBlockMechanism::Write(const void* buffer, uint32_t count) {
  if (!buffer || count == 0) return true;
  if (!block_) return false;
  int64_t end = int64_t{position_} + count;
  if (Foreign() && !MemoryBlockFieldsOf(block_)->data) return false;
  if (!Foreign()) {
    if (!Fits(end)) return false;
    // A write that exactly fills the block grows it too: reaching 32 in a block of 32 makes it 64.
    // Release removes the spare room.
    if (end >= MemoryBlockFieldsOf(block_)->size && !Grow(static_cast<uint32_t>(end))) return false;
  }
  // The data pointer is fetched after Grow, so that a resize may move the storage.
  std::memcpy(MemoryBlockFieldsOf(block_)->data + position_, buffer, count);
  position_ += count;
  // Rewriting earlier bytes leaves the length as it is.
  if (position_ > length_) length_ = position_;
  return true;
}

bool MemoryBlockMechanism::Close() {
  Release();
  return true;
}

bool MemoryBlockMechanism::IsEOF() {
  if (!block_) return true;
  return Foreign() ? false : position_ >= length_;
}

bool MemoryBlockMechanism::SetPosition(int64_t position) {
  if (!block_) return true;
  uint64_t size = static_cast<uint32_t>(MemoryBlockFieldsOf(block_)->size);
  // The cast turns a negative position into a huge one, so in an owning block it stops at the
  // block's size, as one past the end does. Over foreign memory a negative position reaches Fits
  // and is refused.
  if (!Foreign() && static_cast<uint64_t>(position) > size) position = static_cast<int64_t>(size);
  if (!Fits(position)) return false;
  position_ = static_cast<uint32_t>(position);
  return true;
}

int64_t MemoryBlockMechanism::Length() {
  if (!block_) return 0;
  return Foreign() ? kForeignLength : length_;
}

bool MemoryBlockMechanism::SetLength(int64_t length) {
  if (!block_) return true;
  if (!Fits(length)) return false;
  memoryBlockSetSize(block_, 0, static_cast<int32_t>(length));
  // The length is taken over only once the block really has the new size.
  if (MemoryBlockFieldsOf(block_)->size != length) return false;
  length_ = static_cast<uint32_t>(length);
  return true;
}
