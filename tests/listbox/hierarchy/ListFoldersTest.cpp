/*
 * Opens and closes folder rows of a list through the exported list calls, the arrow keys and
 * presses on the folder box, and compares the whole list afterwards as short strings. Handlers
 * installed on the shared event hooks run inside the expand or collapse call, so they must be in
 * place before it; what they add or remove while the call is under way is the main subject. The
 * hooks and their log outlive a single test, which is why the fixture resets both first.
 */
#include "listbox/hierarchy/ListFolders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "listbox/object/ListboxExports.h"
#include "listbox/pane/ListBoxPane.h"
#include "listbox/support/ListEventHooks.h"
#include "listbox/support/ListboxTestSupport.h"

namespace {

constexpr int32_t kRowHeight = 20;

// Where the row lands depends on the moment of the call: under the folder being opened inside an
// ExpandRow handler, otherwise at the end at depth 0.
void Add(RuntimeObject* list, const char* text) { RuntimeListAddRow(list, Utf8(text).Record()); }
void AddFolder(RuntimeObject* list, const char* text) { RuntimeListAddParent(list, Utf8(text).Record()); }

// "text/depth" per row, with "+" for an open and "-" for a closed folder.
std::vector<std::string> Rows(RuntimeObject* list) {
  std::vector<std::string> rows;
  for (int32_t r = 0; r < listCountGetter(list); ++r) {
    // A plain row gets no mark, so an open folder "A" at the top level reads "A+/0" and a plain
    // child "a1" reads "a1/1".
    std::string mark = !listGetFolder(list, r) ? "" : listGetExpanded(list, r) ? "+" : "-";
    rows.push_back(Text(listGetCell(list, r, 0)) + mark + "/" + std::to_string(listGetDepth(list, r)));
  }
  return rows;
}

using Strings = std::vector<std::string>;

class ListFoldersTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetListLog();
    ResetEventHooks();
  }
  // Builds the setup callback for a ListWindow. It captures by value because it runs after this
  // function has returned. The fixed row height is what lets Press aim at the middle of a row.
  static std::function<void(RuntimeObject*)> Hierarchical(bool hierarchical = true) {
    return [=](RuntimeObject* list) {
      listHierarchicalSetter(list, 0, hierarchical);
      listDefaultRowHeightSetter(list, 0, kRowHeight);
    };
  }
  // A press in the row, x pixels right of the row's left edge, half way down.
  static void Press(ListBoxPane* pane, int32_t row, int32_t x, uint16_t modifiers = 0) {
    Rect16 rect{};
    pane->RowRect(row, &rect);
    pane->MouseDown(rect.left + x, rect.top + kRowHeight / 2, modifiers);
  }
};

// Rows added by the handler go after the folder's earlier children, not at the end of the list, so
// B moves from row 1 to row 4.
TEST_F(ListFoldersTest, ExpandRowChildrenGoUnderTheFolderInTheOrderAddedAndSeeItOpen) {
  ListWindow window(200, 200, Hierarchical());
  RuntimeObject* list = window.List();
  AddFolder(list, "A");
  AddFolder(list, "B");
  std::vector<int32_t> lastIndices;
  bool openInHandler = false;
  EventHooks().expandRow = [&](RuntimeObject* l, int32_t row) {
    // The folder must already count as open when its handler runs.
    openInHandler = listGetExpanded(l, row);
    for (const char* child : {"a1", "a2", "a3"}) {
      Add(l, child);
      // The last index follows the insertion point, giving 1, 2 and 3 here although B is still the
      // bottom row.
      lastIndices.push_back(listLastIndexGetter(l));
    }
  };
  listSetExpanded(list, 0, 1);
  EXPECT_TRUE(openInHandler);
  EXPECT_EQ(Rows(list), (Strings{"A+/0", "a1/1", "a2/1", "a3/1", "B-/0"}));
  EXPECT_EQ(lastIndices, (std::vector<int32_t>{1, 2, 3}));
  Add(list, "after");  // no folder opening: appended at the top level
  EXPECT_EQ(Rows(list).back(), "after/0");

  // The log is emptied first, so any event from the three calls that change nothing would show up.
  EventHooks().log.clear();
  listSetExpanded(list, 0, 1);  // already open
  listSetExpanded(list, 4, 0);  // already closed
  listSetExpanded(list, 1, 1);  // a plain row
  EXPECT_TRUE(EventHooks().log.empty());
  // The direct calls report false when the folder is already in the wanted state.
  EXPECT_FALSE(ListFolders(*window.Pane()).Expand(0));
  EXPECT_FALSE(ListFolders(*window.Pane()).Collapse(4));
}

