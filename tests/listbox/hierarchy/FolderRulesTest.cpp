/*
 * Checks the row arithmetic of a hierarchical list and the geometry of its disclosure and check
 * boxes with plain numbers, so no window is needed. SubtreeEnd and PlaceNewRow read the rows
 * through the FolderDepths interface, here backed by a vector; the other functions get their
 * inputs as arguments.
 */
#include "listbox/hierarchy/FolderRules.h"

#include <gtest/gtest.h>

#include <vector>

#include "listbox/mouse/CheckBoxGeometry.h"

namespace {

class Depths : public FolderDepths {
 public:
  Depths(std::vector<int16_t> depths) : depths_(std::move(depths)) {}
  int32_t Count() const override { return static_cast<int32_t>(depths_.size()); }
  // The index is unchecked, so a caller must compare a row with Count() before asking for its
  // depth.
  int16_t Depth(int32_t row) const override { return depths_[row]; }

 private:
  std::vector<int16_t> depths_;
};

// The end is exclusive: a row with nothing beneath it gives its own index plus one.
TEST(FolderRules, ASubtreeEndsAtTheFirstRowNoDeeperThanItsFolder) {
  //                 0  1  2  3  4  5  6
  Depths rows({0, 1, 2, 1, 0, 3, 1});
  EXPECT_EQ(SubtreeEnd(rows, 0), 4);  // grandchildren included, the sibling at 4 not
  EXPECT_EQ(SubtreeEnd(rows, 1), 3);
  EXPECT_EQ(SubtreeEnd(rows, 2), 3);  // no children
  EXPECT_EQ(SubtreeEnd(rows, 4), 7);  // depths need not step by one; to the end
  EXPECT_EQ(SubtreeEnd(rows, 6), 7);  // the last row
}

TEST(FolderRules, NewRowsGoLastUnderTheOpeningFolderOrAtTheEnd) {
  Depths rows({0, 1, 1, 0});
  // A second argument of 0 means appending at depth 0, even though row 0 is a folder with
  // children.
  NewRowPlace idle = PlaceNewRow(rows, 0, 0);
  EXPECT_TRUE(idle.append);
  EXPECT_EQ(idle.depth, 0);
  NewRowPlace opening = PlaceNewRow(rows, 1, 0);
  EXPECT_FALSE(opening.append);
  EXPECT_EQ(opening.index, 3);
  EXPECT_EQ(opening.depth, 1);
  EXPECT_EQ(PlaceNewRow(rows, 2, 2).index, 3);
  EXPECT_EQ(PlaceNewRow(rows, 2, 2).depth, 2);
  // Row 4 equals Count(), so its depth must not be read.
  EXPECT_TRUE(PlaceNewRow(rows, 1, 4).append);  // the folder is gone
}

TEST(FolderRules, TheDisclosureBoxIsTwelvePixelsPerDepthInAndHalfOpen) {
  FolderBox box = DisclosureBox(2, -3, 20);  // column 0 scrolled 3 pixels left
  EXPECT_EQ(box.left, -3 + 24 + 4);
  EXPECT_EQ(box.top, 4);
  const struct {
    int32_t x, y;
    bool inside;
  } cases[] = {{box.left, box.top, true},          {box.right - 1, box.bottom - 1, true},
               {box.right, box.top + 5, false},    {box.left - 1, box.top + 5, false},
               {box.left + 5, box.bottom, false},  {box.left + 5, box.top - 1, false}};
  for (const auto& c : cases) EXPECT_EQ(InDisclosureBox(box, c.x, c.y), c.inside) << c.x << "," << c.y;
}

TEST(FolderRules, OnlyTheArrowsOfAHierarchicalListWithASelectionOpenAndClose) {
  EXPECT_EQ(FolderKeyFor(0x1C, true, true), FolderKey::Collapse);
  EXPECT_EQ(FolderKeyFor(0x1D, true, true), FolderKey::Expand);
  EXPECT_EQ(FolderKeyFor(0x1E, true, true), FolderKey::None);
  EXPECT_EQ(FolderKeyFor(0x1D, false, true), FolderKey::None);
  EXPECT_EQ(FolderKeyFor(0x1D, true, false), FolderKey::None);
}

TEST(CheckBoxGeometry, TheBoxSitsInTheCellOrAfterTheFolderIndentAndTogglesIn16Pixels) {
  CheckBoxBox plain = CheckBoxRectFor({100, 40, 24, false, true, 0, 0});
  EXPECT_EQ(plain.left, 104);
  EXPECT_EQ(plain.top, 40 + 2 + 1);      // a 20-pixel box centred in 24
  EXPECT_EQ(plain.bottom, 40 + 2 - 1 + 20);
  EXPECT_EQ(plain.right - plain.left, plain.bottom - plain.top);
  // The fifth value shifts the box: 10 + 24 + 20 = 54 when true, 30 when false.
  EXPECT_EQ(CheckBoxRectFor({10, 0, 16, true, true, 10, 2}).left, 10 + 24 + 20);
  EXPECT_EQ(CheckBoxRectFor({10, 0, 16, true, false, 10, 2}).left, 30);
  EXPECT_TRUE(TogglesCheckBox(plain, plain.left, plain.top));
  EXPECT_TRUE(TogglesCheckBox(plain, plain.left + 15, plain.top));
  // The box is 18 pixels wide (104 to 122), yet x = 120 no longer toggles: the clickable width is
  // narrower than the box.
  EXPECT_FALSE(TogglesCheckBox(plain, plain.left + 16, plain.top));
  EXPECT_FALSE(TogglesCheckBox(plain, plain.left, plain.bottom));
  EXPECT_EQ(ToggledCheckState(0), 1);
  EXPECT_EQ(ToggledCheckState(1), 0);
  // State 2 clears just as 1 does, so toggling twice from 2 ends at 1, not back at 2.
  EXPECT_EQ(ToggledCheckState(2), 0);
}

}  // namespace
