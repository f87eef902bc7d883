/*
 * Runs a ServerSocket object on a TCPSocketCore that listens and may carry a pool of sockets. The
 * constructor has to run first, since it makes the core. The port and the two socket limits are
 * stored in the object's fields; Listen hands the port to the core, and a new maximum makes an
 * existing pool ask for a refill. Closing, listening again and destruction share one disconnect
 * and reset.
 */
#include <new>

#include "core/events/SharedAccessors.h"
#include "core/exceptions/Assert.h"
#include "net/socketclasses/SocketEvents.h"
#include "net/socketclasses/SocketExports.h"
#include "net/socketclasses/SocketObjects.h"
#include "net/sockets/TCPSocketCore.h"
#include "values/arrays/ArrayDirectAccess.h"
#include "values/arrays/RuntimeArray.h"

namespace {

TCPSocketCore* ServerCoreOf(RuntimeObject* server) {
  ServerSocketFields* fields = FieldsOf<ServerSocketFields>(server);
  return fields ? static_cast<TCPSocketCore*>(fields->core) : nullptr;
}

void CloseServer(TCPSocketCore* core) {
  core->Disconnect(false);
  core->Reset(true);
}

}  // namespace

QV_EXPORT void RuntimeServerSocketConstructor(RuntimeObject* server) {
  ServerSocketFields* fields = FieldsOf<ServerSocketFields>(server);
  if (!fields) return;
  // A limit below 1 becomes 1 at construction; ServerSocketSetMaxSockets stores what it is given.
  if (fields->maximumSocketsConnected < 1) fields->maximumSocketsConnected = 1;
  if (fields->minimumSocketsAvailable < 1) fields->minimumSocketsAvailable = 1;
  fields->core = new (std::nothrow) TCPSocketCore(server, nullptr);
}

QV_EXPORT void RuntimeServerSocketDestructor(RuntimeObject* server) {
  TCPSocketCore* core = ServerCoreOf(server);
  if (!core) return;
  // Cleared before the close, so that a call reaching the object meanwhile finds no core. The
  // local pointer serves until Release.
  FieldsOf<ServerSocketFields>(server)->core = nullptr;
  CloseServer(core);
  core->Release();
}

QV_EXPORT void ServerSocketListen(RuntimeObject* server) {
  TCPSocketCore* core = ServerCoreOf(server);
  if (!core) return;
  // A core that failed or already listens is closed first; otherwise it is used as it stands.
  if (core->ErrorCode() || core->ServerListening()) CloseServer(core);
  core->Listen(FieldsOf<ServerSocketFields>(server)->port);
}

QV_EXPORT void ServerSocketStopListening(RuntimeObject* server) {
  if (TCPSocketCore* core = ServerCoreOf(server)) core->StopListening();
}

QV_EXPORT void ServerSocketClose(RuntimeObject* server) {
  if (TCPSocketCore* core = ServerCoreOf(server)) CloseServer(core);
}

QV_EXPORT bool serverSocketIsListening(RuntimeObject* server) {
  TCPSocketCore* core = ServerCoreOf(server);
  return core && core->ServerListening();
}

QV_EXPORT int32_t ServerSocketPortGetter(RuntimeObject* server) {
  if (!QV_CHECK_TEXT(server, "ctl")) return 0;
  TCPSocketCore* core = ServerCoreOf(server);
  int32_t port = FieldsOf<ServerSocketFields>(server)->port;
  if (!QV_CHECK_TEXT(core, "sock")) return port;
  // While listening the core's port is the answer, so a port set in the meantime shows only after
  // listening stops.
  return core->ServerListening() ? core->LocalPort() : port;
}

QV_EXPORT void ServerSocketPortSetter(RuntimeObject* server, int32_t unread, int32_t value) {
  if (QV_CHECK_TEXT(server, "ctl")) FieldsOf<ServerSocketFields>(server)->port = value;
}

QV_EXPORT void ServerSocketSetMinSockets(RuntimeObject* server, int32_t unread, int32_t value) {
  IntegerSetter<FieldsAfterHeader, offsetof(ServerSocketFields, minimumSocketsAvailable)>(
      server, unread, value);
}

QV_EXPORT void ServerSocketSetMaxSockets(RuntimeObject* server, int32_t unread, int32_t value) {
  ServerSocketFields* fields = FieldsOf<ServerSocketFields>(server);
  if (!fields) return;
  fields->maximumSocketsConnected = value;
  TCPSocketCore* core = ServerCoreOf(server);
  // Without a pool the new maximum is merely stored; with one, a fill is requested without another
  // Listen.
  if (core && core->Pool()) core->RequestPoolFill();
}

QV_EXPORT int32_t ServerSocketMinimumSocketsAvailableGetter(RuntimeObject* server) {
  return IntegerGetter<FieldsAfterHeader, offsetof(ServerSocketFields, minimumSocketsAvailable)>(
      server);
}

QV_EXPORT int32_t ServerSocketMaximumSocketsConnectedGetter(RuntimeObject* server) {
  return IntegerGetter<FieldsAfterHeader, offsetof(ServerSocketFields, maximumSocketsConnected)>(
      server);
}

QV_EXPORT ArrayObject* ServerSocketGetActiveSockets(RuntimeObject* server) {
  TCPSocketCore* core = ServerCoreOf(server);
  ServerSocketPool* pool = core ? core->Pool() : nullptr;
  if (!QV_CHECK_TEXT(pool, "server")) return nullptr;
  int32_t count = static_cast<int32_t>(pool->active.Count());
  // The last argument is the highest index, not a size: three active sockets give 2 and none gives
  // -1.
  ArrayObject* array = CreateArray(1, RuntimeArray::kObject, count - 1);
  // A null array ends the loop at once and is returned. Elements are passed as 32-bit values, so
  // the cast needs pointers of that size.
  for (int32_t i = 0; array && i < count; ++i)
    RuntimeDirectWriteObjectArray(array, i, reinterpret_cast<uint32_t>(pool->active[i]));
  return array;
}

QV_EXPORT void ServerSocketFireErrorEvent(RuntimeObject* server, int32_t code) {
  FireServerError(server, code);
}
