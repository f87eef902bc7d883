/*
 * Pins the bit layout and the ownership rules of Auto words. Small values live in the word itself
 * beside a tag in the low bits, strings and texts are tagged addresses, objects and arrays are
 * plain addresses, and the rest goes into a counted AutoBox. The tests compare exact words, then
 * follow reference counts through create, lock and unlock: a creation call gives the word one
 * reference, and one unlock gives it back. Wrong accessors and unknown tags are reported as
 * assertions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "values/arrays/ArrayTestSupport.h"
#include "support/AssertionWatcher.h"
#include "strings/classic/StringLocks.h"
#include "values/auto/Auto.h"
#include "values/arrays/RuntimeArray.h"

namespace {

// Only valid for a boxed word, which carries no tag bits and is the address itself.
AutoBox* Box(AutoWord word) { return reinterpret_cast<AutoBox*>(word); }

// 8-bit values sit in the top byte and 16-bit ones in the top half, above a tag in the low byte.
// Int32 is shifted left by two with 1 added: 536870911 becomes 0x7FFFFFFC + 1. A Color without
// alpha is shifted left by eight, and any nonzero Boolean, such as 2, is stored as 1.
TEST(Auto, InlineWordsOfEachCreationCall) {
  struct Case {
    const char* name;
    AutoWord word;
    AutoWord expected;
    AutoTypes type;
  } cases[] = {
      {"Int8 -1", RuntimeCreateAutoFromInt8(-1), 0xFF000007, AutoTypes::Int8},
      {"Int16 -2", RuntimeCreateAutoFromInt16(-2), 0xFFFE000F, AutoTypes::Int16},
      {"UInt8 255", RuntimeCreateAutoFromUInt8(255), 0xFF000017, AutoTypes::UInt8},
      {"UInt16 65535", RuntimeCreateAutoFromUInt16(65535), 0xFFFF001F, AutoTypes::UInt16},
      {"Int32 max", RuntimeCreateAutoFromInt32(536870911), 0x7FFFFFFD, AutoTypes::Int32},
      {"Int32 min", RuntimeCreateAutoFromInt32(-536870912), 0x80000001, AutoTypes::Int32},
      {"UInt32 0", RuntimeCreateAutoFromUInt32(0), 2, AutoTypes::UInt32},
      {"Color", RuntimeCreateAutoFromColor(0x00FF8000), 0xFF800027, AutoTypes::Color},
      {"True", RuntimeCreateAutoFromBoolean(2), 0x0100002F, AutoTypes::Boolean},
      {"False", RuntimeCreateAutoFromBoolean(0), 0x2F, AutoTypes::Boolean},
      {"empty String", RuntimeCreateAutoFromString(nullptr), 4, AutoTypes::String},
      {"empty Text", RuntimeCreateAutoFromText(nullptr), 3, AutoTypes::Text},
      {"Nil", RuntimeCreateAutoFromObject(nullptr), 0, AutoTypes::Nil},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.word, c.expected) << c.name;
    EXPECT_EQ(AutoTypeOf(c.word), c.type) << c.name;
    // Inline words have nothing to count, so both calls must leave them alone; a word such as 4 is
    // not an address to follow.
    RuntimeLockAuto(c.word);
    RuntimeUnlockAuto(c.word);
  }
  EXPECT_EQ(AutoSignedValue(RuntimeCreateAutoFromInt8(-1)), -1);
  EXPECT_EQ(AutoSignedValue(RuntimeCreateAutoFromInt32(-536870912)), -536870912);
  EXPECT_EQ(AutoUnsignedValue(RuntimeCreateAutoFromUInt8(255)), 255u);
  EXPECT_EQ(AutoColorValue(0xFF800027), 0x00FF8000u);
  // The type comes from the tag alone, so an unusual payload byte still reads as Boolean.
  EXPECT_EQ(AutoTypeOf(0x7F00002F), AutoTypes::Boolean);
}

// An inline Int32 has 30 bits, from -2^29 to 2^29 - 1, so the first two cases lie just outside.
// UInt32 is already boxed at 1, and a Color is boxed once its top byte is in use.
TEST(Auto, ValuesPastTheTagRangeAreBoxed) {
  struct Case {
    const char* name;
    AutoWord word;
    AutoTypes type;
    uint64_t bits;
  } cases[] = {
      {"Int32 2^29", RuntimeCreateAutoFromInt32(536870912), AutoTypes::Int32, 536870912},
      {"Int32 below", RuntimeCreateAutoFromInt32(-536870913), AutoTypes::Int32,
       uint64_t(int64_t(-536870913))},
      {"UInt32 1", RuntimeCreateAutoFromUInt32(1), AutoTypes::UInt32, 1},
      {"Int64", RuntimeCreateAutoFromInt64(-3), AutoTypes::Int64, uint64_t(-3)},
      {"UInt64", RuntimeCreateAutoFromUInt64(~0ull), AutoTypes::UInt64, ~0ull},
      {"Currency", RuntimeCreateAutoFromCurrency(12345), AutoTypes::Currency, 12345},
      {"Color alpha", RuntimeCreateAutoFromColor(0x80FF8000), AutoTypes::Color, 0x80FF8000},
      {"Ptr", RuntimeCreateAutoFromPtr(0x1234), AutoTypes::Ptr, 0x1234},
      {"OSType", RuntimeCreateAutoFromOSType(0x54455854), AutoTypes::OSType, 0x54455854},
      {"WindowPtr", RuntimeCreateAutoFromWindowPtr(0x10), AutoTypes::WindowPtr, 0x10},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.word, 0u) << c.name;
    // Clear low bits are what tell an address from a tagged word.
    EXPECT_EQ(c.word % 8, 0u) << c.name;
    EXPECT_EQ(AutoTypeOf(c.word), c.type) << c.name;
    uint64_t bits;  // 32-bit values leave the second word zero
    memcpy(&bits, Box(c.word)->u.words, sizeof(bits));
    // A negative Int32 is held sign-extended, so the expected bits for -536870913 go through
    // int64_t first.
    EXPECT_EQ(bits, c.bits) << c.name;
    EXPECT_EQ(RefCount(Box(c.word)), 1) << c.name;
    RuntimeUnlockAuto(c.word);
  }
  AutoWord one = RuntimeCreateAutoFromUInt32(1);
  EXPECT_EQ(AutoUnsignedValue(one), 1u);
  RuntimeUnlockAuto(one);
  AutoWord big = RuntimeCreateAutoFromInt32(536870912);
  EXPECT_EQ(AutoSignedValue(big), 536870912);
  RuntimeUnlockAuto(big);
  AutoWord color = RuntimeCreateAutoFromColor(0x80FF8000);
  EXPECT_EQ(AutoColorValue(color), 0x80FF8000u);
  RuntimeUnlockAuto(color);
}

TEST(Auto, FloatsAreBoxedWidened) {
  AutoWord single = RuntimeCreateAutoFromSingle(1.5f);
  AutoWord dbl = RuntimeCreateAutoFromDouble(-2.25);
  EXPECT_EQ(AutoTypeOf(single), AutoTypes::Single);
  // 1.5 and -2.25 are exact in binary, so plain equality works even after widening from float.
  EXPECT_EQ(AutoFloatValue(single), 1.5);
  EXPECT_EQ(AutoTypeOf(dbl), AutoTypes::Double);
  EXPECT_EQ(AutoFloatValue(dbl), -2.25);
  RuntimeUnlockAuto(single);
  RuntimeUnlockAuto(dbl);
}

TEST(Auto, StringAndTextWordsCarryOneReference) {
  StringRecord* s = NewString("hello");
  AutoWord word = RuntimeCreateAutoFromString(s);
  // The record's address has its low three bits clear, which leaves room for the tag 4; texts use
  // 3 in the same way.
  EXPECT_EQ(word, reinterpret_cast<uintptr_t>(s) | 4);
  // One reference belongs to the test and one to the word.
  EXPECT_EQ(s->usageCount, 2u);
  EXPECT_EQ(AutoStringPayload(word), s);
  // Swapping a word for itself must leave the count at 2. The check also shows that
  // AutoStringPayload above lent the record without counting.
  RuntimeLockUnlockAuto(word, word);
  EXPECT_EQ(s->usageCount, 2u);
  RuntimeUnlockAuto(word);
  EXPECT_EQ(s->usageCount, 1u);
  RuntimeUnlockString(s);

  const uint16_t units[] = {'h', 'i'};
  TextBuffer* t = TextFromUtf16(units, 2);
  AutoWord text = RuntimeCreateAutoFromText(t);
  EXPECT_EQ(text, reinterpret_cast<uintptr_t>(t) | 3);
  EXPECT_EQ(AutoTextPayload(text), t);
  EXPECT_EQ(t->count, 2u);
  RuntimeUnlockAuto(text);
  EXPECT_EQ(t->count, 1u);
  TextRelease(t);
}

// A record at an address that is not a multiple of 8 goes into a box.
TEST(Auto, MisalignedStringRecordsAreBoxed) {
  alignas(8) uint8_t storage[sizeof(StringRecord) + 8] = {};
  // The storage is aligned to 8, so adding 4 gives an address whose bit 4 is already set and could
  // not be told from the String tag. The 8 spare bytes make room for the shift.
  auto* record = reinterpret_cast<StringRecord*>(storage + 4);
  // This reference stands for the test itself and is never given up, as the record lies on the
  // stack and must not be freed.
  record->usageCount = 1;
  AutoWord word = RuntimeCreateAutoFromString(record);
  EXPECT_EQ(AutoTypeOf(word), AutoTypes::String);
  EXPECT_EQ(word % 8, 0u);
  EXPECT_EQ(AutoStringPayload(word), record);
  EXPECT_EQ(record->usageCount, 2u);
  RuntimeUnlockAuto(word);
  EXPECT_EQ(record->usageCount, 1u);
}

TEST(Auto, ObjectsAndArraysAreTheirOwnWord) {
  TestClassSet classes;
  RuntimeObject* thing = RuntimeNewObject(classes.thing);
  ArrayObject* ints = CreateArray(1, RuntimeArray::kInteger, 0);
  AutoWord object = RuntimeCreateAutoFromObject(thing);
  AutoWord array = RuntimeCreateAutoFromObject(&ints->header);
  // There is no tag here, so AutoTypeOf has to tell an object from an array by what the address
  // points to.
  EXPECT_EQ(object, reinterpret_cast<uintptr_t>(thing));
  EXPECT_EQ(RefCount(thing), 2);
  EXPECT_EQ(AutoTypeOf(object), AutoTypes::Object);
  EXPECT_EQ(AutoTypeOf(array), AutoTypes::Array);
  RuntimeLockAuto(object);
  EXPECT_EQ(RefCount(thing), 3);
  RuntimeUnlockAuto(object);
  // Two unlocks, one for the lock just above and one for the creation, bring the count from 3 back
  // to 1.
  RuntimeUnlockAuto(object);
  RuntimeUnlockAuto(array);
  EXPECT_EQ(RefCount(thing), 1);
  EXPECT_EQ(RefCount(ints), 1);
  RuntimeUnlockObject(thing);
  Release(ints);
}

TEST(Auto, StructureBoxesOwnCopies) {
  char name[] = "Pair";
  uint8_t bytes[] = {1, 2, 3};
  AutoWord word = RuntimeCreateAutoFromStruct(3, bytes, name);
  EXPECT_EQ(AutoTypeOf(word), AutoTypes::Structure);
  const char* boxedName;
  const uint8_t* data;
  uint32_t size;
  // The parts are handed out as pointers without a reference, so they are read before the word is
  // unlocked.
  AutoStructureParts(word, &boxedName, &data, &size);
  EXPECT_STREQ(boxedName, "Pair");
  EXPECT_NE(boxedName, name);
  EXPECT_NE(data, bytes);
  EXPECT_EQ(size, 3u);
  EXPECT_EQ(memcmp(data, bytes, 3), 0);
  RuntimeUnlockAuto(word);

  AutoWord empty = RuntimeCreateAutoFromStruct(0, nullptr, "None");
  AutoStructureParts(empty, &boxedName, &data, &size);
  // A structure of no bytes has a null data pointer, so callers must go by the size.
  EXPECT_EQ(data, nullptr);
  RuntimeUnlockAuto(empty);
}

TEST(Auto, AutoArraysHoldTheWordsReferences) {
  StringRecord* s = NewString("kept");
  AutoWord word = RuntimeCreateAutoFromString(s);
  ArrayObject* array = CreateArray(1, RuntimeArray::kAuto, 1);
  CallSlot<void>(array->ops->set, array, word, 0);
  CallSlot<void>(array->ops->set, array, RuntimeCreateAutoFromInt32(5), 1);
  // The test, the word and the array element hold one reference each; releasing the array gives
  // back only its own.
  EXPECT_EQ(s->usageCount, 3u);
  EXPECT_EQ((CallSlot<int32_t>(array->ops->indexOf, array, word, 0)), 0);
  Release(array);
  EXPECT_EQ(s->usageCount, 2u);
  RuntimeUnlockAuto(word);
  RuntimeUnlockString(s);
}

TEST(Auto, MisuseIsReported) {
  AssertionWatcher watcher;
  // An accessor of the wrong type reports and returns 0 instead of reinterpreting the payload.
  EXPECT_EQ(AutoSignedValue(RuntimeCreateAutoFromBoolean(1)), 0);
  AutoWord dbl = RuntimeCreateAutoFromDouble(1.0);
  EXPECT_EQ(AutoCurrencyValue(dbl), 0);
  RuntimeUnlockAuto(dbl);
  // 0x37 is 55 in decimal, the number the report shows. It follows the pattern of the inline tags,
  // whose last known one is 0x2F.
  AutoTypeOf(0x37);
  std::vector<std::string> reports = watcher.Reports();
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_NE(reports[0].find("Invalid Integer value"), std::string::npos);
  EXPECT_NE(reports[1].find("Not a currency: 10"), std::string::npos);
  EXPECT_NE(reports[2].find("Unknown tagged ptr 55"), std::string::npos);
}

}  // namespace

namespace {

// The copies live in the lock maps: a lock taken on one outlives the box.
TEST(Auto, NativeStringsAreBoxedAsLockedCopies) {
  char c[] = "abc";
  const uint16_t w[] = {'x', 'y', 0};
  // The first byte is the length, 2, and there is no terminator.
  const uint8_t p[] = {2, 'p', 'q'};
  AutoWord cs = RuntimeCreateAutoFromCString(c);
  AutoWord ws = RuntimeCreateAutoFromWString(w);
  AutoWord ps = RuntimeCreateAutoFromPString(p);
  EXPECT_EQ(AutoTypeOf(cs), AutoTypes::CString);
  EXPECT_EQ(AutoTypeOf(ws), AutoTypes::WString);
  EXPECT_EQ(AutoTypeOf(ps), AutoTypes::PString);
  auto* cCopy = static_cast<const char*>(Box(cs)->u.pointer);
  auto* wCopy = static_cast<const uint16_t*>(Box(ws)->u.pointer);
  auto* pCopy = static_cast<const uint8_t*>(Box(ps)->u.pointer);
  EXPECT_STREQ(cCopy, "abc");
  EXPECT_NE(cCopy, c);
  EXPECT_EQ(memcmp(wCopy, w, sizeof(w)), 0);
  EXPECT_EQ(memcmp(pCopy, p, sizeof(p)), 0);
  // This extra lock keeps the C string alive after its box is gone. The wide and Pascal copies get
  // none, so they are not read after the loop.
  RuntimeLockCString(cCopy);
  for (AutoWord word : {cs, ws, ps}) RuntimeUnlockAuto(word);
  EXPECT_STREQ(cCopy, "abc");
  RuntimeUnlockCString(cCopy);

  AutoWord none = RuntimeCreateAutoFromCString(nullptr);
  // A null C string still gets a box of its own, with a null pointer inside, rather than becoming
  // Nil.
  EXPECT_EQ(Box(none)->u.pointer, nullptr);
  RuntimeUnlockAuto(none);
}

}  // namespace
