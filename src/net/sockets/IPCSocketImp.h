#pragma once
// The IPCSocket class and the debugger link meet a peer process by path through this header.
#include <cstdint>

#include "net/sockets/TCPSocketCore.h"
#include "strings/classic/StringRecord.h"

class IPCSocketImp;

// Whoever receives an IPC socket's events.
class IPCSocketSink {
 public:
  virtual ~IPCSocketSink() = default;
  virtual void Connected(IPCSocketImp* imp) = 0;
  virtual void DataAvailable(IPCSocketImp* imp) = 0;
  virtual void Error(IPCSocketImp* imp, int32_t code) = 0;
};

// A TCP connection over 127.0.0.1 on the port both ends compute from the
// path. It drives one core, made with no owner, through a listener of its own.
class IPCSocketImp : private SocketCoreListener {
 public:
  explicit IPCSocketImp(IPCSocketSink* sink);
  ~IPCSocketImp() override;
  IPCSocketImp(const IPCSocketImp&) = delete;
  IPCSocketImp& operator=(const IPCSocketImp&) = delete;

  // The path reaches the core (IPC mode on) and is kept here too.
  void SetPath(const MORVstring& path);
  const MORVstring& Path() const { return path_; }
  int32_t Handle() { return core_ ? core_->Handle() : -1; }
  // Nothing while the path is empty.
  void Listen();
  void Connect();
  void PurgeSend();
  int32_t BytesAvailable() const;
  void Poll();
  void Close();
  int32_t LastError() const;
  MORVstring ReadAll();
  MORVstring Read(uint32_t count);
  void Write(const void* bytes, uint32_t n);
  MORVstring Lookahead();
  bool IsConnected() const;
  int32_t BytesLeftToSend() const;

 private:
  void Connected(TCPSocketCore*) override;
  void DataAvailable(TCPSocketCore*) override;
  void Error(TCPSocketCore*, int32_t code) override;

  MORVstring path_;
  IPCSocketSink* sink_;
  TCPSocketCore* core_;
};
