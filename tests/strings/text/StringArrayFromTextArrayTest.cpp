#include <gtest/gtest.h>

#include <string>

#include "core/objects/RuntimeObject.h"
#include "strings/StringTestSupport.h"
#include "strings/text/TextBuffer.h"
#include "support/AssertionWatcher.h"
#include "support/Framework.h"
#include "values/arrays/ArrayElementOps.h"
#include "values/arrays/RuntimeArray.h"

namespace {

using ConvertFn = ArrayObject* (*)(ArrayObject*);
using CreateFn = ArrayObject* (*)(int32_t, int32_t, ...);

ConvertFn Convert() { return Framework::Export<ConvertFn>("RuntimeStringArrayFromTextArray"); }
CreateFn Create() { return Framework::Export<CreateFn>("CreateArray"); }
// Arrays live on the DLL's live-object list: only the DLL may unlink them.
void Unlock(ArrayObject* array) {
  Framework::Export<void (*)(RuntimeObject*)>("RuntimeUnlockObject")(&array->header);
}

TEST(StringArrayFromTextArray, GivesUtf8Strings) {
  ArrayObject* texts = Create()(1, RuntimeArray::kText, 2);
  ASSERT_NE(texts, nullptr);
  auto setText = ArraySlotAs<void(ArrayObject*, TextBuffer*, int32_t)>(texts->ops->set);
  const uint16_t cafe[] = {'c', 'a', 'f', 0xE9};
  TextBuffer* text = TextFromUtf16(cafe, 4);
  setText(texts, text, 0);
  setText(texts, text, 2);  // element 1 stays the empty Text
  ArrayObject* strings = Convert()(texts);
  ASSERT_NE(strings, nullptr);
  EXPECT_EQ(RuntimeUBound(strings), 2);
  auto getString = ArraySlotAs<StringRecord*(ArrayObject*, int32_t)>(strings->ops->get);
  MORVstring first = Owned(getString(strings, 0));
  EXPECT_EQ(Bytes(first), "caf\xC3\xA9");
  EXPECT_EQ(first.Encoding(), kEncodingUTF8);
  EXPECT_EQ(getString(strings, 1), nullptr);
  EXPECT_EQ(Bytes(Owned(getString(strings, 2))), "caf\xC3\xA9");
  EXPECT_EQ(text->count, 3u);  // two elements and ours: the getter's counts were dropped
  TextRelease(text);
  Unlock(strings);
  Unlock(texts);
}

TEST(StringArrayFromTextArray, MissingOrManyDimensionalArraysAreReported) {
  AssertionWatcher watcher;
  EXPECT_EQ(Convert()(nullptr), nullptr);
  ArrayObject* grid = Create()(2, RuntimeArray::kText, 1, 1);
  EXPECT_EQ(Convert()(grid), nullptr);
  ASSERT_EQ(watcher.Reports().size(), 2u);
  EXPECT_NE(watcher.Reports()[1].find("RuntimeUBound2Param(arr, -1) == 1"), std::string::npos);
  Unlock(grid);
}

TEST(StringArrayFromTextArray, EmptyTextArrayGivesAnEmptyStringArray) {
  ArrayObject* texts = Create()(1, RuntimeArray::kText, -1);
  ArrayObject* strings = Convert()(texts);
  ASSERT_NE(strings, nullptr);
  EXPECT_EQ(RuntimeUBound(strings), -1);
  Unlock(strings);
  Unlock(texts);
}

}  // namespace
