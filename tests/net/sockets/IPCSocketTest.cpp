#include <cstdlib>
#include <string>
#include <vector>

#include "net/sockets/IPCPort.h"
#include "net/sockets/SocketFixture.h"

namespace {

using Events = std::vector<std::string>;
using IPCSocket = SocketTest;

int32_t PortOf(const std::string& path) {
  return IPCPortOfBytes(reinterpret_cast<const uint8_t*>(path.data()),
                        static_cast<uint32_t>(path.size()));
}

TEST(IPCPort, BothEndsComputeTheSamePort) {
  struct Case {
    std::string path;
    int32_t port;
  } cases[] = {{"", 1025}, {"a", 1090}, {"A", 1090}, {"abc", 1093}, {"ABC", 1093},
               {"\xE9", 1002}};
  for (const Case& c : cases) EXPECT_EQ(PortOf(c.path), c.port) << c.path;
  // A long path wraps the hash and may give a port below 1024.
  int32_t port = PortOf("/tmp/QVLocalDebug");
  EXPECT_GE(port, 0);
  EXPECT_LT(port, 65536);
}

void SetPath(RuntimeObject* socket, const char* path) {
  IPCSocketPathSetter(socket, Ascii(path).Record());
}

TEST_F(IPCSocket, PathsDifferingInCaseMeetAndMeetAgainAfterAClose) {
  RuntimeObject* listener = NewIPCSocket();
  RuntimeObject* client = NewIPCSocket();
  SetPath(listener, "/tmp/qv-net-test-Meeting");
  SetPath(client, "/TMP/QV-NET-TEST-meeting");
  for (int round = 0; round < 2; ++round) {
    EventLog().clear();
    IPCSocketListen(listener);
    IPCSocketConnect(client);
    ASSERT_TRUE(PumpUntil([&] {
      IPCSocketPoll(listener);
      IPCSocketPoll(client);
      return IPCSocketIsConnected(listener) && IPCSocketIsConnected(client);
    })) << "round " << round;
    IPCSocketWrite(client, Ascii("over").Record());
    IPCSocketFlush(client);
    ASSERT_TRUE(PumpUntil([&] {
      IPCSocketPoll(listener);
      return IPCSocketBytesAvailable(listener) == 4;
    }));
    EXPECT_EQ(Text(IPCSocketReadAll(listener, nullptr)), "over");
    EXPECT_EQ(EventsOf(listener), (Events{"Connected", "DataAvailable"}));
    EXPECT_EQ(Text(IPCSocketPathGetter(client)), "/TMP/QV-NET-TEST-meeting");
    IPCSocketClose(client);
    IPCSocketClose(listener);
    EXPECT_EQ(IPCSocketLastErrorGetter(listener), 0);
  }
  Drop(client);
  Drop(listener);
}

TEST_F(IPCSocket, ANilPathReports106UntilTheCoreIsAsked) {
  RuntimeObject* socket = NewIPCSocket();
  IPCSocketConnect(socket);
  EXPECT_EQ(EventsOf(socket), Events{"Error 106"});
  EXPECT_TRUE(IPCSocketHadError(socket));
  EXPECT_EQ(IPCSocketLastErrorGetter(socket), 0) << "the core's own code";
  EXPECT_FALSE(IPCSocketHadError(socket));
  Drop(socket);
}

// Holds the "abc" port, shared with anyone's run on this machine: only its
// own ctest entry, which locks the port, runs it.
class IPCFixedPort : public SocketTest {
 protected:
  void SetUp() override {
    if (!std::getenv("QV_TEST_FIXED_PORTS")) GTEST_SKIP() << "runs under its port's lock";
    SocketTest::SetUp();
  }
};

TEST_F(IPCFixedPort, ARawClientReachesThePortOfThePath) {
  RuntimeObject* listener = NewIPCSocket();
  SetPath(listener, "abc");
  IPCSocketListen(listener);
  if (IPCSocketLastErrorGetter(listener) == 105)
    GTEST_SKIP() << "port 1093 is held by another program on this machine";
  RawSocket client = RawSocket::Client(1093);
  ASSERT_NE(client.Handle(), INVALID_SOCKET);
  ASSERT_TRUE(PumpUntil([&] { return IPCSocketIsConnected(listener); }));
  client.Send("abc");
  ASSERT_TRUE(PumpUntil([&] { return IPCSocketBytesAvailable(listener) == 3; }));
  Drop(listener);
}

}  // namespace
