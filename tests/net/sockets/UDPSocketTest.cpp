/*
 * Checks the library's UDP sockets against raw datagram peers on the loopback address, and also
 * how a polling pass hands window messages out when many sockets are open. Datagrams travel in
 * both directions, with the sender, the destination and the error events compared. The message
 * tests count what a single PollSockets call dispatches to a message-only window, through globals
 * that the window procedures update. The multicast test reuses the same helpers in a derived
 * fixture that skips itself unless an environment variable is set.
 */
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "net/PollSockets.h"
#include "net/sockets/SocketFixture.h"

namespace {

using Events = std::vector<std::string>;

class UDPSocket : public SocketTest {
 protected:
  RuntimeObject* Bound() {
    RuntimeObject* socket = NewUDPSocket();
    UDPSocketBind(socket);
    EXPECT_TRUE(UDPSocketIsBound(socket));
    return socket;
  }
  // The length comes from the string, so an empty string goes out as a real datagram of zero
  // bytes.
  static void SendTo(RawSocket& raw, int port, const std::string& bytes) {
    sockaddr_in to = {};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<u_short>(port));
    to.sin_addr.s_addr = inet_addr("127.0.0.1");
    sendto(raw.Handle(), bytes.data(), static_cast<int>(bytes.size()), 0,
           reinterpret_cast<sockaddr*>(&to), sizeof to);
  }
  static std::string ReceiveFrom(RawSocket& raw) {
    char buffer[2048];
    // The wait keeps the blocking recv from hanging when nothing was sent. The marker text differs
    // from "", which is what an empty datagram gives.
    if (!raw.Readable(2000)) return "(nothing)";
    int n = recv(raw.Handle(), buffer, sizeof buffer, 0);
    return std::string(buffer, n > 0 ? n : 0);
  }
  static RuntimeObject* NewDatagramObject(const char* address, int32_t port, const char* data) {
    RuntimeObject* datagram = RuntimeNewObject(Classes().datagram);
    DatagramAddressSetter(datagram, Ascii(address).Record());
    DatagramDataSetter(datagram, Ascii(data).Record());
    DatagramPortSetter(datagram, port);
    return datagram;
  }
};

