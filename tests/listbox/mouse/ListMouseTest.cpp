/*
 * Calls a list pane's mouse, focus and visibility methods directly and checks the selection, the
 * event log, the invalidated area, the pixels on screen and the help tags. A press goes to the
 * MouseDown handler, then to CellClick, then to the check box or the selection, and a handler that
 * takes it ends the later steps. MouseDown, MouseDrag and MouseUp expect points in the top
 * window's coordinates, while MouseMove and the logged mouse points count from the pane's corner,
 * which is why many tests subtract Left and Top. The event hooks are shared state and are reset
 * before a test starts.
 */
#include "listbox/mouse/ListMouse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/loop/Focus.h"
#include "app/views/WindowAccessors.h"
#include "app/windows/WindowTestSupport.h"
#include "controls/toolbars/Tooltip.h"
#include "listbox/header/ListBoxHeaderPane.h"
#include "listbox/object/ListboxExports.h"
#include "listbox/pane/ListBoxPane.h"
#include "listbox/support/ListEventHooks.h"
#include "listbox/support/ListboxTestSupport.h"

namespace {

constexpr int32_t kRowHeight = 20;
using Strings = std::vector<std::string>;

std::vector<int32_t> Selected(RuntimeObject* list) {
  std::vector<int32_t> rows;
  for (int32_t r = 0; r < listCountGetter(list); ++r)
    if (listGetSelected(list, r)) rows.push_back(r);
  return rows;
}

// Rows of 20 pixels from the text, the selection mode given.
std::function<void(RuntimeObject*)> Rows(const char* text, int32_t selectionType = 0) {
  return [=](RuntimeObject* list) {
    listDefaultRowHeightSetter(list, 0, kRowHeight);
    listSelectionTypeSetter(list, 0, selectionType);
    // A newline in the text starts a new row and a tab a new column, so "a\tb\nc\td" makes two
    // rows of two cells.
    RuntimeListInitialValueSetter(list, 0, Utf8(text).Record());
  };
}

class ListMouseTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetListLog();
    ResetEventHooks();
  }
  // Window coordinates x pixels into the row, half way down.
  static POINT InRow(ListBoxPane* pane, int32_t row, int32_t x = 30) {
    Rect16 rect{};
    pane->RowRect(row, &rect);
    return {rect.left + x, rect.top + kRowHeight / 2};
  }
  // A whole click. The default of 30 pixels lies right of a check box's toggling area, so such a
  // press selects even in a check box cell.
  static void Press(ListBoxPane* pane, int32_t row, int32_t x = 30, uint16_t modifiers = 0) {
    POINT at = InRow(pane, row, x);
    pane->MouseDown(at.x, at.y, modifiers);
    pane->MouseUp(at.x, at.y);
  }
  static Strings& Log() { return EventHooks().log; }
  // The cell events logged.
  static Strings CellEvents() {
    Strings cells;
    for (const std::string& line : Log())
      if (line.rfind("Cell", 0) == 0) cells.push_back(line);
    return cells;
  }
};

// A taken press still captures the mouse, since the pane has to receive the drag and the release
// to pass them on.
TEST_F(ListMouseTest, ATakenMouseDownKeepsThePressFromTheListAndItsDragAndUpGetListPoints) {
  ListWindow window(200, 120, Rows("a\nb\nc"));
  ListBoxPane* pane = window.Pane();
  RuntimeObject* list = window.List();
  // With check boxes in the column, a press at pixel 10 that got through to the list would toggle
  // one, so the unchanged check below means something.
  listColumnTypeSetter(list, 0, kCheckBoxCell);
  EventHooks().mouseDownTaken = true;
  POINT at = InRow(pane, 1, 10);
  pane->MouseDown(at.x, at.y, 0);
  EXPECT_EQ(CapturePane(), pane);
  pane->MouseDrag(at.x + 3, at.y + 4);
  pane->MouseUp(at.x + 5, at.y + 6);
  ReleaseMouseCapture();
  // The handlers get points counted from the pane's corner, so the expected ones are shifted from
  // the window coordinates used for the calls.
  int32_t x = at.x - pane->Left(), y = at.y - pane->Top();
  auto point = [](int32_t px, int32_t py) { return std::to_string(px) + "," + std::to_string(py); };
  EXPECT_EQ(Log(), (Strings{"MouseDown " + point(x, y), "MouseDrag " + point(x + 3, y + 4),
                            "MouseUp " + point(x + 5, y + 6)}));
  EXPECT_EQ(listSelectionGetter(list), -1);  // no selection, no cell click, no check box
  EXPECT_FALSE(listCellCheckGetter(list, 1, 0));

  // The same list with the handler no longer taking the press shows that the flag alone made the
  // difference.
  EventHooks().mouseDownTaken = false;
  ClearDelivered(Log());
  Press(pane, 2);
  EXPECT_EQ(listSelectionGetter(list), 2);
  ASSERT_FALSE(Log().empty());
  EXPECT_EQ(Log().back().rfind("CellClick 2,0", 0), 0u);  // the press went on; no MouseUp event
}

