#include "net/info/NetworkInfo.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "net/info/MacAddressText.h"
#include "net/sockets/WinSockEntries.h"
#include "strings/encodings/EncodingConversion.h"

// After the WinSock header: the adapter records need its types.
#include <iphlpapi.h>

namespace {

constexpr uint32_t kLoopbackAdapterType = 24;
constexpr uint32_t kLocalHost = 0x0100007F;  // 127.0.0.1 in network order

template <typename Fn>
Fn LibraryEntry(const char* library, const char* name) {
  HMODULE module = LoadLibraryA(library);
  return module ? reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)))
                : nullptr;
}

using GetAdaptersInfoFn = DWORD(WINAPI*)(IP_ADAPTER_INFO*, ULONG*);
using GetNetworkParamsFn = DWORD(WINAPI*)(FIXED_INFO*, ULONG*);
using IsNetworkAliveFn = BOOL(WINAPI*)(DWORD*);

GetAdaptersInfoFn AdaptersInfoEntry() {
  static GetAdaptersInfoFn entry = LibraryEntry<GetAdaptersInfoFn>("iphlpapi.dll", "GetAdaptersInfo");
  return entry;
}

// The second table's entries, loaded on first need.
const NetworkInfoEntries& InfoTable() {
  if (!NetworkInfoWinSock().inet_addr) LoadWinSockForNetworkInfo();
  return NetworkInfoWinSock();
}

// GetAdaptersInfo's list in a malloc block, or null.
IP_ADAPTER_INFO* AdapterList() {
  GetAdaptersInfoFn getAdaptersInfo = AdaptersInfoEntry();
  ULONG size = 0;
  if (!getAdaptersInfo || getAdaptersInfo(nullptr, &size) != ERROR_BUFFER_OVERFLOW || !size)
    return nullptr;
  auto* list = static_cast<IP_ADAPTER_INFO*>(std::malloc(size));
  if (list && getAdaptersInfo(list, &size) != NO_ERROR) {
    std::free(list);
    list = nullptr;
  }
  return list;
}

// Copies the n-th non-loopback adapter, or with byAddress the first whose
// first address is the one given.
bool FindAdapter(int32_t n, bool byAddress, uint32_t address, IP_ADAPTER_INFO* record) {
  IP_ADAPTER_INFO* list = AdapterList();
  bool found = false;
  int32_t position = 0;
  for (IP_ADAPTER_INFO* a = list; a && !found; a = a->Next) {
    if (a->Type == kLoopbackAdapterType) continue;
    found = byAddress ? DottedAddress(a->IpAddressList.IpAddress.String) == address : position == n;
    if (found) *record = *a;
    ++position;
  }
  std::free(list);
  return found;
}

// The adapter at the index, or for -1 the one carrying the host's address.
bool AdapterAt(int32_t index, IP_ADAPTER_INFO* record) {
  if (index == -1) return FindAdapter(0, true, LocalHostAddress(), record);
  return index >= 0 && FindAdapter(index, false, 0, record);
}

MORVstring AsciiText(const char* text) { return MORVstring(text, kEncodingASCII); }

// The text's bytes as the C calls take them.
MORVstring CText(const MORVstring& text) { return ConvertStringEncoding(kEncodingASCII, text); }

const char* Bytes(const MORVstring& text) { return reinterpret_cast<const char*>(text.DataPtr()); }

const void* AddressField(const sockaddr* address) {
  if (address->sa_family == AF_INET) return &reinterpret_cast<const sockaddr_in*>(address)->sin_addr;
  return &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
}

bool HaveAddressInfo() {
  MakeSocketsReady();
  return WinSock().getaddrinfo && WinSock().freeaddrinfo;
}

addrinfo* AddressInfo(const MORVstring& text, int32_t flags) {
  addrinfo hints = {};
  hints.ai_flags = flags;
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* list = nullptr;
  if (WinSock().getaddrinfo(Bytes(CText(text)), nullptr, &hints, &list) != 0) return nullptr;
  return list;
}

MORVstring ForwardWithAddressInfo(const MORVstring& name) {
  addrinfo* list = AddressInfo(name, 0);
  if (!list) return AsciiText("");
  MORVstring result = name;
  for (addrinfo* entry = list; entry; entry = entry->ai_next) {
    if (!entry->ai_addr) continue;
    bool v4 = entry->ai_family == AF_INET;
    char text[46] = {};
    if (NumericAddressText(entry->ai_family, AddressField(entry->ai_addr), text, sizeof text) == 0)
      result = MORVstring(text, kEncodingUTF8);
    else if (v4 && WinSock().inet_ntoa)
      result = AsciiText(WinSock().inet_ntoa(reinterpret_cast<sockaddr_in*>(entry->ai_addr)->sin_addr));
    if (v4) break;
  }
  WinSock().freeaddrinfo(list);
  return result;
}

