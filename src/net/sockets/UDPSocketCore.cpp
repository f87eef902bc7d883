#include "net/sockets/UDPSocketCore.h"

#include <cstdlib>
#include <cstring>

#include "core/timers/PollTimer.h"
#include "net/info/NetworkInfo.h"
#include "net/socketclasses/SocketEvents.h"
#include "net/socketclasses/SocketObjects.h"
#include "net/sockets/WinSockEntries.h"

namespace {

constexpr uintptr_t kNoDescriptor = INVALID_SOCKET;
constexpr int32_t kOptionUnsupported = 42;

}  // namespace

void FreeReceivedDatagram(ReceivedDatagram* datagram) {
  if (!datagram) return;
  std::free(datagram->data);
  std::free(datagram);
}

UDPSocketCore::UDPSocketCore(RuntimeObject* owner) : SocketCoreBase(owner), descriptor_(kNoDescriptor) {
  Reset(true);
  PollTimerAddUser();
}

UDPSocketCore::~UDPSocketCore() {
  Disconnect(true);
  PurgeReceived();
  PollTimerRemoveUser();
}

void UDPSocketCore::CloseDescriptor() {
  if (descriptor_ != kNoDescriptor) WinSock().closesocket(descriptor_);
  descriptor_ = kNoDescriptor;
}

void UDPSocketCore::PurgeReceived() {
  while (received_.Count()) FreeReceivedDatagram(received_.PopBack());
}

void UDPSocketCore::PurgeSend() {
  while (outgoing_.Count()) outgoing_.PopBack();
}

