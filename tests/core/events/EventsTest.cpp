#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/events/EventClasses.h"
#include "core/events/EventBinding.h"
#include "core/events/Events.h"
#include "core/objects/ObjectGlue.h"
#include "core/exceptions/Raise.h"
#include "core/objects/RuntimeDelegate.h"
#include "support/Framework.h"

namespace {

void Implemented() {}
void Added() {}
void Invoker() {}
void MethodA() {}
void MethodB() {}
void* const kImplemented = reinterpret_cast<void*>(Implemented);
void* const kAdded = reinterpret_cast<void*>(Added);
void* const kMethodA = reinterpret_cast<void*>(MethodA);
void* const kMethodB = reinterpret_cast<void*>(MethodB);

constexpr char kAlreadyHandled[] =
    "Attempting to add a handler for an event that was already handled.";
constexpr char kNotAdded[] =
    "The event handler you are trying to remove has not been added with AddHandler.";

// EvControl declares Open and Close; EvButton adds Action and implements Open;
// EvPlain implements nothing.
class Events : public testing::Test {
 protected:
  void SetUp() override {
    ClearLastRaisedException();
    control_ = classes_.Make("EvControl", nullptr, {"Open", "Close"});
    button_ = classes_.Make("EvButton", control_, {"Action"});
    button_->events.items[0].handler = kImplemented;
    plain_ = classes_.Make("EvPlain", control_, {});
    target_ = TestClasses::New(plain_);
  }
  void TearDown() override { RuntimeUnlockObject(target_); }

  RuntimeObject* Delegate(void* method, RuntimeObject* on = nullptr) {
    return RuntimeCreateDelegate(reinterpret_cast<void*>(Invoker), method, on ? on : target_, "",
                                 1);
  }
  static void ExpectRaised(const char* reason) {
    EXPECT_STRCASEEQ(LastRaisedException().className, "RuntimeException");
    EXPECT_EQ(LastRaisedException().errorNumber, 0);
    EXPECT_STREQ(LastRaisedException().message, reason);
    ClearLastRaisedException();
  }

