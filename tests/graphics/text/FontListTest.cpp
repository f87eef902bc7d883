#include "graphics/text/FontList.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <set>
#include <string>

#include "core/exceptions/Raise.h"
#include "core/win32/Win32Platform.h"
#include "support/CaseName.h"

namespace {

std::string Utf8Of(StringRecord* name) {
  MORVstring held = MORVstring::Adopt(name);
  return std::string(reinterpret_cast<const char*>(held.DataPtr()), held.ByteLength());
}

// The test sessions copy Wine's own fonts into every prefix.
TEST(FontList, ListsTheInstalledFacesInUtf8) {
  int32_t count = getFontCount();
  ASSERT_GT(count, 0);
  std::set<std::string> faces;
  for (int32_t i = 0; i < count; ++i) {
    MORVstring name = MORVstring::Adopt(getFontName(i));
    EXPECT_EQ(name.Encoding(), kEncodingUTF8);
    faces.insert(std::string(reinterpret_cast<const char*>(name.DataPtr()), name.ByteLength()));
  }
  EXPECT_TRUE(faces.count("Tahoma"));
  EXPECT_TRUE(faces.count("Marlett"));
  EXPECT_EQ(getFontCount(), count) << "the list is made once";
}

TEST(FontList, AnIndexOutsideTheListRaises) {
  for (int32_t index : {-1, getFontCount()}) {
    ClearLastRaisedException();
    EXPECT_EQ(getFontName(index), nullptr);
    EXPECT_STREQ(LastRaisedException().className, "OutOfBoundsException") << index;
  }
  ClearLastRaisedException();
  EXPECT_FALSE(Utf8Of(getFontName(0)).empty());
  EXPECT_EQ(LastRaisedException().count, 0u);
}

struct CharSetCase {
  const char* name;
  const char* face;
  int32_t expected;  // -1: the user's default set
};

class CharSets : public testing::TestWithParam<CharSetCase> {};

// A face that lists the user's set gets it, a symbol face its only set, a
// face that is not installed the user's set; names match without case.
TEST_P(CharSets, ForAFace) {
  int32_t expected = GetParam().expected < 0 ? UserDefaultCharset() : GetParam().expected;
  EXPECT_EQ(CharSetForFontName(MORVstring(GetParam().face, kEncodingASCII)), expected);
}

INSTANTIATE_TEST_SUITE_P(Table, CharSets,
                         testing::Values(CharSetCase{"ListsTheUsersSet", "tahoma", -1},
                                         CharSetCase{"SymbolOnly", "Marlett", SYMBOL_CHARSET},
                                         CharSetCase{"Missing", "No Such Face 9", -1}),
                         CaseName());

}  // namespace
