// Rows dragged inside a list: the drop row and depth under the mouse, the
// insertion line, refused drops, scrolling at the top, the flat move and what
// the application is told; one reorder driven by real input.
#include "listbox/dragging/RowReorder.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/cursors/CursorHandle.h"
#include "app/cursors/MouseCursorHandle.h"
#include "app/dragdrop/DragItem.h"
#include "app/dragdrop/OwnDrag.h"
#include "app/views/WindowAccessors.h"
#include "app/windows/WindowTestSupport.h"
#include "core/win32/Com.h"
#include "graphics/drawing/GraphicsPorts.h"
#include "listbox/object/ListboxExports.h"
#include "listbox/pane/ListBoxPane.h"
#include "listbox/support/ListboxTestSupport.h"
#include "support/MouseGesture.h"
#include "support/PanePixels.h"

QV_EXPORT void ListEnableDragReorderSetter(RuntimeObject* list, int32_t, uint8_t value);
QV_EXPORT void listVScrollBarSetter(RuntimeObject* list, int32_t, uint8_t value);
QV_EXPORT void listEnableDragSetter(RuntimeObject* list, int32_t, uint8_t value);

namespace {

// The event handlers are plain functions with no access to the fixture, so they and the tests meet
// in this one global. SetUp replaces it with a fresh value, which keeps one test's answers and log
// out of the next.
struct DragHooks {
  std::vector<std::string> log;
  bool dragRowAnswer = false;
  HCURSOR cursorAtReorder = nullptr;
  Rect16 itemRect{};
  uint8_t itemMarked = 0;
  // Runs inside the DragReorderRows event, before the list moves its rows, so a test can change
  // the list or close its window in the middle of a drop.
  std::function<void(RuntimeObject* list)> onReorder;
};
DragHooks gDrag;

uint8_t OnDragRow(RuntimeObject*, RuntimeObject* item, int32_t row) {
  gDrag.log.push_back("DragRow " + std::to_string(row));
  // The item is read while the event runs, so the tests see the rectangle and the mark as they
  // were when the application was asked.
  DragItemFields* fields = DragItemFieldsOf(item);
  gDrag.itemRect = fields->currentItem->rect;
  gDrag.itemMarked = fields->rowDrag;
  return gDrag.dragRowAnswer;
}
uint8_t OnDragReorderRows(RuntimeObject* list, int32_t position, int32_t parent) {
  gDrag.log.push_back("DragReorderRows " + std::to_string(position) + " " + std::to_string(parent));
  if (gDrag.onReorder) gDrag.onReorder(list);
  // The hook may have closed the window by now, so from here on only the drag item is consulted
  // and the list is left alone. Without an item or a native cursor, null is recorded.
  DragItemFields* fields = DragItemFieldsOf(OwnDragItem());
  CursorHandle* cursor = fields ? MouseCursorNative(fields->mouseCursor) : nullptr;
  gDrag.cursorAtReorder = cursor ? cursor->Handle() : nullptr;
  // Answering 0 does not stop the reorder: a flat list still moves its rows afterwards.
  return 0;
}
void OnDropObject(RuntimeObject*, RuntimeObject*, int32_t) { gDrag.log.push_back("DropObject"); }

// The drag classes and the drag handlers, made once.
void EnsureDragClasses() {
  // The handlers are set on the shared list class, not on one list, so the static initialiser does
  // it once per process. The classes have to exist before a handler can be attached.
  static bool made = [] {
    EnsureListDragClasses();
    RuntimeClass* list = TheListClasses().listbox;
    SetTestHandler(list, "DragRow", reinterpret_cast<void*>(OnDragRow));
    SetTestHandler(list, "DragReorderRows", reinterpret_cast<void*>(OnDragReorderRows));
    SetTestHandler(list, "DropObject", reinterpret_cast<void*>(OnDropObject));
    return true;
  }();
  (void)made;
}

std::string Log() {
  std::string text;
  for (const std::string& line : gDrag.log) text += line + "\n";
  return text;
}

class RowReorderTest : public testing::Test {
 protected:
  void SetUp() override {
    EnsureDragClasses();
    ResetListLog();
    gDrag = DragHooks();
  }
  void TearDown() override {
    // The reorder is finished while its pane still exists and before the item it was started with
    // is released. There is no window if the test was skipped before Open, and no pane once the
    // window has been closed.
    if (window_ && Pane()) Reorder().Finish();
    if (item_) RuntimeUnlockObject(item_);
  }

