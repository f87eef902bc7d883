#include <gtest/gtest.h>

#include "core/TestClasses.h"
#include "core/exceptions/Raise.h"
#include "core/objects/RuntimeDelegate.h"
#include "core/objects/WeakRefRegistry.h"
#include "support/AssertionWatcher.h"

namespace {

void Invoker() {}
void MethodA() {}
void MethodB() {}
void* const kInvoker = reinterpret_cast<void*>(Invoker);
void* const kMethodA = reinterpret_cast<void*>(MethodA);
void* const kMethodB = reinterpret_cast<void*>(MethodB);

RuntimeDelegate* AsDelegate(RuntimeObject* object) {
  return reinterpret_cast<RuntimeDelegate*>(object);
}

class DelegateTest : public testing::Test {
 protected:
  void SetUp() override {
    ClearLastRaisedException();
    target_ = TestClasses::New(classes_.Make("Target"));
  }
  void TearDown() override { RuntimeUnlockObject(target_); }

  TestClasses classes_;
  RuntimeObject* target_;
};

TEST_F(DelegateTest, StrongDelegateHoldsItsTargetUntilReleased) {
  RuntimeObject* d = RuntimeCreateDelegate(kInvoker, kMethodA, target_, "%%i4", 0);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->vtable, nullptr);
  EXPECT_EQ(d->classPtr, DelegateClass());
  EXPECT_EQ(d->refCount, 1);
  EXPECT_EQ(LiveObjectListHead(), d);
  EXPECT_EQ(AsDelegate(d)->invoker, kInvoker);
  EXPECT_EQ(AsDelegate(d)->method, kMethodA);
  EXPECT_STREQ(AsDelegate(d)->signature, "%%i4");
  EXPECT_EQ(target_->refCount, 2);
  RuntimeUnlockObject(d);
  EXPECT_EQ(target_->refCount, 1);
}

TEST_F(DelegateTest, WeakDelegateSeesItsTargetGoToNil) {
  RuntimeObject* target = TestClasses::New(classes_.Make("Short"));
  RuntimeObject* d = RuntimeCreateDelegate(kInvoker, kMethodA, target, "", 1);
  EXPECT_EQ(target->refCount, 1);
  EXPECT_EQ(AsDelegate(d)->target, target);
  RuntimeUnlockObject(target);
  EXPECT_EQ(AsDelegate(d)->target, nullptr);
  EXPECT_TRUE(RuntimeDelegateIsA(d, ""));
  RuntimeUnlockObject(d);
}

TEST_F(DelegateTest, WeakDelegateUnregistersWhenReleasedFirst) {
  RuntimeObject* d = RuntimeCreateDelegate(kInvoker, kMethodA, target_, "", 1);
  RuntimeUnlockObject(d);
  EXPECT_EQ(target_->refCount, 1);
  // The registry no longer holds the freed slot: finalising the target later
  // would otherwise write into freed memory.
  RuntimeObject* slot = target_;
  WeakRefRegistryAdd(target_, &slot);
  ClearWeakReferences(target_);
  EXPECT_EQ(slot, nullptr);
}

TEST_F(DelegateTest, MissingCodeAddressRaisesNilObjectException) {
  EXPECT_EQ(RuntimeCreateDelegate(nullptr, kMethodA, target_, "", 0), nullptr);
  EXPECT_STREQ(LastRaisedException().className, "NilObjectException");
  ClearLastRaisedException();
  EXPECT_EQ(RuntimeCreateDelegate(kInvoker, nullptr, target_, "", 0), nullptr);
  EXPECT_STREQ(LastRaisedException().className, "NilObjectException");
  EXPECT_EQ(target_->refCount, 1);
}

