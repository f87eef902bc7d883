// The connection through the local IPC path that the debugger listens on.
#include <new>

#include "debugger/transport/DebuggerConnection.h"
#include "debugger/transport/DebuggerSupport.h"
#include "net/sockets/IPCSocketImp.h"

namespace {

class DebuggerLocalConnection : public DebuggerConnection, private IPCSocketSink {
 public:
  DebuggerLocalConnection() : socket_(new (std::nothrow) IPCSocketImp(this)) {}
  ~DebuggerLocalConnection() override { delete socket_; }

  void Connect() override {
    if (!HasSocket()) return;
    socket_->SetPath(MORVstring(kLocalDebuggerPath, kEncodingASCII));
    socket_->Connect();
  }
  void Close() override {
    if (HasSocket()) socket_->Close();
  }
  void Poll() override {
    if (HasSocket()) socket_->Poll();
  }

 protected:
  void Write(const uint8_t* bytes, uint32_t count) override {
    if (socket_) socket_->Write(bytes, count);
  }
  MORVstring Lookahead() override { return socket_ ? socket_->Lookahead() : MORVstring(); }
  MORVstring Read(uint32_t count) override { return socket_ ? socket_->Read(count) : MORVstring(); }

 private:
  void Connected(IPCSocketImp* imp) override {
    if (imp == socket_) SocketConnected();
  }
  void DataAvailable(IPCSocketImp* imp) override {
    if (imp == socket_) SocketDataAvailable();
  }
  void Error(IPCSocketImp* imp, int32_t code) override {
    if (imp == socket_) SocketError(code);
  }

  bool HasSocket() { return ReportMissingSocket(socket_ != nullptr, "mSocket"); }

  IPCSocketImp* socket_;
};

}  // namespace

DebuggerConnection* MakeLocalConnection() { return new (std::nothrow) DebuggerLocalConnection; }
