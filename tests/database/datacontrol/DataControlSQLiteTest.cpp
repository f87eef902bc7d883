// A DataControl over a SQLite table through the plugin: the field names from
// its schema, each kind filled from its field, edits written back by rowid,
// new records inserted.
#include <functional>

#include "../SQLitePlugin.h"
#include "DataControlFixture.h"
#include "support/TestFolder.h"

extern "C" {
void databaseSQLExecute(Database*, StringRecord*);
RecordSet* databaseSQLSelect(Database*, StringRecord*);
uint8_t cursorEOFGetter(RecordSet*);
void cursorMoveNext(RecordSet*);
DatabaseField* cursorGetFieldByIndex(RecordSet*, int32_t);
StringRecord* cursorFieldStringValueGetter(DatabaseField*);
}

namespace {

struct DataControlSQLite : DataControlFixture {
  void SetUp() override {
    ASSERT_TRUE(StartSQLitePluginOnce());
    Database* sqlite = OpenSQLiteDatabase(folder.Utf8(L"people.db"));
    ASSERT_NE(sqlite, nullptr);
    UseDatabase(sqlite);
    Execute("create table people(id integer primary key, name text, city text, member text)");
    Execute("insert into people(name, city, member) values ('Ann', 'Paris', 'true'), ('Bob', 'Rome', '1'), "
            "('Cy', 'Oslo', 'false')");
    name = Bind("Name", "NAME", BoundKind::EditField);  // fields match ignoring case
    city = Bind("City", "city", BoundKind::Label);
    member = Bind("Member", "member", BoundKind::CheckBox);
  }
  void Execute(const char* sql) { databaseSQLExecute(database, Str(sql).Record()); }
  // Every row's columns joined by "|", rows by ";".
  std::string Rows(const char* sql) {
    RecordSet* recordSet = databaseSQLSelect(database, Str(sql).Record());
    std::string out;
    for (; recordSet && !cursorEOFGetter(recordSet); cursorMoveNext(recordSet)) {
      if (!out.empty()) out += ";";
      for (int32_t i = 1; DatabaseField* field = cursorGetFieldByIndex(recordSet, i); ++i) {
        out += (i > 1 ? "|" : "") + Text(cursorFieldStringValueGetter(field));
        RuntimeUnlockObject(&field->header);
      }
    }
    if (recordSet) RuntimeUnlockObject(&recordSet->header);
    return out;
  }
  std::string Shown() {
    return BoundText(name) + "|" + BoundText(city) + "|" + (BoundFieldFieldsOf(member)->value ? "true" : "false");
  }
  TestFolder folder;
  RuntimeObject* name = nullptr;
  RuntimeObject* city = nullptr;
  RuntimeObject* member = nullptr;
};

TEST_F(DataControlSQLite, ShowsEachKindsFieldAndWritesEditsBackByRow) {
  OpenQuery("people", "select * from people order by id");
  EXPECT_EQ(DataControlFieldCount(dataControl), 4);
  EXPECT_EQ(Text(DataControlGetField(dataControl, 3)), "member");
  EXPECT_EQ(DataControlRowCount(dataControl), 3);
  EXPECT_EQ(Shown(), "Ann|Paris|true");
  DataControlMoveNext(dataControl);
  EXPECT_EQ(Shown(), "Bob|Rome|true") << "a non-zero number checks the box";
  SetBoundText(name, "Bea");
  SetBoundText(city, "Turin");
  BoundFieldFieldsOf(member)->value = 0;  // over "1": not written
  DataControlMoveNext(dataControl);
  EXPECT_EQ(Shown(), "Cy|Oslo|false");
  BoundFieldFieldsOf(member)->value = 1;  // over "false": written
  DataControlMoveFirst(dataControl);
  EXPECT_EQ(Shown(), "Ann|Paris|true");
  EXPECT_EQ(Rows("select name, city, member from people order by id"),
            "Ann|Paris|true;Bea|Turin|1;Cy|Oslo|true");
  EXPECT_EQ(events, std::vector<std::string>({"Reposition 2", "Validate 1", "Update 0", "Reposition 3",
                                              "Validate 1", "Update 0", "Reposition 1"}));
}

TEST_F(DataControlSQLite, AddNewInsertsTheBoundControlsAsARowAndTheQueryShowsIt) {
  OpenQuery("people", "select * from people order by id");
  answers["Insert"] = true;  // the controls keep what was inserted
  SetBoundText(name, "Dee");
  SetBoundText(city, "Bern");
  BoundFieldFieldsOf(member)->value = 0;
  DataControlAddNewRecord(dataControl);
  EXPECT_EQ(Shown(), "Dee|Bern|false");
  EXPECT_EQ(DataControlRow(dataControl), 0);
  DataControlRunQuery(dataControl);
  DataControlMoveTo(dataControl, 4);
  EXPECT_EQ(Shown(), "Dee|Bern|false");
  EXPECT_EQ(DataControlRowCount(dataControl), 4);
  EXPECT_EQ(Rows("select id, name, city, member from people where id = 4"), "4|Dee|Bern|false");
}

// Every way to the last row of a SQLite record set, whose engine cannot
// count ahead, leaves the forward buttons dead and the back ones live.
TEST_F(DataControlSQLite, EveryWayToTheLastRowShowsItAsLast) {
  struct Way {
    const char* name;
    std::function<void(RuntimeObject*)> go;
  };
  const Way ways[] = {
      {"MoveLast", [](RuntimeObject* d) { DataControlMoveLast(d); }},
      {"MoveNext twice", [](RuntimeObject* d) { DataControlMoveNext(d), DataControlMoveNext(d); }},
      {"MoveTo 3", [](RuntimeObject* d) { DataControlMoveTo(d, 3); }},
      {"MoveNext, RunQuery, MoveLast",
       [](RuntimeObject* d) { DataControlMoveNext(d), DataControlRunQuery(d), DataControlMoveLast(d); }},
      {"edited, MoveLast", [this](RuntimeObject* d) { SetBoundText(name, "Ada"), DataControlMoveLast(d); }},
      {"MoveNext, edited, MoveLast",
       [this](RuntimeObject* d) { DataControlMoveNext(d), SetBoundText(name, "Bo"), DataControlMoveLast(d); }},
      {"added, RunQuery, MoveLast",
       [this](RuntimeObject* d) {
         answers["Insert"] = true;
         DataControlNewRecord(d), SetBoundText(name, "Dee"), DataControlAddNewRecord(d);
         DataControlRunQuery(d), DataControlMoveLast(d);
       }},
  };
  for (const Way& way : ways) {
    OpenQuery("people", "select * from people order by id");
    way.go(dataControl);
    DataControlPane* pane = DataControlPaneOf(dataControl);
    EXPECT_EQ(DataControlRow(dataControl), DataControlRowCount(dataControl)) << way.name;
    EXPECT_FALSE(pane->CanGoForward()) << way.name;
    EXPECT_TRUE(pane->CanGoBack()) << way.name;
    ClosePane();
  }
}

}  // namespace