// The place after the last child is kept from one child to the next; a row
// removed between two of them moves it.
TEST_F(ListFoldersTest, ChildrenAfterARemovalInTheHandlerStillGoLastUnderTheFolder) {
  ListWindow window(200, 200, Hierarchical());
  RuntimeObject* list = window.List();
  AddFolder(list, "A");
  AddFolder(list, "B");
  EventHooks().expandRow = [&](RuntimeObject* l, int32_t) {
    // a0 to a499 take rows 1 to 500 and push B to 501. Removing row 1 drops a0 and moves the end
    // of the children up by one, so "last" must go to row 500; a remembered place of 501 would put
    // it below B.
    for (int32_t i = 0; i < 500; ++i) Add(l, ("a" + std::to_string(i)).c_str());
    RuntimeRemoveRow(l, 1);
    Add(l, "last");
  };
  listSetExpanded(list, 0, 1);
  Strings rows = Rows(list);
  ASSERT_EQ(rows.size(), 502u);
  EXPECT_EQ(rows[1], "a1/1");
  EXPECT_EQ(rows[499], "a499/1");
  EXPECT_EQ(rows[500], "last/1");
  EXPECT_EQ(rows[501], "B-/0");
  EXPECT_EQ(listLastIndexGetter(list), 500);
}

// The handler runs again inside itself: opening "top" adds "inner" and opens it before the outer
// call goes on. Once the inner call returns, new rows must go under "top" again, after the whole
// of "inner" and its leaf.
TEST_F(ListFoldersTest, RowsAddedInANestedExpansionGoUnderTheInnermostFolder) {
  ListWindow window(200, 200, Hierarchical());
  RuntimeObject* list = window.List();
  AddFolder(list, "top");
  AddFolder(list, "next");
  EventHooks().expandRow = [&](RuntimeObject* l, int32_t row) {
    // One hook serves all folders, so the row's text decides what to add.
    std::string name = Text(listGetCell(l, row, 0));
    if (name == "top") {
      AddFolder(l, "inner");
      listSetExpanded(l, listLastIndexGetter(l), 1);
      Add(l, "after inner");
    } else if (name == "inner") {
      Add(l, "leaf");
    }
  };
  listSetExpanded(list, 0, 1);
  EXPECT_EQ(Rows(list), (Strings{"top+/0", "inner+/1", "leaf/2", "after inner/1", "next-/0"}));
  // Both levels of expansion have been left again, the outer one included.
  EXPECT_EQ(window.Pane()->ExpandDepth(), 0);
}

TEST_F(ListFoldersTest, CollapseRowSeesTheChildrenThenTheWholeSubtreeGoesButNotTheSibling) {
  ListWindow window(200, 200, Hierarchical());
  RuntimeObject* list = window.List();
  AddFolder(list, "A");
  RuntimeListInsertRow(list, 1, Utf8("a").Record(), 1);
  RuntimeListInsertRow(list, 2, Utf8("grandchild").Record(), 2);
  RuntimeListInsertRow(list, 3, Utf8("a2").Record(), 1);
  Add(list, "sibling");
  // Setting the state in the record opens the folder without an ExpandRow event, so the log
  // compared below holds the collapse alone.
  window.Pane()->RowRecord(0)->expandState = kExpandedFolder;
  int32_t countInHandler = 0;
  // All five rows are still there while the handler runs; the children go after it returns. The
  // removal takes the rows deeper than A and stops at "sibling", which has A's own depth.
  EventHooks().collapseRow = [&](RuntimeObject* l, int32_t) { countInHandler = listCountGetter(l); };
  listSetExpanded(list, 0, 0);
  EXPECT_EQ(countInHandler, 5);
  EXPECT_EQ(Rows(list), (Strings{"A-/0", "sibling/0"}));
  EXPECT_EQ(EventHooks().log, Strings{"CollapseRow 0"});
}

// The child keeps its row and its depth of 1, because rows are removed on collapse only in a
// hierarchical list.
TEST_F(ListFoldersTest, WithoutHierarchyCollapsingOnlyClosesTheFolder) {
  ListWindow window(200, 200, Hierarchical(false));
  RuntimeObject* list = window.List();
  AddFolder(list, "A");
  RuntimeListInsertRow(list, 1, Utf8("a").Record(), 1);
  window.Pane()->RowRecord(0)->expandState = kExpandedFolder;
  listSetExpanded(list, 0, 0);
  EXPECT_EQ(Rows(list), (Strings{"A-/0", "a/1"}));
}

