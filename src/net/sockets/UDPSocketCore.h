#pragma once
#include <cstdint>

#include "core/containers/SimpleVector.h"
#include "net/sockets/SocketCoreBase.h"
#include "strings/classic/StringRecord.h"

// A datagram taken off the socket, owned by whoever takes it from the queue.
struct ReceivedDatagram {
  char sender[16];  // dotted text, at most 15 characters
  uint32_t port;    // host order
  uint8_t* data;    // length bytes and a zero byte
  uint32_t length;
};
void FreeReceivedDatagram(ReceivedDatagram* datagram);

// A datagram to send; it and its texts belong to the caller for the call.
struct OutgoingDatagram {
  const char* address;
  uint32_t port;
  const uint8_t* data;
  uint32_t length;
};

// One bound WinSock datagram socket: polls queue what arrived (one datagram
// a poll), written datagrams leave at once. Its fired-event bits are its
// pending events; it fires at most one event per dispatch.
class UDPSocketCore : public SocketCoreBase {
 public:
  explicit UDPSocketCore(RuntimeObject* owner);
  ~UDPSocketCore() override;

  void Poll() override;
  void FireEvents() override;
  bool HasDataToSend() override { return outgoing_.Count() > 0; }
  void PurgeReceived() override;
  void PurgeSend() override;
  int32_t LocalPort() override;
  int32_t Handle() override { return static_cast<int32_t>(descriptor_); }
  void Disconnect(bool final) override;
  void Reset(bool full) override;

  void Bind(int32_t port);
  void Write(const OutgoingDatagram& datagram);
  // The oldest received datagram, or null.
  ReceivedDatagram* Read();
  bool JoinMulticastGroup(const char* group);
  bool LeaveMulticastGroup(const char* group);
  void SetLoopback(bool on);
  void SetRouterHops(int32_t hops);
  MORVstring BroadcastAddress();
  int32_t PacketsAvailable() const { return static_cast<int32_t>(received_.Count()); }
  int32_t PacketsLeftToSend() const { return static_cast<int32_t>(outgoing_.Count()); }
  // Records the code and fires Error at once.
  void SetError(int32_t code);

 private:
  void ReportLastError(int32_t ignored = 0);
  bool Readable();
  void ReceiveOne(uint32_t size);
  void SendOne();
  bool Membership(const char* group, int option);
  bool MulticastOptionAllowed();
  bool InterfaceAddress(uint32_t* address, uint32_t* mask) const;
  void CloseDescriptor();

  int32_t routerHops_ = 0;
  bool loopback_ = true;
  SimpleVector<ReceivedDatagram*> received_;
  SimpleVector<const OutgoingDatagram*> outgoing_;
  uintptr_t descriptor_;
};
