#include "core/memory/SmallBlocks.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#ifdef _WIN32
#include <malloc.h>
#include <windows.h>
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
// The word before a block: a mark and the class (kHeap for blocks the C heap
// holds on their own).
constexpr uint32_t kMark = 0x51560000u;
constexpr uint32_t kMarkMask = 0xFFFF0000u;
constexpr uint32_t kHeap = 0xFFFFu;

// Eight bytes keep the block at the heap's alignment.
struct Prefix {
  uint32_t tag;
  uint32_t size;  // bytes the block holds
};
static_assert(sizeof(Prefix) == 8);

struct FreeBlock {
  FreeBlock* next;
};

Prefix* PrefixOf(const void* block) {
  return reinterpret_cast<Prefix*>(const_cast<char*>(static_cast<const char*>(block)) -
                                   sizeof(Prefix));
}

void* BlockAfter(Prefix* prefix) { return prefix + 1; }

// Class k holds (k + 1) granules.
size_t ClassOf(size_t size) { return size == 0 ? 0 : (size - 1) / kGranule; }
size_t ClassBytes(size_t k) { return (k + 1) * kGranule; }

void* FromHeap(size_t size, uint32_t tag) {
  if (size > SIZE_MAX - sizeof(Prefix)) return nullptr;
  auto* prefix = static_cast<Prefix*>(std::malloc(sizeof(Prefix) + size));
  if (!prefix) return nullptr;
  *prefix = {tag, static_cast<uint32_t>(size)};
  return BlockAfter(prefix);
}

bool OnHeap(const Prefix* prefix) { return (prefix->tag & ~kMarkMask) == kHeap; }

bool IsOurs(const Prefix* prefix) {
  return QV_CHECK_TEXT((prefix->tag & kMarkMask) == kMark, "block made by SmallBlockAlloc");
}

#ifdef QV_KEEP_NO_BLOCKS
void* SmallFromChunks(size_t k) { return FromHeap(ClassBytes(k), kMark | kHeap); }
void ToChunk(void*, Prefix*) {}
#else
// Small blocks are carved from chunks of one class, aligned to their size so
// a block finds its chunk from its own address. A chunk with room sits on its
// class's list; one emptied goes back to the system (through a few spares),
// but the last of its class stays, so a block made and freed in turn does not
// make and drop a chunk each time.
constexpr size_t kChunkBytes = 64 * 1024;
constexpr size_t kSpareChunks = 16;

struct Chunk {
  const void* owner;  // the copy of this code whose list holds the chunk
  Chunk* prev;
  Chunk* next;
  FreeBlock* freed;  // blocks given back
  uint32_t used;     // blocks out
  uint32_t carved;   // offset of the first byte never handed out
  uint32_t klass;
  bool listed;
};
constexpr uint32_t kFirstBlock = (sizeof(Chunk) + kGranule - 1) & ~(kGranule - 1);

Chunk* gRoomy[kClasses] = {};
Chunk* gSpares = nullptr;
size_t gSpareCount = 0;
const void* const kOwner = &gRoomy;

Chunk* ChunkOf(const Prefix* prefix) {
  return reinterpret_cast<Chunk*>(reinterpret_cast<uintptr_t>(prefix) & ~(kChunkBytes - 1));
}

uint32_t Stride(size_t k) { return static_cast<uint32_t>(sizeof(Prefix) + ClassBytes(k)); }

bool CanCarve(const Chunk* chunk) { return chunk->carved + Stride(chunk->klass) <= kChunkBytes; }

