#pragma once
#include <cstddef>
#include <cstdint>

#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

// The Serial and SerialPort classes' fields right after the object header,
// shared with compiled code: the properties first, then the driver's state.
// Several accessor bodies serve socket classes whose fields lie at the same
// offsets (Baud at +8, LastErrorCode at +24; the SerialPort names at +0, +4
// and +8, MaximumSpeed at +16).
struct SerialFields {
  int16_t bits;    // 0 to 2: 5 to 7 data bits, else 8
  int16_t stop;    // 0 one stop bit, 1 one and a half, 2 two
  int16_t parity;  // 1 odd, 2 even, else none
  int16_t port;    // COM(port + 1) when no SerialPort is set
  int32_t baud;    // a code of the baud table, or the rate itself from 50 on
  uint8_t dtrLine;
  uint8_t rtsLine;
  uint8_t dtr;  // flow control: DTR handshake, CTS, XON/XOFF
  uint8_t cts;
  uint8_t xon;
  uint8_t open;
  RuntimeObject* serialPort;  // referenced, or nil
  int32_t lastErrorCode;
  uint8_t writePending;
  uint8_t readPending;
  uint32_t lineStates;    // the last seen state of each watched line, by its bit
  uint32_t watchedLines;  // the OR of the watched lines' codes
  void* hCom;             // the device, INVALID_HANDLE_VALUE when closed
  void* writer;           // OVERLAPPED records with their events, from open to close
  void* reader;
  uint8_t* readBuffer;  // the target of the reads, from open to close
  uint8_t dataArrived;  // received bytes not yet announced
  StringRecord* output;   // written and not yet accepted by the device
  StringRecord* input;    // received and not yet read
  StringRecord* writing;  // the bytes of the pending write, kept until it ends
  RuntimeObject* next;    // the list of every Serial object, newest first
};
static_assert(offsetof(SerialFields, bits) == 0);
static_assert(offsetof(SerialFields, stop) == 2);
static_assert(offsetof(SerialFields, parity) == 4);
static_assert(offsetof(SerialFields, port) == 6);
static_assert(offsetof(SerialFields, baud) == 8);
static_assert(offsetof(SerialFields, dtrLine) == 12);
static_assert(offsetof(SerialFields, rtsLine) == 13);
static_assert(offsetof(SerialFields, dtr) == 14);
static_assert(offsetof(SerialFields, cts) == 15);
static_assert(offsetof(SerialFields, xon) == 16);
static_assert(offsetof(SerialFields, open) == 17);
static_assert(offsetof(SerialFields, serialPort) == 20);
static_assert(offsetof(SerialFields, lastErrorCode) == 24);
static_assert(offsetof(SerialFields, writePending) == 28);
static_assert(offsetof(SerialFields, readPending) == 29);
static_assert(offsetof(SerialFields, lineStates) == 32);
static_assert(offsetof(SerialFields, watchedLines) == 36);
static_assert(offsetof(SerialFields, hCom) == 40);
static_assert(offsetof(SerialFields, writer) == 44);
static_assert(offsetof(SerialFields, reader) == 48);
static_assert(offsetof(SerialFields, readBuffer) == 52);
static_assert(offsetof(SerialFields, dataArrived) == 56);
static_assert(offsetof(SerialFields, output) == 60);
static_assert(offsetof(SerialFields, input) == 64);
static_assert(offsetof(SerialFields, writing) == 68);
static_assert(offsetof(SerialFields, next) == 72);
static_assert(sizeof(SerialFields) == 76);

struct SerialPortFields {
  StringRecord* name;  // one reference each
  StringRecord* inputDriverName;
  StringRecord* outputDriverName;
  int32_t ratedSpeed;
  int32_t maximumSpeed;
};
static_assert(offsetof(SerialPortFields, name) == 0);
static_assert(offsetof(SerialPortFields, inputDriverName) == 4);
static_assert(offsetof(SerialPortFields, outputDriverName) == 8);
static_assert(offsetof(SerialPortFields, ratedSpeed) == 12);
static_assert(offsetof(SerialPortFields, maximumSpeed) == 16);
static_assert(sizeof(SerialPortFields) == 20);

inline SerialFields* SerialFieldsOf(RuntimeObject* object) {
  return object ? reinterpret_cast<SerialFields*>(object + 1) : nullptr;
}
inline SerialPortFields* SerialPortFieldsOf(RuntimeObject* object) {
  return object ? reinterpret_cast<SerialPortFields*>(object + 1) : nullptr;
}

// The line codes of the modem lines.
enum SerialLine : uint32_t {
  kLineDTR = 1,
  kLineRTS = 2,
  kLineCTS = 4,
  kLineDCD = 8,
  kLineRI = 16,
  kLineDSR = 32,
};

// The driver's error codes; other Windows errors are kept as they are.
enum SerialErrorCode : int32_t {
  kSerialInvalidHandle = 100,  // Windows error 6
  kSerialNoCommState = 101,    // opened, but GetCommState failed
  kSerialInvalidParameter = 102,  // Windows error 87, or a DTR level under DTR handshaking
  kSerialBreak = 103,
  kSerialFraming = 104,
};