TEST_F(ListMouseTest, AMouseDownHandlerThatClosesTheWindowEndsThePress) {
  ListWindow window(200, 120, Rows("a\nb"));
  RuntimeObject* owner = window.Window();
  EventHooks().mouseDown = [owner](RuntimeObject*) { RuntimeCloseWindow(owner); };
  // The pane is freed during the press, so the expected point is worked out before it and the pane
  // is not used afterwards.
  ListBoxPane* pane = window.Pane();
  POINT at = InRow(pane, 1);
  std::string point = std::to_string(at.x - pane->Left()) + "," + std::to_string(at.y - pane->Top());
  // True means the press counts as handled even though its pane is gone.
  EXPECT_TRUE(pane->MouseDown(at.x, at.y, 0));  // and nothing of the freed pane is touched
  DeliverQueued();
  EXPECT_EQ(Log(), Strings{"MouseDown " + point});
}

TEST_F(ListMouseTest, ShiftOrControlOnARowOfADragListExtends) {
  ListWindow window(200, 140, [](RuntimeObject* list) {
    // Selection type 1 allows several rows at once, which extending needs.
    Rows("a\nb\nc\nd\ne", 1)(list);
    listEnableDragSetter(list, 0, 1);
  });
  ListBoxPane* pane = window.Pane();
  // The plain press selects row 1 alone, and Shift on row 3 then fills in row 2. Control on row 0
  // adds it to 1 to 3 without dropping them.
  Press(pane, 1);
  Press(pane, 3, 30, kListModifierShift);
  EXPECT_EQ(Selected(window.List()), (std::vector<int32_t>{1, 2, 3}));
  Press(pane, 0, 30, kListModifierControl);
  EXPECT_EQ(Selected(window.List()), (std::vector<int32_t>{0, 1, 2, 3}));
}

TEST_F(ListMouseTest, ACheckBoxCellTogglesInItsBoxFiresCellActionAndSelectsNothing) {
  ListWindow window(200, 120, Rows("a\nb\nc"));
  ListBoxPane* pane = window.Pane();
  RuntimeObject* list = window.List();
  listCellTypeSetter(list, 1, 0, kCheckBoxCell);
  // Pixel 6 is inside the toggling area, which covers 4 to 19. CellClick fires first, and
  // CellAction follows once the box has changed.
  Press(pane, 1, 4 + 2);
  EXPECT_TRUE(listCellCheckGetter(list, 1, 0));
  EXPECT_EQ(CellEvents(), (Strings{"CellClick 1,0 6,10", "CellAction 1,0"}));
  EXPECT_EQ(listSelectionGetter(list), -1);
  Press(pane, 1, 4 + 2);
  EXPECT_FALSE(listCellCheckGetter(list, 1, 0));

  ClearDelivered(Log());
  // Pixel 20 is the first one past the area, so this press selects the row and leaves the check
  // alone.
  Press(pane, 1, 4 + 16);  // right of the 16 toggling pixels
  EXPECT_FALSE(listCellCheckGetter(list, 1, 0));
  EXPECT_EQ(listSelectionGetter(list), 1);
  // A handler that takes the cell click stops the toggle, so there is no CellAction for the last
  // press.
  EventHooks().cellClickTaken = true;
  Press(pane, 1, 4 + 2);
  EXPECT_FALSE(listCellCheckGetter(list, 1, 0));
  EXPECT_EQ(CellEvents(), (Strings{"CellClick 1,0 20,10", "CellClick 1,0 6,10"}));
}