MORVstring ReverseWithAddressInfo(const MORVstring& address) {
  addrinfo* list = AddressInfo(address, AI_PASSIVE | AI_CANONNAME);
  if (!list) return AsciiText("");
  char name[1025] = {};
  if (list->ai_addr)
    SocketAddressName(list->ai_family, AddressField(list->ai_addr), name, sizeof name, true);
  WinSock().freeaddrinfo(list);
  if (!name[0]) return address;
  return MORVstring(name, SystemTextEncoding());
}

}  // namespace

uint32_t LocalHostAddress() {
  const NetworkInfoEntries& entries = InfoTable();
  char name[255] = {};
  if (!entries.gethostname || !entries.gethostbyname ||
      entries.gethostname(name, sizeof name - 1) != 0)
    return kLocalHost;
  hostent* host = entries.gethostbyname(name);
  if (!host || !host->h_addr_list || !host->h_addr_list[0]) return kLocalHost;
  return *reinterpret_cast<const uint32_t*>(host->h_addr_list[0]);
}

int32_t NetworkInterfaceCount() {
  IP_ADAPTER_INFO* list = AdapterList();
  int32_t count = 0;
  for (IP_ADAPTER_INFO* a = list; a; a = a->Next)
    if (a->Type != kLoopbackAdapterType) ++count;
  std::free(list);
  return count;
}

uint32_t InterfaceIPAddress(int32_t index) {
  IP_ADAPTER_INFO record;
  if (index != -1 && FindAdapter(index, false, 0, &record))
    return DottedAddress(record.IpAddressList.IpAddress.String);
  return LocalHostAddress();
}

uint32_t InterfaceSubnetMask(int32_t index) {
  IP_ADAPTER_INFO record;
  return AdapterAt(index, &record) ? DottedAddress(record.IpAddressList.IpMask.String) : 0;
}

uint32_t InterfaceRouterAddress(int32_t index) {
  IP_ADAPTER_INFO record;
  return AdapterAt(index, &record) ? DottedAddress(record.GatewayList.IpAddress.String) : 0;
}

MORVstring InterfaceMACAddressText(int32_t index) {
  IP_ADAPTER_INFO record;
  if (!AdapterAt(index, &record)) return AsciiText("");
  char text[kMacTextCapacity];
  MacAddressText(record.Address, record.AddressLength, text);
  return AsciiText(text);
}

void* NetworkParamsBlock() {
  static GetNetworkParamsFn getNetworkParams =
      LibraryEntry<GetNetworkParamsFn>("iphlpapi.dll", "GetNetworkParams");
  ULONG size = 0;
  if (!getNetworkParams || getNetworkParams(nullptr, &size) != ERROR_BUFFER_OVERFLOW) return nullptr;
  void* block = GlobalAlloc(GPTR, size);
  if (block && getNetworkParams(static_cast<FIXED_INFO*>(block), &size) != NO_ERROR) {
    GlobalFree(block);
    block = nullptr;
  }
  return block;
}

bool CheckNetworkAlive(const MORVstring&) {
  HMODULE sens = LoadLibraryA("SensApi.dll");
  if (!sens) return false;
  auto isNetworkAlive =
      reinterpret_cast<IsNetworkAliveFn>(reinterpret_cast<void*>(GetProcAddress(sens, "IsNetworkAlive")));
  DWORD flags = 0;
  bool alive = isNetworkAlive && isNetworkAlive(&flags);
  FreeLibrary(sens);
  return alive;
}

MORVstring ForwardDNSLookup(const MORVstring& name) {
  if (HaveAddressInfo()) return ForwardWithAddressInfo(name);
  if (!SocketsReady()) return AsciiText("");
  hostent* host = WinSock().gethostbyname(Bytes(CText(name)));
  if (!host || !host->h_addr_list || !host->h_addr_list[0]) return name;
  return AsciiText(WinSock().inet_ntoa(*reinterpret_cast<in_addr*>(host->h_addr_list[0])));
}

MORVstring ReverseDNSLookup(const MORVstring& address) {
  if (HaveAddressInfo()) return ReverseWithAddressInfo(address);
  if (!SocketsReady()) return AsciiText("");
  in_addr value;
  value.s_addr = WinSock().inet_addr(Bytes(CText(address)));
  if (value.s_addr == INADDR_NONE) return address;
  return AsciiText(WinSock().inet_ntoa(value));
}

int32_t NumericAddressText(int32_t family, const void* address, char* buffer, uint32_t size) {
  return AddressNameInfo(family, address, buffer, size, false);
}

int32_t SocketAddressName(int32_t family, const void* address, char* buffer, uint32_t size,
                          bool nameRequired) {
  return AddressNameInfo(family, address, buffer, size, nameRequired);
}

uint32_t DottedAddress(const char* text) {
  auto inetAddr = InfoTable().inet_addr;
  return inetAddr ? inetAddr(text) : INADDR_NONE;
}

MORVstring IPv4AddressToText(uint32_t address) {
  const uint8_t* b = reinterpret_cast<const uint8_t*>(&address);
  char text[16];
  std::snprintf(text, sizeof text, "%u.%u.%u.%u", b[0], b[1], b[2], b[3]);
  return AsciiText(text);
}
