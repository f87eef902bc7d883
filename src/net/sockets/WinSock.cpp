#include "net/sockets/WinSockEntries.h"

#include <windows.h>

namespace {

WinSockEntries gEntries;
NetworkInfoEntries gInfoEntries;
HMODULE gWsock = nullptr, gWs2 = nullptr;
HMODULE gInfoWsock = nullptr, gInfoWs2 = nullptr;
bool gLoadTried = false, gLoadResult = false;
bool gSocketsReady = false;

template <typename Fn>
bool Resolve(HMODULE module, const char* name, Fn& slot) {
  slot = reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)));
  return slot != nullptr;
}

using NameInfoFn = int(WSAAPI*)(const sockaddr*, socklen_t, char*, DWORD, char*, DWORD, int);

NameInfoFn NameInfoEntry() {
  static NameInfoFn entry = [] {
    HMODULE ws2 = GetModuleHandleA("ws2_32.dll");
    if (!ws2) ws2 = LoadLibraryA("ws2_32.dll");
    NameInfoFn found = nullptr;
    if (ws2) Resolve(ws2, "getnameinfo", found);
    return found;
  }();
  return entry;
}

}  // namespace

int32_t AddressNameInfo(int32_t family, const void* address, char* buffer, uint32_t size,
                        bool nameRequired) {
  NameInfoFn nameInfo = NameInfoEntry();
  if (!nameInfo || !address || !buffer) return -1;
  sockaddr_in6 socketAddress = {};
  socketAddress.sin6_family = static_cast<ADDRESS_FAMILY>(family);
  int length = sizeof(sockaddr_in6);
  if (family == AF_INET) {
    reinterpret_cast<sockaddr_in*>(&socketAddress)->sin_addr = *static_cast<const in_addr*>(address);
    length = sizeof(sockaddr_in);
  } else {
    socketAddress.sin6_addr = *static_cast<const in6_addr*>(address);
  }
  return nameInfo(reinterpret_cast<sockaddr*>(&socketAddress), length, buffer, size, nullptr,
                     0, nameRequired ? NI_NAMEREQD : NI_NUMERICHOST);
}

namespace {

int32_t NumericText(int32_t family, const void* address, char* buffer, uint32_t size) {
  return AddressNameInfo(family, address, buffer, size, false);
}

bool LoadEntries(HMODULE w, HMODULE w2) {
  WinSockEntries& e = gEntries;
  // Without these four nothing else is tried.
  if (!(Resolve(w, "WSAGetLastError", e.WSAGetLastError) & Resolve(w, "WSAStartup", e.WSAStartup) &
        Resolve(w, "WSACleanup", e.WSACleanup) & Resolve(w, "__WSAFDIsSet", e.WSAFDIsSet)))
    return false;
  WSADATA data;
  e.WSAStartup(0x0101, &data);
  bool needed = Resolve(w, "gethostbyname", e.gethostbyname) & Resolve(w, "htons", e.htons) &
                Resolve(w, "htonl", e.htonl);
  Resolve(w, "ntohs", e.ntohs);
  Resolve(w, "ntohl", e.ntohl);
  needed &= Resolve(w, "inet_ntoa", e.inet_ntoa) & Resolve(w, "select", e.select) &
            Resolve(w, "send", e.send) & Resolve(w, "bind", e.bind) &
            Resolve(w, "connect", e.connect) & Resolve(w, "listen", e.listen) &
            Resolve(w, "accept", e.accept) & Resolve(w, "recv", e.recv) &
            Resolve(w, "socket", e.socket) & Resolve(w, "getpeername", e.getpeername) &
            Resolve(w, "getsockname", e.getsockname) & Resolve(w, "recvfrom", e.recvfrom) &
            Resolve(w, "sendto", e.sendto) & Resolve(w, "inet_addr", e.inet_addr) &
            Resolve(w2, "getsockopt", e.getsockopt) & Resolve(w2, "setsockopt", e.setsockopt);
  Resolve(w2, "getaddrinfo", e.getaddrinfo);
  Resolve(w2, "freeaddrinfo", e.freeaddrinfo);
  needed &= Resolve(w, "ioctlsocket", e.ioctlNonBlocking) &
            Resolve(w, "ioctlsocket", e.ioctlPending) & Resolve(w, "closesocket", e.closesocket);
  e.numericAddressText = NumericText;
  return needed;
}

void FreeBoth(HMODULE& a, HMODULE& b) {
  if (a) FreeLibrary(a);
  if (b) FreeLibrary(b);
  a = b = nullptr;
}

}  // namespace

bool LoadWinSock() {
  if (gLoadTried) return gLoadResult;
  gLoadTried = true;
  gWsock = LoadLibraryA("wsock32.dll");
  gWs2 = LoadLibraryA("ws2_32.dll");
  gLoadResult = gWsock && gWs2 && LoadEntries(gWsock, gWs2);
  return gLoadResult;
}

bool LoadWinSockForNetworkInfo() {
  if (gSocketsReady) return true;
  if (!gInfoWsock) gInfoWsock = LoadLibraryA("wsock32.dll");
  if (!gInfoWs2) gInfoWs2 = LoadLibraryA("ws2_32.dll");
  if (!gInfoWsock || !gInfoWs2) return false;
  Resolve(gInfoWsock, "gethostname", gInfoEntries.gethostname);
  Resolve(gInfoWsock, "gethostbyname", gInfoEntries.gethostbyname);
  Resolve(gInfoWsock, "inet_addr", gInfoEntries.inet_addr);
  return true;
}

bool SocketsReady() { return gSocketsReady; }

bool MakeSocketsReady() {
  if (!gSocketsReady && LoadWinSock() && LoadWinSockForNetworkInfo()) gSocketsReady = true;
  return gSocketsReady;
}

// Forgets every entry as well: a later use loads the libraries again rather
// than calling into ones that are gone.
void UnloadWinSock() {
  if (!gSocketsReady) return;
  gEntries.WSACleanup();
  FreeBoth(gWsock, gWs2);
  FreeBoth(gInfoWsock, gInfoWs2);
  gEntries = WinSockEntries();
  gInfoEntries = NetworkInfoEntries();
  gLoadTried = gLoadResult = gSocketsReady = false;
}

const WinSockEntries& WinSock() { return gEntries; }
const NetworkInfoEntries& NetworkInfoWinSock() { return gInfoEntries; }

int32_t LastSocketError() { return gEntries.WSAGetLastError() - 10000; }

bool ResolveIPv4(const char* text, uint32_t* address) {
  *address = gEntries.inet_addr(text);
  if (*address != INADDR_NONE) return true;
  hostent* host = gEntries.gethostbyname(text);
  if (!host || !host->h_addr_list || !host->h_addr_list[0]) return false;
  *address = *reinterpret_cast<const uint32_t*>(host->h_addr_list[0]);
  return true;
}