  // A list of rows r0, r1, ... that reorders; multiple selection when asked.
  void Open(int32_t rows, bool multiple = false, bool hierarchical = false) {
    // The settings are applied by the callback while the window is being made, so a test has to
    // change reorders_ or dragsOut_ before it calls Open.
    window_ = std::make_unique<ListWindow>(200, 120, [&](RuntimeObject* list) {
      ListEnableDragReorderSetter(list, 0, reorders_);
      listEnableDragSetter(list, 0, dragsOut_);
      listVScrollBarSetter(list, 0, 1);
      listDefaultRowHeightSetter(list, 0, 18);
      if (multiple) listSelectionTypeSetter(list, 0, 1);
      if (hierarchical) listHierarchicalSetter(list, 0, 1);
    });
    for (int32_t r = 0; r < rows; ++r) RuntimeListAddRow(List(), Utf8(("r" + std::to_string(r)).c_str()).Record());
    DeliverQueued();
    // Cleared after the queue has been delivered, so events from filling the list are not taken
    // for events of the test.
    ResetListLog();
  }
  RuntimeObject* List() const { return window_->List(); }
  ListBoxPane* Pane() const { return window_->Pane(); }
  RowReorder& Reorder() const { return Pane()->Reorder(); }

  // The reorder of the selected rows begins as a drag of the list's own item.
  void StartDrag() {
    // The fixture holds this reference until TearDown. The rows to drag must be selected
    // beforehand, because the reorder takes them from the selection when it starts.
    item_ = NewDragItemForPane(Pane(), 0, 0, 0, 0);
    DragItemFieldsOf(item_)->rowDrag = 1;
    Reorder().Start(item_);
    ClearDelivered(gDrag.log);
  }
  // Over a row's upper or lower half, xFromColumn pixels right of column 0's left edge.
  void OverRow(int32_t row, bool lowerHalf, int32_t xFromColumn = 30) {
    Rect16 rect{};
    Pane()->RowRect(row, &rect);
    const Rect16& bounds = Pane()->Bounds();
    // RowRect and Bounds share one coordinate system, while DragOver expects a position relative
    // to the pane, hence the subtraction. In an 18 pixel row the two choices are 1 and 16 pixels
    // down, well to either side of the middle.
    int32_t y = rect.top - bounds.top + (lowerHalf ? rect.Height() - 2 : 1);
    Pane()->DragOver(Pane()->Record(0).left - bounds.left + xFromColumn, y, item_);
  }
  // The coordinates can be 0, 0 because the drop lands where the last DragOver pointed. A test
  // therefore calls OverRow first.
  void Drop() { Pane()->DropObject(0, 0, item_); }
  std::string Rows() {
    std::string rows;
    for (int32_t r = 0; r < listCountGetter(List()); ++r) rows += Text(listGetCell(List(), r, 0)) + " ";
    return rows;
  }
  std::string Selected() {
    std::string rows;
    for (int32_t r = 0; r < listCountGetter(List()); ++r)
      if (listGetSelected(List(), r)) rows += std::to_string(r) + " ";
    return rows;
  }
  void SetTree(const std::vector<int16_t>& depths, const std::vector<bool>& folders) {
    // Depth and folder state are written straight into the row records, so the rows must already
    // exist and the two vectors must be equally long. Folders are marked expanded, since their
    // children are visible rows here.
    for (size_t r = 0; r < depths.size(); ++r) {
      ListRow* record = Pane()->RowRecord(static_cast<int32_t>(r));
      record->depth = depths[r];
      record->expandState = folders[r] ? kExpandedFolder : kPlainRow;
    }
  }

