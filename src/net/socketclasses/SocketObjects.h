#pragma once
#include <cstddef>
#include <cstdint>

#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

// The socket classes' fields right after the object header, shared with
// compiled code. Several accessor bodies serve other classes whose fields lie
// at the same offsets (LastErrorCode, Datagram Port and Serial Baud at +8;
// RouterHops and SerialPort MaximumSpeed at +16).
class SocketCoreBase;
class IPCSocketImp;
class IPCSocketEventSink;

struct SocketCoreFields {
  SocketCoreBase* core;  // one core reference
  int32_t port;
  int32_t lastErrorCode;
  RuntimeObject* networkInterface;  // referenced; its first field is the adapter index
};
static_assert(offsetof(SocketCoreFields, core) == 0);
static_assert(offsetof(SocketCoreFields, port) == 4);
static_assert(offsetof(SocketCoreFields, lastErrorCode) == 8);
static_assert(offsetof(SocketCoreFields, networkInterface) == 12);
static_assert(sizeof(SocketCoreFields) == 16);

struct TCPSocketFields {
  SocketCoreFields base;
  StringRecord* address;  // one reference
};
static_assert(offsetof(TCPSocketFields, address) == 16);
static_assert(sizeof(TCPSocketFields) == 20);

struct UDPSocketFields {
  SocketCoreFields base;
  int32_t routerHops;
  uint8_t sendToSelf;
};
static_assert(offsetof(UDPSocketFields, routerHops) == 16);
static_assert(offsetof(UDPSocketFields, sendToSelf) == 20);
static_assert(sizeof(UDPSocketFields) == 24);

struct ServerSocketFields {
  SocketCoreBase* core;
  int32_t port;
  int32_t lastErrorCode;
  RuntimeObject* networkInterface;
  int32_t unread;
  int32_t minimumSocketsAvailable;
  int32_t maximumSocketsConnected;
};
static_assert(offsetof(ServerSocketFields, core) == 0);
static_assert(offsetof(ServerSocketFields, port) == 4);
static_assert(offsetof(ServerSocketFields, lastErrorCode) == 8);
static_assert(offsetof(ServerSocketFields, networkInterface) == 12);
static_assert(offsetof(ServerSocketFields, minimumSocketsAvailable) == 20);
static_assert(offsetof(ServerSocketFields, maximumSocketsConnected) == 24);
static_assert(sizeof(ServerSocketFields) == 28);

struct DatagramFields {
  StringRecord* address;  // one reference
  StringRecord* data;     // one reference
  int32_t port;
};
static_assert(offsetof(DatagramFields, address) == 0);
static_assert(offsetof(DatagramFields, data) == 4);
static_assert(offsetof(DatagramFields, port) == 8);
static_assert(sizeof(DatagramFields) == 12);

struct IPCSocketFields {
  IPCSocketEventSink* sink;  // owned
  IPCSocketImp* imp;         // owned
  StringRecord* path;        // one reference
  int32_t lastErrorCode;
};
static_assert(offsetof(IPCSocketFields, sink) == 0);
static_assert(offsetof(IPCSocketFields, imp) == 4);
static_assert(offsetof(IPCSocketFields, path) == 8);
static_assert(offsetof(IPCSocketFields, lastErrorCode) == 12);
static_assert(sizeof(IPCSocketFields) == 16);

template <typename Fields>
Fields* FieldsOf(RuntimeObject* object) {
  return object ? reinterpret_cast<Fields*>(object + 1) : nullptr;
}
