/*
 * Exercises arrays of fixed-size byte records through creation, the ops slots and the direct read
 * and write calls. Records travel by address: a write takes a pointer to the caller's record, and
 * a direct read copies into the caller's variable. Some checks look at the raw buffer, to pin
 * where a record lands. Bad indices raise exceptions, which RaiseLog counts, while misuse such as
 * a null target is reported to AssertionWatcher.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "values/arrays/ArrayTestSupport.h"
#include "support/AssertionWatcher.h"
#include "values/arrays/ArrayDirectAccess.h"
#include "values/arrays/RuntimeArray.h"
#include "values/arrays/StructureArray.h"

namespace {

struct Point {
  int32_t x, y;
};

// A refused index yields {0, 0}, because the read then leaves the zeroed p alone.
Point At(ArrayObject* array, int32_t index) {
  Point p{};
  RuntimeDirectReadStructureArray(array, index, &p);
  return p;
}

TEST(StructureArray, CreateZeroedRecordsWithOwnNameCopy) {
  char name[] = "Pt";
  ArrayObject* array = RuntimeCreateStructureArray(name, 1, 8, 3);
  auto* s = reinterpret_cast<StructureArray*>(array);
  // The bound 3 is the last index, so four records of 8 bytes make 32.
  EXPECT_EQ(s->geometry.bufferLength, 32);
  EXPECT_EQ(s->geometry.growthStep, 16);
  for (int k = 0; k < 32; ++k) EXPECT_EQ(static_cast<uint8_t*>(array->data)[k], 0);
  EXPECT_EQ(array->ops->elementType(array), RuntimeArray::kStructure);
  EXPECT_EQ(array->ops->elementSize(array), 8);
  auto* detail = static_cast<const char*>(array->ops->elementTypeDetail(array));
  EXPECT_STREQ(detail, "Pt");
  EXPECT_NE(detail, name);
  EXPECT_EQ(array->ops->sort, nullptr);
  EXPECT_EQ(array->ops->indexOf, nullptr);
  Release(array);
}

TEST(StructureArray, GetSetAndDirectReadsOutOfRange) {
  ArrayObject* array = RuntimeCreateStructureArray("Pt", 1, sizeof(Point), 2);
  Point p{3, 4};
  RuntimeDirectWriteObjectArray(array, 1, reinterpret_cast<uintptr_t>(&p));
  EXPECT_EQ(At(array, 1).y, 4);
  // get hands out the record's address inside the buffer, not a copy.
  auto* address = CallSlot<Point*>(array->ops->get, array, 1);
  EXPECT_EQ(address, static_cast<Point*>(array->data) + 1);

  RaiseLog raises;
  Point untouched{7, 7};
  RuntimeDirectReadStructureArray(array, 3, &untouched);
  EXPECT_EQ(untouched.x, 7);
  EXPECT_EQ((CallSlot<Point*>(array->ops->get, array, -1)), nullptr);
  CallSlot<void>(array->ops->set, array, &p, 3);
  // One raise each from the read at 3, the get at -1 and the set at 3; the last valid index is 2.
  EXPECT_EQ(raises.Count(), 3u);
  EXPECT_EQ(raises.Last(), "OutOfBoundsException");

  AssertionWatcher watcher;
  RuntimeDirectReadStructureArray(array, 0, nullptr);
  ASSERT_EQ(watcher.Reports().size(), 1u);
  EXPECT_NE(watcher.Reports()[0].find("Failure Condition: structure"), std::string::npos);
  Release(array);
}

TEST(StructureArray, InsertRemoveRedimAndShuffle) {
  ArrayObject* array = RuntimeCreateStructureArray("Pt", 1, sizeof(Point), -1);
  for (int32_t k = 0; k < 3; ++k) {
    Point p{k, -k};
    CallSlot<void>(array->ops->insert, array, 0, &p);
  }
  EXPECT_EQ(RuntimeUBound(array), 2);
  // Inserting at 0 pushes earlier records up, so x runs 2, 1, 0.
  EXPECT_EQ(At(array, 0).x, 2);
  array->ops->remove(array, 0);
  EXPECT_EQ(At(array, 0).x, 1);
  EXPECT_EQ(reinterpret_cast<StructureArray*>(array)->geometry.bufferLength, 16);

  CallSlot<void>(array->ops->redim, array, 3);
  // Index 1 still holds the record made with k = 0, while index 3 is new and must be zeroed.
  EXPECT_EQ(At(array, 1).x, 0);
  EXPECT_EQ(At(array, 1).y, 0);
  EXPECT_EQ(At(array, 3).x, 0);
  EXPECT_EQ(At(array, 0).y, -1);

  for (int32_t k = 0; k < 4; ++k) {
    Point p{k * 10, k};
    CallSlot<void>(array->ops->set, array, &p, k);
  }
  array->ops->shuffle(array);
  int32_t sum = 0;
  for (int32_t k = 0; k < 4; ++k) {
    Point p = At(array, k);
    // A shuffle has to move whole records: x stays ten times y, and the y values still add up to 0
    // + 1 + 2 + 3 = 6.
    EXPECT_EQ(p.x, p.y * 10);
    sum += p.y;
  }
  EXPECT_EQ(sum, 6);
  Release(array);
}

TEST(StructureArray, ManyDimensions) {
  ArrayObject* grid = RuntimeCreateStructureArray("Cell", 2, 3, 1, 2);
  const char abc[] = "abc";
  CallSlot<void>(grid->ops->set, grid, abc, 1, 2);
  // A row holds three records, so (1, 2) is record 1 * 3 + 2 = 5, at byte 15.
  EXPECT_EQ(memcmp(static_cast<uint8_t*>(grid->data) + 3 * 5, "abc", 3), 0);
  CallSlot<void>(grid->ops->redim, grid, 2, 2);
  EXPECT_EQ(memcmp(CallSlot<uint8_t*>(grid->ops->get, grid, 1, 2), "abc", 3), 0);
  EXPECT_EQ(RuntimeUBound2Param(grid, -1), 2);

  AssertionWatcher watcher;
  CallSlot<void>(grid->ops->insert, grid, 0, abc);
  EXPECT_EQ(watcher.Reports().size(), 1u);
  Release(grid);
}

}  // namespace
