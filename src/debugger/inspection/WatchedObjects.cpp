#include "debugger/inspection/WatchedObjects.h"

#include "core/containers/SimpleVector.h"
#include "core/objects/RuntimeObject.h"
#include "debugger/protocol/DebuggerMessage.h"
#include "debugger/transport/DebuggerSupport.h"

namespace {

// In ascending order.
SimpleVector<uint32_t> gWatched;

uint32_t LowerBound(uint32_t object) {
  uint32_t low = 0, high = gWatched.Count();
  while (low < high) {
    uint32_t middle = low + (high - low) / 2;
    if (gWatched[middle] < object)
      low = middle + 1;
    else
      high = middle;
  }
  return low;
}

void NotifyDestroyed(RuntimeObject* object) {
  uint32_t address = reinterpret_cast<uint32_t>(object);
  if (!IsWatched(address)) return;
  WatchObject(address, false);
  DebuggerMessage gone("ODN");
  gone.AddHex32(address);
  SendToDebugger(gone);
}

}  // namespace

void WatchObject(uint32_t object, bool watch) {
  uint32_t at = LowerBound(object);
  bool present = at < gWatched.Count() && gWatched[at] == object;
  if (watch && !present) gWatched.InsertAt(at, object);
  if (!watch && present) gWatched.RemoveAt(at);
}

bool IsWatched(uint32_t object) {
  uint32_t at = LowerBound(object);
  return at < gWatched.Count() && gWatched[at] == object;
}

void WatchDestroyedObjects() { ObjectFinalizedHook = NotifyDestroyed; }
