// The DataControl's record logic over the fake engine: opening, counting,
// moving, filling the bound controls, writing them back, adding and deleting.
#include "DataControlFixture.h"
#include "app/loop/Focus.h"
#include "app/themes/PlatformTraits.h"
#include "core/exceptions/Raise.h"
#include "database/datacontrol/CursorExports.h"
#include "strings/encodings/EncodingObjects.h"
#include "support/CaseName.h"

namespace {

// The engine's hooks take lambdas without captures, so they reach the running fixture's fake
// through this global. The fixture sets it before it installs a hook and clears it when it ends.
FakeEngine* gFake = nullptr;
RecordSet* gClosing = nullptr;  // closed by the engine on its second step
// The fake's own step function, saved before a test replaces it, so that the replacement can still
// make the real step.
uint32_t (*gNextRow)(uint32_t) = nullptr;
int gSteps = 0;

// Keeps printable ASCII and turns other bytes into \x and two hex digits, so the byte 0xEB logs as
// \xEB. Reading each byte as unsigned keeps c >> 4 within the digits for bytes from 0x80 up.
std::string Hex(const std::string& bytes) {
  std::string out;
  for (unsigned char c : bytes) {
    const char digits[] = "0123456789ABCDEF";
    out += c >= 0x20 && c < 0x7F ? std::string(1, char(c)) : std::string("\\x") + digits[c >> 4] + digits[c & 15];
  }
  return out;
}

// Rows of a single text column, one for each name in order.
std::vector<FakeRow> Names(std::initializer_list<const char*> names) {
  std::vector<FakeRow> rows;
  for (const char* name : names) rows.push_back({TextValue(name)});
  return rows;
}

// Adds update and commit hooks that write to the fake's log, so a test can compare the order of
// writes with the selects and cursor closes logged there too.
struct DataControlRecords : DataControlFixture {
  DataControlRecords() {
    gFake = &fake;
    fake.cursor.update = [](uint32_t, DBPendingEdit* edit) {
      // The engine gets the edits of one update as a linked list, which gives one log line for
      // each changed column.
      for (; edit; edit = edit->next)
        gFake->log.push_back("update " + std::to_string(edit->column) + " type " + std::to_string(edit->type) +
                             " " + Hex(Text(MORVstring(edit->value))));
    };
    fake.engine.commit = [](uint32_t) { gFake->log.push_back("commit"); };
  }
  ~DataControlRecords() override { gFake = nullptr; }
  // Counts from 1, and is 0 while no record set is open.
  int32_t Row() { return DataControlRow(dataControl); }
};

// Without a rowCount hook the control counts by stepping to the end. That uses up cursor 1, so it
// is closed and the same select opens another on the first row. The log is cleared after this, so
// the empty log at the end shows that asking for the count again touches no cursor.
TEST_F(DataControlRecords, AFirstCountWithoutTheEnginesCountWalksAndRunsTheQueryAgainThenStaysCached) {
  Open({"name"}, Names({"a", "b", "c"}));
  EXPECT_EQ(FakeLog(), "sqlSelect select * from t\ncursor close 1\nsqlSelect select * from t\n");
  fake.log.clear();
  EXPECT_EQ(DataControlRowCount(dataControl), 3);
  EXPECT_EQ(DataControlRow(dataControl), 1);
  EXPECT_TRUE(DataControlPaneOf(dataControl)->CanGoForward());
  EXPECT_FALSE(DataControlPaneOf(dataControl)->CanGoBack());
  EXPECT_EQ(FakeLog(), "") << "the count is cached";
}

// With a rowCount hook the first cursor stays open: one select and no close, against two selects
// in the test before.
TEST_F(DataControlRecords, AnEnginesOwnCountIsTakenWithoutAWalk) {
  fake.cursor.rowCount = [](uint32_t) { return int32_t{3}; };
  Open({"name"}, Names({"a", "b", "c"}));
  EXPECT_EQ(DataControlRowCount(dataControl), 3);
  EXPECT_EQ(FakeLog(), "sqlSelect select * from t\n");
}

// Follows one bound field through the moves over five rows, with rows counted from 1, so row 4
// shows "r3". A move to row 0 and a step past row 5 both leave the row as it was.
TEST_F(DataControlRecords, MovesFillTheBoundControlsAndTellReposition) {
  RuntimeObject* name = Bind("Name", "name", BoundKind::EditField);
  Open({"name"}, Names({"r0", "r1", "r2", "r3", "r4"}));
  EXPECT_EQ(BoundText(name), "r0");
  DataControlMoveTo(dataControl, 0);  // nothing
  EXPECT_EQ(Row(), 1);
  DataControlMoveTo(dataControl, 4);
  EXPECT_EQ(BoundText(name), "r3");
  EXPECT_EQ(Row(), 4);
  fake.log.clear();
  events.clear();
  DataControlMovePrev(dataControl);  // the engine has no prevRow: the query runs again, two steps on
  EXPECT_EQ(FakeLog(), "cursor close 3\nsqlSelect select * from t\n");
  // Back from row 4 to row 3: the new cursor starts on "r0" and two steps bring it to "r2".
  EXPECT_EQ(BoundText(name), "r2");
  EXPECT_EQ(Events(), "Reposition 3\n");
  DataControlMoveLast(dataControl);
  EXPECT_EQ(BoundText(name), "r4");
  EXPECT_FALSE(DataControlPaneOf(dataControl)->CanGoForward());
  DataControlMoveNext(dataControl);  // already last
  EXPECT_EQ(Row(), 5);
  DataControlMoveFirst(dataControl);
  EXPECT_EQ(BoundText(name), "r0");
  EXPECT_FALSE(DataControlPaneOf(dataControl)->CanGoBack());
  EXPECT_TRUE(DataControlPaneOf(dataControl)->CanGoForward());
}

// MoveFirst takes one of two ways. With the field untouched it calls the engine's firstRow. With
// an edit waiting it asks Validate first; the true answer keeps the edit out of the log, yet the
// row is reached by a new select and not by firstRow.
TEST_F(DataControlRecords, ATrueValidateOnUpdateWritesNothingYetMoveFirstRunsTheQueryAgain) {
  fake.cursor.firstRow = [](uint32_t) { gFake->log.push_back("firstRow"); };
  RuntimeObject* name = Bind("Name", "name", BoundKind::EditField);
  Open({"name"}, Names({"a", "b", "c"}));
  DataControlMoveNext(dataControl);
  fake.log.clear();
  DataControlMoveFirst(dataControl);
  EXPECT_EQ(FakeLog(), "firstRow\n") << "nothing to write: the engine moves";
  DataControlMoveNext(dataControl);
  SetBoundText(name, "B");
  // Validate gets 1 for an update here; the tests below see 0 for an added record and 2 for a
  // deletion.
  answers["Validate"] = true;
  fake.log.clear();
  events.clear();
  DataControlMoveFirst(dataControl);
  EXPECT_EQ(Events(), "Validate 1\nReposition 1\n");
  EXPECT_EQ(FakeLog(), "cursor close 2\nsqlSelect select * from t\n");
}

// Only columns 0 and 2 reach the engine, since the city was left alone. Text goes out in the
// control's encoding: the two UTF-8 bytes C3 AB of the name become the single Latin-1 byte EB. The
// check box writes the word "false" over "TRUE".
TEST_F(DataControlRecords, UpdateWritesOnlyChangedFieldsInTheEncodingAndCommits) {
  fake.updateCondition = "rowid = 1";
  RuntimeObject* name = Bind("Name", "name", BoundKind::EditField);
  RuntimeObject* city = Bind("City", "city", BoundKind::Label);
  RuntimeObject* flag = Bind("Flag", "flag", BoundKind::CheckBox);
  RuntimeObject* latin1 = GetEncodingObjectFromCode(0x0500);
  DataControlEncodingSetter(dataControl, 0, latin1);
  RuntimeUnlockObject(latin1);
  Open({"name", "city", "flag"}, {{TextValue("ann"), TextValue("Paris"), TextValue("TRUE")}});
  EXPECT_TRUE(BoundFieldFieldsOf(flag)->value);
  EXPECT_EQ(BoundText(city), "Paris");
  // Filling the controls must not count as an edit, even though "TRUE" was turned into a checked
  // state on the way.
  EXPECT_FALSE(DataControlPaneOf(dataControl)->BoundControlsChanged());
  DataControlUpdateRecord(dataControl);
  EXPECT_EQ(Events(), "") << "nothing changed: nothing asked, nothing written";
  SetBoundText(name, "Zo\xC3\xAB");
  BoundFieldFieldsOf(flag)->value = 0;
  // Makes the update end with a commit, which the log shows after both column writes.
  DataControlCommitSetter(dataControl, 0, 1);
  fake.log.clear();
  events.clear();
  DataControlUpdateRecord(dataControl);
  EXPECT_EQ(FakeLog(), "update 0 type 255 Zo\\xEB\nupdate 2 type 255 false\ncommit\n");
  EXPECT_EQ(Events(), "Validate 1\nUpdate 0\n");
  (void)city;
}

// The record set is closed under the control while it steps through the rows to count them. The
// count ends with the 2 rows reached instead of 4, the exception is recorded, and a new cursor
// replaces the closed one.
TEST_F(DataControlRecords, ARecordSetClosedDuringACountRaisesAndTheQueryRunsAgain) {
  Open({"name"}, Names({"a", "b", "c", "d"}));
  DataControlTableNameSetter(dataControl, 0, Str("t").Record());  // counted again on the next ask
  gClosing = DataControlPaneOf(dataControl)->Cursor();
  // Has to be read before the hook is replaced below; read afterwards, it would hold the
  // replacement, which would then call itself without end.
  gNextRow = fake.cursor.nextRow;
  gSteps = 0;
  fake.cursor.nextRow = [](uint32_t cursor) -> uint32_t {
    uint32_t more = gNextRow(cursor);
    // The real step is made first and its answer passed on, so the engine still reports a further
    // row and the count has to notice the closing by itself.
    if (++gSteps == 2) cursorClose(gClosing);
    return more;
  };
  // Drops what an earlier test may have raised, so the message compared below comes from this
  // count.
  ClearLastRaisedException();
  fake.log.clear();
  EXPECT_EQ(DataControlRowCount(dataControl), 2);
  EXPECT_STREQ(LastRaisedException().message, "RecordSet was closed");
  EXPECT_EQ(FakeLog(), "cursor close 3\nsqlSelect select * from t\n");
  EXPECT_EQ(DataControlPaneOf(dataControl)->Cursor()->cursor, 4u) << "open again";
}

// The text stored in the field and whether the box shows it as checked.
struct CheckCase {
  const char* name;
  const char* field;
  bool shown;
};

class CheckBoxFill : public DataControlRecords, public testing::WithParamInterface<CheckCase> {};

// Showing and writing follow different rules. "1" shows a checked box, but unchecking it is no
// change to write, while checking a box over "False" is one, as the comparison ignores case.
TEST_P(CheckBoxFill, ShowsTrueForTrueTOrANonZeroNumberAndWritesNothingWhenLeft) {
  RuntimeObject* flag = Bind("Flag", "flag", BoundKind::CheckBox);
  Open({"flag"}, {{TextValue(GetParam().field)}});
  EXPECT_EQ(BoundFieldFieldsOf(flag)->value != 0, GetParam().shown);
  EXPECT_FALSE(DataControlPaneOf(dataControl)->BoundControlsChanged());
  BoundFieldFieldsOf(flag)->value = !GetParam().shown;
  bool overTrueOrFalse = Str(GetParam().field).EqualsCStringNoCase("true") ||
                         Str(GetParam().field).EqualsCStringNoCase("false");
  EXPECT_EQ(DataControlPaneOf(dataControl)->BoundControlsChanged(), overTrueOrFalse)
      << "a check box writes only over \"true\" or \"false\"";
}

// " -3" covers a leading space and a sign, and "yes" shows that not every affirmative word counts
// as true.
INSTANTIATE_TEST_SUITE_P(Table, CheckBoxFill,
                         testing::Values(CheckCase{"true", "true", true}, CheckCase{"capital T", "T", true},
                                         CheckCase{"one", "1", true}, CheckCase{"negative", " -3", true},
                                         CheckCase{"zero", "0", false}, CheckCase{"false", "False", false},
                                         CheckCase{"yes", "yes", false}, CheckCase{"empty", "", false}),
                         CaseName());

// The expected logs list the controls in the reverse of the order they were bound. The label gets
// its text but no Enabled or Editable call.
TEST_F(DataControlRecords, ALockedRecordOrReadOnlyMakesEditFieldsReadOnlyAndDisablesTheOthers) {
  Bind("Name", "name", BoundKind::EditField);
  Bind("City", "city", BoundKind::Label);
  Bind("Flag", "flag", BoundKind::CheckBox);
  Open({"name", "city", "flag"}, {{TextValue("ann"), TextValue("Paris"), TextValue("t")}});
  kinds.Log().clear();
  fake.errorCode = 5;  // the engine reports an error once the record is in edit mode
  DataControlRepopulateData(dataControl);
  EXPECT_EQ(kinds.LogText(),
            "Flag Enabled false\nFlag ShowValue true\nCity ShowText Paris\nName Editable false\nName ShowText ann\n");
  // With the error gone, filling again gives the controls back, so the lock does not outlast the
  // fill that found it.
  fake.errorCode = 0;
  kinds.Log().clear();
  DataControlRepopulateData(dataControl);
  EXPECT_EQ(kinds.LogText(),
            "Flag Enabled true\nFlag ShowValue true\nCity ShowText Paris\nName Editable true\nName ShowText ann\n");
  kinds.Log().clear();
  // The setter fills the controls again by itself, so no RepopulateData call is needed here.
  DataControlReadOnlySetter(dataControl, 0, 1);
  EXPECT_EQ(kinds.LogText(),
            "Flag Enabled false\nFlag ShowValue true\nCity ShowText Paris\nName Editable false\nName ShowText ann\n");
}

// A false answer to Insert leaves the insertion to the control, which hands the engine a linked
// list of columns built from the bound controls. The log is searched in parts, so the order of the
// columns is left open.
TEST_F(DataControlRecords, AddNewWithAFalseInsertLeavesOneTextColumnPerBoundControlAndEmptiesThem) {
  fake.engine.insertRecord = [](uint32_t, StringRecord* table, DBRecordColumn* column) {
    std::string line = "insert " + Text(MORVstring(table));
    for (; column; column = column->next)
      line += " " + Text(MORVstring(column->name)) + "=" + Text(MORVstring(column->value)) + "/" +
              std::to_string(column->type);
    gFake->log.push_back(line);
  };
  RuntimeObject* name = Bind("Name", "name", BoundKind::EditField);
  RuntimeObject* flag = Bind("Flag", "flag", BoundKind::CheckBox);
  Open({"name", "flag"}, {{TextValue("ann"), TextValue("0")}});
  SetBoundText(name, "bob");
  BoundFieldFieldsOf(flag)->value = 1;
  fake.log.clear();
  events.clear();
  DataControlAddNewRecord(dataControl);
  EXPECT_EQ(Events(), "Validate 0\nInsert 0\n");
  std::string log = FakeLog();
  EXPECT_NE(log.find("insert t "), std::string::npos) << log;
  EXPECT_NE(log.find(" flag=true/5"), std::string::npos) << log;
  EXPECT_NE(log.find(" name=bob/5"), std::string::npos) << log;
  EXPECT_EQ(BoundText(name), "");
  EXPECT_FALSE(BoundFieldFieldsOf(flag)->value);
  EXPECT_EQ(Row(), 0) << "no record set is open";
  // Only the engine's log is checked for the cancelled record: no insertion and no select.
  answers["Validate"] = true;
  fake.log.clear();
  DataControlAddNewRecord(dataControl);
  EXPECT_EQ(FakeLog(), "") << "a true Validate cancels";
}

// Row 3 of 3 goes, so the control lands on row 2 of 2. The log holds nothing but deleteRow:
// neither the new row nor the lower count takes another select. Reposition is told before Delete.
TEST_F(DataControlRecords, DeletingTheLastRowMovesBackOneAndLowersTheCount) {
  fake.cursor.deleteRow = [](uint32_t) { gFake->log.push_back("deleteRow"); };
  Open({"name"}, Names({"a", "b", "c"}));
  DataControlMoveLast(dataControl);
  fake.log.clear();
  events.clear();
  DataControlDeleteRecord(dataControl);
  EXPECT_EQ(FakeLog(), "deleteRow\n");
  EXPECT_EQ(Events(), "Validate 2\nReposition 2\nDelete 0\n");
  EXPECT_EQ(DataControlRowCount(dataControl), 2);
  EXPECT_EQ(Row(), 2);
}

// Unlike AddNewRecord this inserts nothing: it lets go of the record set and leaves empty controls
// to type in. The bar is checked to be live beforehand, so its dead buttons afterwards are the
// work of this call.
TEST_F(DataControlRecords, ANewRecordEmptiesTheControlsAndTheBar) {
  RuntimeObject* name = Bind("Name", "name", BoundKind::EditField);
  DataControlPane* pane = Open({"name"}, Names({"a", "b"}));
  ASSERT_TRUE(pane->CanGoForward());
  DataControlNewRecord(dataControl);
  EXPECT_EQ(BoundText(name), "");
  EXPECT_FALSE(pane->CanGoForward() || pane->CanGoBack());
  EXPECT_EQ(pane->Cursor(), nullptr);
  EXPECT_EQ(DataControlRowCount(dataControl), 0);
}

// The field list comes from the table's schema, not from the query: it has two fields where the
// rows have one column. Fields count from 0, and an index outside the list gives null.
TEST_F(DataControlRecords, TheQueryRunsForTableNameDatabaseAndRunQueryButNotForSQLQuery) {
  fake.AnswerFieldSchema({"id", "name"});
  Open({"name"}, Names({"a"}));
  EXPECT_EQ(DataControlFieldCount(dataControl), 2);
  EXPECT_EQ(Text(DataControlGetField(dataControl, 1)), "name");
  EXPECT_EQ(DataControlGetField(dataControl, 2), nullptr);
  EXPECT_EQ(DataControlGetField(dataControl, -1), nullptr);
  fake.log.clear();
  // Setting the query only stores it; the table name setter then runs this new text.
  DataControlQuerySetter(dataControl, 0, Str("select name from t").Record());
  EXPECT_EQ(FakeLog(), "");
  DataControlTableNameSetter(dataControl, 0, Str("t").Record());
  EXPECT_EQ(FakeLog(), "fieldSchema t\ncursor close 4\ncursor close 2\nsqlSelect select name from t\n");
  fake.log.clear();
  DataControlDBSetter(dataControl, 0, &database->header);
  EXPECT_NE(FakeLog().find("sqlSelect"), std::string::npos);
  fake.log.clear();
  events.clear();
  DataControlRunQuery(dataControl);
  EXPECT_NE(FakeLog().find("sqlSelect"), std::string::npos);
  EXPECT_EQ(Events(), "Reposition 1\n");
}

// MakeRect16 takes top, left, bottom and right, so the bar is 200 wide and 20 high. Its buttons
// lie at 0 to 20, 20 to 40, 160 to 180 and 180 to 200: first, previous, next and last. A press at
// 165 and a release at 170 therefore hit the same button, while 100 lies in the caption's frame.
TEST_F(DataControlRecords, TheNavigatorMovesOnAReleaseOverThePressedButtonUnlessTheHandlerTakesIt) {
  ControlFieldsOf(dataControl)->bounds = MakeRect16(0, 0, 20, 200);
  RuntimeObject* name = Bind("Name", "name", BoundKind::EditField);
  DataControlPane* pane = Open({"name"}, Names({"a", "b", "c"}));
  EXPECT_EQ(pane->ButtonSize(), 20);
  pane->MouseDown(5, 5, 0);  // previous: dead on the first row
  EXPECT_EQ(pane->Pressed(), NavigatorButton::None);
  pane->MouseDown(165, 5, 0);
  EXPECT_EQ(pane->Pressed(), NavigatorButton::Next);
  EXPECT_EQ(CapturePane(), pane);
  // The test calls the pane's mouse methods directly, so it gives back the capture taken by the
  // press itself.
  ReleaseMouseCapture();
  pane->MouseUp(100, 5);  // released off the button
  EXPECT_EQ(pane->Pressed(), NavigatorButton::None);
  EXPECT_EQ(BoundText(name), "a");
  pane->MouseDown(165, 5, 0);
  pane->MouseUp(170, 8);
  EXPECT_EQ(BoundText(name), "b");
  answers["MoveNext"] = true;
  events.clear();
  pane->MouseDown(165, 5, 0);
  pane->MouseUp(170, 8);
  EXPECT_EQ(Events(), "MoveNext 0\n") << "a true answer cancels the move";
  EXPECT_EQ(BoundText(name), "b");
  ReleaseMouseCapture();
  DataControlMoveNext(dataControl);
  EXPECT_EQ(BoundText(name), "c") << "the exported moves ask no handler";
}

// Hot buttons need the first platform trait set, a live button and an enabled bar. Disabling the
// bar keeps the button that was hot, and only the mouse leaving clears it.
TEST_F(DataControlRecords, OnlyWithVisualStylesTheLiveButtonUnderTheMouseIsHot) {
  ControlFieldsOf(dataControl)->bounds = MakeRect16(0, 0, 20, 200);
  DataControlPane* pane = Open({"name"}, Names({"a", "b", "c"}));
  const PlatformTraits classic = {false, false}, themed = {true, false};
  OverridePlatformTraits(&classic);
  pane->MouseMove(165, 5);
  EXPECT_EQ(pane->Hover(), NavigatorButton::None) << "classic drawing has no hot buttons";
  OverridePlatformTraits(&themed);
  pane->MouseMove(5, 5);  // first: dead on the first row
  EXPECT_EQ(pane->Hover(), NavigatorButton::None);
  pane->MouseMove(185, 5);
  EXPECT_EQ(pane->Hover(), NavigatorButton::Last);
  pane->MouseMove(100, 5);
  EXPECT_EQ(pane->Hover(), NavigatorButton::None);
  pane->MouseMove(165, 5);
  pane->SetEnabled(false, true);
  pane->MouseMove(185, 5);
  EXPECT_EQ(pane->Hover(), NavigatorButton::Next) << "a disabled bar takes no new hot button";
  pane->MouseDown(185, 5, 0);
  EXPECT_EQ(pane->Pressed(), NavigatorButton::None) << "nor a press";
  pane->MouseExit();
  EXPECT_EQ(pane->Hover(), NavigatorButton::None);
  // The override is global and points at this test's locals, so it is taken back before they end.
  OverridePlatformTraits(nullptr);
}

struct ButtonSizeCase {
  const char* name;
  int32_t width, height, size;
};

class NavigatorButtons : public DataControlFixture, public testing::WithParamInterface<ButtonSizeCase> {};

// The size is the smallest of the height, 35 and a fifth of the width. For 60 by 40 these are 40,
// 35 and 12, so 12 wins. The bar starts at left 20, which puts previous at 32 to 44 and next at 56
// to 68. No query is run: the layout needs only the pane.
TEST_P(NavigatorButtons, AreAsWideAsTheBarIsHighUpTo35OrAFifthOfANarrowBar) {
  const ButtonSizeCase& c = GetParam();
  ControlFieldsOf(dataControl)->bounds = MakeRect16(10, 20, 10 + c.height, 20 + c.width);
  DataControlCreatePane(dataControl);
  DataControlPane* pane = DataControlPaneOf(dataControl);
  EXPECT_EQ(pane->ButtonSize(), c.size);
  EXPECT_EQ(pane->ButtonRect(NavigatorButton::Previous), MakeRect16(10, 20 + c.size, 10 + c.height, 20 + 2 * c.size));
  EXPECT_EQ(pane->ButtonRect(NavigatorButton::Next),
            MakeRect16(10, 20 + c.width - 2 * c.size, 10 + c.height, 20 + c.width - c.size));
}

// Each row lets a different limit decide: the height of 20, the cap of 35, and a fifth of 60.
INSTANTIATE_TEST_SUITE_P(Table, NavigatorButtons,
                         testing::Values(ButtonSizeCase{"wide and low", 200, 20, 20},
                                         ButtonSizeCase{"tall", 300, 100, 35}, ButtonSizeCase{"narrow", 60, 40, 12}),
                         CaseName());

}  // namespace
