// Lines as the debugger sends them, through the connection's framing, the
// dispatcher and the runtime's own values.
#include <windows.h>

#include "debugger/DebuggerTestSupport.h"
#include "debugger/transport/DebuggerConnection.h"

namespace {

using Dispatcher = LinkTest;

// Eight different digits, so a swapped byte or nibble shows in the reply; the object is static, so
// its address stays valid as request text.
const uint32_t kWord = 0x1234ABCD;

TEST_F(Dispatcher, AnswersAReadOnlyAtItsOwnStop) {
  std::string address = Hex32(&kWord);
  // The link begins at stop 0. A value request bearing another number, or none that can be read,
  // is dropped without a reply.
  EXPECT_EQ(AskOne("0 DW " + address), "0 VAL32 " + address + " 1234ABCD");
  EXPECT_EQ(AskOne("1 DW " + address), "");
  EXPECT_EQ(AskOne("x DW " + address), "");
  connection.AdvanceStop();
  EXPECT_EQ(AskOne("0 DW " + address), "");
  EXPECT_EQ(AskOne("1 DW " + address), "1 VAL32 " + address + " 1234ABCD");
}

TEST_F(Dispatcher, RunResumesAtAnyStopAndTheNextLineCarriesTheNextNumber) {
  EXPECT_EQ(AskOne("7 RUN"), "");
  EXPECT_TRUE(TheDebuggerMessageHandler().resume);
  // PID is answered whatever number it bears, so the 1 in the reply is the link's own count, moved
  // on by RUN.
  EXPECT_EQ(AskOne("1 PID"), "1 PID " + Hex32(GetCurrentProcessId()));
}

TEST_F(Dispatcher, PlatformCommandsAndFirstGroupIgnoreTheStopNumber) {
  // The reply bears the current stop, 0, and not the 99 that was sent.
  EXPECT_EQ(AskOne("99 GetHWND"), "0 HWND 0");
  EXPECT_EQ(AskOne("99 PID"), "0 PID " + Hex32(GetCurrentProcessId()));
  EXPECT_EQ(AskOne("99 TOC"), "0 TOC 00000000");
  EXPECT_EQ(AskOne("0 SwitchToDebugger notanumber"), "");
  EXPECT_EQ(AskOne("0 NOSUCH 1 2"), "");
  // Keywords are matched by case: dw is unknown although DW is answered.
  EXPECT_EQ(AskOne("0 dw " + Hex32(&kWord)), "");
}

TEST_F(Dispatcher, HandlesEveryLineOfAnArrivalInOrderAndWaitsForASplitOne) {
  size_t before = connection.sent.size();
  // The line feed after the first carriage return stays in front of the next line's number and is
  // skipped there as white space.
  connection.Feed("0 PID\r\n0 GetHWND\r0 TO");
  ASSERT_EQ(connection.sent.size(), before + 2);
  EXPECT_EQ(connection.sent[before + 1], "0 HWND 0");
  connection.Feed("C");
  EXPECT_EQ(connection.sent.size(), before + 2);
  connection.Feed("\r");
  EXPECT_EQ(connection.sent.back(), "0 TOC 00000000");
}

TEST_F(Dispatcher, TheLastLineOfAnArrivalDecidesWhetherTheStopEnds) {
  connection.Feed("0 RUN\r1 PID\r");
  EXPECT_FALSE(TheDebuggerMessageHandler().resume);
  // STEP must bear 1, since the RUN before it already moved the count.
  connection.Feed("1 PID\r1 STEP 00000000\r");
  EXPECT_TRUE(TheDebuggerMessageHandler().resume);
}

TEST_F(Dispatcher, CommandsOnANilRequiredArgumentSendNothing) {
  for (const char* keyword : {"DAU", "DOC", "DSS", "DDSG", "DABB", "DV", "DTS", "DTC", "PMG"})
    EXPECT_EQ(AskOne(std::string("0 ") + keyword + " 00000000 00000004"), "") << keyword;
}

}  // namespace