int32_t UDPSocketCore::LocalPort() {
  if (descriptor_ == kNoDescriptor) return -1;
  sockaddr_in address = {};
  int length = sizeof address;
  if (WinSock().getsockname(descriptor_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    return -1;
  return static_cast<uint16_t>(address.sin_port >> 8 | address.sin_port << 8);
}

void UDPSocketCore::Disconnect(bool final) {
  CloseDescriptor();
  SocketCoreBase::Disconnect(final);
}

void UDPSocketCore::Reset(bool full) {
  // Left open here, a descriptor would be lost: nothing refers to it after the reset.
  CloseDescriptor();
  SocketCoreBase::Reset(full);
  routerHops_ = 0;
  loopback_ = true;
  if (full) PurgeReceived();
  PurgeSend();
}

void UDPSocketCore::SetError(int32_t code) {
  if (SocketCoreFields* fields = FieldsOf<SocketCoreFields>(owner_)) fields->lastErrorCode = code;
  errorCode_ = MapUDPSocketError(code);
  firedEvents_ |= kFiredError;
  FireEvents();
}

void UDPSocketCore::ReportLastError(int32_t ignored) {
  int32_t error = LastSocketError();
  if (error != 0 && error != ignored) SetError(error);
}

bool UDPSocketCore::InterfaceAddress(uint32_t* address, uint32_t* mask) const {
  SocketCoreFields* fields = FieldsOf<SocketCoreFields>(owner_);
  RuntimeObject* chosen = fields ? fields->networkInterface : nullptr;
  if (!chosen) return false;
  int32_t index = *reinterpret_cast<int32_t*>(chosen + 1);
  *address = InterfaceIPAddress(index);
  if (mask) *mask = InterfaceSubnetMask(index);
  return index != -1 || !mask;
}

void UDPSocketCore::Bind(int32_t port) {
  Reset(true);
  Register(OwnerIsTCPSocket(owner_));
  port_ = port;
  if (!MakeSocketsReady()) return SetError(kSocketNotReady);
  const WinSockEntries& ws = WinSock();
  SOCKET made = ws.socket(AF_INET, SOCK_DGRAM, 0);
  if (made == INVALID_SOCKET) return SetError(kSocketNotReady);
  descriptor_ = made;
  sockaddr_in local = {};
  local.sin_family = AF_INET;
  local.sin_port = ws.htons(static_cast<u_short>(port));
  uint32_t chosen = INADDR_ANY;
  InterfaceAddress(&chosen, nullptr);
  local.sin_addr.s_addr = chosen;
  if (ws.bind(made, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) return ReportLastError();
  int32_t on = 1;
  if (ws.setsockopt(made, SOL_SOCKET, SO_BROADCAST, reinterpret_cast<const char*>(&on), sizeof on))
    return ReportLastError();
  // Receives are only attempted when data waits, so the socket may block.
  u_long blocking = 0;
  ws.ioctlNonBlocking(made, FIONBIO, &blocking);
  connected_ = true;
}

bool UDPSocketCore::Readable() {
  fd_set readable;
  readable.fd_count = 1;
  readable.fd_array[0] = descriptor_;
  timeval noWait = {0, 0};
  return WinSock().select(0, &readable, nullptr, nullptr, &noWait) > 0;
}

void UDPSocketCore::Poll() {
  if (descriptor_ == kNoDescriptor) return;
  u_long size = 0;
  bool waiting = false;
  if (connected_) {
    WinSock().ioctlPending(descriptor_, FIONREAD, &size);
    // The size is the next datagram's, 0 for an empty one that select still
    // reports: without asking select an empty datagram would block the rest.
    waiting = size > 0 || Readable();
  }
  if (!waiting && outgoing_.Count() == 0 && firedEvents_ == 0) return;
  if (waiting) ReceiveOne(size);
  if (outgoing_.Count()) SendOne();
  FireEvents();
}

void UDPSocketCore::ReceiveOne(uint32_t size) {
  auto* datagram = static_cast<ReceivedDatagram*>(std::calloc(1, sizeof(ReceivedDatagram)));
  uint8_t* data = datagram ? static_cast<uint8_t*>(std::malloc(size + 1)) : nullptr;
  if (!data) return std::free(datagram);
  datagram->data = data;
  sockaddr_in from = {};
  int fromLength = sizeof from;
  int got = WinSock().recvfrom(descriptor_, reinterpret_cast<char*>(data), static_cast<int>(size), 0,
                               reinterpret_cast<sockaddr*>(&from), &fromLength);
  if (got <= 0) {
    FreeReceivedDatagram(datagram);  // an empty datagram is dropped
    if (got < 0) ReportLastError();
    return;
  }
  data[got] = 0;
  datagram->length = static_cast<uint32_t>(got);
  datagram->port = static_cast<uint16_t>(from.sin_port >> 8 | from.sin_port << 8);
  const char* sender = WinSock().inet_ntoa(from.sin_addr);
  if (sender) std::strncpy(datagram->sender, sender, sizeof datagram->sender - 1);
  if (!received_.Append(datagram)) return FreeReceivedDatagram(datagram);
  firedEvents_ |= kFiredDataAvailable;
}

void UDPSocketCore::Write(const OutgoingDatagram& datagram) {
  if (!connected_) return SetError(kSocketNotBound);
  outgoing_.Append(&datagram);
  SendOne();
}

void UDPSocketCore::SendOne() {
  if (descriptor_ == kNoDescriptor || !outgoing_.Count() || !connected_) return;
  const OutgoingDatagram* datagram = outgoing_[0];
  outgoing_.RemoveAt(0);
  sockaddr_in to = {};
  to.sin_family = AF_INET;
  to.sin_port = WinSock().htons(static_cast<u_short>(datagram->port));
  uint32_t address = 0;
  if (!ResolveIPv4(datagram->address, &address)) return ReportLastError();
  to.sin_addr.s_addr = address;
  if (WinSock().sendto(descriptor_, reinterpret_cast<const char*>(datagram->data),
                       static_cast<int>(datagram->length), 0, reinterpret_cast<sockaddr*>(&to),
                       sizeof to) < 0)
    return ReportLastError();
  firedEvents_ |= kFiredSendComplete;
}

ReceivedDatagram* UDPSocketCore::Read() {
  if (!received_.Count()) return nullptr;
  ReceivedDatagram* oldest = received_[0];
  received_.RemoveAt(0);
  return oldest;
}

void UDPSocketCore::FireEvents() {
  if (!owner_) {
    firedEvents_ = 0;  // a core without an object only sends
    return;
  }
  AddRef();
  RuntimeObject* owner = owner_;
  RuntimeLockObject(owner);
  // One event per dispatch; an Error behind a DataAvailable fires at the next one.
  if (firedEvents_ & kFiredDataAvailable) {
    firedEvents_ &= ~kFiredDataAvailable;
    FireDataAvailable(owner);
  } else if (firedEvents_ & kFiredError) {
    firedEvents_ &= ~kFiredError;
    connected_ = false;
    FieldsOf<SocketCoreFields>(owner)->lastErrorCode = errorCode_;
    FireSocketError(owner);
  } else if (firedEvents_ & kFiredSendComplete) {
    firedEvents_ &= ~kFiredSendComplete;
    FireSendComplete(owner, false);
  }
  RuntimeUnlockObject(owner);
  Release();
}

bool UDPSocketCore::MulticastOptionAllowed() {
  if (LocalPort() == -1) return false;
  if (!connected_) SetError(kSocketNotBound);
  return connected_;
}

void UDPSocketCore::SetLoopback(bool on) {
  if (!MulticastOptionAllowed()) return;
  loopback_ = on;
  int32_t value = on;
  if (WinSock().setsockopt(descriptor_, IPPROTO_IP, IP_MULTICAST_LOOP,
                           reinterpret_cast<const char*>(&value), sizeof value) != 0)
    ReportLastError(kOptionUnsupported);
}

void UDPSocketCore::SetRouterHops(int32_t hops) {
  if (!MulticastOptionAllowed()) return;
  routerHops_ = hops;
  const char* value = reinterpret_cast<const char*>(&hops);
  WinSock().setsockopt(descriptor_, IPPROTO_IP, IP_TTL, value, sizeof hops);
  if (WinSock().setsockopt(descriptor_, IPPROTO_IP, IP_MULTICAST_TTL, value, sizeof hops) != 0)
    ReportLastError(kOptionUnsupported);
}

bool UDPSocketCore::Membership(const char* group, int option) {
  if (!connected_ || descriptor_ == kNoDescriptor) {
    SetError(kSocketNotBound);
    return false;
  }
  ip_mreq request = {};
  request.imr_multiaddr.s_addr = WinSock().inet_addr(group);
  uint32_t local = INADDR_ANY;
  InterfaceAddress(&local, nullptr);
  request.imr_interface.s_addr = local;
  if (WinSock().setsockopt(descriptor_, IPPROTO_IP, option, reinterpret_cast<const char*>(&request),
                           sizeof request) == 0)
    return true;
  ReportLastError();
  return false;
}

bool UDPSocketCore::JoinMulticastGroup(const char* group) {
  return Membership(group, IP_ADD_MEMBERSHIP);
}

bool UDPSocketCore::LeaveMulticastGroup(const char* group) {
  return Membership(group, IP_DROP_MEMBERSHIP);
}

MORVstring UDPSocketCore::BroadcastAddress() {
  uint32_t address = 0, mask = 0;
  if (!InterfaceAddress(&address, &mask)) return IPv4AddressToText(INADDR_BROADCAST);
  return IPv4AddressToText(address | ~mask);
}
