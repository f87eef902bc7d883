/*
 * Drives one COM device with overlapped Win32 calls made through Comm(), keeping the state between
 * calls in the object's SerialFields. Open makes the I/O records, gets the handle and ends in
 * Reset, which turns the properties into a DCB. Read and Write keep at most one operation each in
 * flight, marked by readPending and writePending, and a later call collects its result. Output is
 * cut from the front only by the count the device took. Failures mostly go through
 * ReportSerialError, whose handler can run other calls on the same object, so state is settled
 * before reporting and f->open is tested again afterwards.
 */
#include "net/serial/SerialDriver.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "core/exceptions/Raise.h"
#include "net/serial/CommFunctions.h"
#include "net/serial/SerialEvents.h"
#include "net/serial/SerialSettings.h"
#include "strings/encodings/EncodingConversion.h"

namespace {

// Both the size of readBuffer and the most one ReadFile may ask for, so the two must change
// together. Longer input takes several reads.
constexpr DWORD kReadSize = 1024;
// Milliseconds: the longest a read call can hold up its caller while it waits for a pending read.
constexpr DWORD kPendingReadWait = 500;
constexpr WORD kFlowLimit = 2048;
constexpr char kXon = 0x11;
constexpr char kXoff = 0x13;

HANDLE Device(const SerialFields* f) { return static_cast<HANDLE>(f->hCom); }
OVERLAPPED* Writer(const SerialFields* f) { return static_cast<OVERLAPPED*>(f->writer); }
OVERLAPPED* Reader(const SerialFields* f) { return static_cast<OVERLAPPED*>(f->reader); }

// GetLastError holds only until the next system call overwrites it, so this has to come straight
// after the call that failed.
void ReportLastError(RuntimeObject* serial) {
  ReportSerialError(serial, SerialErrorOfWindowsError(GetLastError()));
}

OVERLAPPED* NewOverlapped() {
  auto* record = new (std::nothrow) OVERLAPPED();
  if (!record) return nullptr;
  // Manual-reset and unsignalled: the event stays set after a wait, which is why each finished
  // operation resets it by hand.
  record->hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  if (record->hEvent) return record;
  delete record;
  return nullptr;
}

void FreeOverlapped(void*& slot) {
  auto* record = static_cast<OVERLAPPED*>(slot);
  // The slot is emptied first, so a second close finds null and does nothing.
  slot = nullptr;
  if (!record) return;
  CloseHandle(record->hEvent);
  delete record;
}

// Makes only what is not there yet, so an open tried again after a failure reuses the earlier
// records. A partial set stays in the fields until SerialDeviceClose frees it.
bool MakeIORecords(SerialFields* f) {
  if (!f->writer) f->writer = NewOverlapped();
  if (!f->reader) f->reader = NewOverlapped();
  if (!f->readBuffer) f->readBuffer = static_cast<uint8_t*>(std::malloc(kReadSize));
  return f->writer && f->reader && f->readBuffer;
}

// The SerialPort's input driver, else COM(Port + 1); with the device prefix.
MORVstring DeviceName(const SerialFields* f) {
  // The property counts from 0: port 0 is COM1, port 9 is COM10.
  if (!f->serialPort) return WithDevicePrefix(ComPortName(f->port + 1));
  StringRecord* driver = SerialPortFieldsOf(f->serialPort)->inputDriverName;
  return WithDevicePrefix(ConvertStringEncoding(kEncodingASCII, MORVstring(driver)));
}

void ReleaseWriting(SerialFields* f) {
  StringRelease(f->writing);
  f->writing = nullptr;
}

// The output less its first count bytes.
void DropOutput(SerialFields* f, uint32_t count) {
  // The rest is copied out before the old record is released, since its bytes come from there.
  // With "HELLO" and a count of 2, "LLO" stays; a count of 5 or more leaves the output empty.
  MORVstring output(f->output);
  uint32_t length = output.ByteLength();
  if (count == 0 || length == 0) return;
  MORVstring rest = count >= length ? MORVstring()
                                    : MORVstring::FromBytes(output.DataPtr() + count, length - count,
                                                            output.Encoding());
  StringRelease(f->output);
  f->output = rest.Detach();
}

// A write of the whole output; the count the device took at once (0 while
// the write is pending: its bytes stay held until it ends).
uint32_t StartWrite(SerialFields* f) {
  DWORD written = 0;
  const uint8_t* bytes = RecordText(f->output);
  if (Comm().WriteFile(Device(f), bytes, RecordLength(f->output), &written, Writer(f))) {
    ResetEvent(Writer(f)->hEvent);
    return written;
  }
  // The device goes on reading these bytes after the return. The extra reference in writing keeps
  // them alive even when AppendSerialBytes puts a longer record in f->output meanwhile.
  if (GetLastError() == ERROR_IO_PENDING) {
    f->writePending = 1;
    f->writing = StringRetain(f->output);
  }
  // Any other error gives 0 as well, but with writePending clear, and that is how
  // SerialDeviceDrain tells a refusal from a write under way.
  return 0;
}

// The pending write, once ended: false while it is still running or after
// it failed (then reported). A failed write has ended too.
bool FinishWrite(RuntimeObject* serial, BOOL wait, DWORD* written) {
  SerialFields* f = SerialFieldsOf(serial);
  if (!Comm().GetOverlappedResult(Device(f), Writer(f), written, wait)) {
    // Saved at once, because the release below could change the last error.
    DWORD error = GetLastError();
    if (error == ERROR_IO_INCOMPLETE) return false;
    // The write is closed off before the report, so a handler that writes or closes finds no stale
    // pending write. The output is not shortened, so its bytes are offered again by the next
    // write.
    f->writePending = 0;
    ReleaseWriting(f);
    ReportSerialError(serial, SerialErrorOfWindowsError(error));
    return false;
  }
  f->writePending = 0;
  ResetEvent(Writer(f)->hEvent);
  ReleaseWriting(f);
  return true;
}

// ClearCommError: breaks and framing errors reported; true when input waits.
bool InputWaitingAfterLineErrors(RuntimeObject* serial) {
  SerialFields* f = SerialFieldsOf(serial);
  DWORD errors = 0;
  COMSTAT status = {};
  // This one call clears the line errors and also fills in the queue count. The count is taken
  // before any handler runs, so the caller has to check the port again before using it.
  if (!Comm().ClearCommError(Device(f), &errors, &status)) return false;
  if (errors & CE_BREAK) ReportSerialError(serial, kSerialBreak);
  if (errors & CE_FRAME) ReportSerialError(serial, kSerialFraming);
  return status.cbInQue > 0;
}

MORVstring ReadBufferBytes(SerialFields* f, DWORD count) {
  // The event is reset here so that the next overlapped read starts with it unsignalled.
  ResetEvent(Reader(f)->hEvent);
  return MORVstring::FromBytes(f->readBuffer, count, kEncodingUndetermined);
}

MORVstring FinishPendingRead(RuntimeObject* serial) {
  SerialFields* f = SerialFieldsOf(serial);
  DWORD waited = Comm().WaitForSingleObject(Reader(f)->hEvent, kPendingReadWait);
  // The read stays pending and the buffer stays in use by the system; the next call waits for it
  // again.
  if (waited == WAIT_TIMEOUT) return {};
  DWORD count = 0;
  if (waited == WAIT_OBJECT_0 && Comm().GetOverlappedResult(Device(f), Reader(f), &count, FALSE)) {
    f->readPending = 0;
    return ReadBufferBytes(f, count);
  }
  f->readPending = 0;
  ReportLastError(serial);
  return {};
}

void ApplyFlowControl(DCB* dcb, const SerialFields* f) {
  // XON/XOFF wins over CTS: with xon and cts both set, fOutX and fInX are 1 and fOutxCtsFlow is 0.
  // DTR handshaking is chosen independently of both.
  dcb->fOutX = dcb->fInX = f->xon ? 1 : 0;
  dcb->fOutxCtsFlow = !f->xon && f->cts ? 1 : 0;
  if (f->xon) dcb->XonLim = dcb->XoffLim = kFlowLimit;
  dcb->fDtrControl = f->dtr ? DTR_CONTROL_HANDSHAKE : DTR_CONTROL_DISABLE;
  dcb->XonChar = kXon;
  dcb->XoffChar = kXoff;
  // With abort on error, a line error would end reads and writes until ClearCommError is called;
  // here they carry on.
  dcb->fAbortOnError = 0;
}

// Out-of-range properties fall back instead of failing: unknown parity means none, unknown stop
// means one bit, unknown bits means 8. For example bits 2, parity 2 and stop 0 give 7 data bits,
// even parity, one stop bit.
void ApplyLineSettings(DCB* dcb, const SerialFields* f, int32_t rate) {
  dcb->BaudRate = static_cast<DWORD>(rate);
  dcb->fBinary = 1;
  dcb->fParity = 1;
  dcb->Parity = f->parity == 1 ? ODDPARITY : f->parity == 2 ? EVENPARITY : NOPARITY;
  dcb->StopBits = f->stop == 1 ? ONE5STOPBITS : f->stop == 2 ? TWOSTOPBITS : ONESTOPBIT;
  dcb->ByteSize = f->bits >= 0 && f->bits <= 2 ? static_cast<BYTE>(5 + f->bits) : 8;
  ApplyFlowControl(dcb, f);
}

// The DTR and RTS levels of the properties; false after a reported failure.
bool ApplyLineLevels(RuntimeObject* serial) {
  SerialFields* f = SerialFieldsOf(serial);
  // Under handshaking the driver moves DTR itself, so asking for a raised level is refused. With
  // dtrLine 0 the DTR step is skipped and only RTS is set.
  if (f->dtr && f->dtrLine) {
    ReportSerialError(serial, kSerialInvalidParameter);
    return false;
  }
  if (!f->dtr && !Comm().EscapeCommFunction(Device(f), f->dtrLine ? SETDTR : CLRDTR)) {
    ReportLastError(serial);
    return false;
  }
  if (!Comm().EscapeCommFunction(Device(f), f->rtsLine ? SETRTS : CLRRTS)) {
    ReportLastError(serial);
    return false;
  }
  return true;
}

}  // namespace

