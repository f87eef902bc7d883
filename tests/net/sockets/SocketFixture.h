#pragma once
#include <winsock2.h>
#include <ws2tcpip.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/objects/RuntimeClass.h"
#include "core/objects/RuntimeObject.h"
#include "net/socketclasses/SocketExports.h"
#include "net/socketclasses/SocketObjects.h"
#include "net/NetTestText.h"
#include "net/sockets/SocketCoreBase.h"
#include "strings/classic/StringRecord.h"

// The program's socket classes, made once per process as compiled code makes
// them (the class references keep them), with handlers that log each event.
struct SocketClasses {
  RuntimeClass* core;
  RuntimeClass* tcp;
  RuntimeClass* udp;
  RuntimeClass* server;
  RuntimeClass* datagram;
  RuntimeClass* ipc;
};
const SocketClasses& Classes();

// What the handlers saw, in order ("Connected", "Error 102", ...), with the
// object each came from.
struct LoggedEvent {
  RuntimeObject* object;
  std::string text;
};
std::vector<LoggedEvent>& EventLog();
std::vector<std::string> EventsOf(RuntimeObject* object);
// Called from inside a handler, after it has logged; cleared by the fixture.
extern std::function<void(RuntimeObject*, const std::string&)> gOnEvent;
// SendProgress answers this; AddSocket gives a new TCPSocket unless told not to.
extern bool gAbortSend;
extern bool gAddSocketGivesNil;

RuntimeObject* NewTCPSocket();
RuntimeObject* NewServerSocket(int32_t minimum, int32_t maximum);
RuntimeObject* NewUDPSocket();
RuntimeObject* NewIPCSocket();
// The object's last reference dropped, as compiled code drops it.
void Drop(RuntimeObject* object);

inline SocketCoreFields* Core(RuntimeObject* socket) { return FieldsOf<SocketCoreFields>(socket); }

// Messages and socket polls until the condition holds or the deadline passes.
bool PumpUntil(const std::function<bool()>& done, int milliseconds = 10000);
// Waits until data has come for the socket from the network, before a poll
// would see it; false when none came within the time.
bool AwaitData(RuntimeObject* socket, int milliseconds = 10000);

// A plain blocking WinSock peer on 127.0.0.1, never through the library.
class RawSocket {
 public:
  RawSocket() = default;
  explicit RawSocket(SOCKET s) : s_(s) {}
  ~RawSocket() { Close(); }
  RawSocket(RawSocket&& other) noexcept : s_(other.s_) { other.s_ = INVALID_SOCKET; }
  RawSocket& operator=(RawSocket&& other) noexcept;
  static RawSocket Listener(int port = 0);  // port 0: any free one
  static RawSocket Client(int port);
  static RawSocket Datagram(int port = 0);
  int Port() const;
  RawSocket Accept();
  void Send(const std::string& bytes);
  std::string Receive(size_t count);  // exactly count bytes, or what came before a close
  bool Readable(int milliseconds);
  void Close();
  SOCKET Handle() const { return s_; }

 private:
  SOCKET s_ = INVALID_SOCKET;
};

class SocketTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};
