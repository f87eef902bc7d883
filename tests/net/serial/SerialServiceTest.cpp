#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/SerialPorts.h"
#include "net/serial/SerialFixture.h"
#include "values/arrays/ArrayDirectAccess.h"
#include "values/arrays/RuntimeArray.h"

namespace {

using Events = std::vector<std::string>;

class SerialService : public SerialTest {
 protected:
  RuntimeObject* Opened() {
    UseFake();
    RuntimeObject* serial = NewSerial();
    EXPECT_TRUE(serialOpen(serial));
    return serial;
  }
  static ArrayObject* Lines(std::initializer_list<int32_t> codes) {
    ArrayObject* array = CreateArray(1, RuntimeArray::kInteger, -1);
    for (int32_t code : codes) RuntimeIntArrayAppend(array, static_cast<uint32_t>(code));
    return array;
  }
};

TEST_F(SerialService, TextWrittenBeforeOpenGoesOutAfterIt) {
  UseFake();
  RuntimeObject* serial = NewSerial();
  serialWrite(serial, Ascii("early ").Record());
  serialTick(serial);
  EXPECT_EQ(SerialBytesLeftToSend(serial), 6) << "a closed port is not serviced";
  ASSERT_TRUE(serialOpen(serial));
  serialWrite(serial, Ascii("late").Record());
  EXPECT_EQ(Fake().written, "early late");
  EXPECT_EQ(SerialBytesLeftToSend(serial), 0);
  EXPECT_TRUE(SerialEof(serial));
  RuntimeUnlockObject(serial);
}

// The device takes four bytes of each write, each only after some checks:
// the text stays in the output, unchanged under appends, and drains.
TEST_F(SerialService, ABusyDeviceDrainsOverLaterSteps) {
  RuntimeObject* serial = Opened();
  Fake().busyWrites = 3;
  Fake().incompleteChecks = 2;
  serialWrite(serial, Ascii("0123456789").Record());
  EXPECT_EQ(SerialBytesLeftToSend(serial), 10);
  serialWrite(serial, Ascii("AB").Record());
  std::vector<int32_t> left;
  for (int step = 0; step < 12 && SerialBytesLeftToSend(serial) > 0; ++step) {
    serialTick(serial);
    left.push_back(SerialBytesLeftToSend(serial));
  }
  EXPECT_EQ(left, (std::vector<int32_t>{12, 8, 8, 4, 4, 0}));
  EXPECT_EQ(Fake().written, "0123456789AB");
  EXPECT_TRUE(SerialEvents().empty());
  RuntimeUnlockObject(serial);
}

TEST_F(SerialService, TheTransmitWaitEndsWhetherWritesFinishOrFail) {
  RuntimeObject* serial = Opened();
  Fake().busyWrites = 2;
  Fake().incompleteChecks = 100;  // only waiting ends them
  serialWrite(serial, Ascii("abcdefghij").Record());
  serialXmitWait(serial);
  EXPECT_EQ(Fake().written, "abcdefghij");
  EXPECT_EQ(SerialBytesLeftToSend(serial), 0);
  Fake().writesFail = true;
  serialWrite(serial, Ascii("refused").Record());
  serialXmitWait(serial);
  EXPECT_EQ(SerialBytesLeftToSend(serial), 7);
  serialFlush(serial);
  EXPECT_EQ(SerialBytesLeftToSend(serial), 0);
  RuntimeUnlockObject(serial);
}

TEST_F(SerialService, ArrivalsFireOncePerBatchAndReadsLabelThem) {
  RuntimeObject* serial = Opened();
  Fake().incoming = std::string(1500, 'x');  // more than one read takes
  serialTick(serial);
  serialTick(serial);
  serialTick(serial);
  EXPECT_EQ(SerialEvents(), (Events{"DataAvailable", "DataAvailable"}));
  EXPECT_EQ(SerialBytesAvailable(serial), 1500);
  EXPECT_EQ(Text(serialLookahead(serial, nullptr)).size(), 1500u);
  StringRecord* some = serialRead(serial, 1000, nullptr);
  EXPECT_EQ(RecordEncoding(some), kEncodingUndetermined);
  EXPECT_EQ(Text(some).size(), 1000u);
  EXPECT_EQ(Text(serialRead(serial, 9999, nullptr)).size(), 500u);
  EXPECT_EQ(serialReadAll(serial, nullptr), nullptr) << "nothing left";
  RuntimeUnlockObject(serial);
}

TEST_F(SerialService, LineErrorsFireEachInOneCheck) {
  RuntimeObject* serial = Opened();
  Fake().lineErrors = CE_BREAK | CE_FRAME;
  serialTick(serial);
  EXPECT_EQ(SerialEvents(), (Events{"Error 103", "Error 104"}));
  EXPECT_EQ(SerialLastErrorCodeGetter(serial), 104);
  RuntimeUnlockObject(serial);
}

TEST_F(SerialService, WatchedLinesReportTheirChanges) {
  RuntimeObject* serial = Opened();
  ArrayObject* watched = Lines({4, 32});
  SerialWatchLines(serial, watched);
  serialTick(serial);
  EXPECT_TRUE(SerialEvents().empty()) << "no change yet";
  Fake().modemStatus = MS_CTS_ON | MS_RING_ON;  // RI is not watched
  serialTick(serial);
  Fake().modemStatus = MS_DSR_ON;
  serialTick(serial);
  EXPECT_EQ(SerialEvents(), (Events{"LineStateChanged 4", "LineStateChanged 4 32"}));
  EXPECT_TRUE(LineStateGetter(serial, 32));
  EXPECT_FALSE(LineStateGetter(serial, 7));
  RuntimeUnlockObject(&watched->header);

  SerialEvents().clear();
  for (ArrayObject* lines : {Lines({4, -1, 32}), static_cast<ArrayObject*>(nullptr)}) {
    SerialWatchLines(serial, lines);
    Fake().modemStatus ^= MS_CTS_ON | MS_DSR_ON;
    serialTick(serial);
    if (lines) RuntimeUnlockObject(&lines->header);
  }
  EXPECT_TRUE(SerialEvents().empty()) << "nothing watched";
  RuntimeUnlockObject(serial);
}

TEST_F(SerialService, LevelsAreThePropertiesUntilTheNextReset) {
  RuntimeObject* serial = Opened();
  EXPECT_FALSE(LineStateGetter(serial, 1));
  EXPECT_TRUE(LineStateGetter(serial, 2));
  LineStateSetter(serial, 1, 1);
  LineStateSetter(serial, 2, 0);
  LineStateSetter(serial, 4, 1);  // not a level the program sets
  EXPECT_TRUE(LineStateGetter(serial, 1));
  EXPECT_EQ(Fake().escapes, (std::vector<DWORD>{CLRDTR, SETRTS}));
  serialReset(serial);
  EXPECT_EQ(Fake().escapes, (std::vector<DWORD>{CLRDTR, SETRTS, SETDTR, CLRRTS}));
  RuntimeUnlockObject(serial);
}

// Handlers that close their own control, or drop the last reference to it
// or to the next one, during the walk over every control.
TEST_F(SerialService, HandlersMayCloseOrReleaseControlsDuringTheWalk) {
  RuntimeObject* first = Opened();
  RuntimeObject* second = Opened();  // the head of the list
  RuntimeObject* third = Opened();
  Fake().incoming = "x";
  std::vector<RuntimeObject*> seen;
  gOnSerialEvent = [&](RuntimeObject* serial, const std::string&) {
    seen.push_back(serial);
    if (serial == third) {
      serialClose(serial);
      RuntimeUnlockObject(second);  // the next one on the list
      RuntimeUnlockObject(serial);
      Fake().incoming = "y";
    }
  };
  RunFireSerial();
  EXPECT_EQ(seen, (std::vector<RuntimeObject*>{third, first}));
  EXPECT_EQ(DebuggerSerialCount(), 1);
  RuntimeUnlockObject(first);
  EXPECT_EQ(DebuggerSerialCount(), 0);
}

TEST_F(SerialService, TheDebuggerAndShutdownSeeEveryControl) {
  RuntimeObject* older = Opened();
  RuntimeObject* newer = Opened();
  EXPECT_TRUE(AnySerialPortOpen());
  ASSERT_EQ(DebuggerSerialCount(), 2);
  RuntimeObject* head = DebuggerSerialLookup(0, 0);
  EXPECT_EQ(head, newer);
  RuntimeUnlockObject(head);
  EXPECT_EQ(DebuggerSerialLookup(0, 2), nullptr);
  SerialShutdown();
  EXPECT_FALSE(Fields(older)->open || Fields(newer)->open);
  EXPECT_EQ(Fake().closes, 2);
  RuntimeUnlockObject(older);
  RuntimeUnlockObject(newer);
  EXPECT_FALSE(AnySerialPortOpen());
}

}  // namespace
