#pragma once
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/objects/RuntimeObject.h"
#include "net/socketclasses/SocketExports.h"
#include "net/serial/CommFunctions.h"
#include "net/serial/SerialExports.h"
#include "strings/classic/StringRecord.h"
#include "net/NetTestText.h"

// The program's Serial and SerialPort classes, made once per process as
// compiled code makes them, with handlers that log each event
// ("DataAvailable", "Error 103", "LineStateChanged 4 32").
std::vector<std::string>& SerialEvents();
// Called from inside a handler, after it has logged; cleared by the fixtures.
extern std::function<void(RuntimeObject*, const std::string&)> gOnSerialEvent;
RuntimeObject* NewSerial();
inline SerialFields* Fields(RuntimeObject* serial) { return SerialFieldsOf(serial); }

// The shared bodies behind the export names (SharedBodiesServeTheSerialNames
// checks the DLL's names against them).
inline StringRecord* SerialPortNameGetter(RuntimeObject* p) { return DatagramAddressGetter(p); }
inline StringRecord* SerialPortInputDriverNameGetter(RuntimeObject* p) { return DatagramDataGetter(p); }
inline StringRecord* SerialPortOutputDriverNameGetter(RuntimeObject* p) { return IPCSocketPathGetter(p); }
inline int32_t SerialPortMaximumSpeedGetter(RuntimeObject* p) { return UDPSocketRouterHopsGetter(p); }
inline int32_t SerialBaudGetter(RuntimeObject* s) { return socketLastErrorCode(s); }
inline void SerialBaudSetter(RuntimeObject* s, int32_t v) { DatagramPortSetter(s, v); }
inline int32_t SerialLastErrorCodeGetter(RuntimeObject* s) {
  return ServerSocketMaximumSocketsConnectedGetter(s);
}

// A device that answers through the comm table as a test scripts it: what it
// was given, what it holds for reading, its line errors and modem lines.
struct FakeDevice {
  static constexpr DWORD kNoError = 0;
  DWORD openError = kNoError;       // CreateFileA fails with it
  std::string dosDevices;           // QueryDosDeviceA's list (zero-separated)
  std::vector<std::string> opened;  // CreateFileA's names
  std::vector<DCB> applied;         // SetCommState's records
  std::vector<DWORD> escapes;       // EscapeCommFunction's codes
  DWORD lineErrors = 0;             // ClearCommError's flags, reported once
  DWORD modemStatus = 0;
  std::string incoming;             // what ReadFile gives
  std::string written;              // what the device took
  int busyWrites = 0;               // writes left that report ERROR_IO_PENDING
  int incompleteChecks = 0;         // GetOverlappedResult answers "not yet" this often
  DWORD pendingCount = 0;           // the pending write's count when it ends
  bool writesFail = false;          // WriteFile refuses with error 31
  int closes = 0;
};
FakeDevice& Fake();

// Tests that swap the comm table for the fake one; the system's comes back
// after each.
class SerialTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  void UseFake();
};
