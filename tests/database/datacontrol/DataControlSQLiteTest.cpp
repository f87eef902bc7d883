// A DataControl over a SQLite table through the plugin: the field names from
// its schema, each kind filled from its field, edits written back by rowid,
// new records inserted.
#include <functional>

// Before the fake engine's Text(), which hides the class of that name.
#include "graphics/pictures/PictureTestSupport.h"

#include "../SQLitePlugin.h"
#include "DataControlFixture.h"
#include "database/records/DatabaseRecord.h"
#include "support/TestFolder.h"
#include "values/memoryblock/MemoryBlock.h"

extern "C" {
// These have C linkage, so the linker matches them by name alone. A parameter type changed in a
// definition has to be changed here by hand too, or the call still links and passes the wrong
// arguments.
void databaseSQLExecute(Database*, StringRecord*);
RecordSet* databaseSQLSelect(Database*, StringRecord*);
uint8_t cursorEOFGetter(RecordSet*);
void cursorMoveNext(RecordSet*);
DatabaseField* cursorGetFieldByIndex(RecordSet*, int32_t);
StringRecord* cursorFieldStringValueGetter(DatabaseField*);
DatabaseField* cursorGetFieldByName(RecordSet*, StringRecord*);
void cursorEdit(RecordSet*);
void cursorUpdate(RecordSet*);
RuntimeObject* DatabaseFieldPictureGetter(DatabaseField*);
void DatabaseFieldPictureSetter(DatabaseField*, StringRecord*, int32_t, RuntimeObject*);
void DatabaseRecordPictureColumnSetter(DatabaseRecord*, StringRecord*, StringRecord*, int32_t, RuntimeObject*);
void setDatabaseRecordColumn(DatabaseRecord*, StringRecord*, StringRecord*);
void databaseInsertRecord(Database*, StringRecord*, DatabaseRecord*);
int32_t databaseErrorCodeGetter(Database*);
}

