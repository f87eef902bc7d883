#include "net/serial/SerialControl.h"

#include <windows.h>

#include "core/exceptions/Assert.h"
#include "core/loader/StartupRegistration.h"
#include "core/timers/PollTimer.h"
#include "net/SerialPorts.h"
#include "net/serial/SerialDriver.h"
#include "net/serial/SerialEvents.h"
#include "values/arrays/ArrayDirectAccess.h"

namespace {

constexpr uint32_t kLineCodes[] = {kLineDTR, kLineRTS, kLineCTS, kLineDCD, kLineRI, kLineDSR};
constexpr int32_t kStopWatching = -1;

struct SerialList {
  SerialList() : head(nullptr) {}
  RuntimeObject* head;
};
SerialList gSerials QV_STARTUP(SocketAndToolbarLists);

void Unlink(RuntimeObject* serial) {
  for (RuntimeObject** link = &gSerials.head; *link; link = &SerialFieldsOf(*link)->next) {
    if (*link != serial) continue;
    *link = SerialFieldsOf(serial)->next;
    SerialFieldsOf(serial)->next = nullptr;
    return;
  }
}

// The watched lines whose state differs from the one last seen, in code
// order; each new state is kept.
ArrayObject* ChangedLines(RuntimeObject* serial) {
  SerialFields* f = SerialFieldsOf(serial);
  ArrayObject* changed = nullptr;
  for (uint32_t line : kLineCodes) {
    if (!(f->watchedLines & line)) continue;
    bool state = SerialDeviceLineState(serial, static_cast<int32_t>(line));
    if (state == ((f->lineStates & line) != 0)) continue;
    f->lineStates = state ? f->lineStates | line : f->lineStates & ~line;
    if (!changed) changed = CreateArray(1, RuntimeArray::kInteger, -1);
    if (changed) RuntimeIntArrayAppend(changed, line);
  }
  return changed;
}

void ServiceStep(RuntimeObject* serial) {
  SerialFields* f = SerialFieldsOf(serial);
  if (!f->open) return;
  SerialDeviceWrite(serial);
  MORVstring arrived = SerialDeviceRead(serial);
  if (!arrived.IsEmpty()) {
    f->dataArrived = 1;
    AppendSerialBytes(&f->input, arrived);
  }
  if (f->dataArrived) {
    f->dataArrived = 0;
    FireSerialDataAvailable(serial);
  }
  // A handler may have closed the port: a closed port has no lines.
  if (f->open) FireLineChangedEvent(serial);
}

}  // namespace

QV_EXPORT void RuntimeSerialInitializer(RuntimeObject* serial) {
  SerialFields* f = SerialFieldsOf(serial);
  if (!QV_CHECK_TEXT(f, "ctl")) return;
  f->hCom = INVALID_HANDLE_VALUE;
  f->writer = f->reader = nullptr;
  f->input = f->output = f->writing = nullptr;
  f->lastErrorCode = 0;
  f->rtsLine = 1;
  f->bits = 3;
  f->baud = 13;
  f->watchedLines = f->lineStates = 0;
  f->next = gSerials.head;
  gSerials.head = serial;
  PollTimerAddUser();
}

QV_EXPORT void RuntimeSerialFinalizer(RuntimeObject* serial) {
  SerialFields* f = SerialFieldsOf(serial);
  if (!QV_CHECK_TEXT(f, "ctl")) return;
  PollTimerRemoveUser();
  SerialDeviceClose(f);
  // Both texts go with the object, so nothing waiting to be sent is leaked.
  StringRelease(f->input);
  StringRelease(f->output);
  f->input = f->output = nullptr;
  Unlink(serial);
  RuntimeUnlockObject(f->serialPort);
  f->serialPort = nullptr;
  f->lineStates = 0;
}

QV_EXPORT void SerialShutdown() {
  for (RuntimeObject* serial = gSerials.head; serial; serial = SerialFieldsOf(serial)->next) {
    SerialFields* f = SerialFieldsOf(serial);
    SerialDeviceClose(f);
    StringRelease(f->input);
    f->input = nullptr;
  }
}

QV_EXPORT void serialTick(RuntimeObject* serial) {
  if (!QV_CHECK_TEXT(serial, "ctl")) return;
  RuntimeLockObject(serial);
  ServiceStep(serial);
  RuntimeUnlockObject(serial);
}

// Each control stays alive for its own step, and its successor from before
// the control is let go, so handlers may close or release any of them.
QV_EXPORT void RunFireSerial() {
  RuntimeObject* serial = gSerials.head;
  RuntimeLockObject(serial);
  while (serial) {
    ServiceStep(serial);
    RuntimeObject* next = SerialFieldsOf(serial)->next;
    RuntimeLockObject(next);
    RuntimeUnlockObject(serial);
    serial = next;
  }
}

bool AnySerialPortOpen() { return gSerials.head != nullptr; }

QV_EXPORT void FireLineChangedEvent(RuntimeObject* serial) {
  if (!QV_CHECK_TEXT(serial, "ctl")) return;
  ArrayObject* changed = ChangedLines(serial);
  if (!changed) return;
  FireSerialLineStateChanged(serial, changed);
  RuntimeUnlockObject(&changed->header);
}

QV_EXPORT void SerialWatchLines(RuntimeObject* serial, ArrayObject* lines) {
  SerialFields* f = SerialFieldsOf(serial);
  if (!f) return;
  f->watchedLines = f->lineStates = 0;
  if (!lines) return;
  for (int32_t i = 0, last = RuntimeUBound(lines); i <= last; ++i) {
    auto line = static_cast<int32_t>(RuntimeDirectReadIntArray(lines, i));
    if (line == kStopWatching) {
      f->watchedLines = 0;
      break;
    }
    f->watchedLines |= static_cast<uint32_t>(line);
  }
  for (uint32_t line : kLineCodes)
    if ((f->watchedLines & line) && SerialDeviceLineState(serial, static_cast<int32_t>(line)))
      f->lineStates |= line;
}

QV_EXPORT int32_t DebuggerSerialCount() {
  int32_t count = 0;
  for (RuntimeObject* serial = gSerials.head; serial; serial = SerialFieldsOf(serial)->next) ++count;
  return count;
}

QV_EXPORT RuntimeObject* DebuggerSerialLookup(int32_t, int32_t index) {
  RuntimeObject* serial = gSerials.head;
  for (int32_t i = 0; serial && i < index; ++i) serial = SerialFieldsOf(serial)->next;
  if (index < 0) serial = nullptr;
  RuntimeLockObject(serial);
  return serial;
}
