#include "support/BindingClasses.h"
#include "textedit/editcontrols/EditControls.h"
#include "textedit/editcontrols/EditFields.h"
#include "textedit/support/EditTestSupport.h"

namespace {

TEST_F(EditTest, BindValueMovesTheFieldFromItsNotifierToTheNextAndHoldsIt) {
  Watchdog watchdog;
  const BindingClasses& c = TheBindingClasses();
  RuntimeObject* first = NewBindingObject(c.notifier, 1);
  RuntimeObject* second = NewBindingObject(c.notifier, 2);
  RuntimeObject* plain = NewBindingObject(c.plainSource, 3);
  std::vector<std::string> calls;
  ReceiverHook() = [&](RuntimeObject* notifier, const char* method) {
    calls.push_back(std::to_string(AsBinding(notifier)->tag) + " " + method);
  };
  RuntimeObject* field = RuntimeNewObject(TheViewClasses().testEditField);
  editBindValue(field, first);
  editBindValue(field, second);
  editBindValue(field, plain);
  editBindValue(field, nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"1 addDataNotificationReceiver", "1 removeDataNotificationReceiver",
                                             "2 addDataNotificationReceiver", "2 removeDataNotificationReceiver"}));
  EXPECT_EQ(AsBinding(first)->receivers, nullptr);
  int32_t unbound = plain->refCount;
  editBindValue(field, plain);
  EXPECT_EQ(plain->refCount, unbound + 1) << "the field holds its notifier";
  RuntimeUnlockObject(field);
  EXPECT_EQ(plain->refCount, unbound) << "and drops it when it goes";
  ReceiverHook() = nullptr;
  for (RuntimeObject* object : {first, second, plain}) RuntimeUnlockObject(object);
}

}  // namespace
