/*
 * Looks up the split and join exports by name and checks the fields and texts they make. Elements
 * reads an array through its own ops table and then gives up the reference that split returned.
 * Each array must therefore go through it once, after its last use.
 */
#include "strings/functions/ClassicStringArrays.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "strings/ExportStrings.h"
#include "values/arrays/ArrayElementOps.h"

namespace {

using exports::Ascii;
using Fields = std::vector<std::string>;

using SplitFn = ArrayObject* (*)(StringRecord*, StringRecord*);

// Reads the array as compiled code would, then drops the caller's reference.
Fields Elements(ArrayObject* array) {
  Fields fields;
  auto ubound = Framework::Export<int32_t (*)(ArrayObject*)>("RuntimeUBound");
  // The upper bound is the last index, hence <=. An empty array has to report a bound below zero,
  // or the loop would read a slot that does not exist.
  for (int32_t i = 0; i <= ubound(array); ++i) {
    StringRecord* s = ArraySlotAs<StringRecord*(ArrayObject*, int32_t)>(array->ops->get)(array, i);
    fields.push_back(exports::Text(s));
  }
  Framework::Export<void (*)(RuntimeObject*)>("RuntimeUnlockObject")(&array->header);
  return fields;
}

TEST(SplitExportTest, FieldsInOrderWithEmptyOnes) {
  auto split = Framework::Export<SplitFn>("StringSplit");
  auto splitB = Framework::Export<SplitFn>("StringSplitB");
  // Three commas make four fields: the empty one between the neighbours and the empty one after
  // the last comma both count.
  EXPECT_EQ(Elements(split(Ascii("a,,b,").Record(), Ascii(",").Record())),
            (Fields{"a", "", "b", ""}));
  EXPECT_EQ(Elements(split(Ascii("aXbxc").Record(), Ascii("x").Record())), (Fields{"a", "b", "c"}));
  // The B form compares exactly, so only the small x cuts and the capital one stays in the first
  // field.
  EXPECT_EQ(Elements(splitB(Ascii("aXbxc").Record(), Ascii("x").Record())), (Fields{"aXb", "c"}));
  EXPECT_EQ(Elements(split(nullptr, Ascii(",").Record())), Fields{});
  // A null delimiter cuts between characters, while a null source gives no fields at all, not one
  // empty field.
  EXPECT_EQ(Elements(split(Ascii("ab").Record(), nullptr)), (Fields{"a", "b"}));
}

TEST(JoinExportTest, ElementsWithTheDelimiterBetween) {
  auto split = Framework::Export<SplitFn>("StringSplit");
  auto join = Framework::Export<StringRecord* (*)(ArrayObject*, StringRecord*)>("StringJoin");
  ArrayObject* array = split(Ascii("a,,c").Record(), Ascii(",").Record());
  EXPECT_EQ(exports::Text(join(array, Ascii(", ").Record())), "a, , c");
  EXPECT_EQ(exports::Text(join(array, nullptr)), "ac");
  // Called only to release the array; it must stay alive until both joins are done.
  Elements(array);
  EXPECT_TRUE(exports::Take(join(nullptr, Ascii(",").Record())).null);
  ArrayObject* empty = split(nullptr, nullptr);
  EXPECT_TRUE(exports::Take(join(empty, Ascii(",").Record())).null);
  Elements(empty);
}

}  // namespace
