#include <gtest/gtest.h>

#include "values/arrays/ArrayTestSupport.h"
#include "support/AssertionWatcher.h"
#include "values/arrays/ArrayElementOps.h"
#include "values/arrays/RuntimeArray.h"

namespace {

TEST(RuntimeArray, CreateFillsHeaderGeometryAndZeroedBuffer) {
  ArrayObject* array = CreateArray(2, RuntimeArray::kInteger, 2, 1);
  ASSERT_NE(array, nullptr);
  RuntimeArray* a = Plain(array);
  EXPECT_EQ(a->header.vtable, nullptr);
  EXPECT_EQ(a->header.classPtr, ArrayClassRecord());
  EXPECT_STREQ(a->header.classPtr->name, "Array");
  EXPECT_EQ(a->header.refCount, 1);
  EXPECT_EQ(a->geometry.dimensions, 2);
  EXPECT_EQ(a->geometry.bufferLength, 24);
  EXPECT_EQ(a->geometry.growthStep, 16);
  EXPECT_EQ(a->ops, ArrayOpsTableFor(2, RuntimeArray::kInteger));
  for (int k = 0; k < 6; ++k) EXPECT_EQ(static_cast<int32_t*>(a->data)[k], 0);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(array) % 8, 0u);
  Release(array);

  ArrayObject* empty = CreateArray(1, RuntimeArray::kString, -1);
  EXPECT_EQ(empty->data, nullptr);
  EXPECT_EQ(RuntimeUBound(empty), -1);
  Release(empty);
}

TEST(RuntimeArray, UBoundPerDimensionAndItsFailures) {
  ArrayObject* array = CreateArray(3, RuntimeArray::kDouble, 4, 0, 2);
  struct Case {
    int32_t dimension;
    int32_t expected;
    const char* raised;
  } cases[] = {{-1, 3, ""}, {1, 4, ""}, {2, 0, ""}, {3, 2, ""},
               {0, -1, "OutOfBoundsException"}, {4, -1, "OutOfBoundsException"},
               {-2, -1, "OutOfBoundsException"}};
  for (const Case& c : cases) {
    RaiseLog raises;
    EXPECT_EQ(RuntimeUBound2Param(array, c.dimension), c.expected) << c.dimension;
    EXPECT_EQ(raises.Last(), c.raised) << c.dimension;
  }
  Release(array);

  RaiseLog raises;
  EXPECT_EQ(RuntimeUBound(nullptr), 0);
  EXPECT_EQ(RuntimeUBound2Param(nullptr, 1), -1);
  EXPECT_EQ(raises.Count(), 2u);
  EXPECT_EQ(raises.Last(), "NilObjectException");
}

TEST(RuntimeArray, FirstIndexVariesFastest) {
  ArrayObject* array = CreateArray(2, RuntimeArray::kInteger, 2, 1);
  CallSlot<void>(array->ops->set, array, 77, 2, 1);
  CallSlot<void>(array->ops->set, array, 33, 0, 1);
  auto* elements = static_cast<int32_t*>(array->data);
  EXPECT_EQ(elements[5], 77);
  EXPECT_EQ(elements[3], 33);

  ArrayObject* cube = CreateArray(3, RuntimeArray::kInt16, 1, 2, 3);
  CallSlot<void>(cube->ops->set, cube, 0x1234, 1, 2, 3);
  EXPECT_EQ(static_cast<uint16_t*>(cube->data)[1 + 2 * (2 + 3 * 3)], 0x1234);
  EXPECT_EQ((CallSlot<uint32_t>(cube->ops->get, cube, 1, 2, 3)), 0x1234u);
  Release(array);
  Release(cube);
}

// Every index is tested against its own dimension; a failed Get gives zero
// and a failed Set stores nothing.
TEST(RuntimeArray, EachIndexIsTestedAgainstItsDimension) {
  ArrayObject* flat = CreateArray(2, RuntimeArray::kDouble, 2, 1);
  ArrayObject* cube = CreateArray(3, RuntimeArray::kInteger, 1, 1, 1);
  struct Case {
    int32_t i, j, k;
  } outside[] = {{3, 0, 0}, {0, 2, 0}, {-1, 0, 0}, {0, -1, 0}, {0, 0, 2}, {2, 1, 1}};
  for (const Case& c : outside) {
    RaiseLog raises;
    if (c.k == 0) {
      CallSlot<void>(flat->ops->set, flat, 5.0, c.i, c.j);
      EXPECT_EQ((CallSlot<double>(flat->ops->get, flat, c.i, c.j)), 0.0);
    }
    CallSlot<void>(cube->ops->set, cube, 9, c.i, c.j, c.k);
    EXPECT_EQ((CallSlot<int32_t>(cube->ops->get, cube, c.i, c.j, c.k)), 0);
    EXPECT_EQ(raises.Last(), "OutOfBoundsException");
  }
  for (int n = 0; n < 6; ++n) EXPECT_EQ(static_cast<double*>(flat->data)[n], 0.0);
  for (int n = 0; n < 8; ++n) EXPECT_EQ(static_cast<int32_t*>(cube->data)[n], 0);
  Release(flat);
  Release(cube);
}