MORVstring ComPortName(int32_t number) {
  // Room for the longest case: "COM", 11 characters for the lowest int32_t and the terminator make
  // 15.
  char name[16];
  std::snprintf(name, sizeof name, "COM%d", number);
  return MORVstring(name, kEncodingASCII);
}

MORVstring WithDevicePrefix(const MORVstring& path) {
  static const char kDevicePrefix[] = "\\\\.\\";
  // The terminator is not counted, which leaves 4 bytes. COM10 and above can only be opened with
  // this prefix.
  uint32_t prefix = sizeof kDevicePrefix - 1;
  if (path.ByteLength() >= prefix && std::memcmp(path.DataPtr(), kDevicePrefix, prefix) == 0) return path;
  MORVstring prefixed = MORVstring::FromBytes(nullptr, prefix + path.ByteLength(), kEncodingASCII);
  if (prefixed.IsEmpty()) return path;
  // Writing through the const pointer is possible only because this record was just made and
  // nothing else refers to it yet.
  auto* bytes = const_cast<uint8_t*>(prefixed.DataPtr());
  std::memcpy(bytes, kDevicePrefix, prefix);
  std::memcpy(bytes + prefix, path.DataPtr(), path.ByteLength());
  return prefixed;
}

// Builds a new record and never extends the old one, because a pending write may still be reading
// from that one.
void AppendSerialBytes(StringRecord** text, const MORVstring& bytes) {
  MORVstring old(*text);
  MORVstring joined = MORVstring::FromBytes(nullptr, old.ByteLength() + bytes.ByteLength(),
                                            kEncodingUndetermined);
  if (joined.IsEmpty()) return;
  auto* target = const_cast<uint8_t*>(joined.DataPtr());
  std::memcpy(target, old.DataPtr(), old.ByteLength());
  std::memcpy(target + old.ByteLength(), bytes.DataPtr(), bytes.ByteLength());
  // Gives up this field's reference only; f->writing may hold another on the same record.
  StringRelease(*text);
  *text = joined.Detach();
}

