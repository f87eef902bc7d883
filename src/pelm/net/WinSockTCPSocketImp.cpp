// The newer layer's TCPSocket over the library's TCP socket core, which the
// main loop polls; the core reports to this implementation as its listener.
#include <new>

#include "net/sockets/TCPSocketCore.h"
#include "pelm/core/PelmExceptions.h"
#include "pelm/data/PelmMemoryBlock.h"
#include "pelm/net/TCPSocketImp.h"
#include "strings/text/TextConversion.h"

namespace {

enum State : int32_t { kDisconnected = 0, kConnecting = 1, kConnected = 2 };

const char* ReasonOf(int32_t code) {
  switch (code) {
    case kSocketNotReady: return "Sockets are not available";
    case kSocketLost: return "The connection was lost";
    case kSocketUnreachable: return "The address could not be reached";
    default: return "The socket failed";
  }
}

RuntimeObject* NewNetException(int32_t code, const char* reason) {
  return NewFrameworkException(NetExceptionDecl(), code, Text::FromUtf8(reason));
}

ErrorOr<ObjectRef> BlockOf(const MORVstring& bytes) {
  return NewMemoryBlockWithBytes(bytes.DataPtr(), bytes.ByteLength());
}

// The socket object is retained from Connect until the connection ends, so
// that it lives while the core works for it. Every report to the sink comes
// last in a step: Release may destroy the object and this implementation.
class WinSockTCPSocketImp : public TCPSocketImp, private SocketCoreListener {
 public:
  explicit WinSockTCPSocketImp(TCPSocketEventSink* sink)
      : TCPSocketImp(sink), core_(new (std::nothrow) TCPSocketCore(nullptr, this)) {}
  ~WinSockTCPSocketImp() override {
    if (!core_) return;
    core_->SetListener(nullptr);
    core_->Disconnect(true);
    core_->Release();
  }

  void Connect() override;
  void Disconnect() override;
  uint32_t Handle(int32_t type) override {
    return type == 1 && core_ && state_ != kDisconnected ? uint32_t(core_->Handle()) : 0;
  }
  void WriteData(ObjectRef block) override;
  ErrorOr<ObjectRef> AvailableData() override { return BlockOf(core_->ReadAll()); }
  ErrorOr<ObjectRef> ReadData(int32_t argument) override {
    return BlockOf(argument > 0 ? core_->Read(uint32_t(argument)) : core_->ReadAll());
  }
  int32_t BytesAvailable() override { return core_ ? int32_t(core_->BytesAvailable()) : 0; }
  int32_t State() override { return state_; }

 private:
  void Connected(TCPSocketCore*) override;
  void DataAvailable(TCPSocketCore*) override { sink->DataAvailable(); }
  void Error(TCPSocketCore*, int32_t code) override;
  // Back to disconnected, with the event that says why, then the release.
  void Ended(RuntimeObject* error);

  TCPSocketCore* core_;
  int32_t state_ = kDisconnected;
};

// Encrypted connections are not built: a socket asked for one fails rather
// than talk in plain text.
void WinSockTCPSocketImp::Connect() {
  sink->ConfigureSocket();
  if (state_ != kDisconnected) return;  // the handler connected it already
  if (sslSettings || !core_) {
    sink->Error(NewNetException(0, sslSettings ? "Secure connections are not supported"
                                               : ReasonOf(kSocketNotReady)));
    return;
  }
  state_ = kConnecting;
  sink->Retain();
  core_->Connect(StringFromText(address), port);
}

void WinSockTCPSocketImp::Disconnect() {
  core_->Disconnect(false);
  core_->Reset(true);
  Ended(nullptr);
}

void WinSockTCPSocketImp::WriteData(ObjectRef block) {
  MemoryBlockData* data = block ? MemoryBlockDataOf(block.Get()) : nullptr;
  if (data && data->KnowsSize() && data->size) core_->Write(data->bytes, data->size);
}

void WinSockTCPSocketImp::Connected(TCPSocketCore*) {
  state_ = kConnected;
  sink->Connected();
}

// The peer closing a connection is its end, not a failure.
void WinSockTCPSocketImp::Error(TCPSocketCore*, int32_t code) {
  if (state_ == kDisconnected) return;
  bool closedByPeer = state_ == kConnected && code == kSocketLost;
  Ended(closedByPeer ? nullptr : NewNetException(code, ReasonOf(code)));
}

void WinSockTCPSocketImp::Ended(RuntimeObject* error) {
  state_ = kDisconnected;
  TCPSocketEventSink* events = sink;
  if (error) events->Error(error);
  else events->Disconnected();
  events->Release();
}

}  // namespace

TCPSocketImp* NewWinSockTCPSocketImp(TCPSocketEventSink* sink) {
  return new (std::nothrow) WinSockTCPSocketImp(sink);
}