namespace {

// Gives each test a SQLite file with a three-row people table and three controls bound to its
// name, city and member columns. The id column has no control. Tests open the query themselves, so
// the controls are bound before there is a record set to fill them.
struct DataControlSQLite : DataControlFixture {
  void SetUp() override {
    ASSERT_TRUE(StartSQLitePluginOnce());
    // The create table below has no "if not exists", so it counts on the file being new for each
    // test.
    Database* sqlite = OpenSQLiteDatabase(folder.Utf8(L"people.db"));
    ASSERT_NE(sqlite, nullptr);
    // Execute and Rows both go through the fixture's database, so this has to come before the
    // first statement.
    UseDatabase(sqlite);
    // SQLite numbers an integer primary key itself, here 1, 2 and 3, so "order by id" gives the
    // order of insertion. The member column is text, which keeps 'true', '1' and 'false' as they
    // were written.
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
    // This record set is separate from the DataControl's, so the result is what the table holds
    // and not what the controls show. A query that gives no record set returns "", the same as one
    // without rows.
    RecordSet* recordSet = databaseSQLSelect(database, Str(sql).Record());
    std::string out;
    for (; recordSet && !cursorEOFGetter(recordSet); cursorMoveNext(recordSet)) {
      if (!out.empty()) out += ";";
      // Columns count from 1 here, and the null field past the last column ends the loop, so the
      // query may have any number of columns. Each field comes with a reference, given back once
      // its text is read.
      for (int32_t i = 1; DatabaseField* field = cursorGetFieldByIndex(recordSet, i); ++i) {
        out += (i > 1 ? "|" : "") + Text(cursorFieldStringValueGetter(field));
        RuntimeUnlockObject(&field->header);
      }
    }
    if (recordSet) RuntimeUnlockObject(&recordSet->header);
    return out;
  }
  // Reads the controls and not the record, as in "Ann|Paris|true". Any non-zero box value reads as
  // "true".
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
  // The DataControl counts its fields from 0, unlike cursorGetFieldByIndex: id is 0, name 1, city
  // 2 and member 3.
  EXPECT_EQ(Text(DataControlGetField(dataControl, 3)), "member");
  EXPECT_EQ(DataControlRowCount(dataControl), 3);
  EXPECT_EQ(Shown(), "Ann|Paris|true");
  DataControlMoveNext(dataControl);
  EXPECT_EQ(Shown(), "Bob|Rome|true") << "a non-zero number checks the box";
  // Nothing is saved by setting the controls. The edits wait in them until the next move leaves
  // row 2.
  SetBoundText(name, "Bea");
  SetBoundText(city, "Turin");
  BoundFieldFieldsOf(member)->value = 0;  // over "1": not written
  DataControlMoveNext(dataControl);
  EXPECT_EQ(Shown(), "Cy|Oslo|false");
  BoundFieldFieldsOf(member)->value = 1;  // over "false": written
  DataControlMoveFirst(dataControl);
  EXPECT_EQ(Shown(), "Ann|Paris|true");
  // Row 2 has its new name and city but keeps the "1" it was inserted with, while row 3 went from
  // "false" to "true". Row 1 was only visited and is unchanged.
  EXPECT_EQ(Rows("select name, city, member from people order by id"),
            "Ann|Paris|true;Bea|Turin|1;Cy|Oslo|true");
  // The number after Reposition is the row arrived at. Leaving row 1 untouched raises no Validate
  // or Update; leaving rows 2 and 3, both edited, raises the pair before the Reposition of the new
  // row.
  EXPECT_EQ(events, std::vector<std::string>({"Reposition 2", "Validate 1", "Update 0", "Reposition 3",
                                              "Validate 1", "Update 0", "Reposition 1"}));
}

TEST_F(DataControlSQLite, AddNewInsertsTheBoundControlsAsARowAndTheQueryShowsIt) {
  OpenQuery("people", "select * from people order by id");
  answers["Insert"] = true;  // the controls keep what was inserted
  // Row 1 is current and its values are typed over. AddNewRecord takes what the controls hold at
  // that moment as the new row.
  SetBoundText(name, "Dee");
  SetBoundText(city, "Bern");
  BoundFieldFieldsOf(member)->value = 0;
  DataControlAddNewRecord(dataControl);
  EXPECT_EQ(Shown(), "Dee|Bern|false");
  // After the insert there is no current row, hence 0, although the controls still show Dee. The
  // query has to run again before the new row can be reached.
  EXPECT_EQ(DataControlRow(dataControl), 0);
  DataControlRunQuery(dataControl);
  // The new row has the highest id, so it sorts last, as row 4. Moving there fills the controls
  // from the table, which makes the next check more than a look at leftover text.
  DataControlMoveTo(dataControl, 4);
  EXPECT_EQ(Shown(), "Dee|Bern|false");
  EXPECT_EQ(DataControlRowCount(dataControl), 4);
  // No control is bound to id, so SQLite picks it: one more than the largest in use, 3 + 1 = 4.
  EXPECT_EQ(Rows("select id, name, city, member from people where id = 4"), "4|Dee|Bern|false");
}

// Every way to the last row of a SQLite record set, whose engine cannot
// count ahead, leaves the forward buttons dead and the back ones live.
TEST_F(DataControlSQLite, EveryWayToTheLastRowShowsItAsLast) {
  struct Way {
    const char* name;
    std::function<void(RuntimeObject*)> go;
  };
  // The ways share one table, since SetUp runs once for the whole test: an edit or added row stays
  // for the ways after it. The way that adds a row therefore comes last, as "MoveTo 3" needs the
  // third row to be the last one.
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
         // The added row is not in the old record set, so the query runs again first; MoveLast
         // then has four rows to cross instead of three.
         DataControlRunQuery(d), DataControlMoveLast(d);
       }},
  };
  for (const Way& way : ways) {
    OpenQuery("people", "select * from people order by id");
    way.go(dataControl);
    // Fetched anew for each way, because ClosePane ends the pane at the bottom of the loop.
    DataControlPane* pane = DataControlPaneOf(dataControl);
    // Compared with the count and not with 3, as the last way ends on row 4.
    EXPECT_EQ(DataControlRow(dataControl), DataControlRowCount(dataControl)) << way.name;
    EXPECT_FALSE(pane->CanGoForward()) << way.name;
    EXPECT_TRUE(pane->CanGoBack()) << way.name;
    ClosePane();
  }
}

// The bytes of the picture's export in the type identifier's format.
std::string Exported(RuntimeObject* picture, const char* identifier) {
  ObjectRef data(PictureExportToData(picture, Str(identifier).Record(), -1));
  MemoryBlockFields* fields = data ? MemoryBlockFieldsOf(data.get()) : nullptr;
  // The string is built from pointer and size, so zero bytes inside the image do not cut it short.
  // A picture that gives no data comes back as an empty string.
  return fields ? std::string(reinterpret_cast<const char*>(fields->data), size_t(fields->size)) : std::string();
}

// Builds a record column by column and inserts it into photos, then gives up its own reference.
// The id is left to SQLite. A failed insert is not reported here: the caller reads the database's
// error code.
void InsertPhoto(Database* database, const char* name, RuntimeObject* picture, const char* identifier) {
  DatabaseRecord* record = NewDatabaseRecord();
  setDatabaseRecordColumn(record, Str("name").Record(), Str(name).Record());
  DatabaseRecordPictureColumnSetter(record, Str("image").Record(), Str(identifier).Record(), -1, picture);
  databaseInsertRecord(database, Str("photos").Record(), record);
  RuntimeUnlockObject(&record->header);
}

