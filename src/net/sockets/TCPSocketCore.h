#pragma once
// The socket classes, the IPC socket and the debugger link drive TCP connections through this header.
#include <cstdint>

#include "core/containers/SimpleVector.h"
#include "net/sockets/ChunkBuffer.h"
#include "net/sockets/SocketCoreBase.h"
#include "strings/classic/StringRecord.h"

class TCPSocketCore;

// Whoever takes a core's events in place of an owner object (the IPC socket,
// the debugger link). Every slot does nothing by default.
class SocketCoreListener {
 public:
  virtual ~SocketCoreListener() = default;
  virtual void Connected(TCPSocketCore*) {}
  virtual void DataAvailable(TCPSocketCore*) {}
  virtual void SendComplete(TCPSocketCore*) {}
  virtual void Error(TCPSocketCore*, int32_t code) {}
  virtual void SendProgress(TCPSocketCore*, int32_t bytesSent, int32_t bytesLeft) {}
};

// The ready TCPSocket objects of a ServerSocket and those carrying its
// accepted connections; each pooled object is kept alive by its core.
struct ServerSocketPool {
  SimpleVector<RuntimeObject*> available;
  SimpleVector<RuntimeObject*> active;
  int32_t minimumAvailable = 0;
  int32_t connectionsLeft = 0;
  RuntimeObject* mServerSocketControl = nullptr;
  bool filled = false;
};

// A non-blocking WinSock stream socket driven by polling: each poll asks
// select what the one descriptor is ready for, moves bytes between it and two
// chunk queues, and fires the events that became due, to the listener when
// there is one, else to the owner object. A ServerSocket's core runs a pool.
class TCPSocketCore : public SocketCoreBase {
 public:
  TCPSocketCore(RuntimeObject* owner, SocketCoreListener* listener);
  ~TCPSocketCore() override;

  int32_t Listen(int32_t port) override;
  void Poll() override;
  void FireEvents() override;
  bool HasDataToSend() override { return send_.Total() > 0; }
  bool HasDataToRead() override;
  void PurgeReceived() override { received_.Clear(); }
  int32_t LocalPort() override;
  int32_t Handle() override { return static_cast<int32_t>(descriptor_); }
  void Disconnect(bool final) override;
  void Reset(bool full) override;

  void Connect(const MORVstring& address, int32_t port);
  void StopListening() { serverListening_ = listening_ = false; }
  void Write(const void* bytes, uint32_t n);
  // Up to count bytes (the count read unsigned), undetermined encoding.
  MORVstring Read(uint32_t count);
  MORVstring ReadAll() { return Read(UINT32_MAX); }
  MORVstring Lookahead();
  MORVstring RemoteAddress();
  // Records a WinSock or framework code and fires Error at once; false for 0.
  bool SetError(int32_t code);
  uint32_t BytesAvailable() const { return received_.Total(); }
  uint32_t BytesLeftToSend() const { return send_.Total(); }

  void SetIPCPath(const MORVstring& path);
  void SetListener(SocketCoreListener* listener) { listener_ = listener; }
  bool ServerListening() const { return serverListening_; }
  ServerSocketPool* Pool() const { return pool_; }
  // Marks a pool top-up as wanted (a new maximum takes effect).
  void RequestPoolFill() { firedEvents_ |= kFiredPoolFill; }

 private:
  void MarkConnected() {
    connected_ = true;
    pendingConnected_ = 1;
  }
  void ReleaseChildSocket(TCPSocketCore* child);
  bool MakeSocket();
  void CloseDescriptor();
  bool BindTo(uint32_t address, int32_t port);
  uint32_t InterfaceAddressOfOwner(bool* has) const;
  bool SendSome();
  bool ReceiveSome();
  void Accept();
  void HandOver(uintptr_t accepted);
  void TakeAccepted(uintptr_t accepted, TCPSocketCore* server);
  bool TopUpPool();
  bool AddPoolSockets(int32_t count);
  void DeletePool();
  void MakePool();
  void DispatchOnce(bool* again);

  MORVstring address_;
  SocketCoreListener* listener_;
  bool serverListening_ = false;
  ServerSocketPool* pool_ = nullptr;
  TCPSocketCore* handingServer_ = nullptr;
  bool abort_ = false;
  uintptr_t descriptor_;
  int32_t readSize_ = 8192;
  bool ipcMode_ = false;
  MORVstring ipcPath_;
  ChunkBuffer received_;
  ChunkBuffer send_;
  bool listening_ = false;
  bool writeWanted_ = false;
};