  std::unique_ptr<ListWindow> window_;
  RuntimeObject* item_ = nullptr;
  bool reorders_ = true;
  bool dragsOut_ = false;
};

TEST_F(RowReorderTest, TheSingleSelectedRowDroppedBelowRowFourBecomesRowFourWithTheCursor) {
  Watchdog watchdog;
  Open(5);
  listSelectionSetter(List(), 0, 2);
  StartDrag();
  OverRow(4, true);
  // The lower half of row 4 means the gap after it, 5. Taking r2 out from above that gap brings
  // the reported position to 5 - 1 = 4, and the parent of a row in a flat list is -1.
  EXPECT_EQ(Reorder().DropRow(), 5);
  EXPECT_TRUE(Reorder().IsDropAllowed());
  Drop();
  EXPECT_EQ(Rows(), "r0 r1 r3 r4 r2 ");
  EXPECT_EQ(Selected(), "4 ");
  EXPECT_EQ(Pane()->CursorRow(), 4);
  EXPECT_EQ(Log(), "DragReorderRows 4 -1\nDropObject\n");
  EXPECT_FALSE(Reorder().Active()) << "a valid drop ends the reorder";
}

TEST_F(RowReorderTest, RowsOneAndThreeDroppedAtTheEndGoLastInOrderAndStaySelected) {
  Watchdog watchdog;
  Open(5, true);
  // Selected in descending order on purpose: the dragged rows must still come out as 1, 3.
  listSetSelected(List(), 3, 1);
  listSetSelected(List(), 1, 1);
  StartDrag();
  EXPECT_EQ(Reorder().DraggedRows(), (std::vector<int32_t>{1, 3}));
  OverRow(4, true);
  // Drops the Change events of the two selections above, so whatever is in the log afterwards was
  // fired by the drop itself.
  ResetListLog();
  Drop();
  EXPECT_EQ(Rows(), "r0 r2 r4 r1 r3 ");
  EXPECT_EQ(Selected(), "3 4 ");
  EXPECT_EQ(Log(), "DragReorderRows 3 -1\nDropObject\n");
  ASSERT_FALSE(ListLog().log.empty()) << "the deselection and the new selection fire Change";
  EXPECT_EQ(ListLog().log.back(), "Change 3");
}

TEST_F(RowReorderTest, AnotherItemDroppedDuringTheReorderMovesNothing) {
  Watchdog watchdog;
  Open(5);
  listSelectionSetter(List(), 0, 0);
  StartDrag();
  OverRow(3, false);
  RuntimeObject* other = NewDragItemForPane(Pane(), 0, 0, 0, 0);
  // The other item carries the same row mark, so the mark alone is not enough to move rows: the
  // item dropped has to be the one the reorder was started with.
  DragItemFieldsOf(other)->rowDrag = 1;
  Pane()->DropObject(0, 0, other);
  RuntimeUnlockObject(other);
  EXPECT_EQ(Rows(), "r0 r1 r2 r3 r4 ");
  EXPECT_EQ(Log(), "DropObject\n") << "only the application hears of it";
  EXPECT_TRUE(Reorder().Active());
}

TEST_F(RowReorderTest, ADragReorderRowsHandlerThatRemovesARowLeavesTheRestUnmoved) {
  Watchdog watchdog;
  Open(5);
  listSelectionSetter(List(), 0, 4);
  StartDrag();
  OverRow(0, false);
  // Removing r0 leaves four rows, so the dragged index 4 lies past the end. The list has to notice
  // this after the event and give up the move, though DropObject is still sent.
  gDrag.onReorder = [](RuntimeObject* list) { RuntimeRemoveRow(list, 0); };
  Drop();
  EXPECT_EQ(Rows(), "r1 r2 r3 r4 ") << "the dragged index no longer names the dragged row";
  EXPECT_EQ(Log(), "DragReorderRows 0 -1\nDropObject\n");
}

TEST_F(RowReorderTest, ADragReorderRowsHandlerThatClosesTheWindowEndsTheDrop) {
  Watchdog watchdog;
  Open(5);
  listSelectionSetter(List(), 0, 2);
  StartDrag();
  OverRow(4, true);
  // The window is fetched before the drop and captured by value, so the hook does not go through
  // the fixture while the window is closing.
  RuntimeObject* window = window_->Window();
  gDrag.onReorder = [window](RuntimeObject*) { RuntimeCloseWindow(window); };
  Drop();
  DeliverQueued();
  EXPECT_EQ(Log(), "DragReorderRows 4 -1\n") << "neither the move nor the DropObject event";
  EXPECT_EQ(Pane(), nullptr);
}

// 0 A (folder)  1 a1  2 a2 (folder)  3 a2x  4 B
TEST_F(RowReorderTest, AFolderOverItsOwnSubtreeShowsAGreyLineAndItsDropDoesNothing) {
  Watchdog watchdog;
  Open(5, false, true);
  SetTree({0, 1, 1, 2, 0}, {true, false, true, false, false});
  listSelectionSetter(List(), 0, 0);
  StartDrag();
  // Lines start 20 pixels right of column 0 plus 12 for each depth, which puts depth 2 at 44. At
  // this gap that depth has a2 as its parent, and a2 lies inside the dragged A, so the drop is
  // refused.
  const int32_t depthTwoX = 20 + 2 * 12;
  OverRow(3, true, depthTwoX + 1);
  ASSERT_EQ(Reorder().DropRow(), 4);
  ASSERT_EQ(Reorder().DropDepth(), 2);
  EXPECT_FALSE(Reorder().IsDropAllowed());

  // The indicator is drawn into a white picture instead of the window, so single pixels can be
  // read back without depending on what is on the screen.
  RuntimeObject* picture = FilledPicture(260, 180, 0xFFFFFF);
  RuntimeObject* graphics = pictureGraphicsGetter(picture);
  auto at = [&](int32_t x, int32_t y) { return graphicsPixelGetter(graphics, x, y); };
  Reorder().DrawDropIndicator(DrawingPort(graphics));
  Rect16 list{};
  Pane()->GetListRect(&list);
  // The gap before row 4 lies four row heights below the top of the list, which is not scrolled
  // here.
  int32_t y = list.top + 4 * Pane()->RowHeight(), x = Pane()->Record(0).left + depthTwoX;
  // The offsets are taken from the line's start. The points near it trace a hollow marker with a
  // white pixel inside at 2, 1; the points at 40 show that the line itself is one pixel thick;
  // nothing is drawn to the left of the start.
  const struct {
    int32_t dx, dy;
    uint32_t colour;
  } pixels[] = {{0, -2, 0x888888}, {0, 3, 0x888888}, {1, 2, 0x888888}, {3, 0, 0x888888},
                {40, 0, 0x888888}, {40, 1, 0xFFFFFF}, {40, -1, 0xFFFFFF}, {-1, 0, 0xFFFFFF}, {2, 1, 0xFFFFFF}};
  for (const auto& p : pixels) EXPECT_EQ(at(x + p.dx, y + p.dy), p.colour) << p.dx << "," << p.dy;
  RuntimeUnlockObject(graphics);
  RuntimeUnlockObject(picture);

  Drop();
  EXPECT_EQ(Log(), "") << "neither a move nor the DropObject event";
  EXPECT_EQ(Rows(), "r0 r1 r2 r3 r4 ");
  // Unlike a valid drop, a refused one does not end the reorder, so TearDown is what finishes it.
  EXPECT_TRUE(Reorder().Active());
}

TEST_F(RowReorderTest, AHierarchicalDropElsewhereIsReportedWithItsParentAndMovesNothing) {
  Watchdog watchdog;
  Open(5, false, true);
  SetTree({0, 1, 1, 2, 0}, {true, false, true, false, false});
  listSelectionSetter(List(), 0, 4);
  StartDrag();
  OverRow(2, true, 20 + 12 * 2);  // into a2, before a2x
  ASSERT_EQ(Reorder().DropRow(), 3);
  ASSERT_EQ(Reorder().DropDepth(), 2);
  EXPECT_TRUE(Reorder().IsDropAllowed());
  Drop();
  // B lies below the gap, so taking it out does not shift the position 3 or the parent row 2. In a
  // hierarchical list the event is all that happens, and rows and selection stay as they were.
  EXPECT_EQ(Log(), "DragReorderRows 3 2\nDropObject\n");
  EXPECT_EQ(Rows(), "r0 r1 r2 r3 r4 ");
  EXPECT_EQ(Selected(), "4 ");
}

TEST_F(RowReorderTest, TheDropDepthFollowsTheMouseInTwelvePixelSteps) {
  Watchdog watchdog;
  Open(5, false, true);
  SetTree({0, 1, 1, 2, 0}, {true, false, true, false, false});
  listSelectionSetter(List(), 0, 4);
  StartDrag();
  // Below a2x, before B: depths 0 to 2, lines at 20, 32 and 44 right of column 0.
  const struct {
    // The depth changes halfway between two lines, at 26 and 38. The last step returns from far
    // right to 10, which shows that the depth is worked out anew on each DragOver.
    int32_t x, depth;
  } cases[] = {{2, 0}, {25, 0}, {26, 1}, {37, 1}, {38, 2}, {150, 2}, {10, 0}};
  for (const auto& c : cases) {
    OverRow(3, true, c.x);
    EXPECT_EQ(Reorder().DropRow(), 4);
    EXPECT_EQ(Reorder().DropDepth(), c.depth) << c.x;
  }
}

TEST_F(RowReorderTest, TheTopZoneScrollsUpOneRowPerDragOverAndTheBottomZoneDown) {
  Watchdog watchdog;
  Open(30);
  listScrollPositionSetter(List(), 0, 5);
  ASSERT_EQ(listScrollPositionGetter(List()), 5);
  listSelectionSetter(List(), 0, 6);
  StartDrag();
  int32_t height = Pane()->Bounds().Height();
  // Each step starts from the position the previous one left, so their order matters. The
  // scrolling zones are five pixels high: y = 4 still scrolls up and 5 does not, height - 5
  // scrolls down and height - 6 does not.
  const struct {
    int32_t y, position;
  } steps[] = {{2, 4}, {4, 3}, {5, 3}, {height / 2, 3}, {height - 5, 4}, {height - 6, 4}, {0, 3}};
  for (const auto& s : steps) {
    Pane()->DragOver(30, s.y, item_);
    EXPECT_EQ(listScrollPositionGetter(List()), s.position) << s.y;
  }
  // With a heading the top zone is as high as the header, so the last y that scrolls is the
  // header's height less one.
  listHasHeadingSetter(List(), 0, 1);
  int32_t header = Pane()->HeaderHeight();
  Pane()->DragOver(30, header, item_);
  EXPECT_EQ(listScrollPositionGetter(List()), 3) << "below the header";
  Pane()->DragOver(30, header - 1, item_);
  EXPECT_EQ(listScrollPositionGetter(List()), 2) << "within the header's height";
}

// A press the mouse does not move from (its button-up is already queued)
// is a click: no drag, the row selected with the cursor on it.
TEST_F(RowReorderTest, APressWithoutMovementStartsNoDragAndLeavesTheCursorOnTheRow) {
  Watchdog watchdog;
  Open(5);
  Rect16 rect{};
  Pane()->RowRect(2, &rect);
  // Posted before the press, because the button-up has to be waiting already when MouseDown looks
  // at whether the mouse moves.
  PostMessageW(Pane()->Window(), WM_LBUTTONUP, 0, 0);
  Pane()->MouseDown(rect.left + 20, rect.top + 2, 0);
  DeliverQueued();
  EXPECT_EQ(Log(), "") << "no DragRow";
  EXPECT_EQ(Selected(), "2 ");
  EXPECT_EQ(Pane()->CursorRow(), 2);
  EXPECT_FALSE(Reorder().Active());
  std::vector<std::string> changes;
  for (const std::string& line : ListLog().log)
    if (line.rfind("Change", 0) == 0) changes.push_back(line);
  // Comparing the whole list also catches a second Change: the click must report its selection
  // exactly once.
  EXPECT_EQ(changes, (std::vector<std::string>{"Change 2"}));
}

class ListboxRealDrag : public RowReorderTest {
 protected:
  // Pressed on one row, released over the lower half of another, as the user does it.
  void DragWithMouse(int32_t fromRow, int32_t toRow) {
    // OLE must be initialised on this thread for drag and drop to run, and the window is brought
    // to the front so that the real mouse input reaches it.
    EnsureOleInitialized();
    SetForegroundWindow(GetAncestor(Pane()->Window(), GA_ROOT));
    DeliverQueued();
    Rect16 from{}, to{};
    Pane()->RowRect(fromRow, &from);
    Pane()->RowRect(toRow, &to);
    const Rect16& bounds = Pane()->Bounds();
    // The press is 3 pixels below the top of the first row and the release 3 above the bottom of
    // the other, so the gap is the one after toRow. The points are relative to the pane and must
    // become screen coordinates before the gesture is performed.
    DragGesture gesture{{from.left - bounds.left + 30, from.top - bounds.top + 3},
                        {to.left - bounds.left + 30, to.bottom - bounds.top - 3},
                        false};
    ClientToScreen(Pane()->Window(), &gesture.from);
    ClientToScreen(Pane()->Window(), &gesture.to);
    EXPECT_TRUE(gesture.Perform());
  }
};

TEST_F(ListboxRealDrag, ARowDraggedWithTheMouseIsReorderedThoughDragRowDeclines) {
  if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "moves the real pointer: runs alone, as its own test entry";
  Watchdog watchdog(60000);
  Open(5);
  DragWithMouse(1, 3);
  // Row 1 goes to the gap after row 3, which is 4, and is reported as 4 - 1 = 3. The handler's
  // false answer declines only the drag out of the list, not the reorder within it.
  EXPECT_EQ(Log(), "DragRow 1\nDragReorderRows 3 -1\nDropObject\n");
  EXPECT_EQ(gDrag.itemRect, Rect16{}) << "without EnableDrag the item has no rectangle";
  EXPECT_EQ(gDrag.itemMarked, 1);
  EXPECT_EQ(Rows(), "r0 r2 r3 r1 r4 ");
  EXPECT_EQ(Selected(), "3 ");
  // Comparing handles works because Windows returns the same shared handle each time a predefined
  // cursor is loaded.
  EXPECT_EQ(gDrag.cursorAtReorder, LoadCursorA(nullptr, IDC_ARROW)) << "the declined DragRow gives the arrow";
  EXPECT_FALSE(Reorder().Active());
}

// Dragged out, the row's rectangle goes with the item; the list itself
// takes no such drop, so nothing moves.
TEST_F(ListboxRealDrag, ARowDraggedOutCarriesItsRectangleAndMovesNothing) {
  if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "moves the real pointer: runs alone, as its own test entry";
  Watchdog watchdog(60000);
  // Both flags are read by Open, so they are set first. They reverse the defaults: the row may
  // leave the list but may not be reordered in it.
  reorders_ = false;
  dragsOut_ = true;
  Open(5);
  gDrag.dragRowAnswer = true;
  Rect16 row{};
  Pane()->RowRect(1, &row);
  DragWithMouse(1, 3);
  EXPECT_EQ(Log(), "DragRow 1\n");
  EXPECT_EQ(gDrag.itemRect, row);
  // Without reordering the item lacks the row mark, and the log above shows neither a reorder nor
  // a DropObject event after the release over the list.
  EXPECT_EQ(gDrag.itemMarked, 0);
  EXPECT_EQ(Rows(), "r0 r1 r2 r3 r4 ");
  EXPECT_EQ(Selected(), "1 ");
  ASSERT_FALSE(ListLog().log.empty());
  EXPECT_EQ(ListLog().log.back(), "Change 1") << "the drag's end reports the selection";
}

}  // namespace
