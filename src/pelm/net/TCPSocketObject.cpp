/*
 * Backs the exported socket functions with the TCPSocketImp held in each object's native data, and
 * turns that implementation's reports into the object's events. An export gets the implementation
 * from ImpOf, checks its state and the arguments, then forwards the call or raises. Reports go the
 * other way: the implementation calls its sink, and Fire finds the program's handler by event
 * number and runs it. The sink owns the implementation but holds no counted reference to the
 * object.
 */
#include "pelm/net/TCPSocketObject.h"

#include <new>

#include "core/events/Events.h"
#include "core/exceptions/RuntimeException.h"
#include "core/objects/ObjectGlue.h"
#include "core/objects/StaticDescriptors.h"
#include "pelm/core/PelmExceptions.h"
#include "pelm/core/PelmFrame.h"

namespace {

const PelmClass kTCPSocketClass("Pelm.Net.TCPSocket");
TCPSocketImpMaker gMaker = NewWinSockTCPSocketImp;

struct HandlerCall {
  void* handler;
  RuntimeObject* socket;
  RuntimeObject* error;
};

// The error object alone decides the signature: with one the handler takes socket and error,
// without one just the socket.
void* CallHandler(void* context) {
  auto* call = static_cast<HandlerCall*>(context);
  if (call->error)
    reinterpret_cast<void (*)(RuntimeObject*, RuntimeObject*)>(call->handler)(call->socket,
                                                                             call->error);
  else
    reinterpret_cast<void (*)(RuntimeObject*)>(call->handler)(call->socket);
  return nullptr;
}

// The storage belongs to the object, so DestroyTCPSocket runs just the destructor and frees no
// memory for the sink itself.
void ConstructTCPSocket(RuntimeObject* object) {
  new (OwnNativeData<TCPSocketObjectSink>(object)) TCPSocketObjectSink(object);
}

void DestroyTCPSocket(RuntimeObject* object) {
  OwnNativeData<TCPSocketObjectSink>(object)->~TCPSocketObjectSink();
}

// Null when there is no sink or when the maker gave no implementation, as NewWinSockTCPSocketImp
// does when memory runs out; callers must test for it.
TCPSocketImp* ImpOf(RuntimeObject* self) {
  auto* sink = FrameData<TCPSocketObjectSink>(kTCPSocketClass, self);
  return sink ? sink->Imp() : nullptr;
}

// State 1, connecting, counts as neither: settings are refused and ReadData raises, yet
// TCPSocket_Disconnect still acts.
bool Disconnected(TCPSocketImp& imp) { return imp.State() == 0; }
bool Connected(TCPSocketImp& imp) { return imp.State() == 2; }

// Raises a layer exception (number 0) and answers true when `refused`.
bool Refuse(bool refused, GlueDecl* decl, const char* reason) {
  if (refused) FrameRaise(decl, reason);
  return refused;
}

// Settings change only while disconnected.
TCPSocketImp* ChangeableImp(RuntimeObject* self, const char* reason) {
  TCPSocketImp* imp = ImpOf(self);
  if (!imp || Refuse(!Disconnected(*imp), LayerUnsupportedOperationDecl(), reason)) return nullptr;
  return imp;
}

// Reading and writing need a connection.
TCPSocketImp* ConnectedImp(RuntimeObject* self, const char* reason) {
  TCPSocketImp* imp = ImpOf(self);
  if (!imp || Refuse(!Connected(*imp), LayerUnsupportedOperationDecl(), reason)) return nullptr;
  return imp;
}

}  // namespace

// Affects just the sockets made afterwards, since a sink calls the maker once, as it is built.
// Null brings the default back.
void SetTCPSocketImpMaker(TCPSocketImpMaker maker) {
  gMaker = maker ? maker : NewWinSockTCPSocketImp;
}

// imp_ is declared first and so is made before socket_ is set: a maker may store the sink but must
// not report to it yet.
TCPSocketObjectSink::TCPSocketObjectSink(RuntimeObject* socket)
    : imp_(gMaker(this)), socket_(socket) {}

TCPSocketObjectSink::~TCPSocketObjectSink() {
  // Cleared first, so that reports made while the implementation is torn down run no handler and
  // leave the dying object's reference count alone.
  socket_ = nullptr;
  delete imp_;
}

// The handler runs inside the program's exception handling; what escapes it
// is unhandled and never reaches the implementation.
void TCPSocketObjectSink::Fire(Event event, RuntimeObject* error) {
  GlueDecl* decl = socket_ ? kTCPSocketClass.Decl() : nullptr;
  void* handler = nullptr;
  if (decl && event < decl->eventCount && decl->events[event].hook > 0)
    handler = GlueEventHandler(socket_, decl->events[event]);
  if (handler) {
    RuntimeObject* socket = socket_;
    // The sink lives inside the socket object, and the handler may drop the last other reference
    // to it. This lock keeps both alive during the call; after the unlock only locals are used, as
    // the sink may be gone.
    RuntimeLockObject(socket);
    HandlerCall call = {handler, socket, error};
    RuntimeObject* escaped = nullptr;
    CallThroughExceptionHelper(&escaped, {CallHandler, &call});
    if (escaped) {
      RuntimeUnhandledException(escaped);
      RuntimeUnlockObject(escaped);
    }
    RuntimeUnlockObject(socket);
  }
  // Ends the reference that Error took over, also when no handler ran.
  RuntimeUnlockObject(error);
}