// The top-left pixel of the field's picture, or 1 for none.
uint32_t FieldColour(DatabaseField* field) {
  ObjectRef picture(DatabaseFieldPictureGetter(field));
  // The mask drops the top byte, so the result compares directly with a colour such as 0xFF0000.
  // The 1 for no picture is none of the four colours used below, so it cannot pass for one of
  // them.
  return picture ? SurfacePixel(picture.get(), 0, 0) & 0xFFFFFF : 1;
}

// Picture fields hold what the picture's export writes, whole: inserted
// through records (PNG, GIF), changed through a record set (BMP) and through
// the control's own cursor (PNG), each read back as its picture.
TEST_F(DataControlSQLite, PictureFieldsHoldTheExportsBytesThroughRecordsRecordSetsAndTheControl) {
  Execute("create table photos(id integer primary key, name text, image blob)");
  // Four plain colours, one for each write, so a single pixel tells which write a field holds.
  ObjectRef red = FilledPicture(6, 4, 32, 0xFF0000), blue = FilledPicture(6, 4, 32, 0x0000FF);
  ObjectRef green = FilledPicture(6, 4, 32, 0x00FF00), yellow = FilledPicture(6, 4, 32, 0xFFFF00);
  InsertPhoto(database, "first", red.get(), "public.png");
  InsertPhoto(database, "second", blue.get(), "com.compuserve.gif");
  ASSERT_EQ(databaseErrorCodeGetter(database), 0);
  // SQLite gives a comparison as 1 or 0, so "first|1" says that the first image has more than 50
  // bytes.
  EXPECT_EQ(Rows("select name, length(image) > 50 from photos order by id"), "first|1;second|1");
  {
    RecordSet* second = databaseSQLSelect(database, Str("select id, image from photos where name = 'second'").Record());
    ASSERT_NE(second, nullptr);
    DatabaseField* image = cursorGetFieldByName(second, Str("image").Record());
    // A GIF stores palette entries without loss, so one flat colour comes back exact.
    EXPECT_EQ(FieldColour(image), 0x0000FFu);
    // A record set takes a change between cursorEdit and cursorUpdate; the field is set in
    // between. Field and record set are released before the DataControl opens its own query on the
    // table.
    cursorEdit(second);
    DatabaseFieldPictureSetter(image, Str("com.microsoft.bmp").Record(), -1, green.get());
    cursorUpdate(second);
    EXPECT_EQ(databaseErrorCodeGetter(database), 0);
    RuntimeUnlockObject(&image->header);
    RuntimeUnlockObject(&second->header);
  }

  // Of the fixture's three bound controls only name has a column in photos; there is no city or
  // member here.
  OpenQuery("photos", "select * from photos order by id");
  ObjectRef cursor(DataControlGetCursor(dataControl));
  ASSERT_TRUE(cursor);
  // This field belongs to the DataControl's own record set and is kept across the move below, so
  // it reads red on row 1 and green on row 2.
  DatabaseField* image = cursorGetFieldByName(reinterpret_cast<RecordSet*>(cursor.get()), Str("image").Record());
  EXPECT_EQ(FieldColour(image), 0xFF0000u);
  // No cursorEdit or cursorUpdate is called here: the DataControl's move off the row writes the
  // new picture.
  DatabaseFieldPictureSetter(image, Str("public.png").Record(), -1, yellow.get());
  DataControlMoveNext(dataControl);
  EXPECT_EQ(FieldColour(image), 0x00FF00u);
  RuntimeUnlockObject(&image->header);

  RecordSet* stored = databaseSQLSelect(database, Str("select image from photos order by id").Record());
  ASSERT_NE(stored, nullptr);
  // A new query reads the table itself. Row 1 must hold the yellow PNG and row 2 the green BMP,
  // byte for byte, which relies on the same picture exporting to the same bytes each time.
  for (const std::string& expected : {Exported(yellow.get(), "public.png"), Exported(green.get(), "com.microsoft.bmp")}) {
    ASSERT_FALSE(cursorEOFGetter(stored));
    DatabaseField* field = cursorGetFieldByIndex(stored, 1);
    EXPECT_EQ(Text(cursorFieldStringValueGetter(field)), expected);
    RuntimeUnlockObject(&field->header);
    cursorMoveNext(stored);
  }
  RuntimeUnlockObject(&stored->header);
}

}  // namespace
