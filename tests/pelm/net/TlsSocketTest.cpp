/*
 * Drives Pelm.Net.TCPSocket through real TLS handshakes with an openssl server on the host, and
 * skips where that server is absent. A test makes a self-signed certificate, starts the peer,
 * builds a socket whose handlers append to gSeen, connects, and polls until an event or a state
 * shows up. gSeen is shared by all sockets, so it is cleared before each connection. The order is
 * fixed: the certificate must be completely written before the peer reads it, and the peer must
 * listen before a socket connects.
 */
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
#include "support/CaseName.h"
#include "support/Delivery.h"
#include "support/TestFolder.h"

namespace {

// Events in order of arrival. It is a global because the handlers are plain functions that receive
// no test context.
std::vector<std::string> gSeen;
void OnConnected(RuntimeObject*) { gSeen.push_back("Connected"); }
void OnData(RuntimeObject*) { gSeen.push_back("DataAvailable"); }
// Number and reason go into one string, so a test can compare the whole failure with a single
// expected entry.
void OnError(RuntimeObject*, RuntimeObject* error) {
  gSeen.push_back("Error " + std::to_string(RuntimeExceptionErrorNumberGetter(error)) + " " +
                  ReasonOf(error));
}

// The host's openssl, started as Wine starts a Unix program: no handle to
// wait on, so its results are watched for; `timeout` ends it in any case.
const wchar_t kTimeout[] = L"Z:\\usr\\bin\\timeout";
const wchar_t kOpenssl[] = L"Z:\\usr\\bin\\openssl";

// Wine's kernel32 exports this conversion and Windows' own does not, so it is looked up at run
// time; without it the result is an empty string.
std::string UnixPath(const std::wstring& path) {
  using Convert = char* (*)(const wchar_t*);
  auto convert = reinterpret_cast<Convert>(
      GetProcAddress(GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name"));
  char* unix = convert ? convert(path.c_str()) : nullptr;
  std::string result = unix ? unix : "";
  // The converted path was allocated on the process heap, so it goes back there once it has been
  // copied into the result.
  if (unix) HeapFree(GetProcessHeap(), 0, unix);
  return result;
}

// True means only that the process was created. Its exit code is not collected, so a caller
// follows up with WaitFor on something the program visibly does.
bool StartHostProgram(const std::string& arguments) {
  // CreateProcessW may write into its command line, hence a mutable string and not a literal. The
  // 60 seconds also end a server that never receives its full number of connections.
  std::wstring command = L"/usr/bin/timeout 60 /usr/bin/openssl " + WideOf(arguments);
  STARTUPINFOW startup = {sizeof startup};
  PROCESS_INFORMATION process = {};
  if (!CreateProcessW(kTimeout, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process))
    return false;
  // Closing the handles does not end the process; it runs on by itself.
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

// Asks `done` until it holds (each asking may connect once), polling the
// sockets in between.
template <typename Done>
bool WaitFor(Done done, DWORD limit = 20000) {
  return DeliverUntil(done, limit, [] {
    PollSockets();
    return false;
  });
}

// The port stays zero in the bound address, which makes the system pick a free one; getsockname
// then reads which. The socket is closed before returning because the peer has to bind the same
// port. Winsock must already be started.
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

// A completed connect is the proof of listening. It uses up one of the connections the peer
// accepts, so the count given to StartPeer has to include it; refused attempts cost nothing.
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

// A file that does not exist yet or cannot be opened reads as empty and gives false, so this can
// be asked repeatedly while another process is still writing.
bool Contains(const std::wstring& path, const char* text) {
  std::ifstream file(path.c_str(), std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str().find(text) != std::string::npos;
}

// Wine's ntdll exports this function; Windows' own does not.
bool UnderWine() { return GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr; }

// Wine normally maps drive Z: to the host's root folder, which is how a Windows call can see the
// Unix programs. Both are needed, since openssl is started through timeout.
bool HostHasOpenssl() {
  return GetFileAttributesW(kOpenssl) != INVALID_FILE_ATTRIBUTES &&
         GetFileAttributesW(kTimeout) != INVALID_FILE_ATTRIBUTES;
}

// Prepares both ends of a connection: certificate and server on the host, socket in this process.
// The key and certificate live in the test's own folder.
class PelmTlsSocket : public LayerTest {
 protected:
  // A self-signed certificate for the peer, as Unix paths.
  bool MakeCertificate(std::string* key, std::string* cert) {
    *key = UnixPath(folder_.Path(L"key.pem"));
    *cert = UnixPath(folder_.Path(L"cert.pem"));
    // Waiting for the END line, not just for the file, keeps the peer from reading half a
    // certificate. The -nodes option leaves the key unencrypted, so the server needs no
    // passphrase.
    return StartHostProgram("req -x509 -newkey rsa:2048 -nodes -subj /CN=qv-test -days 2 -keyout " + *key +
                            " -out " + *cert) &&
           WaitFor([&] { return Contains(folder_.Path(L"cert.pem"), "END CERTIFICATE"); });
  }
  // The peer on a free port, reversing each line, for `accepts` connections
  // (one of them the probe that sees it listen); 0 when it did not start.
  int StartPeer(const std::string& key, const std::string& cert, int accepts, const std::string& options = "") {
    // FreePort and Listening create sockets, so Winsock has to be started first. Starting it again
    // for a later peer is allowed.
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
    int port = FreePort();
    // With -rev the server answers per line, so what a test sends must end in a newline. If the
    // server never listens, the wait runs to its limit and the result is 0, which the tests assert
    // against.
    if (!StartHostProgram("s_server -quiet -rev -naccept " + std::to_string(accepts) + " -accept 127.0.0.1:" +
                          std::to_string(port) + " -cert " + cert + " -key " + key + " " + options) ||
        !WaitFor([&] { return Listening(port); }))
      return 0;
    return port;
  }
  // Returns a configured socket that is not yet connected, so a test can still change its
  // settings. The handlers are attached here, before any connect, so that no early event is
  // missed.
  ObjectRef NewSecureSocket(int port, bool validate) {
    ObjectRef socket = ObjectRef::Adopt(RuntimeNewObject(LayerClass("Pelm.Net.TCPSocket")));
    // The numbers 1, 3 and 4 select the socket's events, and each must match the handler beside
    // it: the text in gSeen comes from the handler, not from the event.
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

// Two sockets meet the same certificate. With validation off the connection must carry data both
// ways; with validation on it must fail with one error and nothing else.
TEST_F(PelmTlsSocket, TalksTlsToAHostPeerAndChecksItsCertificate) {
  if (!HostHasOpenssl()) GTEST_SKIP() << "the host has no openssl to be the TLS peer";
  std::string key, cert;
  ASSERT_TRUE(MakeCertificate(&key, &cert));
  // One probe and two sockets, then the peer ends.
  int port = StartPeer(key, cert, 3);
  ASSERT_NE(port, 0);

  gSeen.clear();
  ObjectRef trusting = NewSecureSocket(port, false);
  TCPSocket_Connect(trusting.Get());
  ASSERT_TRUE(WaitFor([&] { return TCPSocket_IsConnected(trusting.Get()); }))
      << testing::PrintToString(gSeen);
  ObjectRef line = OwnedBlock({'h', 'e', 'l', 'l', 'o', '\n'});
  TCPSocket_WriteData(trusting.Get(), line.Get());
  // TCP may deliver the reply in pieces, so the test waits for all six bytes: "hello" and its
  // newline come back as "olleh" and a newline.
  ASSERT_TRUE(WaitFor([&] { return TCPSocket_BytesAvailable(trusting.Get()) >= 6; }))
      << testing::PrintToString(gSeen);
  // Asking for 0 bytes is expected to return everything that has arrived.
  EXPECT_EQ(BytesOf(ObjectRef::Adopt(TCPSocket_ReadData(trusting.Get(), 0))),
            Bytes({'o', 'l', 'l', 'e', 'h', '\n'}));
  // Only the first entry is checked, because the number of DataAvailable events after it depends
  // on how the reply arrives.
  EXPECT_EQ(gSeen.front(), "Connected");
  TCPSocket_Disconnect(trusting.Get());

  gSeen.clear();
  ObjectRef checking = NewSecureSocket(port, true);
  TCPSocket_Connect(checking.Get());
  // Waits for any event, since this socket is not expected to connect. The full comparison below
  // then also rules out a Connected before the error.
  ASSERT_TRUE(WaitFor([&] { return !gSeen.empty(); }));
  // The handler prints the error number as a signed value, so the constant is brought to int32_t
  // too: 0x800B0109 prints as -2146762487.
  EXPECT_EQ(gSeen, std::vector<std::string>(
                       {"Error " + std::to_string(int32_t(CERT_E_UNTRUSTEDROOT)) +
                        " The secure connection failed"}))
      << "a self-signed certificate is not trusted";
  EXPECT_FALSE(TCPSocket_IsConnected(checking.Get()));
  ExpectNothingRaised();
}

// One row of the table: a server limited to one protocol version, the client's security level, and
// whether the two should agree.
struct LevelCase {
  const char* name;
  const char* peerVersion;  // the one protocol version the peer speaks
  uint32_t level;
  bool connects;
};

// openssl's own security level 0 lets its peer speak the older versions.
std::string PeerOptions(const std::string& version) {
  // For "tls1" this gives "-tls1 -cipher DEFAULT@SECLEVEL=0", for "tls1_2" just "-tls1_2". Without
  // the cipher part openssl itself could refuse the old versions, and a refusal would say nothing
  // about the socket's level.
  return "-" + version + (version == "tls1" || version == "tls1_1" ? " -cipher DEFAULT@SECLEVEL=0" : "");
}

// The base fixture is already a test class, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second test base.
class SecurityLevels : public PelmTlsSocket, public testing::WithParamInterface<LevelCase> {};

TEST_P(SecurityLevels, AllowTheirProtocolVersionsOnly) {
  const LevelCase& c = GetParam();
  if (!HostHasOpenssl()) GTEST_SKIP() << "the host has no openssl to be the TLS peer";
  // The std::string makes this compare characters; two plain char pointers would be compared as
  // addresses.
  if (c.peerVersion == std::string("tls1_3") && UnderWine())
    GTEST_SKIP() << "Wine's Schannel negotiates no TLS 1.3 (its handshake fails)";
  std::string key, cert;
  ASSERT_TRUE(MakeCertificate(&key, &cert));
  // Two connections: the probe and the one socket under test.
  int port = StartPeer(key, cert, 2, PeerOptions(c.peerVersion));
  ASSERT_NE(port, 0);
  gSeen.clear();
  ObjectRef socket = NewSecureSocket(port, false);
  // The level is changed on the settings the socket hands out, and before connecting, because the
  // handshake is what it has to influence.
  ObjectRef settings = ObjectRef::Adopt(TCPSocket_SSLSettings(socket.Get()));
  SSLSettings_SetSecurityLevel(settings.Get(), c.level);
  TCPSocket_Connect(socket.Get());
  ASSERT_TRUE(WaitFor([&] { return !gSeen.empty(); }));
  if (c.connects) {
    // Compared before anything is sent, while no reply can have added a DataAvailable entry.
    EXPECT_EQ(gSeen, std::vector<std::string>({"Connected"}));
    ObjectRef line = OwnedBlock({'t', 'l', 's', '\n'});
    TCPSocket_WriteData(socket.Get(), line.Get());
    ASSERT_TRUE(WaitFor([&] { return TCPSocket_BytesAvailable(socket.Get()) >= 4; }))
        << testing::PrintToString(gSeen);
    EXPECT_EQ(BytesOf(ObjectRef::Adopt(TCPSocket_ReadData(socket.Get(), 0))), Bytes({'s', 'l', 't', '\n'}));
    TCPSocket_Disconnect(socket.Get());
  } else {
    ASSERT_EQ(gSeen.size(), 1u);
    // Searching backwards from position 0 can match only at the start of the string. The number
    // and reason after "Error " are left open here.
    EXPECT_EQ(gSeen[0].rfind("Error ", 0), 0u) << gSeen[0];
    EXPECT_FALSE(TCPSocket_IsConnected(socket.Get()));
  }
  ExpectNothingRaised();
}

// Neighbouring rows mark the lowest version a level takes: level 2 refuses TLS 1.0 and takes 1.1,
// level 3 refuses 1.1 and takes 1.2. Level 3 with TLS 1.3 shows that a level sets a minimum, not
// one exact version. The ends are clamped: 0 acts as 1, and 99 refuses TLS 1.2 just as 5 does.
INSTANTIATE_TEST_SUITE_P(
    Table, SecurityLevels,
    testing::Values(LevelCase{"level 0 counts as 1", "tls1", 0, true},
                    LevelCase{"level 1 takes TLS 1.0", "tls1", 1, true},
                    LevelCase{"level 2 refuses TLS 1.0", "tls1", 2, false},
                    LevelCase{"level 2 takes TLS 1.1", "tls1_1", 2, true},
                    LevelCase{"level 3 refuses TLS 1.1", "tls1_1", 3, false},
                    LevelCase{"level 3 takes TLS 1.2", "tls1_2", 3, true},
                    LevelCase{"the default level takes TLS 1.2", "tls1_2", 4, true},
                    LevelCase{"level 5 refuses TLS 1.2", "tls1_2", 5, false},
                    LevelCase{"level 5 takes TLS 1.3", "tls1_3", 5, true},
                    LevelCase{"level 3 takes TLS 1.3", "tls1_3", 3, true},
                    LevelCase{"a level past 5 counts as 5", "tls1_2", 99, false}),
    CaseName());

}  // namespace
