/*
 * Works the pane the way a user does, with clicks, keys, the wheel and menu commands, and checks
 * the selection, the cursor row, the scroll position and the Change events that follow. A window
 * is opened with a list prepared by Rows, input goes straight to the pane's methods, and results
 * are read back through the list's exports. Rows are 16 pixels high until a test changes that,
 * because Click works out its position from that height.
 */
#include "listbox/pane/ListBoxPane.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/menus/MenuItemExports.h"
#include "listbox/object/ListboxExports.h"
#include "listbox/object/ListboxFields.h"
#include "listbox/support/ListboxTestSupport.h"
#include "support/CaseName.h"
#include "support/ClipboardTurn.h"
#include "support/ViewClasses.h"

namespace {

constexpr int32_t kRowHeight = 16;

// Rows of 16 pixels, the given texts as rows, the selection mode given.
std::function<void(RuntimeObject*)> Rows(const char* text, int32_t selectionType, bool requiresSelection = false) {
  // Copies the pointer and not the characters, so the text must outlive the returned function;
  // string literals do. The rows are set last, when the selection rules are already in place.
  return [=](RuntimeObject* list) {
    listDefaultRowHeightSetter(list, 0, kRowHeight);
    listSelectionTypeSetter(list, 0, selectionType);
    listRequiresSelectionSetter(list, 0, requiresSelection);
    RuntimeListInitialValueSetter(list, 0, Utf8(text).Record());
  };
}

std::vector<int32_t> Selected(RuntimeObject* list) {
  std::vector<int32_t> rows;
  for (int32_t r = 0; r < listCountGetter(list); ++r)
    if (listGetSelected(list, r)) rows.push_back(r);
  return rows;
}

int32_t Changes() {
  int32_t count = 0;
  // Counts only the lines that begin with "Change", so others such as "HeaderPressed 0" are left
  // out.
  for (const std::string& line : ListLog().log) count += line.rfind("Change", 0) == 0;
  return count;
}

class ListPaneTest : public testing::Test {
 protected:
  void SetUp() override { ResetListLog(); }
  // A press at the middle of the row (no button is really down, so it ends at once).
  static void Click(ListBoxPane* pane, int32_t row, uint16_t modifiers = 0) {
    Rect16 list{};
    pane->GetListRect(&list);
    // Row 3 is pressed 3 * 16 + 8 = 56 pixels below the list's top. This holds only for a list
    // that is not scrolled, and a row past the last one gives a press below the rows.
    pane->MouseDown(list.left + 5, list.top + row * kRowHeight + kRowHeight / 2, modifiers);
  }
};

// The clicks are pairs of a row and its modifiers, made in order. `selected` lists the final rows
// in ascending order, and `changes` is the total over all clicks.
struct ClickCase {
  const char* name;
  int32_t selectionType;
  bool requiresSelection;
  std::vector<std::pair<int32_t, uint16_t>> clicks;
  std::vector<int32_t> selected;
  int32_t changes;
};

class Clicks : public ListPaneTest, public testing::WithParamInterface<ClickCase> {};

TEST_P(Clicks, SelectRowsAndFireOneChangeEach) {
  const ClickCase& c = GetParam();
  ListWindow window(200, 120, Rows("a\nb\nc\nd\ne", c.selectionType, c.requiresSelection));
  // Drops the events of opening the window, which may already have selected a required row.
  ResetListLog();
  for (auto [row, modifiers] : c.clicks) Click(window.Pane(), row, modifiers);
  EXPECT_EQ(Selected(window.List()), c.selected);
  EXPECT_EQ(Changes(), c.changes);
}

constexpr uint16_t kShift = kListModifierShift, kControl = kListModifierControl;
// There are five rows, so a click on row 6 falls below them. A list that requires a selection
// opens with row 0 selected, which is why a control click on row 2 gives 0 and 2. A control click
// on the only required row leaves it selected but still counts one Change, while a click below the
// rows adds none there.
INSTANTIATE_TEST_SUITE_P(
    Table, Clicks,
    testing::Values(ClickCase{"single mode ignores shift", 0, false, {{1, 0}, {3, kShift}}, {3}, 2},
                    ClickCase{"single mode ignores control", 0, false, {{1, 0}, {3, kControl}}, {3}, 2},
                    ClickCase{"shift extends from the anchor", 1, false, {{1, 0}, {3, kShift}}, {1, 2, 3}, 2},
                    ClickCase{"shift with nothing selected takes the row", 1, false, {{3, kShift}}, {3}, 1},
                    ClickCase{"control toggles rows", 1, false, {{1, 0}, {3, kControl}, {1, kControl}}, {3}, 3},
                    ClickCase{"control adds to a required row", 1, true, {{2, kControl}}, {0, 2}, 1},
                    ClickCase{"control keeps a required only row", 1, true, {{0, kControl}}, {0}, 1},
                    ClickCase{"below the rows deselects", 0, false, {{1, 0}, {6, 0}}, {}, 2},
                    ClickCase{"below the rows keeps a required row", 0, true, {{1, 0}, {6, 0}}, {1}, 1}),
    CaseName());

TEST_F(ListPaneTest, KeysMoveTheSelectionAndRemovingSelectedRowsIsOneChange) {
  ListWindow window(200, 120, Rows("a\nb\nc\nd\ne\nf\ng\nh\ni\nj", 1));
  ListBoxPane* pane = window.Pane();
  RuntimeObject* list = window.List();
  for (int32_t row : {3, 4, 5}) listSetSelected(list, row, 1);
  // Up replaces the three selected rows with row 3 alone and moves the cursor there. Shift with
  // Down then extends from it to row 4.
  pane->KeyDown(kKeyUp, 0, 0);
  EXPECT_EQ(Selected(list), std::vector<int32_t>{3});
  EXPECT_EQ(pane->CursorRow(), 3);
  pane->KeyDown(kKeyDown, 0, kListModifierShift);
  EXPECT_EQ(Selected(list), (std::vector<int32_t>{3, 4}));
  EXPECT_FALSE(pane->KeyDown('x', 0, 0));

  ResetListLog();
  // Two rows are selected at this point, yet emptying the list fires a single Change.
  RuntimeListEmpty(list);
  EXPECT_EQ(Changes(), 1);
  // With no rows left, Home still puts the cursor at 0 but selects nothing.
  pane->KeyDown(kKeyHome, 0, 0);
  EXPECT_EQ(pane->CursorRow(), 0);
  EXPECT_EQ(listSelectionGetter(list), -1);
}

TEST_F(ListPaneTest, CopyPutsTheSelectedRowsOnTheClipboard) {
  // The clipboard is shared by all programs on the desktop, so the test waits for its turn and
  // stops if it did not get one.
  ClipboardTurn turn;
  ASSERT_TRUE(turn.Held());
  ListWindow window(200, 120, [](RuntimeObject* list) {
    Rows("r0\nr1\tx\nr2\nr3\ty", 1)(list);
    listColumnCountSetter(list, 0, 2);
  });
  RuntimeObject* list = window.List();
  // Rows 1 and 3 are not neighbours. The copy must leave out row 2, join the two with CR LF and
  // add no line end after the last.
  listSetSelected(list, 1, 1);
  listSetSelected(list, 3, 1);
  RuntimeObject* copy = NewTestItem(TheViewClasses().menuItem, "Copy", "EditCopy");
  ASSERT_TRUE(window.Pane()->MenuItemAction(copy));
  RuntimeUnlockObject(copy);
  ASSERT_TRUE(OpenClipboard(nullptr));
  HANDLE data = GetClipboardData(CF_UNICODETEXT);
  // The clipboard owns this handle, so the text is copied out while it is locked and before the
  // clipboard is closed, and the handle is not freed here.
  std::wstring text = data ? static_cast<const wchar_t*>(GlobalLock(data)) : L"";
  if (data) GlobalUnlock(data);
  CloseClipboard();
  EXPECT_EQ(text, L"r1\tx\r\nr3\ty");

  RuntimeObject* selectAll = NewTestItem(TheViewClasses().menuItem, "Select All", "EditSelectAll");
  listSelectionTypeSetter(list, 0, 0);
  EXPECT_FALSE(window.Pane()->MenuItemAction(selectAll));  // single mode passes it on
  RuntimeUnlockObject(selectAll);
}

TEST_F(ListPaneTest, AnAutoHiddenBarShowsWhenRowsOverflowAndTheWheelScrollsRows) {
  ListWindow window(200, 100, [](RuntimeObject* list) {
    Rows("a\nb", 0)(list);
    listVScrollBarSetter(list, 0, 1);
    listAutoHideScrollbarSetter(list, 0, 1);
  });
  ListBoxPane* pane = window.Pane();
  RuntimeObject* list = window.List();
  ASSERT_NE(pane->VerticalBar(), nullptr);
  EXPECT_FALSE(pane->VerticalBar()->VisibleFlag());
  // Taken while the bar is hidden. Once 22 rows overflow the list, the column must be narrower by
  // exactly the bar's width.
  int32_t wide = pane->Record(0).width;
  for (int32_t i = 0; i < 20; ++i) RuntimeListAddRow(list, Utf8("row").Record());
  EXPECT_TRUE(pane->VerticalBar()->VisibleFlag());
  EXPECT_EQ(pane->Record(0).width, wide - pane->ScrollBarWidth());

  pane->MouseWheel(20, 20, 0, 3);
  EXPECT_EQ(listScrollPositionGetter(list), 3);
  // From position 3, ten rows back would be -7; the scroll stops at 0.
  pane->MouseWheel(20, 20, 0, -10);
  EXPECT_EQ(listScrollPositionGetter(list), 0);

  listDefaultRowHeightSetter(list, 0, 0);  // counts as 12
  Rect16 rect = pane->Bounds();
  // Takes off what the pane does not give to rows. The division drops any part of a row left at
  // the bottom, so only whole rows count.
  pane->InsetRect(&rect, true, true);
  EXPECT_EQ(pane->VisibleRowCount(), rect.Height() / 12);
}

}  // namespace
