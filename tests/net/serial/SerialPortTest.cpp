#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/exceptions/Raise.h"
#include "support/Framework.h"
#include "net/serial/SerialFixture.h"
#include "net/serial/SerialPortNames.h"
#include "net/serial/SerialSettings.h"

namespace {

using Events = std::vector<std::string>;

std::vector<int32_t> PortsOf(const std::string& list) {
  std::vector<int32_t> ports;
  ForEachComPortOfList(
      list.data(), static_cast<uint32_t>(list.size()),
      [](void* out, int32_t n) { static_cast<std::vector<int32_t>*>(out)->push_back(n); }, &ports);
  return ports;
}

TEST(SerialPortNames, OnlyComAndDigitsNumberedOneTo255) {
  using std::string_literals::operator""s;
  EXPECT_EQ(PortsOf("COM1\0COM10\0COMX\0LPT1\0com255\0COM256\0COM0\0COM\0COM1X\0\0"s),
            (std::vector<int32_t>{1, 10, 255}));
  EXPECT_EQ(PortsOf("NUL\0COM9"s), std::vector<int32_t>{9}) << "no final zero";
  EXPECT_EQ(PortsOf("COM99999999999999999999\0COM007"s), std::vector<int32_t>{7});
  EXPECT_EQ(PortsOf(""), std::vector<int32_t>{});
}

TEST(SerialSettings, BaudCodesRatesAndSpeeds) {
  struct Case {
    int32_t code, rate;
  } bauds[] = {{8, 9600}, {300, 300}, {20, 57600}, {0, 300}, {15, 230400}, {-1, 57600}, {49, 57600}, {50, 50}};
  for (const Case& c : bauds) EXPECT_EQ(BaudRateOfCode(c.code), c.rate) << c.code;
  struct Speed {
    uint32_t maxBaud;
    int32_t speed;
  } speeds[] = {{BAUD_115200, 115200}, {BAUD_56K, 57600}, {BAUD_128K, 115200},
                {BAUD_134_5, 135},     {BAUD_USER, 230400}, {0, 230400}};
  for (const Speed& s : speeds) EXPECT_EQ(SpeedOfMaxBaud(s.maxBaud), s.speed) << s.maxBaud;
}

// The DLL serves these names with the bodies of the socket fields at the
// same offsets (the fixture calls the bodies by those names).
TEST(SerialExports, SharedBodiesServeTheSerialNames) {
  struct Pair {
    const char* name;
    const char* body;
  } pairs[] = {{"SerialBaudGetter", "socketLastErrorCode"},
               {"SerialBaudSetter", "DatagramPortSetter"},
               {"SerialLastErrorCodeGetter", "ServerSocketMaximumSocketsConnectedGetter"},
               {"SerialPortNameGetter", "DatagramAddressGetter"},
               {"SerialPortInputDriverNameGetter", "DatagramDataGetter"},
               {"SerialPortOutputDriverNameGetter", "IPCSocketPathGetter"},
               {"SerialPortMaximumSpeedGetter", "UDPSocketRouterHopsGetter"}};
  for (const Pair& p : pairs) {
    void* named = Framework::Export<void*>(p.name);
    EXPECT_NE(named, nullptr) << p.name;
    EXPECT_EQ(named, Framework::Export<void*>(p.body)) << p.name;
  }
}

class SerialPorts : public SerialTest {};

TEST_F(SerialPorts, TheDosDeviceListNamesThePorts) {
  UseFake();
  using std::string_literals::operator""s;
  // Longer than the first buffer the list is asked into.
  Fake().dosDevices = "AUX\0COM10\0COMX\0"s + std::string(5000, 'x') + "\0COM3"s;
  ASSERT_EQ(getSerialPortCount(), 2);
  RuntimeObject* port = getSerialPort(0, 1);
  ASSERT_NE(port, nullptr);
  EXPECT_EQ(Text(SerialPortNameGetter(port)), "COM3");
  EXPECT_EQ(Text(SerialPortInputDriverNameGetter(port)), "\\\\.\\COM3");
  EXPECT_EQ(Text(SerialPortOutputDriverNameGetter(port)), "\\\\.\\COM3");
  EXPECT_EQ(SerialPortRatedSpeedGetter(port), 115200);
  EXPECT_EQ(SerialPortMaximumSpeedGetter(port), 115200);
  RuntimeUnlockObject(port);
  ClearLastRaisedException();
  EXPECT_EQ(getSerialPort(0, 2), nullptr);
  EXPECT_STREQ(LastRaisedException().className, "OutOfBoundsException");
}

TEST_F(SerialPorts, PathsGetTheDevicePrefixOnce) {
  UseFake();
  for (const char* path : {"COM4", "\\\\.\\COM4"}) {
    RuntimeObject* port = getSerialPortByPath(Ascii(path).Record());
    ASSERT_NE(port, nullptr) << path;
    EXPECT_EQ(Text(SerialPortNameGetter(port)), "\\\\.\\COM4") << path;
    RuntimeUnlockObject(port);
  }
  EXPECT_EQ(getSerialPortByPath(nullptr), nullptr);
  Fake().openError = ERROR_FILE_NOT_FOUND;
  EXPECT_EQ(getSerialPortByPath(Ascii("COM4").Record()), nullptr);
}

// The rate applied for each Baud, and Baud afterwards.
TEST_F(SerialPorts, BaudBecomesTheRateApplied) {
  UseFake();
  for (int32_t baud : {8, 300, 20}) {
    RuntimeObject* serial = NewSerial();
    SerialBaudSetter(serial, baud);
    ASSERT_TRUE(serialOpen(serial));
    ASSERT_EQ(Fake().applied.size(), 1u);
    EXPECT_EQ(static_cast<int32_t>(Fake().applied.back().BaudRate), BaudRateOfCode(baud));
    EXPECT_EQ(SerialBaudGetter(serial), BaudRateOfCode(baud));
    EXPECT_EQ(Fake().opened.back(), "\\\\.\\COM1");
    Fake().applied.clear();
    RuntimeUnlockObject(serial);
  }
  EXPECT_TRUE(SerialEvents().empty());
}

TEST_F(SerialPorts, TheLineSettingsFollowTheProperties) {
  UseFake();
  RuntimeObject* serial = NewSerial();
  SerialBitsSetter(serial, 1);
  SerialStopSetter(serial, 2);
  SerialParitySetter(serial, 2);
  SerialPortSetter(serial, 8);
  SerialXONSetter(serial, 1);
  SerialCTSSetter(serial, 1);
  ASSERT_TRUE(serialOpen(serial));
  const DCB& dcb = Fake().applied.back();
  EXPECT_EQ(dcb.ByteSize, 6);
  EXPECT_EQ(dcb.StopBits, TWOSTOPBITS);
  EXPECT_EQ(dcb.Parity, EVENPARITY);
  EXPECT_TRUE(dcb.fOutX && dcb.fInX && !dcb.fOutxCtsFlow) << "XON wins over CTS";
  EXPECT_EQ(dcb.XonLim, 2048);
  EXPECT_EQ(dcb.fDtrControl, static_cast<DWORD>(DTR_CONTROL_DISABLE));
  EXPECT_EQ(Fake().opened.back(), "\\\\.\\COM9");
  EXPECT_EQ(Fake().escapes, (std::vector<DWORD>{CLRDTR, SETRTS}));
  RuntimeUnlockObject(serial);
}

TEST_F(SerialPorts, IllegalBitsAndStopBitsRaiseWithoutApplyingAnything) {
  UseFake();
  struct Case {
    int16_t bits, stop;
    const char* message;
  } cases[] = {
      {5, 2, "Illegal combination of properties.  You cannot have 5 bits with 2 stop bits."},
      {8, 1, "Illegal combination of properties.  You cannot have 8 bits with 1.5 stop bits."},
  };
  for (const Case& c : cases) {
    RuntimeObject* serial = NewSerial();
    SerialBitsSetter(serial, c.bits);
    SerialStopSetter(serial, c.stop);
    ClearLastRaisedException();
    EXPECT_FALSE(serialOpen(serial));
    EXPECT_STREQ(LastRaisedException().className, "UnsupportedFormatException");
    EXPECT_EQ(LastRaisedException().errorNumber, 0);
    EXPECT_STREQ(LastRaisedException().message, c.message);
    EXPECT_TRUE(Fake().applied.empty());
    RuntimeUnlockObject(serial);
  }
}

TEST_F(SerialPorts, FailuresGiveTheSerialCodes) {
  UseFake();
  RuntimeObject* serial = NewSerial();
  SerialDTRSetter(serial, 1);
  LineStateSetter(serial, 1, 1);  // a DTR level while DTR handshakes
  ASSERT_TRUE(serialOpen(serial));
  EXPECT_EQ(SerialEvents(), Events{"Error 102"});
  EXPECT_EQ(SerialBaudGetter(serial), 13) << "not written back after a failure";
  serialClose(serial);
  struct Case {
    DWORD windowsError;
    std::string event;
  } cases[] = {{ERROR_INVALID_HANDLE, "Error 100"},
               {ERROR_INVALID_PARAMETER, "Error 102"},
               {ERROR_ACCESS_DENIED, "Error 5"}};
  for (const Case& c : cases) {
    SerialEvents().clear();
    Fake().openError = c.windowsError;
    EXPECT_FALSE(serialOpen(serial));
    EXPECT_EQ(SerialEvents(), Events{c.event});
    EXPECT_TRUE(SerialError(serial));
  }
  RuntimeUnlockObject(serial);
}

}  // namespace