  EventClasses classes_;
  RuntimeClass* control_;
  RuntimeClass* button_;
  RuntimeClass* plain_;
  RuntimeObject* target_;
};

TEST_F(Events, ClassBindingMatchesOnlyTheClassOwnEventsIgnoringCase) {
  RuntimeClass* unnamed = classes_.Make("EvUnnamed", button_, {nullptr});
  ClassRef ref;
  ref.name = MORVstring("evunnamed", kEncodingASCII);
  EventNameBinding pairs[] = {{"", 0}, {"Action", 0}, {nullptr, 0}, {"Missing", 7}};
  BindClassEvents(&ref, pairs, 4);
  EXPECT_EQ(pairs[0].hook, 4) << "a nil event name counts as the empty text";
  EXPECT_EQ(pairs[1].hook, 0) << "declared only by a base";
  EXPECT_EQ(pairs[2].hook, 0) << "a nil pair name matches nothing";
  EXPECT_EQ(pairs[3].hook, 7) << "unmatched pairs keep their hook";

  ref.name = MORVstring("EVBUTTON", kEncodingASCII);
  ref.cls = nullptr;
  EventNameBinding button[] = {{"action", 0}, {"Open", 0}};
  BindClassEvents(&ref, button, 2);
  EXPECT_EQ(button[0].hook, 3);
  EXPECT_EQ(button[1].hook, 0);
  EXPECT_EQ(unnamed->base, button_);
}

TEST_F(Events, UnresolvedClassLeavesHooksAlone) {
  ClassRef ref;
  ref.name = MORVstring("EvNoSuchClass", kEncodingASCII);
  EventNameBinding pairs[] = {{"Open", 0}};
  BindClassEvents(&ref, pairs, 1);
  EXPECT_EQ(pairs[0].hook, 0);
}

TEST_F(Events, DescriptorEventsBindWithTheirClass) {
  RuntimeClass* glued = classes_.Make("EvGlued", control_, {"Paint", "Resized"});
  EventNameBinding pairs[] = {{"RESIZED", 0}, {"Close", 0}};
  static const GlueOperations kNone = {[](RuntimeObject*) {}, [](RuntimeObject*) {}};
  GlueDecl decl{&kNone, nullptr, 4, 4, "evglued", pairs, 2, nullptr, nullptr};
  BindGlueDeclList(&decl, RuntimeGetClassList());
  EXPECT_EQ(decl.mClassPtr, glued);
  EXPECT_EQ(pairs[0].hook, 4);
  EXPECT_EQ(pairs[1].hook, 0);
  glued->cppGlueDecl = nullptr;

  AssertionWatcher watcher;
  BindEventNames(nullptr, pairs, 2);
  EXPECT_TRUE(WasReported(watcher, "classPtr"));
}

TEST_F(Events, HandlerForHookSeesImplementedAndAddedHandlers) {
  RuntimeObject* button = TestClasses::New(button_);
  EXPECT_EQ(EventHandlerForHook(button, 1), kImplemented);
  EXPECT_EQ(EventHandlerForHook(button, 2), nullptr);
  EXPECT_EQ(EventHandlerForHook(nullptr, 1), nullptr);
  RuntimeUnlockObject(button);

  // Neither EvPlain nor its base implements Close (hook 2, bound on EvControl).
  RuntimeObject* tag = TestClasses::New(plain_);
  RuntimeObject* d = Delegate(kMethodA, tag);
  EXPECT_EQ(EventHandlerForHook(target_, 2), nullptr);
  RuntimeAddEventHandler(target_, 1, kAdded, d);
  EXPECT_EQ(LastRaisedException().count, 0u);
  EXPECT_EQ(EventHandlerForHook(target_, 2), kAdded);
  EXPECT_EQ(d->refCount, 2) << "the table holds the delegate";
  EXPECT_NE(target_->eventTable, plain_->events.items);
  EXPECT_EQ(plain_->events.items[1].handler, nullptr) << "the class keeps its own table";

  RuntimeObject* other = TestClasses::New(plain_);
  EXPECT_EQ(EventHandlerForHook(other, 2), nullptr) << "handlers are added per object";
  RuntimeUnlockObject(other);
  RuntimeUnlockObject(target_);
  target_ = nullptr;
  EXPECT_EQ(d->refCount, 1) << "the dying object released its delegate";
  RuntimeUnlockObject(d);
  RuntimeUnlockObject(tag);
}

TEST_F(Events, HooksOutsideTheEventsAreReportedAndFindNothing) {
  RuntimeObject* button = TestClasses::New(button_);
  RuntimeObject noTable{};
  noTable.classPtr = button_;
  struct Case {
    const char* what;
    std::function<void*()> lookup;
    const char* condition;
    const char* message;
  } cases[] = {
      {"hook 0", [&] { return EventHandlerForHook(button, 0); }, "hook > 0", ""},
      {"hook past the end", [&] { return EventHandlerForHook(button, 4); }, "eventCount >= hook",
       ""},
      {"unbound pair", [&] { return GlueEventHandler(button, {"Paint", 0}); }, "eventID > 0",
       "Paint"},
      {"pair past the end", [&] { return GlueEventHandler(button, {"Paint", 4}); },
       "eventCount >= eventID", ""},
      {"no event table", [&] { return GlueEventHandler(&noTable, {"Open", 1}); },
       "object->eventTable", ""},
  };
  for (const Case& c : cases) {
    AssertionWatcher watcher;
    EXPECT_EQ(c.lookup(), nullptr) << c.what;
    EXPECT_TRUE(WasReported(watcher, c.condition, c.message)) << c.what;
  }
  EXPECT_EQ(GlueEventHandler(button, {"Open", 1}), kImplemented);
  RuntimeUnlockObject(button);
}

TEST_F(Events, AddingToAHandledEventRaisesAndChangesNothing) {
  RuntimeObject* button = TestClasses::New(button_);
  RuntimeObject* d = Delegate(kMethodA);
  RuntimeAddEventHandler(button, 0, kAdded, d);
  ExpectRaised(kAlreadyHandled);
  EXPECT_EQ(EventHandlerForHook(button, 1), kImplemented);
  EXPECT_EQ(d->refCount, 1);

  RuntimeAddEventHandler(button, 1, kAdded, d);
  RuntimeAddEventHandler(button, 1, kImplemented, nullptr);
  ExpectRaised(kAlreadyHandled);
  EXPECT_EQ(EventHandlerForHook(button, 2), kAdded);
  EXPECT_EQ(d->refCount, 2);
  RuntimeUnlockObject(button);
  RuntimeUnlockObject(d);
}

TEST_F(Events, RemovalNeedsTheSameHandlerAndMethod) {
  RuntimeObject* added = Delegate(kMethodA);
  RuntimeObject* sameMethod = Delegate(kMethodA);
  RuntimeObject* otherMethod = Delegate(kMethodB);

  RuntimeRemoveEventHandler(target_, 1, kAdded, added);
  ExpectRaised(kNotAdded);

  RuntimeAddEventHandler(target_, 1, kAdded, added);
  RuntimeEventEntry* table = target_->eventTable;
  RuntimeRemoveEventHandler(target_, 1, kAdded, otherMethod);
  ExpectRaised(kNotAdded);
  RuntimeRemoveEventHandler(target_, 1, kImplemented, added);
  ExpectRaised(kNotAdded);
  EXPECT_EQ(EventHandlerForHook(target_, 2), kAdded);

  RuntimeRemoveEventHandler(target_, 1, kAdded, sameMethod);
  EXPECT_EQ(LastRaisedException().count, 0u);
  EXPECT_EQ(EventHandlerForHook(target_, 2), nullptr);
  EXPECT_EQ(target_->eventTable, table) << "the private table stays";
  EXPECT_EQ(table[1].delegate, nullptr);
  EXPECT_EQ(added->refCount, 1);

  RuntimeRemoveEventHandler(target_, 1, kAdded, added);
  ExpectRaised(kNotAdded);
  for (RuntimeObject* d : {added, sameMethod, otherMethod}) RuntimeUnlockObject(d);
}

TEST_F(Events, BadTargetsAndPositionsAreReported) {
  AssertionWatcher watcher;
  RuntimeObject classless{};
  RuntimeAddEventHandler(nullptr, 0, kAdded, nullptr);
  RuntimeRemoveEventHandler(&classless, 0, kAdded, nullptr);
  RuntimeAddEventHandler(target_, 2, kAdded, nullptr);
  EXPECT_TRUE(WasReported(watcher, "target"));
  EXPECT_TRUE(WasReported(watcher, "target->classPtr"));
  EXPECT_TRUE(WasReported(watcher, "target->classPtr->events.count > index"));
  EXPECT_EQ(LastRaisedException().count, 0u);
}

struct Notice {
  RuntimeObject* object;
  std::string className, eventName;
  int32_t added;
};
std::vector<Notice> gNotices;
void Record(RuntimeObject* object, const char* className, const char* eventName, int32_t added) {
  gNotices.push_back({object, className, eventName, added});
}

TEST_F(Events, BaseClassCallbackHearsOfItsEventsOnSubclasses) {
  gNotices.clear();
  RuntimeSetAddHandlerCallback("evcontrol", Record);
  RuntimeObject* button = TestClasses::New(button_);
  RuntimeAddEventHandler(button, 1, kAdded, nullptr);
  RuntimeAddEventHandler(button, 2, kAdded, nullptr);  // Action: EvButton's own event
  RuntimeRemoveEventHandler(button, 1, kAdded, nullptr);
  RuntimeSetAddHandlerCallback("EvControl", nullptr);
  RuntimeAddEventHandler(button, 1, kAdded, nullptr);

  ASSERT_EQ(gNotices.size(), 2u);
  EXPECT_EQ(gNotices[0].object, button);
  EXPECT_EQ(gNotices[0].className, "EvControl");
  EXPECT_EQ(gNotices[0].eventName, "Close");
  EXPECT_EQ(gNotices[0].added, 1);
  EXPECT_EQ(gNotices[1].eventName, "Close");
  EXPECT_EQ(gNotices[1].added, 0);
  RuntimeUnlockObject(button);

  AssertionWatcher watcher;
  RuntimeSetAddHandlerCallback("EvNope", Record);
  EXPECT_TRUE(WasReported(watcher, "theClass", "Couldn't find runtime class named 'EvNope'"));
}

TEST_F(Events, IsEventHandledAnswersByName) {
  RuntimeObject* button = TestClasses::New(button_);
  EXPECT_TRUE(RuntimeIsEventHandled(button, "evbutton", "OPEN"));
  EXPECT_FALSE(RuntimeIsEventHandled(button, "EvControl", "Close"));
  RuntimeAddEventHandler(button, 1, kAdded, nullptr);
  EXPECT_TRUE(RuntimeIsEventHandled(button, "EvControl", "close"));

  AssertionWatcher watcher;
  EXPECT_FALSE(RuntimeIsEventHandled(button, "EvPlain", "Open"));
  EXPECT_TRUE(WasReported(watcher, "classPtr", "Object does not inherit from EvPlain"));
  EXPECT_FALSE(RuntimeIsEventHandled(button, "EvControl", "Action"));
  EXPECT_TRUE(WasReported(watcher, "false", "EvControl does not have an event named Action"));
  EXPECT_FALSE(RuntimeIsEventHandled(nullptr, "EvControl", "Open"));
  EXPECT_TRUE(WasReported(watcher, "target"));
  RuntimeUnlockObject(button);
}

TEST_F(Events, MethodsAreFoundByNameAndThroughListedInterfacesOnly) {
  RuntimeClass* drawable = classes_.Make("EvDrawable", nullptr, {});
  drawable->flags = RuntimeClass::kInterfaceFlag;
  auto makeWithDraw = [&](const char* name, bool listsInterface) {
    RuntimeClass* cls = RuntimeNewClass(nullptr, 2, listsInterface ? 1 : 0, 0, 0, 0, 0);
    cls->name = name;
    cls->size = sizeof(TestObject);
    cls->methods.items[0].member.name = "Draw";
    cls->methods.items[0].function = kMethodA;
    cls->methods.items[1].member.name = "Size";
    cls->methods.items[1].function = kMethodB;
    if (listsInterface) cls->Interfaces()[0].interface = drawable;
    return cls;
  };
  RuntimeClass* lists = makeWithDraw("EvShape", true);
  RuntimeClass* silent = makeWithDraw("EvSilent", false);
  RuntimeObject* shape = TestClasses::New(lists);
  RuntimeObject* other = TestClasses::New(silent);
  ClassRef ref;
  ref.name = MORVstring("EvDrawable", kEncodingASCII);

  auto name = [](const char* text) { return MORVstring(text, kEncodingASCII); };
  EXPECT_EQ(FindMethodByName(shape, name("size")), kMethodB);
  EXPECT_EQ(FindMethodByName(shape, name("Nope")), nullptr);
  EXPECT_EQ(FindMethodByName(nullptr, name("Size")), nullptr);
  EXPECT_EQ(FindInterfaceMethod(shape, &ref, name("DRAW")), kMethodA);
  EXPECT_EQ(FindInterfaceMethod(other, &ref, name("Draw")), nullptr);
  // Names in every encoding compare as their text; a zero byte or a byte more
  // is another name.
  const uint16_t wide[] = {'s', 'I', 'Z', 'E'};
  MORVstring utf16;
  utf16.AssignUtf16(wide, 4);
  EXPECT_EQ(FindMethodByName(shape, utf16), kMethodB);
  EXPECT_EQ(FindMethodByName(shape, MORVstring("SIZE", kEncodingUTF8)), kMethodB);
  EXPECT_EQ(FindMethodByName(shape, MORVstring::FromBytes("Size\0", 5, kEncodingASCII)), nullptr);
  EXPECT_EQ(FindMethodByName(shape, MORVstring::FromBytes("Si\0e", 4, kEncodingASCII)), nullptr);
  EXPECT_EQ(FindMethodByName(shape, name("Siz")), nullptr);
  EXPECT_EQ(FindMethodByName(shape, name("Sizes")), nullptr);
  EXPECT_EQ(FindMethodByName(shape, MORVstring("S\xC3\xAFze", kEncodingUTF8)), nullptr);
  RuntimeUnlockObject(shape);
  RuntimeUnlockObject(other);
  RuntimeDestroyClass(silent);
  RuntimeDestroyClass(lists);
}

// As compiled code calls them, through the DLL and its own class list.
TEST(EventExports, AddQueryAndRemoveThroughTheDll) {
  auto newClass = Framework::Export<decltype(&RuntimeNewClass)>("RuntimeNewClass");
  auto destroyClass = Framework::Export<decltype(&RuntimeDestroyClass)>("RuntimeDestroyClass");
  auto newObject = Framework::Export<decltype(&RuntimeNewObject)>("RuntimeNewObject");
  auto unlock = Framework::Export<decltype(&RuntimeUnlockObject)>("RuntimeUnlockObject");
  auto add = Framework::Export<decltype(&RuntimeAddEventHandler)>("RuntimeAddEventHandler");
  auto remove = Framework::Export<decltype(&RuntimeRemoveEventHandler)>("RuntimeRemoveEventHandler");
  auto handled = Framework::Export<decltype(&RuntimeIsEventHandled)>("RuntimeIsEventHandled");
  ASSERT_TRUE(newClass && destroyClass && newObject && unlock && add && remove && handled);
  ASSERT_NE(Framework::Export<void (*)()>("RuntimeSetAddHandlerCallback"), nullptr);

  RuntimeClass* cls = newClass(nullptr, 0, 0, 1, 0, 0, 0);
  cls->name = "EvTimer";
  cls->size = sizeof(RuntimeObject);
  cls->events.items[0].member.name = "Action";
  RuntimeObject* timer = newObject(cls);
  EXPECT_FALSE(handled(timer, "EvTimer", "Action"));
  add(timer, 0, kAdded, nullptr);
  EXPECT_TRUE(handled(timer, "EvTimer", "Action"));
  remove(timer, 0, kAdded, nullptr);
  EXPECT_FALSE(handled(timer, "EvTimer", "Action"));
  unlock(timer);
  destroyClass(cls);
}

}  // namespace
