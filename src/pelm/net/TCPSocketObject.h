/*
 * Joins a socket object to its implementation: the sink stored in the object receives the
 * implementation's reports and passes them to the program's event handlers, while the exports
 * declared below drive the implementation through Imp(). The sink deletes the implementation in
 * its destructor, which runs when the object is destroyed.
 */
#pragma once
#include <cstdint>

#include "core/Export.h"
#include "core/objects/GlueDecl.h"
#include "core/objects/RuntimeObject.h"
#include "pelm/net/TCPSocketImp.h"
#include "strings/text/TextBuffer.h"

// The native data of a Pelm.Net.TCPSocket object: the sink through which its
// implementation fires the object's events, built in place.
class TCPSocketObjectSink : public TCPSocketEventSink {
 public:
  explicit TCPSocketObjectSink(RuntimeObject* socket);
  ~TCPSocketObjectSink() override;

  void ConfigureSocket() override { Fire(kConfigureSocket); }
  void Connected() override { Fire(kConnected); }
  void Disconnected() override { Fire(kDisconnected); }
  void DataAvailable() override { Fire(kDataAvailable); }
  void Error(RuntimeObject* error) override;
  void Retain() override;
  void Release() override;

  TCPSocketImp* Imp() const { return imp_; }

 private:
  // These values are indices into the class's event table, so they must keep the order of
  // gSocketEvents: kConfigureSocket is 0, kError is 4.
  enum Event : uint32_t { kConfigureSocket, kConnected, kDisconnected, kDataAvailable, kError };
  // Consumes the reference in `error` when there is one.
  void Fire(Event event, RuntimeObject* error = nullptr);

  TCPSocketImp* imp_;       // owned
  RuntimeObject* socket_;   // not counted
};
// Three 4-byte pointers: the virtual table's, imp_ and socket_. A new field or 8-byte pointers
// would stop the build here.
static_assert(sizeof(TCPSocketObjectSink) == 12);

extern const GlueOperations kTCPSocketOperations;

QV_EXPORT TextBuffer* TCPSocket_Address(RuntimeObject* self);
QV_EXPORT void TCPSocket_SetAddress(RuntimeObject* self, TextBuffer* address);
QV_EXPORT int32_t TCPSocket_Port(RuntimeObject* self);
QV_EXPORT void TCPSocket_SetPort(RuntimeObject* self, int32_t port);
QV_EXPORT RuntimeObject* TCPSocket_SSLSettings(RuntimeObject* self);
QV_EXPORT void TCPSocket_SetSSLSettings(RuntimeObject* self, RuntimeObject* settings);
QV_EXPORT void TCPSocket_Connect(RuntimeObject* self);
QV_EXPORT void TCPSocket_Disconnect(RuntimeObject* self);
QV_EXPORT bool TCPSocket_IsConnected(RuntimeObject* self);
QV_EXPORT uint32_t TCPSocket_Handle(RuntimeObject* self, int32_t type);
QV_EXPORT int32_t TCPSocket_BytesAvailable(RuntimeObject* self);
QV_EXPORT RuntimeObject* TCPSocket_AvailableData(RuntimeObject* self);
QV_EXPORT RuntimeObject* TCPSocket_ReadData(RuntimeObject* self, int32_t argument);
QV_EXPORT void TCPSocket_WriteData(RuntimeObject* self, RuntimeObject* block);
