/*
 * Implements the exported socket calls on top of a core kept in the object's fields. CoreOf serves
 * calls that work on either kind of core, TCPCoreOf those that need a TCP one. Port, address and
 * last error live in the fields; a TCP Connect or a Listen closes and resets the core, clears the
 * error and only then hands over the stored values. Reads and state queries go to the core and
 * give zero, false or nil without one. Two debugger calls walk the live sockets instead of
 * starting from an object.
 */
#include "net/socketclasses/SocketExports.h"

#include <new>

#include "core/events/SharedAccessors.h"
#include "core/exceptions/Assert.h"
#include "net/NetClassRefs.h"
#include "net/NetText.h"
#include "net/info/NetworkInfo.h"
#include "net/socketclasses/SocketEvents.h"
#include "net/socketclasses/SocketObjects.h"
#include "net/sockets/TCPSocketCore.h"
#include "strings/encodings/EncodingConversion.h"

namespace {

SocketCoreBase* CoreOf(RuntimeObject* object) {
  SocketCoreFields* fields = FieldsOf<SocketCoreFields>(object);
  return fields ? fields->core : nullptr;
}

// The TCP core of a TCPSocket or ServerSocket; UDP cores are not TCP cores.
TCPSocketCore* TCPCoreOf(RuntimeObject* object) {
  SocketCoreBase* core = CoreOf(object);
  // The cast itself checks nothing, so the owner's class decides; a UDP core must not be used as a
  // TCPSocketCore.
  return core && !OwnerIsUDPSocket(object) ? static_cast<TCPSocketCore*>(core) : nullptr;
}

void CloseAndReset(SocketCoreBase* core) {
  if (!core) return;
  core->Disconnect(false);
  core->Reset(true);
}

// Fired bits left from earlier events are first settled by one poll.
void CloseForNewStart(SocketCoreBase* core) {
  // The core must not be null here, unlike in CloseAndReset, so callers test it first.
  if (core->FiredEvents()) core->Poll();
  CloseAndReset(core);
}

// The core, after the two assertions its exports share.
TCPSocketCore* CheckedCore(RuntimeObject* object) {
  if (!QV_CHECK_TEXT(object, "ctl")) return nullptr;
  TCPSocketCore* core = TCPCoreOf(object);
  // The result is not tested: a null core is reported and still returned, and callers have to
  // handle it.
  QV_CHECK_TEXT(core, "ctl->socket");
  return core;
}

bool IsLocalHost(const MORVstring& address) { return address.EqualsCStringNoCase("localhost"); }

}  // namespace

QV_EXPORT void RuntimeSocketConstructor(RuntimeObject* object) {
  if (SocketCoreFields* fields = FieldsOf<SocketCoreFields>(object))
    fields->core = new (std::nothrow) TCPSocketCore(object, nullptr);
}

QV_EXPORT void RuntimeSocketDestructor(RuntimeObject* object) {
  TCPSocketFields* fields = FieldsOf<TCPSocketFields>(object);
  if (!fields) return;
  StringRelease(fields->address);
  fields->address = nullptr;
  SocketCoreBase* core = fields->base.core;
  // The field is emptied before the release, so a call arriving during it finds no core. Release,
  // not delete, lets TCPSocketFlush finish on the reference it holds.
  fields->base.core = nullptr;
  if (core) core->Release();
}

QV_EXPORT void SocketConnect(RuntimeObject* object) {
  if (OwnerIsUDPSocket(object)) {
    FieldsOf<SocketCoreFields>(object)->lastErrorCode = 0;
    UDPSocketBind(object);
    return;
  }
  TCPSocketCore* core = OwnerIsTCPSocket(object) ? TCPCoreOf(object) : nullptr;
  if (!core) return;
  CloseForNewStart(core);
  // Address and port are read after the close, because its poll can fire events whose handlers
  // change them.
  TCPSocketFields* fields = FieldsOf<TCPSocketFields>(object);
  MORVstring address = ConvertStringEncoding(kEncodingASCII, MORVstring(fields->address));
  // Spares the name a lookup; the comparison ignores case.
  if (IsLocalHost(address)) address = MORVstring("127.0.0.1", kEncodingASCII);
  // Cleared after the close and before the connect, so an old error vanishes and one reported by
  // the connect stays.
  fields->base.lastErrorCode = 0;
  core->Connect(address, fields->base.port);
}

QV_EXPORT void SocketListen(RuntimeObject* object) {
  SocketCoreBase* core = CoreOf(object);
  if (!core) return;
  CloseForNewStart(core);
  FieldsOf<SocketCoreFields>(object)->lastErrorCode = 0;
  core->Listen(FieldsOf<SocketCoreFields>(object)->port);
}

