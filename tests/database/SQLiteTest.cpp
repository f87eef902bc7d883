// The SQLite plugin as a program uses it: loaded, started with the library's
// resolver, opened through its data source, driven through the exports.
#include <gtest/gtest.h>

#include <windows.h>

#include "FakeEngine.h"
#include "SQLitePlugin.h"
#include "core/loader/ShutdownHook.h"
#include "core/objects/RuntimeClass.h"
#include "core/plugins/PluginEntryTable.h"
#include "core/plugins/PluginRegistrations.h"
#include "core/plugins/PluginResolver.h"
#include "database/recordsets/RecordSet.h"
#include "support/TestFolder.h"

extern "C" {
RecordSet* databaseSQLSelect(Database*, StringRecord*);
void databaseSQLExecute(Database*, StringRecord*);
int32_t databaseErrorCodeGetter(Database*);
StringRecord* databaseErrorStringGetter(Database*);
void databaseCommit(Database*);
void databaseRollback(Database*);
RecordSet* databaseFieldSchema(Database*, StringRecord*);
RuntimeObject* DatabasePrepare(Database*, StringRecord*);
void databaseClose(Database*);
uint8_t cursorEOFGetter(RecordSet*);
uint8_t cursorBOFGetter(RecordSet*);
void cursorMoveNext(RecordSet*);
void cursorEdit(RecordSet*);
void cursorUpdate(RecordSet*);
DatabaseField* cursorGetFieldByIndex(RecordSet*, int32_t);
DatabaseField* cursorGetFieldByName(RecordSet*, StringRecord*);
StringRecord* cursorFieldStringValueGetter(DatabaseField*);
void cursorFieldStringValueSetter(DatabaseField*, int32_t, StringRecord*);
int64_t CursorFieldInt64ValueGetter(DatabaseField*);
double cursorFieldDoubleValueGetter(DatabaseField*);
RuntimeObject* cursorFieldDateValueGetter(DatabaseField*);
int32_t dateFieldGetter(RuntimeObject*, int32_t);
void setDatabaseRecordColumn(DatabaseRecord*, StringRecord*, StringRecord*);
void setDatabaseRecordIntegerColumn(DatabaseRecord*, StringRecord*, int32_t);
void setDatabaseRecordDoubleColumn(DatabaseRecord*, StringRecord*, double);
void databaseInsertRecord(Database*, StringRecord*, DatabaseRecord*);
}

