/*
 * Drives a list through its exported functions and checks what a program would read back: counts,
 * cell texts, headings, widths, selection, tags and raised exceptions. Most tests open a window
 * whose callback prepares the list, then call exports on it; a few use a list without a pane to
 * see what works before one exists. Events go to a shared log and exceptions to a shared
 * last-raised record, so the fixture clears both before a test and some tests clear them again
 * between steps.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "core/exceptions/Raise.h"
#include "debugger/inspection/DebuggerObjects.h"
#include "listbox/object/ListboxExports.h"
#include "listbox/object/ListboxFields.h"
#include "listbox/pane/ListBoxPane.h"
#include "listbox/support/ListboxTestSupport.h"
#include "support/AssertionWatcher.h"
#include "support/CaseName.h"


namespace {

class ListboxTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetListLog();
    ClearLastRaisedException();
  }
  void TearDown() override { ResetListLog(); }
  // Tells only that something was raised since the last clear, so a test that checks several calls
  // has to clear between them.
  static bool Raised() { return LastRaisedException().count > 0; }
  static std::string LogText() {
    std::string text;
    for (const std::string& line : ListLog().log) text += line + "\n";
    return text;
  }
};

void SetInitialValue(RuntimeObject* list, const char* text) {
  RuntimeListInitialValueSetter(list, 0, Utf8(text).Record());
}

// A row or column of -1 asks for all of them: fields are joined by tabs and rows by CR LF.
std::string Cell(RuntimeObject* list, int32_t row, int32_t column) { return Text(listGetCell(list, row, column)); }

TEST_F(ListboxTest, StartsWithOneColumnHeadedZeroAndStoresPropertiesBeforeItsPane) {
  RuntimeObject* loose = NewPanelessList();
  // Counts are held between 1 and 64 rather than refused: 0 becomes 1 and 100 becomes 64. In the
  // same way a scroll position of -5 becomes 0.
  listColumnCountSetter(loose, 0, 0);
  EXPECT_EQ(listColumnCountGetter(loose), 1);
  listColumnCountSetter(loose, 0, 100);
  EXPECT_EQ(listColumnCountGetter(loose), 64);
  listScrollPositionSetter(loose, 0, -5);
  EXPECT_EQ(listScrollPositionGetter(loose), 0);
  listColumnWidthsSetter(loose, 0, Utf8("50, 2*").Record());
  EXPECT_EQ(Text(listColumnWidthsGetter(loose)), "50, 2*");
  EXPECT_EQ(listSelectionGetter(loose), -1);
  EXPECT_EQ(listLastIndexGetter(loose), -1);
  // Properties can be stored without a pane but rows cannot: the call is dropped and the count
  // stays 0.
  RuntimeListAddRow(loose, Utf8("ignored").Record());
  EXPECT_EQ(listCountGetter(loose), 0);
  RuntimeUnlockObject(loose);

  ListWindow window(200, 120, [](RuntimeObject* list) { listHierarchicalSetter(list, 0, 2); });
  RuntimeObject* list = window.List();
  ASSERT_NE(window.Pane(), nullptr);
  EXPECT_EQ(listColumnCountGetter(list), 1);
  EXPECT_EQ(Text(listGetHeading(list, 0)), "0");
  EXPECT_EQ(ListGetColumnTag(list, 0), nullptr);
  EXPECT_EQ(listCountGetter(list), 0);
  EXPECT_EQ(listSelectionGetter(list), -1);
  EXPECT_EQ(ListboxHierarchicalGetter(list), 2);  // the object keeps what it was given
}

TEST_F(ListboxTest, ColumnWidthsGiveTheRestOneStarAndReadBackJoined) {
  ListWindow window(304, 120, [](RuntimeObject* list) {
    // Four columns get only two widths here. Each column left over takes 1*, and the getter joins
    // the four with ", ".
    listColumnCountSetter(list, 0, 4);
    listColumnWidthsSetter(list, 0, Utf8("50, 2*").Record());
  });
  RuntimeObject* list = window.List();
  EXPECT_EQ(Text(listColumnWidthsGetter(list)), "50, 2*, 1*, 1*");

  // Widths are taken from the left until one fails. The 10 is already in place when abc raises,
  // and the 30 after it is not reached, so columns 1 and 2 keep 2* and 1*.
  listColumnWidthsSetter(list, 0, Utf8("10, abc, 30").Record());
  EXPECT_STREQ(LastRaisedException().message, "Unrecognized expression 'abc'");
  EXPECT_EQ(Text(listColumnWidthsGetter(list)), "10, 2*, 1*, 1*");
}

TEST_F(ListboxTest, CellsAppendRowsAndTextsBecomeRowsAndColumns) {
  ListWindow window;
  RuntimeObject* list = window.List();
  RuntimeListAddRow(list, Utf8("a").Record());
  RuntimeListAddRow(list, Utf8("b").Record());
  // Only rows 0 and 1 exist, so writing to row 5 appends rows 2 to 5 and the count becomes 6. The
  // tab splits the text into two fields, which also grows the list from one column to two.
  listSetCell(list, 5, -1, Utf8("x\ty").Record());
  EXPECT_EQ(listCountGetter(list), 6);
  EXPECT_EQ(Cell(list, 5, 1), "y");
  EXPECT_EQ(listColumnCountGetter(list), 2);

  // One row takes one line: the text after the first line end is dropped.
  listSetCell(list, 1, -1, Utf8("one\tline\r\nsecond").Record());
  EXPECT_EQ(Cell(list, 1, -1), "one\tline");

  std::string wide = "f0";
  for (int i = 1; i < 300; ++i) wide += "\tf" + std::to_string(i);
  // The column count stops at 64, yet the row keeps fields well past it: of the 300 fields, field
  // 254 can still be read and field 255 reads as empty.
  listSetCell(list, 0, -1, Utf8(wide.c_str()).Record());
  EXPECT_EQ(listColumnCountGetter(list), 64);
  EXPECT_EQ(Cell(list, 0, 254), "f254");
  EXPECT_EQ(Cell(list, 0, 255), "");

  listColumnCountSetter(list, 0, 3);
  RuntimeListAddRow(list, Utf8("first").Record());
  // The new row is row 6 and its middle field was not set. Joining keeps an empty place for it,
  // hence the two tabs in a row.
  listSetCell(list, 6, 2, Utf8("third").Record());
  EXPECT_EQ(Cell(list, 6, -1), "first\t\tthird");
}

TEST_F(ListboxTest, AWholeColumnPastTheLastGrowsTheListToItsLargestCount) {
  ListWindow window;
  RuntimeObject* list = window.List();
  // Row -1 writes to the whole column. Column 100 is accepted, but the list grows to 64 columns
  // and not to 101.
  listSetCell(list, -1, 100, Utf8("x").Record());
  EXPECT_FALSE(Raised());
  EXPECT_EQ(listColumnCountGetter(list), 64);

  listColumnCountSetter(list, 0, 2);
  listSetCell(list, -1, INT32_MAX, Utf8("x").Record());
  EXPECT_TRUE(Raised());
  EXPECT_EQ(listColumnCountGetter(list), 2);
  // The export refuses the largest column; the pane itself must still not overflow on it.
  ListboxPaneOf(list)->SetColumnText(INT32_MAX, MORVstring(Utf8("x").Record()));
  EXPECT_EQ(listColumnCountGetter(list), 64);
}

// The texts hold the same three rows of two fields and differ only in how a line ends; the name
// labels the case.
struct InitialCase {
  const char* name;
  const char* text;
};

class InitialValues : public ListboxTest, public testing::WithParamInterface<InitialCase> {};

TEST_P(InitialValues, EveryLineEndGivesTheSameRows) {
  ListWindow window(200, 120, [](RuntimeObject* list) {
    listColumnCountSetter(list, 0, 2);
    SetInitialValue(list, GetParam().text);
  });
  RuntimeObject* list = window.List();
  ASSERT_EQ(listCountGetter(list), 3);
  // Reading joins the rows with CR LF whichever line end the text came in with.
  EXPECT_EQ(Cell(list, -1, -1), "a\t1\r\nb\t2\r\nc\t3");
}

INSTANTIATE_TEST_SUITE_P(Table, InitialValues,
                         testing::Values(InitialCase{"CR", "a\t1\rb\t2\rc\t3"}, InitialCase{"LF", "a\t1\nb\t2\nc\t3"},
                                         InitialCase{"CR LF", "a\t1\r\nb\t2\r\nc\t3"}),
                         CaseName());

TEST_F(ListboxTest, WithAHeadingTheFirstLineHeadsTheColumns) {
  ListWindow window(200, 120, [](RuntimeObject* list) {
    listColumnCountSetter(list, 0, 2);
    // The heading is turned on before the text is set. Of the two lines the first then fills the
    // headings, and only "alpha" counts as a row.
    listHasHeadingSetter(list, 0, 1);
    SetInitialValue(list, "Name\tSize\nalpha\t1");
  });
  RuntimeObject* list = window.List();
  EXPECT_EQ(listCountGetter(list), 1);
  EXPECT_EQ(Text(listGetHeading(list, -1)), "Name\tSize");
}

TEST_F(ListboxTest, OpeningWithRequiresSelectionSelectsRowZeroWithoutChange) {
  ListWindow window(200, 120, [](RuntimeObject* list) {
    listRequiresSelectionSetter(list, 0, 1);
    SetInitialValue(list, "a\nb\nc");
  });
  EXPECT_EQ(listSelectionGetter(window.List()), 0);
  EXPECT_EQ(LogText(), "HeaderPressed 0\n");  // the sorted column, 0 by default, is pressed; no Change
}

TEST_F(ListboxTest, HeadingWithAValidSortedColumnPressesItsHeader) {
  ListWindow window(200, 120, [](RuntimeObject* list) { listColumnCountSetter(list, 0, 2); });
  RuntimeObject* list = window.List();
  listSortedColumnSetter(list, 0, 1);
  // Clearing the log here shows that the press comes from turning the heading on, not from setting
  // the sorted column.
  ResetListLog();
  listHasHeadingSetter(list, 0, 1);
  EXPECT_EQ(LogText(), "HeaderPressed 1\n");
}

TEST_F(ListboxTest, AChangeHandlerThatSelectsFiresNoNestedChange) {
  ListWindow window(200, 120, [](RuntimeObject* list) { SetInitialValue(list, "a\nb\nc"); });
  RuntimeObject* list = window.List();
  ResetListLog();
  // The handler selects row 2 while the Change for row 1 is still running. Its selection takes
  // effect, but it is not announced by a second Change.
  ListLog().change = [](RuntimeObject* changed) { listSelectionSetter(changed, 0, 2); };
  listSelectionSetter(list, 0, 1);
  EXPECT_EQ(LogText(), "Change 1\n");
  EXPECT_EQ(listSelectionGetter(list), 2);
}

// A handler removing the row being removed, or emptying the list, leaves
// each row deleted once; dropped columns release their tags.
TEST_F(ListboxTest, RemovalsInsideHandlersAndShrinkingColumnsReleaseEachObjectOnce) {
  ListWindow window(200, 120, [](RuntimeObject* list) { SetInitialValue(list, "a\nb\nc\nd"); });
  RuntimeObject* list = window.List();
  // The tags are runtime objects, so the count of live objects shows whether each was released.
  // This is the level the count must return to once all row tags are gone.
  int32_t before = RuntimeDebugObjectCount();
  for (int32_t row = 0; row < 4; ++row) {
    RuntimeObject* tag = NewPanelessList();
    ListSetRowTag(list, row, tag);
    // The list holds a reference of its own, so after this unlock the row alone keeps the tag
    // alive. The count of before + 4 confirms it.
    RuntimeUnlockObject(tag);
  }
  EXPECT_EQ(RuntimeDebugObjectCount(), before + 4);

  // Row 1 is selected so that removing it changes the selection and runs the handler, which asks
  // for row 1 to be removed again. Just one row and one tag may go: four rows become three.
  listSelectionSetter(list, 0, 1);
  ListLog().change = [](RuntimeObject* changed) { RuntimeRemoveRow(changed, 1); };
  RuntimeRemoveRow(list, 1);
  EXPECT_EQ(listCountGetter(list), 3);
  EXPECT_EQ(RuntimeDebugObjectCount(), before + 3);

  listSelectionSetter(list, 0, 0);
  // Now the handler empties the whole list while row 0 is being removed. The three tags left must
  // all be released, and the outer removal must cope with finding no rows.
  ListLog().change = [](RuntimeObject* changed) { RuntimeListEmpty(changed); };
  RuntimeRemoveRow(list, 0);
  EXPECT_EQ(listCountGetter(list), 0);
  EXPECT_EQ(RuntimeDebugObjectCount(), before);
  ListLog().change = nullptr;

  listColumnCountSetter(list, 0, 3);
  for (int32_t column = 0; column < 3; ++column) {
    RuntimeObject* tag = NewPanelessList();
    ListSetColumnTag(list, column, tag);
    RuntimeUnlockObject(tag);
  }
  // Columns 1 and 2 go and take their tags with them. Column 0 keeps its tag, which is the one
  // object above the starting level.
  listColumnCountSetter(list, 0, 1);
  EXPECT_EQ(RuntimeDebugObjectCount(), before + 1);
}

TEST_F(ListboxTest, ExportsCheckTheirIndices) {
  ListWindow window(200, 120, [](RuntimeObject* list) { SetInitialValue(list, "a\nb\nc"); });
  RuntimeObject* list = window.List();
  // A position outside the rows is moved to the nearest end instead of raising: 1000 puts the row
  // at index 3, after the three present, and -5 puts it at row 0.
  RuntimeListInsertRow(list, 1000, Utf8("end").Record(), 0);
  EXPECT_EQ(listLastIndexGetter(list), 3);
  RuntimeListInsertRow(list, -5, Utf8("start").Record(), 0);
  EXPECT_EQ(Text(RuntimeGetRow(list, 0)), "start");

  // By now the list has five rows and one column. The limits differ by call: a cell may be written
  // up to column 255, the column getter and the edit call accept the index equal to the count, and
  // pressing a header does not.
  struct Case {
    const char* name;
    std::function<void()> call;
    bool raises;
  } cases[] = {
      {"cell column 300", [&] { listSetCell(list, 0, 300, Utf8("x").Record()); }, true},
      {"cell column 255", [&] { listSetCell(list, 0, 255, Utf8("x").Record()); }, false},
      {"check column 300", [&] { listCellCheckGetter(list, 0, 300); }, true},
      {"row past the rows", [&] { RuntimeRemoveRow(list, 5); }, true},
      {"edit at the count", [&] { listEditCell(list, 0, 1); }, false},
      {"press at the count", [&] { listColumnPressHeader(list, 1); }, true},
      {"column getter at the count", [&] { RuntimeUnlockObject(listColumnGetter(list, 1)); }, false},
      {"heading at -2", [&] { StringRelease(listGetHeading(list, -2)); }, true},
  };
  for (const Case& c : cases) {
    // Without this an exception from one case would count for the cases after it.
    ClearLastRaisedException();
    c.call();
    EXPECT_EQ(Raised(), c.raises) << c.name;
  }

  ClearLastRaisedException();
  // The setter raises because there is no column 7, yet the field keeps the 7.
  listSortedColumnSetter(list, 0, 7);
  EXPECT_TRUE(Raised());
  EXPECT_EQ(ListboxFieldsOf(list)->sortedColumn, 7);

  // State 2 also reads as checked through the plain check getter. Row 2 was not touched, so its
  // state is still 0.
  ListCellStateSetter(list, 1, 0, 2);
  EXPECT_TRUE(listCellCheckGetter(list, 1, 0));
  EXPECT_EQ(ListCellStateGetter(list, 2, 0), 0);
}

TEST_F(ListboxTest, AtSixtyFourColumnsTheCountIsOutOfBounds) {
  ListWindow window(200, 120, [](RuntimeObject* list) {
    listColumnCountSetter(list, 0, 64);
    SetInitialValue(list, "a");
  });
  RuntimeObject* list = window.List();
  // On a one-column list the getter and the edit call took the index equal to the count. At 64
  // columns that index is past the largest column allowed, so it raises, and 63 is the last that
  // works.
  for (auto& call : std::initializer_list<std::function<void()>>{
           [&] { RuntimeUnlockObject(listColumnGetter(list, 64)); }, [&] { listEditCell(list, 0, 64); },
           [&] { listColumnSortDirectionGetter(list, 64); }}) {
    ClearLastRaisedException();
    call();
    EXPECT_TRUE(Raised());
  }
  ClearLastRaisedException();
  RuntimeUnlockObject(listColumnGetter(list, 63));
  EXPECT_FALSE(Raised());
}

TEST_F(ListboxTest, TheAllColumnsReaderGivesTheDefaults) {
  ListWindow window;
  // Index -1 gives an object that stands for all the columns. The caller holds a reference to it
  // and unlocks it at the end.
  RuntimeObject* col = listColumnGetter(window.List(), -1);
  ASSERT_NE(col, nullptr);
  ListColumnFields* fields = ListColumnFieldsOf(col);
  // Text is elsewhere given strings that the getters hand over, with no release after it. These
  // strings still belong to the column's fields, so they are retained first.
  EXPECT_EQ(Text(StringRetain(fields->widthExpression)), "0");
  EXPECT_EQ(Text(StringRetain(fields->maxWidthExpression)), "-1");
  EXPECT_EQ(fields->maxWidthActual, -1);
  RuntimeUnlockObject(col);
}

TEST_F(ListboxTest, GeometryWithoutAPaneIsReported) {
  RuntimeObject* loose = NewPanelessList();
  AssertionWatcher watcher;
  // The call answers -1, the same as for no row, and the missing pane shows only as a single
  // report that contains "lb".
  EXPECT_EQ(listRowFromXY(loose, 1, 1), -1);
  ASSERT_EQ(watcher.Reports().size(), 1u);
  EXPECT_NE(watcher.Reports()[0].find("lb"), std::string::npos);
  RuntimeUnlockObject(loose);
}

}  // namespace