QV_EXPORT void socketClose(RuntimeObject* object) { CloseAndReset(CoreOf(object)); }

QV_EXPORT void SocketDisconnect(RuntimeObject* object) {
  TCPSocketCore* core = TCPCoreOf(object);
  if (!core || !core->IsConnected()) return;
  CloseAndReset(core);
  // Noted after the reset and copied to the object before the event, so that a handler reading the
  // last error finds kSocketLost. socketClose, by contrast, ends without this report.
  core->NoteErrorCode(kSocketLost);
  FieldsOf<SocketCoreFields>(object)->lastErrorCode = kSocketLost;
  FireSocketError(object);
}

QV_EXPORT void socketPoll(RuntimeObject* object) {
  if (SocketCoreBase* core = CoreOf(object)) core->Poll();
}

QV_EXPORT void SocketPurge(RuntimeObject* object) {
  if (SocketCoreBase* core = CoreOf(object)) core->PurgeReceived();
}

QV_EXPORT bool SocketIsConnected(RuntimeObject* object) {
  SocketCoreBase* core = CoreOf(object);
  return core && core->IsConnected();
}

QV_EXPORT int32_t SocketBytesAvailable(RuntimeObject* object) {
  TCPSocketCore* core = TCPCoreOf(object);
  return core ? static_cast<int32_t>(core->BytesAvailable()) : 0;
}

QV_EXPORT StringRecord* socketRead(RuntimeObject* object, int32_t count, RuntimeObject* encoding) {
  TCPSocketCore* core = TCPCoreOf(object);
  return core ? LabelledBytes(core->Read(static_cast<uint32_t>(count)), encoding) : nullptr;
}

QV_EXPORT StringRecord* SocketReadAll(RuntimeObject* object, RuntimeObject* encoding) {
  TCPSocketCore* core = TCPCoreOf(object);
  return core ? LabelledBytes(core->ReadAll(), encoding) : nullptr;
}

QV_EXPORT StringRecord* socketLookahead(RuntimeObject* object, RuntimeObject* encoding) {
  TCPSocketCore* core = TCPCoreOf(object);
  return core ? LabelledBytes(core->Lookahead(), encoding) : nullptr;
}

QV_EXPORT StringRecord* pluginSocketRead(RuntimeObject* object, int32_t count) {
  return socketRead(object, count, nullptr);
}
QV_EXPORT StringRecord* pluginSocketReadAll(RuntimeObject* object) {
  return SocketReadAll(object, nullptr);
}
QV_EXPORT StringRecord* pluginSocketLookahead(RuntimeObject* object) {
  return socketLookahead(object, nullptr);
}

QV_EXPORT void SocketWrite(RuntimeObject* object, StringRecord* text) {
  TCPSocketCore* core = OwnerIsTCPSocket(object) ? TCPCoreOf(object) : nullptr;
  if (core) core->Write(RecordText(text), RecordLength(text));
}

QV_EXPORT StringRecord* socketRemoteAddressGetter(RuntimeObject* object) {
  TCPSocketCore* core = TCPCoreOf(object);
  if (!core) return nullptr;
  MORVstring address = ConvertStringEncoding(kEncodingASCII, core->RemoteAddress());
  // Detach hands the reference to the caller; otherwise address would drop it on leaving.
  return address.Detach();
}

QV_EXPORT StringRecord* socketLocalAddressGetter(RuntimeObject* object) {
  SocketCoreFields* fields = FieldsOf<SocketCoreFields>(object);
  if (!fields) return nullptr;
  RuntimeObject* chosen = fields->networkInterface;
  // chosen + 1 steps over the object header to the interface's first field, its index; with no
  // interface chosen, -1 is passed.
  int32_t index = chosen ? *reinterpret_cast<int32_t*>(chosen + 1) : -1;
  return IPv4AddressToText(InterfaceIPAddress(index)).Detach();
}

QV_EXPORT int32_t SocketGetHandle(RuntimeObject* object) {
  SocketCoreBase* core = CoreOf(object);
  return core ? core->Handle() : 0;
}

QV_EXPORT int32_t SocketPortGetter(RuntimeObject* object) {
  if (!QV_CHECK_TEXT(object, "ctl")) return 0;
  SocketCoreBase* core = CoreOf(object);
  if (!QV_CHECK_TEXT(core, "ctl->socket")) return FieldsOf<SocketCoreFields>(object)->port;
  int32_t local = core->LocalPort();
  // -1 means that the core has no local port, and the port that was set is given instead.
  return local == -1 ? FieldsOf<SocketCoreFields>(object)->port : local;
}

