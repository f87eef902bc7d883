#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/objects/GlueDecl.h"
#include "core/exceptions/Raise.h"
#include "core/objects/RuntimeDelegate.h"
#include "core/objects/RuntimeObject.h"
#include "support/AssertionWatcher.h"
#include "support/Framework.h"
#include "core/TestClasses.h"

namespace {

std::vector<std::string> gLog;

std::string NameOf(RuntimeObject* object) {
  return object->classPtr->name ? object->classPtr->name : "?";
}

std::string Tagged(const char* what, RuntimeObject* object) {
  return std::string(what) + ":" + std::to_string(AsTest(object)->tag);
}

void LogInitializer(RuntimeObject* object) { gLog.push_back("init:" + NameOf(object)); }
void LogDestructor(RuntimeObject* object) { gLog.push_back(Tagged("dtor", object)); }
void LogFinalizer(RuntimeObject* object) { gLog.push_back(Tagged("final", object)); }

// Releases the fields in order, as a compiled class's finalizer does.
void ReleaseFieldsFinalizer(RuntimeObject* object) {
  auto* self = AsTest(object);
  gLog.push_back(Tagged("final", object));
  RuntimeUnlockObject(self->first);
  RuntimeUnlockObject(self->second);
}

RuntimeObject* gKept = nullptr;
int gKeepCount = 0;
void KeepingDestructor(RuntimeObject* object) {
  gLog.push_back(Tagged("dtor", object));
  if (gKeepCount-- > 0) {
    RuntimeLockObject(object);
    gKept = object;
  }
}

void GlueConstruct(RuntimeObject* object) { gLog.push_back("construct:" + NameOf(object)); }
void GlueDestruct(RuntimeObject* object) { gLog.push_back(Tagged("destruct", object)); }
const GlueOperations kGlueOperations{GlueConstruct, GlueDestruct};

class ObjectTest : public testing::Test {
 protected:
  void SetUp() override {
    gLog.clear();
    gKept = nullptr;
    gKeepCount = 0;
  }
  RuntimeClass* MakeClass(const char* name, RuntimeClass* base = nullptr) {
    return classes_.Make(name, base);
  }
  static RuntimeObject* Make(RuntimeClass* cls, int32_t tag) { return TestClasses::New(cls, tag); }

 private:
  TestClasses classes_;
};

TEST_F(ObjectTest, NewObjectFillsTheHeaderAndRunsInitializersRootFirst) {
  RuntimeClass* root = MakeClass("Root");
  RuntimeClass* leaf = MakeClass("Leaf", root);
  root->initializer = LogInitializer;
  leaf->initializer = LogInitializer;
  void* slots[1] = {nullptr};
  leaf->vtable = slots;
  RuntimeObject* object = RuntimeNewObject(leaf);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->classPtr, leaf);
  EXPECT_EQ(object->vtable, slots);
  EXPECT_EQ(object->eventTable, leaf->events.items);
  EXPECT_EQ(object->refCount, 1);
  EXPECT_EQ(gLog, (std::vector<std::string>{"init:Leaf", "init:Leaf"}));
  leaf->vtable = nullptr;
  RuntimeUnlockObject(object);
}

TEST_F(ObjectTest, NativeDataLiesAlignedPastTheFields) {
  GlueDecl glue{&kGlueOperations, nullptr, 8, 16, "Native", nullptr, 0, nullptr, nullptr};
  RuntimeClass* root = MakeClass("Native");
  root->size = 28;
  root->cppGlueDecl = &glue;
  RuntimeClass* leaf = MakeClass("Leaf", root);
  leaf->size = 36;
  RuntimeObject* object = Make(leaf, 1);
  EXPECT_EQ(gLog, (std::vector<std::string>{"construct:Leaf"}));
  // Native data at 48 (36 raised to 16) for 8 bytes: all of it was zeroed.
  auto* native = reinterpret_cast<uint8_t*>(object) + 48;
  for (int i = 0; i < 8; ++i) EXPECT_EQ(native[i], 0);
  RuntimeUnlockObject(object);
  EXPECT_EQ(gLog.back(), "destruct:1");
}

