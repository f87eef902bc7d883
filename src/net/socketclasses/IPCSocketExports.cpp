/*
 * Gives an IPCSocket object a pair of helpers: an IPCSocketImp that does the socket work and a
 * sink that turns its callbacks into events on the object. The initializer makes both and the
 * finalizer deletes both. Exports that need the imp reach it through the object's fields, and do
 * nothing or return nil, zero or false when it is null. Connect and Listen first hand the stored
 * path to the imp. The last error code is kept in the fields as well.
 */
#include <new>

#include "core/events/SharedAccessors.h"
#include "core/exceptions/Assert.h"
#include "net/NetText.h"
#include "net/sockets/IPCSocketImp.h"
#include "net/socketclasses/SocketEvents.h"
#include "net/socketclasses/SocketExports.h"
#include "net/socketclasses/SocketObjects.h"

// Passes an IPC socket's events to the object's events.
class IPCSocketEventSink : public IPCSocketSink {
 public:
  explicit IPCSocketEventSink(RuntimeObject* control) : mOwningControl(control) {}
  void Connected(IPCSocketImp*) override {
    if (QV_CHECK(mOwningControl)) FireIPCConnected(mOwningControl);
  }
  void DataAvailable(IPCSocketImp*) override {
    if (QV_CHECK(mOwningControl)) FireIPCDataAvailable(mOwningControl);
  }
  void Error(IPCSocketImp*, int32_t code) override {
    if (!QV_CHECK(mOwningControl)) return;
    // Stored before the event fires, so a handler that asks for the error state finds the code in
    // place.
    FieldsOf<IPCSocketFields>(mOwningControl)->lastErrorCode = code;
    FireIPCError(mOwningControl);
  }

 private:
  // Held without a reference; the finalizer deletes the sink when the object goes.
  RuntimeObject* mOwningControl;
};

namespace {

IPCSocketFields* Checked(RuntimeObject* object, const char* condition = "ctl") {
  return QV_CHECK_TEXT(object, condition) ? FieldsOf<IPCSocketFields>(object) : nullptr;
}

IPCSocketImp* ImpOf(RuntimeObject* object, const char* condition = "ctl") {
  IPCSocketFields* fields = Checked(object, condition);
  return fields ? fields->imp : nullptr;
}

IPCSocketImp* CheckedImp(RuntimeObject* object) {
  IPCSocketImp* imp = ImpOf(object);
  // ImpOf has already reported a null object, so the imp is checked only when there is an object.
  return object && QV_CHECK_TEXT(imp, "ctl->mImp") ? imp : nullptr;
}

// A nil Path is reported as the error of a socket that needs one.
IPCSocketImp* ImpWithPath(RuntimeObject* object) {
  IPCSocketFields* fields = Checked(object);
  if (!fields || !fields->imp) return nullptr;
  if (!fields->path) {
    // Goes through the sink, so that a nil path sets lastErrorCode and fires Error as a failure
    // from the imp does.
    fields->sink->Error(fields->imp, kSocketNotBound);
    return nullptr;
  }
  // The path reaches the imp here, so setting Path later has no effect before the next Connect or
  // Listen.
  fields->imp->SetPath(MORVstring(fields->path));
  return fields->imp;
}

}  // namespace

QV_EXPORT void IPCSocketInitializer(RuntimeObject* object) {
  IPCSocketFields* fields = Checked(object);
  if (!fields) return;
  // The sink comes first, as the imp's constructor takes its pointer.
  fields->sink = new (std::nothrow) IPCSocketEventSink(object);
  fields->imp = new (std::nothrow) IPCSocketImp(fields->sink);
  fields->path = nullptr;
  fields->lastErrorCode = 0;
}

QV_EXPORT void IPCSocketFinalizer(RuntimeObject* object) {
  IPCSocketFields* fields = Checked(object);
  if (!fields) return;
  StringRelease(fields->path);
  fields->path = nullptr;
  // Deleted in reverse order of creation: the imp was given the sink's pointer and must not
  // outlive it.
  delete fields->imp;
  delete fields->sink;
  fields->imp = nullptr;
  fields->sink = nullptr;
}

QV_EXPORT StringRecord* IPCSocketPathGetter(RuntimeObject* object) {
  IPCSocketFields* fields = Checked(object);
  return fields ? StringRetain(fields->path) : nullptr;
}

