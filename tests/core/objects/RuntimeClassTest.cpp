#include <gtest/gtest.h>

#include <cstring>

#include "core/exceptions/Raise.h"
#include "core/objects/RuntimeClass.h"
#include "support/AssertionWatcher.h"
#include "support/CaseName.h"

namespace {

uint32_t Offset(const RuntimeClass* cls, const void* at) {
  return static_cast<uint32_t>(static_cast<const char*>(at) - reinterpret_cast<const char*>(cls));
}

struct LayoutCase {
  const char* name;
  uint32_t interfaces, methods, events, properties, extras;
};

class ClassLayout : public testing::TestWithParam<LayoutCase> {};

// Entry arrays follow the 20-word head in the order interfaces, methods,
// events, properties, extras.
TEST_P(ClassLayout, PlacesEachArrayAfterThePreviousOne) {
  const LayoutCase& c = GetParam();
  RuntimeClass* cls = RuntimeNewClass(nullptr, c.methods, c.interfaces, c.events, 0, c.properties,
                                      c.extras);
  ASSERT_NE(cls, nullptr);
  uint32_t methods = 80 + 12 * c.interfaces;
  uint32_t events = methods + 28 * c.methods;
  uint32_t properties = events + 24 * c.events;
  uint32_t extras = properties + 40 * c.properties;
  EXPECT_EQ(Offset(cls, cls->Interfaces()), 80u);
  EXPECT_EQ(Offset(cls, cls->methods.items), methods);
  EXPECT_EQ(Offset(cls, cls->events.items), events);
  EXPECT_EQ(Offset(cls, cls->properties.items), properties);
  EXPECT_EQ(Offset(cls, cls->extras.items), extras);
  EXPECT_EQ(cls->interfaceCount, c.interfaces);
  EXPECT_EQ(cls->methods.count, c.methods);
  EXPECT_EQ(cls->events.count, c.events);
  EXPECT_EQ(cls->properties.count, c.properties);
  EXPECT_EQ(cls->extras.count, c.extras);
  // The block ends where the extras end: its last byte is ours and zero.
  const char* block = reinterpret_cast<const char*>(cls);
  uint32_t size = extras + 12 * c.extras;
  for (uint32_t i = 20 * 4; i < size; ++i) ASSERT_EQ(block[i], 0) << i;
  EXPECT_EQ(RuntimeGetClassList(), cls);
  RuntimeDestroyClass(cls);
}

INSTANTIATE_TEST_SUITE_P(Counts, ClassLayout,
                         testing::Values(LayoutCase{"Empty", 0, 0, 0, 0, 0},
                                         LayoutCase{"EveryKind", 1, 2, 3, 4, 5},
                                         LayoutCase{"InterfacesEventsExtras", 3, 0, 1, 0, 2},
                                         LayoutCase{"MethodsAndProperties", 0, 7, 0, 2, 0}),
                         CaseName());

RuntimeClass* BaseWithEntries() {
  RuntimeClass* base = RuntimeNewClass(nullptr, 2, 1, 1, 0, 1, 1);
  base->methods.items[0].member.name = "First";
  base->methods.items[1].signature = "%%i4";
  base->methods.items[1].compiledWord = 77;
  base->Interfaces()[0].methods.count = 3;
  base->events.items[0].handler = reinterpret_cast<void*>(0x1234);
  base->properties.items[0].type = "A";
  base->extras.items[0].words[0] = 9;
  return base;
}

TEST(RuntimeNewClass, DerivedClassBeginsWithCopiesOfTheBaseEntries) {
  RuntimeClass* base = BaseWithEntries();
  RuntimeClass* derived = RuntimeNewClass(base, 3, 2, 1, 0, 1, 1);
  ASSERT_NE(derived, nullptr);
  EXPECT_EQ(derived->base, base);
  EXPECT_EQ(derived->next, base);
  EXPECT_EQ(0, std::memcmp(derived->methods.items, base->methods.items, 2 * 28));
  EXPECT_EQ(0, std::memcmp(derived->Interfaces(), base->Interfaces(), 12));
  EXPECT_EQ(0, std::memcmp(derived->events.items, base->events.items, 24));
  EXPECT_EQ(0, std::memcmp(derived->properties.items, base->properties.items, 40));
  EXPECT_EQ(derived->methods.items[2].member.name, nullptr);
  EXPECT_EQ(derived->extras.items[0].words[0], 0u) << "extras are not inherited";
  derived->Interfaces()[0].methods.table = nullptr;  // each record owns its own tables
  RuntimeDestroyClass(derived);
  RuntimeDestroyClass(base);
  EXPECT_NE(RuntimeGetClassList(), base);
}

TEST(RuntimeNewClass, ReportsANonZeroStaticTableSize) {
  AssertionWatcher watcher;
  RuntimeClass* cls = RuntimeNewClass(nullptr, 0, 0, 0, 4, 0, 0);
  EXPECT_NE(cls, nullptr);
  ASSERT_EQ(watcher.Reports().size(), 1u);
  EXPECT_NE(watcher.Reports()[0].find("Failure Condition: 0 == sTableSize"), std::string::npos);
  RuntimeDestroyClass(cls);
}

TEST(RuntimeNewClass, ReportsCountsBelowTheBaseAndStillCopiesTheBase) {
  RuntimeClass* base = BaseWithEntries();
  AssertionWatcher watcher;
  RuntimeClass* derived = RuntimeNewClass(base, 1, 0, 0, 0, 0, 0);
  ASSERT_NE(derived, nullptr);
  std::vector<std::string> reports = watcher.Reports();
  ASSERT_EQ(reports.size(), 4u);
  EXPECT_NE(reports[0].find("out->methods.count >= base->methods.count"), std::string::npos);
  EXPECT_NE(reports[1].find("out->interfaceCount >= base->interfaceCount"), std::string::npos);
  EXPECT_NE(reports[2].find("out->events.count >= base->events.count"), std::string::npos);
  EXPECT_NE(reports[3].find("out->properties.count >= base->properties.count"),
            std::string::npos);
  EXPECT_EQ(derived->methods.count, 2u);
  EXPECT_EQ(derived->methods.items[1].compiledWord, 77u);
  derived->Interfaces()[0].methods.table = nullptr;
  RuntimeDestroyClass(derived);
  RuntimeDestroyClass(base);
}

TEST(RuntimeNewClass, ImpossibleSizeRaisesNilObjectException) {
  ClearLastRaisedException();
  EXPECT_EQ(RuntimeNewClass(nullptr, 0xFFFFFFFFu, 0, 0, 0, 0, 0), nullptr);
  EXPECT_STREQ(LastRaisedException().className, "NilObjectException");
}

TEST(RuntimeDestroyClass, ReportsNil) {
  AssertionWatcher watcher;
  RuntimeDestroyClass(nullptr);
  ASSERT_EQ(watcher.Reports().size(), 1u);
  EXPECT_NE(watcher.Reports()[0].find("Failure Condition: it\n"), std::string::npos);
}

TEST(RuntimeDestroyClass, FreesOwnAttributesVtableAndInterfaceTables) {
  RuntimeClass* cls = RuntimeNewClass(nullptr, 1, 1, 1, 0, 1, 0);
  ASSERT_NE(RuntimeAllocateAttributeTable(cls->methods.items, 0, 2), nullptr);
  EXPECT_EQ(cls->methods.items[0].member.attributeCount, 2u);
  RuntimeAllocateAttributeTable(cls->properties.items, 0, 1);
  cls->vtable = RuntimeNewVtable(4);
  cls->Interfaces()[0].methods.table = RuntimeNewVtable(2);
  RuntimeDestroyClass(cls);  // leaks or double frees would show under a heap checker
}

TEST(RuntimeNewVtable, GivesNilBelowOneSlot) {
  for (int32_t count : {0, -1, INT32_MIN}) EXPECT_EQ(RuntimeNewVtable(count), nullptr) << count;
  void** table = RuntimeNewVtable(3);
  EXPECT_NE(table, nullptr);
  std::free(table);
}

TEST(RuntimeNewVtable, TooManySlotsRaiseNilObjectException) {
  ClearLastRaisedException();
  EXPECT_EQ(RuntimeNewVtable(INT32_MAX), nullptr);
  EXPECT_STREQ(LastRaisedException().className, "NilObjectException");
}

TEST(RuntimeAllocateAttributeTable, CountZeroGivesNilAndNilBufferIsReported) {
  RuntimeMethodEntry entry{};
  entry.member.attributeCount = 5;
  EXPECT_EQ(RuntimeAllocateAttributeTable(&entry, 0, 0), nullptr);
  EXPECT_EQ(entry.member.attributeCount, 0u);
  AssertionWatcher watcher;
  EXPECT_EQ(RuntimeAllocateAttributeTable(nullptr, 0, 1), nullptr);
  ASSERT_EQ(watcher.Reports().size(), 1u);
  EXPECT_NE(watcher.Reports()[0].find("Failure Condition: buffer\n"), std::string::npos);
}

}  // namespace
