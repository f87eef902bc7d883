#include <string>
#include <vector>

#include "core/exceptions/Raise.h"
#include "net/sockets/SocketFixture.h"
#include "values/arrays/ArrayDirectAccess.h"
#include "values/arrays/RuntimeArray.h"

namespace {

using Events = std::vector<std::string>;
using ServerSocket = SocketTest;

int Count(const Events& events, const std::string& text) {
  int n = 0;
  for (const std::string& e : events) n += e == text;
  return n;
}

TEST_F(ServerSocket, APoolFillsConnectsUpToItsMaximumAndRefusesTheNext) {
  RuntimeObject* server = NewServerSocket(2, 2);
  ServerSocketListen(server);
  ASSERT_TRUE(serverSocketIsListening(server));
  EXPECT_EQ(EventsOf(server), Events{}) << "the pool fills at the next poll";
  socketPoll(server);
  EXPECT_EQ(Count(EventsOf(server), "AddSocket"), 12) << "minimum + 10 at the first fill";
  int port = ServerSocketPortGetter(server);
  RawSocket first = RawSocket::Client(port), second = RawSocket::Client(port);
  ArrayObject* active = nullptr;
  ASSERT_TRUE(PumpUntil([&] {
    if (active) RuntimeUnlockObject(&active->header);
    active = ServerSocketGetActiveSockets(server);
    return RuntimeUBound(active) == 1;
  }));
  std::vector<RuntimeObject*> connected;
  for (int i = 0; i < 2; ++i) {
    auto* socket = reinterpret_cast<RuntimeObject*>(RuntimeDirectReadIntArray(active, i));
    EXPECT_TRUE(SocketIsConnected(socket));
    EXPECT_EQ(EventsOf(socket), Events{"Connected"});
    connected.push_back(socket);  // the integer reader adds no reference
  }
  RuntimeUnlockObject(&active->header);

  RawSocket third = RawSocket::Client(port);
  ASSERT_NE(third.Handle(), INVALID_SOCKET) << "the backlog takes it";
  EXPECT_TRUE(PumpUntil([&] { return third.Readable(0); }));
  EXPECT_EQ(third.Receive(1), "") << "closed at once: the pool is full";

  first.Send("one");
  ASSERT_TRUE(PumpUntil([&] { return SocketBytesAvailable(connected[1]) == 3 ||
                                     SocketBytesAvailable(connected[0]) == 3; }));
  ServerSocketClose(server);
  EXPECT_FALSE(serverSocketIsListening(server));
  EXPECT_TRUE(SocketIsConnected(connected[0])) << "active sockets outlive their server's close";
  socketClose(connected[0]);
  socketClose(connected[1]);
  Drop(server);
}

TEST_F(ServerSocket, ConstructionKeepsAtLeastOneSocket) {
  RuntimeObject* server = NewServerSocket(0, 0);
  EXPECT_EQ(ServerSocketMaximumSocketsConnectedGetter(server), 1);
  EXPECT_EQ(ServerSocketMinimumSocketsAvailableGetter(server), 1);
  Drop(server);
}

TEST_F(ServerSocket, AnAddSocketHandlerGivingNilRaises) {
  gAddSocketGivesNil = true;
  ClearLastRaisedException();
  RuntimeObject* server = NewServerSocket(1, 1);
  ServerSocketListen(server);
  socketPoll(server);
  EXPECT_GE(LastRaisedException().count, 1u);
  EXPECT_STREQ(LastRaisedException().className, "NilObjectException");
  ServerSocketClose(server);
  Drop(server);
}

TEST_F(ServerSocket, ErrorsReachTheServersOwnErrorEvent) {
  RawSocket taken = RawSocket::Listener();
  RuntimeObject* server = NewServerSocket(1, 1);
  ServerSocketPortSetter(server, 0, taken.Port());
  ServerSocketListen(server);
  EXPECT_EQ(EventsOf(server).back(), "ServerError 105");
  Drop(server);
}

}  // namespace