TEST_F(DelegateTest, ComparisonLooksAtMethodAndTargetOnly) {
  RuntimeObject* other = TestClasses::New(classes_.Make("Other"));
  RuntimeObject* a = RuntimeCreateDelegate(kInvoker, kMethodA, target_, "%%i4", 0);
  RuntimeObject* sameOtherSignature = RuntimeCreateDelegate(kMethodB, kMethodA, target_, "%%", 1);
  RuntimeObject* otherTarget = RuntimeCreateDelegate(kInvoker, kMethodA, other, "%%i4", 0);
  RuntimeObject* otherMethod = RuntimeCreateDelegate(kInvoker, kMethodB, target_, "%%i4", 0);
  struct {
    RuntimeObject *x, *y;
    bool equal;
  } cases[] = {{a, sameOtherSignature, true}, {a, otherTarget, false}, {a, otherMethod, false},
               {nullptr, nullptr, true},      {a, nullptr, false},     {nullptr, a, false}};
  for (const auto& c : cases) EXPECT_EQ(RuntimeCompareDelegates(c.x, c.y), c.equal);
  for (RuntimeObject* d : {a, sameOtherSignature, otherTarget, otherMethod, other})
    RuntimeUnlockObject(d);
}

TEST_F(DelegateTest, CastChecksTheSignatureExactly) {
  RuntimeObject* d = RuntimeCreateDelegate(kInvoker, kMethodA, nullptr, "%%i4", 0);
  EXPECT_EQ(RuntimeCheckDelegateCast(d, "%%i4"), d);
  EXPECT_EQ(d->refCount, 2);
  EXPECT_EQ(LastRaisedException().count, 0u);
  for (const char* signature : {"%%I4", "%%i4i4", ""}) {
    ClearLastRaisedException();
    EXPECT_EQ(RuntimeCheckDelegateCast(d, signature), nullptr);
    EXPECT_STREQ(LastRaisedException().className, "IllegalCastException");
  }
  EXPECT_EQ(RuntimeCheckDelegateCast(nullptr, "%%i4"), nullptr);
  ClearLastRaisedException();
  EXPECT_EQ(RuntimeCheckDelegateCast(target_, "%%i4"), nullptr);
  EXPECT_STREQ(LastRaisedException().className, "IllegalCastException");
  EXPECT_FALSE(RuntimeDelegateIsA(target_, "%%i4"));
  EXPECT_EQ(d->refCount, 2);
  RuntimeUnlockObject(d);
  RuntimeUnlockObject(d);
}

TEST_F(DelegateTest, WeakDelegateOfNilTargetIsReportedAndUsable) {
  AssertionWatcher watcher;
  RuntimeObject* d = RuntimeCreateDelegate(kInvoker, kMethodA, nullptr, "", 1);
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(watcher.Reports().size(), 1u);
  EXPECT_NE(watcher.Reports()[0].find("Failure Condition: obj\n"), std::string::npos);
  RuntimeUnlockObject(d);
  EXPECT_EQ(watcher.Reports().size(), 1u);
}

// The classic weak-reference object keeps its slot in its first field.
class WeakRefTest : public DelegateTest {
 protected:
  RuntimeObject* NewWeakRef() { return TestClasses::New(classes_.Make("WeakRef")); }
};

TEST_F(WeakRefTest, ResolvesWhileTheTargetLivesAndNilAfterwards) {
  RuntimeObject* target = TestClasses::New(classes_.Make("Short"));
  RuntimeObject* weak = NewWeakRef();
  RegisterWeakRef(weak, target);
  RuntimeObject* resolved = ResolveWeakRef(weak);
  EXPECT_EQ(resolved, target);
  EXPECT_EQ(target->refCount, 2);
  RuntimeUnlockObject(resolved);
  RuntimeUnlockObject(target);
  EXPECT_EQ(ResolveWeakRef(weak), nullptr);
  UnregisterWeakRef(weak);  // nothing registered any more: nothing to do
  RuntimeUnlockObject(weak);
}

