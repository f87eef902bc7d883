#include "core/objects/ObjectAllocator.h"

#include <cstdlib>
#include <new>

namespace {

class HeapObjectAllocator final : public ObjectAllocator {
 public:
  void* Allocate(RuntimeClass*, uint32_t size) override { return std::calloc(1, size); }
  void Free(void* block) override { std::free(block); }
};

ObjectAllocator* gObjectAllocator = nullptr;

}  // namespace

ObjectAllocator* TheObjectAllocator() {
  if (!gObjectAllocator) gObjectAllocator = new (std::nothrow) HeapObjectAllocator;
  return gObjectAllocator;
}
