#include <gtest/gtest.h>

#include <string>

#include "net/sockets/AddressPort.h"

namespace {

TEST(AddressPort, OnlyOneColonSplitsOffAPort) {
  struct Case {
    std::string text;
    bool splits;
    uint32_t hostLength;
    int32_t port;
  } cases[] = {
      {"10.0.0.5:9000", true, 8, 9000}, {"10.0.0.5", false, 0, 0},
      {"a:b:c", false, 0, 0},           {":7", true, 0, 7},
      {"host:", true, 4, 0},            {"h:12.9", true, 1, 12},
      {"h:-3.7", true, 1, -3},          {"h:&h1F", true, 1, 31},
      {"h:99999999999", true, 1, 0},    {"h:1e400", true, 1, 0},
  };
  for (const Case& c : cases) {
    uint32_t hostLength = 0;
    int32_t port = 0;
    bool splits = SplitAddressPort(reinterpret_cast<const uint8_t*>(c.text.data()),
                                   static_cast<uint32_t>(c.text.size()), &hostLength, &port);
    EXPECT_EQ(splits, c.splits) << c.text;
    if (!splits) continue;
    EXPECT_EQ(hostLength, c.hostLength) << c.text;
    EXPECT_EQ(port, c.port) << c.text;
  }
}

}  // namespace
