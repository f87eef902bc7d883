/*
 * Runs the serial library over a real line, with the library on COM8 and a plain Win32 handle on
 * COM9. The fixture opens the peer end before each test, and data is checked by writing at one end
 * and reading at the other. Input and queued output move when serialTick is called, so tests step
 * it themselves rather than wait for events. Where Wine's ports lack a feature, the test finds
 * that out from the device and skips.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "net/serial/SerialFixture.h"

// COM8 and COM9 are the two ends of the session's null-modem pair
// (tools/null-modem). Only their own ctest entry, which locks the pair, runs
// these; the library opens COM8 and a plain Win32 peer holds COM9.
namespace {

using Events = std::vector<std::string>;

constexpr int16_t kCom8 = 7;  // Port is the number less one

class SerialLine : public SerialTest {
 protected:
  void SetUp() override {
    // The skip leaves SetUp at once but TearDown still runs, which is why peer_ starts out invalid
    // and is checked before closing.
    if (!std::getenv("QV_TEST_FIXED_PORTS")) GTEST_SKIP() << "runs under the null-modem pair's lock";
    SerialTest::SetUp();
    // A share mode of 0 holds COM9 exclusively, which the test of a held port relies on.
    peer_ = CreateFileA("\\\\.\\COM9", GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0,
                        nullptr);
    ASSERT_NE(peer_, INVALID_HANDLE_VALUE)
        << "COM9 does not open: the session's null-modem pair (tools/null-modem) is missing";
    // Reads and writes at the peer end give up after 2000 ms in total, whatever their size, so a
    // silent line cannot hang a test.
    COMMTIMEOUTS timeouts = {0, 0, 2000, 0, 2000};
    SetCommTimeouts(peer_, &timeouts);
  }
  void TearDown() override {
    if (peer_ != INVALID_HANDLE_VALUE) CloseHandle(peer_);
    SerialTest::TearDown();
  }
  // The caller owns the object and must unlock it.
  RuntimeObject* OpenedCom8() {
    RuntimeObject* serial = NewSerial();
    SerialPortSetter(serial, kCom8);
    EXPECT_TRUE(serialOpen(serial));
    return serial;
  }
  // Up to count bytes from the peer end, waiting at most two seconds.
  std::string PeerReads(size_t count) {
    std::string bytes;
    char buffer[4096];
    while (bytes.size() < count) {
      DWORD got = 0;
      // Never asks for more than is still missing, since a read waits for its full size until the
      // timeout runs out.
      DWORD want = static_cast<DWORD>(std::min(sizeof buffer, count - bytes.size()));
      // A read that times out succeeds with a count of 0, so both conditions end the loop and the
      // caller gets what has come so far.
      if (!ReadFile(peer_, buffer, want, &got, nullptr) || got == 0) break;
      bytes.append(buffer, got);
    }
    return bytes;
  }
  void PeerWrites(const std::string& bytes) {
    DWORD written = 0;
    WriteFile(peer_, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  }
  // Service steps until the input holds count bytes, for at most two seconds.
  static void TickUntilAvailable(RuntimeObject* serial, int32_t count) {
    // The unsigned difference stays right even when the tick count wraps to zero in between.
    for (DWORD start = GetTickCount(); SerialBytesAvailable(serial) < count && GetTickCount() - start < 2000;)
      serialTick(serial);
  }

  HANDLE peer_ = INVALID_HANDLE_VALUE;
};

TEST_F(SerialLine, BothDeclaredPortsAreListed) {
  std::vector<std::string> names;
  for (int32_t i = 0, n = getSerialPortCount(); i < n; ++i) {
    RuntimeObject* port = getSerialPort(0, i);
    names.push_back(Text(SerialPortNameGetter(port)));
    if (names.back() == "COM8") EXPECT_EQ(Text(SerialPortInputDriverNameGetter(port)), "\\\\.\\COM8");
    RuntimeUnlockObject(port);
  }
  EXPECT_NE(std::find(names.begin(), names.end(), "COM8"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "COM9"), names.end());
  // The temporary string lives until the end of the statement, so its record is valid during the
  // call.
  RuntimeObject* byPath = getSerialPortByPath(Ascii("COM8").Record());
  ASSERT_NE(byPath, nullptr);
  EXPECT_EQ(SerialPortRatedSpeedGetter(byPath), 230400) << "no properties without access rights";
  RuntimeUnlockObject(byPath);
}

TEST_F(SerialLine, SettingsReachTheLineThoughTheLevelsCannot) {
  RuntimeObject* serial = NewSerial();
  SerialPortSetter(serial, kCom8);
  // These are the library's codes, not values for the line: 8 comes out as 9600 baud and stop code
  // 2 as two stop bits.
  SerialBaudSetter(serial, 8);
  SerialStopSetter(serial, 2);
  ASSERT_TRUE(serialOpen(serial));
  DCB state = {};
  state.DCBlength = sizeof state;
  // Read back through the system from the library's own handle, so this shows what the device
  // took, not what the object remembers.
  ASSERT_TRUE(GetCommState(GetWin32DriverHandle(serial), &state));
  EXPECT_EQ(state.BaudRate, 9600u);
  EXPECT_EQ(state.StopBits, TWOSTOPBITS);
  // The pseudo-terminal has no DTR or RTS to set (Wine's error 50).
  EXPECT_EQ(SerialEvents(), Events{"Error 50"});
  EXPECT_EQ(SerialBaudGetter(serial), 8) << "not written back after the failure";
  RuntimeUnlockObject(serial);
}

TEST_F(SerialLine, BytesCrossBothWays) {
  RuntimeObject* serial = OpenedCom8();
  // Opening may already have logged an error about the DTR and RTS levels; the checks below want
  // only what follows.
  SerialEvents().clear();
  std::string text;
  // 7 and 256 share no factor, so the bytes run through all 256 values, zero included, before
  // repeating. That is why the string is made from a pointer and a length.
  for (int i = 0; i < 3000; ++i) text += static_cast<char>(i * 7);
  serialWrite(serial, MORVstring::FromBytes(text.data(), static_cast<uint32_t>(text.size()), kEncodingUndetermined).Record());
  serialXmitWait(serial);
  EXPECT_EQ(SerialBytesLeftToSend(serial), 0);
  EXPECT_TRUE(SerialEof(serial));
  EXPECT_EQ(PeerReads(text.size()), text);

  PeerWrites("from the peer");
  TickUntilAvailable(serial, 13);
  // One step more after all 13 bytes are in, which would show a second event if the same batch
  // were announced twice.
  serialTick(serial);
  EXPECT_EQ(SerialEvents(), Events{"DataAvailable"}) << "one batch, one event";
  EXPECT_TRUE(SerialEof(serial)) << "unread input, nothing to send";
  // Looking ahead leaves the input in place: the next read still begins with "from", and 9 bytes
  // remain after it.
  EXPECT_EQ(Text(serialLookahead(serial, nullptr)), "from the peer");
  EXPECT_EQ(Text(serialRead(serial, 4, nullptr)), "from");
  StringRecord* rest = serialReadAll(serial, nullptr);
  EXPECT_EQ(RecordEncoding(rest), kEncodingUndetermined);
  EXPECT_EQ(Text(rest), " the peer");
  // Empty input gives a null record, so it is compared directly and not passed to Text.
  EXPECT_EQ(serialReadAll(serial, nullptr), nullptr);
  RuntimeUnlockObject(serial);
}

TEST_F(SerialLine, BreaksCloseAndReopen) {
  RuntimeObject* serial = OpenedCom8();
  SerialEvents().clear();
  serialSetBreak(serial);
  serialClearBreak(serial);
  EXPECT_TRUE(SerialEvents().empty());
  serialClose(serial);
  EXPECT_EQ(GetWin32DriverHandle(serial), INVALID_HANDLE_VALUE);
  // Written while the port is closed: the text stays queued in the object and goes out with the
  // first step after reopening.
  serialWrite(serial, Ascii("kept").Record());
  ASSERT_TRUE(serialOpen(serial));
  serialTick(serial);
  EXPECT_EQ(PeerReads(4), "kept");
  RuntimeUnlockObject(serial);
}

// What Wine's pseudo-terminal ports cannot show; each runs wherever the
// device can, and the comm-table tests cover the library's side.
TEST_F(SerialLine, DataBitsAndParityReachTheLine) {
  RuntimeObject* serial = NewSerial();
  SerialPortSetter(serial, kCom8);
  // Bits code 2 stands for 7 data bits and parity code 1 for odd parity.
  SerialBitsSetter(serial, 2);
  SerialParitySetter(serial, 1);
  ASSERT_TRUE(serialOpen(serial));
  DCB state = {};
  state.DCBlength = sizeof state;
  GetCommState(GetWin32DriverHandle(serial), &state);
  // Unlocked before the check because the skip returns from the test.
  RuntimeUnlockObject(serial);
  if (state.ByteSize == 8)
    GTEST_SKIP() << "Wine's pseudo-terminal keeps 8 data bits (and gives parity " << int{state.Parity}
                 << " back)";
  EXPECT_EQ(state.ByteSize, 7);
  EXPECT_EQ(state.Parity, ODDPARITY);
}

TEST_F(SerialLine, ModemLinesAreTheDevices) {
  RuntimeObject* serial = OpenedCom8();
  DWORD status = 0;
  if (!GetCommModemStatus(GetWin32DriverHandle(serial), &status)) {
    // Fetched before the unlock, whose own system calls could replace the error.
    DWORD error = GetLastError();
    RuntimeUnlockObject(serial);
    GTEST_SKIP() << "Wine's pseudo-terminal has no modem lines (error " << error << ")";
  }
  // Line number 4 is CTS and 32 is DSR; each must agree with the status bit the system reports.
  EXPECT_EQ(LineStateGetter(serial, 4), (status & MS_CTS_ON) != 0);
  EXPECT_EQ(LineStateGetter(serial, 32), (status & MS_DSR_ON) != 0);
  RuntimeUnlockObject(serial);
}

TEST_F(SerialLine, APortHeldElsewhereIsRefused) {
  RuntimeObject* serial = NewSerial();
  SerialPortSetter(serial, kCom8 + 1);  // COM9, which the peer holds
  SerialEvents().clear();
  bool opened = serialOpen(serial);
  // The result is kept in a local so that the object can be released on every path, the skip
  // included.
  RuntimeUnlockObject(serial);
  if (opened) GTEST_SKIP() << "Wine opens a serial port a second time although it is held";
  EXPECT_EQ(SerialEvents(), Events{"Error 5"});
}

}  // namespace
