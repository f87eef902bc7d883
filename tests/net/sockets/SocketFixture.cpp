#include "net/sockets/SocketFixture.h"

#include <windows.h>

#include "core/exceptions/Raise.h"
#include "net/PollSockets.h"
#include "net/WinSock.h"
#include "support/Delivery.h"

std::function<void(RuntimeObject*, const std::string&)> gOnEvent;
bool gAbortSend = false;
bool gAddSocketGivesNil = false;

namespace {

void Log(RuntimeObject* object, const std::string& text) {
  EventLog().push_back({object, text});
  if (gOnEvent) gOnEvent(object, text);
}

int32_t LastError(RuntimeObject* object) { return socketLastErrorCode(object); }

void OnConnected(RuntimeObject* o) { Log(o, "Connected"); }
void OnDataAvailable(RuntimeObject* o) { Log(o, "DataAvailable"); }
void OnSendComplete(RuntimeObject* o, int32_t aborted) {
  Log(o, "SendComplete " + std::to_string(aborted & 0xFF));
}
uint8_t OnSendProgress(RuntimeObject* o, int32_t sent, int32_t left) {
  Log(o, "SendProgress " + std::to_string(sent) + " " + std::to_string(left));
  return gAbortSend;
}
void OnError(RuntimeObject* o) { Log(o, "Error " + std::to_string(LastError(o))); }
RuntimeObject* OnAddSocket(RuntimeObject* server) {
  Log(server, "AddSocket");
  return gAddSocketGivesNil ? nullptr : NewTCPSocket();
}
void OnServerError(RuntimeObject* o, int32_t code) { Log(o, "ServerError " + std::to_string(code)); }
void OnIPCError(RuntimeObject* o) {
  Log(o, "Error " + std::to_string(FieldsOf<IPCSocketFields>(o)->lastErrorCode));
}

struct EventSpec {
  const char* name;
  void* handler;
};

RuntimeClass* MakeClass(const char* name, RuntimeClass* base, uint32_t fieldBytes,
                        std::initializer_list<EventSpec> own, ObjectHook destructor = nullptr) {
  uint32_t inherited = base ? base->events.count : 0;
  RuntimeClass* cls =
      RuntimeNewClass(base, 0, 0, inherited + static_cast<uint32_t>(own.size()), 0, 0, 0);
  cls->name = name;
  cls->size = sizeof(RuntimeObject) + fieldBytes;
  cls->destructor = destructor;
  for (uint32_t i = 0; i < inherited; ++i) cls->events.items[i] = base->events.items[i];
  uint32_t position = inherited;
  for (const EventSpec& event : own) {
    cls->events.items[position].member.name = event.name;
    cls->events.items[position++].handler = event.handler;
  }
  return cls;
}

template <typename F>
void* Fn(F f) {
  return reinterpret_cast<void*>(f);
}

}  // namespace

const SocketClasses& Classes() {
  static SocketClasses classes = [] {
    SocketClasses c;
    c.core = MakeClass("SocketCore", nullptr, sizeof(SocketCoreFields),
                       {{"DataAvailable", Fn(OnDataAvailable)},
                        {"Error", Fn(OnError)},
                        {"SendComplete", Fn(OnSendComplete)}});
    c.tcp = MakeClass("TCPSocket", c.core, sizeof(TCPSocketFields),
                      {{"Connected", Fn(OnConnected)}, {"SendProgress", Fn(OnSendProgress)}},
                      RuntimeSocketDestructor);
    c.udp = MakeClass("UDPSocket", c.core, sizeof(UDPSocketFields), {}, RuntimeUDPSocketDestructor);
    c.server = MakeClass("ServerSocket", nullptr, sizeof(ServerSocketFields),
                         {{"AddSocket", Fn(OnAddSocket)}, {"Error", Fn(OnServerError)}},
                         RuntimeServerSocketDestructor);
    c.datagram = MakeClass("Datagram", nullptr, sizeof(DatagramFields), {});
    c.datagram->finalizer = RuntimeDatagramFinalizer;
    c.ipc = MakeClass("IPCSocket", nullptr, sizeof(IPCSocketFields),
                      {{"Connected", Fn(OnConnected)},
                       {"DataAvailable", Fn(OnDataAvailable)},
                       {"Error", Fn(OnIPCError)}});
    c.ipc->initializer = IPCSocketInitializer;
    c.ipc->finalizer = IPCSocketFinalizer;
    return c;
  }();
  return classes;
}

std::vector<LoggedEvent>& EventLog() {
  static std::vector<LoggedEvent> log;
  return log;
}

