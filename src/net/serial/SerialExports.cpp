/*
 * Entry points of the Serial class: accessors that read and write SerialFields by offset, and
 * methods that test the object before calling the driver. Received bytes gather in f->input and
 * unsent ones in f->output, so reading and writing work on these texts and not on the device
 * directly. The reads and the flush run serialTick first to bring the texts up to date; lookahead
 * and the byte counts show them as they stand. Changed line settings reach an open port only
 * through a reset.
 */
#include <windows.h>

#include "core/events/SharedAccessors.h"
#include "core/exceptions/Assert.h"
#include "net/NetText.h"
#include "net/serial/SerialControl.h"
#include "net/serial/SerialDriver.h"
#include "net/serial/SerialExports.h"
#include "net/serial/SerialObjects.h"

namespace {

// Asserts the control as the exports that need one do.
SerialFields* Checked(RuntimeObject* serial) {
  // Still returns null when the check fails and execution goes on, so callers test the result
  // again.
  SerialFields* f = SerialFieldsOf(serial);
  QV_CHECK_TEXT(f, "ctl");
  return f;
}

// The first count bytes of the input, taken out of it.
MORVstring TakeInput(SerialFields* f, uint32_t count) {
  MORVstring input(f->input);
  // The whole record is handed over without being split, and UINT32_MAX is the way to ask for
  // that. With 10 bytes and a count of 4, the code below returns the first 4 and leaves 6.
  if (count >= input.ByteLength()) {
    StringRelease(f->input);
    f->input = nullptr;
    return input;
  }
  MORVstring taken = MORVstring::FromBytes(input.DataPtr(), count, kEncodingUndetermined);
  MORVstring rest = MORVstring::FromBytes(input.DataPtr() + count, input.ByteLength() - count,
                                          kEncodingUndetermined);
  // Released only after both parts have been copied from it.
  StringRelease(f->input);
  f->input = rest.Detach();
  return taken;
}

template <uint32_t Offset>
int16_t ShortGetter(RuntimeObject* serial) {
  return PlainFieldGetter<int16_t, FieldsAfterHeader, Offset>(serial);
}
// The value is cut to 16 bits without a range check, so 65537 is stored as 1. What an odd value
// means is settled when the driver builds the line settings.
template <uint32_t Offset>
void ShortSetter(RuntimeObject* serial, int32_t value) {
  PlainFieldSetter<int16_t, FieldsAfterHeader, Offset>(serial, 0, static_cast<int16_t>(value));
}

}  // namespace

QV_EXPORT int16_t SerialBitsGetter(RuntimeObject* s) { return ShortGetter<offsetof(SerialFields, bits)>(s); }
QV_EXPORT void SerialBitsSetter(RuntimeObject* s, int32_t v) { ShortSetter<offsetof(SerialFields, bits)>(s, v); }
QV_EXPORT int16_t SerialStopGetter(RuntimeObject* s) { return ShortGetter<offsetof(SerialFields, stop)>(s); }
QV_EXPORT void SerialStopSetter(RuntimeObject* s, int32_t v) { ShortSetter<offsetof(SerialFields, stop)>(s, v); }
QV_EXPORT int16_t SerialParityGetter(RuntimeObject* s) {
  return ShortGetter<offsetof(SerialFields, parity)>(s);
}
QV_EXPORT void SerialParitySetter(RuntimeObject* s, int32_t v) {
  ShortSetter<offsetof(SerialFields, parity)>(s, v);
}
QV_EXPORT int16_t SerialPortGetter(RuntimeObject* s) { return ShortGetter<offsetof(SerialFields, port)>(s); }
QV_EXPORT void SerialPortSetter(RuntimeObject* s, int32_t v) { ShortSetter<offsetof(SerialFields, port)>(s, v); }

