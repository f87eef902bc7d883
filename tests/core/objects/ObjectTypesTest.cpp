#include <gtest/gtest.h>

#include "core/TestClasses.h"
#include "core/events/GenericAccessors.h"
#include "core/objects/ObjectTypes.h"
#include "core/exceptions/Raise.h"
#include "support/AssertionWatcher.h"

namespace {

// Shape <- Solid (interfaces); Base implements Solid; Derived extends Base.
class TypeTest : public testing::Test {
 protected:
  void SetUp() override {
    ClearLastRaisedException();
    shape_ = classes_.MakeInterface("Shape");
    solid_ = classes_.MakeInterface("Solid", shape_);
    base_ = classes_.Make("Base", nullptr, 1);
    base_->Interfaces()[0] = {solid_, {1, solidTable_}};
    derived_ = classes_.Make("Derived", base_);
    derived_->Interfaces()[0] = {solid_, {1, solidTable_}};
    other_ = classes_.Make("Other");
    object_ = TestClasses::New(derived_);
  }
  void TearDown() override {
    base_->Interfaces()[0].methods.table = nullptr;
    derived_->Interfaces()[0].methods.table = nullptr;
    RuntimeUnlockObject(object_);
  }

  void* solidTable_[1] = {nullptr};
  TestClasses classes_;
  RuntimeClass *shape_, *solid_, *base_, *derived_, *other_;
  RuntimeObject* object_;
};

TEST_F(TypeTest, IsaFollowsClassAndInterfaceChains) {
  struct {
    RuntimeClass* cls;
    bool expected;
  } cases[] = {{derived_, true}, {base_, true}, {other_, false}, {solid_, true}, {shape_, true}};
  for (const auto& c : cases) EXPECT_EQ(RuntimeObjectIsa(object_, c.cls), c.expected) << c.cls->name;
  EXPECT_FALSE(RuntimeObjectIsa(nullptr, base_));
}

TEST_F(TypeTest, IsaReportsANilClass) {
  AssertionWatcher watcher;
  EXPECT_FALSE(RuntimeObjectIsa(object_, nullptr));
  ASSERT_EQ(watcher.Reports().size(), 1u);
  EXPECT_NE(watcher.Reports()[0].find("Failure Condition: classrec\n"), std::string::npos);
}

TEST_F(TypeTest, CheckCastAddsAReferenceOnSuccess) {
  EXPECT_EQ(RuntimeCheckCast(object_, base_), object_);
  EXPECT_EQ(object_->refCount, 2);
  EXPECT_EQ(RuntimeCheckCast(object_, nullptr), object_);
  EXPECT_EQ(object_->refCount, 2) << "a nil class takes no reference";
  RuntimeUnlockObject(object_);
  EXPECT_EQ(LastRaisedException().count, 0u);
}

TEST_F(TypeTest, CheckCastOfNilIsNilAndRaisesNothing) {
  EXPECT_EQ(RuntimeCheckCast(nullptr, base_), nullptr);
  EXPECT_EQ(LastRaisedException().count, 0u);
}

TEST_F(TypeTest, FailedCastRaisesIllegalCastWithTheNames) {
  EXPECT_EQ(RuntimeCheckCast(object_, other_), nullptr);
  EXPECT_EQ(object_->refCount, 1);
  EXPECT_STREQ(LastRaisedException().className, "IllegalCastException");
  EXPECT_EQ(LastRaisedException().errorNumber, 0);
  EXPECT_STREQ(LastRaisedException().message, "Derived cannot be cast to Other");
}

TEST_F(TypeTest, AutomationObjectCastsToAnyDirectSubclassOfOLEObject) {
  RuntimeClass* ole = classes_.Make("OLEObject");
  RuntimeClass* excel = classes_.Make("ExcelApplication", ole);
  RuntimeClass* deeper = classes_.Make("ExcelSheet", excel);
  RuntimeObject* automation = TestClasses::New(classes_.Make("oleobject"));
  EXPECT_EQ(RuntimeCheckCast(automation, excel), automation);
  EXPECT_EQ(automation->refCount, 2);
  EXPECT_EQ(RuntimeCheckCast(automation, deeper), nullptr);
  EXPECT_EQ(RuntimeCheckCast(automation, ole), nullptr) << "OLEObject has no base";
  RuntimeUnlockObject(automation);
  RuntimeUnlockObject(automation);
}

TEST_F(TypeTest, InterfaceTableIsFoundOnlyForTheExactInterface) {
  EXPECT_EQ(RuntimeLookupInterfaceVtable(object_, solid_), solidTable_);
  EXPECT_EQ(LastRaisedException().count, 0u);
  EXPECT_EQ(RuntimeLookupInterfaceVtable(object_, shape_), nullptr);
  EXPECT_STREQ(LastRaisedException().className, "IllegalCastException");
  EXPECT_STREQ(LastRaisedException().message, "Derived does not implement the Shape interface");
}

TEST_F(TypeTest, InterfaceLookupRaisesForNilAndForNonInterfaces) {
  struct {
    RuntimeObject* object;
    RuntimeClass* interface;
    const char* raised;
  } cases[] = {{nullptr, solid_, "NilObjectException"},
               {object_, nullptr, "NilObjectException"},
               {object_, base_, "IllegalCastException"}};
  for (const auto& c : cases) {
    ClearLastRaisedException();
    EXPECT_EQ(RuntimeLookupInterfaceVtable(c.object, c.interface), nullptr);
    EXPECT_STREQ(LastRaisedException().className, c.raised);
    EXPECT_STREQ(LastRaisedException().message, "");
  }
}

TEST_F(TypeTest, ClassOfGivesTheRecordOrNil) {
  EXPECT_EQ(RuntimeClassOf(object_), derived_);
  EXPECT_EQ(RuntimeClassOf(nullptr), nullptr);
  EXPECT_EQ(object_->refCount, 1);
}

int64_t Sum3(int32_t a, int32_t b, int32_t c) { return (int64_t{a} << 32) + b + c; }
double Scale4(int32_t a, int32_t b, int32_t c, int32_t d) { return a * 0.5 + b + c + d; }
int32_t __stdcall Callee4(int32_t a, int32_t b, int32_t c, int32_t d) { return a - b - c - d; }

TEST(GenericAccessors, PassResultsBackUnchanged) {
  EXPECT_EQ(RuntimeGenericGetter(reinterpret_cast<void*>(Sum3), 7, 2, 3), (7ull << 32) + 5);
  auto setter = reinterpret_cast<double (*)(void*, uint32_t, uint32_t, uint32_t, uint32_t)>(
      RuntimeGenericSetter);
  EXPECT_EQ(setter(reinterpret_cast<void*>(Scale4), 3, 1, 1, 1), 4.5);
  // A callee that pops its own arguments leaves the caller's stack intact.
  auto plain = reinterpret_cast<int32_t (*)(void*, uint32_t, uint32_t, uint32_t, uint32_t)>(
      RuntimeGenericSetter);
  EXPECT_EQ(plain(reinterpret_cast<void*>(Callee4), 10, 1, 2, 3), 4);
  EXPECT_EQ(RuntimeGenericGetter(nullptr, 7, 2, 3), 0u) << "a null function gives 0";
  EXPECT_EQ(RuntimeGenericSetter(nullptr, 7, 2, 3, 4), 0u);
}

}  // namespace
