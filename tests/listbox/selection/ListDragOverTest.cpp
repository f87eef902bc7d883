// A drag that is not a row reorder, held over a list: the list scrolls at
// its top and bottom edges, then the control's DragOver answers.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>

#include "app/dragdrop/DragItem.h"
#include "app/windows/WindowTestSupport.h"
#include "listbox/object/ListboxExports.h"
#include "listbox/pane/ListBoxPane.h"
#include "listbox/support/ListboxTestSupport.h"
#include "support/ViewClasses.h"

namespace {

struct DragOverHook {
  bool refuse = false;
  int32_t calls = 0;
  int32_t y = -1;
};
DragOverHook gOver;

uint8_t OnDragOver(RuntimeObject*, int32_t, int32_t y, RuntimeObject*, int32_t) {
  ++gOver.calls;
  gOver.y = y;
  return gOver.refuse;
}

class ListDragOverTest : public testing::Test {
 protected:
  void SetUp() override {
    EnsureListDragClasses();
    static bool hooked = [] {
      SetTestHandler(TheListClasses().listbox, "DragOver", reinterpret_cast<void*>(OnDragOver));
      return true;
    }();
    (void)hooked;
    gOver = DragOverHook();
    // Thirty rows of 18 pixels in a list 120 high: far more than it shows.
    window_ = std::make_unique<ListWindow>(200, 120, [](RuntimeObject* list) {
      listVScrollBarSetter(list, 0, 1);
      listDefaultRowHeightSetter(list, 0, 18);
    });
    for (int32_t r = 0; r < 30; ++r) RuntimeListAddRow(List(), Utf8("row").Record());
    DeliverQueued();
    item_ = NewDragItemForPane(Pane(), 0, 0, 0, 0);
  }
  void TearDown() override { RuntimeUnlockObject(item_); }

  RuntimeObject* List() const { return window_->List(); }
  ListBoxPane* Pane() const { return window_->Pane(); }
  // The scroll position after one DragOver at y from position 5.
  int32_t PositionAfterDragOver(int32_t y) {
    listScrollPositionSetter(List(), 0, 5);
    Pane()->DragOver(30, y, item_);
    return listScrollPositionGetter(List());
  }

  std::unique_ptr<ListWindow> window_;
  RuntimeObject* item_ = nullptr;
};

TEST_F(ListDragOverTest, ScrollsByTheBarsLineStepWithinThreePixelsOfTheTopAndBottom) {
  Watchdog watchdog;
  ASSERT_TRUE(Pane()->VerticalBar());
  int32_t height = Pane()->Bounds().Height();
  const struct {
    int32_t y, position;
  } cases[] = {{0, 4}, {3, 4}, {4, 5}, {height / 2, 5}, {height - 4, 5}, {height - 3, 6}, {height, 6}};
  for (const auto& c : cases) EXPECT_EQ(PositionAfterDragOver(c.y), c.position) << c.y;

  Pane()->VerticalBar()->SetLineStep(2);
  EXPECT_EQ(PositionAfterDragOver(3), 3) << "the bar's line step";
  EXPECT_EQ(PositionAfterDragOver(height - 3), 7);

  listScrollPositionSetter(List(), 0, 0);
  Pane()->DragOver(30, 0, item_);
  EXPECT_EQ(listScrollPositionGetter(List()), 0) << "already at the top";
}

TEST_F(ListDragOverTest, WithoutAVerticalBarNothingScrolls) {
  Watchdog watchdog;
  listVScrollBarSetter(List(), 0, 0);
  ASSERT_FALSE(Pane()->HasVerticalScrollBar());
  int32_t height = Pane()->Bounds().Height();
  EXPECT_EQ(PositionAfterDragOver(0), 5);
  EXPECT_EQ(PositionAfterDragOver(height - 3), 5);
}

// True keeps the drop possible: the control's DragOver refuses by answering
// true; a pane without a delegate keeps it.
TEST_F(ListDragOverTest, TheControlsDragOverAnswersAndWithoutADelegateTheDropStaysPossible) {
  Watchdog watchdog;
  EXPECT_TRUE(Pane()->DragOver(30, 40, item_));
  EXPECT_EQ(gOver.calls, 1);
  EXPECT_EQ(gOver.y, 40);
  gOver.refuse = true;
  EXPECT_EQ(PositionAfterDragOver(0), 4) << "the edge scrolls before the control answers";
  EXPECT_FALSE(Pane()->DragOver(30, 40, item_));

  ViewDelegate* delegate = Pane()->Delegate();
  Pane()->ClearDelegate();
  bool kept = Pane()->DragOver(30, 40, item_);
  Pane()->SetDelegate(delegate);
  EXPECT_TRUE(kept);
  EXPECT_EQ(gOver.calls, 3);
}

}  // namespace
