#include <gtest/gtest.h>

#include <cmath>

#include "values/arrays/ArrayTestSupport.h"
#include "strings/text/TextBuffer.h"
#include "support/AssertionWatcher.h"
#include "values/arrays/RuntimeArray.h"

namespace {

std::vector<int32_t> Ints(ArrayObject* array) {
  auto* data = static_cast<int32_t*>(array->data);
  return std::vector<int32_t>(data, data + RuntimeUBound(array) + 1);
}

void Insert(ArrayObject* array, int32_t index, int32_t value) {
  CallSlot<void>(array->ops->insert, array, index, value);
}

TEST(ArrayElementOps, InsertAtEdgesAndGrowth) {
  ArrayObject* array = CreateArray(1, RuntimeArray::kInteger, -1);
  Insert(array, 0, 10);
  RuntimeArray* a = Plain(array);
  EXPECT_EQ(a->geometry.bufferLength, 16 * 4);
  EXPECT_EQ(a->geometry.growthStep, 32);
  Insert(array, 1, 30);  // at upper bound + 1: appends
  Insert(array, 0, 5);
  Insert(array, 2, 20);
  EXPECT_EQ(Ints(array), (std::vector<int32_t>{5, 10, 20, 30}));

  RaiseLog raises;
  Insert(array, 5, 99);
  Insert(array, -1, 99);
  EXPECT_EQ(raises.Count(), 2u);
  EXPECT_EQ(raises.Last(), "OutOfBoundsException");
  EXPECT_EQ(Ints(array), (std::vector<int32_t>{5, 10, 20, 30}));
  CallSlot<void>(array->ops->insert, static_cast<ArrayObject*>(nullptr), 0, 1);
  EXPECT_EQ(raises.Last(), "NilObjectException");

  for (int k = 4; k < 16 + 32; ++k) Insert(array, k, k);
  EXPECT_EQ(a->geometry.bufferLength, (16 + 32) * 4);
  EXPECT_EQ(a->geometry.growthStep, 64);
  Release(array);
}

TEST(ArrayElementOps, GrowthStepStopsDoublingAt131072) {
  ArrayObject* array = CreateArray(1, RuntimeArray::kUInt8, -1);
  for (int k = 0; k < 16 + 32 + 64 + 128 + 256 + 512 + 1024 + 2048 + 4096 + 8192 + 16384 +
                      32768 + 65536 + 131072 + 1;
       ++k)
    CallSlot<void>(array->ops->insert, array, k, uint32_t(k));
  EXPECT_EQ(Plain(array)->geometry.growthStep, 131072);
  Release(array);
}

// Past the step's limit the capacity still grows by half, not by the step.
TEST(ArrayElementOps, PastTheStepLimitCapacityGrowsByHalf) {
  ArrayObject* array = CreateArray(1, RuntimeArray::kUInt8, -1);
  int32_t limitReached = 262128 + 131072;  // 16 + 32 + ... + 131072, then one more step
  for (int32_t k = 0; k <= limitReached; ++k)
    CallSlot<void>(array->ops->insert, array, k, uint32_t(k));
  EXPECT_EQ(Plain(array)->geometry.bufferLength, limitReached + limitReached / 2);
  EXPECT_EQ(Plain(array)->geometry.growthStep, 131072);
  EXPECT_EQ(RuntimeUBound(array), limitReached);
  Release(array);
}

TEST(ArrayElementOps, RemoveAtEdgesLeavesTheBufferExactlyFull) {
  ArrayObject* array = CreateArray(1, RuntimeArray::kInteger, -1);
  for (int k = 0; k < 4; ++k) Insert(array, k, k);
  array->ops->remove(array, 0);
  array->ops->remove(array, 2);
  EXPECT_EQ(Ints(array), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(Plain(array)->geometry.bufferLength, 8);
  EXPECT_EQ(Plain(array)->geometry.growthStep, 16);

  RaiseLog raises;
  array->ops->remove(array, 2);
  array->ops->remove(array, -1);
  array->ops->remove(nullptr, 0);
  EXPECT_EQ(raises.Count(), 3u);
  EXPECT_EQ(raises.Last(), "OutOfBoundsException");

  array->ops->remove(array, 0);
  array->ops->remove(array, 0);
  EXPECT_EQ(RuntimeUBound(array), -1);
  EXPECT_NE(array->data, nullptr);  // a zero-length buffer
  EXPECT_EQ(Plain(array)->geometry.bufferLength, 0);
  EXPECT_EQ((CallSlot<int32_t>(array->ops->indexOf, array, 0, 0)), -1);
  Release(array);
}

TEST(ArrayElementOps, RedimOfOneDimension) {
  ArrayObject* array = CreateArray(1, RuntimeArray::kInteger, 2);
  for (int k = 0; k < 3; ++k) CallSlot<void>(array->ops->set, array, k + 1, k);
  CallSlot<void>(array->ops->redim, array, 5);
  EXPECT_EQ(Ints(array), (std::vector<int32_t>{1, 2, 3, 0, 0, 0}));
  EXPECT_EQ(Plain(array)->geometry.bufferLength, 24);

  Insert(array, 6, 7);  // leaves spare capacity, which redim to the same bound keeps
  int32_t capacity = Plain(array)->geometry.bufferLength;
  CallSlot<void>(array->ops->redim, array, 6);
  EXPECT_EQ(Plain(array)->geometry.bufferLength, capacity);
  EXPECT_EQ(Plain(array)->geometry.growthStep, 32);

  RaiseLog raises;
  CallSlot<void>(array->ops->redim, array, -2);
  EXPECT_EQ(raises.Last(), "OutOfBoundsException");
  EXPECT_EQ(RuntimeUBound(array), 6);

  CallSlot<void>(array->ops->redim, array, 1);
  EXPECT_EQ(Ints(array), (std::vector<int32_t>{1, 2}));
  CallSlot<void>(array->ops->redim, array, -1);
  EXPECT_EQ(array->data, nullptr);
  EXPECT_EQ(RuntimeUBound(array), -1);
  Release(array);
}

TEST(ArrayElementOps, IndexOfBoundsAndFloatingPointEquality) {
  ArrayObject* doubles = CreateArray(1, RuntimeArray::kDouble, 3);
  const double values[] = {1.5, -0.0, NAN, 1.5};
  for (int k = 0; k < 4; ++k) CallSlot<void>(doubles->ops->set, doubles, values[k], k);
  auto find = [&](double v, int32_t start) {
    return CallSlot<int32_t>(doubles->ops->indexOf, doubles, v, start);
  };
  EXPECT_EQ(find(0.0, 0), 1);
  EXPECT_EQ(find(NAN, 0), -1);
  EXPECT_EQ(find(1.5, 1), 3);
  EXPECT_EQ(find(1.5, -1), 0);
  EXPECT_EQ(find(1.5, 3), 3);

  RaiseLog raises;
  EXPECT_EQ(find(1.5, 4), -1);
  EXPECT_EQ(find(1.5, -2), -1);
  EXPECT_EQ(raises.Count(), 2u);
  EXPECT_EQ((CallSlot<int32_t>(doubles->ops->indexOf, static_cast<ArrayObject*>(nullptr), 1.5, 0)),
            -1);
  EXPECT_EQ(raises.Count(), 2u);

  ArrayObject* singles = CreateArray(1, RuntimeArray::kSingle, 1);
  CallSlot<void>(singles->ops->set, singles, -0.0f, 1);
  CallSlot<void>(singles->ops->set, singles, 2.0f, 0);
  EXPECT_EQ((CallSlot<int32_t>(singles->ops->indexOf, singles, 0.0f, 0)), 1);
  Release(doubles);
  Release(singles);
}

TEST(ArrayElementOps, IndexOfComparesAtElementWidth) {
  ArrayObject* bytes = CreateArray(1, RuntimeArray::kInt8, 1);
  CallSlot<void>(bytes->ops->set, bytes, uint32_t(0xFF), 1);
  EXPECT_EQ((CallSlot<int32_t>(bytes->ops->indexOf, bytes, uint32_t(0xFF), 0)), 1);
  EXPECT_EQ((CallSlot<uint32_t>(bytes->ops->get, bytes, 1)) & 0xFF, 0xFFu);
  ArrayObject* wide = CreateArray(1, RuntimeArray::kInt64, 1);
  CallSlot<void>(wide->ops->set, wide, int64_t(-5), 1);
  EXPECT_EQ((CallSlot<int32_t>(wide->ops->indexOf, wide, int64_t(-5), 0)), 1);
  EXPECT_EQ((CallSlot<int64_t>(wide->ops->get, wide, 1)), -5);
  EXPECT_EQ((CallSlot<int32_t>(wide->ops->indexOf, wide, int64_t(0xFFFFFFFB), 0)), -1);
  Release(bytes);
  Release(wide);
}

TEST(ArrayElementOps, StringElementsOwnOneReferenceAndMatchIgnoringCase) {
  StringRecord* upper = NewString("ABC");
  StringRecord* lower = NewString("abc");
  ArrayObject* array = CreateArray(1, RuntimeArray::kString, 1);
  CallSlot<void>(array->ops->set, array, upper, 1);
  EXPECT_EQ(upper->usageCount, 2u);
  CallSlot<void>(array->ops->set, array, upper, 1);
  EXPECT_EQ(upper->usageCount, 2u);
  EXPECT_EQ((CallSlot<int32_t>(array->ops->indexOf, array, lower, 0)), 1);
  EXPECT_EQ(lower->usageCount, 1u);
  // A null element is the empty string.
  EXPECT_EQ((CallSlot<int32_t>(array->ops->indexOf, array, static_cast<StringRecord*>(nullptr), 0)),
            0);

  StringRecord* got = CallSlot<StringRecord*>(array->ops->get, array, 1);
  EXPECT_EQ(got, upper);
  EXPECT_EQ(upper->usageCount, 3u);
  RuntimeUnlockString(got);

  Insert(array, 0, reinterpret_cast<intptr_t>(lower));
  array->ops->remove(array, 0);
  EXPECT_EQ(lower->usageCount, 1u);
  CallSlot<void>(array->ops->redim, array, -1);
  EXPECT_EQ(upper->usageCount, 1u);
  CallSlot<void>(array->ops->redim, array, 0);
  CallSlot<void>(array->ops->set, array, lower, 0);
  Release(array);
  EXPECT_EQ(lower->usageCount, 1u);
  RuntimeUnlockString(upper);
  RuntimeUnlockString(lower);
}

TEST(ArrayElementOps, TextElementsMatchIgnoringCase) {
  const uint16_t upperUnits[] = {'A', 'B', 'C'}, lowerUnits[] = {'a', 'b', 'c'};
  TextBuffer* upper = TextFromUtf16(upperUnits, 3);
  TextBuffer* lower = TextFromUtf16(lowerUnits, 3);
  ArrayObject* array = CreateArray(1, RuntimeArray::kText, 2);
  CallSlot<void>(array->ops->set, array, upper, 2);
  EXPECT_EQ(upper->count, 2u);
  EXPECT_EQ((CallSlot<int32_t>(array->ops->indexOf, array, lower, 0)), 2);
  EXPECT_EQ(lower->count, 1u);
  Release(array);
  EXPECT_EQ(upper->count, 1u);
  TextRelease(upper);
  TextRelease(lower);
}

TEST(ArrayElementOps, ObjectElementsCountAndMatchByIdentity) {
  TestClassSet classes;
  RuntimeObject* first = RuntimeNewObject(classes.thing);
  RuntimeObject* second = RuntimeNewObject(classes.thing);
  ArrayObject* array = CreateArray(1, RuntimeArray::kObject, 1);
  CallSlot<void>(array->ops->set, array, first, 0);
  CallSlot<void>(array->ops->set, array, first, 0);
  EXPECT_EQ(RefCount(first), 2);
  CallSlot<void>(array->ops->set, array, second, 0);
  EXPECT_EQ(RefCount(first), 1);
  EXPECT_EQ((CallSlot<int32_t>(array->ops->indexOf, array, second, 0)), 0);
  EXPECT_EQ((CallSlot<int32_t>(array->ops->indexOf, array, first, 0)), -1);
  EXPECT_EQ((CallSlot<int32_t>(array->ops->indexOf, array, static_cast<RuntimeObject*>(nullptr), 0)),
            1);

  RuntimeUnlockObject(second);  // the array now holds its only reference
  Release(array);
  RuntimeUnlockObject(first);
}

}  // namespace

namespace {

// An object whose destructor looks itself up in the array that held it: by
// then the array must no longer hold it.
ArrayObject* gWatched = nullptr;
int32_t gFoundWhileDying = 0;
void LookUpSelf(RuntimeObject* self) {
  gFoundWhileDying = CallSlot<int32_t>(gWatched->ops->indexOf, gWatched, self, 0);
}

TEST(ArrayElementOps, ReleasedElementsAreGoneBeforeTheyDie) {
  TestClassSet classes;
  classes.thing->destructor = LookUpSelf;
  struct Case {
    const char* name;
    void (*drop)(ArrayObject* array);
  } cases[] = {
      {"set", [](ArrayObject* a) { CallSlot<void>(a->ops->set, a, static_cast<RuntimeObject*>(nullptr), 1); }},
      {"remove", [](ArrayObject* a) { a->ops->remove(a, 1); }},
      {"redim", [](ArrayObject* a) { CallSlot<void>(a->ops->redim, a, 0); }},
  };
  for (const Case& c : cases) {
    gWatched = CreateArray(1, RuntimeArray::kObject, 2);
    RuntimeObject* dying = RuntimeNewObject(classes.thing);
    CallSlot<void>(gWatched->ops->set, gWatched, dying, 1);
    RuntimeUnlockObject(dying);
    gFoundWhileDying = 99;
    c.drop(gWatched);
    EXPECT_EQ(gFoundWhileDying, -1) << c.name;
    Release(gWatched);
  }
  classes.thing->destructor = nullptr;
}

}  // namespace