TEST_F(UDPSocket, OneDatagramAndOneEventPerPollWithItsSender) {
  RuntimeObject* socket = Bound();
  RawSocket peer = RawSocket::Datagram();
  int port = SocketPortGetter(socket);
  SendTo(peer, port, "first");
  SendTo(peer, port, "");  // dropped, and blocks nothing behind it
  SendTo(peer, port, "second");
  std::vector<std::string> texts;
  // Each round waits for network data before polling. The limit of 20 and the wait's own timeout
  // end the loop if a datagram is lost.
  for (int poll = 0; poll < 20 && texts.size() < 2 && AwaitData(socket); ++poll) {
    socketPoll(socket);
    // A poll may have used up the empty datagram and queued nothing, so the next round tries
    // again.
    if (PacketsAvailableGetter(socket) == 0) continue;
    // One packet per poll, even when "second" is already waiting behind "first".
    EXPECT_EQ(PacketsAvailableGetter(socket), 1);
    RuntimeObject* datagram = UDPReadDatagram(socket, nullptr);
    ASSERT_NE(datagram, nullptr);
    texts.push_back(Text(DatagramDataGetter(datagram)));
    EXPECT_EQ(Text(DatagramAddressGetter(datagram)), "127.0.0.1");
    // The same getter that gives a socket's last error gives a Datagram's port, here the port of
    // the peer that sent it.
    EXPECT_EQ(socketLastErrorCode(datagram), peer.Port()) << "the Datagram's Port";
    Drop(datagram);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(EventsOf(socket), (Events{"DataAvailable", "DataAvailable"}));
  EXPECT_EQ(UDPReadDatagram(socket, nullptr), nullptr);
  Drop(socket);
}

TEST_F(UDPSocket, TheDatagramsPortAndAddressChooseTheDestination) {
  RuntimeObject* socket = Bound();
  RawSocket peer = RawSocket::Datagram();
  std::string peerPort = std::to_string(peer.Port());
  // Port 1 on the socket is a wrong destination on purpose: in those rows the datagram arrives
  // only if the port came from the address text or from the datagram itself. A datagram port of 0
  // leaves the choice to the other sources.
  struct Case {
    std::string address;
    int32_t datagramPort;
    int32_t socketPort;
    bool arrives;
  } cases[] = {
      {"127.0.0.1:" + peerPort, 0, 1, true},  // split at the colon
      {"127.0.0.1", 0, peer.Port(), true},    // the socket's Port
      {"127.0.0.1", peer.Port(), 1, true},    // the datagram's own Port
  };
  for (const Case& c : cases) {
    Core(socket)->port = c.socketPort;
    RuntimeObject* datagram = NewDatagramObject(c.address.c_str(), c.datagramPort, "ping");
    UDPSocketWriteDatagram(socket, datagram);
    Drop(datagram);
    EXPECT_EQ(ReceiveFrom(peer), c.arrives ? "ping" : "(nothing)") << c.address;
  }
  Drop(socket);
}

TEST_F(UDPSocket, OperationsThatNeedABoundSocketReportIt) {
  RuntimeObject* socket = NewUDPSocket();
  // Each refused operation adds one error to the log, which is not cleared in between, so the
  // second check expects two.
  EXPECT_FALSE(SocketJoinMulticastGroup(socket, Ascii("239.1.2.3").Record()));
  EXPECT_EQ(EventsOf(socket), Events{"Error 106"});
  UDPSocketWrite(socket, Ascii("127.0.0.1:9").Record(), Ascii("x").Record());
  EXPECT_EQ(EventsOf(socket), (Events{"Error 106", "Error 106"}));
  Drop(socket);
}

TEST_F(UDPSocket, BindingABusyPortGivesTheInUseCode) {
  // Stays open for the whole test, so the port remains in use while the library tries to bind it.
  RawSocket taken = RawSocket::Datagram();
  RuntimeObject* socket = NewUDPSocket();
  Core(socket)->port = taken.Port();
  SocketConnect(socket);  // a UDPSocket's connect binds it
  EXPECT_EQ(EventsOf(socket), Events{"Error 105"});
  EXPECT_FALSE(UDPSocketIsBound(socket));
  Drop(socket);
}

TEST_F(UDPSocket, BroadcastWithoutAnInterfaceIsTheLimitedOne) {
  RuntimeObject* socket = NewUDPSocket();
  EXPECT_EQ(Text(UDPSocketGetBroadcast(socket)), "255.255.255.255");
  EXPECT_EQ(UDPSocketGetBroadcast(nullptr), nullptr);
  Drop(socket);
}

// A window procedure cannot capture a test's locals, so the count is kept in a global.
int gDispatched = 0;
LRESULT CALLBACK CountingProcedure(HWND w, UINT m, WPARAM p, LPARAM l) {
  if (m == WM_USER) ++gDispatched;
  return DefWindowProcW(w, m, p, l);
}

TEST_F(UDPSocket, ManySocketsHandMessagesToTheWindowsDuringAPass) {
  int& dispatched = gDispatched;
  WNDCLASSW wc = {};
  wc.lpfnWndProc = CountingProcedure;
  wc.lpszClassName = L"QVTestPumpCounter";
  RegisterClassW(&wc);
  HWND window = CreateWindowW(L"QVTestPumpCounter", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                              nullptr, nullptr);
  std::vector<RuntimeObject*> sockets;
  for (int i = 0; i < 24; ++i) sockets.push_back(Bound());
  // The two rows sit on either side of the threshold: with 24 sockets a pass dispatches nothing,
  // with 25 it dispatches two messages.
  struct Case {
    int sockets;
    int messages;
  } cases[] = {{24, 0}, {25, 2}};
  for (const Case& c : cases) {
    while (static_cast<int>(sockets.size()) < c.sockets) sockets.push_back(Bound());
    MSG drain;
    // Removes without dispatching, so messages left from the previous row or from making sockets
    // are neither counted nor handed out in place of the new ones.
    while (PeekMessageW(&drain, nullptr, 0, 0, PM_REMOVE)) {}
    // Five are posted but two are expected at most, so the count shows the pass's own limit and
    // not an empty queue.
    for (int i = 0; i < 5; ++i) PostMessageW(window, WM_USER, 0, 0);
    dispatched = 0;
    PollSockets();
    EXPECT_EQ(dispatched, c.messages) << c.sockets << " sockets";
  }
  for (RuntimeObject* socket : sockets) Drop(socket);
  DestroyWindow(window);
}

// A message handed out by a pass that polls again (as the poll timer does)
// must not start a pass that hands out messages of its own.
int gNesting = 0, gDeepest = 0;
LRESULT CALLBACK PollingProcedure(HWND w, UINT m, WPARAM p, LPARAM l) {
  if (m != WM_USER) return DefWindowProcW(w, m, p, l);
  // Depth is counted on entry and undone after the nested poll, so a procedure entered from within
  // its own PollSockets call would record 2.
  gDeepest = std::max(gDeepest, ++gNesting);
  // Posted before polling, so the nested pass does have a message it could wrongly hand out.
  PostMessageW(w, WM_USER, 0, 0);
  PollSockets();
  --gNesting;
  return 0;
}

TEST_F(UDPSocket, APassEnteredFromAMessageItHandedOutHandsOutNone) {
  WNDCLASSW wc = {};
  wc.lpfnWndProc = PollingProcedure;
  wc.lpszClassName = L"QVTestPollingWindow";
  RegisterClassW(&wc);
  HWND window = CreateWindowW(L"QVTestPollingWindow", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                              nullptr, nullptr);
  std::vector<RuntimeObject*> sockets;
  // 30 sockets are above the 24 at which a pass still hands out no messages, so the outer pass
  // does dispatch.
  for (int i = 0; i < 30; ++i) sockets.push_back(Bound());
  gNesting = gDeepest = 0;
  PostMessageW(window, WM_USER, 0, 0);
  PollSockets();
  // Exactly 1 proves two things: the procedure did run (0 would mean no message was handed out),
  // and it was not entered again from inside itself.
  EXPECT_EQ(gDeepest, 1);
  for (RuntimeObject* socket : sockets) Drop(socket);
  DestroyWindow(window);
  // Each run of the procedure posts another message, so the queue is emptied here before later
  // tests use this thread.
  MSG drain;
  while (PeekMessageW(&drain, nullptr, 0, 0, PM_REMOVE)) {}
}

}  // namespace