// Invalidated rectangles of the pane's window, in window coordinates.
class Damage {
 public:
  // Validating the whole window drops older damage, so that Rect reports only what was invalidated
  // since. Changes that are not meant to count, such as a new selection, must be made before this.
  explicit Damage(ListBoxPane* pane) : pane_(pane) { ValidateRect(pane->Window(), nullptr); }
  RECT Rect() const {
    RECT rect{};
    // FALSE leaves the background unerased. Windows gives the bounding box of the damage in client
    // coordinates, and the offset turns it into those of RowRect.
    GetUpdateRect(pane_->Window(), &rect, FALSE);
    OffsetRect(&rect, pane_->Left(), pane_->Top());
    return rect;
  }

 private:
  ListBoxPane* pane_;
};

TEST_F(ListMouseTest, FocusRedrawsTheOneSelectedRowOrEveryRowAndFiresTheFocusEvents) {
  ListWindow window(200, 140, Rows("a\nb\nc\nd\ne", 1));
  ListBoxPane* pane = window.Pane();
  RuntimeObject* list = window.List();
  ASSERT_NE(pane->Window(), nullptr);
  Rect16 rows{}, second{};
  pane->GetListRect(&rows);
  pane->RowRect(1, &second);
  // With one row selected, gaining the focus should invalidate that row alone.
  listSetSelected(list, 1, 1);
  {
    Damage damage(pane);
    pane->GotFocus();
    EXPECT_TRUE(pane->HasFocus());
    RECT rect = damage.Rect();
    EXPECT_EQ(rect.top, second.top);
    EXPECT_EQ(rect.bottom, second.bottom);
  }
  // Three selected rows, 1 to 3, make the pane redraw the whole list area, from its top to its
  // bottom edge.
  for (int32_t row : {2, 3}) listSetSelected(list, row, 1);
  {
    Damage damage(pane);
    pane->LostFocus();
    EXPECT_FALSE(pane->HasFocus());
    RECT rect = damage.Rect();
    EXPECT_EQ(rect.top, rows.top);
    EXPECT_EQ(rect.bottom, rows.bottom);
  }
  EXPECT_EQ(Log(), (Strings{"GotFocus", "LostFocus"}));
}

// The pixels of a rectangle of the pane, in window coordinates, as its window
// shows them now: read straight from the window, with no paint between.
std::vector<COLORREF> PixelsNow(ListBoxPane* pane, const Rect16& area) {
  // The pixels are stored line by line from the top, so the first Width() entries are the top line
  // of the area.
  std::vector<COLORREF> pixels;
  HDC dc = GetDC(pane->Window());
  for (int32_t y = area.top; y < area.bottom; ++y)
    for (int32_t x = area.left; x < area.right; ++x) pixels.push_back(GetPixel(dc, x - pane->Left(), y - pane->Top()));
  ReleaseDC(pane->Window(), dc);
  return pixels;
}

// Counts unequal pixels up to the shorter length. Compare areas of the same size, as extra pixels
// are not counted.
int32_t Differing(const std::vector<COLORREF>& a, const std::vector<COLORREF>& b) {
  int32_t count = 0;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) count += a[i] != b[i];
  return count;
}

// The focus ring shows round the cursor row as the list gains the focus and
// goes as it loses it, before any paint.
TEST_F(ListMouseTest, TheFocusRingIsDrawnAndTakenAwayAtOnce) {
  ListWindow window(200, 120, Rows("a\nb\nc"));
  ListBoxPane* pane = window.Pane();
  pane->SetUseFocusRing(true);
  listSetSelected(window.List(), 1, 1);
  pane->SetCursorRow(1);
  // Pending painting is finished first, so the pixels read before the focus change show the
  // settled row.
  UpdateWindow(pane->Window());
  Rect16 row{};
  pane->RowRect(1, &row);
  Rect16 topEdge = MakeRect16(row.top, row.left, row.top + 1, row.right);
  std::vector<COLORREF> before = PixelsNow(pane, row);
  pane->GotFocus();
  // The start of `before` is the row's top line, the same pixels as topEdge. The ring is dotted
  // and changes only some of them, so more than a third of the width is enough.
  EXPECT_GT(Differing(PixelsNow(pane, topEdge), std::vector<COLORREF>(before.begin(), before.begin() + row.Width())),
            row.Width() / 3)
      << "the ring's dotted top edge";
  pane->LostFocus();
  // The row must return to exactly what it was, with no traces of the ring.
  EXPECT_EQ(Differing(PixelsNow(pane, row), before), 0);
}

