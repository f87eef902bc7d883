#pragma once
#include <cstdint>

#include "core/objects/RuntimeObject.h"

// Bits of the events a core fired since they were last read.
enum SocketEventBit : uint32_t {
  kFiredConnected = 1,
  kFiredError = 2,
  kFiredDataAvailable = 4,
  kFiredSendComplete = 8,
  kFiredPoolFill = 16,
  kFiredSendProgress = 32,
};

// The framework's own socket error codes.
enum SocketErrorCode : int32_t {
  kSocketNotReady = 100,     // WinSock missing, or no socket could be made
  kSocketLost = 102,         // the peer closed, the line broke, or the program disconnected
  kSocketUnreachable = 103,  // the address does not resolve, or the connect failed
  kSocketAddressInUse = 105,
  kSocketNotBound = 106,
};

// The native socket every socket object owns: reference counted, polled from
// the main thread while it is on the list of live sockets, which it joins by
// listening, connecting or binding and leaves by disconnecting. The list holds
// no reference; a core removes itself when destroyed.
class SocketCoreBase {
 public:
  explicit SocketCoreBase(RuntimeObject* owner);
  SocketCoreBase(const SocketCoreBase&) = delete;
  SocketCoreBase& operator=(const SocketCoreBase&) = delete;

  virtual ~SocketCoreBase();
  virtual int32_t Listen(int32_t port);
  virtual void Poll() {}
  virtual void FireEvents();
  virtual bool HasDataToSend() { return false; }
  virtual bool HasDataToRead() { return false; }
  virtual void PurgeReceived() {}
  virtual void PurgeSend() {}
  virtual int32_t LocalPort() { return -1; }
  virtual int32_t Handle() { return 0; }
  virtual void Disconnect(bool final);
  virtual void Reset(bool full);

  void AddRef() { ++refCount_; }
  // Deletes the core when that was the last reference.
  void Release();

  RuntimeObject* Owner() const { return owner_; }
  int32_t ErrorCode() const { return errorCode_; }
  bool IsConnected() const { return connected_; }
  int32_t Port() const { return port_; }
  // Reads and clears the bits of the events fired so far.
  uint32_t TakeFiredEvents();
  uint32_t FiredEvents() const { return firedEvents_; }
  // The code an export reports itself, without an event from the core.
  void NoteErrorCode(int32_t code) { errorCode_ = code; }

 protected:
  // Joins the live list (once) and keeps the owner alive while listed when
  // lockOwner is set.
  void Register(bool lockOwner);
  void LockOwner();
  // Disconnects after a fired Error, and resets when the owner outlives it.
  void CloseAfterError();

  int32_t refCount_ = 1;
  RuntimeObject* owner_;
  uint32_t bytesSent_ = 0;
  int32_t port_ = 0;
  uint8_t pendingConnected_ = 0;
  uint8_t pendingDataAvailable_ = 0;
  uint8_t pendingSendComplete_ = 0;
  uint8_t pendingError_ = 0;
  uint8_t pendingPoolFill_ = 0;
  uint8_t pendingSendProgress_ = 0;
  int32_t errorCode_ = 0;
  uint32_t firedEvents_ = 0;
  bool connected_ = false;
  bool ownerLocked_ = false;
};

// The live cores in order of registration, for the poll and the debugger.
uint32_t LiveSocketCount();
SocketCoreBase* LiveSocketAt(uint32_t index);

// WinSock errors (less 10000) to the framework's codes; others pass unchanged.
int32_t MapTCPSocketError(int32_t code);
int32_t MapUDPSocketError(int32_t code);
