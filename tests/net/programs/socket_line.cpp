// A TCPSocket of the program trades one line with the test's peer, driven by
// the main loop's socket polls: when the application opens it connects to
// "LocalHost" on the port in QV_TEST_PEER_PORT, sends a line once Connected,
// and when the answer's line has come in full it quits; its exit code is
// computed from the answer. Each event it sees is logged.
#include "qvclasskit.h"

extern "C" {
QVStringRecord* StringFromCString(const char* text);
QVStringRecord* SystemGetEnvVariable(RuntimeObject* system, QVStringRecord* name);
double StringVal(QVStringRecord* text);
QVStringRecord* StringMid3(QVStringRecord* text, int32_t start, int32_t length);
void TCPSocketAddressSetter(RuntimeObject* socket, QVStringRecord* text);
void SocketPortSetter(RuntimeObject* socket, int32_t unread, int32_t value);
void SocketConnect(RuntimeObject* socket);
void SocketWrite(RuntimeObject* socket, QVStringRecord* text);
void TCPSocketFlush(RuntimeObject* socket);
QVStringRecord* SocketReadAll(RuntimeObject* socket, RuntimeObject* encoding);
int32_t SocketBytesAvailable(RuntimeObject* socket);
int32_t socketLastErrorCode(RuntimeObject* socket);
}

namespace {

const char kPortVariable[] = "QV_TEST_PEER_PORT";
const char kHost[] = "LocalHost";
const char kRequest[] = "ping 21\n";
// "pong " and a number, then the line end.
constexpr int32_t kAnswerLength = 8;
constexpr int32_t kNumberStart = 6;

RuntimeClass* gLineSocket;
RuntimeObject* gSocket;
int32_t gExitCode = 1;

using qvkit::WithString;

void Connected(RuntimeObject* socket) {
  qvkit::Log("Connected");
  WithString(kRequest, [socket](QVStringRecord* request) { SocketWrite(socket, request); });
  TCPSocketFlush(socket);
}

void DataAvailable(RuntimeObject* socket) {
  qvkit::Log("DataAvailable");
  if (SocketBytesAvailable(socket) < kAnswerLength) return;
  QVStringRecord* answer = SocketReadAll(socket, nullptr);
  qvkit::LogString("read", answer);
  QVStringRecord* number = StringMid3(answer, kNumberStart, 2);
  gExitCode = static_cast<int32_t>(StringVal(number)) * 2;
  RuntimeUnlockString(number);
  RuntimeUnlockString(answer);
  QV_ApplicationQuit(0);
}

void Error(RuntimeObject* socket) {
  qvkit::LogNumber("Error", socketLastErrorCode(socket));
  gExitCode = 100 + socketLastErrorCode(socket);
  QV_ApplicationQuit(0);
}

void Open(RuntimeObject* app) {
  AppAutoCloseSetter(app, 0, 0);
  gSocket = RuntimeNewObject(gLineSocket);
  WithString(kHost, [](QVStringRecord* host) { TCPSocketAddressSetter(gSocket, host); });
  WithString(kPortVariable, [](QVStringRecord* name) {
    QVStringRecord* port = SystemGetEnvVariable(nullptr, name);
    SocketPortSetter(gSocket, 0, static_cast<int32_t>(StringVal(port)));
    RuntimeUnlockString(port);
  });
  SocketConnect(gSocket);
}

void Close(RuntimeObject* app) {
  qvkit::LogClose(app);
  RuntimeUnlockObject(gSocket);
}

const qvkit::Handler kSocketHandlers[] = {QVKIT_ON("Connected", Connected),
                                          QVKIT_ON("DataAvailable", DataAvailable),
                                          QVKIT_ON("Error", Error)};
const qvkit::Handler kAppHandlers[] = {QVKIT_ON("Open", Open), QVKIT_ON("Close", Close)};

}  // namespace

QV_MAIN {
  qvkit::MakeFrameworkClasses();
  gLineSocket = qvkit::MakeSubclass({"LineSocket", "TCPSocket", kSocketHandlers, 3, 0, nullptr});
  qvkit::RunApplication(qvkit::MakeAppClass(kAppHandlers, 2), qvkit::NoInitialization);
  return gExitCode;
}
