/*
 * Checks the helpers that read and write numbers and text lines through a stream, with a growable
 * memory stream in place of a file. Writing tests compare the raw bytes; reading tests start from
 * given bytes and rewind first. The stream's own swap flags choose the byte order, so they must be
 * set before the call they are meant for.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "files/backends/GrowableMemoryMechanism.h"
#include "files/backends/MechanismValues.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Copies from the start up to the length, wherever the position is.
Bytes Contents(GrowableMemoryMechanism& m) {
  return Bytes(m.Data(), m.Data() + m.Length());
}

// Rewinds after writing, or the first read would find nothing. The caller owns the result.
GrowableMemoryMechanism* Holding(const Bytes& bytes) {
  auto* m = new GrowableMemoryMechanism;
  m->Write(bytes.data(), uint32_t(bytes.size()));
  m->SetPosition(0);
  return m;
}

TEST(MechanismValues, Int32FollowsTheSwapFlag) {
  GrowableMemoryMechanism m;
  m.SetSwapBytes();
  EXPECT_TRUE(MechanismWriteInt32(&m, 0x56465376));
  m.ClearSwapBytes();
  EXPECT_TRUE(MechanismWriteInt32(&m, 0x56465376));
  // With the flag set the highest byte comes first; without it the order is reversed.
  EXPECT_EQ(Contents(m), (Bytes{0x56, 0x46, 0x53, 0x76, 0x76, 0x53, 0x46, 0x56}));

  m.SetPosition(0);
  uint32_t value = 0;
  // The flag now stays on for both reads, so the second value, written unswapped, comes back
  // reversed.
  m.SetSwapBytes();
  EXPECT_TRUE(MechanismReadInt32(&m, &value));
  EXPECT_EQ(value, 0x56465376u);
  EXPECT_TRUE(MechanismReadInt32(&m, &value));
  EXPECT_EQ(value, 0x76534656u);
  EXPECT_FALSE(MechanismReadInt32(&m, &value)) << "nothing left";
}

TEST(MechanismValues, ShortInt32ReadIsFalse) {
  std::unique_ptr<GrowableMemoryMechanism> m(Holding({1, 2, 3}));
  uint32_t value = 0;
  EXPECT_FALSE(MechanismReadInt32(m.get(), &value));
}

TEST(MechanismValues, DoublesSwapOnlyWithBothFlags) {
  // Its end bytes differ, 3F and 00, so the first byte stored tells the order.
  const double value = 1.5;  // 3F F8 00 ... big-endian
  struct Case {
    bool swap, swapDoubles;
    uint8_t first;
  } cases[] = {{false, false, 0x00}, {true, false, 0x00}, {false, true, 0x00}, {true, true, 0x3F}};
  for (const Case& c : cases) {
    GrowableMemoryMechanism m;
    m.swapBytes = c.swap;
    m.swapDoubles = c.swapDoubles;
    ASSERT_TRUE(MechanismWriteDouble(&m, value));
    EXPECT_EQ(Contents(m)[0], c.first) << c.swap << c.swapDoubles;
    m.SetPosition(0);
    double back = 0;
    EXPECT_TRUE(MechanismReadDouble(&m, &back));
    EXPECT_EQ(back, value);
  }
}

TEST(MechanismValues, VarInts) {
  // In these cases the first byte holds six value bits, 0x40 for the sign and 0x80 for "more
  // follows"; later bytes add seven bits each. So C0 01 is 0 + (1 << 6) = 64, negated to -64, and
  // a fifth byte of 0x10 lands at 0x10 << 27 = 0x80000000.
  struct Case {
    Bytes bytes;
    bool ok;
    int32_t value;
  } cases[] = {
      {{0x00}, true, 0},
      {{0x41}, true, -1},
      {{0x3F}, true, 63},
      {{0x80, 0x01}, true, 64},
      {{0xC0, 0x01}, true, -64},
      {{0x80, 0x80, 0x80, 0x80, 0x10}, true, int32_t(0x80000000)},
      {{0xC0, 0x80, 0x80, 0x80, 0x10}, true, int32_t(0x80000000)},
      {{0xBF, 0xFF, 0xFF, 0xFF, 0x0F}, true, -1 ^ int32_t(0x80000000)},  // 0x7FFFFFFF
      {{0x80}, false, 0},                                 // truncated
      {{0x80, 0x80, 0x80, 0x80, 0x80, 0x01}, false, 0},  // a sixth byte is refused
      {{}, false, 0},
  };
  for (const Case& c : cases) {
    std::unique_ptr<GrowableMemoryMechanism> m(Holding(c.bytes));
    // Refused input is judged by the return value alone; the value left here is not checked.
    int32_t value = 12345;
    EXPECT_EQ(MechanismReadVarInt(m.get(), &value), c.ok) << testing::PrintToString(c.bytes);
    if (c.ok) EXPECT_EQ(value, c.value) << testing::PrintToString(c.bytes);
  }
}

TEST(MechanismValues, WriteLineEndsWithCrLfInTheLinesEncoding) {
  GrowableMemoryMechanism empty;
  EXPECT_TRUE(MechanismWriteLine(&empty, MORVstring()));
  EXPECT_EQ(Contents(empty), (Bytes{0x0D, 0x0A}));

  GrowableMemoryMechanism wide;
  const uint16_t units[] = {'h', 'i'};
  MORVstring line;
  // Two-byte units make the line end two-byte as well, so CR and LF each get a zero byte.
  line.AssignUtf16(units, 2);
  EXPECT_TRUE(MechanismWriteLine(&wide, line));
  EXPECT_EQ(Contents(wide), (Bytes{'h', 0, 'i', 0, 0x0D, 0, 0x0A, 0}));
}

}  // namespace
