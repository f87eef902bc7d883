// The run-time inspection of live objects, watched objects and the thread list.
#include "debugger/inspection/DebuggerObjects.h"

#include <cstring>

#include "app/threads/Scheduler.h"
#include "core/TestClasses.h"
#include "core/objects/RuntimeDelegate.h"
#include "debugger/DebuggerTestSupport.h"
#include "debugger/inspection/WatchedObjects.h"
#include "values/arrays/ArrayElementOps.h"

namespace {

std::string TextOf(StringRecord* record) {
  MORVstring text = MORVstring::Adopt(record);
  return std::string(reinterpret_cast<const char*>(text.DataPtr()), text.ByteLength());
}

class LiveObjects : public testing::Test {
 protected:
  void SetUp() override {
    widgets = classes.Make("Widget");
    for (int32_t i = 0; i < 3; ++i) objects[i] = TestClasses::New(widgets, i);
  }
  void TearDown() override {
    for (RuntimeObject* object : objects) RuntimeUnlockObject(object);
  }
  TestClasses classes;
  RuntimeClass* widgets = nullptr;
  RuntimeObject* objects[3] = {};  // the newest is the list's head
};

TEST_F(LiveObjects, AreFoundByPositionNewestFirst) {
  for (int32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(LiveObjectAt(i), objects[2 - i]);
    EXPECT_EQ(RuntimeDebugObjectID(i), reinterpret_cast<uint32_t>(objects[2 - i]) ^ kDebugObjectIdMask);
    EXPECT_EQ(TextOf(RuntimeDebugObjectClass(i)), "Widget");
    EXPECT_EQ(RuntimeDebugObjectRefs(i), 1);
  }
  int32_t count = RuntimeDebugObjectCount();
  EXPECT_EQ(RuntimeDebugObjectID(count), 0u);
  EXPECT_EQ(RuntimeDebugObjectID(-1), 0u);
  EXPECT_EQ(RuntimeDebugObjectClass(count), nullptr);
  EXPECT_EQ(RuntimeDebugObjectRefs(count), 0);
  EXPECT_EQ(kDebugObjectIdMask & 1, 1u);
}

// A walk from the head would give the wrong object here: the head's link is
// broken while the neighbours are asked for.
TEST_F(LiveObjects, NeighbouringPositionsTakeOneStepFromTheLastOne) {
  ASSERT_EQ(LiveObjectAt(1), objects[1]);
  uint32_t headLink = objects[2]->nextLink;
  objects[2]->nextLink = ~reinterpret_cast<uint32_t>(objects[0]);
  EXPECT_EQ(LiveObjectAt(2), objects[0]);
  EXPECT_EQ(LiveObjectAt(1), objects[1]);
  EXPECT_EQ(LiveObjectAt(1), objects[1]);
  objects[2]->nextLink = headLink;
  EXPECT_EQ(LiveObjectAt(0), objects[2]);
}

TEST_F(LiveObjects, AChangeOfTheListMakesTheNextLookUpWalkAgain) {
  ASSERT_EQ(LiveObjectAt(0), objects[2]);
  RuntimeObject* newest = TestClasses::New(widgets);
  EXPECT_EQ(LiveObjectAt(0), newest);
  RuntimeUnlockObject(newest);
  EXPECT_EQ(LiveObjectAt(0), objects[2]);
}

TEST_F(LiveObjects, ACopiedListHoldsEveryObjectAndOneNilAfterThem) {
  int32_t count = RuntimeDebugObjectCount();
  ArrayObject* list = RuntimeDebugCopyObjectList();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(RuntimeUBound(list), count);
  auto get = ArraySlotAs<RuntimeObject*(ArrayObject*, int32_t)>(list->ops->get);
  for (int32_t i = 0; i < 3; ++i) {
    RuntimeObject* element = get(list, i);
    EXPECT_EQ(element, objects[2 - i]);
    EXPECT_EQ(element->refCount, 3);  // ours, the list's and the one get gave
    RuntimeUnlockObject(element);
  }
  EXPECT_EQ(get(list, count), nullptr);
  RuntimeUnlockObject(&list->header);
  EXPECT_EQ(objects[0]->refCount, 1);
}

TEST(MemoryUsed, IsTheWorkingSet) { EXPECT_GT(RuntimeDebugMemoryUsed(), 1 << 20); }

void Invoker() {}

TEST(DelegateTargets, NameNilOrTheAddressOutsideTheProgram) {
  EXPECT_EQ(TextOf(DelegateTargetGetter(nullptr)), "Nil");
  RuntimeObject* none = RuntimeCreateDelegate(reinterpret_cast<void*>(Invoker), nullptr, nullptr, "", 0);
  EXPECT_EQ(TextOf(DelegateTargetGetter(none)), "Nil");
  RuntimeObject* outside =
      RuntimeCreateDelegate(reinterpret_cast<void*>(Invoker), reinterpret_cast<void*>(0x00401230), nullptr, "", 0);
  EXPECT_EQ(TextOf(DelegateTargetGetter(outside)), "&h00401230");
  RuntimeUnlockObject(outside);
  RuntimeUnlockObject(none);
}

using Watched = LinkTest;

TEST_F(Watched, ObjectsAreReportedOnceWhenDestroyedUnlessForgotten) {
  WatchDestroyedObjects();
  TestClasses classes;
  RuntimeObject* first = TestClasses::New(classes.Make("Widget"));
  RuntimeObject* second = TestClasses::New(classes.Make("Gadget"));
  std::string firstAt = Hex32(first);
  Ask("5 OWLS " + firstAt);
  Ask("5 OWLS " + Hex32(second));
  Ask("5 OWLR " + Hex32(second));
  Ask("5 OWLS 00000000");
  size_t before = connection.sent.size();
  RuntimeUnlockObject(first);
  RuntimeUnlockObject(second);
  ASSERT_EQ(connection.sent.size(), before + 1);
  EXPECT_EQ(connection.sent.back(), "0 ODN " + firstAt);
  EXPECT_FALSE(IsWatched(reinterpret_cast<uint32_t>(first)));
}

using Threads = LinkTest;

TEST_F(Threads, EveryRecordIsListedThenTheCurrentOne) {
  std::vector<std::string> lines = Ask("0 LTI");
  ASSERT_FALSE(lines.empty());
  std::string current = Hex32(CurrentThreadRecord());
  EXPECT_EQ(lines.back(), "0 LTI " + current);
  EXPECT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "0 TIE " + Hex32(MainThreadRecord()) + " 00000000 00000000");
  EXPECT_EQ(Ask("0 SC 00000000").back(), "0 SC " + current);
}

}  // namespace
