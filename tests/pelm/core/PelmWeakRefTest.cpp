/*
 * Checks that a weak reference gives its target while that lives and Nil afterwards, without
 * keeping it alive. Several weak references may share one target, and each must be detached when
 * either side dies first. A Nil target raises.
 */
#include <gtest/gtest.h>

#include "pelm/PelmTestSupport.h"
#include "pelm/core/ObjectRef.h"
#include "pelm/core/PelmWeakRef.h"

namespace {

class WeakRef : public LayerTest {};

TEST_F(WeakRef, GoesNilWithItsTargetWithoutKeepingIt) {
  RuntimeObject* target = RuntimeNewObject(LayerClass("Pelm.Core.Dictionary"));
  ObjectRef first = ObjectRef::Adopt(WeakRef_Create(target));
  ObjectRef second = ObjectRef::Adopt(WeakRef_Create(target));
  ASSERT_TRUE(first && second);
  EXPECT_EQ(target->refCount, 1) << "a weak reference holds no count";
  ObjectRef value = ObjectRef::Adopt(WeakRef_Value(first.Get()));
  EXPECT_EQ(value.Get(), target);
  EXPECT_EQ(target->refCount, 2);
  // Reading the value took a strong reference. It is dropped here, so the unlock that follows is
  // the last one and really destroys the target.
  value = ObjectRef();
  RuntimeUnlockObject(target);
  EXPECT_EQ(WeakRef_Value(first.Get()), nullptr);
  EXPECT_EQ(WeakRef_Value(second.Get()), nullptr);
  WeakRef_Destructor(first.Get());  // nothing left to unregister
  ExpectNothingRaised();
}

TEST_F(WeakRef, ADeadWeakRefLeavesNoSlotBehind) {
  RuntimeObject* target = RuntimeNewObject(LayerClass("Pelm.Core.Dictionary"));
  // This weak reference dies before its target. If it stayed registered, the end of the target
  // would reach for a freed object, and the survivor has to be cleared all the same.
  RuntimeUnlockObject(WeakRef_Create(target));
  ObjectRef survivor = ObjectRef::Adopt(WeakRef_Create(target));
  RuntimeUnlockObject(target);
  EXPECT_EQ(WeakRef_Value(survivor.Get()), nullptr);
}

TEST_F(WeakRef, ANilTargetRaises) {
  EXPECT_EQ(WeakRef_Create(nullptr), nullptr);
  ExpectRaised("NilObjectException");
}

}  // namespace
