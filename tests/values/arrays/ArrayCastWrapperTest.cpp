#include <gtest/gtest.h>

#include "values/arrays/ArrayTestSupport.h"
#include "support/AssertionWatcher.h"
#include "values/arrays/ArrayCastWrapper.h"
#include "values/arrays/RuntimeArray.h"

namespace {

class ArrayCastWrapperTest : public testing::Test {
 protected:
  void SetUp() override {
    inner = CreateArray(1, RuntimeArray::kObject, 1);
    wrapper = RuntimeCreateArrayCastWrapper(inner, classes.thing);
  }
  void TearDown() override {
    Release(wrapper);
    Release(inner);
  }
  void Set(RuntimeObject* value, int32_t index) {
    CallSlot<void>(wrapper->ops->set, wrapper, value, index);
  }
  RuntimeObject* InnerAt(int32_t index) {
    return static_cast<RuntimeObject**>(inner->data)[index];
  }

  TestClassSet classes;
  ArrayObject* inner = nullptr;
  ArrayObject* wrapper = nullptr;
};

TEST_F(ArrayCastWrapperTest, WrapsWithItsOwnReferenceAndNeverTwice) {
  EXPECT_NE(wrapper, inner);
  EXPECT_EQ(RefCount(inner), 2);
  EXPECT_EQ(wrapper->ops->elementType(wrapper), RuntimeArray::kObject);
  EXPECT_EQ(wrapper->ops->elementSize(wrapper), 4);
  EXPECT_EQ(wrapper->ops->elementTypeDetail(wrapper), classes.thing);
  EXPECT_EQ(RuntimeUBound(wrapper), 1);

  ArrayObject* again = RuntimeCreateArrayCastWrapper(wrapper, classes.other);
  EXPECT_EQ(again, wrapper);
  EXPECT_EQ(RefCount(wrapper), 2);
  Release(again);
  ArrayObject* same = RuntimeCreateArrayCastWrapper(inner, nullptr);
  EXPECT_EQ(same, inner);
  EXPECT_EQ(RefCount(inner), 3);
  Release(same);
  EXPECT_EQ(RuntimeCreateArrayCastWrapper(nullptr, classes.thing), nullptr);
}

TEST_F(ArrayCastWrapperTest, RefusesUnrelatedClassesAndPassesTheRest) {
  RuntimeObject* thing = RuntimeNewObject(classes.thing);
  RuntimeObject* special = RuntimeNewObject(classes.special);
  RuntimeObject* other = RuntimeNewObject(classes.other);
  RaiseLog raises;
  Set(other, 0);
  EXPECT_EQ(raises.Last(), "IllegalCastException");
  EXPECT_EQ(InnerAt(0), nullptr);
  CallSlot<void>(wrapper->ops->insert, wrapper, 0, other);
  EXPECT_EQ(RuntimeUBound(inner), 1);
  EXPECT_EQ(raises.Count(), 2u);

  Set(special, 0);
  Set(thing, 1);
  CallSlot<void>(wrapper->ops->insert, wrapper, 2, thing);
  EXPECT_EQ(raises.Count(), 2u);
  EXPECT_EQ(InnerAt(0), special);
  EXPECT_EQ(RefCount(thing), 3);
  EXPECT_EQ((CallSlot<RuntimeObject*>(wrapper->ops->get, wrapper, 0)), special);
  RuntimeUnlockObject(special);
  EXPECT_EQ((CallSlot<int32_t>(wrapper->ops->indexOf, wrapper, thing, 0)), 1);

  Set(nullptr, 1);
  EXPECT_EQ(raises.Count(), 2u);
  EXPECT_EQ(InnerAt(1), nullptr);
  wrapper->ops->remove(wrapper, 2);
  EXPECT_EQ(RuntimeUBound(inner), 1);
  EXPECT_EQ(RefCount(thing), 1);
  for (RuntimeObject* o : {thing, special, other}) RuntimeUnlockObject(o);
}

TEST_F(ArrayCastWrapperTest, ReleasingTheWrapperDropsTheWrappedArray) {
  ArrayObject* second = RuntimeCreateArrayCastWrapper(inner, classes.thing);
  EXPECT_EQ(RefCount(inner), 3);
  Release(second);
  EXPECT_EQ(RefCount(inner), 2);
}

TEST(ArrayCastWrapper, MissingWrappedOperationsAreReported) {
  TestClassSet classes;
  ArrayObject* square = CreateArray(2, RuntimeArray::kObject, 1, 1);
  ArrayObject* wrapper = RuntimeCreateArrayCastWrapper(square, classes.thing);
  EXPECT_EQ(RuntimeUBound2Param(wrapper, 2), 1);
  AssertionWatcher watcher;
  CallSlot<void>(wrapper->ops->insert, wrapper, 0, static_cast<RuntimeObject*>(nullptr));
  EXPECT_EQ(watcher.Reports().size(), 1u);
  RuntimeObject* thing = RuntimeNewObject(classes.thing);
  CallSlot<void>(wrapper->ops->set, wrapper, thing, 1, 1);
  EXPECT_EQ((CallSlot<RuntimeObject*>(wrapper->ops->get, wrapper, 1, 1)), thing);
  EXPECT_EQ(RefCount(thing), 3);
  Release(wrapper);
  Release(square);
  EXPECT_EQ(RefCount(thing), 2);
  RuntimeUnlockObject(thing);
  RuntimeUnlockObject(thing);
}

}  // namespace
