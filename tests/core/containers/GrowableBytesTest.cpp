#include "core/containers/GrowableBytes.h"

#include <gtest/gtest.h>

#include <cstdint>

// A count near the top of the address space would wrap the sums of length
// and count: the growth fails, nothing is written and the bytes stay.
TEST(GrowableBytes, AGrowthThatWouldWrapFailsAndKeepsTheBytes) {
  for (size_t count : {SIZE_MAX, SIZE_MAX - 31, SIZE_MAX / 2}) {
    GrowableBytes bytes;
    bytes.Append("ab");
    EXPECT_EQ(bytes.Extend(count), nullptr) << count;
    EXPECT_TRUE(bytes.Failed());
    ASSERT_EQ(bytes.Length(), 2u);
    EXPECT_EQ(bytes[1], 'b');
  }
}