TEST_F(ObjectTest, NilClassRaisesNilObjectException) {
  ClearLastRaisedException();
  EXPECT_EQ(RuntimeNewObject(nullptr), nullptr);
  EXPECT_STREQ(LastRaisedException().className, "NilObjectException");
}

TEST_F(ObjectTest, InterfaceClassIsReportedAndStillMade) {
  RuntimeClass* cls = MakeClass("Shape");
  cls->flags = RuntimeClass::kInterfaceFlag;
  AssertionWatcher watcher;
  RuntimeObject* object = RuntimeNewObject(cls);
  EXPECT_NE(object, nullptr);
  ASSERT_EQ(watcher.Reports().size(), 1u);
  EXPECT_NE(watcher.Reports()[0].find("!(parent->flags & RuntimeClass::kInterfaceFlag)"),
            std::string::npos);
  RuntimeUnlockObject(object);
}

TEST_F(ObjectTest, LockAndUnlockLeaveUncountedAndNilObjectsAlone) {
  RuntimeClass* cls = MakeClass("Plain");
  cls->destructor = LogDestructor;
  RuntimeObject* object = Make(cls, 1);
  object->refCount = 0;
  RuntimeLockObject(object);
  EXPECT_EQ(object->refCount, 0);
  RuntimeUnlockObject(object);
  EXPECT_EQ(object->refCount, 0);
  RuntimeLockObject(nullptr);
  RuntimeUnlockObject(nullptr);
  EXPECT_TRUE(gLog.empty());
  object->refCount = 1;
  RuntimeLockObject(object);
  EXPECT_EQ(object->refCount, 2);
  RuntimeUnlockObject(object);
  EXPECT_TRUE(gLog.empty());
  RuntimeUnlockObject(object);
  EXPECT_EQ(gLog, (std::vector<std::string>{"dtor:1"}));
}

TEST_F(ObjectTest, DestructionRunsHooksMostDerivedFirstThenNativeData) {
  GlueDecl glue{&kGlueOperations, nullptr, 4, 4, "Root", nullptr, 0, nullptr, nullptr};
  RuntimeClass* root = MakeClass("Root");
  root->cppGlueDecl = &glue;
  RuntimeClass* leaf = MakeClass("Leaf", root);
  for (RuntimeClass* cls : {root, leaf}) {
    cls->destructor = LogDestructor;
    cls->finalizer = LogFinalizer;
  }
  RuntimeObject* object = Make(leaf, 5);
  gLog.clear();
  RuntimeUnlockObject(object);
  EXPECT_EQ(gLog, (std::vector<std::string>{"dtor:5", "dtor:5", "final:5", "final:5",
                                            "destruct:5"}));
}

TEST_F(ObjectTest, DestructorThatKeepsTheObjectStopsDestruction) {
  RuntimeClass* root = MakeClass("Root");
  RuntimeClass* leaf = MakeClass("Leaf", root);
  leaf->destructor = KeepingDestructor;
  root->destructor = LogDestructor;
  root->finalizer = LogFinalizer;
  gKeepCount = 1;
  RuntimeUnlockObject(Make(leaf, 3));
  ASSERT_NE(gKept, nullptr);
  EXPECT_EQ(gKept->refCount, 1);
  EXPECT_EQ(gLog, (std::vector<std::string>{"dtor:3"}));
  EXPECT_EQ(LiveObjectListHead(), gKept);
  RuntimeUnlockObject(gKept);
  EXPECT_EQ(gLog, (std::vector<std::string>{"dtor:3", "dtor:3", "dtor:3", "final:3"}));
}

// The first object's finalizer drops the last references to A and then B:
// their destructors run at once, their finalisation waits, B before A.
TEST_F(ObjectTest, ReleasesDuringFinalisationAreQueuedLastFirst) {
  RuntimeClass* cls = MakeClass("Holder");
  cls->destructor = LogDestructor;
  cls->finalizer = ReleaseFieldsFinalizer;
  RuntimeObject* first = Make(cls, 0);
  auto* holder = AsTest(first);
  holder->first = Make(cls, 1);
  holder->second = Make(cls, 2);
  RuntimeUnlockObject(first);
  EXPECT_EQ(gLog, (std::vector<std::string>{"dtor:0", "final:0", "dtor:1", "dtor:2", "final:2",
                                            "final:1"}));
}

