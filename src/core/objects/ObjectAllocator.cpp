/*
 * Serves object memory from the small-block heap through one shared allocator, which callers
 * obtain from TheObjectAllocator.
 */
#include "core/objects/ObjectAllocator.h"

#include <new>

#include "core/memory/SmallBlocks.h"

namespace {

class HeapObjectAllocator final : public ObjectAllocator {
 public:
  void* Allocate(RuntimeClass*, uint32_t size) override { return SmallBlockAllocZeroed(size); }
  void Free(void* block) override { SmallBlockFree(block); }
};

ObjectAllocator* gObjectAllocator = nullptr;

}  // namespace

ObjectAllocator* TheObjectAllocator() {
  // After a failed attempt the pointer is still null, so the next call tries again.
  if (!gObjectAllocator) gObjectAllocator = new (std::nothrow) HeapObjectAllocator;
  return gObjectAllocator;
}
