#include <winsock2.h>
#include <ws2tcpip.h>
#include <iphlpapi.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "net/info/MacAddressText.h"
#include "net/info/NetworkInfo.h"

namespace {

std::string Text(const MORVstring& s) {
  return std::string(reinterpret_cast<const char*>(s.DataPtr()), s.ByteLength());
}

MORVstring Ascii(const char* text) { return MORVstring(text, kEncodingASCII); }

// What the system lists, loopback adapters left out.
std::vector<IP_ADAPTER_INFO> SystemAdapters() {
  ULONG size = 0;
  std::vector<IP_ADAPTER_INFO> adapters;
  if (GetAdaptersInfo(nullptr, &size) != ERROR_BUFFER_OVERFLOW) return adapters;
  std::vector<char> block(size);
  auto* list = reinterpret_cast<IP_ADAPTER_INFO*>(block.data());
  if (GetAdaptersInfo(list, &size) != NO_ERROR) return adapters;
  for (IP_ADAPTER_INFO* a = list; a; a = a->Next)
    if (a->Type != MIB_IF_TYPE_LOOPBACK) adapters.push_back(*a);
  return adapters;
}

std::string MacOf(const IP_ADAPTER_INFO& a) {
  std::string text;
  char pair[4];
  for (UINT i = 0; i < a.AddressLength; ++i) {
    std::snprintf(pair, sizeof pair, i ? ":%02X" : "%02X", a.Address[i]);
    text += pair;
  }
  return text;
}

TEST(NetworkInfo, AdaptersAreThoseTheSystemListsWithoutLoopback) {
  std::vector<IP_ADAPTER_INFO> adapters = SystemAdapters();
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
  // Past the end: the host's address, and nothing else.
  int32_t past = static_cast<int32_t>(adapters.size());
  EXPECT_EQ(InterfaceIPAddress(past), LocalHostAddress());
  EXPECT_EQ(InterfaceSubnetMask(past), 0u);
  EXPECT_EQ(InterfaceRouterAddress(past), 0u);
  EXPECT_EQ(Text(InterfaceMACAddressText(past)), "");
  EXPECT_EQ(Text(InterfaceMACAddressText(-2)), "");
}

TEST(NetworkInfo, TheHostAddressIsThatOfTheHostName) {
  WSADATA data;
  ASSERT_EQ(WSAStartup(0x0202, &data), 0);
  char name[256] = {};
  ASSERT_EQ(gethostname(name, sizeof name), 0);
  hostent* host = gethostbyname(name);
  uint32_t expected = host ? *reinterpret_cast<uint32_t*>(host->h_addr_list[0]) : inet_addr("127.0.0.1");
  EXPECT_EQ(LocalHostAddress(), expected);
  EXPECT_EQ(InterfaceIPAddress(-1), expected);
  WSACleanup();
}

TEST(NetworkInfo, NamesLookUpWithoutLeavingTheMachine) {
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
    EXPECT_EQ(MacAddressText(bytes, c.length, text), std::string(c.text).size());
    EXPECT_STREQ(text, c.text) << c.length;
  }
}

TEST(NetworkInfo, ReachabilityDoesNotDependOnTheHost) {
  EXPECT_EQ(CheckNetworkAlive(Ascii("www.example.com")), CheckNetworkAlive(MORVstring()));
}

TEST(NetworkInfo, NetworkParametersMatchTheSystems) {
  ULONG size = 0;
  bool systemHasThem = GetNetworkParams(nullptr, &size) == ERROR_BUFFER_OVERFLOW;
  void* block = NetworkParamsBlock();
  ASSERT_EQ(block != nullptr, systemHasThem);
  if (!block) return;
  std::vector<char> own(size);
  ASSERT_EQ(GetNetworkParams(reinterpret_cast<FIXED_INFO*>(own.data()), &size), NO_ERROR);
  EXPECT_STREQ(static_cast<FIXED_INFO*>(block)->HostName,
               reinterpret_cast<FIXED_INFO*>(own.data())->HostName);
  GlobalFree(block);
}

}  // namespace
