#include "net/sockets/TCPSocketCore.h"

#include <cstdlib>

#include "core/timers/PollTimer.h"
#include "net/info/NetworkInfo.h"
#include "net/sockets/IPCPort.h"
#include "net/socketclasses/SocketEvents.h"
#include "net/socketclasses/SocketObjects.h"
#include "net/sockets/WinSockEntries.h"
#include "strings/encodings/EncodingConversion.h"

namespace {

constexpr uint32_t kChunkSize = 0x100000;
constexpr uint32_t kScratchSize = 0x100000;
constexpr int32_t kFirstBufferSize = 0x100000;
constexpr int32_t kSmallestBufferSize = 8192;
constexpr uint32_t kMaxSendSpan = 65536;
constexpr int32_t kMaxBacklog = 8192;
constexpr uint32_t kLoopback = 0x0100007F;  // 127.0.0.1 in network order
constexpr uintptr_t kNoDescriptor = INVALID_SOCKET;

// A send or receive that would block: it completes in a later poll.
bool WouldBlock(int32_t error) { return error >= 35 && error <= 37; }

uint8_t* ReceiveScratch() {
  static uint8_t* scratch = static_cast<uint8_t*>(std::malloc(kScratchSize));
  return scratch;
}

bool InSet(const fd_set& set, uintptr_t descriptor) {
  for (u_int i = 0; i < set.fd_count; ++i)
    if (set.fd_array[i] == descriptor) return true;
  return false;
}

void OnlyIn(fd_set& set, uintptr_t descriptor) {
  set.fd_count = 1;
  set.fd_array[0] = descriptor;
}

TCPSocketCore* CoreOfSocketObject(RuntimeObject* socket) {
  SocketCoreFields* fields = FieldsOf<SocketCoreFields>(socket);
  return fields ? static_cast<TCPSocketCore*>(fields->core) : nullptr;
}

uint16_t HostPort(uint16_t networkPort) {
  return WinSock().ntohs ? WinSock().ntohs(networkPort)
                         : static_cast<uint16_t>(networkPort >> 8 | networkPort << 8);
}

}  // namespace

TCPSocketCore::TCPSocketCore(RuntimeObject* owner, SocketCoreListener* listener)
    : SocketCoreBase(owner),
      listener_(listener),
      descriptor_(kNoDescriptor),
      received_(kChunkSize),
      send_(kChunkSize) {
  Reset(true);
  PollTimerAddUser();
}

TCPSocketCore::~TCPSocketCore() {
  Disconnect(true);
  delete pool_;
  PollTimerRemoveUser();
}

void TCPSocketCore::SetIPCPath(const MORVstring& path) {
  ipcPath_ = path;
  ipcMode_ = true;
}

bool TCPSocketCore::HasDataToRead() {
  u_long pending = 0;
  return descriptor_ != kNoDescriptor &&
         WinSock().ioctlPending(descriptor_, FIONREAD, &pending) == 0 && pending > 0;
}

