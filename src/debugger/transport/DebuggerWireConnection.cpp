// The connection over TCP to the debugger's host, port 13897.
#include <new>

#include "debugger/transport/DebuggerConnection.h"
#include "debugger/transport/DebuggerSupport.h"
#include "net/sockets/TCPSocketCore.h"

namespace {

constexpr int32_t kDebuggerPort = 13897;

class DebuggerWireConnection : public DebuggerConnection {
 public:
  explicit DebuggerWireConnection(ByteSpan host)
      : sink_(this),
        wire_(new (std::nothrow) TCPSocketCore(nullptr, &sink_)),
        host_(MORVstring::FromBytes(host.data, host.length, kEncodingUTF8)) {}
  ~DebuggerWireConnection() override {
    if (!wire_) return;
    wire_->SetListener(nullptr);
    wire_->Release();
  }

  void Connect() override {
    if (HasWire()) wire_->Connect(host_, kDebuggerPort);
  }
  void Close() override {
    if (!HasWire()) return;
    if (wire_->IsConnected()) wire_->Disconnect(false);
    wire_->Reset(false);
  }
  void Poll() override {
    if (HasWire()) wire_->Poll();
  }

 protected:
  void Write(const uint8_t* bytes, uint32_t count) override {
    if (wire_) wire_->Write(bytes, count);
  }
  MORVstring Lookahead() override { return wire_ ? wire_->Lookahead() : MORVstring(); }
  MORVstring Read(uint32_t count) override { return wire_ ? wire_->Read(count) : MORVstring(); }

 private:
  class Sink : public SocketCoreListener {
   public:
    explicit Sink(DebuggerWireConnection* owner) : owner_(owner) {}
    void Connected(TCPSocketCore* core) override {
      if (core == owner_->wire_) owner_->SocketConnected();
    }
    void DataAvailable(TCPSocketCore* core) override {
      if (core == owner_->wire_) owner_->SocketDataAvailable();
    }
    void Error(TCPSocketCore* core, int32_t code) override {
      if (core == owner_->wire_) owner_->SocketError(code);
    }

   private:
    DebuggerWireConnection* owner_;
  };

  bool HasWire() { return ReportMissingSocket(wire_ != nullptr, "mWire"); }

  Sink sink_;
  TCPSocketCore* wire_;
  MORVstring host_;
};

}  // namespace

DebuggerConnection* MakeWireConnection(ByteSpan host) {
  return new (std::nothrow) DebuggerWireConnection(host);
}
