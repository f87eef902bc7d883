#pragma once
#include <cstdint>

struct RuntimeClass;

// The one point through which the memory of every object and array passes.
class ObjectAllocator {
 public:
  virtual ~ObjectAllocator() = default;
  // A zero-filled block, or nil when the heap is exhausted.
  virtual void* Allocate(RuntimeClass* cls, uint32_t size) = 0;
  virtual void Free(void* block) = 0;
};

// The process-wide allocator, made on first use and kept; nil only when even
// that could not be allocated.
ObjectAllocator* TheObjectAllocator();
