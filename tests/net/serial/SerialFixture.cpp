/*
 * Supplies the Serial class and a scripted serial device for the tests. Events raised on an object
 * from NewSerial run the handlers here, which append a line to SerialEvents and then call
 * gOnSerialEvent. After UseFake, the library's device calls go through kFake to functions that
 * read their script from the one FakeDevice and record there what they were given. SetUp clears
 * the log, the hook and the device, and TearDown puts the system's functions back, so tests share
 * no state.
 */
#include "net/serial/SerialFixture.h"

#include <cstring>

#include "core/objects/RuntimeClass.h"
#include "values/arrays/ArrayDirectAccess.h"
#include "values/arrays/RuntimeArray.h"

std::function<void(RuntimeObject*, const std::string&)> gOnSerialEvent;

namespace {

// The line is logged before the hook runs, so a hook that looks at SerialEvents finds its own
// event there.
void Log(RuntimeObject* serial, const std::string& text) {
  SerialEvents().push_back(text);
  if (gOnSerialEvent) gOnSerialEvent(serial, text);
}

void OnDataAvailable(RuntimeObject* s) { Log(s, "DataAvailable"); }
void OnError(RuntimeObject* s) { Log(s, "Error " + std::to_string(Fields(s)->lastErrorCode)); }
void OnLineStateChanged(RuntimeObject* s, ArrayObject* lines) {
  std::string text = "LineStateChanged";
  for (int32_t i = 0; i <= RuntimeUBound(lines); ++i)
    text += " " + std::to_string(RuntimeDirectReadIntArray(lines, i));
  Log(s, text);
}

RuntimeClass* SerialClass() {
  // The static makes both classes once, on the first call; a second call only returns Serial.
  static RuntimeClass* cls = [] {
    RuntimeClass* c = RuntimeNewClass(nullptr, 0, 0, 3, 0, 0, 0);
    c->name = "Serial";
    // An instance is the object header followed directly by its fields, so the size must cover
    // both.
    c->size = sizeof(RuntimeObject) + sizeof(SerialFields);
    c->initializer = RuntimeSerialInitializer;
    c->finalizer = RuntimeSerialFinalizer;
    const char* names[] = {"DataAvailable", "Error", "LineStateChanged"};
    void* handlers[] = {reinterpret_cast<void*>(OnDataAvailable), reinterpret_cast<void*>(OnError),
                        reinterpret_cast<void*>(OnLineStateChanged)};
    // Names and handlers are paired by position, and the count must match the 3 events asked for
    // in RuntimeNewClass.
    for (int i = 0; i < 3; ++i) {
      c->events.items[i].member.name = names[i];
      c->events.items[i].handler = handlers[i];
    }
    RuntimeClass* port = RuntimeNewClass(nullptr, 0, 0, 0, 0, 0, 0);
    port->name = "SerialPort";
    port->size = sizeof(RuntimeObject) + sizeof(SerialPortFields);
    port->destructor = SerialPortDestructor;
    return c;
  }();
  return cls;
}

// The fake's handle: any value that is not INVALID_HANDLE_VALUE.
HANDLE const kFakeHandle = reinterpret_cast<HANDLE>(0x5E41);

HANDLE WINAPI FakeCreateFile(LPCSTR name, DWORD, DWORD, LPSECURITY_ATTRIBUTES, DWORD, DWORD, HANDLE) {
  Fake().opened.push_back(name);
  if (Fake().openError == FakeDevice::kNoError) return kFakeHandle;
  // Set last, just before returning, so that the caller's GetLastError reads the scripted error.
  SetLastError(Fake().openError);
  return INVALID_HANDLE_VALUE;
}
BOOL WINAPI FakeClose(HANDLE) {
  ++Fake().closes;
  return TRUE;
}
// Hands out a zeroed record, so whatever is set in a record that reaches FakeSetState was put
// there by the library.
BOOL WINAPI FakeGetState(HANDLE, LPDCB dcb) {
  *dcb = {};
  dcb->DCBlength = sizeof *dcb;
  return TRUE;
}
BOOL WINAPI FakeSetState(HANDLE, LPDCB dcb) {
  Fake().applied.push_back(*dcb);
  return TRUE;
}
BOOL WINAPI FakeTimeouts(HANDLE, LPCOMMTIMEOUTS) { return TRUE; }
BOOL WINAPI FakeEscape(HANDLE, DWORD code) {
  Fake().escapes.push_back(code);
  return TRUE;
}
BOOL WINAPI FakeClearError(HANDLE, LPDWORD errors, LPCOMSTAT status) {
  *errors = Fake().lineErrors;
  // Cleared once reported, as ClearCommError does, so one scripted error is seen by one call.
  Fake().lineErrors = 0;
  *status = {};
  status->cbInQue = static_cast<DWORD>(Fake().incoming.size());
  return TRUE;
}
BOOL WINAPI FakeModemStatus(HANDLE, LPDWORD status) {
  *status = Fake().modemStatus;
  return TRUE;
}
BOOL WINAPI FakeProperties(HANDLE, LPCOMMPROP properties) {
  *properties = {};
  properties->dwMaxBaud = BAUD_115200;
  return TRUE;
}
BOOL WINAPI FakeBreak(HANDLE) { return TRUE; }
BOOL WINAPI FakeRead(HANDLE, LPVOID buffer, DWORD size, LPDWORD got, LPOVERLAPPED) {
  // Takes no more than what is waiting: a read of 4 from "from the peer" gives "from" and leaves 9
  // bytes. With nothing waiting it still succeeds, with a count of 0.
  DWORD n = static_cast<DWORD>(std::min<size_t>(size, Fake().incoming.size()));
  std::memcpy(buffer, Fake().incoming.data(), n);
  Fake().incoming.erase(0, n);
  *got = n;
  return TRUE;
}
// Has three outcomes: a refusal, a pending write, or the whole buffer taken at once. With
// busyWrites at 1, a write of 10 bytes takes 4 and reports pending; FakeResult later gives the
// count 4, and the other 6 are left for the caller to send again.
BOOL WINAPI FakeWrite(HANDLE, LPCVOID bytes, DWORD size, LPDWORD written, LPOVERLAPPED) {
  if (Fake().writesFail) {
    SetLastError(ERROR_GEN_FAILURE);
    return FALSE;
  }
  if (Fake().busyWrites > 0) {
    --Fake().busyWrites;
    // A busy device takes at most four bytes of each write, later.
    Fake().pendingCount = std::min<DWORD>(size, 4);
    Fake().written.append(static_cast<const char*>(bytes), Fake().pendingCount);
    SetLastError(ERROR_IO_PENDING);
    return FALSE;
  }
  Fake().written.append(static_cast<const char*>(bytes), size);
  *written = size;
  return TRUE;
}
BOOL WINAPI FakeResult(HANDLE, LPOVERLAPPED, LPDWORD count, BOOL wait) {
  // Only a caller that does not wait can be told the write is incomplete; a waiting one gets the
  // count at once and uses up no check.
  if (!wait && Fake().incompleteChecks > 0) {
    --Fake().incompleteChecks;
    SetLastError(ERROR_IO_INCOMPLETE);
    return FALSE;
  }
  *count = Fake().pendingCount;
  return TRUE;
}
DWORD WINAPI FakeWait(HANDLE, DWORD) { return WAIT_OBJECT_0; }
BOOL WINAPI FakeCancel(HANDLE) { return TRUE; }
DWORD WINAPI FakeDosDevices(LPCSTR, LPSTR buffer, DWORD size) {
  const std::string& list = Fake().dosDevices;
  // The list must bring its own zero separators and final zero, since none is added here.
  if (list.size() > size) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  std::memcpy(buffer, list.data(), list.size());
  return static_cast<DWORD>(list.size());
}
BOOL WINAPI FakeDefaultConfig(LPCSTR, LPCOMMCONFIG, LPDWORD) {
  SetLastError(ERROR_FILE_NOT_FOUND);
  return FALSE;
}

// The entries are matched to the table's members by position, so their order must follow
// CommFunctions. FakeBreak stands in two neighbouring places.
const CommFunctions kFake = {
    FakeCreateFile, FakeClose,  FakeGetState, FakeSetState, FakeTimeouts, FakeEscape,
    FakeClearError, FakeModemStatus, FakeProperties, FakeBreak, FakeBreak, FakeRead,
    FakeWrite,      FakeResult, FakeWait,     FakeCancel,   FakeDosDevices, FakeDefaultConfig,
};

}  // namespace

std::vector<std::string>& SerialEvents() {
  static std::vector<std::string> events;
  return events;
}

RuntimeObject* NewSerial() { return RuntimeNewObject(SerialClass()); }

FakeDevice& Fake() {
  // One device for the whole process; SetUp assigns over it, so references to it stay valid.
  static FakeDevice device;
  return device;
}

void SerialTest::SetUp() {
  SerialClass();
  SerialEvents().clear();
  gOnSerialEvent = nullptr;
  Fake() = FakeDevice();
}

void SerialTest::TearDown() {
  gOnSerialEvent = nullptr;
  UseCommFunctions(nullptr);
}

// Tests ask for the fake themselves; SetUp does not install it, so a fixture can also run on real
// ports.
void SerialTest::UseFake() { UseCommFunctions(&kFake); }
