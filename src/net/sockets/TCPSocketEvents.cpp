#include "core/exceptions/Assert.h"
#include "net/socketclasses/SocketEvents.h"
#include "net/socketclasses/SocketObjects.h"
#include "net/sockets/TCPSocketCore.h"

namespace {

// Only one pool top-up runs at a time in the process: AddSocket handlers may
// pump messages and reach further polls.
bool gPoolFillRunning = false;

constexpr int32_t kPoolGrowth = 10;

}  // namespace

void TCPSocketCore::FireEvents() {
  // Handlers may drop the last references to the owner and to this core.
  AddRef();
  RuntimeObject* owner = owner_;
  RuntimeLockObject(owner);
  bool again = true;
  while (again) {
    again = false;
    DispatchOnce(&again);
  }
  RuntimeUnlockObject(owner);
  Release();
}

void TCPSocketCore::DispatchOnce(bool* again) {
  if (pendingConnected_) {
    firedEvents_ |= kFiredConnected;
    pendingConnected_ = 0;
    connected_ = true;
    if (listener_) listener_->Connected(this);
    else FireConnected(owner_);
  }
  if (pendingDataAvailable_) {
    firedEvents_ |= kFiredDataAvailable;
    pendingDataAvailable_ = 0;
    if (listener_) listener_->DataAvailable(this);
    else FireDataAvailable(owner_);
  }
  if (pendingSendComplete_) {
    firedEvents_ |= kFiredSendComplete;
    pendingSendComplete_ = 0;
    if (listener_) listener_->SendComplete(this);
    else FireSendComplete(owner_, abort_);
    abort_ = false;
  }
  if (pendingPoolFill_) {
    if (gPoolFillRunning) return;
    firedEvents_ |= kFiredPoolFill;
    gPoolFillRunning = true;
    if (!pool_ || TopUpPool()) pendingPoolFill_ = 0;
    else *again = true;
    gPoolFillRunning = false;
    if (*again) return;
  }
  if (pendingSendProgress_) {
    int32_t left = static_cast<int32_t>(BytesLeftToSend());
    firedEvents_ |= kFiredSendProgress;
    pendingSendProgress_ = 0;
    if (listener_) listener_->SendProgress(this, bytesSent_, left);
    else abort_ = FireSendProgress(owner_, bytesSent_, left);
    bytesSent_ = 0;
    if (abort_) send_.Clear();
    if (abort_ || BytesLeftToSend() == 0) {
      firedEvents_ |= kFiredSendComplete;
      pendingSendComplete_ = 1;
    }
  }
  if (pendingError_) {
    firedEvents_ |= kFiredError;
    pendingError_ = 0;
    connected_ = false;
    if (listener_) {
      listener_->Error(this, errorCode_);
    } else if (pool_) {
      FireServerError(owner_, errorCode_);
    } else if (owner_) {
      FieldsOf<SocketCoreFields>(owner_)->lastErrorCode = errorCode_;
      FireSocketError(owner_);
    }
  }
  if (firedEvents_ & kFiredError) CloseAfterError();
}

bool TCPSocketCore::TopUpPool() {
  RuntimeObject* server = pool_->mServerSocketControl;
  if (!pool_->filled) {
    if (!server)
      AssertFailed(__FILE__, __LINE__, "ss->mServerSocketControl",
                   "Trying to fill the server socket up, but there was no control specified", "");
    RuntimeLockObject(server);
    AddPoolSockets(pool_->minimumAvailable + kPoolGrowth);
    if (pool_) pool_->filled = true;
    RuntimeUnlockObject(server);
    return true;
  }
  if (pool_->available.Count() >= static_cast<uint32_t>(pool_->minimumAvailable)) return true;
  // A handler that gives no socket ends the top-up rather than looping on it.
  if (!AddPoolSockets(kPoolGrowth)) return true;
  return pool_ && pool_->available.Count() >= static_cast<uint32_t>(pool_->minimumAvailable);
}

bool TCPSocketCore::AddPoolSockets(int32_t count) {
  RuntimeObject* server = pool_->mServerSocketControl;
  if (!server) return false;
  for (int32_t i = 0; i < count; ++i) {
    RuntimeObject* socket = FireAddSocket(server);
    SocketCoreFields* fields = FieldsOf<SocketCoreFields>(socket);
    auto* child = fields ? static_cast<TCPSocketCore*>(fields->core) : nullptr;
    if (!child || !pool_) {
      RuntimeUnlockObject(socket);
      return false;
    }
    // The reference AddSocket gave now belongs to the socket's core.
    child->ownerLocked_ = true;
    pool_->available.Append(socket);
    child->Register(false);
  }
  return true;
}
