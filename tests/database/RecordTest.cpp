/*
 * Checks the database record, a list of named column values, and the SQL text made from it. Tests
 * set columns through the exported setters, then either read them back or insert the record
 * through the fake engine and compare the logged statement. Currency tests cover parsing and
 * rounding, and the last group checks how a parameter is placed into a query according to where
 * its marker stands.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include "FakeEngine.h"
#include "core/loader/ShutdownHook.h"
#include "database/records/SQLText.h"
#include "support/UserSettings.h"

extern "C" {
void setDatabaseRecordColumn(DatabaseRecord*, StringRecord*, StringRecord*);
void setDatabaseRecordIntegerColumn(DatabaseRecord*, StringRecord*, int32_t);
void setDatabaseRecordDoubleColumn(DatabaseRecord*, StringRecord*, double);
void SetDatabaseRecordCurrencyColumn(DatabaseRecord*, StringRecord*, int64_t);
int64_t GetDatabaseRecordCurrencyColumn(DatabaseRecord*, StringRecord*);
int32_t getDatabaseRecordIntegerColumn(DatabaseRecord*, StringRecord*);
uint8_t GetDatabaseRecordBooleanColumn(DatabaseRecord*, StringRecord*);
void SetDatabaseRecordBooleanColumn(DatabaseRecord*, StringRecord*, uint8_t);
int32_t getDatabaseRecordFieldCount(DatabaseRecord*);
StringRecord* GetDatabaseRecordFieldName(DatabaseRecord*, int32_t);
int32_t GetDatabaseRecordFieldType(DatabaseRecord*, int32_t);
StringRecord* getDatabaseRecordIndString(DatabaseRecord*, int32_t);
void databaseInsertRecord(Database*, StringRecord*, DatabaseRecord*);
}

namespace {

struct Records : testing::Test {
  Records() : record(NewDatabaseRecord()) {}
  ~Records() override {
    RuntimeUnlockObject(&record->header);
    RunShutdownHooks();
  }
  void SetText(const char* name, const char* value) {
    setDatabaseRecordColumn(record, Str(name).Record(), value ? Str(value).Record() : nullptr);
  }
  // Opens a database just for this insert and returns the first log entry, so calls logged later,
  // such as a close, do not matter. An empty string means that nothing reached the engine.
  std::string Insert(const char* table) {
    Database* database = fake.Open();
    databaseInsertRecord(database, Str(table).Record(), record);
    RuntimeUnlockObject(&database->header);
    return fake.log.empty() ? "" : fake.log.front();
  }
  // Declared before record because members are built in this order: the engine's constructor
  // installs the classes that NewDatabaseRecord needs.
  FakeEngine fake;
  DatabaseRecord* record;
};

TEST_F(Records, InsertQuotesTextAndLeavesLibraryNumbersBare) {
  SetText("name", "O'Neil");
  setDatabaseRecordIntegerColumn(record, Str("age").Record(), 42);
  setDatabaseRecordDoubleColumn(record, Str("score").Record(), 0.5);
  SetText("note", nullptr);
  // Columns come out newest first. Only the values set as numbers stay bare. Text is quoted with
  // its inner quote doubled, and a null text is written as an empty literal.
  EXPECT_EQ(Insert("t"), "sqlExecute insert into t(note,score,age,name) values ('',0.5,42,'O''Neil')");
}

TEST_F(Records, ATextSetAfterANumberIsQuoted) {
  setDatabaseRecordIntegerColumn(record, Str("a").Record(), 1);
  // "A" matches the column "a", so the value is replaced, the count stays 1 and the first spelling
  // of the name is kept. The column must also stop counting as a number, or the text would go in
  // without quotes.
  SetText("A", "1");
  EXPECT_EQ(getDatabaseRecordFieldCount(record), 1);
  EXPECT_EQ(Insert("t"), "sqlExecute insert into t(a) values ('1')");
}

// A space or a closing bracket forces brackets around the name, and the inner bracket is doubled:
// a]b becomes [a]]b]. Letters beyond ASCII do not need them.
TEST_F(Records, NamesThatAreNoPlainIdentifiersAreBracketed) {
  SetText("first name", "x");
  SetText("a]b", "y");
  SetText("caf\xC3\xA9", "z");
  EXPECT_EQ(Insert("my table"),
            "sqlExecute insert into [my table](caf\xC3\xA9,[a]]b],[first name]) values ('z','y','x')");
}

TEST_F(Records, AHostileValueStaysOneLiteral) {
  SetText("name", "x'); drop table t; --");
  // The quote after x is doubled, so the literal does not end there and the rest of the value
  // stays inside it.
  EXPECT_EQ(Insert("t"), "sqlExecute insert into t(name) values ('x''); drop table t; --')");
}

TEST_F(Records, TheEngineInsertSlotGetsTheColumnList) {
  static std::vector<std::string>* log;
  // A static pointer, because the slot is a plain function pointer and its lambda can capture
  // nothing.
  log = &fake.log;
  fake.engine.insertRecord = [](uint32_t, StringRecord* table, DBRecordColumn* first) {
    log->push_back("insertRecord " + Text(MORVstring(table)) + " " + Text(MORVstring(first->name)));
  };
  SetText("a", "1");
  // Insert returns the first logged call, so this also shows that no SQL statement was run before
  // the slot was used.
  EXPECT_EQ(Insert("t"), "insertRecord t a");
}

// The name and type accessors count from 0 and answer nil or -1 past the end.
// getDatabaseRecordIndString counts from 1, so its index 1 is the same column as index 0 of the
// others, and its index 0 is nil.
TEST_F(Records, PluginAccessorsCountFromTheNewestColumn) {
  SetText("first", "1");
  setDatabaseRecordIntegerColumn(record, Str("second").Record(), 2);
  EXPECT_EQ(Text(GetDatabaseRecordFieldName(record, 0)), "second");
  EXPECT_EQ(GetDatabaseRecordFieldType(record, 1), kDBString);
  EXPECT_EQ(GetDatabaseRecordFieldType(record, 2), -1);
  EXPECT_EQ(GetDatabaseRecordFieldName(record, 2), nullptr);
  EXPECT_EQ(getDatabaseRecordIndString(record, 0), nullptr);
  EXPECT_EQ(Text(getDatabaseRecordIndString(record, 1)), "2");
  EXPECT_EQ(Text(getDatabaseRecordIndString(record, 2)), "1");
  EXPECT_EQ(getDatabaseRecordIntegerColumn(record, Str("SECOND").Record()), 2);
}

TEST_F(Records, TypedColumnsReadBackWhatTheirSettersWrote) {
  SetDatabaseRecordBooleanColumn(record, Str("b").Record(), 1);
  EXPECT_TRUE(GetDatabaseRecordBooleanColumn(record, Str("b").Record()));
  // The amount is in ten-thousandths: 123456 stands for 12.3456.
  SetDatabaseRecordCurrencyColumn(record, Str("c").Record(), 123456);
  EXPECT_EQ(GetDatabaseRecordCurrencyColumn(record, Str("c").Record()), 123456);
}

// Setters and engines write numbers in the locale-free notation, which the
// Currency column reads whatever the user's separators.
TEST_F(Records, CurrencyColumnsReadTheLocaleFreeNotationUnderACommaDecimalLocale) {
  if (!InUserSettingsEntry()) GTEST_SKIP() << kChangesUserSettings;
  UserLocaleItems locale;
  // Swaps the usual roles of dot and comma. A parser that followed the locale would take the dot
  // in "1.5e2" for a thousands separator.
  if (!locale.Set(LOCALE_STHOUSAND, L".") || !locale.Set(LOCALE_SDECIMAL, L","))
    GTEST_SKIP() << "the system keeps its locale separators";
  SetDatabaseRecordCurrencyColumn(record, Str("c").Record(), 123456);
  EXPECT_EQ(GetDatabaseRecordCurrencyColumn(record, Str("c").Record()), 123456);
  // Values are in ten-thousandths: "1.5e2" is 150, so 1500000. "2.5e-5" is a quarter of a unit and
  // rounds to 0. "1,5" is read only up to the comma, which gives 1.
  const struct {
    const char* text;
    int64_t value;
  } cases[] = {{"1.5e2", 1500000}, {"2.5e-5", 0}, {"1.00005", 10001}, {"1,5", 10000}};
  for (const auto& c : cases) {
    SetText("c", c.text);
    EXPECT_EQ(GetDatabaseRecordCurrencyColumn(record, Str("c").Record()), c.value) << c.text;
  }
}

// Texts an engine hands back: decimals with more than four places round at the
// fifth, halves away from zero, by their digits; other forms go through CDbl.
TEST_F(Records, CurrencyColumnsRoundHalvesAwayFromZero) {
  // 1.23455 is 12345.5 units and rounds to 12346, while 1.234549 stays at 12345. The last two
  // cases sit at the ends of the range: the positive one rounds down to exactly INT64_MAX, and the
  // negative one would round to one below INT64_MIN and is held there.
  const struct {
    const char* text;
    int64_t value;
  } cases[] = {
      {"1.23455", 12346},     {"-1.23455", -12346},  {"1.234549", 12345},  {"-1.234549", -12345},
      {"0.00005", 1},         {"-0.00005", -1},      {"0.00004999", 0},    {"1.00005", 10001},
      {"0.99995", 10000},     {"-0.99995", -10000},  {"2.5", 25000},       {" 7", 70000},
      {"1.5e2", 1500000},     {"-5e-5", -1},         {"2.5e-5", 0},        {"", 0},
      {"922337203685477.58074", INT64_MAX},          {"-922337203685477.58085", INT64_MIN},
  };
  for (const auto& c : cases) {
    // Reuses the one column, so each text replaces the one before it.
    SetText("c", c.text);
    EXPECT_EQ(GetDatabaseRecordCurrencyColumn(record, Str("c").Record()), c.value) << c.text;
  }
}

struct PlaceCase {
  const char* name;
  const char* query;
  const char* parameter;
  const char* statement;
};

// The place of %1 decides the treatment. Outside quotes a number goes in bare and other text
// becomes a literal. Inside a literal or a quoted name only the matching quote is doubled. In
// 'a''%1' the doubled quote does not end the literal, so a single quote as parameter adds two
// more. In a line comment the newline is dropped, since it would end the comment.
const PlaceCase kPlaceCases[] = {
    {"Number", "select * from t where id = %1 or id = %1", "7", "select * from t where id = 7 or id = 7"},
    {"Negative", "select %1", "-2.5", "select -2.5"},
    {"TextBecomesALiteral", "select * from t where n = %1", "a' or '1'='1",
     "select * from t where n = 'a'' or ''1''=''1'"},
    {"FragmentIsQuotedToo", "select * from t order by %1", "n; drop table t",
     "select * from t order by 'n; drop table t'"},
    {"InsideALiteral", "select * from t where n like '%1%'", "it's", "select * from t where n like 'it''s%'"},
    {"AfterADoubledQuote", "select 'a''%1'", "'", "select 'a'''''"},
    {"InsideAQuotedName", "select \"%1\" from t", "x\"y", "select \"x\"\"y\" from t"},
    {"InsideALineComment", "select 1 -- %1\n", "a\ndrop table t", "select 1 -- adrop table t\n"},
    {"Empty", "select %1", "", "select ''"},
};

struct Placing : testing::TestWithParam<PlaceCase> {};

// Calls the text function directly, so these cases need neither an engine nor a record.
TEST_P(Placing, ParameterGoesInAsData) {
  EXPECT_EQ(PlaceSQLParameter(GetParam().query, GetParam().parameter), GetParam().statement);
}

INSTANTIATE_TEST_SUITE_P(Table, Placing, testing::ValuesIn(kPlaceCases),
                         [](const testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

}  // namespace
