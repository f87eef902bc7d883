/*
 * Checks shuffling and resizing of runtime arrays, both reached through the table of operations an
 * array carries. The shuffle tests set the shared generator state first, which makes results
 * repeatable and lets them count the draws used. The resize tests follow elements by their index
 * tuple and watch reference counts to see that dropped elements are let go and kept ones stay
 * held. CreateArray takes the last index of each dimension, not its size.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "values/arrays/ArrayTestSupport.h"
#include "values/numbers/RndGenerator.h"
#include "values/arrays/RuntimeArray.h"

namespace {

// Fills the array with 0 to count - 1, so a value also names the position it started from. A count
// of 100 passes 99 as the bound.
ArrayObject* Counting(int32_t count) {
  ArrayObject* array = CreateArray(1, RuntimeArray::kInteger, count - 1);
  std::iota(static_cast<int32_t*>(array->data), static_cast<int32_t*>(array->data) + count, 0);
  return array;
}

std::vector<int32_t> Ints(ArrayObject* array, int32_t count) {
  auto* data = static_cast<int32_t*>(array->data);
  return std::vector<int32_t>(data, data + count);
}

TEST(ArrayShuffle, SeededShufflesRepeatAndConsumeOneDrawPerSwap) {
  RndGeneratorSetState(12345);
  ArrayObject* first = Counting(100);
  first->ops->shuffle(first);
  int32_t stateAfter = RndGeneratorState();

  RndGeneratorSetState(12345);
  ArrayObject* second = Counting(100);
  second->ops->shuffle(second);
  EXPECT_EQ(Ints(first, 100), Ints(second, 100));
  EXPECT_NE(Ints(first, 100), Ints(Counting(100), 100));

  int32_t expected = 12345;
  // Shuffling 100 elements takes 99 draws, since the last element left has nothing to swap with.
  for (int k = 0; k < 99; ++k) expected = RndGeneratorNextState(expected);
  EXPECT_EQ(stateAfter, expected);

  // Sorting the shuffled values must give back 0 to 99, which shows that none was lost or
  // repeated.
  std::vector<int32_t> sorted = Ints(first, 100);
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, Ints(Counting(100), 100));
  Release(first);
  Release(second);
}

TEST(ArrayShuffle, FirstBoundBelowOneLeavesTheArray) {
  RndGeneratorSetState(7);
  // Bounds 0 and 50 make 51 elements in one row. The first bound alone decides, so this array is
  // left as it is despite its length.
  ArrayObject* tall = CreateArray(2, RuntimeArray::kInteger, 0, 50);
  std::iota(static_cast<int32_t*>(tall->data), static_cast<int32_t*>(tall->data) + 51, 0);
  tall->ops->shuffle(tall);
  ArrayObject* single = Counting(1);
  single->ops->shuffle(single);
  EXPECT_EQ(Ints(tall, 3), (std::vector<int32_t>{0, 1, 2}));
  // An unchanged state shows that neither call took a draw.
  EXPECT_EQ(RndGeneratorState(), 7);

  // Several dimensions shuffle as one flat sequence.
  ArrayObject* wide = CreateArray(2, RuntimeArray::kInteger, 1, 49);
  std::iota(static_cast<int32_t*>(wide->data), static_cast<int32_t*>(wide->data) + 100, 0);
  wide->ops->shuffle(wide);
  EXPECT_NE(Ints(wide, 100), Ints(Counting(100), 100));
  for (ArrayObject* a : {tall, single, wide}) Release(a);
}

// Shrinks one dimension and grows the other, so copying the buffer as it stands would put values
// under the wrong indices.
TEST(ArrayRedim, ManyDimensionsKeepIndexTuples) {
  ArrayObject* array = CreateArray(2, RuntimeArray::kInteger, 2, 3);
  for (int i = 0; i <= 2; ++i)
    for (int j = 0; j <= 3; ++j) CallSlot<void>(array->ops->set, array, 10 * i + j + 1, i, j);
  // The array goes from 3 by 4 elements to 2 by 6. The stored values start at 1, so a 0 read later
  // marks an element that was added.
  CallSlot<void>(array->ops->redim, array, 1, 5);
  EXPECT_EQ(RuntimeUBound2Param(array, 1), 1);
  EXPECT_EQ(RuntimeUBound2Param(array, 2), 5);
  EXPECT_EQ(Plain(array)->geometry.bufferLength, 2 * 6 * 4);
  for (int i = 0; i <= 1; ++i)
    for (int j = 0; j <= 5; ++j)
      EXPECT_EQ((CallSlot<int32_t>(array->ops->get, array, i, j)), j <= 3 ? 10 * i + j + 1 : 0)
          << i << "," << j;

  // Resizing to the same bounds must keep the contents; element (1, 3) still holds 10 + 3 + 1.
  CallSlot<void>(array->ops->redim, array, 1, 5);
  EXPECT_EQ((CallSlot<int32_t>(array->ops->get, array, 1, 3)), 14);

  ArrayObject* cube = CreateArray(3, RuntimeArray::kDouble, 1, 1, 1);
  CallSlot<void>(cube->ops->set, cube, 8.5, 1, 1, 1);
  CallSlot<void>(cube->ops->redim, cube, 2, 1, 3);
  EXPECT_EQ((CallSlot<double>(cube->ops->get, cube, 1, 1, 1)), 8.5);
  // A bound of -1 leaves that dimension without elements, so the buffer goes while the bounds can
  // still be read.
  CallSlot<void>(cube->ops->redim, cube, 2, -1, 3);
  EXPECT_EQ(cube->data, nullptr);
  EXPECT_EQ(RuntimeUBound2Param(cube, 2), -1);
  Release(array);
  Release(cube);
}

TEST(ArrayRedim, DroppedObjectsAreReleased) {
  TestClassSet classes;
  RuntimeObject* kept = RuntimeNewObject(classes.thing);
  RuntimeObject* dropped = RuntimeNewObject(classes.thing);
  RuntimeLockObject(dropped);  // watch its count instead of its destruction
  ArrayObject* array = CreateArray(2, RuntimeArray::kObject, 1, 1);
  CallSlot<void>(array->ops->set, array, kept, 0, 1);
  CallSlot<void>(array->ops->set, array, dropped, 1, 1);
  // The new shape is 1 by 3, which keeps (0, 1) and drops (1, 1). The count of dropped falls from
  // 3 to 2: its creation and the extra lock.
  CallSlot<void>(array->ops->redim, array, 0, 2);
  EXPECT_EQ(RefCount(dropped), 2);
  EXPECT_EQ(RefCount(kept), 2);
  // Reading an object element adds a reference for the caller, which is why kept reaches 3 and
  // needs an unlock.
  EXPECT_EQ((CallSlot<RuntimeObject*>(array->ops->get, array, 0, 1)), kept);
  EXPECT_EQ(RefCount(kept), 3);
  RuntimeUnlockObject(kept);
  Release(array);
  EXPECT_EQ(RefCount(kept), 1);
  RuntimeUnlockObject(kept);
  RuntimeUnlockObject(dropped);
  RuntimeUnlockObject(dropped);
}

TEST(ArrayRedim, StringElementsOutsideTheNewBoundsAreReleased) {
  StringRecord* text = NewString("kept?");
  ArrayObject* array = CreateArray(3, RuntimeArray::kString, 1, 1, 1);
  CallSlot<void>(array->ops->set, array, text, 1, 0, 1);
  CallSlot<void>(array->ops->redim, array, 0, 0, 1);
  // The element at (1, 0, 1) is outside the new bounds, so just the test's own reference remains.
  EXPECT_EQ(text->usageCount, 1u);
  RuntimeUnlockString(text);
  Release(array);
}

}  // namespace

namespace {

ArrayObject* gGrid = nullptr;
// 99 is a bound this test never sets, so reading 0 later proves that the destructor ran.
int32_t gBoundWhileDying = 99;
RuntimeObject* gCornerWhileDying = nullptr;
// Runs as a destructor during the resize and gets just the dying object, so it finds the array and
// leaves its findings in globals. The corner it reads comes with a reference that the test must
// unlock.
void ReadShape(RuntimeObject*) {
  gBoundWhileDying = RuntimeUBound2Param(gGrid, 1);
  gCornerWhileDying = CallSlot<RuntimeObject*>(gGrid->ops->get, gGrid, 0, 0);
}

// A dropped object's destructor sees the array already in its new shape.
TEST(ArrayRedim, DroppedObjectsDieAfterTheArrayTakesItsNewShape) {
  TestClassSet classes;
  classes.other->destructor = ReadShape;
  RuntimeObject* kept = RuntimeNewObject(classes.thing);
  RuntimeObject* dropped = RuntimeNewObject(classes.other);
  gGrid = CreateArray(2, RuntimeArray::kObject, 1, 1);
  CallSlot<void>(gGrid->ops->set, gGrid, kept, 0, 0);
  CallSlot<void>(gGrid->ops->set, gGrid, dropped, 1, 1);
  // Leaves the array holding the last reference, so that the resize itself destroys the object.
  RuntimeUnlockObject(dropped);
  CallSlot<void>(gGrid->ops->redim, gGrid, 0, 0);
  EXPECT_EQ(gBoundWhileDying, 0);
  EXPECT_EQ(gCornerWhileDying, kept);
  RuntimeUnlockObject(gCornerWhileDying);
  Release(gGrid);
  RuntimeUnlockObject(kept);
  classes.other->destructor = nullptr;
}

}  // namespace