QV_EXPORT uint8_t SerialXONGetter(RuntimeObject* s) {
  return BooleanGetter<FieldsAfterHeader, offsetof(SerialFields, xon)>(s);
}
QV_EXPORT void SerialXONSetter(RuntimeObject* s, uint8_t v) {
  BooleanValueSetter<FieldsAfterHeader, offsetof(SerialFields, xon)>(s, v);
}
QV_EXPORT uint8_t SerialDTRGetter(RuntimeObject* s) {
  return BooleanGetter<FieldsAfterHeader, offsetof(SerialFields, dtr)>(s);
}
QV_EXPORT void SerialDTRSetter(RuntimeObject* s, uint8_t v) {
  BooleanValueSetter<FieldsAfterHeader, offsetof(SerialFields, dtr)>(s, v);
}
QV_EXPORT uint8_t SerialCTSGetter(RuntimeObject* s) {
  return BooleanGetter<FieldsAfterHeader, offsetof(SerialFields, cts)>(s);
}
QV_EXPORT void SerialCTSSetter(RuntimeObject* s, uint8_t v) {
  BooleanValueSetter<FieldsAfterHeader, offsetof(SerialFields, cts)>(s, v);
}

// Lets a program set the code back to 0, after which SerialError gives false.
QV_EXPORT void SerialLastErrorCodeSetter(RuntimeObject* s, int32_t v) {
  IntegerValueSetter<FieldsAfterHeader, offsetof(SerialFields, lastErrorCode)>(s, v);
}

QV_EXPORT RuntimeObject* SerialSerialPortGetter(RuntimeObject* s) {
  return ObjectGetter<FieldsAfterHeader, offsetof(SerialFields, serialPort)>(s);
}

QV_EXPORT void SerialSerialPortSetter(RuntimeObject* serial, RuntimeObject* port) {
  SerialFields* f = SerialFieldsOf(serial);
  if (!f) return;
  // The new port is locked before the old one is unlocked, so setting the same port again cannot
  // drop its last reference. A port that is already open keeps its device.
  RuntimeLockObject(port);
  RuntimeUnlockObject(f->serialPort);
  f->serialPort = port;
}

QV_EXPORT uint8_t serialOpen(RuntimeObject* serial) {
  return SerialFieldsOf(serial) && SerialDeviceOpen(serial);
}

QV_EXPORT void serialReset(RuntimeObject* serial) {
  if (SerialFieldsOf(serial)) SerialDeviceReset(serial);
}

QV_EXPORT void serialClose(RuntimeObject* serial) {
  SerialFields* f = SerialFieldsOf(serial);
  if (!f) return;
  // Comes first so that a pending read has ended. Input not yet read is then lost, while unsent
  // output stays for a later open.
  SerialDeviceClose(f);
  StringRelease(f->input);
  f->input = nullptr;
}

QV_EXPORT void serialWrite(RuntimeObject* serial, StringRecord* text) {
  SerialFields* f = SerialFieldsOf(serial);
  if (!QV_CHECK_MSG(f, "Have no serial control, so cannot write") || !text) return;
  // Also done while the port is closed: the text waits in the output, and the driver call below
  // returns at once.
  AppendSerialBytes(&f->output, MORVstring(text));
  SerialDeviceWrite(serial);
}

QV_EXPORT StringRecord* serialRead(RuntimeObject* serial, int32_t count, RuntimeObject* encoding) {
  SerialFields* f = SerialFieldsOf(serial);
  if (!f) return nullptr;
  // The step can fire events whose handlers read too, so the count applies to what they leave.
  serialTick(serial);
  // A zero or negative count takes nothing, though the service step has run.
  return LabelledBytes(TakeInput(f, count > 0 ? static_cast<uint32_t>(count) : 0), encoding);
}

QV_EXPORT StringRecord* serialReadAll(RuntimeObject* serial, RuntimeObject* encoding) {
  SerialFields* f = SerialFieldsOf(serial);
  if (!f) return nullptr;
  serialTick(serial);
  // The input is about to be emptied, so there is nothing left to announce. serialRead leaves this
  // mark alone because bytes may remain.
  f->dataArrived = 0;
  return LabelledBytes(TakeInput(f, UINT32_MAX), encoding);
}