// A join reports out of the machine's real interface, so this runs only in a
// network namespace of its own whose one interface is the loopback, with the
// multicast range routed over it (its own ctest entry makes it).
class MulticastNamespace : public UDPSocket {
 protected:
  void SetUp() override {
    // GTEST_SKIP returns from SetUp, so neither the base set-up nor the test body runs without the
    // variable.
    if (!std::getenv("QV_TEST_OWN_NAMESPACE"))
      GTEST_SKIP() << "needs a network namespace of its own (unshare -n), where multicast "
                      "stays on the loopback";
    UDPSocket::SetUp();
  }
  static void SendToGroup(RawSocket& raw, int port, const std::string& bytes) {
    sockaddr_in to = {};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<u_short>(port));
    to.sin_addr.s_addr = inet_addr(kGroup);
    sendto(raw.Handle(), bytes.data(), static_cast<int>(bytes.size()), 0,
           reinterpret_cast<sockaddr*>(&to), sizeof to);
  }
  // Every datagram that arrives until the unicast marker does.
  static std::vector<std::string> ReceivedUpToMarker(RuntimeObject* socket) {
    std::vector<std::string> texts;
    // Takes every queued datagram on each check, until the last one read is the marker. If the
    // marker never comes, the wait times out and the texts so far are returned, which makes the
    // caller's comparison fail.
    PumpUntil([&] {
      while (PacketsAvailableGetter(socket) > 0) {
        RuntimeObject* datagram = UDPReadDatagram(socket, nullptr);
        texts.push_back(Text(DatagramDataGetter(datagram)));
        Drop(datagram);
      }
      return !texts.empty() && texts.back() == "marker";
    });
    return texts;
  }
  static constexpr const char* kGroup = "239.1.2.3";
};

TEST_F(MulticastNamespace, AJoinedGroupIsHeardUntilItIsLeft) {
  RuntimeObject* socket = Bound();
  int port = SocketPortGetter(socket);
  RawSocket peer = RawSocket::Datagram();
  ASSERT_TRUE(SocketJoinMulticastGroup(socket, Ascii(kGroup).Record()));
  SendToGroup(peer, port, "to the group");
  // Sent after the group datagram by the same peer, so its arrival closes the list. That lets a
  // test show that something did not arrive without waiting out a timeout.
  SendTo(peer, port, "marker");
  EXPECT_EQ(ReceivedUpToMarker(socket), (std::vector<std::string>{"to the group", "marker"}));
  // Its own datagrams to the group come back while SendToSelf is on (with it
  // off they come back all the same here: the loopback device returns them).
  MORVstring groupAndPort = Ascii((std::string(kGroup) + ":" + std::to_string(port)).c_str());
  UDPSocketWrite(socket, groupAndPort.Record(), Ascii("from itself").Record());
  SendTo(peer, port, "marker");
  EXPECT_EQ(ReceivedUpToMarker(socket), (std::vector<std::string>{"from itself", "marker"}));
  ASSERT_TRUE(SocketLeaveMulticastGroup(socket, Ascii(kGroup).Record()));
  SendToGroup(peer, port, "after leaving");
  SendTo(peer, port, "marker");
  // The marker is unicast to the bound port, so leaving the group does not stop it; it arrives
  // alone.
  EXPECT_EQ(ReceivedUpToMarker(socket), std::vector<std::string>{"marker"});
  EXPECT_FALSE(SocketLeaveMulticastGroup(socket, Ascii(kGroup).Record())) << "not a member";
  // A prefix test: the failed leave must log an error, whichever code it carries.
  EXPECT_EQ(EventsOf(socket).back().rfind("Error ", 0), 0u);
  Drop(socket);
}
