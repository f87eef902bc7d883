/*
 * Checks how keys are spread over buckets, and that lookup compares the whole key and not just its
 * bucket.
 */
#include <gtest/gtest.h>

#include "core/containers/IntHashMap.h"

namespace {

TEST(IntHashMap, BucketMixesBitsEightToFifteenLowTwoAndSixteenUp) {
  // The parts are combined by exclusive or: 0x0001AB03 gives 0xAB ^ 0x300 ^ 1 = 0x3AA. For all
  // ones, 0xFF ^ 0x300 ^ 0x3FF is 0.
  struct {
    uint32_t key, bucket;
  } cases[] = {{0, 0},           {0x0000AB00u, 0xAB},  {3, 0x300},
               {0x00010000u, 1}, {0x03FF0000u, 0x3FF}, {0x0001AB03u, 0x3AA},
               {0xFFFFFFFFu, 0}};
  for (const auto& c : cases) EXPECT_EQ(IntHashMap::BucketOf(c.key), c.bucket) << c.key;
}

TEST(IntHashMap, KeysSharingABucketAreToldApart) {
  IntHashMap map;
  // Bits 2 to 7 and 26 to 31 do not reach the bucket.
  const uint32_t keys[] = {0x1234u, 0x1234u | 0xFCu, 0x1234u | 0xFC000000u};
  for (uint32_t key : keys) ASSERT_EQ(IntHashMap::BucketOf(key), IntHashMap::BucketOf(keys[0]));
  for (uint32_t i = 0; i < 3; ++i) map.Set(keys[i], i + 10);
  // Setting a present key again replaces its value and leaves its bucket neighbours alone.
  map.Set(keys[1], 99);
  uint32_t value = 0;
  EXPECT_TRUE(map.Get(keys[0], &value));
  EXPECT_EQ(value, 10u);
  EXPECT_TRUE(map.Get(keys[1], &value));
  EXPECT_EQ(value, 99u);
  EXPECT_TRUE(map.Get(keys[2], &value));
  EXPECT_EQ(value, 12u);
}

TEST(IntHashMap, KeyNeverSetIsNotFound) {
  IntHashMap map;
  uint32_t value = 5;
  EXPECT_FALSE(map.Get(7, &value));
  map.Set(8, 1);
  EXPECT_FALSE(map.Get(7, &value));
  // A failed Get does not write to value.
  EXPECT_EQ(value, 5u);
}

}  // namespace