// A toggled check box shows its new state before any paint, drawn as the
// next paint draws it.
TEST_F(ListMouseTest, AToggledCheckBoxIsDrawnAtOnceAsAPaintDrawsIt) {
  ListWindow window(200, 120, Rows("a\nb\nc"));
  ListBoxPane* pane = window.Pane();
  listCellTypeSetter(window.List(), 1, 0, kCheckBoxCell);
  UpdateWindow(pane->Window());
  Rect16 row{};
  pane->RowRect(1, &row);
  // 24 pixels take in the whole toggling area, which ends at 19.
  Rect16 box = MakeRect16(row.top, row.left, row.bottom, row.left + 24);
  std::vector<COLORREF> unchecked = PixelsNow(pane, box);
  Press(pane, 1, 4 + 2);
  ASSERT_TRUE(listCellCheckGetter(window.List(), 1, 0));
  std::vector<COLORREF> checked = PixelsNow(pane, box);
  EXPECT_GT(Differing(checked, unchecked), 4) << "the check mark";
  // If the painting drew the box in another way than the press did, pixels would differ here.
  UpdateWindow(pane->Window());
  EXPECT_EQ(Differing(PixelsNow(pane, box), checked), 0);
}

// The list's own tooltip gets one tool at the cell's corner on the screen,
// removed off the tagged cell.
TEST_F(ListMouseTest, TheListsTooltipPutsTheTagAtTheCellsCornerOnTheScreen) {
  ListWindow window(200, 120, [](RuntimeObject* list) {
    Rows("a\tb", 0)(list);
    listColumnCountSetter(list, 0, 2);
    listColumnWidthsSetter(list, 0, Utf8("80,80").Record());
  });
  ListBoxPane* pane = window.Pane();
  ListSetCellHelpTag(window.List(), 0, 1, Utf8("tip").Record());
  // The cast relies on the list still having the tooltip it made for itself, since none has been
  // put in its place here.
  auto* tooltip = static_cast<TooltipImpWin32*>(pane->Mouse().HelpTagTooltip());
  ASSERT_TRUE(tooltip && tooltip->Window());
  // Only an active list shows help tags.
  pane->Activate();
  Rect16 rows{};
  pane->GetListRect(&rows);
  // With columns of 80 pixels, 90 across is in the second column and 5 down is in row 0, the
  // tagged cell.
  pane->MouseMove(rows.left - pane->Left() + 90, rows.top - pane->Top() + 5);
  EXPECT_EQ(SendMessageW(tooltip->Window(), TTM_GETTOOLCOUNT, 0, 0), 1);
  // The tag belongs at the corner of the cell, not at the pointer: the left edge of column 1 and
  // the top of the rows.
  POINT corner = {pane->Record(1).left - pane->Left(), rows.top - pane->Top()};
  ClientToScreen(pane->Window(), &corner);
  EXPECT_EQ(tooltip->Placement().left, corner.x);
  EXPECT_EQ(tooltip->Placement().top, corner.y);
  // 10 across is in the first column, which has no tag, so the tool is taken out again.
  pane->MouseMove(rows.left - pane->Left() + 10, rows.top - pane->Top() + 5);
  EXPECT_EQ(SendMessageW(tooltip->Window(), TTM_GETTOOLCOUNT, 0, 0), 0);
}

TEST_F(ListMouseTest, ShowingTheListKeepsAHiddenHeaderHidden) {
  ListWindow window(200, 120, Rows("a"));
  ListBoxPane* pane = window.Pane();
  RuntimeObject* list = window.List();
  listHasHeadingSetter(list, 0, 1);
  ASSERT_NE(pane->HeaderPane(), nullptr);
  // Turning the heading off keeps the header pane and only hides it, so later showing the list
  // must not bring it back.
  listHasHeadingSetter(list, 0, 0);
  pane->Notify(kNoticeShow);
  EXPECT_FALSE(pane->HeaderPane()->VisibleFlag());
  pane->SetVisible(false);
  pane->SetVisible(true);
  EXPECT_FALSE(pane->HeaderPane()->VisibleFlag());
  // With the heading on again, the same hiding and showing of the list leaves the header visible.
  listHasHeadingSetter(list, 0, 1);
  pane->SetVisible(false);
  pane->SetVisible(true);
  EXPECT_TRUE(pane->HeaderPane()->VisibleFlag());
}

