/*
 * Checks the Wake-on-LAN packet, first as bytes and then as a datagram that really arrives.
 * PacketFor runs the library's builder and Expected assembles the same packet independently, so
 * the tests only compare the two. The arrival test binds its receiver before anything is sent, so
 * a packet waits in the socket's buffer until it is read.
 */
#include <winsock2.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "files/system/SystemExports.h"
#include "net/info/WakeOnLan.h"
#include "net/info/WakeOnLanPacket.h"

namespace {

std::string PacketFor(const std::string& mac) {
  uint8_t packet[kWakeOnLanPacketSize];
  BuildWakeOnLanPacket(reinterpret_cast<const uint8_t*>(mac.data()),
                       static_cast<uint32_t>(mac.size()), packet);
  return std::string(reinterpret_cast<char*>(packet), sizeof packet);
}

// Six FF bytes and sixteen copies of a six-byte address: 6 + 16 * 6 = 102 bytes.
std::string Expected(const std::string& address) {
  return std::string(6, '\xFF') + [&] {
    std::string copies;
    for (int i = 0; i < 16; ++i) copies += address;
    return copies;
  }();
}

TEST(WakeOnLanPacket, EverySpellingOfAnAddressGivesOnePacket) {
  const std::string address = "\xAA\xBB\xCC\xDD\xEE\xFF";
  for (const char* mac : {"AA-BB-CC-DD-EE-FF", "AA:BB:CC:DD:EE:FF", "AABBCCDDEEFF",
                          "aa.bb.cc.dd.ee.ff"})
    EXPECT_EQ(PacketFor(mac), Expected(address)) << mac;
  // The expected addresses are built with an explicit length because a zero byte would end a plain
  // literal. In the spelling with G, "G1" and "1G" both give 01 and "ZZ" gives 00; octets missing
  // from a short text are zero.
  struct Case {
    const char* mac;
    std::string address;
  } cases[] = {
      {"1:2:3:4:5:6", std::string("\x01\x02\x03\x04\x05\x06", 6)},  // one digit: 0N
      {"0A1B2C", std::string("\x0A\x1B\x2C\x00\x00\x00", 6)},        // short text
      // Val skips what is not a hexadecimal digit.
      {"ZZ:11:G1:1G:22:33", std::string("\x00\x11\x01\x01\x22\x33", 6)},
      {"", std::string(6, '\0')},
      {"::::::::::::::::", std::string(6, '\0')},
  };
  for (const Case& c : cases) EXPECT_EQ(PacketFor(c.mac), Expected(c.address)) << c.mac;
}

// Port 9 on the loopback address is fixed: only its own ctest entry, which
// locks it, runs this.
TEST(WakeOnLanFixedPort, ThePacketArrivesOnPortNine) {
  if (!std::getenv("QV_TEST_FIXED_PORTS")) GTEST_SKIP() << "runs under its port's lock";
  WSADATA data;
  WSAStartup(0x0202, &data);
  SOCKET receiver = socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in local = {};
  local.sin_family = AF_INET;
  local.sin_port = htons(9);
  local.sin_addr.s_addr = inet_addr("127.0.0.1");
  // The port may be taken by an unrelated program, which says nothing about the library, so the
  // test is skipped rather than failed.
  if (bind(receiver, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
    closesocket(receiver);
    GTEST_SKIP() << "UDP port 9 on 127.0.0.1 is held by another program on this machine";
  }
  for (const char* mac : {"AA-BB-CC-DD-EE-FF", "AA:BB:CC:DD:EE:FF", "AABBCCDDEEFF"}) {
    MORVstring address("127.0.0.1", kEncodingASCII), text(mac, kEncodingASCII);
    // The System object's export for one spelling, the sockets layer's call for the others.
    if (mac[2] == ':')
      NetworkWakeOnLAN(nullptr, address.Record(), text.Record());
    else
      SendWakeOnLANPacket(address, text);
    // Select overwrites the set, so it is filled again for each packet.
    fd_set set;
    FD_ZERO(&set);
    FD_SET(receiver, &set);
    timeval wait = {2, 0};
    // Winsock ignores the first argument. The two-second limit turns a lost packet into a failure
    // instead of a hang.
    ASSERT_EQ(select(0, &set, nullptr, nullptr, &wait), 1) << mac;
    // Larger than the 102 bytes expected, so a packet that is too long shows up in the comparison.
    char buffer[256];
    int n = recv(receiver, buffer, sizeof buffer, 0);
    EXPECT_EQ(std::string(buffer, n > 0 ? n : 0), Expected("\xAA\xBB\xCC\xDD\xEE\xFF")) << mac;
  }
  closesocket(receiver);
  WSACleanup();
}

}  // namespace