void ReportSerialError(RuntimeObject* serial, int32_t code) {
  SerialFieldsOf(serial)->lastErrorCode = code;
  FireSerialError(serial);
}

bool SerialDeviceOpen(RuntimeObject* serial) {
  SerialFields* f = SerialFieldsOf(serial);
  // An open port is left as it is: changed properties need SerialDeviceReset.
  if (f->open) return true;
  f->lastErrorCode = 0;
  f->writePending = f->readPending = 0;
  if (!MakeIORecords(f)) {
    ReportSerialError(serial, ERROR_NOT_ENOUGH_MEMORY);
    return false;
  }
  MORVstring name = DeviceName(f);
  // The share mode 0 makes the access exclusive, and FILE_FLAG_OVERLAPPED is what lets reads and
  // writes return while still pending.
  HANDLE device = Comm().CreateFileA(reinterpret_cast<const char*>(name.DataPtr()),
                                     GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                     FILE_FLAG_OVERLAPPED, nullptr);
  if (device == INVALID_HANDLE_VALUE) {
    ReportLastError(serial);
    return false;
  }
  DCB state = {};
  state.DCBlength = sizeof state;
  if (!Comm().GetCommState(device, &state)) {
    // The handle is not in f->hCom yet, so SerialDeviceClose could not close it; it has to be
    // closed here.
    Comm().CloseHandle(device);
    ReportSerialError(serial, kSerialNoCommState);
    return false;
  }
  // Both fields are set before the reset, which does nothing on a port not marked open.
  f->hCom = device;
  f->open = 1;
  // A read gives at once what is there.
  COMMTIMEOUTS timeouts = {MAXDWORD, 0, 0, 0, 0};
  Comm().SetCommTimeouts(device, &timeouts);
  // Reset also returns true after a failure it reported, and a handler may have closed the port by
  // then, hence the second test.
  return SerialDeviceReset(serial) && f->open;
}

