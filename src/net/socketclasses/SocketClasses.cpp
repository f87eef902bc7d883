/*
 * Finds the handlers of the socket classes' events and calls them. A Fire function names the
 * object, a class and an event; HandlerOf makes sure that the class is bound, then looks up the
 * object's handler by the hook in the name table. The class refs and name tables are shared
 * globals, filled through the ClassRef functions, which the start-up rows and owner tests use as
 * well.
 */
#include "core/events/Events.h"
#include "core/exceptions/Raise.h"
#include "core/objects/FrameworkClasses.h"
#include "net/NetClassRefs.h"
#include "net/socketclasses/SocketEvents.h"

namespace {

// The enumerators index the name tables below, so both must keep one order: kSendComplete is 2 and
// gCoreEvents[2] is SendComplete.
enum CoreEvent { kDataAvailable, kError, kSendComplete };
enum TCPEvent { kConnected, kSendProgress };
enum ServerEvent { kAddSocket, kServerError };
enum IPCEvent { kIPCConnected, kIPCDataAvailable, kIPCError };

// The 0 is the hook's place, filled in when the class is bound.
EventNameBinding gCoreEvents[] = {{"DataAvailable", 0}, {"Error", 0}, {"SendComplete", 0}};
EventNameBinding gTCPEvents[] = {{"Connected", 0}, {"SendProgress", 0}};
EventNameBinding gServerEvents[] = {{"AddSocket", 0}, {"Error", 0}};
EventNameBinding gIPCEvents[] = {{"Connected", 0}, {"DataAvailable", 0}, {"Error", 0}};

ClassRef gCoreClass, gTCPClass, gUDPClass, gDatagramClass, gServerClass, gIPCClass;

// The caller picks the Handler type, and the cast checks nothing: it has to match the arguments
// and result of the event's handler.
template <typename Handler>
Handler HandlerOf(RuntimeObject* object, ClassRef* (*classRef)(), const EventNameBinding* events,
                  int32_t which) {
  if (!object) return nullptr;
  classRef();  // binds the hooks on first use
  // The hook is read after the binding; before it the table still holds 0.
  return reinterpret_cast<Handler>(EventHandlerForHook(object, events[which].hook));
}

using PlainHandler = void (*)(RuntimeObject*);

void FirePlain(RuntimeObject* object, ClassRef* (*classRef)(), const EventNameBinding* events,
               int32_t which) {
  if (auto handler = HandlerOf<PlainHandler>(object, classRef, events, which)) handler(object);
}

}  // namespace

ClassRef* SocketCoreClassRef() {
  return BindFrameworkClassRef(&gCoreClass, "SocketCore", gCoreEvents);
}
ClassRef* TCPSocketClassRef() { return BindFrameworkClassRef(&gTCPClass, "TCPSocket", gTCPEvents); }
ClassRef* UDPSocketClassRef() { return NamedClassRef(&gUDPClass, "UDPSocket"); }
ClassRef* DatagramClassRef() { return NamedClassRef(&gDatagramClass, "Datagram"); }
ClassRef* ServerSocketClassRef() {
  return BindFrameworkClassRef(&gServerClass, "ServerSocket", gServerEvents);
}
ClassRef* IPCSocketClassRef() { return BindFrameworkClassRef(&gIPCClass, "IPCSocket", gIPCEvents); }

bool OwnerIsTCPSocket(RuntimeObject* object) { return ClassRefIsa(object, TCPSocketClassRef()); }
bool OwnerIsServerSocket(RuntimeObject* object) {
  return ClassRefIsa(object, ServerSocketClassRef());
}
bool OwnerIsUDPSocket(RuntimeObject* object) { return ClassRefIsa(object, UDPSocketClassRef()); }

void FireConnected(RuntimeObject* socket) {
  FirePlain(socket, TCPSocketClassRef, gTCPEvents, kConnected);
}

// DataAvailable, Error and SendComplete are looked up in SocketCore's table even when the object
// is a TCPSocket; Connected and SendProgress are in TCPSocket's.
void FireDataAvailable(RuntimeObject* socket) {
  FirePlain(socket, SocketCoreClassRef, gCoreEvents, kDataAvailable);
}

void FireSendComplete(RuntimeObject* socket, bool userAborted) {
  using Handler = void (*)(RuntimeObject*, int32_t);
  // userAborted is widened to a 32-bit 0 or 1, as the handler takes an int32_t.
  if (auto handler = HandlerOf<Handler>(socket, SocketCoreClassRef, gCoreEvents, kSendComplete))
    handler(socket, userAborted);
}

bool FireSendProgress(RuntimeObject* socket, int32_t bytesSent, int32_t bytesLeft) {
  using Handler = uint8_t (*)(RuntimeObject*, int32_t, int32_t);
  auto handler = HandlerOf<Handler>(socket, TCPSocketClassRef, gTCPEvents, kSendProgress);
  // Without a handler the answer is false and the send goes on; from a handler, a nonzero byte
  // counts as true.
  return handler && handler(socket, bytesSent, bytesLeft);
}

void FireSocketError(RuntimeObject* socket) {
  FirePlain(socket, SocketCoreClassRef, gCoreEvents, kError);
}

RuntimeObject* FireAddSocket(RuntimeObject* server) {
  using Handler = RuntimeObject* (*)(RuntimeObject*);
  auto handler = HandlerOf<Handler>(server, ServerSocketClassRef, gServerEvents, kAddSocket);
  RuntimeObject* socket = handler ? handler(server) : nullptr;
  if (!socket) RaiseNilObjectException();
  return socket;
}

// Passes the code as an argument, where the Error events of SocketCore and IPCSocket pass the
// object alone.
void FireServerError(RuntimeObject* server, int32_t code) {
  using Handler = void (*)(RuntimeObject*, int32_t);
  if (auto handler = HandlerOf<Handler>(server, ServerSocketClassRef, gServerEvents, kServerError))
    handler(server, code);
}

void FireIPCConnected(RuntimeObject* socket) {
  FirePlain(socket, IPCSocketClassRef, gIPCEvents, kIPCConnected);
}
void FireIPCDataAvailable(RuntimeObject* socket) {
  FirePlain(socket, IPCSocketClassRef, gIPCEvents, kIPCDataAvailable);
}
void FireIPCError(RuntimeObject* socket) {
  FirePlain(socket, IPCSocketClassRef, gIPCEvents, kIPCError);
}

namespace {

// Start-up binds these classes by name.
FrameworkClassRow gSocketCoreRow{"SocketCore", SocketCoreClassRef};
// Datagram has no row here and is bound through DatagramClassRef when that is called.
FrameworkClassRow gTCPSocketRow{"TCPSocket", TCPSocketClassRef};
FrameworkClassRow gUDPSocketRow{"UDPSocket", UDPSocketClassRef};
FrameworkClassRow gServerSocketRow{"ServerSocket", ServerSocketClassRef};
FrameworkClassRow gIPCSocketRow{"IPCSocket", IPCSocketClassRef};

}  // namespace