QV_EXPORT StringRecord* serialLookahead(RuntimeObject* serial, RuntimeObject* encoding) {
  SerialFields* f = SerialFieldsOf(serial);
  // Neither services the port nor removes bytes, so repeated calls can give the same text.
  return f ? LabelledBytes(MORVstring(f->input), encoding) : nullptr;
}

QV_EXPORT void serialFlush(RuntimeObject* serial) {
  SerialFields* f = SerialFieldsOf(serial);
  if (!f) return;
  // Fetches what has already arrived, so that it is thrown away with the rest of the input.
  serialTick(serial);
  StringRelease(f->input);
  f->input = nullptr;
  // Must come before the output is released: it gives the bytes their chance to go out, and only
  // what could not be sent is dropped.
  serialXmitWait(serial);
  StringRelease(f->output);
  f->output = nullptr;
}

QV_EXPORT void serialXmitWait(RuntimeObject* serial) {
  SerialFields* f = Checked(serial);
  // A closed port is a normal case and returns quietly; the checks below are for an open port
  // without its handle or write record.
  if (!f || !f->open) return;
  if (!QV_CHECK_TEXT(f->hCom != INVALID_HANDLE_VALUE, "ctl->hCom") ||
      !QV_CHECK_TEXT(f->writer, "ctl->mOverlappedWriter"))
    return;
  SerialDeviceDrain(serial);
}

QV_EXPORT void serialSetBreak(RuntimeObject* serial) {
  if (Checked(serial)) SerialDeviceBreak(serial, true);
}

QV_EXPORT void serialClearBreak(RuntimeObject* serial) {
  if (Checked(serial)) SerialDeviceBreak(serial, false);
}

QV_EXPORT uint8_t LineStateGetter(RuntimeObject* serial, int32_t line) {
  return Checked(serial) && SerialDeviceLineState(serial, line);
}

// The levels reach the port at its next reset.
QV_EXPORT void LineStateSetter(RuntimeObject* serial, int32_t line, uint8_t state) {
  SerialFields* f = Checked(serial);
  if (!f) return;
  // Only these two are outputs the program can set; other codes are ignored.
  if (line == kLineDTR) f->dtrLine = state;
  if (line == kLineRTS) f->rtsLine = state;
}

QV_EXPORT uint8_t SerialError(RuntimeObject* serial) {
  SerialFields* f = Checked(serial);
  // Stays true after an error until the code is set to 0 or a closed port is opened again.
  return f && f->lastErrorCode != 0;
}

QV_EXPORT uint8_t SerialEof(RuntimeObject* serial) {
  SerialFields* f = Checked(serial);
  // Tests the output, not the input: true once no bytes are left to send.
  return f && RecordIsEmpty(f->output);
}

QV_EXPORT int32_t SerialBytesAvailable(RuntimeObject* serial) {
  SerialFields* f = SerialFieldsOf(serial);
  // Counts what service steps have gathered so far; bytes still in the device's queue are not
  // included.
  return f ? static_cast<int32_t>(RecordLength(f->input)) : 0;
}

QV_EXPORT int32_t SerialBytesLeftToSend(RuntimeObject* serial) {
  SerialFields* f = SerialFieldsOf(serial);
  // Bytes of a pending write still count, since they leave the output only when that write ends.
  return f ? static_cast<int32_t>(RecordLength(f->output)) : 0;
}

QV_EXPORT void* GetWin32DriverHandle(RuntimeObject* serial) {
  SerialFields* f = Checked(serial);
  // A closed port gives INVALID_HANDLE_VALUE, not null; null means there was no object.
  return f ? f->hCom : nullptr;
}

QV_EXPORT int32_t GetPosixDescriptor(RuntimeObject* serial) {
  Checked(serial);
  return 0;
}
