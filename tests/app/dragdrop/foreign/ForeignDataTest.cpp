/*
 * Checks the parsers for the raw blocks another program supplies in a drag: dropped file lists,
 * narrow and wide text, and typed Mac data. The blocks are built byte by byte, so a case can cut
 * one short or give it a start that lies outside it. Each parser gets a pointer and a length, and
 * has to stay within that length whatever the block claims. Offsets in the results count from the
 * start of the block.
 */
#include "app/dragdrop/foreign/ForeignData.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/CaseName.h"

using namespace std::string_literals;

namespace {

// The pointer belongs to the string, so one made from a temporary lasts only until the end of the
// call it is passed to.
const uint8_t* At(const std::string& block) { return reinterpret_cast<const uint8_t*>(block.data()); }

std::string Word(uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); }

// A DROPFILES header whose list starts at `start`, then the list bytes.
std::string DropFiles(uint32_t start, bool wide, const std::string& list) {
  // Five words of 4 bytes make a 20-byte header, so a list that directly follows it starts at 20.
  return Word(start) + Word(0) + Word(0) + Word(0) + Word(wide ? 1 : 0) + list;
}

std::string Wide(const std::u16string& text) {
  return std::string(reinterpret_cast<const char*>(text.data()), text.size() * 2);
}

struct DropFilesCase {
  const char* name;
  std::string block;
  std::vector<std::u16string> paths;
};

class DroppedFilesBlock : public testing::TestWithParam<DropFilesCase> {};

TEST_P(DroppedFilesBlock, GivesThePathsItHoldsWhole) {
  const std::string& block = GetParam().block;
  DroppedFiles files = ParseDroppedFiles(At(block), block.size());
  std::vector<std::u16string> paths;
  for (const DroppedPath& path : files.paths) {
    // The extra unit is the terminator, which has to lie in the block as well. "C:\a" at 20 needs
    // 20 + 2 * 5 = 30 bytes. It is asserted before the path is read.
    ASSERT_LE(path.offset + 2 * (path.units + 1), block.size());
    paths.emplace_back(reinterpret_cast<const char16_t*>(block.data() + path.offset), path.units);
  }
  EXPECT_EQ(paths, GetParam().paths);
}

const std::u16string kLong(300, u'x');

// A path counts only with its own terminator, so "C:\b" is dropped when the list breaks off after
// it, while the paths before it are kept. The closing empty entry may be missing.
INSTANTIATE_TEST_SUITE_P(
    Table, DroppedFilesBlock,
    testing::Values(
        DropFilesCase{"TwoPaths", DropFiles(20, true, Wide(u"C:\\a\0D:\\bc\0\0"s)), {u"C:\\a", u"D:\\bc"}},
        DropFilesCase{"PathLongerThanMaxPathIsWhole", DropFiles(20, true, Wide(kLong + u'\0' + u"y" + u'\0' + u'\0')),
                      {kLong, u"y"}},
        DropFilesCase{"ListWithoutItsEnd", DropFiles(20, true, Wide(u"C:\\a\0C:\\b"s)), {u"C:\\a"}},
        DropFilesCase{"OddByteAtTheEnd", DropFiles(20, true, Wide(u"C:\\a\0"s) + "Z"), {u"C:\\a"}},
        DropFilesCase{"StartPastTheBlock", DropFiles(64, true, Wide(u"C:\\a\0\0"s)), {}},
        DropFilesCase{"StartInsideTheHeader", DropFiles(4, true, Wide(u"C:\\a\0\0"s)), {}},
        DropFilesCase{"ShorterThanTheHeader", std::string(12, '\0'), {}}),
    CaseName());

TEST(DroppedFilesBlock, NarrowPathsAreCountedInBytes) {
  std::string block = DropFiles(20, false, std::string("C:\\\xE9t\xE9\0x\0\0", 10));
  DroppedFiles files = ParseDroppedFiles(At(block), block.size());
  ASSERT_EQ(files.paths.size(), 2u);
  EXPECT_FALSE(files.wide);
  EXPECT_EQ(files.paths[0].units, 6u);
  // The first path takes 6 bytes from 20 and its terminator one more, so the second starts at 27.
  EXPECT_EQ(files.paths[1].offset, 27u);
}

TEST(ForeignText, EndsAtItsTerminatorOrItsBlock) {
  EXPECT_EQ(NarrowTextLength(At("ab\0c"s), 4), 2u);
  // The length given is 3, so the fourth character is not counted.
  EXPECT_EQ(NarrowTextLength(At("abcd"s), 3), 3u);
  EXPECT_EQ(NarrowTextLength(nullptr, 8), 0u);
  EXPECT_EQ(WideTextUnits(At("a\0\0b"s), 4), 2u);  // a zero unit is two zero bytes at an even offset
  // Five bytes hold two whole units, and the odd last byte is left out.
  EXPECT_EQ(WideTextUnits(At("a\0b\0c"s), 5), 2u);
}

TEST(MacDragData, NeedsItsFourByteType) {
  uint32_t offset = 0;
  EXPECT_FALSE(SplitMacDragData(At("abc"s), 3, &offset));
  // The type alone is enough: the data then starts at 4, the end of the block, and is empty.
  EXPECT_TRUE(SplitMacDragData(At("abcd"s), 4, &offset));
  EXPECT_EQ(offset, 4u);
}

}  // namespace
