#include "app/dialogs/files/DialogSelection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CaseName.h"

namespace {

// The joined paths the walk gives over the first `capacity` units of `buffer`.
std::vector<std::u16string> Paths(const std::u16string& buffer, uint32_t capacity, bool multiSelect) {
  DialogSelection selection(reinterpret_cast<const uint16_t*>(buffer.data()), capacity, multiSelect);
  std::vector<std::u16string> paths;
  DialogSelectionPath path;
  uint16_t joined[kDialogPathMaxUnits];
  while (selection.Next(&path)) {
    uint32_t length = JoinDialogSelectionPath(path, joined, kDialogPathMaxUnits);
    paths.emplace_back(reinterpret_cast<const char16_t*>(joined), length);
  }
  return paths;
}

struct SelectionCase {
  const char* name;
  std::u16string buffer;
  bool multiSelect;
  std::vector<std::u16string> paths;
};

class SelectionTable : public testing::TestWithParam<SelectionCase> {};

TEST_P(SelectionTable, GivesThePathsInTheSystemsOrder) {
  const SelectionCase& c = GetParam();
  EXPECT_EQ(Paths(c.buffer, static_cast<uint32_t>(c.buffer.size()), c.multiSelect), c.paths);
}

const SelectionCase kSelections[] = {
    {"single path", std::u16string(u"C:\\d\\a.txt\0junk\0\0", 17), false, {u"C:\\d\\a.txt"}},
    {"single path of a multiple selection", std::u16string(u"C:\\d\\a.txt\0\0", 12), true, {u"C:\\d\\a.txt"}},
    {"three names", std::u16string(u"C:\\d\0a.txt\0b.txt\0c.txt\0\0", 24), true,
     {u"C:\\d\\a.txt", u"C:\\d\\b.txt", u"C:\\d\\c.txt"}},
    {"names stop at the first empty piece", std::u16string(u"C:\\d\0a\0\0b\0\0", 11), true, {u"C:\\d\\a"}},
    {"folder ending with a separator", std::u16string(u"C:\\\0a\0b\0\0", 9), true, {u"C:\\a", u"C:\\b"}},
    {"multiple names read as one path", std::u16string(u"C:\\d\0a\0b\0\0", 10), false, {u"C:\\d"}},
    {"nothing chosen", std::u16string(u"\0a\0\0", 4), true, {}},
    {"no closing NULs", u"C:\\d\\a.txt", false, {u"C:\\d\\a.txt"}},
    {"last name cut by the end", std::u16string(u"C:\\d\0a\0bc", 9), true, {u"C:\\d\\a", u"C:\\d\\bc"}},
    {"folder cut by the end", u"C:\\d", true, {u"C:\\d"}},
};
INSTANTIATE_TEST_SUITE_P(Table, SelectionTable, testing::ValuesIn(kSelections), CaseName());

TEST(DialogSelection, ReadsNothingPastItsCapacity) {
  // The units past the capacity would add a name if they were read.
  std::u16string buffer(u"C:\\d\0a\0b\0\0", 10);
  EXPECT_EQ(Paths(buffer, 6, true), (std::vector<std::u16string>{u"C:\\d\\a"}));
  EXPECT_EQ(Paths(buffer, 4, true), (std::vector<std::u16string>{u"C:\\d"}));
  EXPECT_TRUE(Paths(buffer, 0, true).empty());
  DialogSelectionPath path;
  EXPECT_FALSE(DialogSelection(nullptr, kDialogFileBufferUnits, true).Next(&path));
}

TEST(DialogSelection, AFullBufferJoinsIntoTheLongestPath) {
  // A folder and a name that together fill all 4,096 units, without closing NULs.
  std::u16string buffer(kDialogFileBufferUnits, u'x');
  buffer[2000] = 0;
  std::vector<std::u16string> paths = Paths(buffer, kDialogFileBufferUnits, true);
  ASSERT_EQ(paths.size(), 1u);
  EXPECT_EQ(paths[0].size(), kDialogFileBufferUnits);
  EXPECT_EQ(paths[0][2000], u'\\');
}

TEST(DialogSelection, JoinRefusesAnOutputThatIsTooSmall) {
  std::u16string folder(u"C:\\d"), name(u"a.txt");
  DialogSelectionPath path{reinterpret_cast<const uint16_t*>(folder.data()), 4,
                           reinterpret_cast<const uint16_t*>(name.data()), 5};
  uint16_t out[11];
  EXPECT_EQ(JoinDialogSelectionPath(path, out, 10), 0u);
  EXPECT_EQ(JoinDialogSelectionPath(path, out, 11), 10u);
  EXPECT_EQ(out[10], 0);
  EXPECT_EQ(JoinDialogSelectionPath(path, nullptr, 11), 0u);
}

}  // namespace
