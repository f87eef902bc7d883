#pragma once
// The TCPSocket class of the newer layer and its implementations meet in this header.
#include <cstdint>

#include "pelm/core/ErrorOr.h"
#include "pelm/core/ObjectRef.h"
#include "strings/text/TextValue.h"

// Where a socket implementation reports: the TCPSocket object's events.
// Error takes over one reference to the error object.
class TCPSocketEventSink {
 public:
  virtual ~TCPSocketEventSink() = default;
  virtual void ConfigureSocket() = 0;
  virtual void Connected() = 0;
  virtual void Disconnected() = 0;
  virtual void DataAvailable() = 0;
  virtual void Error(RuntimeObject* error) = 0;
  // Keep the socket object alive while work is pending; Release may destroy
  // it (and so the implementation calling it).
  virtual void Retain() = 0;
  virtual void Release() = 0;
};

// What the TCPSocket exports drive. State 0 is disconnected, 2 connected;
// other values are states in between.
class TCPSocketImp {
 public:
  explicit TCPSocketImp(TCPSocketEventSink* sink) : sink(sink) {}
  TCPSocketImp(const TCPSocketImp&) = delete;
  TCPSocketImp& operator=(const TCPSocketImp&) = delete;
  virtual ~TCPSocketImp() = default;

  virtual void Connect() = 0;
  virtual void Disconnect() = 0;
  virtual uint32_t Handle(int32_t type) = 0;
  virtual void WriteData(ObjectRef block) = 0;
  virtual ErrorOr<ObjectRef> AvailableData() = 0;
  // At most `argument` bytes; all of them when it is 0 or less.
  virtual ErrorOr<ObjectRef> ReadData(int32_t argument) = 0;
  virtual int32_t BytesAvailable() = 0;
  virtual int32_t State() = 0;

  Text address;
  int32_t port = 0;
  ObjectRef sslSettings;
  TCPSocketEventSink* sink;
};

// The implementation a new TCPSocket object gets; tests put a scripted one
// in its place.
using TCPSocketImpMaker = TCPSocketImp* (*)(TCPSocketEventSink* sink);
void SetTCPSocketImpMaker(TCPSocketImpMaker maker);
// Over the library's TCP socket core, polled by the main loop.
TCPSocketImp* NewWinSockTCPSocketImp(TCPSocketEventSink* sink);