bool SerialDeviceReset(RuntimeObject* serial) {
  SerialFields* f = SerialFieldsOf(serial);
  if (!f->open) return true;
  DCB state = {};
  state.DCBlength = sizeof state;
  // Starting from the device's present state keeps the DCB members that ApplyLineSettings does not
  // touch.
  if (!Comm().GetCommState(Device(f), &state)) {
    ReportLastError(serial);
    return true;
  }
  char message[128];
  if (const char* illegal = IllegalBitsAndStopMessage(f->bits, f->stop, message)) {
    RaiseExceptionNamed("UnsupportedFormatException", 0, illegal);
    return false;
  }
  int32_t rate = BaudRateOfCode(f->baud);
  ApplyLineSettings(&state, f, rate);
  if (!Comm().SetCommState(Device(f), &state)) {
    ReportLastError(serial);
    return true;
  }
  // Only after full success does the rate replace the code in baud. A later reset takes the rate
  // itself, which the field also allows.
  if (ApplyLineLevels(serial)) f->baud = rate;
  return true;
}

void SerialDeviceClose(SerialFields* f) {
  if (f->open) {
    HANDLE device = Device(f);
    // CancelIo only requests the end of the I/O; the waits below see it through before anything is
    // freed.
    if (f->readPending || f->writePending) Comm().CancelIo(device);
    DWORD ignored = 0;
    // The records and buffers stay the system's until their I/O has ended.
    if (f->readPending) Comm().GetOverlappedResult(device, Reader(f), &ignored, TRUE);
    if (f->writePending) Comm().GetOverlappedResult(device, Writer(f), &ignored, TRUE);
    Comm().CloseHandle(device);
    f->hCom = INVALID_HANDLE_VALUE;
    f->open = 0;
  }
  // Runs for a closed port too, which frees records left by a failed open. The output and input
  // texts are not touched.
  f->readPending = f->writePending = 0;
  ReleaseWriting(f);
  FreeOverlapped(f->writer);
  FreeOverlapped(f->reader);
  std::free(f->readBuffer);
  f->readBuffer = nullptr;
}

