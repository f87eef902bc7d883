#include "core/objects/WeakRefRegistry.h"

#include <cstdint>

#include "core/exceptions/Assert.h"
#include "core/containers/SimpleVector.h"

namespace {

struct WeakPair {
  RuntimeObject* object;
  RuntimeObject** slot;
};

// Pairs ordered by object address; one object's pairs keep the order in which
// they were added. Empty in most programs, so clearing costs one test.
SimpleVector<WeakPair> gPairs(0);

// Index of the first pair whose object is not below obj (or above it, with after).
uint32_t Bound(RuntimeObject* obj, bool after) {
  uint32_t low = 0, high = gPairs.Count();
  while (low < high) {
    uint32_t middle = low + (high - low) / 2;
    RuntimeObject* here = gPairs[middle].object;
    if (here < obj || (after && here == obj))
      low = middle + 1;
    else
      high = middle;
  }
  return low;
}

bool InsertAt(uint32_t index, WeakPair pair) {
  if (!gPairs.Append(pair)) return false;
  for (uint32_t i = gPairs.Count() - 1; i > index; --i) gPairs[i] = gPairs[i - 1];
  gPairs[index] = pair;
  return true;
}

bool ValidSlot(RuntimeObject* obj, RuntimeObject** addr) {
  return QV_CHECK(obj) && QV_CHECK(addr) &&
         QV_CHECK_TEXT(0 == (reinterpret_cast<uintptr_t>(addr) % alignof(RuntimeObject**)),
                       "0 == (reinterpret_cast<uintptr_t>(addr) % _alignof(RuntimeObject **))");
}

}  // namespace

void WeakRefRegistryAdd(RuntimeObject* obj, RuntimeObject** addr) {
  if (!ValidSlot(obj, addr)) return;
  *addr = obj;
  InsertAt(Bound(obj, true), WeakPair{obj, addr});
}

void WeakRefRegistryRemove(RuntimeObject* obj, RuntimeObject** addr) {
  if (!ValidSlot(obj, addr)) return;
  QV_CHECK(*addr == obj);
  for (uint32_t i = Bound(obj, false); i < gPairs.Count() && gPairs[i].object == obj; ++i) {
    if (gPairs[i].slot != addr) continue;
    gPairs.RemoveAt(i);
    *addr = nullptr;
    return;
  }
  QV_CHECK(false);
}

void ClearWeakReferences(RuntimeObject* obj) {
  if (gPairs.Count() == 0) return;
  uint32_t first = Bound(obj, false), end = first;
  while (end < gPairs.Count() && gPairs[end].object == obj) *gPairs[end++].slot = nullptr;
  while (end > first) gPairs.RemoveAt(--end);
}