void* AcquireChunkMemory() {
#ifdef _WIN32
  // The system's allocation granularity is the chunk size, so it comes aligned.
  void* memory = VirtualAlloc(nullptr, kChunkBytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
  if (memory && reinterpret_cast<uintptr_t>(memory) % kChunkBytes) {
    VirtualFree(memory, 0, MEM_RELEASE);
    return nullptr;
  }
  return memory;
#else
  return std::aligned_alloc(kChunkBytes, kChunkBytes);
#endif
}

void ReleaseChunkMemory(void* memory) {
#ifdef _WIN32
  VirtualFree(memory, 0, MEM_RELEASE);
#else
  std::free(memory);
#endif
}

void List(Chunk* chunk) {
  Chunk*& head = gRoomy[chunk->klass];
  chunk->prev = nullptr;
  chunk->next = head;
  if (head) head->prev = chunk;
  head = chunk;
  chunk->listed = true;
}

void Unlist(Chunk* chunk) {
  if (chunk->prev) chunk->prev->next = chunk->next;
  else gRoomy[chunk->klass] = chunk->next;
  if (chunk->next) chunk->next->prev = chunk->prev;
  chunk->listed = false;
}

Chunk* NewChunk(size_t k) {
  Chunk* chunk = gSpares;
  if (chunk) {
    gSpares = chunk->next;
    --gSpareCount;
  } else if (!(chunk = static_cast<Chunk*>(AcquireChunkMemory()))) {
    return nullptr;
  }
  *chunk = {kOwner, nullptr, nullptr, nullptr, 0, kFirstBlock, static_cast<uint32_t>(k), false};
  List(chunk);
  return chunk;
}

// An emptied chunk that is not the last of its class leaves it.
void Retire(Chunk* chunk) {
  if (gRoomy[chunk->klass] == chunk && !chunk->next) return;
  Unlist(chunk);
  if (gSpareCount == kSpareChunks) return ReleaseChunkMemory(chunk);
  chunk->next = gSpares;
  gSpares = chunk;
  ++gSpareCount;
}

void* SmallFromChunks(size_t k) {
  Chunk* chunk = gRoomy[k];
  if (!chunk && !(chunk = NewChunk(k))) return nullptr;
  void* block;
  if (FreeBlock* freed = chunk->freed) {
    chunk->freed = freed->next;
    block = freed;
  } else {
    auto* prefix = reinterpret_cast<Prefix*>(reinterpret_cast<char*>(chunk) + chunk->carved);
    *prefix = {kMark | static_cast<uint32_t>(k), static_cast<uint32_t>(ClassBytes(k))};
    chunk->carved += Stride(k);
    block = BlockAfter(prefix);
  }
  ++chunk->used;
  if (!chunk->freed && !CanCarve(chunk)) Unlist(chunk);
  return block;
}

// A block of another copy's chunk goes back to that chunk alone: only the
// owner's list may hold it.
void ToChunk(void* block, Prefix* prefix) {
  Chunk* chunk = ChunkOf(prefix);
  auto* freed = static_cast<FreeBlock*>(block);
  freed->next = chunk->freed;
  chunk->freed = freed;
  --chunk->used;
  if (chunk->owner != kOwner) return;
  if (!chunk->listed) List(chunk);
  if (chunk->used == 0) Retire(chunk);
}
#endif

}  // namespace

void* SmallBlockAlloc(size_t size) {
  if (size > kSmallBlockLargest) return FromHeap(size, kMark | kHeap);
  return SmallFromChunks(ClassOf(size));
}

void* SmallBlockAllocZeroed(size_t size) {
  if (size > kSmallBlockLargest) {
    auto* prefix = static_cast<Prefix*>(std::calloc(1, sizeof(Prefix) + size));
    if (!prefix) return nullptr;
    *prefix = {kMark | kHeap, static_cast<uint32_t>(size)};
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
  if (!IsOurs(prefix)) return;
  if (OnHeap(prefix)) return std::free(prefix);
  ToChunk(block, prefix);
}

bool SmallBlockGrowInPlace(void* block, size_t size) {
  if (!block) return false;
  Prefix* prefix = PrefixOf(block);
  if (!IsOurs(prefix)) return false;
  if (size <= prefix->size) return true;
  if (!OnHeap(prefix) || size > SIZE_MAX - sizeof(Prefix)) return false;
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
  bool onHeap = OnHeap(prefix);
  if (onHeap && size > kSmallBlockLargest) {
    if (size > SIZE_MAX - sizeof(Prefix)) return nullptr;
    auto* moved = static_cast<Prefix*>(std::realloc(prefix, sizeof(Prefix) + size));
    if (!moved) return nullptr;
    moved->size = static_cast<uint32_t>(size);
    return BlockAfter(moved);
  }
  // A small block that still fits, and does not waste a class, stays put.
  if (!onHeap && size <= prefix->size && ClassOf(size) == ClassOf(prefix->size)) return block;
  void* moved = SmallBlockAlloc(size);
  if (!moved) return nullptr;
  std::memcpy(moved, block, size < prefix->size ? size : prefix->size);
  SmallBlockFree(block);
  return moved;
}
