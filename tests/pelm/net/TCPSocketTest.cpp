/*
 * Tests the TCP socket object at two levels. Most tests put a ScriptedImp behind the object, set
 * its state by hand and check which calls get through, which are refused with an exception, and
 * how events and references pass through the sink. The last test leaves the default implementation
 * in place and talks to a WinSock peer on the same thread, so sockets progress only while
 * PollSockets is being called. The handlers append to the global gEvents, which the fixture clears
 * before each test and the tests compare as text.
 */
#include <winsock2.h>
#include <ws2tcpip.h>

#include <functional>
#include <string>
#include <vector>

#include "core/events/Events.h"
#include "core/exceptions/RuntimeException.h"
#include "net/PollSockets.h"
#include "pelm/PelmTestSupport.h"
#include "pelm/core/PelmExceptions.h"
#include "pelm/data/MemoryBlockSupport.h"
#include "pelm/data/PelmMemoryBlock.h"
#include "pelm/net/SSLSettingsObject.h"
#include "pelm/net/TCPSocketObject.h"
#include "support/Delivery.h"

namespace {

// What the handlers saw, in order: "Connected", "Error <number> <reason>"...
std::vector<std::string> gEvents;
RuntimeObject* gRaising = nullptr;  // what the Error handler's helper says escaped

void OnConfigure(RuntimeObject*) { gEvents.push_back("ConfigureSocket"); }
void OnConnected(RuntimeObject*) { gEvents.push_back("Connected"); }
void OnDisconnected(RuntimeObject*) { gEvents.push_back("Disconnected"); }
void OnData(RuntimeObject*) { gEvents.push_back("DataAvailable"); }
// The text has the form "Error <class name> <number> <reason>", and the tests compare it whole.
void OnError(RuntimeObject*, RuntimeObject* error) {
  gEvents.push_back(std::string("Error ") + error->classPtr->name + " " +
                    std::to_string(RuntimeExceptionErrorNumberGetter(error)) + " " +
                    ReasonOf(error));
}

// Plays the part of the exception helper: it really runs the callback, so the handler still sees
// its event, and then claims that gRaising escaped. The caller gets a reference of its own, hence
// the lock.
RuntimeObject* RaisingHelper(void* (*callback)(void*), void* context) {
  callback(context);
  RuntimeLockObject(gRaising);
  return gRaising;
}
RuntimeObject* gUnhandled = nullptr;
// Takes a reference, so the exception outlives the report; the test that installs this hook has to
// unlock it.
void KeepUnhandled(RuntimeObject* exception) {
  RuntimeLockObject(exception);
  gUnhandled = exception;
}

// An implementation whose state the test sets, recording what it is asked.
struct ScriptedImp : TCPSocketImp {
  // The newest instance registers itself, which is how a test reaches the implementation hidden
  // behind its socket.
  explicit ScriptedImp(TCPSocketEventSink* sink) : TCPSocketImp(sink) { last = this; }
  void Connect() override { calls.push_back("Connect"); }
  void Disconnect() override { calls.push_back("Disconnect"); }
  // The answer depends on the argument, so a test can see that the type was passed on: 1 gives 10.
  uint32_t Handle(int32_t type) override { return uint32_t(type * 10); }
  void WriteData(ObjectRef block) override { calls.push_back("Write " + std::to_string(BytesOf(block).size())); }
  ErrorOr<ObjectRef> AvailableData() override { return NewMemoryBlockWithBytes("ab", 2); }
  // Records the argument and then fails, to show how an error in an ErrorOr leaves the socket
  // object.
  ErrorOr<ObjectRef> ReadData(int32_t argument) override {
    calls.push_back("Read " + std::to_string(argument));
    return ErrorOrFromMessage<ObjectRef>("read failed");
  }
  int32_t BytesAvailable() override { return 7; }
  int32_t State() override { return state; }