QV_EXPORT void IPCSocketPathSetter(RuntimeObject* object, StringRecord* text) {
  IPCSocketFields* fields = Checked(object);
  if (!fields) return;
  RuntimeLockUnlockStrings(text, fields->path);
  fields->path = text;
}

QV_EXPORT void IPCSocketConnect(RuntimeObject* object) {
  if (IPCSocketImp* imp = ImpWithPath(object)) imp->Connect();
}

QV_EXPORT void IPCSocketListen(RuntimeObject* object) {
  if (IPCSocketImp* imp = ImpWithPath(object)) imp->Listen();
}

QV_EXPORT void IPCSocketClose(RuntimeObject* object) {
  if (IPCSocketImp* imp = ImpOf(object)) imp->Close();
}

QV_EXPORT void IPCSocketPoll(RuntimeObject* object) {
  if (IPCSocketImp* imp = ImpOf(object)) imp->Poll();
}

QV_EXPORT void IPCSocketFlush(RuntimeObject* object) {
  IPCSocketImp* imp = CheckedImp(object);
  if (!imp) return;
  // One poll gives queued bytes a last chance before PurgeSend; there is no loop as in
  // TCPSocketFlush.
  imp->Poll();
  imp->PurgeSend();
}

QV_EXPORT bool IPCSocketEOF(RuntimeObject* object) {
  IPCSocketImp* imp = CheckedImp(object);
  // Unread bytes keep this false after the connection ends, so a reader can drain them first.
  // Without an imp it is false too.
  return imp && !imp->IsConnected() && imp->BytesAvailable() == 0;
}

QV_EXPORT StringRecord* IPCSocketRead(RuntimeObject* object, int32_t count, RuntimeObject* encoding) {
  IPCSocketImp* imp = ImpOf(object);
  // The cast makes a negative count very large: -1 asks for 4294967295 bytes.
  return imp ? LabelledBytes(imp->Read(static_cast<uint32_t>(count)), encoding) : nullptr;
}

QV_EXPORT StringRecord* IPCSocketReadAll(RuntimeObject* object, RuntimeObject* encoding) {
  IPCSocketImp* imp = ImpOf(object);
  return imp ? LabelledBytes(imp->ReadAll(), encoding) : nullptr;
}

QV_EXPORT StringRecord* IPCSocketLookahead(RuntimeObject* object, RuntimeObject* encoding) {
  IPCSocketImp* imp = ImpOf(object);
  return imp ? LabelledBytes(imp->Lookahead(), encoding) : nullptr;
}

QV_EXPORT void IPCSocketWrite(RuntimeObject* object, StringRecord* text) {
  IPCSocketImp* imp = ImpOf(object);
  if (imp && text) imp->Write(RecordText(text), RecordLength(text));
}

QV_EXPORT bool IPCSocketIsConnected(RuntimeObject* object) {
  IPCSocketImp* imp = ImpOf(object);
  return imp && imp->IsConnected();
}

QV_EXPORT int32_t IPCSocketGetHandle(RuntimeObject* object) {
  IPCSocketImp* imp = ImpOf(object, "obj");
  return imp ? imp->Handle() : 0;
}

QV_EXPORT int32_t IPCSocketBytesAvailable(RuntimeObject* object) {
  IPCSocketImp* imp = ImpOf(object, "obj");
  return imp ? imp->BytesAvailable() : 0;
}

QV_EXPORT int32_t IPCSocketBytesLeftToSend(RuntimeObject* object) {
  IPCSocketImp* imp = ImpOf(object, "obj");
  return imp ? imp->BytesLeftToSend() : 0;
}

QV_EXPORT bool IPCSocketHadError(RuntimeObject* object) {
  IPCSocketFields* fields = Checked(object);
  return fields && fields->lastErrorCode != 0;
}

QV_EXPORT int32_t IPCSocketLastErrorGetter(RuntimeObject* object) {
  IPCSocketFields* fields = Checked(object);
  if (!fields || !fields->imp) return 0;
  // Reading the property replaces the stored code with the imp's, and IPCSocketHadError, which
  // looks only at the stored one, follows it from then on.
  fields->lastErrorCode = fields->imp->LastError();
  return fields->lastErrorCode;
}
