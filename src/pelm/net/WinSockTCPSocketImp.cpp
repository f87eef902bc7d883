// The newer layer's TCPSocket over the library's TCP socket core, which the
// main loop polls; the core reports to this implementation as its listener.
#include <memory>
#include <new>
#include <string>

#include "net/sockets/TCPSocketCore.h"
#include "pelm/core/PelmExceptions.h"
#include "pelm/data/PelmMemoryBlock.h"
#include "pelm/net/SSLSettingsObject.h"
#include "pelm/net/SchannelSession.h"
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
  ErrorOr<ObjectRef> AvailableData() override { return ReadData(0); }
  ErrorOr<ObjectRef> ReadData(int32_t argument) override;
  int32_t BytesAvailable() override;
  int32_t State() override { return state_; }

 private:
  void Connected(TCPSocketCore*) override;
  void DataAvailable(TCPSocketCore*) override;
  void Error(TCPSocketCore*, int32_t code) override;
  // Back to disconnected, with the event that says why, then the release.
  void Ended(RuntimeObject* error);
  // The secure connection failed: the line is cut and Error fired.
  void SecureFailure();
  // Plain text from whole records received; DataAvailable when there is more.
  void DecryptArrivals();
  void Send(const std::string& bytes) {
    if (!bytes.empty()) core_->Write(bytes.data(), uint32_t(bytes.size()));
  }

  TCPSocketCore* core_;
  int32_t state_ = kDisconnected;
  // With SSLSettings: the session, the peer's bytes not yet taken and the
  // plain text not yet read.
  std::unique_ptr<SchannelSession> tls_;
  std::string cipher_;
  std::string plain_;
};

// With SSLSettings the connection is TLS: Connected fires once the handshake
// has ended and the peer's certificate passed, unless validation is off.
void WinSockTCPSocketImp::Connect() {
  sink->ConfigureSocket();
  if (state_ != kDisconnected) return;  // the handler connected it already
  if (!core_) {
    sink->Error(NewNetException(kSocketNotReady, ReasonOf(kSocketNotReady)));
    return;
  }
  tls_.reset();
  cipher_.clear();
  plain_.clear();
  if (sslSettings) {
    const uint16_t* units = address.Units();
    std::wstring host(units, units + address.Length());
    RuntimeObject* settings = sslSettings.Get();
    tls_.reset(new (std::nothrow) SchannelSession(host, SSLSettings_ValidateCertificates(settings) != 0,
                                                  ProtocolsOfSecurityLevel(SSLSettings_SecurityLevel(settings))));
    // Never plain text where TLS was asked for.
    if (!tls_) return sink->Error(NewNetException(kSocketNotReady, ReasonOf(kSocketNotReady)));
  }
  state_ = kConnecting;
  sink->Retain();
  core_->Connect(StringFromText(address), port);
}

ErrorOr<ObjectRef> WinSockTCPSocketImp::ReadData(int32_t argument) {
  if (!tls_) return BlockOf(argument > 0 ? core_->Read(uint32_t(argument)) : core_->ReadAll());
  size_t n = argument > 0 && size_t(argument) < plain_.size() ? size_t(argument) : plain_.size();
  ErrorOr<ObjectRef> block = NewMemoryBlockWithBytes(plain_.data(), uint32_t(n));
  plain_.erase(0, n);
  return block;
}

int32_t WinSockTCPSocketImp::BytesAvailable() {
  if (tls_) return int32_t(plain_.size());
  return core_ ? int32_t(core_->BytesAvailable()) : 0;
}

void WinSockTCPSocketImp::SecureFailure() {
  int32_t code = tls_->Failure();
  core_->Disconnect(false);
  core_->Reset(true);
  Ended(NewNetException(code, "The secure connection failed"));
}

void WinSockTCPSocketImp::Disconnect() {
  core_->Disconnect(false);
  core_->Reset(true);
  Ended(nullptr);
}

void WinSockTCPSocketImp::WriteData(ObjectRef block) {
  MemoryBlockData* data = block ? MemoryBlockDataOf(block.Get()) : nullptr;
  if (!data || !data->KnowsSize() || !data->size) return;
  if (!tls_) return core_->Write(data->bytes, data->size);
  std::string records;
  if (!tls_->Encrypt(data->bytes, data->size, &records)) return SecureFailure();
  Send(records);
}

void WinSockTCPSocketImp::Connected(TCPSocketCore*) {
  if (tls_) {
    std::string hello;
    if (!tls_->Start(&hello)) return SecureFailure();
    return Send(hello);
  }
  state_ = kConnected;
  sink->Connected();
}

// Handshake bytes are answered until the session is established; after that
// records are decrypted and DataAvailable fires for the plain text.
void WinSockTCPSocketImp::DataAvailable(TCPSocketCore*) {
  if (!tls_) return sink->DataAvailable();
  MORVstring bytes = core_->ReadAll();
  cipher_.append(reinterpret_cast<const char*>(bytes.DataPtr()), bytes.ByteLength());
  if (state_ == kConnecting) {
    std::string reply;
    SchannelSession::Step step = tls_->Continue(&cipher_, &reply);
    Send(reply);
    if (step == SchannelSession::Step::kFailed) return SecureFailure();
    if (step == SchannelSession::Step::kMore) return;
    // Held across the handler, which may disconnect and drop the socket.
    TCPSocketEventSink* events = sink;
    events->Retain();
    state_ = kConnected;
    events->Connected();
    bool ended = state_ != kConnected;
    if (!ended) DecryptArrivals();
    events->Release();
    return;
  }
  DecryptArrivals();
}

void WinSockTCPSocketImp::DecryptArrivals() {
  size_t had = plain_.size();
  bool closed = false;  // the peer's closing is seen by the core
  if (!tls_->Decrypt(&cipher_, &plain_, &closed)) return SecureFailure();
  if (plain_.size() > had) sink->DataAvailable();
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