  // In these tests 0 lets Connect and the setters through and 2 counts as connected, while 1 is
  // neither: it refuses connecting, reading and the setters alike.
  int32_t state = 0;
  std::vector<std::string> calls;
  static inline ScriptedImp* last = nullptr;
};

class PelmSocket : public LayerTest {
 protected:
  void SetUp() override {
    LayerTest::SetUp();
    // The list is a global, so events of an earlier test would otherwise still be in it.
    gEvents.clear();
  }
  // A TCPSocket with a handler for each of its five events.
  static ObjectRef NewSocket() {
    ObjectRef socket = ObjectRef::Adopt(RuntimeNewObject(LayerClass("Pelm.Net.TCPSocket")));
    // The position in this array is the event's index in the loop below, so the order can't be
    // changed freely: ConfigureSocket is 0 and Error is 4.
    void* handlers[] = {reinterpret_cast<void*>(OnConfigure), reinterpret_cast<void*>(OnConnected),
                        reinterpret_cast<void*>(OnDisconnected), reinterpret_cast<void*>(OnData),
                        reinterpret_cast<void*>(OnError)};
    for (int32_t i = 0; i < 5; ++i) RuntimeAddEventHandler(socket.Get(), i, handlers[i], nullptr);
    return socket;
  }
  static ObjectRef NewScriptedSocket() {
    // The maker is installed only while the socket is being created and is then reset, so sockets
    // made later through NewSocket get the default implementation.
    SetTCPSocketImpMaker([](TCPSocketEventSink* sink) -> TCPSocketImp* { return new ScriptedImp(sink); });
    ObjectRef socket = NewSocket();
    SetTCPSocketImpMaker(nullptr);
    return socket;
  }
  static TCPSocketEventSink* LastSink() { return ScriptedImp::last->sink; }
};

TEST_F(PelmSocket, SSLSettingsKeepWhatTheyAreGiven) {
  LayerObject settings("Pelm.Net.SSLSettings");
  // What a new settings object starts with, before any setter has run.
  EXPECT_EQ(SSLSettings_SecurityLevel(settings.Get()), 4u);
  EXPECT_EQ(SSLSettings_ValidateCertificates(settings.Get()), 1);
  // A nonzero value is stored as plain true, so 2 reads back as 1.
  SSLSettings_SetValidateCertificates(settings.Get(), 2);
  EXPECT_EQ(SSLSettings_ValidateCertificates(settings.Get()), 1);
  SSLSettings_SetValidateCertificates(settings.Get(), 0);
  EXPECT_EQ(SSLSettings_ValidateCertificates(settings.Get()), 0);
  // The level isn't limited to a range, so 99 is kept as given.
  SSLSettings_SetSecurityLevel(settings.Get(), 99);
  EXPECT_EQ(SSLSettings_SecurityLevel(settings.Get()), 99u);

  ObjectRef socket = NewScriptedSocket();
  TCPSocket_SetSSLSettings(socket.Get(), settings.Get());
  // The getter hands out a reference, and Adopt makes sure it is released after the comparison.
  EXPECT_EQ(ObjectRef::Adopt(TCPSocket_SSLSettings(socket.Get())).Get(), settings.Get());
  TCPSocket_SetSSLSettings(socket.Get(), nullptr);
  EXPECT_EQ(TCPSocket_SSLSettings(socket.Get()), nullptr);
  ExpectNothingRaised();
}

TEST_F(PelmSocket, ConnectChecksStateThenPortThenAddress) {
  ObjectRef socket = NewScriptedSocket();
  ScriptedImp& imp = *ScriptedImp::last;
  struct Case {
    int32_t state, port;
    const char* address;
    const char* cls;
    const char* reason;
  };
  // Rows with several faults show the order of the checks. The first has a bad port and an empty
  // address and must report the port; the fifth adds a wrong state and must report that. Ports 1
  // and 65535 pass and so reach the address check, while 0, -1 and 65536 fall just outside.
  const Case cases[] = {
      {0, 0, "", "Pelm.Core.InvalidArgumentException", "Socket port must be within 1-65535"},
      {0, 65536, "h", "Pelm.Core.InvalidArgumentException", "Socket port must be within 1-65535"},
      {0, -1, "h", "Pelm.Core.InvalidArgumentException", "Socket port must be within 1-65535"},
      {0, 1, "", "Pelm.Core.InvalidArgumentException", "Socket address cannot be empty"},
      {0, 65535, "", "Pelm.Core.InvalidArgumentException", "Socket address cannot be empty"},
      {1, 0, "", "Pelm.Core.UnsupportedOperationException",
       "Sockets must be disconnected before calling Connect"},
      {2, 80, "h", "Pelm.Core.UnsupportedOperationException",
       "Sockets must be disconnected before calling Connect"},
  };
  for (const Case& c : cases) {
    // The setters refuse to work in other states, so the state goes back to 0 for them and takes
    // the case's value only before Connect.
    imp.state = 0;
    TCPSocket_SetPort(socket.Get(), c.port);
    TCPSocket_SetAddress(socket.Get(), TextOf(c.address).Buffer());
    // Setting a bad port or an empty address raises nothing; only Connect checks them.
    ExpectNothingRaised();
    imp.state = c.state;
    TCPSocket_Connect(socket.Get());
    ExpectRaised(c.cls, c.reason);
  }
  imp.state = 0;
  TCPSocket_SetPort(socket.Get(), 80);
  TCPSocket_SetAddress(socket.Get(), TextOf("h").Buffer());
  TCPSocket_Connect(socket.Get());
  ExpectNothingRaised();
  // A single entry proves that none of the refused attempts above reached the implementation.
  EXPECT_EQ(imp.calls, std::vector<std::string>({"Connect"}));
}

TEST_F(PelmSocket, AnswersFollowTheState) {
  ObjectRef socket = NewScriptedSocket();
  ScriptedImp& imp = *ScriptedImp::last;
  ObjectRef block = OwnedBlock({1, 2, 3});
  // The scripted implementation would answer "ab" and 7, so null and 0 show that the socket object
  // answers for itself while it isn't connected.
  EXPECT_EQ(TCPSocket_AvailableData(socket.Get()), nullptr);
  EXPECT_EQ(TCPSocket_BytesAvailable(socket.Get()), 0);
  EXPECT_FALSE(TCPSocket_IsConnected(socket.Get()));
  // Disconnecting in state 0 is quietly ignored: it raises nothing and, as the empty call list
  // below shows, isn't passed on.
  TCPSocket_Disconnect(socket.Get());
  EXPECT_EQ(TCPSocket_Handle(socket.Get(), 1), 10u) << "in any state";
  ExpectNothingRaised();
  TCPSocket_ReadData(socket.Get(), 5);
  ExpectRaised("Pelm.Core.UnsupportedOperationException",
               "Sockets must be connected before calling ReadData");
  TCPSocket_WriteData(socket.Get(), block.Get());
  ExpectRaised("Pelm.Core.UnsupportedOperationException",
               "Sockets must be connected before calling WriteData");
  EXPECT_TRUE(imp.calls.empty());

  imp.state = 1;
  TCPSocket_ReadData(socket.Get(), 5);
  ExpectRaised("Pelm.Core.UnsupportedOperationException",
               "Sockets must be connected before calling ReadData");
  // Lambdas without captures convert to this one pointer type, which lets setters with different
  // argument types share a loop.
  struct Setter {
    void (*set)(RuntimeObject*);
    const char* reason;
  };
  for (const Setter& s :
       {Setter{[](RuntimeObject* o) { TCPSocket_SetPort(o, 1); },
               "A socket's port cannot be changed while it is connected"},
        Setter{[](RuntimeObject* o) { TCPSocket_SetAddress(o, nullptr); },
               "A socket's address cannot be changed while it is connected"},
        Setter{[](RuntimeObject* o) { TCPSocket_SetSSLSettings(o, nullptr); },
               "A socket's SSLSettings cannot be changed while it is connected"}}) {
    s.set(socket.Get());
    ExpectRaised("Pelm.Core.UnsupportedOperationException", s.reason);
  }

  imp.state = 2;
  EXPECT_TRUE(TCPSocket_IsConnected(socket.Get()));
  EXPECT_EQ(TCPSocket_BytesAvailable(socket.Get()), 7);
  EXPECT_EQ(BytesOf(ObjectRef::Adopt(TCPSocket_AvailableData(socket.Get()))), Bytes({'a', 'b'}));
  TCPSocket_WriteData(socket.Get(), block.Get());
  TCPSocket_Disconnect(socket.Get());
  ExpectNothingRaised();
  // The argument goes through unchecked, even when negative. The error that comes back is raised
  // as an exception, and the call itself answers null.
  EXPECT_EQ(TCPSocket_ReadData(socket.Get(), -3), nullptr);
  ExpectRaised("RuntimeException", "read failed");
  // Only the calls made in state 2 appear, in order, with the three-byte block recorded by its
  // size.
  EXPECT_EQ(imp.calls, std::vector<std::string>({"Write 3", "Disconnect", "Read -3"}));
}

TEST_F(PelmSocket, EventsReachTheHandlersAndWhatEscapesIsUnhandled) {
  ObjectRef socket = NewScriptedSocket();
  TCPSocketEventSink* sink = LastSink();
  sink->Connected();
  sink->DataAvailable();
  RuntimeObject* error = NewFrameworkException(NetExceptionDecl(), 7, TextOf("lost"));
  // Error uses up one reference, so the test adds one and still owns the exception afterwards.
  RuntimeLockObject(error);
  sink->Error(error);
  EXPECT_EQ(gEvents, std::vector<std::string>(
                         {"Connected", "DataAvailable", "Error Pelm.Net.NetException 7 lost"}));
  EXPECT_EQ(error->refCount, 1) << "the sink dropped the reference it was handed";

  gRaising = NewMessageException("from Error");
  // From here on each handler call seems to raise, and what escapes goes to KeepUnhandled. Both
  // hooks are global, so they are put back straight after the one call that needs them.
  RuntimeSetExceptionHelper(RaisingHelper);
  SetUnhandledExceptionHook(KeepUnhandled);
  RuntimeLockObject(error);
  sink->Error(error);
  RuntimeSetExceptionHelper(nullptr);
  SetUnhandledExceptionHook(ReportUnhandledToStandardError);
  EXPECT_EQ(gUnhandled, gRaising);
  EXPECT_EQ(error->refCount, 1) << "dropped although the handler raised";
  // The count starts at 1, the helper adds one and KeepUnhandled another, and the sink gives back
  // the helper's, which leaves 2.
  EXPECT_EQ(gRaising->refCount, 2) << "the escaped exception was released";
  // gUnhandled and gRaising are the same object, and the two unlocks give up its two remaining
  // references.
  RuntimeUnlockObject(gUnhandled);
  RuntimeUnlockObject(gRaising);
  RuntimeUnlockObject(error);

  // Retain and Release on the sink count on the socket object itself, so holding the sink keeps
  // the socket alive.
  int32_t count = socket.Get()->refCount;
  sink->Retain();
  EXPECT_EQ(socket.Get()->refCount, count + 1);
  sink->Release();
  EXPECT_EQ(socket.Get()->refCount, count);
}

// A plain WinSock peer on 127.0.0.1.
class Peer {
 public:
  Peer() {
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
  }
  ~Peer() {
    Close(&connection_);
    Close(&listener_);
  }
  // The port in the address stays 0, so the system picks a free one. getsockname then tells which,
  // and ntohs turns it into host order for the caller.
  int Listen() {
    listener_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 1);
    int length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
  }
  // Blocks until a connection is there, so the test calls it only after the socket has reported
  // Connected. The system completes the connection from the listen queue, which is why that report
  // can come first.
  void Accept() { connection_ = accept(listener_, nullptr, nullptr); }
  void Send(const std::string& bytes) { send(connection_, bytes.data(), int(bytes.size()), 0); }
  // TCP may deliver the bytes in pieces, so this reads on until it has them all. On a close or an
  // error it stops and returns the shorter text. It blocks while it waits.
  std::string Receive(size_t count) {
    std::string bytes(count, '\0');
    size_t got = 0;
    while (got < count) {
      int n = recv(connection_, bytes.data() + got, int(count - got), 0);
      if (n <= 0) break;
      got += size_t(n);
    }
    return bytes.substr(0, got);
  }
  void CloseConnection() { Close(&connection_); }
  void CloseListener() { Close(&listener_); }