MORVstring SerialDeviceRead(RuntimeObject* serial) {
  SerialFields* f = SerialFieldsOf(serial);
  if (!f->open) return {};
  bool waiting = InputWaitingAfterLineErrors(serial);
  // A handler for a break or framing error may have closed the port, which frees the reader and
  // the buffer used below.
  if (!f->open) return {};
  // A pending read is collected whatever the queue says: it took the bytes.
  if (f->readPending) return FinishPendingRead(serial);
  if (!waiting) return {};
  DWORD count = 0;
  if (Comm().ReadFile(Device(f), f->readBuffer, kReadSize, &count, Reader(f)))
    return ReadBufferBytes(f, count);
  if (GetLastError() == ERROR_IO_PENDING) f->readPending = 1;
  return {};
}

void SerialDeviceWrite(RuntimeObject* serial) {
  SerialFields* f = SerialFieldsOf(serial);
  if (!f->open || RecordIsEmpty(f->output)) return;
  DWORD written = 0;
  // Each call either starts a write or collects the pending one. If 6 bytes are pending and 2 more
  // were appended, the finished write drops 6 and the last 2 go out with the next call.
  if (!f->writePending)
    written = StartWrite(f);
  else if (!FinishWrite(serial, FALSE, &written))
    return;
  DropOutput(f, written);
}

void SerialDeviceDrain(RuntimeObject* serial) {
  SerialFields* f = SerialFieldsOf(serial);
  while (f->open && !RecordIsEmpty(f->output)) {
    DWORD written = 0;
    if (f->writePending) {
      // Waits without a time limit until the device ends the write, so this blocks the calling
      // thread.
      if (!FinishWrite(serial, TRUE, &written)) return;
    } else {
      written = StartWrite(f);
      // Refused, or nothing taken: waiting longer would not end.
      if (!written && !f->writePending) return;
    }
    DropOutput(f, written);
  }
}

bool SerialDeviceLineState(RuntimeObject* serial, int32_t line) {
  SerialFields* f = SerialFieldsOf(serial);
  if (!f->open) return false;
  DWORD status = 0;
  if (!Comm().GetCommModemStatus(Device(f), &status)) {
    ReportLastError(serial);
    return false;
  }
  // DTR and RTS are outputs that the modem status does not contain, so the properties answer for
  // them. A combination of codes, such as 12, matches no case and gives false.
  switch (line) {
    case kLineDTR: return f->dtrLine;
    case kLineRTS: return f->rtsLine;
    case kLineCTS: return status & MS_CTS_ON;
    case kLineDCD: return status & MS_RLSD_ON;
    case kLineRI: return status & MS_RING_ON;
    case kLineDSR: return status & MS_DSR_ON;
    default: return false;
  }
}

void SerialDeviceBreak(RuntimeObject* serial, bool on) {
  SerialFields* f = SerialFieldsOf(serial);
  if (!f->open) return;
  // Both directions share one failure report; a closed port was already left alone above.
  if (!(on ? Comm().SetCommBreak(Device(f)) : Comm().ClearCommBreak(Device(f)))) ReportLastError(serial);
}