TEST_F(ListMouseTest, ReleasingChildrenKeepsTheListsOwnBars) {
  ListWindow window(200, 120, [](RuntimeObject* list) {
    Rows("a")(list);
    listVScrollBarSetter(list, 0, 1);
  });
  ListBoxPane* pane = window.Pane();
  ASSERT_NE(pane->VerticalBar(), nullptr);
  // The scroll bars are children of the pane but belong to the list itself, so they must keep
  // their parent and their place among the children.
  pane->ReleaseChildren();
  EXPECT_EQ(pane->VerticalBar()->GetParent(), pane);
  EXPECT_GE(pane->Children().IndexOf(pane->VerticalBar()), 0);
}

// A tooltip that logs what it is asked.
class LoggingTooltip : public Tooltip {
 public:
  explicit LoggingTooltip(Strings& log) : Tooltip(nullptr), log_(log) {}
  void ShowAt(int32_t x, int32_t y) override {
    MORVstring text = Text();
    log_.push_back("show " + std::string(reinterpret_cast<const char*>(text.DataPtr()), text.ByteLength()) + " " +
                   std::to_string(x) + "," + std::to_string(y));
  }
  void HideTooltipWindow() override { log_.push_back("hide"); }

 private:
  Strings& log_;
};

TEST_F(ListMouseTest, AHelpTagShowsOncePerCellAtItsCornerAndHidesOffTaggedCells) {
  ListWindow window(200, 120, [](RuntimeObject* list) {
    Rows("a\tb\nc\td", 0)(list);
    listColumnCountSetter(list, 0, 2);
    listColumnWidthsSetter(list, 0, Utf8("80,80").Record());
  });
  ListBoxPane* pane = window.Pane();
  RuntimeObject* list = window.List();
  ListSetCellHelpTag(list, 0, 1, Utf8("tip b").Record());
  ListSetCellHelpTag(list, 1, 1, Utf8("tip d").Record());
  Strings shown;
  pane->Mouse().ReplaceHelpTagTooltip(new LoggingTooltip(shown));
  pane->Activate();
  Rect16 rows{};
  pane->GetListRect(&rows);
  int32_t x0 = rows.left - pane->Left(), y0 = rows.top - pane->Top();
  // Traced: 90,5 shows b; 100,8 is still in that cell and does nothing; 90,25 is in row 1 and
  // shows d; 10,25 has no tag and hides; 20,25 has nothing left to hide; 90,5 shows b again. Six
  // moves give four lines.
  const int32_t moves[][2] = {{90, 5}, {100, 8}, {90, 25}, {10, 25}, {20, 25}, {90, 5}};
  for (const auto& move : moves) pane->MouseMove(x0 + move[0], y0 + move[1]);
  // The tag's point is the cell's corner, 80 pixels across, wherever in the cell the pointer is.
  std::string b = std::to_string(x0 + 80) + "," + std::to_string(y0);
  std::string d = std::to_string(x0 + 80) + "," + std::to_string(y0 + kRowHeight);
  EXPECT_EQ(shown, (Strings{"show tip b " + b, "show tip d " + d, "hide", "show tip b " + b}));
  // Leaving the pane hides the shown tag, which is the fifth line.
  pane->MouseExit();
  EXPECT_EQ(shown.back(), "hide");
  pane->MouseMove(x0 + 90, y0 + 25);
  // The move before shows d as the sixth line and deactivating hides it as the seventh, so the
  // count of seven below means the last move added nothing.
  pane->Deactivate();
  EXPECT_EQ(shown.back(), "hide");
  pane->MouseMove(x0 + 90, y0 + 5);  // an inactive list shows none
  EXPECT_EQ(shown.size(), 7u);
}

}  // namespace
