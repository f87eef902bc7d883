/*
 * Checks that with WinSock unavailable, loading fails for good and socket operations report error
 * 100 through the usual events.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include "net/WinSock.h"
#include "net/sockets/SocketFixture.h"

namespace {

using Events = std::vector<std::string>;

// Run by its own ctest entry with wsock32 disabled in Wine.
class WithoutWinSock : public testing::Test {
 protected:
  // Derives from testing::Test directly, so this is the whole set-up: the classes and an empty
  // log.
  void SetUp() override {
    if (!std::getenv("QV_TEST_NO_WINSOCK")) GTEST_SKIP() << "runs only with wsock32 disabled";
    Classes();
    EventLog().clear();
  }
};

TEST_F(WithoutWinSock, SocketsAreNeverReadyAndFailCleanly) {
  EXPECT_FALSE(LoadWinSock());
  EXPECT_FALSE(LoadWinSock()) << "a failed load is final";
  EXPECT_FALSE(MakeSocketsReady());

  RuntimeObject* udp = NewUDPSocket();
  UDPSocketBind(udp);
  EXPECT_EQ(EventsOf(udp), Events{"Error 100"});
  Drop(udp);
  EventLog().clear();

  RuntimeObject* tcp = NewTCPSocket();
  TCPSocketAddressSetter(tcp, Ascii("127.0.0.1").Record());
  Core(tcp)->port = 80;
  SocketConnect(tcp);
  SocketListen(tcp);
  // Connect and listen each try and report separately.
  EXPECT_EQ(EventsOf(tcp), (Events{"Error 100", "Error 100"}));
  EXPECT_FALSE(SocketIsConnected(tcp));
  Drop(tcp);
  // Unloading must also cope with a load that failed.
  UnloadWinSock();
}

}  // namespace
