#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/TestClasses.h"
#include "core/events/EventBinding.h"
#include "core/objects/ClassRef.h"
#include "core/objects/ObjectGlue.h"
#include "core/exceptions/Raise.h"
#include "support/AssertionWatcher.h"
#include "support/CaseName.h"

namespace {

void NoData(RuntimeObject*) {}
const GlueOperations kNoDataOperations = {NoData, NoData};

// Private descriptor lists, linked newest first as the process list is.
class GlueList {
 public:
  GlueDecl* Add(const char* name, uint32_t size = 4, uint32_t alignment = 4,
                GlueDecl* super = nullptr) {
    decls_.push_back(new GlueDecl{&kNoDataOperations, super, size, alignment, name, nullptr, 0,
                                  nullptr, head_});
    head_ = decls_.back();
    return head_;
  }
  GlueDecl* Head() const { return head_; }
  ~GlueList() {
    for (GlueDecl* decl : decls_) delete decl;
  }

 private:
  std::vector<GlueDecl*> decls_;
  GlueDecl* head_ = nullptr;
};

// Class records on a list of their own, newest first, off the program's list.
class LocalClasses {
 public:
  RuntimeClass* Make(const char* name, RuntimeClass* base = nullptr, uint32_t flags = 0) {
    auto* cls = new RuntimeClass{};
    cls->next = head_;
    cls->base = base;
    cls->name = name;
    cls->size = sizeof(RuntimeObject) + 8;
    cls->flags = flags;
    head_ = cls;
    return cls;
  }
  RuntimeClass* Head() const { return head_; }
  ~LocalClasses() {
    while (head_) {
      RuntimeClass* next = head_->next;
      delete head_;
      head_ = next;
    }
  }

