/*
 * Checks the network information functions against what Windows itself reports on the same
 * machine. The helpers ask the system directly for adapters, host name and host address, and the
 * tests compare the library's answers with those, so no address of a particular machine is written
 * down. Tests that look up the machine's own name first call HostsFileListsThisMachine, and leave
 * the look-up out when it would need a name server. Address formatting is checked with fixed
 * inputs instead.
 */
#include <winsock2.h>
#include <ws2tcpip.h>
#include <iphlpapi.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "net/info/MacAddressText.h"
#include "net/info/NetworkInfo.h"

namespace {

// Copies by length rather than to a terminator and leaves the string's reference alone, unlike a
// helper that takes over a record.
std::string Text(const MORVstring& s) {
  return std::string(reinterpret_cast<const char*>(s.DataPtr()), s.ByteLength());
}

MORVstring Ascii(const char* text) { return MORVstring(text, kEncodingASCII); }

// What the system lists, loopback adapters left out.
std::vector<IP_ADAPTER_INFO> SystemAdapters() {
  ULONG size = 0;
  std::vector<IP_ADAPTER_INFO> adapters;
  // The first call passes no buffer just to learn the size, so the overflow error is the expected
  // answer; any other result means there is nothing to list.
  if (GetAdaptersInfo(nullptr, &size) != ERROR_BUFFER_OVERFLOW) return adapters;
  std::vector<char> block(size);
  auto* list = reinterpret_cast<IP_ADAPTER_INFO*>(block.data());
  if (GetAdaptersInfo(list, &size) != NO_ERROR) return adapters;
  // The records are copied by value, but their Next pointers still lead into block, which is freed
  // on return. Callers may use only the fields stored inside each record, such as the first
  // address and gateway.
  for (IP_ADAPTER_INFO* a = list; a; a = a->Next)
    if (a->Type != MIB_IF_TYPE_LOOPBACK) adapters.push_back(*a);
  return adapters;
}

std::string MacOf(const IP_ADAPTER_INFO& a) {
  std::string text;
  char pair[4];
  for (UINT i = 0; i < a.AddressLength; ++i) {
    // Every octet but the first brings its own colon, so 00 1A gives "00:1A". The longest piece,
    // ":1A" with its terminator, fills pair exactly.
    std::snprintf(pair, sizeof pair, i ? ":%02X" : "%02X", a.Address[i]);
    text += pair;
  }
  return text;
}

// Whether the hosts file lists this machine's name, so that looking it up
// asks no name server; else why not (a look-up would then be a DNS query,
// which a test must not make). Wine answers its own name with the adapters'
// addresses, so the answer is compared with the system's, not the file's.
bool HostsFileListsThisMachine(std::string* why) {
  char name[256] = {};
  WSADATA data;
  bool named = WSAStartup(0x0202, &data) == 0 && gethostname(name, sizeof name) == 0;
  WSACleanup();
  if (!named) return (*why = "the machine's name cannot be read", false);
  // Wine resolves names through the host system, whose root is drive Z.
  FILE* hosts = std::fopen("Z:\\etc\\hosts", "r");
  if (!hosts) return (*why = "the hosts file cannot be read", false);
  char line[1024];
  bool found = false;
  while (!found && std::fgets(line, sizeof line, hosts)) {
    // Cutting at the # first keeps names inside a comment from counting as listed.
    if (char* comment = std::strchr(line, '#')) *comment = 0;
    // A blank or comment-only line has no first field and is passed over.
    if (!std::strtok(line, " \t\r\n")) continue;  // the address
    // Passing null makes strtok go on in the same line, so this walks the host name and its
    // aliases; the comparison ignores case, as host names do.
    for (char* field; !found && (field = std::strtok(nullptr, " \t\r\n"));)
      found = _stricmp(field, name) == 0;
  }
  std::fclose(hosts);
  if (!found) *why = std::string("the hosts file does not list ") + name + ": looking it up would ask a name server";
  return found;
}

// What the system answers for this machine's name.
uint32_t SystemAddressOfThisMachine() {
  WSADATA data;
  WSAStartup(0x0202, &data);
  char name[256] = {};
  gethostname(name, sizeof name);
  hostent* host = gethostbyname(name);
  // Both branches give the address in network byte order, so it compares directly with the
  // library's. A name that does not resolve counts as the loopback address.
  uint32_t address = host ? *reinterpret_cast<uint32_t*>(host->h_addr_list[0]) : inet_addr("127.0.0.1");
  WSACleanup();
  return address;
}

TEST(NetworkInfo, AdaptersAreThoseTheSystemListsWithoutLoopback) {
  std::vector<IP_ADAPTER_INFO> adapters = SystemAdapters();
  // Must stop the test on a mismatch, because the loop pairs the two lists by index.
  ASSERT_EQ(NetworkInterfaceCount(), static_cast<int32_t>(adapters.size()));
  for (size_t i = 0; i < adapters.size(); ++i) {
    const IP_ADAPTER_INFO& a = adapters[i];
    SCOPED_TRACE(a.AdapterName);
    int32_t index = static_cast<int32_t>(i);
    EXPECT_EQ(InterfaceIPAddress(index), inet_addr(a.IpAddressList.IpAddress.String));
    EXPECT_EQ(InterfaceSubnetMask(index), inet_addr(a.IpAddressList.IpMask.String));
    EXPECT_EQ(InterfaceRouterAddress(index), inet_addr(a.GatewayList.IpAddress.String));
    EXPECT_EQ(Text(InterfaceMACAddressText(index)), MacOf(a));
  }
  // Past the end: the host's address (looked up only where no name server is
  // asked), and nothing else.
  int32_t past = static_cast<int32_t>(adapters.size());
  std::string why;
  if (HostsFileListsThisMachine(&why)) EXPECT_EQ(InterfaceIPAddress(past), LocalHostAddress());
  EXPECT_EQ(InterfaceSubnetMask(past), 0u);
  EXPECT_EQ(InterfaceRouterAddress(past), 0u);
  EXPECT_EQ(Text(InterfaceMACAddressText(past)), "");
  // -2 rather than -1, which as an interface index stands for the host itself in the address test.
  EXPECT_EQ(Text(InterfaceMACAddressText(-2)), "");
}

TEST(NetworkInfo, TheHostAddressIsThatOfTheHostName) {
  std::string why;
  if (!HostsFileListsThisMachine(&why)) GTEST_SKIP() << why;
  uint32_t expected = SystemAddressOfThisMachine();
  EXPECT_EQ(LocalHostAddress(), expected);
  EXPECT_EQ(InterfaceIPAddress(-1), expected);
}

TEST(NetworkInfo, NamesLookUpWithoutLeavingTheMachine) {
  // Numeric text comes back as it is, and localhost resolves on the machine, so these need no name
  // server.
  EXPECT_EQ(Text(ForwardDNSLookup(Ascii("127.0.0.1"))), "127.0.0.1");
  EXPECT_EQ(Text(ForwardDNSLookup(Ascii("127.0.0.7"))), "127.0.0.7");
  EXPECT_EQ(Text(ForwardDNSLookup(Ascii("localhost"))), "127.0.0.1");
  EXPECT_EQ(Text(ReverseDNSLookup(Ascii("127.0.0.1"))), "localhost");
}

TEST(NetworkInfo, AddressesBecomeDottedText) {
  struct Case {
    const char* dotted;
  } cases[] = {{"0.0.0.0"}, {"127.0.0.1"}, {"10.0.0.5"}, {"255.255.255.255"}, {"192.168.100.254"}};
  for (const Case& c : cases) {
    MORVstring text = IPv4AddressToText(inet_addr(c.dotted));
    EXPECT_EQ(Text(text), c.dotted);
    EXPECT_EQ(text.Encoding(), kEncodingASCII);
  }
}

TEST(NetworkInfo, HardwareAddressTextReadsAtMostTheRecordsBytes) {
  // The six bytes left out are zero. Lengths beyond 8 are cut to 8, so 200 must give the same text
  // as 8.
  const uint8_t bytes[16] = {0x00, 0x1A, 0xbc, 0xFF, 0x09, 0xa0, 0x11, 0x22, 0x33, 0x44};
  struct Case {
    uint32_t length;
    const char* text;
  } cases[] = {{6, "00:1A:BC:FF:09:A0"},
               {0, ""},
               {1, "00"},
               {8, "00:1A:BC:FF:09:A0:11:22"},
               {200, "00:1A:BC:FF:09:A0:11:22"}};
  for (const Case& c : cases) {
    char text[kMacTextCapacity];
    // The returned length leaves out the terminator: six octets give 6 * 3 - 1 = 17 characters.
    EXPECT_EQ(MacAddressText(bytes, c.length, text), std::string(c.text).size());
    EXPECT_STREQ(text, c.text) << c.length;
  }
}

TEST(NetworkInfo, ReachabilityDoesNotDependOnTheHost) {
  // Compares two answers instead of expecting true, since whether the test machine has a network
  // is unknown.
  EXPECT_EQ(CheckNetworkAlive(Ascii("www.example.com")), CheckNetworkAlive(MORVstring()));
}

TEST(NetworkInfo, NetworkParametersMatchTheSystems) {
  ULONG size = 0;
  bool systemHasThem = GetNetworkParams(nullptr, &size) == ERROR_BUFFER_OVERFLOW;
  void* block = NetworkParamsBlock();
  // A null block is right exactly when the system has no parameters to give.
  ASSERT_EQ(block != nullptr, systemHasThem);
  if (!block) return;
  std::vector<char> own(size);
  ASSERT_EQ(GetNetworkParams(reinterpret_cast<FIXED_INFO*>(own.data()), &size), NO_ERROR);
  EXPECT_STREQ(static_cast<FIXED_INFO*>(block)->HostName,
               reinterpret_cast<FIXED_INFO*>(own.data())->HostName);
  // The block belongs to the caller and is freed with GlobalFree.
  GlobalFree(block);
}

}  // namespace
