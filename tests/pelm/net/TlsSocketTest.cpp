#include <winsock2.h>
#include <ws2tcpip.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/events/Events.h"
#include "core/exceptions/RuntimeException.h"
#include "net/PollSockets.h"
#include "pelm/PelmTestSupport.h"
#include "pelm/data/MemoryBlockSupport.h"
#include "pelm/net/SSLSettingsObject.h"
#include "pelm/net/TCPSocketObject.h"
#include "support/TestFolder.h"

namespace {

std::vector<std::string> gSeen;
void OnConnected(RuntimeObject*) { gSeen.push_back("Connected"); }
void OnData(RuntimeObject*) { gSeen.push_back("DataAvailable"); }
void OnError(RuntimeObject*, RuntimeObject* error) {
  gSeen.push_back("Error " + std::to_string(RuntimeExceptionErrorNumberGetter(error)) + " " +
                  ReasonOf(error));
}

// The host's openssl, started as Wine starts a Unix program: no handle to
// wait on, so its results are watched for; `timeout` ends it in any case.
const wchar_t kTimeout[] = L"Z:\\usr\\bin\\timeout";
const wchar_t kOpenssl[] = L"Z:\\usr\\bin\\openssl";

std::string UnixPath(const std::wstring& path) {
  using Convert = char* (*)(const wchar_t*);
  auto convert = reinterpret_cast<Convert>(
      GetProcAddress(GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name"));
  char* unix = convert ? convert(path.c_str()) : nullptr;
  std::string result = unix ? unix : "";
  if (unix) HeapFree(GetProcessHeap(), 0, unix);
  return result;
}

bool StartHostProgram(const std::string& arguments) {
  std::wstring command = L"/usr/bin/timeout 60 /usr/bin/openssl " + WideOf(arguments);
  STARTUPINFOW startup = {sizeof startup};
  PROCESS_INFORMATION process = {};
  if (!CreateProcessW(kTimeout, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process))
    return false;
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

// Asks `done` until it holds (each asking may connect once).
template <typename Done>
bool WaitFor(Done done, DWORD limit = 20000) {
  for (DWORD start = GetTickCount(); GetTickCount() - start < limit;) {
    if (done()) return true;
    PollSockets();
    Sleep(10);
  }
  return false;
}

int FreePort() {
  SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  sockaddr_in address = {};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
  int length = sizeof address;
  getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
  closesocket(s);
  return ntohs(address.sin_port);
}

bool Listening(int port) {
  SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  sockaddr_in address = {};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(u_short(port));
  bool connected = connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  closesocket(s);
  return connected;
}

bool Contains(const std::wstring& path, const char* text) {
  std::ifstream file(path.c_str(), std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str().find(text) != std::string::npos;
}

class PelmTlsSocket : public LayerTest {
 protected:
  ObjectRef NewSecureSocket(int port, bool validate) {
    ObjectRef socket = ObjectRef::Adopt(RuntimeNewObject(LayerClass("Pelm.Net.TCPSocket")));
    RuntimeAddEventHandler(socket.Get(), 1, reinterpret_cast<void*>(OnConnected), nullptr);
    RuntimeAddEventHandler(socket.Get(), 3, reinterpret_cast<void*>(OnData), nullptr);
    RuntimeAddEventHandler(socket.Get(), 4, reinterpret_cast<void*>(OnError), nullptr);
    ObjectRef settings = ObjectRef::Adopt(RuntimeNewObject(LayerClass("Pelm.Net.SSLSettings")));
    SSLSettings_SetValidateCertificates(settings.Get(), validate);
    TCPSocket_SetSSLSettings(socket.Get(), settings.Get());
    TCPSocket_SetAddress(socket.Get(), TextOf("127.0.0.1").Buffer());
    TCPSocket_SetPort(socket.Get(), port);
    return socket;
  }
  TestFolder folder_;
};

TEST_F(PelmTlsSocket, TalksTlsToAHostPeerAndChecksItsCertificate) {
  if (GetFileAttributesW(kOpenssl) == INVALID_FILE_ATTRIBUTES ||
      GetFileAttributesW(kTimeout) == INVALID_FILE_ATTRIBUTES)
    GTEST_SKIP() << "the host has no openssl to be the TLS peer";
  WSADATA data;
  WSAStartup(MAKEWORD(2, 2), &data);
  std::string key = UnixPath(folder_.Path(L"key.pem")), cert = UnixPath(folder_.Path(L"cert.pem"));
  ASSERT_TRUE(StartHostProgram("req -x509 -newkey rsa:2048 -nodes -subj /CN=qv-test -days 2 -keyout " +
                               key + " -out " + cert));
  ASSERT_TRUE(WaitFor([&] { return Contains(folder_.Path(L"cert.pem"), "END CERTIFICATE"); }));
  int port = FreePort();
  // One probe and two sockets, then the peer ends.
  ASSERT_TRUE(StartHostProgram("s_server -quiet -rev -naccept 3 -accept 127.0.0.1:" +
                               std::to_string(port) + " -cert " + cert + " -key " + key));
  ASSERT_TRUE(WaitFor([&] { return Listening(port); }));

  gSeen.clear();
  ObjectRef trusting = NewSecureSocket(port, false);
  TCPSocket_Connect(trusting.Get());
  ASSERT_TRUE(WaitFor([&] { return TCPSocket_IsConnected(trusting.Get()); }))
      << testing::PrintToString(gSeen);
  ObjectRef line = OwnedBlock({'h', 'e', 'l', 'l', 'o', '\n'});
  TCPSocket_WriteData(trusting.Get(), line.Get());
  ASSERT_TRUE(WaitFor([&] { return TCPSocket_BytesAvailable(trusting.Get()) >= 6; }))
      << testing::PrintToString(gSeen);
  EXPECT_EQ(BytesOf(ObjectRef::Adopt(TCPSocket_ReadData(trusting.Get(), 0))),
            Bytes({'o', 'l', 'l', 'e', 'h', '\n'}));
  EXPECT_EQ(gSeen.front(), "Connected");
  TCPSocket_Disconnect(trusting.Get());

  gSeen.clear();
  ObjectRef checking = NewSecureSocket(port, true);
  TCPSocket_Connect(checking.Get());
  ASSERT_TRUE(WaitFor([&] { return !gSeen.empty(); }));
  EXPECT_EQ(gSeen, std::vector<std::string>(
                       {"Error " + std::to_string(int32_t(CERT_E_UNTRUSTEDROOT)) +
                        " The secure connection failed"}))
      << "a self-signed certificate is not trusted";
  EXPECT_FALSE(TCPSocket_IsConnected(checking.Get()));
  ExpectNothingRaised();
}

}  // namespace