 private:
  // Marks the socket as closed, so the destructor can run after CloseConnection or CloseListener
  // without closing it twice.
  static void Close(SOCKET* s) {
    if (*s != INVALID_SOCKET) closesocket(*s);
    *s = INVALID_SOCKET;
  }
  SOCKET listener_ = INVALID_SOCKET;
  SOCKET connection_ = INVALID_SOCKET;
};

// Polls the sockets as the main loop does until `done` holds.
bool PollUntil(const std::function<bool()>& done) {
  return DeliverUntil(done, kDeliveryLimit, [] {
    PollSockets();
    return false;
  });
}

// Compares the whole text, so an error has to be given with its class, number and reason. Events
// aren't consumed: one seen earlier keeps matching until the list is cleared.
bool Saw(const std::string& event) {
  for (const std::string& seen : gEvents)
    if (seen == event) return true;
  return false;
}

TEST_F(PelmSocket, ARealSocketTalksToALoopbackPeer) {
  Peer peer;
  int port = peer.Listen();
  ObjectRef socket = NewSocket();
  TCPSocket_SetAddress(socket.Get(), TextOf("127.0.0.1").Buffer());
  TCPSocket_SetPort(socket.Get(), port);
  TCPSocket_Connect(socket.Get());
  ExpectNothingRaised();
  ASSERT_TRUE(PollUntil([] { return Saw("Connected"); })) << ::testing::PrintToString(gEvents);
  EXPECT_TRUE(TCPSocket_IsConnected(socket.Get()));
  // Handle type 1 has a value once connected, while type 2 answers 0 here.
  EXPECT_NE(TCPSocket_Handle(socket.Get(), 1), 0u);
  EXPECT_EQ(TCPSocket_Handle(socket.Get(), 2), 0u);
  peer.Accept();

  ObjectRef hello = OwnedBlock({'h', 'e', 'l', 'l', 'o'});
  TCPSocket_WriteData(socket.Get(), hello.Get());
  // Receive blocks this same thread, and no polling happens meanwhile, so these rounds give the
  // socket its chance to send first.
  for (int i = 0; i < 20; ++i) PollSockets();
  EXPECT_EQ(peer.Receive(5), "hello");
  peer.Send("abcdef");
  // Waits for all six bytes, since a first delivery might hold only some of them and the reads
  // below count on the full text.
  ASSERT_TRUE(PollUntil([&] { return TCPSocket_BytesAvailable(socket.Get()) == 6; }));
  EXPECT_TRUE(Saw("DataAvailable"));
  EXPECT_EQ(BytesOf(ObjectRef::Adopt(TCPSocket_ReadData(socket.Get(), 2))), Bytes({'a', 'b'}));
  // A count of 0 reads whatever is left, here the four bytes after the two already taken.
  EXPECT_EQ(BytesOf(ObjectRef::Adopt(TCPSocket_ReadData(socket.Get(), 0))), Bytes({'c', 'd', 'e', 'f'}));
  ExpectNothingRaised();

  peer.CloseConnection();
  ASSERT_TRUE(PollUntil([] { return Saw("Disconnected"); })) << ::testing::PrintToString(gEvents);
  EXPECT_FALSE(TCPSocket_IsConnected(socket.Get()));
  EXPECT_EQ(gEvents.front(), "ConfigureSocket");
  // An orderly close by the peer must end in Disconnected and not be reported as a lost
  // connection.
  EXPECT_FALSE(Saw("Error Pelm.Net.NetException 102 The connection was lost"));

  // Without this, events of the first connection would satisfy the wait below at once.
  gEvents.clear();
  peer.CloseListener();
  // Address and port are still set from the first connection, so this goes to the port whose
  // listener was just closed. The same object can be used again after a disconnect.
  TCPSocket_Connect(socket.Get());
  // The error is the second event of this attempt, so the wait asks for two before looking at
  // index 1.
  ASSERT_TRUE(PollUntil([] { return gEvents.size() >= 2; })) << ::testing::PrintToString(gEvents);
  EXPECT_EQ(gEvents[1], "Error Pelm.Net.NetException 103 The address could not be reached");
  EXPECT_FALSE(TCPSocket_IsConnected(socket.Get()));
}

}  // namespace
