// Rows added, removed, set as the list's text and collapsed in batches: what
// a program reads after each step (count, LastIndex, ListIndex, selection,
// the vertical bar's range and scroll, the events heard), the window asked
// to repaint, the bar's native range once the loop turns, and the rows
// drawn against a full repaint.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/windows/WindowTestSupport.h"
#include "graphics/port/PortTestSupport.h"
#include "listbox/object/ListboxExports.h"
#include "listbox/object/ListboxFields.h"
#include "listbox/pane/ListBoxPane.h"
#include "listbox/support/ListEventHooks.h"
#include "listbox/support/ListboxTestSupport.h"
#include "support/CaseName.h"

// Marks cells to be drawn again; the drawing test passes -1 for both row and column to cover the
// whole list.
QV_EXPORT void listInvalidateCell(RuntimeObject* list, int32_t row, int32_t column);

namespace {

constexpr int32_t kRowHeight = 16;
// 100 / 16 gives 6 whole rows with 4 pixels over. The bar's largest value is therefore the count
// less 6: 7 rows give 1 and 1000 rows give 994.
constexpr int32_t kShown = 6;  // rows that fit the list's 100 pixels without a border

// The numbers start at 0 on each call, so two batches with the same stem repeat their texts.
void AddRows(RuntimeObject* list, int32_t count, const char* stem = "row") {
  for (int32_t i = 0; i < count; ++i) RuntimeListAddRow(list, Utf8((stem + std::to_string(i)).c_str()).Record());
}

// count lines of two fields.
std::string Lines(int32_t count) {
  std::string text;
  // The line end goes before each line but the first. With none at the end, the text gives exactly
  // count rows: Lines(2) is "t0\tx\r\nt1\tx".
  for (int32_t i = 0; i < count; ++i) text += (i ? "\r\n" : "") + ("t" + std::to_string(i)) + "\tx";
  return text;
}

// A folder at row 0 opened with `children` children at depth 1, then one
// plain row after it.
void FolderWithChildren(RuntimeObject* list, int32_t children) {
  // The children are inserted at rows 1 to `children`, and the insert's last argument is their
  // depth. The plain row lands at children + 1, so 3000 children make 3002 rows with the plain one
  // at 3001.
  RuntimeListAddParent(list, Utf8("folder").Record());
  listSetExpanded(list, 0, 1);
  for (int32_t i = 0; i < children; ++i)
    RuntimeListInsertRow(list, i + 1, Utf8(("child" + std::to_string(i)).c_str()).Record(), 1);
  RuntimeListAddRow(list, Utf8("after").Record());
}

// What a program reads and heard since the last look; the log is cleared.
std::string Observed(RuntimeObject* list) {
  ListBoxPane* pane = ListboxPaneOf(list);
  std::string seen = "count " + std::to_string(listCountGetter(list)) + ", last " +
                     std::to_string(listLastIndexGetter(list)) + ", index " +
                     std::to_string(listSelectionGetter(list)) + ", selected";
  for (int32_t r = 0; r < listCountGetter(list); ++r)
    if (listGetSelected(list, r)) seen += " " + std::to_string(r);
  ScrollerPane* bar = pane->VerticalBar();
  // Tells a missing bar from a hidden one. The maximum is given only for a bar that shows.
  seen += !bar ? ", no bar" : bar->VisibleFlag() ? ", bar " + std::to_string(bar->GetMaximum()) : ", bar hidden";
  seen += ", top " + std::to_string(listScrollPositionGetter(list)) + ", heard";
  for (const std::string& line : ListLog().log) seen += " " + line;
  // Clears only the lines, so that the next look hears just what happened since this one.
  ListLog().log.clear();
  return seen;
}

// One action, and the exact text Observed must return straight after it.
struct Step {
  std::function<void(RuntimeObject* list)> act;
  std::string seen;
};

// The steps run in order on one list, so each expected text builds on the steps before it. Whether
// the list is hierarchical is settled once, when the list is prepared.
struct BatchCase {
  const char* name;
  bool hierarchical;
  std::vector<Step> steps;
};

class ListBoxPaneRows : public testing::TestWithParam<BatchCase> {
 protected:
  void SetUp() override {
    ResetListLog();
    // The hooks are reset first and the collapse hook is put in afterwards, so the reset cannot
    // take it away.
    ResetEventHooks();
    // The folder events go into the list's log, so their order with Change shows.
    EventHooks().collapseRow = [](RuntimeObject*, int32_t row) {
      ListLog().log.push_back("CollapseRow " + std::to_string(row));
    };
  }
  // 100 pixels high without a border, rows of 16, multiple selection and an
  // auto-hidden vertical bar.
  static std::function<void(RuntimeObject*)> Prepared(bool hierarchical) {
    // The flag is captured by value because the returned function runs after this call has ended.
    return [=](RuntimeObject* list) {
      ListboxFieldsOf(list)->border = 0;
      listDefaultRowHeightSetter(list, 0, kRowHeight);
      listSelectionTypeSetter(list, 0, 1);
      listHierarchicalSetter(list, 0, hierarchical);
      listVScrollBarSetter(list, 0, 1);
      listAutoHideScrollbarSetter(list, 0, 1);
    };
  }
};

TEST_P(ListBoxPaneRows, EachStepReadsAsIfEveryRowHadBeenLaidOutAtOnce) {
  const BatchCase& c = GetParam();
  ListWindow window(200, 100, Prepared(c.hierarchical));
  RuntimeObject* list = window.List();
  // Drops whatever was logged while the window opened, so the first step reports only its own
  // events.
  ListLog().log.clear();
  for (size_t i = 0; i < c.steps.size(); ++i) {
    c.steps[i].act(list);
    EXPECT_EQ(Observed(list), c.steps[i].seen) << "after step " << i;
  }
}

// Each row is selected by a call of its own and so fires its own Change. The log names the first
// selected row, not the row just added: selecting 2 and then 3 logs "Change 2" twice.
void Select(RuntimeObject* list, std::vector<int32_t> rows) {
  for (int32_t row : rows) listSetSelected(list, row, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ListBoxPaneRows,
    testing::Values(
        BatchCase{"rows added past the fold show the bar and grow its range",
                  false,
                  {{[](RuntimeObject* l) { AddRows(l, 3); }, "count 3, last 2, index -1, selected, bar hidden, top 0, heard"},
                   {[](RuntimeObject* l) { AddRows(l, 4); }, "count 7, last 6, index -1, selected, bar 1, top 0, heard"},
                   {[](RuntimeObject* l) { AddRows(l, 993); },
                    "count 1000, last 999, index -1, selected, bar 994, top 0, heard"},
                   {[](RuntimeObject* l) { listScrollPositionSetter(l, 0, 994); },
                    "count 1000, last 999, index -1, selected, bar 994, top 994, heard"},
                   {[](RuntimeObject* l) { RuntimeListEmpty(l); },
                    "count 0, last -1, index -1, selected, bar hidden, top 0, heard"}}},
        BatchCase{"a selection moves with rows inserted before it",
                  false,
                  {{[](RuntimeObject* l) {
                      AddRows(l, 10);
                      Select(l, {2, 3});
                    },
                    "count 10, last 9, index 2, selected 2 3, bar 4, top 0, heard Change 2 Change 2"},
                   {[](RuntimeObject* l) {
                      // Five rows inserted at the top push the selection from 2 and 3 to 7 and 8
                      // without a Change, since the same rows stay selected. LastIndex reads 0,
                      // where the last insert went, and not the last row.
                      for (int32_t i = 0; i < 5; ++i) RuntimeListInsertRow(l, 0, Utf8("new").Record(), 0);
                    },
                    "count 15, last 0, index 7, selected 7 8, bar 9, top 0, heard"},
                   {[](RuntimeObject* l) { RuntimeRemoveRow(l, 7); },
                    "count 14, last 13, index 7, selected 7, bar 8, top 0, heard Change 7"}}},
        BatchCase{"the list's text replaces the rows and their selection in one change",
                  false,
                  {{[](RuntimeObject* l) {
                      // Row 4 is selected so that replacing the text has a selection to lose. The
                      // 500 lines then fire one Change -1, while the 3 lines after them find
                      // nothing selected and fire none.
                      AddRows(l, 20);
                      Select(l, {4});
                    },
                    "count 20, last 19, index 4, selected 4, bar 14, top 0, heard Change 4"},
                   {[](RuntimeObject* l) { listSetCell(l, -1, -1, Utf8(Lines(500).c_str()).Record()); },
                    "count 500, last 499, index -1, selected, bar 494, top 0, heard Change -1"},
                   {[](RuntimeObject* l) { listSetCell(l, -1, -1, Utf8(Lines(3).c_str()).Record()); },
                    "count 3, last 2, index -1, selected, bar hidden, top 0, heard"}}},
        BatchCase{"a folder closes its children as one removal and one selection change",
                  true,
                  {{[](RuntimeObject* l) {
                      // Closing the folder removes rows 1 to 3000, and with them the selected rows
                      // 2, 3 and 4. The plain row moves from 3001 to 1 and stays selected, so one
                      // Change 1 follows CollapseRow. LastIndex keeps its 3001, and closing a
                      // closed folder does nothing.
                      FolderWithChildren(l, 3000);
                      Select(l, {2, 3, 4, 3001});
                    },
                    "count 3002, last 3001, index 2, selected 2 3 4 3001, bar 2996, top 0, heard Change 2 Change 2 "
                    "Change 2 Change 2"},
                   {[](RuntimeObject* l) { listSetExpanded(l, 0, 0); },
                    "count 2, last 3001, index 1, selected 1, bar hidden, top 0, heard CollapseRow 0 Change 1"},
                   {[](RuntimeObject* l) { listSetExpanded(l, 0, 0); },
                    "count 2, last 3001, index 1, selected 1, bar hidden, top 0, heard"}}},
        BatchCase{"a scrolled list closing the folder under its top row goes back to the start",
                  true,
                  {{[](RuntimeObject* l) {
                      // The 52 rows allow a scroll of up to 46, so at 40 the top row is a child
                      // that closing takes away. The two rows left fit the list, which puts the
                      // top back to 0. No row was selected, so no Change is heard.
                      FolderWithChildren(l, 50);
                      listScrollPositionSetter(l, 0, 40);
                    },
                    "count 52, last 51, index -1, selected, bar 46, top 40, heard"},
                   {[](RuntimeObject* l) { listSetExpanded(l, 0, 0); },
                    "count 2, last 51, index -1, selected, bar hidden, top 0, heard CollapseRow 0"}}}),
    CaseName());

// Reuses the list set up in the base class, but its tests are plain TEST_F tests without a
// parameter, so GetParam must not be called in them.
class ListBoxPaneRowsDrawn : public ListBoxPaneRows {
 protected:
  // A callback for EnumChildWindows: TRUE goes on to the next window and FALSE stops the search at
  // the first scroll bar. `out` carries the address of the HWND to fill.
  static BOOL CALLBACK TakeScrollBar(HWND child, LPARAM out) {
    wchar_t name[32] = {};
    GetClassNameW(child, name, 32);
    if (lstrcmpiW(name, L"ScrollBar") != 0) return TRUE;
    *reinterpret_cast<HWND*>(out) = child;
    return FALSE;
  }
  static HWND NativeScrollBarIn(HWND parent) {
    // Stays null when no child is a scroll bar, which the caller has to check.
    HWND found = nullptr;
    EnumChildWindows(parent, TakeScrollBar, reinterpret_cast<LPARAM>(&found));
    return found;
  }
  static bool WaitsToPaintTheList(ListBoxPane* pane) {
    RECT update = {};
    Rect16 list{};
    pane->GetListRect(&list);
    // With FALSE this only asks and erases nothing. It returns zero when no part of the window is
    // waiting to be painted.
    if (!GetUpdateRect(pane->Window(), &update, FALSE)) return false;
    // Taking off the pane's Left and Top moves the list's rectangle into the coordinates of the
    // pane's own window, in which the update rectangle is given. That rectangle may be larger than
    // the list but must cover all of it.
    return update.left <= list.left - pane->Left() && update.top <= list.top - pane->Top() &&
           update.right >= list.right - pane->Left() && update.bottom >= list.bottom - pane->Top();
  }
};

// The window is asked once for the whole list however many rows come; a
// paint lets the next row ask again.
TEST_F(ListBoxPaneRowsDrawn, RowsAddedAskTheWindowToRepaintTheListUntilItPaints) {
  ListWindow window(200, 100, Prepared(false));
  ListBoxPane* pane = window.Pane();
  // Paints whatever is still waiting from the opening, so that a later request can only come from
  // the rows added.
  UpdateWindow(pane->Window());
  ASSERT_FALSE(WaitsToPaintTheList(pane));
  AddRows(window.List(), 200);
  EXPECT_TRUE(WaitsToPaintTheList(pane));
  UpdateWindow(pane->Window());
  ASSERT_FALSE(WaitsToPaintTheList(pane));
  AddRows(window.List(), 1);
  EXPECT_TRUE(WaitsToPaintTheList(pane));
  listSetCell(window.List(), -1, -1, Utf8(Lines(50).c_str()).Record());
  // The request made by the new text is painted away first; the folder must then ask for a repaint
  // by itself.
  UpdateWindow(pane->Window());
  RuntimeListAddParent(window.List(), Utf8("folder").Record());
  EXPECT_TRUE(WaitsToPaintTheList(pane));
}

// The range waits for the loop, which sets it before any input can reach
// the bar: read from the native bar, not through the list.
TEST_F(ListBoxPaneRowsDrawn, TheNativeBarHasItsRangeOnceTheLoopTurns) {
  ListWindow window(200, 100, Prepared(false));
  AddRows(window.List(), 40);
  // Turns the message loop. Until then the native bar may still hold its old range.
  DeliverQueued();
  HWND bar = NativeScrollBarIn(window.Pane()->Window());
  ASSERT_NE(bar, nullptr);
  SCROLLINFO info = {sizeof info, SIF_RANGE | SIF_PAGE};
  ASSERT_TRUE(GetScrollInfo(bar, SB_CTL, &info));
  // A native bar can scroll no further than nMax - nPage + 1. With 40 rows and a page of 5, nMax
  // has to be 38, since 38 - 5 + 1 is 34, the same as 40 - 6.
  EXPECT_EQ(info.nMax - static_cast<int>(info.nPage) + 1, 40 - kShown);
  EXPECT_EQ(static_cast<int>(info.nPage), kShown - 1);
}

// The emptied rows wait to serve new ones only until the loop turns.
TEST_F(ListBoxPaneRowsDrawn, AnEmptiedListGivesItsRowsBackWhenTheLoopTurns) {
  ListWindow window(200, 100, Prepared(false));
  AddRows(window.List(), 40);
  RuntimeListEmpty(window.List());
  ASSERT_TRUE(window.Pane()->Rows().HasSpares());
  DeliverQueued();
  EXPECT_FALSE(window.Pane()->Rows().HasSpares());
}

TEST_F(ListBoxPaneRowsDrawn, TheRowsDrawnAfterABatchAreWhatAFullRepaintDraws) {
  ListWindow window(200, 100, [](RuntimeObject* list) {
    Prepared(true)(list);
    listColumnCountSetter(list, 0, 2);
  });
  RuntimeObject* list = window.List();
  ListBoxPane* pane = window.Pane();
  DibCanvas canvas(240, 140);
  // Paints once while the list is empty, so that the batch below changes a list that has already
  // been drawn.
  pane->Paint(canvas.Port(), nullptr, 0);
  FolderWithChildren(list, 30);
  Select(list, {1, 3});
  // Closing takes the 30 children, the selected rows 1 and 3 among them, and leaves two rows.
  // Twelve more make 14, so row 4 written below is one of the new ones.
  listSetExpanded(list, 0, 0);
  AddRows(list, 12, "more");
  listSetCell(list, 4, 1, Utf8("cell").Record());
  // Both paints start from the same fill, so any pixel that only one of them draws shows up as a
  // difference.
  canvas.Fill(0x123456);
  pane->Paint(canvas.Port(), nullptr, 0);
  PixelImage batched = canvas.Image();
  listInvalidateCell(list, -1, -1);
  // Without this the second paint could reuse pixels kept from the first, and the comparison would
  // prove nothing.
  pane->DiscardOffscreenBuffer();
  canvas.Fill(0x123456);
  pane->Paint(canvas.Port(), nullptr, 0);
  EXPECT_TRUE(batched.pixels == canvas.Image().pixels);
  // Guards against two images that match only because no cell was drawn.
  EXPECT_GT(pane->Painter().Counts().cells, 0);
}

}  // namespace
