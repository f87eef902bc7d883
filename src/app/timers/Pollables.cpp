/*
 * Holds the registered pollables and calls them on each run of the poll timer, followed by sockets
 * and serial ports. A start-up registration gives the timer its work. Registering a wrapper also
 * adds a timer user and unregistering removes one, so the two calls must be paired.
 */
#include "app/timers/Pollables.h"

#include "app/AppState.h"
#include "core/containers/SimpleVector.h"
#include "core/exceptions/Assert.h"
#include "core/loader/StartupRegistration.h"
#include "core/objects/ClassRef.h"
#include "core/objects/ObjectTypes.h"
#include "net/PollSockets.h"
#include "net/WinSock.h"
#include "net/SerialPorts.h"

namespace {

SimpleVector<PollableWrapper*> gPollables QV_STARTUP(PollableAndPeriodicLists);

// Each run of the poll timer: the pollables, then the sockets, then the serial ports.
void PollEverything() {
  PollAllPollables();
  if (SocketsReady()) PollSockets();
  RunFireSerial();
}

const StartupRegistration gPollTimerWork{[] { SetPollTimerWork(PollEverything); }};

ClassRef& PollableInterface() {
  static ClassRef ref{MORVstring("_Pollable", kEncodingASCII)};
  return ref;
}

}  // namespace

PollableWrapper::PollableWrapper(RuntimeObject* object) : object_(object) {
  if (!QV_CHECK_TEXT(object, "base")) return;
  // Taken before the interface lookup, so the destructor's release is matched even if the lookup
  // fails. In that case method_ stays null and Poll does nothing.
  RuntimeLockObject(object);
  RuntimeClass* interface = ResolveClassRef(&PollableInterface());
  if (!interface || !RuntimeObjectIsa(object, interface)) return;
  void** table = RuntimeLookupInterfaceVtable(object, interface);
  if (table) method_ = reinterpret_cast<void (*)(RuntimeObject*)>(table[0]);
}

PollableWrapper::~PollableWrapper() { RuntimeUnlockObject(object_); }

void PollableWrapper::Poll() {
  if (method_) method_(object_);
}

void RegisterPollable(PollableWrapper* wrapper) {
  gPollables.Append(wrapper);
  PollTimerAddUser();
}

void UnregisterPollable(PollableWrapper* wrapper) {
  // Removes one entry, the latest match; a wrapper registered twice stays in the list once.
  for (uint32_t i = gPollables.Count(); i-- > 0;)
    if (gPollables[i] == wrapper) {
      gPollables.RemoveAt(i);
      break;
    }
  PollTimerRemoveUser();
}

uint32_t PollableCount() { return gPollables.Count(); }

void PollAllPollables() {
  // The count is read again because a Poll may unregister wrappers. If polling index 2 of three
  // removes two entries, index 1 is skipped and index 0 is still polled.
  for (uint32_t i = gPollables.Count(); i-- > 0;)
    if (i < gPollables.Count()) gPollables[i]->Poll();
}