TEST_F(ObjectTest, AMillionChainedReleasesDoNotNest) {
  RuntimeClass* cls = MakeClass("Link");
  cls->finalizer = [](RuntimeObject* object) {
    RuntimeUnlockObject(AsTest(object)->first);
  };
  RuntimeObject* head = nullptr;
  for (int i = 0; i < 1000000; ++i) {
    RuntimeObject* link = Make(cls, i);
    AsTest(link)->first = head;
    head = link;
  }
  RuntimeObject* before = LiveObjectNext(head);
  for (int i = 1; i < 1000000; ++i) before = LiveObjectNext(before);
  RuntimeUnlockObject(head);
  EXPECT_EQ(LiveObjectListHead(), before);
}

TEST_F(ObjectTest, LiveObjectListHoldsObjectsNewestFirst) {
  RuntimeClass* cls = MakeClass("Plain");
  RuntimeObject* a = Make(cls, 1);
  RuntimeObject* b = Make(cls, 2);
  RuntimeObject* c = Make(cls, 3);
  EXPECT_EQ(LiveObjectListHead(), c);
  EXPECT_EQ(c->prevLink, 0xFFFFFFFFu);
  EXPECT_EQ(LiveObjectNext(c), b);
  EXPECT_EQ(LiveObjectNext(b), a);
  RuntimeUnlockObject(b);
  EXPECT_EQ(LiveObjectNext(c), a);
  EXPECT_EQ(a->prevLink, ~reinterpret_cast<uint32_t>(c));
  RuntimeUnlockObject(c);
  EXPECT_EQ(LiveObjectListHead(), a);
  EXPECT_EQ(a->prevLink, 0xFFFFFFFFu);
  RuntimeUnlockObject(a);
}

// A private event table holds one reference on each added handler's delegate.
TEST_F(ObjectTest, FinalisationReleasesAPrivateEventTableAndCallsTheHook) {
  static std::vector<RuntimeObject*> finalized;
  finalized.clear();
  RuntimeClass* cls = RuntimeNewClass(nullptr, 0, 0, 2, 0, 0, 0);
  cls->size = sizeof(TestObject);
  RuntimeObject* object = RuntimeNewObject(cls);
  RuntimeObject* delegate = RuntimeCreateDelegate(reinterpret_cast<void*>(LogFinalizer),
                                                  reinterpret_cast<void*>(LogFinalizer), nullptr,
                                                  "", 0);
  auto* table = static_cast<RuntimeEventEntry*>(std::calloc(2, sizeof(RuntimeEventEntry)));
  table[1].delegate = delegate;
  RuntimeLockObject(delegate);
  object->eventTable = table;
  ObjectFinalizedHook = [](RuntimeObject* o) { finalized.push_back(o); };
  RuntimeUnlockObject(object);
  EXPECT_EQ(delegate->refCount, 1);
  RuntimeUnlockObject(delegate);
  ObjectFinalizedHook = nullptr;
  EXPECT_EQ(finalized, (std::vector<RuntimeObject*>{object, delegate}));
  RuntimeDestroyClass(cls);
}

TEST_F(ObjectTest, ExportsAreTheSameOperations) {
  auto newObject = Framework::Export<RuntimeObject* (*)(RuntimeClass*)>("RuntimeNewObject");
  auto lock = Framework::Export<void (*)(RuntimeObject*)>("RuntimeLockObject");
  auto lockArray = Framework::Export<void (*)(RuntimeObject*)>("RuntimeLockArray");
  auto unlock = Framework::Export<void (*)(RuntimeObject*)>("RuntimeUnlockObject");
  ASSERT_TRUE(newObject && lock && lockArray && unlock);
  RuntimeClass* cls = MakeClass("Plain");
  cls->finalizer = LogFinalizer;
  RuntimeObject* object = newObject(cls);
  lock(object);
  lockArray(object);
  EXPECT_EQ(object->refCount, 3);
  for (int i = 0; i < 3; ++i) unlock(object);
  EXPECT_EQ(gLog, (std::vector<std::string>{"final:0"}));
}

}  // namespace