std::vector<std::string> EventsOf(RuntimeObject* object) {
  std::vector<std::string> texts;
  for (const LoggedEvent& e : EventLog())
    if (e.object == object) texts.push_back(e.text);
  return texts;
}

RuntimeObject* NewTCPSocket() {
  RuntimeObject* socket = RuntimeNewObject(Classes().tcp);
  RuntimeSocketConstructor(socket);
  return socket;
}

RuntimeObject* NewServerSocket(int32_t minimum, int32_t maximum) {
  RuntimeObject* server = RuntimeNewObject(Classes().server);
  ServerSocketFields* fields = FieldsOf<ServerSocketFields>(server);
  fields->minimumSocketsAvailable = minimum;
  fields->maximumSocketsConnected = maximum;
  RuntimeServerSocketConstructor(server);
  return server;
}

RuntimeObject* NewUDPSocket() {
  RuntimeObject* socket = RuntimeNewObject(Classes().udp);
  RuntimeUDPSocketConstructor(socket);
  return socket;
}

RuntimeObject* NewIPCSocket() { return RuntimeNewObject(Classes().ipc); }

void Drop(RuntimeObject* object) { RuntimeUnlockObject(object); }


bool PumpUntil(const std::function<bool()>& done, int milliseconds) {
  return DeliverUntil(done, static_cast<DWORD>(milliseconds), [] {
    bool delivered = DeliverOne();
    if (SocketsReady()) PollSockets();
    return delivered;
  });
}

namespace {

bool ReadableWithin(SOCKET descriptor, int milliseconds) {
  fd_set readable;
  FD_ZERO(&readable);
  FD_SET(descriptor, &readable);
  timeval limit = {milliseconds / 1000, (milliseconds % 1000) * 1000};
  return select(0, &readable, nullptr, nullptr, &limit) > 0;
}

}  // namespace

bool AwaitData(RuntimeObject* socket, int milliseconds) {
  return ReadableWithin(static_cast<SOCKET>(Core(socket)->core->Handle()), milliseconds);
}

RawSocket& RawSocket::operator=(RawSocket&& other) noexcept {
  Close();
  s_ = other.s_;
  other.s_ = INVALID_SOCKET;
  return *this;
}

namespace {

sockaddr_in Loopback(int port) {
  sockaddr_in address = {};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<u_short>(port));
  address.sin_addr.s_addr = inet_addr("127.0.0.1");
  return address;
}

}  // namespace

RawSocket RawSocket::Listener(int port) {
  RawSocket raw(socket(AF_INET, SOCK_STREAM, 0));
  sockaddr_in address = Loopback(port);
  if (bind(raw.s_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(raw.s_, 8) != 0)
    raw.Close();
  return raw;
}

RawSocket RawSocket::Client(int port) {
  RawSocket raw(socket(AF_INET, SOCK_STREAM, 0));
  sockaddr_in address = Loopback(port);
  if (connect(raw.s_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) raw.Close();
  return raw;
}

RawSocket RawSocket::Datagram(int port) {
  RawSocket raw(socket(AF_INET, SOCK_DGRAM, 0));
  sockaddr_in address = Loopback(port);
  if (bind(raw.s_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) raw.Close();
  return raw;
}

int RawSocket::Port() const {
  sockaddr_in address = {};
  int length = sizeof address;
  getsockname(s_, reinterpret_cast<sockaddr*>(&address), &length);
  return ntohs(address.sin_port);
}

RawSocket RawSocket::Accept() { return RawSocket(accept(s_, nullptr, nullptr)); }

void RawSocket::Send(const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    int n = send(s_, bytes.data() + done, static_cast<int>(bytes.size() - done), 0);
    if (n <= 0) return;
    done += n;
  }
}

std::string RawSocket::Receive(size_t count) {
  std::string bytes;
  char buffer[65536];
  while (bytes.size() < count) {
    size_t want = count - bytes.size() < sizeof buffer ? count - bytes.size() : sizeof buffer;
    int n = recv(s_, buffer, static_cast<int>(want), 0);
    if (n <= 0) break;
    bytes.append(buffer, n);
  }
  return bytes;
}

bool RawSocket::Readable(int milliseconds) { return ReadableWithin(s_, milliseconds); }

void RawSocket::Close() {
  if (s_ != INVALID_SOCKET) closesocket(s_);
  s_ = INVALID_SOCKET;
}

void SocketTest::SetUp() {
  WSADATA data;
  WSAStartup(0x0202, &data);
  MakeSocketsReady();
  Classes();
  EventLog().clear();
  gOnEvent = nullptr;
  gAbortSend = gAddSocketGivesNil = false;
}

void SocketTest::TearDown() {
  gOnEvent = nullptr;
  WSACleanup();
}
