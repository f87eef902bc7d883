#include "core/memory/SmallBlocks.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#ifdef _WIN32
#include <malloc.h>
#endif

#include "core/exceptions/Assert.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QV_KEEP_NO_BLOCKS 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define QV_KEEP_NO_BLOCKS 1
#endif

namespace {

constexpr size_t kGranule = 16;
constexpr size_t kClasses = kSmallBlockLargest / kGranule;
// The word before a block: a mark and the class (kLarge for heap-sized ones).
constexpr uint32_t kMark = 0x51560000u;
constexpr uint32_t kMarkMask = 0xFFFF0000u;
constexpr uint32_t kLarge = 0xFFFFu;

// Eight bytes keep the block at the heap's alignment.
struct Prefix {
  uint32_t tag;
  uint32_t size;  // bytes the block holds
};
static_assert(sizeof(Prefix) == 8);

struct FreeBlock {
  FreeBlock* next;
};

FreeBlock* gLists[kClasses] = {};
size_t gKeptBytes = 0;

Prefix* PrefixOf(const void* block) {
  return reinterpret_cast<Prefix*>(const_cast<char*>(static_cast<const char*>(block)) -
                                   sizeof(Prefix));
}

void* BlockAfter(Prefix* prefix) { return prefix + 1; }

// Class k holds (k + 1) granules.
size_t ClassOf(size_t size) { return size == 0 ? 0 : (size - 1) / kGranule; }

void* FromHeap(size_t size, uint32_t tag) {
  if (size > SIZE_MAX - sizeof(Prefix)) return nullptr;
  auto* prefix = static_cast<Prefix*>(std::malloc(sizeof(Prefix) + size));
  if (!prefix) return nullptr;
  *prefix = {tag, static_cast<uint32_t>(size)};
  return BlockAfter(prefix);
}

bool IsOurs(const Prefix* prefix) {
  return QV_CHECK_TEXT((prefix->tag & kMarkMask) == kMark, "block made by SmallBlockAlloc");
}

// Puts a freed block on its class's list while the budget allows.
bool Kept(void* block, const Prefix* prefix) {
#ifdef QV_KEEP_NO_BLOCKS
  (void)block;
  (void)prefix;
  return false;
#else
  uint32_t k = prefix->tag & ~kMarkMask;
  if (k >= kClasses || gKeptBytes + prefix->size > kSmallBlockBudget) return false;
  auto* freed = static_cast<FreeBlock*>(block);
  freed->next = gLists[k];
  gLists[k] = freed;
  gKeptBytes += prefix->size;
  return true;
#endif
}

}  // namespace

void* SmallBlockAlloc(size_t size) {
  if (size > kSmallBlockLargest) return FromHeap(size, kMark | kLarge);
  size_t k = ClassOf(size);
  if (FreeBlock* block = gLists[k]) {
    gLists[k] = block->next;
    gKeptBytes -= (k + 1) * kGranule;
    return block;
  }
  return FromHeap((k + 1) * kGranule, kMark | static_cast<uint32_t>(k));
}

void* SmallBlockAllocZeroed(size_t size) {
  if (size > kSmallBlockLargest) {
    auto* prefix = static_cast<Prefix*>(std::calloc(1, sizeof(Prefix) + size));
    if (!prefix) return nullptr;
    *prefix = {kMark | kLarge, static_cast<uint32_t>(size)};
    return BlockAfter(prefix);
  }
  void* block = SmallBlockAlloc(size);
  if (block) std::memset(block, 0, size);
  return block;
}

size_t SmallBlockCapacity(const void* block) { return block ? PrefixOf(block)->size : 0; }

void SmallBlockFree(void* block) {
  if (!block) return;
  Prefix* prefix = PrefixOf(block);
  if (IsOurs(prefix) && !Kept(block, prefix)) std::free(prefix);
}

bool SmallBlockGrowInPlace(void* block, size_t size) {
  if (!block) return false;
  Prefix* prefix = PrefixOf(block);
  if (!IsOurs(prefix)) return false;
  if (size <= prefix->size) return true;
  if ((prefix->tag & ~kMarkMask) != kLarge || size > SIZE_MAX - sizeof(Prefix)) return false;
#ifdef _WIN32
  if (!_expand(prefix, sizeof(Prefix) + size)) return false;
  prefix->size = static_cast<uint32_t>(size);
  return true;
#else
  return false;
#endif
}

void* SmallBlockRealloc(void* block, size_t size) {
  if (!block) return SmallBlockAlloc(size);
  Prefix* prefix = PrefixOf(block);
  if (!IsOurs(prefix)) return nullptr;
  bool large = (prefix->tag & ~kMarkMask) == kLarge;
  if (large && size > kSmallBlockLargest) {
    if (size > SIZE_MAX - sizeof(Prefix)) return nullptr;
    auto* moved = static_cast<Prefix*>(std::realloc(prefix, sizeof(Prefix) + size));
    if (!moved) return nullptr;
    moved->size = static_cast<uint32_t>(size);
    return BlockAfter(moved);
  }
  // A small block that still fits, and does not waste a class, stays put.
  if (!large && size <= prefix->size && ClassOf(size) == ClassOf(prefix->size)) return block;
  void* moved = SmallBlockAlloc(size);
  if (!moved) return nullptr;
  std::memcpy(moved, block, size < prefix->size ? size : prefix->size);
  SmallBlockFree(block);
  return moved;
}
