/*
 * Checks the sort and sortWith entries in the table of operations that runtime arrays carry. The
 * first sorts an array by the comparison its element type calls for. The second also moves the
 * elements of companion arrays the way the keys moved, taking the companions as an argument list
 * ended by a null pointer. The helpers build arrays from vectors and read them back, and the later
 * tests cover companions that are refused or skipped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "values/arrays/ArrayTestSupport.h"
#include "strings/text/TextBuffer.h"
#include "support/AssertionWatcher.h"
#include "values/arrays/RuntimeArray.h"

namespace {

// Copies the values in as raw bytes, so T must have the element width of type and must not be
// counted, as strings are. An empty vector gives a bound of -1 and skips the copy.
template <typename T>
ArrayObject* ArrayOf(int32_t type, std::vector<T> values) {
  ArrayObject* array = CreateArray(1, type, int32_t(values.size()) - 1);
  if (!values.empty()) memcpy(array->data, values.data(), values.size() * sizeof(T));
  return array;
}

// Copies the elements without adding references. String and Text pointers read this way are valid
// only while the array holds them.
template <typename T>
std::vector<T> ValuesOf(ArrayObject* array) {
  auto* data = static_cast<T*>(array->data);
  return std::vector<T>(data, data + RuntimeUBound(array) + 1);
}

template <typename T>
std::vector<T> SortedThroughTable(int32_t type, std::vector<T> values) {
  ArrayObject* array = ArrayOf(type, values);
  array->ops->sort(array);
  std::vector<T> sorted = ValuesOf<T>(array);
  Release(array);
  return sorted;
}

TEST(ArraySortSlots, EachTypeSortsByItsOwnComparison) {
  using R = RuntimeArray;
  EXPECT_EQ(SortedThroughTable<int8_t>(R::kInt8, {1, -1}), (std::vector<int8_t>{-1, 1}));
  EXPECT_EQ(SortedThroughTable<uint8_t>(R::kUInt8, {255, 1}), (std::vector<uint8_t>{1, 255}));
  EXPECT_EQ(SortedThroughTable<uint8_t>(R::kBoolean, {1, 0, 1}), (std::vector<uint8_t>{0, 1, 1}));
  EXPECT_EQ(SortedThroughTable<int16_t>(R::kInt16, {300, -300}),
            (std::vector<int16_t>{-300, 300}));
  EXPECT_EQ(SortedThroughTable<uint16_t>(R::kUInt16, {0xFFFF, 1}),
            (std::vector<uint16_t>{1, 0xFFFF}));
  EXPECT_EQ(SortedThroughTable<int32_t>(R::kInteger, {5, -7, 0}),
            (std::vector<int32_t>{-7, 0, 5}));
  // These three types compare as unsigned, so 0x80000000 sorts after 1 instead of before it.
  for (int32_t type : {R::kUInt32, R::kPtr, R::kColor})
    EXPECT_EQ(SortedThroughTable<uint32_t>(type, {0x80000000u, 1}),
              (std::vector<uint32_t>{1, 0x80000000u}));
  for (int32_t type : {R::kInt64, R::kCurrency})
    EXPECT_EQ(SortedThroughTable<int64_t>(type, {3, INT64_MIN, -3}),
              (std::vector<int64_t>{INT64_MIN, -3, 3}));
  EXPECT_EQ(SortedThroughTable<uint64_t>(R::kUInt64, {~0ull, 2}),
            (std::vector<uint64_t>{2, ~0ull}));
  EXPECT_EQ(SortedThroughTable<float>(R::kSingle, {2.5f, -1.0f}),
            (std::vector<float>{-1.0f, 2.5f}));
  EXPECT_EQ(SortedThroughTable<double>(R::kDouble, {2.5, -1.0, 0.0}),
            (std::vector<double>{-1.0, 0.0, 2.5}));
}

// Joins the strings in array order and shows a null element as an underscore.
std::string Letters(ArrayObject* array) {
  std::string out;
  for (StringRecord* s : ValuesOf<StringRecord*>(array))
    out += s ? std::string(reinterpret_cast<const char*>(s->Text()), s->length) : "_";
  return out;
}

TEST(ArraySortSlots, StringsSortIgnoringCaseWithNullFirst) {
  ArrayObject* array = CreateArray(1, RuntimeArray::kString, 4);
  const char* letters[] = {"b", "A", "a", nullptr, "B"};
  for (int k = 0; k < 5; ++k) {
    StringRecord* s = letters[k] ? NewString(letters[k]) : nullptr;
    // The array takes its own reference to the string, so the loop gives up the one from creation.
    CallSlot<void>(array->ops->set, array, s, k);
    RuntimeUnlockString(s);
  }
  array->ops->sort(array);
  std::string sorted = Letters(array);
  // Letters that differ in case alone are equal here, so their order is not fixed. The checks look
  // at groups: the null first, then two of a or A, then two of b or B.
  EXPECT_EQ(sorted[0], '_');
  EXPECT_EQ(std::string(sorted.begin() + 1, sorted.begin() + 3).find_first_not_of("aA"),
            std::string::npos);
  EXPECT_EQ(std::string(sorted.begin() + 3, sorted.end()).find_first_not_of("bB"),
            std::string::npos);
  Release(array);
}

// By code unit 'B' is 66 and 'a' is 97, so a sort that minded case would put 'B' first.
TEST(ArraySortSlots, TextsSortIgnoringCase) {
  ArrayObject* array = CreateArray(1, RuntimeArray::kText, 2);
  const uint16_t c[] = {'c'}, b[] = {'B'}, a[] = {'a'};
  const uint16_t* units[] = {c, b, a};
  for (int k = 0; k < 3; ++k) {
    TextBuffer* text = TextFromUtf16(units[k], 1);
    CallSlot<void>(array->ops->set, array, text, k);
    TextRelease(text);
  }
  array->ops->sort(array);
  std::vector<TextBuffer*> sorted = ValuesOf<TextBuffer*>(array);
  EXPECT_EQ(sorted[0]->data[0], 'a');
  EXPECT_EQ(sorted[1]->data[0], 'B');
  EXPECT_EQ(sorted[2]->data[0], 'c');
  Release(array);
}

TEST(ArraySortSlots, SortWithReordersCompanionsOfEveryWidth) {
  ArrayObject* keys = ArrayOf<int16_t>(RuntimeArray::kInt16, {30, -10, 20});
  ArrayObject* bytes = ArrayOf<uint8_t>(RuntimeArray::kUInt8, {'c', 'a', 'b'});
  ArrayObject* doubles = ArrayOf<double>(RuntimeArray::kDouble, {3.0, 1.0, 2.0});
  ArrayObject* ints = ArrayOf<int32_t>(RuntimeArray::kInteger, {300, 100, 200});
  // The keys 30, -10, 20 sort to the old positions 1, 2, 0, and the companions of 1, 8 and 4 bytes
  // must follow the same moves.
  keys->ops->sortWith(keys, bytes, doubles, ints, nullptr);
  EXPECT_EQ(ValuesOf<int16_t>(keys), (std::vector<int16_t>{-10, 20, 30}));
  EXPECT_EQ(ValuesOf<uint8_t>(bytes), (std::vector<uint8_t>{'a', 'b', 'c'}));
  EXPECT_EQ(ValuesOf<double>(doubles), (std::vector<double>{1.0, 2.0, 3.0}));
  EXPECT_EQ(ValuesOf<int32_t>(ints), (std::vector<int32_t>{100, 200, 300}));

  // Companions after the first nil are left alone.
  ArrayObject* more = ArrayOf<int16_t>(RuntimeArray::kInt16, {3, 1, 2});
  ArrayObject* skipped = ArrayOf<int32_t>(RuntimeArray::kInteger, {3, 1, 2});
  // The keys 3, 1, 2 also take old positions 1, 2, 0. The bytes were left as a, b, c by the first
  // call, so they now become b, c, a.
  more->ops->sortWith(more, bytes, nullptr, skipped, nullptr);
  EXPECT_EQ(ValuesOf<uint8_t>(bytes), (std::vector<uint8_t>{'b', 'c', 'a'}));
  EXPECT_EQ(ValuesOf<int32_t>(skipped), (std::vector<int32_t>{3, 1, 2}));
  for (ArrayObject* a : {keys, bytes, doubles, ints, more, skipped}) Release(a);
}

TEST(ArraySortSlots, StringCompanionsKeepTheirCounts) {
  ArrayObject* keys = ArrayOf<int32_t>(RuntimeArray::kInteger, {2, 1});
  ArrayObject* names = CreateArray(1, RuntimeArray::kString, 1);
  StringRecord* two = NewString("two");
  StringRecord* one = NewString("one");
  CallSlot<void>(names->ops->set, names, two, 0);
  CallSlot<void>(names->ops->set, names, one, 1);
  keys->ops->sortWith(keys, names, nullptr);
  EXPECT_EQ(Letters(names), "onetwo");
  // One reference belongs to the test and one to the array. Reordering moves pointers between
  // places and must not change either count.
  EXPECT_EQ(one->usageCount, 2u);
  EXPECT_EQ(two->usageCount, 2u);
  Release(names);
  Release(keys);
  RuntimeUnlockString(one);
  RuntimeUnlockString(two);
}

// A companion must have one dimension and as many elements as the keys. The fitting companion
// comes first in the call, so it would already be reordered if the checks ran one by one with the
// moves.
TEST(ArraySortSlots, MisfitCompanionsAreRefusedBeforeAnythingMoves) {
  ArrayObject* keys = ArrayOf<int32_t>(RuntimeArray::kInteger, {2, 1});
  ArrayObject* fits = ArrayOf<int32_t>(RuntimeArray::kInteger, {20, 10});
  ArrayObject* longer = ArrayOf<int32_t>(RuntimeArray::kInteger, {1, 2, 3});
  // Bounds 1 and 0 make two elements, the same number as the keys, so the second dimension is what
  // rules this array out.
  ArrayObject* square = CreateArray(2, RuntimeArray::kInteger, 1, 0);
  for (ArrayObject* misfit : {longer, square}) {
    // A new log for each round makes the last exception belong to this call.
    RaiseLog raises;
    keys->ops->sortWith(keys, fits, misfit, nullptr);
    EXPECT_EQ(raises.Last(), "OutOfBoundsException");
    EXPECT_EQ(ValuesOf<int32_t>(keys), (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(ValuesOf<int32_t>(fits), (std::vector<int32_t>{20, 10}));
  }

  // An empty numeric primary still checks its companions; an empty String
  // primary returns first.
  ArrayObject* noKeys = CreateArray(1, RuntimeArray::kInteger, -1);
  ArrayObject* noNames = CreateArray(1, RuntimeArray::kString, -1);
  RaiseLog raises;
  noKeys->ops->sortWith(noKeys, fits, nullptr);
  // The two elements of fits do not match an empty key array, so this call raises.
  EXPECT_EQ(raises.Count(), 1u);
  noNames->ops->sortWith(noNames, fits, nullptr);
  // The count is still 1, so the call with the empty String array raised nothing.
  EXPECT_EQ(raises.Count(), 1u);
  for (ArrayObject* a : {keys, fits, longer, square, noKeys, noNames}) Release(a);
}

// A companion of structures is passed over with an assertion report, and the call goes on with the
// rest of the list, whereas a null pointer ends it.
TEST(ArraySortSlots, StructureCompanionsAreReportedAndSkipped) {
  AssertionWatcher watcher;
  ArrayObject* keys = ArrayOf<int32_t>(RuntimeArray::kInteger, {2, 1});
  ArrayObject* records = RuntimeCreateStructureArray("Triple", 1, 3, 1);
  ArrayObject* after = ArrayOf<int32_t>(RuntimeArray::kInteger, {20, 10});
  // The six bytes fill two records of three bytes, so the length matches the keys and the element
  // type is what gets it skipped.
  memcpy(records->data, "abcdef", 6);
  keys->ops->sortWith(keys, records, after, nullptr);
  EXPECT_EQ(memcmp(records->data, "abcdef", 6), 0);
  // This companion follows the skipped one and is still reordered along with the keys.
  EXPECT_EQ(ValuesOf<int32_t>(after), (std::vector<int32_t>{10, 20}));
  ASSERT_EQ(watcher.Reports().size(), 1u);
  EXPECT_NE(watcher.Reports()[0].find("Failure Condition: 0"), std::string::npos);
  for (ArrayObject* a : {keys, records, after}) Release(a);
}

}  // namespace