TEST(RuntimeArray, TableSelectionByRankAndType) {
  EXPECT_EQ(ArrayOpsTableFor(0, RuntimeArray::kInteger), ArrayOpsTableFor(3, RuntimeArray::kInteger));
  EXPECT_NE(ArrayOpsTableFor(2, RuntimeArray::kInteger), ArrayOpsTableFor(3, RuntimeArray::kInteger));
  const ArrayElementOps* one = ArrayOpsTableFor(1, RuntimeArray::kUInt32);
  const ArrayElementOps* two = ArrayOpsTableFor(2, RuntimeArray::kUInt32);
  EXPECT_EQ(one->shuffle, two->shuffle);
  EXPECT_EQ(one->freeContents, two->freeContents);
  EXPECT_EQ(two->insert, nullptr);
  EXPECT_EQ(two->indexOf, nullptr);
  // Plain values of one width share their bodies.
  EXPECT_EQ(one->get, ArrayOpsTableFor(1, RuntimeArray::kColor)->get);
  EXPECT_NE(one->sort, ArrayOpsTableFor(1, RuntimeArray::kInteger)->sort);
  for (int32_t code = 0; code < RuntimeArray::kTypeCount; ++code) {
    if (code == RuntimeArray::kStructure) continue;
    EXPECT_EQ(ArrayOpsTableFor(1, code)->elementType(nullptr), code);
  }

  AssertionWatcher watcher;
  EXPECT_EQ(ArrayOpsTableFor(1, RuntimeArray::kStructure), nullptr);
  EXPECT_EQ(ArrayOpsTableFor(1, 19), nullptr);
  EXPECT_EQ(CreateArray(1, 19, 3), nullptr);
  ASSERT_EQ(watcher.Reports().size(), 3u);
  EXPECT_NE(watcher.Reports()[0].find("Unknown array type 12"), std::string::npos);
}

// Sizes past 32 bits fail as an allocation failure does instead of wrapping.
TEST(RuntimeArray, OversizedArraysAreRefused) {
  AssertionWatcher watcher;
  EXPECT_EQ(CreateArray(2, RuntimeArray::kDouble, 65535, 65535), nullptr);
  EXPECT_EQ(CreateArray(1, RuntimeArray::kInt64, 0x7FFFFFFE), nullptr);
  EXPECT_EQ(RuntimeCreateStructureArray("Big", 1, 0x10000, 0x10000), nullptr);
  ASSERT_EQ(watcher.Reports().size(), 3u);
  EXPECT_NE(watcher.Reports()[0].find("Failure Condition: out"), std::string::npos);
}

TEST(RuntimeArray, ReferenceAssignmentTakesTheNewBeforeDroppingTheOld) {
  ArrayObject* a = CreateArray(1, RuntimeArray::kInteger, 0);
  RuntimeLockUnlockArrays(&a->header, &a->header);
  EXPECT_EQ(RefCount(a), 1);

  // The old array holds the only reference to the new one in an element.
  ArrayObject* holder = CreateArray(1, RuntimeArray::kObject, 0);
  CallSlot<void>(holder->ops->set, holder, &a->header, 0);
  Release(a);
  RuntimeLockUnlockArrays(&a->header, &holder->header);
  EXPECT_EQ(RefCount(a), 1);
  RuntimeLockUnlockArrays(nullptr, &a->header);
}

TEST(RuntimeArray, OnlyArrayObjectsAreArrays) {
  TestClassSet classes;
  RuntimeObject* thing = RuntimeNewObject(classes.thing);
  ArrayObject* array = CreateArray(1, RuntimeArray::kObject, 0);
  ArrayObject* wrapper = RuntimeCreateArrayCastWrapper(array, classes.thing);
  ArrayObject* records = RuntimeCreateStructureArray("Pt", 1, 8, 0);
  EXPECT_FALSE(ObjectIsArray(nullptr));
  EXPECT_FALSE(ObjectIsArray(thing));
  EXPECT_TRUE(ObjectIsArray(&array->header));
  EXPECT_TRUE(ObjectIsArray(&wrapper->header));
  EXPECT_TRUE(ObjectIsArray(&records->header));
  for (ArrayObject* a : {wrapper, array, records}) Release(a);
  RuntimeUnlockObject(thing);
}

TEST(RuntimeArray, ByteArraysToAndFromBuffers) {
  const uint8_t bytes[] = {1, 2, 3, 4};
  ArrayObject* array = RuntimeCreateByteArrayFromBuffer(bytes, 4);
  EXPECT_EQ(array->ops->elementType(array), RuntimeArray::kUInt8);
  EXPECT_EQ(RuntimeUBound(array), 3);
  EXPECT_EQ(memcmp(array->data, bytes, 4), 0);
  Release(array);

  ArrayObject* none = RuntimeCreateByteArrayFromBuffer(nullptr, 0);
  EXPECT_EQ(RuntimeUBound(none), -1);
  EXPECT_EQ(none->data, nullptr);

  ArrayObject* three = RuntimeCreateByteArrayFromBuffer(bytes, 3);
  uint8_t wide[5] = {9, 9, 9, 9, 9};
  RuntimeCopyByteArrayToBuffer(wide, 5, three);
  EXPECT_EQ(std::vector<uint8_t>(wide, wide + 5), (std::vector<uint8_t>{1, 2, 3, 0, 0}));
  uint8_t narrow[3] = {9, 9, 9};
  RuntimeCopyByteArrayToBuffer(narrow, 2, three);
  EXPECT_EQ(std::vector<uint8_t>(narrow, narrow + 3), (std::vector<uint8_t>{1, 2, 9}));
  uint8_t untouched[2] = {7, 7};
  RuntimeCopyByteArrayToBuffer(untouched, 2, none);
  EXPECT_EQ(untouched[0], 0);  // an empty array zeroes the destination

  RaiseLog raises;
  RuntimeCopyByteArrayToBuffer(wide, 5, nullptr);
  EXPECT_EQ(raises.Last(), "NilObjectException");

  AssertionWatcher watcher;
  ArrayObject* square = CreateArray(2, RuntimeArray::kUInt8, 1, 1);
  RuntimeCopyByteArrayToBuffer(wide, 5, square);
  EXPECT_EQ(watcher.Reports().size(), 1u);
  for (ArrayObject* a : {none, three, square}) Release(a);
}

}  // namespace
