#include <gtest/gtest.h>

#include <vector>

#include "core/exceptions/StackWalk.h"

namespace {

bool Collect(const uint32_t* frame, void* userData) {
  static_cast<std::vector<uint32_t>*>(userData)->push_back(frame[1]);
  return false;
}

uint32_t Address(const uint32_t* p) { return reinterpret_cast<uint32_t>(p); }

// Frames laid out in one block: {saved frame pointer, return address} pairs.
TEST(WalkFrameChain, FollowsSavedFramePointersAndStopsAtDamage) {
  uint32_t stack[12] = {};
  struct {
    const char* what;
    int links[4];  // word index of the frame each of frames 0, 2, 4, 6 saved; -1 for 0
    size_t expected;
  } cases[] = {
      {"a chain ending in a zero link", {2, 4, 6, -1}, 3},
      {"a frame pointing at itself", {2, 2, -1, -1}, 2},
      {"a frame pointing back down", {2, 4, 0, -1}, 3},
  };
  for (const auto& c : cases) {
    for (int i = 0; i < 4; ++i) {
      stack[2 * i] = c.links[i] < 0 ? 0 : Address(&stack[c.links[i]]);
      stack[2 * i + 1] = 100 + i;
    }
    std::vector<uint32_t> returns;
    WalkFrameChain(stack, stack + 12, Collect, &returns);
    EXPECT_EQ(returns.size(), c.expected) << c.what;
  }
  std::vector<uint32_t> bounded;
  for (int i = 0; i < 4; ++i) stack[2 * i] = Address(&stack[2 * i + 2]);
  WalkFrameChain(stack, stack + 5, Collect, &bounded);
  EXPECT_EQ(bounded, (std::vector<uint32_t>{100, 101})) << "frames reach no further than the limit";
}

TEST(DescribeStackFrame, GivesTheReturnAddressAndNoNameOutsideTheImage) {
  const char* name = "unchanged";
  uint32_t offset = 0, address = 0;
  const uint32_t outside[2] = {1, 0x1234};
  EXPECT_FALSE(DescribeStackFrame(outside, &name, &offset, &address));
  EXPECT_EQ(address, 0x1234u);
  const uint32_t ended[2] = {0, 0x5678};
  EXPECT_FALSE(DescribeStackFrame(ended, &name, &offset, &address));
  EXPECT_EQ(address, 0x5678u);
}

}  // namespace