namespace {

// Opens a database file in a folder of its own for each test. References that tests receive go
// into held, so they stay valid until the test ends and need no unlock of their own.
struct SQLite : testing::Test {
  void SetUp() override {
    InstallVariantClasses();
    InstallDatabaseClasses();
    ASSERT_TRUE(StartSQLitePluginOnce());
    database = OpenSQLiteDatabase(folder.Utf8(L"test.db"));
    ASSERT_NE(database, nullptr);
  }
  void TearDown() override {
    // Fields, record sets and statements go before the database they came from, and the shutdown
    // hooks run last. The folder is a member, so it is destroyed only after the database reference
    // is dropped.
    for (RuntimeObject* object : held) RuntimeUnlockObject(object);
    RuntimeUnlockObject(&database->header);
    RunShutdownHooks();
  }
  void Execute(const char* sql) { databaseSQLExecute(database, Str(sql).Record()); }
  // A failed select gives null, which is returned as it is and not added to held.
  RecordSet* Select(const char* sql) {
    RecordSet* recordSet = databaseSQLSelect(database, Str(sql).Record());
    if (recordSet) held.push_back(&recordSet->header);
    return recordSet;
  }
  DatabaseField* Field(RecordSet* recordSet, const char* name) {
    DatabaseField* field = cursorGetFieldByName(recordSet, Str(name).Record());
    if (field) held.push_back(&field->header);
    return field;
  }
  std::string TextOf(RecordSet* recordSet, const char* name) {
    return Text(cursorFieldStringValueGetter(Field(recordSet, name)));
  }
  // Every row's columns joined by "|", rows by ";".
  std::string Rows(const char* sql) {
    RecordSet* recordSet = Select(sql);
    std::string out;
    // A failed select gives the same empty text as one without rows, so tests that care about the
    // difference check the record set or the error code.
    for (; recordSet && !cursorEOFGetter(recordSet); cursorMoveNext(recordSet)) {
      if (!out.empty()) out += ";";
      // Columns count from 1, and the first index past the last column returns null, which ends
      // the loop.
      for (int32_t i = 1; DatabaseField* field = cursorGetFieldByIndex(recordSet, i); ++i) {
        held.push_back(&field->header);
        out += (i > 1 ? "|" : "") + Text(cursorFieldStringValueGetter(field));
      }
    }
    return out;
  }
  TestFolder folder;
  Database* database = nullptr;
  std::vector<RuntimeObject*> held;
};

TEST_F(SQLite, RecordSetsWalkRowsAndEmptyOnesAreBOFAndEOF) {
  Execute("create table t(id integer primary key, name text, born text, score real)");
  Execute("insert into t(name, born, score) values ('ann', '2014-03-07', 1.5), ('bob', NULL, 2)");
  // NULL reads as empty text, hence the two bars in a row for bob, and the real 2 is written
  // without a decimal part.
  EXPECT_EQ(Rows("select id, name, born, score from t order by id"), "1|ann|2014-03-07|1.5;2|bob||2");
  RecordSet* empty = Select("select * from t where id > 10");
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(cursorBOFGetter(empty));
  EXPECT_TRUE(cursorEOFGetter(empty));
  RecordSet* rows = Select("select * from t order by id");
  // The column is declared as id, so this lookup by "ID" also shows that names match regardless of
  // case.
  EXPECT_EQ(CursorFieldInt64ValueGetter(Field(rows, "ID")), 1);
  // The column is plain text, and the getter parses '2014-03-07' into a date object. That object
  // is not in held, so the test unlocks it itself.
  RuntimeObject* born = cursorFieldDateValueGetter(Field(rows, "born"));
  ASSERT_NE(born, nullptr);
  EXPECT_EQ(dateFieldGetter(born, 0), 2014);
  RuntimeUnlockObject(born);
}

TEST_F(SQLite, TextComesBackInUtf8) {
  Execute("create table t(name text)");
  Execute("insert into t values ('caf\xC3\xA9')");
  RecordSet* rows = Select("select name from t");
  // Adopt takes over the returned reference, so the encoding can be checked as well as the bytes.
  MORVstring name = MORVstring::Adopt(cursorFieldStringValueGetter(Field(rows, "name")));
  EXPECT_EQ(name.Encoding(), kEncodingUTF8);
  EXPECT_EQ(Text(name), "caf\xC3\xA9");
}

TEST_F(SQLite, FailuresLeaveTheEngineErrorAndASuccessClearsIt) {
  // The failed select is followed directly by the error getters, because the next successful
  // statement resets the code to 0.
  EXPECT_EQ(Select("select * from missing"), nullptr);
  EXPECT_NE(databaseErrorCodeGetter(database), 0);
  EXPECT_NE(Text(databaseErrorStringGetter(database)).find("no such table"), std::string::npos);
  Execute("create table t(a)");
  EXPECT_EQ(databaseErrorCodeGetter(database), 0);
}

TEST_F(SQLite, InsertsKeepQuotesOddNamesAndHostileValues) {
  Execute("create table \"odd table\"(id integer primary key, \"first name\" text, n integer, x real)");
  DatabaseRecord* record = NewDatabaseRecord();
  // The value holds a quote followed by SQL. It must be stored as one piece of text; were its
  // quote not escaped, the literal would end after the O and the rest would be read as SQL. The
  // spaces in the table and column names need quoting too.
  setDatabaseRecordColumn(record, Str("first name").Record(), Str("O'Neil'); drop table \"odd table\"; --").Record());
  setDatabaseRecordIntegerColumn(record, Str("n").Record(), -3);
  setDatabaseRecordDoubleColumn(record, Str("x").Record(), 0.25);
  databaseInsertRecord(database, Str("odd table").Record(), record);
  RuntimeUnlockObject(&record->header);
  EXPECT_EQ(databaseErrorCodeGetter(database), 0);
  EXPECT_EQ(Rows("select \"first name\", n, x from \"odd table\""),
            "O'Neil'); drop table \"odd table\"; --|-3|0.25");
}

TEST_F(SQLite, EditsAreWrittenBackByRowid) {
  Execute("create table t(id integer primary key, name text, n integer)");
  Execute("insert into t(name, n) values ('a', 1), ('b', 2)");
  RecordSet* rows = Select("select id, name, n from t order by id");
  // Moves to the second row, so that the check at the end can show the first row unchanged.
  cursorMoveNext(rows);
  cursorEdit(rows);
  cursorFieldStringValueSetter(Field(rows, "name"), 0, Str("it's").Record());
  // A null string writes NULL and not empty text. Rows shows both as nothing, which is why the
  // query below turns NULL into the word null with coalesce.
  cursorFieldStringValueSetter(Field(rows, "n"), 0, nullptr);
  cursorUpdate(rows);
  EXPECT_EQ(databaseErrorCodeGetter(database), 0);
  EXPECT_EQ(Rows("select id, name, coalesce(n, 'null') from t order by id"), "1|a|1;2|it's|null");
}

TEST_F(SQLite, RollbackUndoesAndCommitKeeps) {
  Execute("create table t(a)");
  Execute("begin");
  Execute("insert into t values (1)");
  databaseRollback(database);
  // The rollback ended the first transaction, and SQLite commits each statement by itself outside
  // one, so the commit needs a begin of its own.
  Execute("begin");
  Execute("insert into t values (2)");
  databaseCommit(database);
  EXPECT_EQ(Rows("select a from t"), "2");
}

TEST_F(SQLite, FieldSchemaNamesTheFieldsFirst) {
  Execute("create table people(id integer primary key, name text)");
  RecordSet* schema = databaseFieldSchema(database, Str("people").Record());
  ASSERT_NE(schema, nullptr);
  held.push_back(&schema->header);
  EXPECT_EQ(TextOf(schema, "name"), "id");
  cursorMoveNext(schema);
  // The schema has one row per field in declared order, so the second row is name. Its type comes
  // back in capitals although the table was created with "text".
  EXPECT_EQ(TextOf(schema, "type"), "TEXT");
}

// Calls the plugin's statement methods through their keys, which spell out the whole signature,
// including parameter names and types. It does not own the object; the tests put that in held.
struct Statement {
  RuntimeObject* object;
  void Bind(int32_t index, const char* text) {
    PluginMember<void (*)(RuntimeObject*, int32_t, StringRecord*)>(
        "SQLitePreparedStatement.Bind(index As Integer, value As String)")(object, index, Str(text).Record());
  }
  void BindInt64(int32_t index, int64_t value) {
    PluginMember<void (*)(RuntimeObject*, int32_t, int64_t)>(
        "SQLitePreparedStatement.BindInt64(index As Integer, value As Int64)")(object, index, value);
  }
  void BindNull(int32_t index) {
    PluginMember<void (*)(RuntimeObject*, int32_t)>("SQLitePreparedStatement.BindNull(index As Integer)")(object,
                                                                                                      index);
  }
  RecordSet* Select() {
    return PluginMember<RecordSet* (*)(RuntimeObject*)>("SQLitePreparedStatement.SQLSelect() As RecordSet")(object);
  }
  void Execute() { PluginMember<void (*)(RuntimeObject*)>("SQLitePreparedStatement.SQLExecute()")(object); }
};

TEST_F(SQLite, PreparedStatementsBindOutsideInputAsValues) {
  Execute("create table t(name text, age integer)");
  Statement insert{DatabasePrepare(database, Str("insert into t values (?1, ?2)").Record())};
  ASSERT_NE(insert.object, nullptr);
  held.push_back(insert.object);
  insert.Bind(1, "x'); drop table t; --");
  insert.BindInt64(2, 42);
  insert.Execute();
  // The same statement is bound and executed again without being prepared anew, and the new values
  // replace the earlier ones. Parameter indexes count from 1, matching ?1 and ?2.
  insert.Bind(1, "Ann");
  insert.BindNull(2);
  insert.Execute();
  EXPECT_EQ(databaseErrorCodeGetter(database), 0);
  EXPECT_EQ(Rows("select name, coalesce(age, 'null') from t order by rowid"), "x'); drop table t; --|42;Ann|null");

  Statement select{DatabasePrepare(database, Str("select name from t where name = ?1").Record())};
  held.push_back(select.object);
  // Pasted between quotes, this text would make the condition name = '' or '1'='1', which is true
  // for both rows. Bound as a value it is compared as a whole and matches none.
  select.Bind(1, "' or '1'='1");
  RecordSet* none = select.Select();
  ASSERT_NE(none, nullptr);
  held.push_back(&none->header);
  EXPECT_TRUE(cursorEOFGetter(none)) << "the bound text matched nothing";
  select.Bind(1, "Ann");
  RecordSet* ann = select.Select();
  ASSERT_NE(ann, nullptr);
  held.push_back(&ann->header);
  EXPECT_EQ(TextOf(ann, "name"), "Ann");
}

// Each quotient and the product round to double as they are made: kept in the
// x87 unit's 64-bit mantissa and rounded only at the end, the same expression
// gives the lower neighbour, 0.26729999999999998.
TEST_F(SQLite, TheEngineComputesDoublesInDoublePrecision) {
  // The .0 keeps both divisions in floating point; with whole numbers 1 / 100 would be 0.
  RecordSet* rows = Select("select (1 / 100.0) * (2673 / 100.0) as p");
  ASSERT_NE(rows, nullptr);
  // The comparison is exact on purpose: EXPECT_DOUBLE_EQ allows four units in the last place and
  // would accept the neighbouring value too.
  EXPECT_EQ(cursorFieldDoubleValueGetter(Field(rows, "p")), 0.26730000000000004);
}

TEST_F(SQLite, BadSQLPreparesNothingAndAStatementOutlivesItsDatabase) {
  EXPECT_EQ(DatabasePrepare(database, Str("selec nothing").Record()), nullptr);
  EXPECT_NE(databaseErrorCodeGetter(database), 0);
  Execute("create table t(a)");
  Statement select{DatabasePrepare(database, Str("select a from t").Record())};
  ASSERT_NE(select.object, nullptr);
  held.push_back(select.object);
  // Closing ends the connection but not the references: the statement and the database object are
  // both still held, and TearDown unlocks them later.
  databaseClose(database);
  EXPECT_EQ(select.Select(), nullptr) << "the closed connection is refused, not used";
}

}  // namespace