int32_t TCPSocketCore::LocalPort() {
  if (descriptor_ == kNoDescriptor) return -1;
  sockaddr_in address = {};
  int length = sizeof address;
  if (WinSock().getsockname(descriptor_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    return -1;
  return HostPort(address.sin_port);
}

bool TCPSocketCore::MakeSocket() {
  // WinSock missing: no socket can be made.
  if (!SocketsReady()) return !SetError(kSocketNotReady);
  const WinSockEntries& ws = WinSock();
  SOCKET made = ws.socket(AF_INET, SOCK_STREAM, 0);
  if (made == INVALID_SOCKET) return !SetError(LastSocketError());
  CloseDescriptor();
  descriptor_ = made;
  // The biggest socket buffers the system grants, from 1 MiB down.
  for (int32_t size = kFirstBufferSize; size > kSmallestBufferSize;
       size = static_cast<int32_t>(size * 0.75)) {
    const char* value = reinterpret_cast<const char*>(&size);
    if (ws.setsockopt(made, SOL_SOCKET, SO_SNDBUF, value, sizeof size) != 0) continue;
    ws.setsockopt(made, SOL_SOCKET, SO_RCVBUF, value, sizeof size);
    readSize_ = size;
    break;
  }
  u_long nonBlocking = 1;
  ws.ioctlNonBlocking(made, FIONBIO, &nonBlocking);
  return true;
}

void TCPSocketCore::CloseDescriptor() {
  if (descriptor_ != kNoDescriptor) WinSock().closesocket(descriptor_);
  descriptor_ = kNoDescriptor;
}

bool TCPSocketCore::BindTo(uint32_t address, int32_t port) {
  sockaddr_in local = {};
  local.sin_family = AF_INET;
  local.sin_port = WinSock().htons(static_cast<u_short>(port));
  local.sin_addr.s_addr = address;
  if (WinSock().bind(descriptor_, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0)
    return true;
  SetError(LastSocketError());
  return false;
}

uint32_t TCPSocketCore::InterfaceAddressOfOwner(bool* has) const {
  SocketCoreFields* fields = FieldsOf<SocketCoreFields>(owner_);
  RuntimeObject* chosen = fields ? fields->networkInterface : nullptr;
  *has = chosen != nullptr;
  return chosen ? InterfaceIPAddress(*reinterpret_cast<int32_t*>(chosen + 1)) : 0;
}

void TCPSocketCore::Connect(const MORVstring& address, int32_t port) {
  Reset(true);
  Register(true);
  port_ = port;
  address_ = address;
  if (!MakeSocket()) return;
  uint32_t target = kLoopback;
  bool chosen = false;
  uint32_t local = InterfaceAddressOfOwner(&chosen);
  if (ipcMode_) {
    port = IPCPortOfBytes(ipcPath_.DataPtr(), ipcPath_.ByteLength());
    if (!BindTo(kLoopback, 0)) return;
  } else {
    MORVstring text = ConvertStringEncoding(kEncodingASCII, address);
    if (!ResolveIPv4(reinterpret_cast<const char*>(text.DataPtr()), &target)) {
      SetError(kSocketUnreachable);
      return;
    }
    if (chosen && !BindTo(local, 0)) return;
  }
  sockaddr_in remote = {};
  remote.sin_family = AF_INET;
  remote.sin_port = WinSock().htons(static_cast<u_short>(port));
  remote.sin_addr.s_addr = target;
  if (WinSock().connect(descriptor_, reinterpret_cast<sockaddr*>(&remote), sizeof remote) == 0) {
    connected_ = true;
    pendingConnected_ = 1;
    FireEvents();
    return;
  }
  int32_t error = LastSocketError();
  if (!WouldBlock(error)) SetError(error);
}

int32_t TCPSocketCore::Listen(int32_t port) {
  // The IPC path outlives the disconnect of a socket that listens again.
  MORVstring path = ipcPath_;
  if (descriptor_ != kNoDescriptor) Disconnect(false);
  ipcPath_ = path;
  Reset(true);
  SocketCoreBase::Listen(port);
  if (pool_) {
    pool_->minimumAvailable = FieldsOf<ServerSocketFields>(owner_)->minimumSocketsAvailable;
    pendingPoolFill_ = 1;
  }
  if (!MakeSocket()) return port;
  int32_t exclusive = 1;
  if (WinSock().setsockopt(descriptor_, SOL_SOCKET, SO_EXCLUSIVEADDRUSE,
                           reinterpret_cast<const char*>(&exclusive), sizeof exclusive) != 0) {
    SetError(LastSocketError());
    return port;
  }
  bool chosen = false;
  uint32_t local = InterfaceAddressOfOwner(&chosen);
  bool bound = ipcMode_ ? BindTo(kLoopback, IPCPortOfBytes(ipcPath_.DataPtr(), ipcPath_.ByteLength()))
                        : BindTo(chosen ? local : INADDR_ANY, port);
  if (!bound) return port;
  listening_ = true;
  int32_t backlog = 1;
  if (pool_) backlog = pool_->minimumAvailable < kMaxBacklog ? pool_->minimumAvailable : kMaxBacklog;
  if (WinSock().listen(descriptor_, backlog) != 0) {
    SetError(LastSocketError());
    return port;
  }
  if (pool_) serverListening_ = true;
  return port;
}

void TCPSocketCore::Poll() {
  if (descriptor_ == kNoDescriptor) return;
  bool active = connected_ || listening_;
  bool wantWrite = !active || writeWanted_ || HasDataToSend();
  fd_set readable, writable, exceptional;
  OnlyIn(readable, descriptor_);
  OnlyIn(writable, descriptor_);
  OnlyIn(exceptional, descriptor_);
  timeval noWait = {0, 0};
  int ready = WinSock().select(0, active ? &readable : nullptr, wantWrite ? &writable : nullptr,
                               &exceptional, &noWait);
  if (ready < 0) {
    SetError(LastSocketError());
    return;
  }
  if (ready > 0) {
    if (active && InSet(readable, descriptor_)) {
      if (listening_)
        Accept();
      else if (!connected_)
        MarkConnected();
      else if (!ReceiveSome())
        return;
    }
    if (wantWrite && descriptor_ != kNoDescriptor && InSet(writable, descriptor_)) {
      if (!connected_ && !(firedEvents_ & kFiredError)) {
        sockaddr_in peer;
        int length = sizeof peer;
        if (!ipcMode_ &&
            WinSock().getpeername(descriptor_, reinterpret_cast<sockaddr*>(&peer), &length) != 0) {
          SetError(LastSocketError());
          return;
        }
        MarkConnected();
      } else {
        writeWanted_ = false;
        SendSome();
      }
    }
    if (descriptor_ != kNoDescriptor && !(firedEvents_ & kFiredError) &&
        InSet(exceptional, descriptor_)) {
      SetError(connected_ ? kSocketLost : kSocketUnreachable);
      return;
    }
  }
  FireEvents();
}

bool TCPSocketCore::SendSome() {
  if (!send_.Total()) return true;
  uint32_t span = 0;
  const uint8_t* bytes = ChunkNodePeek(send_.Head(), &span);
  bool cut = span > kMaxSendSpan;
  if (cut) span = kMaxSendSpan;
  int sent = WinSock().send(descriptor_, reinterpret_cast<const char*>(bytes), span, 0);
  if (sent >= 0) {
    send_.Consume(sent);
    bytesSent_ += sent;
    pendingSendProgress_ = 1;
    writeWanted_ = static_cast<uint32_t>(sent) < span || cut;
    return true;
  }
  int32_t error = LastSocketError();
  if (WouldBlock(error)) return writeWanted_ = true;
  SetError(error);
  return false;
}

bool TCPSocketCore::ReceiveSome() {
  uint8_t* scratch = ReceiveScratch();
  if (!scratch) return true;
  int32_t size = readSize_ < static_cast<int32_t>(kScratchSize) ? readSize_ : kScratchSize;
  int got = WinSock().recv(descriptor_, reinterpret_cast<char*>(scratch), size, 0);
  if (got > 0) {
    received_.Append(scratch, got);
    pendingDataAvailable_ = 1;
    return true;
  }
  if (got == 0) {
    SetError(kSocketLost);  // the peer closed
    return false;
  }
  int32_t error = LastSocketError();
  if (WouldBlock(error)) return true;
  SetError(error);
  return false;
}

void TCPSocketCore::Accept() {
  SOCKET accepted = WinSock().accept(descriptor_, nullptr, nullptr);
  if (accepted == INVALID_SOCKET) {
    SetError(LastSocketError());
    return;
  }
  if (!pool_) {
    // A plain listen serves one connection and becomes it.
    CloseDescriptor();
    descriptor_ = accepted;
    MarkConnected();
    listening_ = false;
    return;
  }
  HandOver(accepted);
}

void TCPSocketCore::HandOver(uintptr_t accepted) {
  TCPSocketCore* child = nullptr;
  if (pool_->available.Count() && pool_->connectionsLeft != 0) {
    RuntimeObject* socket = pool_->available.PopBack();
    child = CoreOfSocketObject(socket);
    if (child) pool_->active.Append(socket);
  }
  if (!child) {
    WinSock().closesocket(accepted);  // refused: the pool is full
    return;
  }
  --pool_->connectionsLeft;
  pendingPoolFill_ = 1;
  child->TakeAccepted(accepted, this);
}

void TCPSocketCore::TakeAccepted(uintptr_t accepted, TCPSocketCore* server) {
  handingServer_ = server;
  CloseDescriptor();
  descriptor_ = accepted;
  MarkConnected();
  FireEvents();
}

void TCPSocketCore::Write(const void* bytes, uint32_t n) {
  send_.Append(bytes, n);
  writeWanted_ = true;
}

MORVstring TCPSocketCore::Read(uint32_t count) {
  uint32_t n = count < received_.Total() ? count : received_.Total();
  StringRecord* record = n ? StringRecordAlloc(n) : nullptr;
  if (record) received_.Read(record->Text(), n, true);
  return MORVstring::Adopt(record);
}

MORVstring TCPSocketCore::Lookahead() {
  uint32_t n = received_.Total();
  StringRecord* record = n ? StringRecordAlloc(n) : nullptr;
  if (record) received_.Read(record->Text(), n, false);
  return MORVstring::Adopt(record);
}

MORVstring TCPSocketCore::RemoteAddress() {
  if (descriptor_ == kNoDescriptor) return MORVstring();
  if (ipcMode_) return ipcPath_;
  sockaddr_in peer;
  int length = sizeof peer;
  if (WinSock().getpeername(descriptor_, reinterpret_cast<sockaddr*>(&peer), &length) == 0)
    return MORVstring(WinSock().inet_ntoa(peer.sin_addr), kEncodingASCII);
  int32_t error = LastSocketError();
  if (!(firedEvents_ & kFiredError) && error != 57) SetError(error);
  return MORVstring();
}

bool TCPSocketCore::SetError(int32_t code) {
  if (code == 0) return false;
  errorCode_ = MapTCPSocketError(code);
  pendingError_ = 1;
  if (SocketCoreFields* fields = FieldsOf<SocketCoreFields>(owner_)) fields->lastErrorCode = errorCode_;
  FireEvents();
  return true;
}

void TCPSocketCore::Disconnect(bool final) {
  CloseDescriptor();
  ipcPath_ = MORVstring();
  if (final) {
    received_.Destroy();
    send_.Destroy();
  }
  if (pool_) {
    for (uint32_t i = 0; i < pool_->active.Count(); ++i)
      if (TCPSocketCore* child = CoreOfSocketObject(pool_->active[i]))
        if (child->handingServer_ == this) child->handingServer_ = nullptr;
    if (!final) DeletePool();
  } else if (handingServer_) {
    TCPSocketCore* server = handingServer_;
    handingServer_ = nullptr;
    server->ReleaseChildSocket(this);
  }
  SocketCoreBase::Disconnect(final);
}

void TCPSocketCore::ReleaseChildSocket(TCPSocketCore* child) {
  if (!pool_) return;
  ++pool_->connectionsLeft;
  pendingPoolFill_ = 1;
  for (uint32_t i = pool_->active.Count(); i-- > 0;)
    if (pool_->active[i] == child->owner_) pool_->active.RemoveAt(i);
}

void TCPSocketCore::Reset(bool full) {
  SocketCoreBase::Reset(full);
  address_ = MORVstring();
  bytesSent_ = 0;
  DeletePool();
  handingServer_ = nullptr;
  serverListening_ = false;
  if (owner_ && OwnerIsServerSocket(owner_)) MakePool();
  listening_ = writeWanted_ = false;
  // Left open here, a descriptor would be lost: nothing refers to it after the reset.
  CloseDescriptor();
  if (full) {
    received_.Destroy();
    send_.Destroy();
  }
}

void TCPSocketCore::MakePool() {
  ServerSocketFields* server = FieldsOf<ServerSocketFields>(owner_);
  pool_ = new (std::nothrow) ServerSocketPool;
  if (!pool_) return;
  pool_->minimumAvailable = server->minimumSocketsAvailable;
  pool_->connectionsLeft = server->maximumSocketsConnected;
  pool_->mServerSocketControl = owner_;
}

void TCPSocketCore::DeletePool() {
  if (!pool_) return;
  // Each waiting socket's core holds its object; disconnecting releases it.
  while (pool_->available.Count())
    if (TCPSocketCore* child = CoreOfSocketObject(pool_->available.PopBack()))
      child->Disconnect(false);
  delete pool_;
  pool_ = nullptr;
}