 private:
  RuntimeClass* head_ = nullptr;
};

std::vector<std::string> Conditions(const AssertionWatcher& watcher) {
  std::vector<std::string> out;
  for (const std::string& report : watcher.Reports()) {
    size_t at = report.find("Failure Condition: ");
    out.push_back(at == std::string::npos ? report : report.substr(at + 19));
  }
  return out;
}

TEST(ObjectGlue, BindsByNameIgnoringCaseAndLeavesOthersUnbound) {
  LocalClasses classes;
  GlueList list;
  GlueDecl* mutex = list.Add("Mutex");
  GlueDecl* absent = list.Add("Semaphore");
  RuntimeClass* shouting = classes.Make("MUTEX");
  RuntimeClass* other = classes.Make("Window");
  BindGlueDeclList(list.Head(), classes.Head());
  EXPECT_EQ(mutex->mClassPtr, shouting);
  EXPECT_EQ(shouting->cppGlueDecl, mutex);
  EXPECT_EQ(absent->mClassPtr, nullptr);
  EXPECT_EQ(other->cppGlueDecl, nullptr);
}

TEST(ObjectGlue, ReportsEachBindingConflictAndGoesOn) {
  LocalClasses classes;
  GlueList list;
  GlueDecl* base = list.Add("Base", 8, 8);
  list.Add("Loose", 8, 8, base);
  list.Add("Small", 4, 4);
  GlueDecl* ifaceDecl = list.Add("Iface");
  list.Add("Taken");
  RuntimeClass* baseClass = classes.Make("Base");
  RuntimeClass* small = classes.Make("Small", baseClass);
  RuntimeClass* iface = classes.Make("Iface", nullptr, RuntimeClass::kInterfaceFlag);
  RuntimeClass* taken = classes.Make("Taken");
  GlueDecl earlier{};
  taken->cppGlueDecl = &earlier;
  AssertionWatcher watcher;
  classes.Make("Loose");
  BindGlueDeclList(list.Head(), classes.Head());
  std::vector<std::string> expected = {
      "!isInterface\ndecl: Iface",
      "!classPtr->cppGlueDecl\ndecl: Taken",
      "glueDecl->mDataSize >= super->cppGlueDecl->mDataSize\n"
      "Small data size is smaller than runtime super Base",
      "glueDecl->mDataAlignment >= super->cppGlueDecl->mDataAlignment\n"
      "Small alignment is smaller than runtime super Base",
      "isValidSuper\nLoose is does not inherit from super Base",
  };
  std::vector<std::string> reported = Conditions(watcher);
  ASSERT_EQ(reported.size(), expected.size());
  for (const std::string& condition : expected)
    EXPECT_NE(std::find(reported.begin(), reported.end(), condition), reported.end()) << condition;
  EXPECT_EQ(iface->cppGlueDecl, ifaceDecl) << "the binder goes on after the report";
}

struct OffsetCase {
  const char* name;
  uint32_t classSize;
  uint32_t alignment;
  uint32_t expectedOffset;
};

class NativeDataOffset : public testing::TestWithParam<OffsetCase> {};

TEST_P(NativeDataOffset, LiesPastTheFieldsAtTheAlignment) {
  LocalClasses classes;
  GlueList list;
  GlueDecl* decl = list.Add("Native", 16, GetParam().alignment);
  RuntimeClass* native = classes.Make("Native");
  BindGlueDeclList(list.Head(), classes.Head());
  RuntimeClass* derived = classes.Make("Derived", native);
  derived->size = GetParam().classSize;
  RuntimeObject* object = RuntimeNewObject(derived);
  auto* data = static_cast<char*>(ObjectGlueDataOf(decl, object));
  EXPECT_EQ(data - reinterpret_cast<char*>(object), ptrdiff_t(GetParam().expectedOffset));
  RuntimeUnlockObject(object);
}

INSTANTIATE_TEST_SUITE_P(Cases, NativeDataOffset,
                         testing::Values(OffsetCase{"AlignedSize", 40, 8, 40},
                                         OffsetCase{"RoundedUpToEight", 44, 8, 48},
                                         OffsetCase{"RoundedUpToFour", 26, 4, 28},
                                         OffsetCase{"ByteAligned", 24, 1, 24}),
                         CaseName());

TEST(ObjectGlue, UnboundDescriptorReportsAndGivesNilAfterNilObjectException) {
  GlueList list;
  GlueDecl* decl = list.Add("Missing");
  ClearLastRaisedException();
  AssertionWatcher watcher;
  RuntimeObject* slot = reinterpret_cast<RuntimeObject*>(1);
  GlueNewObject(decl, &slot);
  EXPECT_EQ(slot, nullptr);
  EXPECT_STREQ(LastRaisedException().className, "NilObjectException");
  ASSERT_EQ(Conditions(watcher), std::vector<std::string>{"mClassPtr\nMissing"});
}

TEST(ObjectGlue, DataOfAnObjectOfAnotherClassIsReported) {
  LocalClasses classes;
  GlueList list;
  GlueDecl* decl = list.Add("Native");
  classes.Make("Native");
  BindGlueDeclList(list.Head(), classes.Head());
  RuntimeObject* stranger = RuntimeNewObject(classes.Make("Stranger"));
  AssertionWatcher watcher;
  EXPECT_EQ(ObjectGlueDataOf(decl, stranger), nullptr);
  EXPECT_EQ(Conditions(watcher),
            std::vector<std::string>{"RuntimeObjectIsa(obj, mClassPtr)\nStranger"});
  RuntimeUnlockObject(stranger);
}

// A descriptor as the process list holds it: its name, its super's name after
// a colon, the event names it binds in brackets.
std::string Listed(const GlueDecl* decl) {
  std::string text = decl->name;
  if (decl->super) text += std::string(" : ") + decl->super->name;
  for (uint32_t i = 0; i < decl->eventCount; ++i)
    text += std::string(i ? ", " : " [") + decl->events[i].name;
  return decl->eventCount ? text + "]" : text;
}

TEST(ObjectGlue, ProcessListRunsFromTheLastStaticDescriptorToRuntimeException) {
  std::string listed;
  for (GlueDecl* decl = GlueDeclListHead(); decl; decl = decl->next) listed += Listed(decl) + "\n";
  std::string expected;
  for (const char* row : {
      "Pelm.Threading.IllegalLockingException : Pelm.Core.LogicException",
      "Pelm.Core.StackFrame",
      "Pelm.Net.NetException : pelm.Core.ErrorException",
      "Pelm.IO.IOException : pelm.Core.ErrorException",
      "Pelm.Core.BadDataException : Pelm.Core.LogicException",
      "Pelm.Core.InvalidArgumentException : Pelm.Core.LogicException",
      "Pelm.Core.UnsupportedOperationException : Pelm.Core.LogicException",
      "Pelm.Core.IteratorException : Pelm.Core.LogicException",
      "Pelm.Core.LogicException",
      "Pelm.Net.TCPSocket [ConfigureSocket, Connected, Disconnected, DataAvailable, Error]",
      "Pelm.Net.SSLSettings",
      "Pelm.IO.TextOutputStream",
      "Pelm.IO.TextInputStream",
      "Pelm.IO._FolderItemIterator",
      "pelm.IO.FolderItem",
      "Pelm.IO.BinaryStream",
      "JSONParseException",
      "pelm.Core.WeakRef",
      "pelm.Core.Timer [Action]",
      "Pelm.Core.TextEncoding",
      "pelm.Core.MemoryBlock",
      "pelm.Core.ErrorException",
      "Pelm.Core.DictionaryEntry",
      "Pelm.Core._DictionaryIterator",
      "Pelm.Core.Dictionary [CompareKeys]",
      "pelm.Core.Locale",
      "pelm.Core.TimeZone",
      "pelm.Core.DateInterval",
      "pelm.Core.Date",
      "CriticalSection",
      "Mutex",
      "Semaphore",
      "Thread [Run]",
      "UnsupportedOperationException",
      "PlatformNotSupportedException",
      "ThreadEndException",
      "IllegalLockingException",
      "OutOfMemoryException",
      "OLEException",
      "KeychainException",
      "UnsupportedFormatException",
      "ThreadAlreadyRunningException",
      "EndException",
      "KeyNotFoundException",
      "TypeMismatchException",
      "StackOverflowException",
      "InvalidParentException",
      "RegistryAccessErrorException",
      "ServiceNotAvailableException",
      "Text._CodepointIterator",
      "Text._CharacterIterator",
      "pelm.File.FolderItemIterator",
      "pelm.File.FolderItem",
      "MoviePlayerAction",
      "FolderItem",
      "Permissions",
      "VirtualVolume",
      "ObjCException : RuntimeException",
      "FunctionNotFoundException : RuntimeException",
      "OutOfBoundsException : RuntimeException",
      "IllegalCastException : RuntimeException",
      "NilObjectException : RuntimeException",
      "RuntimeException",
       })
    expected += std::string(row) + "\n";
  EXPECT_EQ(listed, expected);
  EXPECT_EQ(FindGlueDeclNamed("pelm.core.badDataException")->super,
            FindGlueDeclNamed("Pelm.Core.LogicException"));
}

TEST(ClassRef, ResolvesOnceTheClassExistsAndThenKeepsIt) {
  ClassRef ref;
  ClassRefInit(&ref);
  ref.name = MORVstring("GlueTestLateClass", kEncodingASCII);
  EXPECT_EQ(ResolveClassRef(&ref), nullptr);
  TestClasses classes;
  RuntimeClass* late = classes.Make("gluetestlateclass");
  EXPECT_EQ(ResolveClassRef(&ref), late);
  RuntimeObject* object = ClassRefNewObject(&ref);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->classPtr, late);
  EXPECT_TRUE(ClassRefIsa(object, &ref));
  RuntimeUnlockObject(object);
  ref.cls = nullptr;  // the class goes with the fixture
}

TEST(ClassRef, MissingClassIsNoMatchAndMakesNoObject) {
  ClassRef ref;
  ref.name = MORVstring("NoSuchGlueTestClass", kEncodingASCII);
  TestClasses classes;
  RuntimeObject* object = TestClasses::New(classes.Make("Other"));
  ClearLastRaisedException();
  EXPECT_FALSE(ClassRefIsa(object, &ref));
  EXPECT_EQ(ClassRefNewObject(&ref), nullptr);
  EXPECT_STREQ(LastRaisedException().className, "NilObjectException");
  RuntimeUnlockObject(object);
}

}  // namespace
