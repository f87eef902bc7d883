#pragma once
// String records, Text buffers and objects take their memory through this header.
#include <cstddef>

// Blocks for the library's many small, short-lived records. Blocks of up to
// kSmallBlockLargest bytes are carved, by size class, from chunks of 64 KiB
// taken from the system; a freed block serves the next request of its class,
// so the common allocation costs a list pop instead of a call into the C
// heap, however many blocks are out at once. A chunk whose blocks are all
// freed goes back to the system (a few wait as spares, and the last one of
// each class stays). Larger blocks come from the C heap and go back at once.
//
// Each block carries its size class in a word before it, so a block made by
// one copy of this code may be freed by another (white-box tests link a copy
// beside the DLL), and no caller needs to remember a size. Under the address
// sanitizer every block comes from the C heap and nothing is kept, so a use
// after free is still caught.
constexpr size_t kSmallBlockLargest = 512;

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
