/*
 * Tests a cursor that pulls objects from its NextObject event on demand and caches them under
 * indices starting at 1. The handler hands out gProduce in order and counts its calls in gCalls,
 * which lets a test tell a cached answer from a new pull. Both are globals because the handler is
 * a plain function, so SetUp has to reset them. TearDown then checks that no reference was left
 * behind.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/events/EventClasses.h"
#include "core/events/ObjectCursor.h"
#include "support/Framework.h"

namespace {

// The program's ObjectCursor class, made once: the class reference binds its
// events on first use and keeps the record for the life of the process.
RuntimeClass* CursorBase() {
  static RuntimeClass* base = [] {
    RuntimeClass* cls = RuntimeNewClass(nullptr, 0, 0, 5, 0, 0, 0);
    cls->name = "ObjectCursor";
    cls->size = sizeof(ObjectCursorObject);
    // The order fixes the indices: NextObject is slot 0, the one SetUp gives a handler.
    const char* events[] = {"NextObject", "Remove", "PropertyCount", "PropertyName",
                            "GetPropertyValue"};
    for (int i = 0; i < 5; ++i) cls->events.items[i].member.name = events[i];
    return cls;
  }();
  return base;
}

// What the producer hands out, in order, each with a reference for the cursor.
std::vector<RuntimeObject*> gProduce;
int gCalls = 0;
RuntimeObject* NextObject(RuntimeObject*) {
  // The call that finds nothing left is counted too, so running through three objects to the end
  // makes four calls.
  if (gCalls >= static_cast<int>(gProduce.size())) return ++gCalls, nullptr;
  RuntimeObject* object = gProduce[gCalls++];
  // This reference goes to the cursor. Without it, the cursor's release would use up the one
  // gProduce holds.
  RuntimeLockObject(object);
  return object;
}

class ObjectCursor : public testing::Test {
 protected:
  void SetUp() override {
    gCalls = 0;
    gProduce.clear();
    RuntimeClass* item = classes_.Make("CursorItem", nullptr, {});
    for (int i = 0; i < 3; ++i) gProduce.push_back(TestClasses::New(item, i));
    producing_ = classes_.Make("NumberCursor", CursorBase(), {}, sizeof(ObjectCursorObject));
    producing_->events.items[0].handler = reinterpret_cast<void*>(NextObject);
    // Same base class but no handler, for a cursor whose NextObject event was never implemented.
    silent_ = classes_.Make("SilentCursor", CursorBase(), {}, sizeof(ObjectCursorObject));
  }
  void TearDown() override {
    for (RuntimeObject* object : gProduce) {
      // Holds only if the test destroyed its cursor and unlocked every object it was given; just
      // gProduce's own reference is then left.
      EXPECT_EQ(object->refCount, 1) << "the cursor released what it cached";
      RuntimeUnlockObject(object);
    }
  }
  static RuntimeObject* NewCursor(RuntimeClass* cls) {
    return objectCursorConstructor(RuntimeNewObject(cls));
  }
  static void Destroy(RuntimeObject* cursor) {
    // The destructor needs a live object, so it runs before the unlock that gives up the test's
    // reference.
    objectCursorDestructor(cursor);
    RuntimeUnlockObject(cursor);
  }

  EventClasses classes_;
  RuntimeClass* producing_;
  RuntimeClass* silent_;
};

TEST_F(ObjectCursor, WithoutNextObjectItIsEmpty) {
  RuntimeObject* cursor = NewCursor(silent_);
  EXPECT_EQ(objectCursorCountGetter(cursor), 0);
  EXPECT_EQ(objectCursorGetItem(cursor, 1), nullptr);
  EXPECT_EQ(objectCursorNextObject(cursor), nullptr);
  Destroy(cursor);
}

TEST_F(ObjectCursor, ItemsArePulledOnlyAsFarAsAsked) {
  RuntimeObject* cursor = NewCursor(producing_);
  // Indices below 1 are refused without asking the producer, as the call count of 0 shows.
  EXPECT_EQ(objectCursorGetItem(cursor, 0), nullptr);
  EXPECT_EQ(objectCursorGetItem(cursor, -1), nullptr);
  EXPECT_EQ(gCalls, 0);

  // Reaching item 3 pulls items 1 and 2 into the cache on the way, hence three calls.
  RuntimeObject* third = objectCursorGetItem(cursor, 3);
  EXPECT_EQ(third, gProduce[2]);
  EXPECT_EQ(gCalls, 3);
  EXPECT_EQ(third->refCount, 3) << "ours, the cache's and the caller's";
  RuntimeObject* first = objectCursorGetItem(cursor, 1);
  EXPECT_EQ(first, gProduce[0]);
  EXPECT_EQ(gCalls, 3) << "served from the cache";

  // Three items are cached, so the fourth call gets null and the search stops there, without a
  // fifth call for index 5. The count that follows knows the end was reached and makes no call.
  EXPECT_EQ(objectCursorGetItem(cursor, 5), nullptr);
  EXPECT_EQ(gCalls, 4) << "the end was reported once";
  EXPECT_EQ(objectCursorCountGetter(cursor), 3);
  EXPECT_EQ(gCalls, 4);
  RuntimeUnlockObject(first);
  RuntimeUnlockObject(third);
  Destroy(cursor);
}

TEST_F(ObjectCursor, NextObjectFeedsTheCacheAndStopsAfterTheCount) {
  RuntimeObject* cursor = NewCursor(producing_);
  RuntimeObject* next = objectCursorNextObject(cursor);
  EXPECT_EQ(next, gProduce[0]);
  EXPECT_EQ(next->refCount, 3);
  RuntimeObject* first = objectCursorGetItem(cursor, 1);
  EXPECT_EQ(first, next);
  EXPECT_EQ(gCalls, 1);

  // Counting has to run the producer to its end: one call was made before, and two objects and the
  // closing null make it four.
  EXPECT_EQ(objectCursorCountGetter(cursor), 3);
  EXPECT_EQ(gCalls, 4);
  // Only the first object was handed out this way, yet the answer is null: the cached second and
  // third are not given out once the count has reached the end.
  EXPECT_EQ(objectCursorNextObject(cursor), nullptr);
  EXPECT_EQ(gCalls, 4) << "an exhausted cursor never calls NextObject again";
  RuntimeUnlockObject(first);
  RuntimeUnlockObject(next);
  Destroy(cursor);
}

TEST(ObjectCursorExports, AreFoundByName) {
  for (const char* name : {"objectCursorConstructor", "objectCursorDestructor",
                           "objectCursorNextObject", "objectCursorGetItem",
                           "objectCursorCountGetter"})
    EXPECT_NE(Framework::Export<void (*)()>(name), nullptr) << name;
}

}  // namespace
