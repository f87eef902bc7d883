#include "net/sockets/SocketCoreBase.h"

#include "app/MessagePump.h"
#include "core/containers/SimpleVector.h"
#include "core/loader/StartupRegistration.h"
#include "net/PollSockets.h"
#include "net/WinSock.h"
#include "net/socketclasses/SocketEvents.h"

namespace {

SimpleVector<SocketCoreBase*> gLiveSockets QV_STARTUP(SocketAndToolbarLists);
bool gSocketActivity = false;

void RemoveFromLiveList(SocketCoreBase* core) {
  for (uint32_t i = gLiveSockets.Count(); i-- > 0;)
    if (gLiveSockets[i] == core) {
      gLiveSockets.RemoveAt(i);
      return;
    }
}

bool IsLive(SocketCoreBase* core) {
  for (uint32_t i = gLiveSockets.Count(); i-- > 0;)
    if (gLiveSockets[i] == core) return true;
  return false;
}

// With many sockets a pass hands one message to the windows per 13 sockets.
constexpr uint32_t kPumpAbove = 24;
constexpr uint32_t kPumpEvery = 13;
// Passes under way: one entered again from a message that an outer pass
// handed out (the poll timer's) hands out none itself, or a pass slower than
// the timer's period would nest without end.
uint32_t gPassDepth = 0;

}  // namespace

SocketCoreBase::SocketCoreBase(RuntimeObject* owner) : owner_(owner) { MakeSocketsReady(); }

SocketCoreBase::~SocketCoreBase() { RemoveFromLiveList(this); }

void SocketCoreBase::Release() {
  if (--refCount_ == 0) delete this;
}

int32_t SocketCoreBase::Listen(int32_t port) {
  Register(owner_ && OwnerIsTCPSocket(owner_));
  port_ = port;
  return port;
}

void SocketCoreBase::Register(bool lockOwner) {
  if (lockOwner) LockOwner();
  if (!IsLive(this)) gLiveSockets.Append(this);
}

void SocketCoreBase::LockOwner() {
  if (!owner_ || ownerLocked_) return;
  RuntimeLockObject(owner_);
  ownerLocked_ = true;
}

void SocketCoreBase::FireEvents() {
  if (firedEvents_ & kFiredError) CloseAfterError();
}

void SocketCoreBase::CloseAfterError() {
  // The disconnect may drop the last reference to the object that owns this core.
  bool survives = !owner_ || owner_->refCount != 1;
  Disconnect(false);
  if (survives) Reset(false);
}

void SocketCoreBase::Disconnect(bool final) {
  RemoveFromLiveList(this);
  if (final || !ownerLocked_) return;
  ownerLocked_ = false;
  RuntimeUnlockObject(owner_);
}

void SocketCoreBase::Reset(bool full) {
  errorCode_ = 0;
  connected_ = ownerLocked_ = false;
  firedEvents_ = 0;
  port_ = 0;
  bytesSent_ = 0;
  pendingConnected_ = pendingSendComplete_ = pendingError_ = 0;
  pendingPoolFill_ = pendingSendProgress_ = 0;
  if (full) pendingDataAvailable_ = 0;
}

uint32_t SocketCoreBase::TakeFiredEvents() {
  uint32_t bits = firedEvents_;
  firedEvents_ = 0;
  return bits;
}

uint32_t LiveSocketCount() { return gLiveSockets.Count(); }

SocketCoreBase* LiveSocketAt(uint32_t index) {
  return index < gLiveSockets.Count() ? gLiveSockets[index] : nullptr;
}

void PollSockets() {
  uint32_t n = gLiveSockets.Count();
  bool pump = n > kPumpAbove && gPassDepth == 0, activity = false;
  ++gPassDepth;
  // Handlers may close, destroy or make sockets: the count is read anew at
  // every step and each core is kept alive for its own poll.
  for (uint32_t i = n; i-- > 0;) {
    if (i < gLiveSockets.Count()) {
      SocketCoreBase* core = gLiveSockets[i];
      core->AddRef();
      core->Poll();
      core->Release();
    }
    if (i < gLiveSockets.Count()) {
      SocketCoreBase* core = gLiveSockets[i];
      if (core->HasDataToSend() || core->HasDataToRead()) activity = true;
    }
    if (pump && i % kPumpEvery == 0) PumpOneMessage();
  }
  --gPassDepth;
  gSocketActivity = activity;
}

bool SocketsBusy() { return gSocketActivity; }

namespace {

struct ErrorMapping {
  int32_t from;
  int32_t to;
};

template <uint32_t N>
int32_t Mapped(const ErrorMapping (&table)[N], int32_t code) {
  for (const ErrorMapping& m : table)
    if (m.from == code) return m.to;
  return code;
}

constexpr ErrorMapping kTCPErrors[] = {
    {32, 102}, {52, 102}, {53, 102}, {54, 102}, {2, 103},  {51, 103}, {57, 103}, {60, 103},
    {61, 103}, {48, 105}, {1, 107},  {13, 107}, {12, 108}, {23, 108}, {55, 108}};
constexpr ErrorMapping kUDPErrors[] = {
    {32, 102}, {53, 102}, {51, 103}, {57, 103}, {60, 103}, {61, 103}, {48, 105},
    {1, 107},  {13, 107}, {49, 107}, {12, 108}, {23, 108}, {55, 108}};

}  // namespace

int32_t MapTCPSocketError(int32_t code) { return Mapped(kTCPErrors, code); }
int32_t MapUDPSocketError(int32_t code) { return Mapped(kUDPErrors, code); }