QV_EXPORT void SocketPortSetter(RuntimeObject* object, int32_t unread, int32_t value) {
  // Changes the field alone; the core is not told before a new start.
  if (QV_CHECK_TEXT(object, "ctl")) FieldsOf<SocketCoreFields>(object)->port = value;
}

QV_EXPORT int32_t socketLastErrorCode(RuntimeObject* object) {
  return IntegerGetter<FieldsAfterHeader, offsetof(SocketCoreFields, lastErrorCode)>(object);
}

QV_EXPORT RuntimeObject* SocketCoreNetworkInterfaceGetter(RuntimeObject* object) {
  return ObjectGetter<FieldsAfterHeader, offsetof(SocketCoreFields, networkInterface)>(object);
}

QV_EXPORT void SocketCoreNetworkInterfaceSetter(RuntimeObject* object, RuntimeObject* value) {
  SocketCoreFields* fields = FieldsOf<SocketCoreFields>(object);
  if (!fields) return;
  // Locking first matters when value is the interface already stored: unlocking first could free
  // it.
  RuntimeLockObject(value);
  RuntimeUnlockObject(fields->networkInterface);
  fields->networkInterface = value;
}

QV_EXPORT StringRecord* TCPSocketAddressGetter(RuntimeObject* object) {
  return StringGetter<FieldsAfterHeader, offsetof(TCPSocketFields, address)>(object);
}

QV_EXPORT void TCPSocketAddressSetter(RuntimeObject* object, StringRecord* text) {
  TCPSocketFields* fields = FieldsOf<TCPSocketFields>(object);
  if (!fields) return;
  RuntimeLockUnlockStrings(text, fields->address);
  fields->address = text;
}

QV_EXPORT int32_t TCPSocketBytesLeftToSend(RuntimeObject* object) {
  if (!QV_CHECK_TEXT(object, "ctl")) return 0;
  TCPSocketCore* core = TCPCoreOf(object);
  return core ? static_cast<int32_t>(core->BytesLeftToSend()) : 0;
}

QV_EXPORT bool TCPSocketEof(RuntimeObject* object) {
  TCPSocketCore* core = CheckedCore(object);
  return core && !core->IsConnected() && core->BytesAvailable() == 0;
}

// Blocks until the bytes to send are gone or the core has an error code.
QV_EXPORT void TCPSocketFlush(RuntimeObject* object) {
  TCPSocketCore* core = CheckedCore(object);
  if (!core) return;
  // Events fire inside; the object's own reference keeps the core alive.
  core->AddRef();
  core->Poll();
  while (core->ErrorCode() == 0 && core->BytesLeftToSend() > 0) core->Poll();
  // After an error this drops the bytes that could not be sent; after a full send none are left.
  core->PurgeSend();
  // Gives back the reference from AddRef and may destroy the core, so it comes last.
  core->Release();
}

QV_EXPORT uint32_t socketGetEvents(RuntimeObject* object) {
  SocketCoreBase* core = CoreOf(object);
  return core ? core->TakeFiredEvents() : 0;
}

QV_EXPORT void socketDirectConnect(RuntimeObject* object, StringRecord* address, int32_t port) {
  if (!OwnerIsTCPSocket(object)) return;
  // Address and port are stored as if set as properties, replacing the old values, and then the
  // normal connect runs.
  TCPSocketAddressSetter(object, address);
  FieldsOf<SocketCoreFields>(object)->port = port;
  SocketConnect(object);
}

QV_EXPORT void pluginSocketListen(RuntimeObject* object) {
  if (OwnerIsTCPSocket(object)) SocketListen(object);
}

QV_EXPORT int32_t DebuggerSocketCount() {
  int32_t count = 0;
  // Counts only cores with an owner, the same test as in DebuggerSocketLookup, so indexes from 0
  // to count - 1 find an object.
  for (uint32_t i = 0; i < LiveSocketCount(); ++i)
    if (LiveSocketAt(i)->Owner()) ++count;
  return count;
}

QV_EXPORT RuntimeObject* DebuggerSocketLookup(int32_t, int32_t index) {
  for (uint32_t i = 0; i < LiveSocketCount(); ++i) {
    RuntimeObject* owner = LiveSocketAt(i)->Owner();
    // index goes down only at sockets with an owner, as && stops before it otherwise. With owners
    // A, none and B, index 1 passes A, skips the second and stops at B.
    if (owner && index-- == 0) {
      // The caller receives a reference of its own.
      RuntimeLockObject(owner);
      return owner;
    }
  }
  // Also the answer to a negative index, which moves away from 0 on the way.
  return nullptr;
}
