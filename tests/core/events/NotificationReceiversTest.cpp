/*
 * Drives the linked list of notification receivers through prepending, removing, clearing and
 * notifying, and records the outcome as text. The fixture's receiver hook writes a line with tag
 * and method name for each call, and the tests compare this log with the expected order. Reference
 * counts are the second measure: a new object has one reference, owned by the test, and each
 * listing adds one. The last two tests check how the binder hands a receiver to a source and how
 * interface references resolve to classes.
 */
#include "core/events/NotificationReceivers.h"

#include <gtest/gtest.h>

#include <string>

#include "core/events/BindingInterfaces.h"
#include "support/BindingClasses.h"

namespace {

struct NotificationReceivers : testing::Test {
  NotificationReceivers() {
    ReceiverHook() = [this](RuntimeObject* receiver, const char* method) {
      // Logged before duringCall runs, so a receiver that unlists itself still leaves its line.
      log += std::to_string(AsBinding(receiver)->tag) + " " + method + "\n";
      if (duringCall) duringCall(receiver);
    };
  }
  ~NotificationReceivers() override {
    // The hook captures this fixture and would outlive it; left set, a later call would run on a
    // destroyed object.
    ReceiverHook() = nullptr;
    NotificationReceiverListClear(&list);
    for (RuntimeObject* object : made) RuntimeUnlockObject(object);
  }
  // A receiver listed once more, the list holding the only other reference.
  RuntimeObject* Add(RuntimeClass* cls, int32_t tag) {
    RuntimeObject* receiver = NewBindingObject(cls, tag);
    made.push_back(receiver);
    NotificationReceiverListPrepend(&list, receiver);
    return receiver;
  }
  const BindingClasses& c = TheBindingClasses();
  NotificationReceiverNode* list = nullptr;
  std::vector<RuntimeObject*> made;
  std::string log;
  std::function<void(RuntimeObject*)> duringCall;
};

TEST_F(NotificationReceivers, TheLastAddedIsToldFirstAndOthersAreSkipped) {
  NotifyPerformAction(&list);
  EXPECT_EQ(log, "") << "an empty list tells nobody";
  Add(c.actionReceiver, 1);
  Add(c.unlistedReceiver, 2);  // has the method but not the interface
  Add(c.emptyReceiver, 3);     // lists the interface without the method
  Add(c.dataReceiver, 4);
  Add(c.actionReceiver, 5);
  // Prepending gives the order 5, 4, 3, 2, 1 from the head, and of these only 5 and 1 are told.
  NotifyPerformAction(&list);
  EXPECT_EQ(log, "5 PerformAction\n1 PerformAction\n");
  log.clear();
  NotifyDataChanged(&list);
  EXPECT_EQ(log, "4 DataChanged\n");
  NotifyPerformAction(nullptr);
}

TEST_F(NotificationReceivers, RemovingATwiceAddedReceiverUnlistsTheNodeNearestTheHead) {
  RuntimeObject* twice = Add(c.actionReceiver, 1);
  Add(c.actionReceiver, 2);
  NotificationReceiverListPrepend(&list, twice);
  // One reference from creation and one for each of the two listings.
  EXPECT_EQ(twice->refCount, 3);
  // From the head the list is 1, 2, 1. Taking out the first node leaves 2, 1; taking out the last
  // would leave 1, 2, which the log would show.
  NotificationReceiverListRemove(&list, twice);
  EXPECT_EQ(twice->refCount, 2);
  NotifyPerformAction(&list);
  EXPECT_EQ(log, "2 PerformAction\n1 PerformAction\n");
  RuntimeObject* stranger = NewBindingObject(c.actionReceiver, 9);
  NotificationReceiverListRemove(&list, stranger);  // not listed: nothing
  RuntimeUnlockObject(stranger);
  NotificationReceiverListClear(&list);
  EXPECT_EQ(list, nullptr);
  EXPECT_EQ(twice->refCount, 1);
}

// Run under Wine's heap checking as well (BindingHeapChecked): a walk that read
// a freed node would read its poisoned link.
TEST_F(NotificationReceivers, AReceiverMayUnlistItselfOrTheNextWhileItIsTold) {
  Add(c.actionReceiver, 1);
  RuntimeObject* second = Add(c.actionReceiver, 2);
  RuntimeObject* third = Add(c.actionReceiver, 3);
  for (RuntimeObject* object : {second, third}) RuntimeUnlockObject(object);
  // Shrinking made also keeps the destructor from unlocking 2 and 3 a second time.
  made.resize(1);  // the list holds the only references to 2 and 3
  // Receiver 3 removes its own node and the one behind it, so the walk must go on to 1. A next
  // pointer saved before the call would still point at the freed node of 2. After the first
  // removal only addresses are compared, since receiver 3 may already be destroyed.
  duringCall = [&](RuntimeObject* receiver) {
    if (receiver == third) NotificationReceiverListRemove(&list, third);
    if (receiver == third) NotificationReceiverListRemove(&list, second);
  };
  NotifyPerformAction(&list);
  EXPECT_EQ(log, "3 PerformAction\n1 PerformAction\n") << "2 was unlisted before its turn";
  log.clear();
  // Here the list is emptied under the walk, which must then end. Receiver 1 itself survives,
  // because made still holds a reference.
  duringCall = [&](RuntimeObject*) { NotificationReceiverListClear(&list); };
  NotifyPerformAction(&list);
  EXPECT_EQ(log, "1 PerformAction\n");
  EXPECT_EQ(list, nullptr);
}

TEST_F(NotificationReceivers, TheBinderGivesTheReceiverOnlyToAnActionSource) {
  RuntimeObject* receiver = NewBindingObject(c.actionReceiver, 1);
  RuntimeObject* source = NewBindingObject(c.source, 10);
  RuntimeObject* plain = NewBindingObject(c.plainSource, 11);
  actionBinderBind(nullptr, source, receiver);
  actionBinderBind(nullptr, plain, receiver);
  actionBinderBind(nullptr, nullptr, receiver);
  EXPECT_EQ(AsBinding(plain)->receivers, nullptr);
  ASSERT_NE(AsBinding(source)->receivers, nullptr);
  EXPECT_EQ(AsBinding(source)->receivers->receiver, receiver);
  NotifyPerformAction(&AsBinding(source)->receivers);
  EXPECT_EQ(log, "1 PerformAction\n");
  for (RuntimeObject* object : {source, plain, receiver}) RuntimeUnlockObject(object);
}

TEST_F(NotificationReceivers, InterfaceReferencesNameTheirInterfaces) {
  struct Case {
    ClassRef* (*ref)();
    RuntimeClass* cls;
  } cases[] = {{ActionSourceInterfaceRef, c.actionSource},
               {ActionNotificationReceiverInterfaceRef, c.actionNotificationReceiver},
               {DataNotifierInterfaceRef, c.dataNotifier},
               {DataNotificationReceiverInterfaceRef, c.dataNotificationReceiver},
               {ListSelectionNotificationReceiverInterfaceRef, c.listSelectionNotificationReceiver}};
  for (const Case& k : cases) {
    ClassRef* ref = k.ref();
    EXPECT_EQ(ResolveClassRef(ref), k.cls) << k.cls->name;
    // Resolving has already filled the record once. Emptying the name shows that a later call
    // returns the same record and fills the name again.
    ref->name = MORVstring();
    EXPECT_EQ(k.ref(), ref);
    EXPECT_TRUE(ref->name.EqualsCStringNoCase(k.cls->name)) << "an emptied name is made again";
  }
}

}  // namespace
