/*
 * Drives the library's TCP sockets against plain blocking WinSock peers on the loopback address
 * and checks bytes, error codes and the order of logged events. Tests mostly start from
 * ConnectedPair, act on one side, then pump polls until the event log or a socket's state shows
 * the result. Events arrive during a poll unless the call itself fires them, so a check made right
 * after a call sees just what that call did. The log is shared by the whole process, which is why
 * loops that make several sockets clear it on each round.
 */
#include <string>
#include <vector>

#include "core/exceptions/Raise.h"
#include "net/PollSockets.h"
#include "net/WinSock.h"
#include "net/sockets/SocketFixture.h"
#include "strings/encodings/TextEncodingCode.h"

namespace {

using Events = std::vector<std::string>;

class TCPSocket : public SocketTest {
 protected:
  // A library socket connected to a raw peer accepted from a raw listener.
  RuntimeObject* ConnectedPair(RawSocket* peer, const char* address = "127.0.0.1") {
    // The listener lives just for this call. Closing it on return leaves the accepted peer
    // connected, since that is a descriptor of its own.
    RawSocket listener = RawSocket::Listener();
    RuntimeObject* socket = NewTCPSocket();
    TCPSocketAddressSetter(socket, Ascii(address).Record());
    Core(socket)->port = listener.Port();
    SocketConnect(socket);
    *peer = listener.Accept();
    // The system can finish the handshake before the library notices, so polls must run until the
    // socket knows it is connected. EXPECT is used because gtest's ASSERT macros cannot return
    // from a function that gives back a value.
    EXPECT_TRUE(PumpUntil([&] { return SocketIsConnected(socket); }));
    return socket;
  }
};

// Unloading forgets the entries, so the next socket loads WinSock again.
TEST_F(TCPSocket, ConnectsAgainAfterWinSockWasUnloaded) {
  // Loads WinSock first, so that the unload has something to undo.
  ASSERT_TRUE(MakeSocketsReady());
  UnloadWinSock();
  EXPECT_FALSE(SocketsReady());
  RawSocket peer;
  RuntimeObject* socket = ConnectedPair(&peer);
  EXPECT_TRUE(SocketsReady());
  Drop(socket);
}

TEST_F(TCPSocket, LocalhostInAnyCaseReachesTheLoopbackAddress) {
  for (const char* name : {"localhost", "LocalHost", "LOCALHOST"}) {
    EventLog().clear();
    RawSocket listener = RawSocket::Listener();
    RuntimeObject* socket = NewTCPSocket();
    TCPSocketAddressSetter(socket, Ascii(name).Record());
    Core(socket)->port = listener.Port();
    SocketConnect(socket);
    EXPECT_EQ(EventsOf(socket), Events{}) << "Connected comes from a later poll";
    RawSocket peer = listener.Accept();
    ASSERT_TRUE(PumpUntil([&] { return !EventsOf(socket).empty(); })) << name;
    EXPECT_EQ(EventsOf(socket), Events{"Connected"});
    EXPECT_EQ(Text(socketRemoteAddressGetter(socket)), "127.0.0.1");
    // Once connected, the Port getter gives the local end's port, not the listener's port that was
    // stored in the field before connecting.
    EXPECT_EQ(SocketPortGetter(socket), Core(socket)->core->LocalPort());
    Drop(socket);
  }
}

TEST_F(TCPSocket, BytesArriveExactBothWays) {
  RawSocket peer;
  RuntimeObject* socket = ConnectedPair(&peer);
  std::string all;
  // Every byte value is sent, zero included, so a stop at a NUL or a text conversion in either
  // direction would change the result.
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  peer.Send(all);
  ASSERT_TRUE(PumpUntil([&] { return SocketBytesAvailable(socket) == 256; }));
  EXPECT_EQ(EventsOf(socket), (Events{"Connected", "DataAvailable"}));
  // Looking ahead must not consume: the read below still starts at byte 0.
  StringRecord* lookahead = socketLookahead(socket, nullptr);
  EXPECT_EQ(RecordEncoding(lookahead), kEncodingUndetermined);
  EXPECT_EQ(Text(lookahead), all);
  EXPECT_EQ(Text(socketRead(socket, 10, nullptr)), all.substr(0, 10));
  // Asking for more than is buffered gives what is there: 256 - 10 = 246 bytes.
  StringRecord* rest = socketRead(socket, 100000, nullptr);
  EXPECT_EQ(RecordEncoding(rest), kEncodingUndetermined);
  EXPECT_EQ(Text(rest), all.substr(10));
  EXPECT_EQ(socketRead(socket, 5, nullptr), nullptr) << "nothing left gives the empty string";

  SocketWrite(socket, MORVstring::FromBytes(all.data(), 256, kEncodingUndetermined).Record());
  // The flush has to empty the send buffer without a pump, because the raw peer's Receive blocks
  // this thread and no poll could run meanwhile.
  TCPSocketFlush(socket);
  EXPECT_EQ(TCPSocketBytesLeftToSend(socket), 0);
  EXPECT_EQ(peer.Receive(256), all);
  Drop(socket);
}

TEST_F(TCPSocket, APeerCloseLeavesItsLastBytesReadable) {
  RawSocket peer;
  RuntimeObject* socket = ConnectedPair(&peer);
  peer.Send("last words");
  peer.Close();
  // Counts events rather than testing the connection, so the data event and the loss are both
  // logged before the order is compared.
  ASSERT_TRUE(PumpUntil([&] { return EventsOf(socket).size() >= 3; }));
  EXPECT_EQ(EventsOf(socket), (Events{"Connected", "DataAvailable", "Error 102"}));
  EXPECT_FALSE(SocketIsConnected(socket));
  EXPECT_FALSE(TCPSocketEof(socket)) << "unread bytes are still there";
  EXPECT_EQ(Text(SocketReadAll(socket, nullptr)), "last words");
  EXPECT_TRUE(TCPSocketEof(socket));
  Drop(socket);
}

TEST_F(TCPSocket, DisconnectFiresTheLostCodeAtOnceOnlyWhenConnected) {
  RawSocket peer;
  RuntimeObject* socket = ConnectedPair(&peer);
  SocketDisconnect(socket);
  EXPECT_EQ(EventsOf(socket), (Events{"Connected", "Error 102"}));
  EXPECT_EQ(socketLastErrorCode(socket), 102);
  SocketDisconnect(socket);
  EXPECT_EQ(EventsOf(socket).size(), 2u) << "nothing once unconnected";
  Drop(socket);
}

TEST_F(TCPSocket, FailuresAreReportedBeforeTheCallReturns) {
  RawSocket closed = RawSocket::Listener();
  // Listening and then closing gives a port number that was free a moment ago, so a connect to it
  // finds no listener.
  int refusedPort = closed.Port();
  closed.Close();
  struct Case {
    const char* address;
    int port;
  } cases[] = {{"127.0.0.1", refusedPort}, {"999.1.1.1", 80}};
  for (const Case& c : cases) {
    EventLog().clear();
    RuntimeObject* socket = NewTCPSocket();
    TCPSocketAddressSetter(socket, Ascii(c.address).Record());
    Core(socket)->port = c.port;
    SocketConnect(socket);
    if (EventsOf(socket).empty())  // a refusal the system reports later
      PumpUntil([&] { return !EventsOf(socket).empty(); });
    EXPECT_EQ(EventsOf(socket), Events{"Error 103"}) << c.address;
    EXPECT_EQ(socketLastErrorCode(socket), 103);
    Drop(socket);
  }
}

TEST_F(TCPSocket, ProgressReportsEachSendThenCompletion) {
  RawSocket peer;
  RuntimeObject* socket = ConnectedPair(&peer);
  std::string payload(200000, 'x');
  SocketWrite(socket, MORVstring::FromBytes(payload.data(), 200000, kEncodingUndetermined).Record());
  // The log already holds "Connected", so back() has an element to read. The rfind with position 0
  // is a prefix test that accepts either completion argument; the exact one is checked below.
  ASSERT_TRUE(PumpUntil([&] { return EventsOf(socket).back().rfind("SendComplete", 0) == 0; }));
  Events expected = {"Connected"};
  // Builds the expected reports from pieces of at most 65536 bytes. For 200000 the bytes left go
  // 134464, 68928, 3392, 0, which makes four SendProgress events, the last with 3392 sent.
  for (int left = 200000; left > 0;) {
    int sent = left < 65536 ? left : 65536;
    left -= sent;
    expected.push_back("SendProgress " + std::to_string(sent) + " " + std::to_string(left));
  }
  expected.push_back("SendComplete 0");
  EXPECT_EQ(EventsOf(socket), expected);
  EXPECT_EQ(peer.Receive(200000).size(), 200000u);
  Drop(socket);
}

TEST_F(TCPSocket, AProgressHandlerCanDropTheRestOfASend) {
  RawSocket peer;
  RuntimeObject* socket = ConnectedPair(&peer);
  // The handler's answer after the first piece discards the other 134464 bytes. SendComplete then
  // carries 1 instead of 0, and nothing stays queued.
  gAbortSend = true;
  std::string payload(200000, 'y');
  SocketWrite(socket, MORVstring::FromBytes(payload.data(), 200000, kEncodingUndetermined).Record());
  ASSERT_TRUE(PumpUntil([&] { return EventsOf(socket).size() >= 3; }));
  EXPECT_EQ(EventsOf(socket), (Events{"Connected", "SendProgress 65536 134464", "SendComplete 1"}));
  EXPECT_EQ(TCPSocketBytesLeftToSend(socket), 0);
  Drop(socket);
}

TEST_F(TCPSocket, APlainListenServesOneClient) {
  RuntimeObject* socket = NewTCPSocket();
  SocketListen(socket);
  int port = SocketPortGetter(socket);
  ASSERT_GT(port, 0);
  // The client's connect can complete from the listen backlog, before the library has polled and
  // accepted it.
  RawSocket first = RawSocket::Client(port);
  ASSERT_TRUE(PumpUntil([&] { return SocketIsConnected(socket); }));
  EXPECT_EQ(EventsOf(socket), Events{"Connected"});
  first.Send("hi");
  ASSERT_TRUE(PumpUntil([&] { return SocketBytesAvailable(socket) == 2; }));
  // The listening descriptor is gone: a second client is refused.
  RawSocket second = RawSocket::Client(port);
  EXPECT_EQ(second.Handle(), INVALID_SOCKET);
  Drop(socket);
}

TEST_F(TCPSocket, FiredEventBitsAreReadOnceAndTheDebuggerSeesOwners) {
  RawSocket peer;
  RuntimeObject* socket = ConnectedPair(&peer);
  peer.Send("x");
  ASSERT_TRUE(PumpUntil([&] { return SocketBytesAvailable(socket) == 1; }));
  // Connected and DataAvailable have fired, and the mask holds 1 | 4 = 5. Reading it clears it, so
  // the second read gives 0.
  EXPECT_EQ(socketGetEvents(socket), 1u | 4u);
  EXPECT_EQ(socketGetEvents(socket), 0u);
  EXPECT_EQ(socketGetEvents(nullptr), 0u);

  int32_t count = DebuggerSocketCount();
  ASSERT_EQ(count, 1);
  RuntimeObject* found = DebuggerSocketLookup(0, 0);
  EXPECT_EQ(found, socket);
  // The lookup hands back a counted reference, which must be released or the later Drop would not
  // be the last.
  RuntimeUnlockObject(found);
  // Indexes run from 0 to count - 1, so asking for count is one past the end.
  EXPECT_EQ(DebuggerSocketLookup(0, count), nullptr);
  Drop(socket);
}

TEST_F(TCPSocket, HandlersMayCloseOtherSocketsAndDropTheirOwnMidPass) {
  RawSocket peerA, peerB, peerC;
  RuntimeObject* a = ConnectedPair(&peerA);
  RuntimeObject* b = ConnectedPair(&peerB);
  RuntimeObject* c = ConnectedPair(&peerC);
  // c is polled first; its handler closes b, and closes c and drops the last
  // reference to it.
  gOnEvent = [&](RuntimeObject* object, const std::string& text) {
    // The handler runs for every logged event, so it must pick out c's data event; otherwise it
    // would close and drop again on another one.
    if (object != c || text != "DataAvailable") return;
    socketClose(b);
    socketClose(c);
    Drop(c);
  };
  peerA.Send("a");
  peerB.Send("b");
  peerC.Send("c");
  // All three must have data waiting before the single pass below, or b's silence would prove
  // nothing.
  for (RuntimeObject* socket : {a, b, c}) ASSERT_TRUE(AwaitData(socket));
  PollSockets();
  gOnEvent = nullptr;
  // b was closed before its turn in the pass, so its waiting byte raises no event, while a is
  // still served after c has gone.
  EXPECT_EQ(EventsOf(b), Events{"Connected"});
  EXPECT_EQ(SocketBytesAvailable(a), 1);
  EXPECT_EQ(DebuggerSocketCount(), 1);
  // c is not dropped here, because its handler already gave up the last reference.
  Drop(a);
  Drop(b);
}

TEST_F(TCPSocket, ActivityShowsWhileBytesAreInFlight) {
  RawSocket peer;
  RuntimeObject* socket = ConnectedPair(&peer);
  PollSockets();
  EXPECT_FALSE(SocketsBusy());
  // 300000 bytes are more than four pieces of 65536, so one pass is expected to leave the socket
  // busy.
  std::string payload(300000, 'z');
  SocketWrite(socket, MORVstring::FromBytes(payload.data(), 300000, kEncodingUndetermined).Record());
  PollSockets();
  EXPECT_TRUE(SocketsBusy());
  socketClose(socket);
  PollSockets();
  EXPECT_FALSE(SocketsBusy()) << "no sockets left";
  Drop(socket);
}

}  // namespace
