/*
 * Binds UDP socket objects to their native core and moves datagrams between the two. The object's
 * fields hold the settings and the core holds the live socket; option setters write both, and a
 * bind copies the fields into the core again. Outgoing text is converted to ASCII and resolved to
 * a host and port before the core sees it. Incoming packets are copied into new datagram objects,
 * whose two strings stay referenced until the finalizer drops them.
 */
#include <new>

#include "core/events/SharedAccessors.h"
#include "core/exceptions/Assert.h"
#include "net/NetClassRefs.h"
#include "net/NetText.h"
#include "net/sockets/AddressPort.h"
#include "net/socketclasses/SocketExports.h"
#include "net/socketclasses/SocketObjects.h"
#include "net/sockets/UDPSocketCore.h"
#include "strings/encodings/EncodingConversion.h"

namespace {

// The cast is unchecked. It holds because RuntimeUDPSocketConstructor puts a UDPSocketCore in this
// field, so an object of another socket class must not be passed.
UDPSocketCore* UDPCoreOf(RuntimeObject* object) {
  UDPSocketFields* fields = FieldsOf<UDPSocketFields>(object);
  return fields ? static_cast<UDPSocketCore*>(fields->base.core) : nullptr;
}

MORVstring AsciiOf(StringRecord* text) {
  return ConvertStringEncoding(kEncodingASCII, MORVstring(text));
}

// The pointer borrows the string's buffer and must not outlive it. In the multicast calls the
// temporary string lasts to the end of the full expression, so through the core call.
const char* CText(const MORVstring& text) { return reinterpret_cast<const char*>(text.DataPtr()); }

// The caller holds the new object's reference and must unlock it or hand it on.
RuntimeObject* NewDatagram() {
  RuntimeClass* cls = ResolveClassRef(DatagramClassRef());
  return QV_CHECK_TEXT(cls, "defn") ? RuntimeNewObject(cls) : nullptr;
}

}  // namespace

QV_EXPORT void RuntimeUDPSocketConstructor(RuntimeObject* object) {
  UDPSocketFields* fields = FieldsOf<UDPSocketFields>(object);
  if (!fields) return;
  fields->base.core = new (std::nothrow) UDPSocketCore(object);
  fields->routerHops = 1;
  fields->sendToSelf = 1;
}

QV_EXPORT void RuntimeUDPSocketDestructor(RuntimeObject* object) {
  UDPSocketFields* fields = FieldsOf<UDPSocketFields>(object);
  SocketCoreBase* core = fields ? fields->base.core : nullptr;
  if (!core) return;
  // Cleared before the release, so code that reaches this object while the core is torn down finds
  // no core.
  fields->base.core = nullptr;
  // This need not delete the core: PollSockets holds a reference of its own during a poll, so an
  // event handler may destroy the socket while its core is still running.
  core->Release();
}

QV_EXPORT void UDPSocketBind(RuntimeObject* object) {
  UDPSocketCore* core = UDPCoreOf(object);
  if (!core) return;
  if (core->IsConnected()) {
    core->Disconnect(false);
    core->Reset(true);
  }
  UDPSocketFields* fields = FieldsOf<UDPSocketFields>(object);
  // Passed in from the object because SocketCoreBase::Reset zeroes the core's own port.
  core->Bind(fields->base.port);
  // After a failed bind the options stay in the fields, ready for the next attempt.
  if (!core->IsConnected()) return;
  core->SetLoopback(fields->sendToSelf);
  core->SetRouterHops(fields->routerHops);
}

QV_EXPORT bool UDPSocketIsBound(RuntimeObject* object) {
  UDPSocketCore* core = UDPCoreOf(object);
  return core && core->IsConnected();
}

QV_EXPORT void UDPSocketSetLoopback(RuntimeObject* object, int32_t, uint8_t value) {
  UDPSocketFields* fields = FieldsOf<UDPSocketFields>(object);
  if (!fields) return;
  // Stored before the core is looked up, so the value is kept when there is none.
  fields->sendToSelf = value;
  if (UDPSocketCore* core = UDPCoreOf(object)) core->SetLoopback(value);
}

QV_EXPORT uint8_t UDPSocketSendToSelfGetter(RuntimeObject* object) {
  return BooleanGetter<FieldsAfterHeader, offsetof(UDPSocketFields, sendToSelf)>(object);
}

QV_EXPORT void UDPSocketRouterHops(RuntimeObject* object, int32_t, int32_t value) {
  UDPSocketFields* fields = FieldsOf<UDPSocketFields>(object);
  if (!fields) return;
  fields->routerHops = value;
  if (UDPSocketCore* core = UDPCoreOf(object)) core->SetRouterHops(value);
}

QV_EXPORT int32_t UDPSocketRouterHopsGetter(RuntimeObject* object) {
  return IntegerGetter<FieldsAfterHeader, offsetof(UDPSocketFields, routerHops)>(object);
}

QV_EXPORT StringRecord* UDPSocketGetBroadcast(RuntimeObject* object) {
  UDPSocketCore* core = UDPCoreOf(object);
  // Detach passes the reference to the caller; otherwise the temporary would release it on return.
  return core ? core->BroadcastAddress().Detach() : nullptr;
}

QV_EXPORT int32_t UDPSocketPacketsLeftToSend(RuntimeObject* object) {
  if (!QV_CHECK_TEXT(object, "ctl")) return 0;
  UDPSocketCore* core = UDPCoreOf(object);
  return core ? core->PacketsLeftToSend() : 0;
}