TEST_F(WeakRefTest, SlotsAreClearedBeforeTheTargetsFinalizerRuns) {
  static RuntimeObject* seenInFinalizer;
  static RuntimeObject* weak;
  seenInFinalizer = reinterpret_cast<RuntimeObject*>(1);
  weak = NewWeakRef();
  RuntimeClass* cls = classes_.Make("Watched");
  cls->finalizer = [](RuntimeObject*) { seenInFinalizer = reinterpret_cast<RuntimeWeakRef*>(weak)->slot; };
  RuntimeObject* target = TestClasses::New(cls);
  RegisterWeakRef(weak, target);
  RuntimeUnlockObject(target);
  EXPECT_EQ(seenInFinalizer, nullptr);
  RuntimeUnlockObject(weak);
}

TEST_F(WeakRefTest, RegisteringNilDoesNothingAndUnregisteringClearsTheSlot) {
  RuntimeObject* weak = NewWeakRef();
  RegisterWeakRef(weak, nullptr);
  EXPECT_EQ(ResolveWeakRef(weak), nullptr);
  RegisterWeakRef(weak, target_);
  UnregisterWeakRef(weak);
  EXPECT_EQ(ResolveWeakRef(weak), nullptr);
  EXPECT_EQ(target_->refCount, 1);
  RuntimeUnlockObject(weak);
}

TEST_F(WeakRefTest, ANilWeakReferenceRaisesNilObjectException) {
  for (const auto& call : {+[](RuntimeObject* target) { RegisterWeakRef(nullptr, target); },
                           +[](RuntimeObject*) { UnregisterWeakRef(nullptr); },
                           +[](RuntimeObject*) { EXPECT_EQ(ResolveWeakRef(nullptr), nullptr); }}) {
    ClearLastRaisedException();
    call(target_);
    EXPECT_STREQ(LastRaisedException().className, "NilObjectException");
  }
  EXPECT_EQ(target_->refCount, 1);
}

TEST(WeakRefRegistry, SameSlotTwiceIsClearedTwiceAndLeavesNoPair) {
  RuntimeObject object{};
  RuntimeObject* slot = nullptr;
  WeakRefRegistryAdd(&object, &slot);
  WeakRefRegistryAdd(&object, &slot);
  ClearWeakReferences(&object);
  EXPECT_EQ(slot, nullptr);
  AssertionWatcher watcher;
  slot = &object;
  WeakRefRegistryRemove(&object, &slot);
  ASSERT_EQ(watcher.Reports().size(), 1u);
  EXPECT_NE(watcher.Reports()[0].find("Failure Condition: false\n"), std::string::npos);
  EXPECT_EQ(slot, &object) << "an unregistered slot keeps its value";
}

TEST(WeakRefRegistry, ReportsMisuse) {
  RuntimeObject object{}, other{};
  alignas(4) char bytes[8] = {};
  RuntimeObject* slot = &other;
  struct {
    RuntimeObject* object;
    RuntimeObject** slot;
    const char* condition;
  } cases[] = {
      {nullptr, &slot, "obj"},
      {&object, nullptr, "addr"},
      {&object, reinterpret_cast<RuntimeObject**>(bytes + 1),
       "0 == (reinterpret_cast<uintptr_t>(addr) % _alignof(RuntimeObject **))"},
  };
  for (const auto& c : cases) {
    AssertionWatcher watcher;
    WeakRefRegistryAdd(c.object, c.slot);
    WeakRefRegistryRemove(c.object, c.slot);
    std::vector<std::string> reports = watcher.Reports();
    ASSERT_EQ(reports.size(), 2u) << c.condition;
    for (const std::string& report : reports)
      EXPECT_NE(report.find(std::string("Failure Condition: ") + c.condition + "\n"),
                std::string::npos);
  }
  AssertionWatcher watcher;
  WeakRefRegistryRemove(&object, &slot);  // holds another object and is not registered
  std::vector<std::string> reports = watcher.Reports();
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_NE(reports[0].find("*addr == obj"), std::string::npos);
  EXPECT_NE(reports[1].find("Failure Condition: false"), std::string::npos);
}

}  // namespace