TEST_F(ListFoldersTest, ACollapseHandlerThatRemovesTheFolderEndsTheCollapse) {
  ListWindow window(200, 200, Hierarchical());
  RuntimeObject* list = window.List();
  Add(list, "first");
  AddFolder(list, "A");
  RuntimeListInsertRow(list, 2, Utf8("a").Record(), 1);
  Add(list, "last");
  window.Pane()->RowRecord(1)->expandState = kExpandedFolder;
  // The handler deletes the folder itself, so "a" moves up into row 1. The collapse must not go on
  // with that row number, which now belongs to another row: "a" and "last" both stay.
  EventHooks().collapseRow = [](RuntimeObject* l, int32_t row) { RuntimeRemoveRow(l, row); };
  listSetExpanded(list, 1, 0);
  EXPECT_EQ(Rows(list), (Strings{"first/0", "a/1", "last/0"}));
}

TEST_F(ListFoldersTest, TheFolderPropertyClosesAnOpenFolderBeforeItBecomesPlain) {
  ListWindow window(200, 200, Hierarchical());
  RuntimeObject* list = window.List();
  Add(list, "row");
  EventHooks().expandRow = [](RuntimeObject* l, int32_t) { Add(l, "child"); };
  listSetFolder(list, 0, 1);
  listSetExpanded(list, 0, 1);
  EXPECT_EQ(Rows(list), (Strings{"row+/0", "child/1"}));
  // Clearing the folder flag on an open folder goes through a normal collapse, so the child is
  // removed and CollapseRow fires.
  listSetFolder(list, 0, 0);
  EXPECT_EQ(Rows(list), Strings{"row/0"});
  EXPECT_EQ(EventHooks().log, (Strings{"ExpandRow 0", "CollapseRow 0"}));
}

TEST_F(ListFoldersTest, TheArrowKeysOpenAndCloseTheSelectedFolderAndLeavePlainRowsAlone) {
  ListWindow window(200, 200, Hierarchical());
  RuntimeObject* list = window.List();
  ListBoxPane* pane = window.Pane();
  AddFolder(list, "A");
  Add(list, "plain");
  EventHooks().expandRow = [](RuntimeObject* l, int32_t) { Add(l, "child"); };
  listSetSelected(list, 0, 1);
  // The right arrow arrives as character 0x1D and the left arrow as 0x1C, each with its virtual
  // key.
  EXPECT_TRUE(pane->KeyDown(0x1D, VK_RIGHT, 0));
  EXPECT_EQ(Rows(list), (Strings{"A+/0", "child/1", "plain/0"}));
  EXPECT_TRUE(pane->KeyDown(0x1C, VK_LEFT, 0));
  EXPECT_EQ(Rows(list), (Strings{"A-/0", "plain/0"}));

  listSetSelected(list, 1, 1);
  // False hands the key back to the list. "plain" is at row 1 again because the collapse removed
  // the child.
  EXPECT_FALSE(ListFolders(*pane).ExpandCollapseKey(0x1C));
  pane->KeyDown(0x1C, VK_LEFT, 0);  // the list's own handling: nothing moves
  EXPECT_EQ(listSelectionGetter(list), 1);
  EXPECT_EQ(EventHooks().log, (Strings{"ExpandRow 0", "CollapseRow 0"}));
}

// The box is 12 pixels from 4 right of the indent; a press right of it selects.
TEST_F(ListFoldersTest, APressOnTheBoxTogglesWithoutSelectingAndOneJustRightOfItSelects) {
  ListWindow window(200, 200, Hierarchical());
  RuntimeObject* list = window.List();
  ListBoxPane* pane = window.Pane();
  // At depth 2 the box starts at 2 * 12 + 4 = 28 pixels, while that of the top-level folder "A"
  // covers 4 to 15.
  RuntimeListInsertParent(list, 0, Utf8("deep").Record(), 2);
  AddFolder(list, "A");
  EventHooks().expandRow = [](RuntimeObject* l, int32_t) { Add(l, "child"); };
  // Pixel 15 is the last one of the box, and the press at 4 below is its first.
  Press(pane, 1, 4 + 11);
  EXPECT_EQ(Rows(list), (Strings{"deep-/2", "A+/0", "child/1"}));
  EXPECT_EQ(listSelectionGetter(list), -1);
  Press(pane, 1, 4);
  EXPECT_EQ(Rows(list), (Strings{"deep-/2", "A-/0"}));
  EXPECT_EQ(listSelectionGetter(list), -1);

  // Pixel 16 is the first one past the box, so the row is selected and the folder stays closed.
  Press(pane, 1, 4 + 12);
  EXPECT_EQ(listSelectionGetter(list), 1);
  EXPECT_FALSE(listGetExpanded(list, 1));
  // Pixel 15 would hit the box of a top-level folder, but here it lies in the indent and selects.
  Press(pane, 0, 4 + 11);  // two levels in, left of its box
  EXPECT_EQ(listSelectionGetter(list), 0);
  Press(pane, 0, 2 * 12 + 4);
  EXPECT_TRUE(listGetExpanded(list, 0));
  EXPECT_EQ(listSelectionGetter(list), 0);
}

}  // namespace
