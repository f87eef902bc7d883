#include "strings/text/TextIterators.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/objects/ObjectGlue.h"
#include "core/objects/RuntimeClass.h"
#include "strings/NumberTextSupport.h"

namespace {

constexpr const char* kIteratorClasses[] = {"Text._CharacterIterator", "Text._CodepointIterator"};

// The program's iterator classes, bound to the library's descriptors for the
// suite only, so that no later binding of the whole class list meets them.
class TextIterators : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    for (const char* name : kIteratorClasses) {
      GlueDecl* decl = FindGlueDeclNamed(name);
      ASSERT_NE(decl, nullptr) << name;
      ASSERT_EQ(decl->mClassPtr, nullptr) << name;
      RuntimeClass* cls = RuntimeNewClass(nullptr, 0, 0, 0, 0, 0, 0);
      cls->name = name;
      cls->size = sizeof(RuntimeObject);
      cls->cppGlueDecl = decl;
      decl->mClassPtr = cls;
    }
  }
  static void TearDownTestSuite() {
    for (const char* name : kIteratorClasses) {
      GlueDecl* decl = FindGlueDeclNamed(name);
      RuntimeDestroyClass(decl->mClassPtr);
      decl->mClassPtr = nullptr;
    }
  }
};

std::vector<std::u16string> Characters(const std::u16string& units) {
  Text text = TextOf(units);
  RuntimeObject* iterator = TextCharacterGetIterator(text.Buffer());
  std::vector<std::u16string> out;
  while (TextCharacterIteratorMoveNext(iterator)) {
    AutoWord value = TextCharacterIteratorValue(iterator);
    out.push_back(UnitsOf(TextRetainGet(AutoTextPayload(value))));
    RuntimeUnlockAuto(value);
  }
  RuntimeUnlockObject(iterator);
  return out;
}

TEST_F(TextIterators, CharactersAreWholeClusters) {
  using Units = std::vector<std::u16string>;
  EXPECT_EQ(Characters(u"ae\u0301\r\n\U0001F600"), (Units{u"a", u"e\u0301", u"\r\n", u"\U0001F600"}));
  EXPECT_EQ(Characters(u""), Units{});
}

TEST_F(TextIterators, CodePointsInOrderAndTheTwoMisuses) {
  Text text = TextOf(u"a\U0001F600b\xD800");
  RuntimeObject* iterator = TextCodepointGetIterator(text.Buffer());
  ASSERT_NE(iterator, nullptr);
  ClearLastRaisedException();
  EXPECT_EQ(TextCodepointIteratorValue(iterator), 0u);
  EXPECT_EQ(RaisedSinceClear(),
            "Pelm.Core.IteratorException: Iterator has not had an initial MoveNext");
  std::vector<uint64_t> points;
  while (TextCodepointIteratorMoveNext(iterator)) {
    AutoWord value = TextCodepointIteratorValue(iterator);
    points.push_back(AutoUnsignedValue(value));
    RuntimeUnlockAuto(value);
  }
  EXPECT_EQ(points, (std::vector<uint64_t>{97, 0x1F600, 98, 0xD800}));
  EXPECT_FALSE(TextCodepointIteratorMoveNext(iterator));
  ClearLastRaisedException();
  TextCodepointIteratorValue(iterator);
  EXPECT_EQ(RaisedSinceClear(), "Pelm.Core.IteratorException: Iterator is at the end of its content");
  EXPECT_EQ(text.Buffer()->count, 2u) << "the iterator holds the text";
  RuntimeUnlockObject(iterator);
  EXPECT_EQ(text.Buffer()->count, 1u);
}

}  // namespace
