/*
 * Tests drag items as data holders, with no drag taking place. An item keeps a chain of inner
 * items with one of them current; data entries and the drop rectangle are read from and written to
 * the current one, and DragItemNextItem moves it along. The tests set fields directly where a drop
 * would have set them.
 */
#include "app/dragdrop/DragItem.h"

#include <gtest/gtest.h>

#include <string>

#include "app/dragdrop/DropTestSupport.h"
#include "support/AssertionWatcher.h"
#include "support/ViewClasses.h"

namespace {

class DragItemTest : public testing::Test {
 protected:
  // The class must be registered before a test creates an Item.
  void SetUp() override { EnsureDragItemClass(); }
};

TEST_F(DragItemTest, ANewItemHasOneEmptyItemAndNoDropRectangle) {
  Item item;
  ASSERT_NE(item.fields()->firstItem, nullptr);
  EXPECT_EQ(item.fields()->currentItem, item.fields()->firstItem);
  const Rect16& rect = item.fields()->firstItem->rect;
  // The OR is 0 when all four sides are 0.
  EXPECT_EQ(rect.top | rect.left | rect.bottom | rect.right, 0);
  EXPECT_FALSE(DragItemNextItem(item.get()));
  // A rectangle is passed, yet the getters below still answer 0, since hasData has not been set.
  DragItemConstructorWithWindow(item.get(), nullptr, 5, 6, 30, 40, nullptr);
  // Built by compiled code and never dragged: the drop getters answer 0.
  EXPECT_EQ(dragItemDropLeft(item.get()), 0);
  EXPECT_EQ(dragItemDropWidth(item.get()), 0);
  EXPECT_EQ(dragItemGetHandle(item.get()), 0);
}

TEST_F(DragItemTest, EntriesAreFoundByCodeAndNameWithoutRegardToCase) {
  Item item;
  dragItemTextSetter(item.get(), 0, Text("one").Record());
  // Setting the text again replaces the entry, so the count stays 1.
  dragItemTextSetter(item.get(), 0, Text("two").Record());
  ASSERT_EQ(item.fields()->currentItem->entries.count, 1u);
  EXPECT_EQ(Bytes(dragItemTextGetter(item.get())), "two");
  EXPECT_TRUE(DragItemTextAvailable(item.get()));
  EXPECT_FALSE(DragItemPictureAvailable(item.get()));

  DragItemSetMacData(item.get(), Text("ABCD").Record(), Text("upper").Record());
  // ABCD and abcd are the same name here, so this replaces the public entry and makes it private.
  // The count of 2 is one text and one Mac entry.
  DragItemSetPrivateMacData(item.get(), Text("abcd").Record(), Text("lower").Record());
  EXPECT_EQ(item.fields()->currentItem->entries.count, 2u);
  EXPECT_TRUE(DragItemMacDataAvailable(item.get(), Text("abcd").Record()));
  EXPECT_FALSE(DragItemMacDataAvailable(item.get(), Text("abce").Record()));
  EXPECT_EQ(Bytes(DragItemGetMacData(item.get(), Text("AbCd").Record())), "lower");
  EXPECT_EQ(DragItemFindEntry(item.get(), kDragMacData, Text("abcd"))->isPrivate, 1u);
  EXPECT_EQ(DragItemGetMacData(item.get(), Text("none").Record()), nullptr);

  // Pictures are held with a reference and given out with another.
  RuntimeObject* picture = newPicture(2, 2, 32);
  dragItemPictureSetter(item.get(), 0, picture);
  RuntimeObject* back = dragItemPictureGetter(item.get());
  EXPECT_EQ(back, picture);
  // One reference each for the test, the item's entry and the getter's result.
  EXPECT_EQ(picture->refCount, 3);
  RuntimeUnlockObject(back);
  RuntimeUnlockObject(picture);
}

TEST_F(DragItemTest, TheControlFormAndAddedItemsAreMovedByTheControlsOrigin) {
  RuntimeObject* control = NewTestControl(TheViewClasses().canvas, "Target", 10, 20, 100, 100);
  Item item;
  // The control's origin (10, 20) is added to the rectangle's corner (5, 5), giving (15, 25);
  // width and height are kept.
  DragItemConstructorWithRectControl(item.get(), control, 5, 5, 30, 12, nullptr);
  item.fields()->hasData = 1;  // as the drop code leaves it
  EXPECT_EQ(dragItemDropLeft(item.get()), 15);
  EXPECT_EQ(dragItemDropTop(item.get()), 25);
  EXPECT_EQ(dragItemDropWidth(item.get()), 30);
  EXPECT_EQ(dragItemDropHeight(item.get()), 12);
  // The added item becomes the current one, and the control's origin applies to it too: (0, 0)
  // reads as (10, 20). It is also the last, so there is no next item.
  DragItemAddItem(item.get(), 0, 0, 8, 8);
  EXPECT_EQ(dragItemDropLeft(item.get()), 10);
  EXPECT_EQ(dragItemDropTop(item.get()), 20);
  EXPECT_EQ(dragItemDropWidth(item.get()), 8);
  EXPECT_FALSE(DragItemNextItem(item.get()));
  // The drop offsets shift the getters and setters alike; a width never goes negative.
  item.fields()->dropOffsetX = -10;
  // Reading back 3 under an offset of -10 shows that the setter takes out what the getter adds.
  DragItemDropLeftSetter(item.get(), 0, 3);
  EXPECT_EQ(dragItemDropLeft(item.get()), 3);
  EXPECT_EQ(dragItemDropWidth(item.get()), 8);
  DragItemDropWidthSetter(item.get(), 0, -5);
  EXPECT_EQ(dragItemDropWidth(item.get()), 0);
  // Going back to the start proves that the first item is still linked to the added one.
  item.fields()->currentItem = item.fields()->firstItem;
  EXPECT_TRUE(DragItemNextItem(item.get()));
  RuntimeUnlockObject(control);
}

TEST_F(DragItemTest, DataAccessorsOnANilItemReportTheMissingCurrentEntry) {
  AssertionWatcher watcher;
  EXPECT_EQ(dragItemTextGetter(nullptr), nullptr);
  dragItemTextSetter(nullptr, 0, Text("x").Record());
  EXPECT_FALSE(DragItemMacDataAvailable(nullptr, Text("abcd").Record()));
  std::vector<std::string> reports = watcher.Reports();
  // The getter, the setter and the availability check leave one report each. The watcher keeps
  // them, so the final count of 3 shows that the field getters added none.
  ASSERT_EQ(reports.size(), 3u);
  for (const std::string& report : reports) EXPECT_NE(report.find("obj && obj->mCurrentEntry"), std::string::npos);
  // The getters of fields answer nil without a report.
  EXPECT_EQ(DragItemDragPictureGetter(nullptr), nullptr);
  EXPECT_EQ(dragItemDropLeft(nullptr), 0);
  EXPECT_EQ(watcher.Reports().size(), 3u);
}

}  // namespace
