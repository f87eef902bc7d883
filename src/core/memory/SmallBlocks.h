#pragma once
// String records, Text buffers and objects take their memory through this header.
#include <cstddef>

// Blocks for the library's many small, short-lived records. A freed block of
// up to kSmallBlockLargest bytes waits on a list of its size class and serves
// the next request of that class, so the common allocation costs a list pop
// instead of a call into the C heap. Lists hold at most kSmallBlockBudget bytes
// in all; blocks beyond that, and larger ones, go back to the heap at once.
//
// Each block carries its size class in a word before it, so a block made by
// one copy of this code may be freed by another (white-box tests link a copy
// beside the DLL), and no caller needs to remember a size. Under the address
// sanitizer nothing is kept, so a use after free is still caught.
constexpr size_t kSmallBlockLargest = 512;
constexpr size_t kSmallBlockBudget = 8u << 20;

// size bytes, not initialised; null when no memory can be had.
void* SmallBlockAlloc(size_t size);
// size bytes, all zero; null when no memory can be had.
void* SmallBlockAllocZeroed(size_t size);
// The block grown or shrunk to size bytes, its first bytes kept (it may move);
// null, with the block left as it was, when no memory can be had.
void* SmallBlockRealloc(void* block, size_t size);
// Whether the block now holds size bytes where it lies, grown without a copy;
// false, with the block left as it was, when it would have to move.
bool SmallBlockGrowInPlace(void* block, size_t size);
// Null is ignored.
void SmallBlockFree(void* block);
// Bytes the block can hold: its request rounded up to its class.
size_t SmallBlockCapacity(const void* block);