QV_EXPORT int32_t PacketsAvailableGetter(RuntimeObject* object) {
  UDPSocketCore* core = UDPCoreOf(object);
  return core ? core->PacketsAvailable() : 0;
}

QV_EXPORT bool SocketJoinMulticastGroup(RuntimeObject* object, StringRecord* group) {
  UDPSocketCore* core = UDPCoreOf(object);
  return core && core->JoinMulticastGroup(CText(AsciiOf(group)));
}

QV_EXPORT bool SocketLeaveMulticastGroup(RuntimeObject* object, StringRecord* group) {
  UDPSocketCore* core = UDPCoreOf(object);
  return core && core->LeaveMulticastGroup(CText(AsciiOf(group)));
}

QV_EXPORT void UDPSocketWriteDatagram(RuntimeObject* object, RuntimeObject* datagram) {
  UDPSocketCore* core = UDPCoreOf(object);
  DatagramFields* fields = FieldsOf<DatagramFields>(datagram);
  if (!core || !fields) return;
  // A local copy, so cutting the port off below leaves the datagram's own address unchanged.
  MORVstring address = AsciiOf(fields->address);
  int32_t port = fields->port;
  uint32_t hostLength = 0;
  // Zero counts as not set. For "host:7000" the split gives length 4 and port 7000, and the
  // address shrinks to "host". The socket's port is used only when the split fails, so a 0 parsed
  // from the text is kept.
  if (port == 0) {
    if (SplitAddressPort(address.DataPtr(), address.ByteLength(), &hostLength, &port))
      address = MORVstring::FromBytes(address.DataPtr(), hostLength, kEncodingASCII);
    else
      port = FieldsOf<SocketCoreFields>(object)->port;
  }
  // Built after the address is final, because it borrows pointers into that string and into the
  // datagram's data. Both must stay alive until Write returns.
  OutgoingDatagram outgoing{CText(address), static_cast<uint32_t>(port), RecordText(fields->data),
                            RecordLength(fields->data)};
  core->Write(outgoing);
}

QV_EXPORT void UDPSocketWrite(RuntimeObject* object, StringRecord* address, StringRecord* data) {
  if (!object) return;
  RuntimeObject* datagram = NewDatagram();
  DatagramFields* fields = FieldsOf<DatagramFields>(datagram);
  if (!fields) return;
  ReplaceCountedString(&fields->address, address);
  ReplaceCountedString(&fields->data, data);
  UDPSocketWriteDatagram(object, datagram);
  // Drops the creation reference, and only after the write, which reads the strings this object
  // holds.
  RuntimeUnlockObject(datagram);
}

QV_EXPORT RuntimeObject* UDPReadDatagram(RuntimeObject* object, RuntimeObject* encoding) {
  UDPSocketCore* core = UDPCoreOf(object);
  if (!core) return nullptr;
  // Made before the core is read, so a failure here does not take a packet off the core and lose
  // it.
  RuntimeObject* datagram = NewDatagram();
  DatagramFields* fields = FieldsOf<DatagramFields>(datagram);
  ReceivedDatagram* received = fields ? core->Read() : nullptr;
  if (!received) {
    RuntimeUnlockObject(datagram);
    return nullptr;
  }
  // The fields are assigned directly because a new datagram has no earlier strings to release.
  // Bytes from the network name no encoding, so they start as undetermined and LabelledBytes
  // applies the caller's.
  fields->data = LabelledBytes(MORVstring::FromBytes(received->data, received->length,
                                                     kEncodingUndetermined),
                               encoding);
  fields->address = MORVstring(received->sender, kEncodingASCII).Detach();
  fields->port = static_cast<int32_t>(received->port);
  // Must come last, since data, sender and port are all read from the packet above.
  FreeReceivedDatagram(received);
  return datagram;
}

QV_EXPORT void RuntimeDatagramFinalizer(RuntimeObject* datagram) {
  DatagramFields* fields = FieldsOf<DatagramFields>(datagram);
  if (!QV_CHECK_TEXT(fields, "d")) return;
  // Replacing with null gives up the datagram's reference to the string.
  ReplaceCountedString(&fields->address, nullptr);
  ReplaceCountedString(&fields->data, nullptr);
}

QV_EXPORT StringRecord* DatagramAddressGetter(RuntimeObject* datagram) {
  return StringGetter<FieldsAfterHeader, offsetof(DatagramFields, address)>(datagram);
}

QV_EXPORT StringRecord* DatagramDataGetter(RuntimeObject* datagram) {
  return StringGetter<FieldsAfterHeader, offsetof(DatagramFields, data)>(datagram);
}

QV_EXPORT void DatagramAddressSetter(RuntimeObject* datagram, StringRecord* value) {
  if (DatagramFields* fields = FieldsOf<DatagramFields>(datagram)) ReplaceCountedString(&fields->address, value);
}

QV_EXPORT void DatagramDataSetter(RuntimeObject* datagram, StringRecord* value) {
  if (DatagramFields* fields = FieldsOf<DatagramFields>(datagram)) ReplaceCountedString(&fields->data, value);
}

QV_EXPORT void DatagramPortSetter(RuntimeObject* datagram, int32_t value) {
  IntegerValueSetter<FieldsAfterHeader, offsetof(DatagramFields, port)>(datagram, value);
}