void TCPSocketObjectSink::Error(RuntimeObject* error) { Fire(kError, error); }

void TCPSocketObjectSink::Retain() {
  // An object whose count is already 0 is left alone, so late reports neither revive it nor
  // release it twice.
  if (socket_ && socket_->refCount > 0) RuntimeLockObject(socket_);
}

void TCPSocketObjectSink::Release() {
  if (socket_ && socket_->refCount > 0) RuntimeUnlockObject(socket_);
}

const GlueOperations kTCPSocketOperations = {ConstructTCPSocket, DestroyTCPSocket};

QV_EXPORT TextBuffer* TCPSocket_Address(RuntimeObject* self) {
  TCPSocketImp* imp = ImpOf(self);
  return imp ? imp->address.RetainGet() : nullptr;
}

QV_EXPORT void TCPSocket_SetAddress(RuntimeObject* self, TextBuffer* address) {
  if (TCPSocketImp* imp =
          ChangeableImp(self, "A socket's address cannot be changed while it is connected"))
    imp->address = Text(address);
}

QV_EXPORT int32_t TCPSocket_Port(RuntimeObject* self) {
  TCPSocketImp* imp = ImpOf(self);
  return imp ? imp->port : 0;
}

QV_EXPORT void TCPSocket_SetPort(RuntimeObject* self, int32_t port) {
  if (TCPSocketImp* imp =
          ChangeableImp(self, "A socket's port cannot be changed while it is connected"))
    imp->port = port;
}

QV_EXPORT RuntimeObject* TCPSocket_SSLSettings(RuntimeObject* self) {
  TCPSocketImp* imp = ImpOf(self);
  return imp ? ObjectRef(imp->sslSettings).Detach() : nullptr;
}

QV_EXPORT void TCPSocket_SetSSLSettings(RuntimeObject* self, RuntimeObject* settings) {
  if (TCPSocketImp* imp =
          ChangeableImp(self, "A socket's SSLSettings cannot be changed while it is connected"))
    imp->sslSettings = ObjectRef(settings);
}

QV_EXPORT void TCPSocket_Connect(RuntimeObject* self) {
  TCPSocketImp* imp =
      ChangeableImp(self, "Sockets must be disconnected before calling Connect");
  // The tests stop at the first refusal, so at most one of them raises. Ports 1 and 65535 pass; 0
  // and 65536 do not.
  if (!imp ||
      Refuse(imp->port < 1 || imp->port > 65535, InvalidArgumentExceptionDecl(),
             "Socket port must be within 1-65535") ||
      Refuse(imp->address.IsEmpty(), InvalidArgumentExceptionDecl(),
             "Socket address cannot be empty"))
    return;
  imp->Connect();
}

QV_EXPORT void TCPSocket_Disconnect(RuntimeObject* self) {
  TCPSocketImp* imp = ImpOf(self);
  // Also ends an attempt still connecting; a socket already disconnected is skipped, so it gets no
  // second Disconnected event from here.
  if (imp && !Disconnected(*imp)) imp->Disconnect();
}

QV_EXPORT bool TCPSocket_IsConnected(RuntimeObject* self) {
  TCPSocketImp* imp = ImpOf(self);
  return imp && Connected(*imp);
}

QV_EXPORT uint32_t TCPSocket_Handle(RuntimeObject* self, int32_t type) {
  TCPSocketImp* imp = ImpOf(self);
  return imp ? imp->Handle(type) : 0;
}

QV_EXPORT int32_t TCPSocket_BytesAvailable(RuntimeObject* self) {
  TCPSocketImp* imp = ImpOf(self);
  return imp && Connected(*imp) ? imp->BytesAvailable() : 0;
}

QV_EXPORT RuntimeObject* TCPSocket_AvailableData(RuntimeObject* self) {
  TCPSocketImp* imp = ImpOf(self);
  return imp && Connected(*imp) ? FrameResult(imp->AvailableData()) : nullptr;
}

QV_EXPORT RuntimeObject* TCPSocket_ReadData(RuntimeObject* self, int32_t argument) {
  TCPSocketImp* imp = ConnectedImp(self, "Sockets must be connected before calling ReadData");
  return imp ? FrameResult(imp->ReadData(argument)) : nullptr;
}

QV_EXPORT void TCPSocket_WriteData(RuntimeObject* self, RuntimeObject* block) {
  if (TCPSocketImp* imp =
          ConnectedImp(self, "Sockets must be connected before calling WriteData"))
    imp->WriteData(ObjectRef(block));
}

namespace {

// The events native code fires on this class; hooks are set at binding.
EventNameBinding gSocketEvents[] = {{"ConfigureSocket", 0}, {"Connected", 0}, {"Disconnected", 0},
                                    {"DataAvailable", 0},   {"Error", 0}};
// Fire indexes events by the Event enum, so the names above must keep its order: kDataAvailable is
// 3, and the fourth name is DataAvailable. The size given here reserves the room in which
// ConstructTCPSocket builds the sink.
const StaticDescriptorRow kTCPSocketRows[] = {
    {44, "Pelm.Net.TCPSocket", nullptr, sizeof(TCPSocketObjectSink), &kTCPSocketOperations,
     gSocketEvents, std::size(gSocketEvents)},
};
QV_STATIC_DESCRIPTORS(gTCPSocketDescriptors, kTCPSocketRows);

}  // namespace
