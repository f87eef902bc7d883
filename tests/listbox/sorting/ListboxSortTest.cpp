// Sorting a list through its exports, with the SortColumn and CompareRows
// events of the test class.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/views/WindowAccessors.h"
#include "listbox/object/ListboxExports.h"
#include "listbox/pane/ListBoxPane.h"
#include "listbox/support/ListboxTestSupport.h"
#include "support/CaseName.h"

namespace {

// Two columns from the text, unsorted at opening, several rows selectable.
std::function<void(RuntimeObject*)> Unsorted(const char* text) {
  return [=](RuntimeObject* list) {
    listColumnCountSetter(list, 0, 2);
    listSelectionTypeSetter(list, 0, 1);
    listSortedColumnSetter(list, 0, -1);
    RuntimeListInitialValueSetter(list, 0, Utf8(text).Record());
  };
}

// Rows whose sort text is empty compare equal, so they may come in any order: they read as "-".
std::string SortTexts(RuntimeObject* list) {
  std::string texts;
  for (int32_t r = 0; r < listCountGetter(list); ++r) {
    std::string text = Text(listGetCell(list, r, 1));
    texts += (r ? " " : "") + (text.empty() ? std::string("-") : Text(listGetCell(list, r, 0)));
  }
  return texts;
}

class ListboxSort : public testing::Test {
 protected:
  void SetUp() override { ResetListLog(); }
  void TearDown() override { ResetListLog(); }
};

struct OrderCase {
  const char* name;
  int32_t direction;
  const char* rows;  // column 0 after sorting by column 1, "-" for an empty one
};

class SortOrders : public ListboxSort, public testing::WithParamInterface<OrderCase> {};

// Numbers are texts ("10" before "9"), case is ignored, empty cells lead
// ascending and trail descending, missing cells count as empty.
TEST_P(SortOrders, ComparesTheColumnsTexts) {
  ListWindow window(200, 120, Unsorted("r0\t10\nr1\t9\nr2\t\nr3\tB\nr4\ta\nr5"));
  RuntimeObject* list = window.List();
  listColumnSortDirectionSetter(list, 1, GetParam().direction);
  RuntimeListResort(list);  // the sorted column is -1: nothing
  EXPECT_EQ(ColumnTexts(list, 0), "r0 r1 r2 r3 r4 r5");
  listSortedColumnSetter(list, 0, 1);
  RuntimeListResort(list);
  EXPECT_EQ(SortTexts(list), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(Table, SortOrders,
                         testing::Values(OrderCase{"ascending", 1, "- - r0 r1 r4 r3"},
                                         OrderCase{"descending", -1, "r3 r4 r1 r0 - -"},
                                         OrderCase{"not sortable", 0, "r0 r1 - r3 r4 -"}),
                         CaseName());

TEST_F(ListboxSort, ChildrenStayUnderTheirFolderAndAreSorted) {
  ListWindow window(200, 120, [](RuntimeObject* list) {
    listSortedColumnSetter(list, 0, -1);
    listHierarchicalSetter(list, 0, 1);
  });
  RuntimeObject* list = window.List();
  const std::vector<std::pair<const char*, int32_t>> rows = {{"b", 0}, {"b2", 1}, {"b1", 1}, {"a", 0},
                                                             {"a2", 1}, {"a1", 1}, {"a1x", 2}};
  for (size_t i = 0; i < rows.size(); ++i)
    RuntimeListInsertRow(list, static_cast<int32_t>(i), Utf8(rows[i].first).Record(), rows[i].second);
  listColumnPressHeader(list, 0);
  EXPECT_EQ(ColumnTexts(list, 0), "a a1 a1x a2 b b1 b2");
  listColumnSortDirectionSetter(list, 0, -1);
  RuntimeListResort(list);
  EXPECT_EQ(ColumnTexts(list, 0), "b b2 b1 a a2 a1 a1x");
}

TEST_F(ListboxSort, TheSelectionFollowsTheRowsWithOneChangeEach) {
  ListWindow window(200, 120, Unsorted("d\nc\nb\na"));
  RuntimeObject* list = window.List();
  listSetSelected(list, 0, 1);
  listSetSelected(list, 1, 1);
  ResetListLog();
  listColumnPressHeader(list, 0);
  EXPECT_EQ(ColumnTexts(list, 0), "a b c d");
  EXPECT_FALSE(listGetSelected(list, 0));
  EXPECT_FALSE(listGetSelected(list, 1));
  EXPECT_TRUE(listGetSelected(list, 2));
  EXPECT_TRUE(listGetSelected(list, 3));
  EXPECT_EQ(ListLogText(), "HeaderPressed 0\nChange 3\nChange 2\n");  // re-selected from the last row up
}

TEST_F(ListboxSort, HeaderPressedTrueStopsTheSortColumnEventAndTheSort) {
  ListWindow window(200, 120, Unsorted("b\na"));
  RuntimeObject* list = window.List();
  ListLog().headerPressedHandled = true;
  ListLog().sortColumn = [](RuntimeObject*, int32_t column) {
    ListLog().log.push_back("SortColumn " + std::to_string(column));
    return false;
  };
  listColumnPressHeader(list, 0);
  EXPECT_EQ(ListLogText(), "HeaderPressed 0\n");
  EXPECT_EQ(ColumnTexts(list, 0), "b a");
}

TEST_F(ListboxSort, SortColumnTrueStopsOnlyTheSort) {
  ListWindow window(200, 120, Unsorted("b\na"));
  RuntimeObject* list = window.List();
  listSetSelected(list, 1, 1);
  ResetListLog();
  ListLog().sortColumn = [](RuntimeObject*, int32_t column) {
    ListLog().log.push_back("SortColumn " + std::to_string(column));
    return true;
  };
  listColumnPressHeader(list, 0);
  EXPECT_EQ(ColumnTexts(list, 0), "b a");
  EXPECT_EQ(ListLogText(), "HeaderPressed 0\nSortColumn 0\nChange 1\n");  // the selection is still rebuilt
  EXPECT_EQ(listSortedColumnGetter(list), 0);
}

TEST_F(ListboxSort, CompareRowsZeroFallsThroughInDescendingOrderOnly) {
  ListWindow window(200, 120, Unsorted("b\nc\na"));
  RuntimeObject* list = window.List();
  ListLog().compareRows = [](int32_t, int32_t, int32_t, int32_t* result) {
    *result = 0;
    return true;
  };
  RuntimeListResort(list);
  listSortedColumnSetter(list, 0, 0);
  RuntimeListResort(list);
  EXPECT_EQ(ColumnTexts(list, 0), "b c a");
  listColumnSortDirectionSetter(list, 0, -1);
  RuntimeListResort(list);
  EXPECT_EQ(ColumnTexts(list, 0), "c b a");
}

// The handler orders by the number in column 1 and asks for another sort
// on the way, which is ignored.
TEST_F(ListboxSort, CompareRowsDecidesAndASortAskedForMeanwhileDoesNothing) {
  ListWindow window(200, 120, Unsorted("x\t10\ny\t9\nz\t100"));
  RuntimeObject* list = window.List();
  static RuntimeObject* sorted = list;
  sorted = list;
  int32_t sorts = 0;
  ListLog().sortColumn = [&sorts](RuntimeObject*, int32_t) {
    ++sorts;
    return false;
  };
  ListLog().compareRows = [](int32_t row1, int32_t row2, int32_t column, int32_t* result) {
    RuntimeListResort(sorted);
    *result = std::stoi(Text(listGetCell(sorted, row1, 1))) - std::stoi(Text(listGetCell(sorted, row2, 1)));
    return true;
  };
  listSortedColumnSetter(list, 0, 1);
  RuntimeListResort(list);
  EXPECT_EQ(ColumnTexts(list, 0), "y x z");
  EXPECT_EQ(sorts, 1);
}

// Folders of different sizes between lone rows, with equal sort texts told
// apart by their ids in column 1: the order is the one the exchange of row
// blocks used to give, ties included.
TEST_F(ListboxSort, UnequalFoldersAndTiesKeepTheirOrder) {
  ListWindow window(200, 120, [](RuntimeObject* list) {
    listColumnCountSetter(list, 0, 2);
    listSortedColumnSetter(list, 0, -1);
    listHierarchicalSetter(list, 0, 1);
  });
  RuntimeObject* list = window.List();
  const std::vector<std::pair<const char*, int32_t>> rows = {
      {"m", 0}, {"z", 1}, {"a", 1}, {"q", 2}, {"b", 2}, {"q", 2}, {"z", 1}, {"c", 0}, {"m", 0},
      {"b", 1}, {"a", 0}, {"c", 0}, {"x", 1}, {"x", 1}, {"m", 0}, {"a", 0}, {"a", 1}, {"a", 2}};
  for (size_t i = 0; i < rows.size(); ++i) {
    int32_t row = static_cast<int32_t>(i);
    RuntimeListInsertRow(list, row, Utf8(rows[i].first).Record(), rows[i].second);
    listSetCell(list, row, 1, Utf8(std::to_string(row).c_str()).Record());
  }
  listColumnPressHeader(list, 0);
  EXPECT_EQ(ColumnTexts(list, 1), "10 15 16 17 7 11 12 13 14 0 2 4 5 3 6 1 8 9");
  listColumnSortDirectionSetter(list, 0, -1);
  RuntimeListResort(list);
  EXPECT_EQ(ColumnTexts(list, 1), "14 0 6 1 2 5 3 4 8 9 7 11 12 13 10 15 16 17");
}

// The window closes on the first comparison: the sort asks nothing more,
// selects nothing again, and the list goes with its window.
TEST_F(ListboxSort, ACompareRowsHandlerThatClosesTheWindowIsAskedNoMore) {
  ListWindow window(200, 120, Unsorted("d\t4\nc\t3\nb\t2\na\t1"));
  RuntimeObject* list = window.List();
  listColumnSortDirectionSetter(list, 1, 1);
  listSetSelected(list, 0, 1);
  ResetListLog();
  int32_t asked = 0;
  RuntimeObject* closing = window.Window();
  ListLog().compareRows = [&](int32_t, int32_t, int32_t, int32_t* result) {
    if (++asked == 1) RuntimeCloseWindow(closing);
    *result = 1;
    return true;
  };
  listColumnPressHeader(list, 1);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(ListLogText(), "HeaderPressed 1\n") << "no Change from selecting again";
  EXPECT_EQ(window.Pane(), nullptr);
}

}  // namespace
