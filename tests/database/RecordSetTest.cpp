/*
 * Checks how a record set moves through rows, finds fields, converts engine values and writes
 * edits back. Each test scripts columns and rows, selects them, and calls the exported cursor
 * functions on the result. Edits collect in a pending list on the record set, which an update
 * hands to the engine's own update slot or turns into an UPDATE statement. The fake engine's log
 * and its list of requested types show what reached the engine.
 */
#include <gtest/gtest.h>

#include "FakeEngine.h"
#include "core/loader/ShutdownHook.h"
#include "database/recordsets/RecordSet.h"

extern "C" {
uint8_t cursorBOFGetter(RecordSet*);
uint8_t cursorEOFGetter(RecordSet*);
void cursorMoveNext(RecordSet*);
void CursorMovePrev(RecordSet*);
int32_t cursorFieldCount(RecordSet*);
DatabaseField* cursorGetFieldByIndex(RecordSet*, int32_t);
DatabaseField* cursorGetFieldByName(RecordSet*, StringRecord*);
int32_t RecordSetColumnType(RecordSet*, int32_t);
void cursorEdit(RecordSet*);
void cursorUpdate(RecordSet*);
void cursorClose(RecordSet*);
StringRecord* cursorFieldNameGetter(DatabaseField*);
StringRecord* cursorFieldStringValueGetter(DatabaseField*);
void cursorFieldStringValueSetter(DatabaseField*, int32_t, StringRecord*);
int32_t cursorFieldIntegerValueGetter(DatabaseField*);
void cursorFieldIntegerValueSetter(DatabaseField*, int32_t, int32_t);
double cursorFieldDoubleValueGetter(DatabaseField*);
RuntimeObject* cursorFieldDateValueGetter(DatabaseField*);
Variant CursorFieldValueGetter(DatabaseField*);
void CursorFieldValueSetter(DatabaseField*, int32_t, Variant);
StringRecord* cursorFieldNativeValueGetter(DatabaseField*);
}

namespace {

struct RecordSets : testing::Test {
  RecordSets() { database = fake.Open(); }
  ~RecordSets() override {
    // Fields are released before the record set they came from, and that before its database. The
    // hooks run last, when the fixture holds no more references.
    for (DatabaseField* field : fields) RuntimeUnlockObject(&field->header);
    RuntimeUnlockObject(&recordSet_->header);
    RuntimeUnlockObject(&database->header);
    RunShutdownHooks();
  }
  // Remembers only the latest record set for release, so a test should select once.
  RecordSet* Select(std::vector<std::string> columns, std::vector<FakeRow> rows) {
    fake.Script(std::move(columns), std::move(rows));
    recordSet_ = fake.Select(database, "select");
    return recordSet_;
  }
  // Takes a 1-based index and keeps each field for release at the end. A nil result is returned
  // but not stored, so tests can compare it with nullptr.
  DatabaseField* Field(int32_t index) {
    DatabaseField* field = cursorGetFieldByIndex(recordSet_, index);
    if (field) fields.push_back(field);
    return field;
  }
  std::string TextAt(int32_t index) { return Text(cursorFieldStringValueGetter(Field(index))); }
  FakeEngine fake;
  Database* database;
  RecordSet* recordSet_ = nullptr;
  std::vector<DatabaseField*> fields;
};

TEST_F(RecordSets, EmptyResultIsBothBOFAndEOF) {
  RecordSet* recordSet = Select({"a"}, {});
  EXPECT_TRUE(cursorBOFGetter(recordSet));
  EXPECT_TRUE(cursorEOFGetter(recordSet));
  EXPECT_EQ(Text(cursorFieldStringValueGetter(Field(1))), "") << "no row, no engine call";
  // The fake notes a type on each columnValue call, so an empty list proves the engine was not
  // asked for a value.
  EXPECT_TRUE(fake.requested.empty());
}

TEST_F(RecordSets, MovesWalkTheRowsToEOF) {
  RecordSet* recordSet = Select({"n"}, {{Int32Value(1)}, {Int32Value(2)}});
  EXPECT_FALSE(cursorBOFGetter(recordSet));
  // Reading 1 straight after the select shows that the first row has already been fetched, with no
  // move needed.
  EXPECT_EQ(TextAt(1), "1");
  cursorMoveNext(recordSet);
  EXPECT_EQ(cursorFieldIntegerValueGetter(Field(1)), 2);
  EXPECT_EQ(fake.requested.back(), kDBInt32) << "the typed getter asks for its type";
  cursorMoveNext(recordSet);
  EXPECT_TRUE(cursorEOFGetter(recordSet));
  CursorMovePrev(recordSet);  // no prevRow slot: clears EOF and stops
  EXPECT_FALSE(cursorEOFGetter(recordSet));
}

TEST_F(RecordSets, FieldsByIndexAndByName) {
  RecordSet* recordSet = Select({"id", "name", "ID"}, {{Int32Value(1), TextValue("x"), Int32Value(3)}});
  EXPECT_EQ(cursorFieldCount(recordSet), 3);
  // Indexes run from 1 to the column count, so 0 and 4 both lie just outside the three columns.
  EXPECT_EQ(Field(0), nullptr);
  EXPECT_EQ(Field(4), nullptr);
  EXPECT_EQ(Text(cursorFieldNameGetter(Field(1))), "id");
  DatabaseField* byName = cursorGetFieldByName(recordSet, Str("Id").Record());
  ASSERT_NE(byName, nullptr);
  fields.push_back(byName);
  // The column member counts from 0, so 2 is the third column, "ID". "Id" matches both "id" and
  // "ID" because case is ignored.
  EXPECT_EQ(byName->column, 2) << "a later equal name wins";
  EXPECT_EQ(cursorGetFieldByName(recordSet, Str("missing").Record()), nullptr);
  EXPECT_EQ(RecordSetColumnType(recordSet, -1), -1);
}

TEST_F(RecordSets, WithoutColumnNamesFieldsAreNumbered) {
  fake.cursor.columnName = nullptr;
  RecordSet* recordSet = Select({"a", "b"}, {{Int32Value(1), Int32Value(2)}});
  // The made-up names count from 1, like the field index: column 0 is "field1" and column 1 is
  // "field2".
  EXPECT_EQ(Text(cursorFieldNameGetter(Field(2))), "field2");
  DatabaseField* byName = cursorGetFieldByName(recordSet, Str("FIELD1").Record());
  ASSERT_NE(byName, nullptr);
  fields.push_back(byName);
  EXPECT_EQ(byName->column, 0);
}

TEST_F(RecordSets, ClosedRecordSetRaisesOnEveryOperation) {
  RecordSet* recordSet = Select({"a"}, {{Int32Value(1)}});
  cursorClose(recordSet);
  cursorClose(recordSet);  // twice is harmless
  // Resets the count after the two closes, so the three raises below come from the EOF getter, the
  // field lookup and the move, one each.
  ClearLastRaisedException();
  EXPECT_TRUE(cursorEOFGetter(recordSet));
  EXPECT_EQ(cursorGetFieldByIndex(recordSet, 1), nullptr);
  cursorMoveNext(recordSet);
  EXPECT_EQ(LastRaisedException().count, 3u);
  EXPECT_STREQ(LastRaisedException().className, "UnsupportedOperationException");
  EXPECT_STREQ(LastRaisedException().message, "RecordSet was closed");
}

struct TextCase {
  const char* name;
  FakeValue value;
  const char* text;  // nullptr: nil
};

// Copies a value's memory as it stands, so numbers reach the getters in the machine's own byte
// order.
std::string Bytes(const void* data, size_t size) { return std::string(static_cast<const char*>(data), size); }
int64_t kBig = 1234567890123LL;
double kPi = 3.14159265358979;
// Currency is held in ten-thousandths, so 123456 / 10000 gives the amount.
int64_t kCurrency = 123456;  // 12.3456
// Six 16-bit numbers, high byte first as in DateValue, with the time after the date.
const char kTimestamp[12] = {0x07, (char)0xDE, 0, 3, 0, 7, 0, 9, 0, 5, 0, 0};

// One row per engine type, then the broken values. The double is cut to ten significant digits, a
// zero date keeps an unpadded year, and a negative length, a null pointer or an unknown type code
// all read as empty text.
const TextCase kTextCases[] = {
    {"Null", {kDBNull, ""}, ""},
    {"UInt8", {kDBUInt8, "\xFF"}, "255"},
    {"Int16", {kDBInt16, "\xFE\xFF"}, "-2"},
    {"Int32", Int32Value(-70000), "-70000"},
    {"Int64", {kDBInt64, Bytes(&kBig, 8)}, "1234567890123"},
    {"Double", {kDBDouble, Bytes(&kPi, 8)}, "3.141592654"},
    {"Currency", {kDBCurrency, Bytes(&kCurrency, 8)}, "12.3456"},
    {"Boolean", {kDBBoolean, "\x01"}, "true"},
    {"Text", TextValue("caf\xC3\xA9"), "caf\xC3\xA9"},
    {"Blob", {kDBBinary, std::string("a\0b", 3)}, nullptr},
    {"Date", DateValue(2014, 3, 7), "2014-03-07"},
    {"Timestamp", {kDBTimestamp, Bytes(kTimestamp, 12)}, "2014-03-07 09:05:00"},
    {"ZeroDate", DateValue(0, 0, 0), "0-00-00"},
    {"NegativeLength", {kDBString, "abc", -1}, ""},
    {"NullPointerWithLength", {kDBString, "abc", 3, true}, ""},
    {"UnknownCode", {77, "abcd"}, ""},
    {"Code13", {13, "abcd"}, ""},
};

// Joins the record set fixture with a test parameter, so each table row gets a fresh engine and
// record set.
struct TextConversion : RecordSets, testing::WithParamInterface<TextCase> {};

TEST_P(TextConversion, EngineValuesReadAsText) {
  Select({"v"}, {{GetParam().value}});
  // A null text in the table selects the three bytes a, zero, b. A plain C string would end at the
  // zero and lose the last byte.
  std::string expected = GetParam().text ? GetParam().text : std::string("a\0b", 3);
  EXPECT_EQ(TextAt(1), expected);
  // columnValue itself logs nothing, so the release is the last entry if it follows the read, even
  // for null and broken values.
  EXPECT_EQ(fake.log.back(), "release") << "every value is released";
}

// The suffix comes from the case's name. GoogleTest needs these to be unique and free of spaces
// and punctuation.
INSTANTIATE_TEST_SUITE_P(Table, TextConversion, testing::ValuesIn(kTextCases),
                         [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

TEST_F(RecordSets, TypedGetterRaisesTypeMismatchForAValueWithoutThatType) {
  Select({"v"}, {{FakeValue{kDBCurrency, Bytes(&kCurrency, 8)}}, {FakeValue{kDBNull, ""}}});
  ClearLastRaisedException();
  EXPECT_EQ(cursorFieldDateValueGetter(Field(1)), nullptr);
  EXPECT_STREQ(LastRaisedException().className, "TypeMismatchException");
  cursorMoveNext(recordSet_);
  // Clears the mismatch raised on the first row. Otherwise the count checked below would include
  // it.
  ClearLastRaisedException();
  EXPECT_EQ(cursorFieldIntegerValueGetter(Field(1)), 0) << "NULL gives 0 without a raise";
  EXPECT_EQ(LastRaisedException().count, 0u);
}

TEST_F(RecordSets, ValueVariantKeepsTheEngineType) {
  Select({"v"}, {{DateValue(2014, 3, 7)}});
  VariantRef value(CursorFieldValueGetter(Field(1)));
  EXPECT_EQ(VarType(value.get()), 7);
  // The native value is the engine's six bytes unconverted. Zero bytes survive because the
  // comparison goes by length.
  EXPECT_EQ(Text(cursorFieldNativeValueGetter(Field(1))), Bytes("\x07\xDE\x00\x03\x00\x07", 6));
}

TEST_F(RecordSets, EditsAreKeptOnlyInEditModeAndDroppedByMoves) {
  RecordSet* recordSet = Select({"n"}, {{Int32Value(1)}, {Int32Value(2)}});
  cursorFieldIntegerValueSetter(Field(1), 0, 5);
  EXPECT_EQ(TextAt(1), "1") << "outside edit mode a write is dropped";
  cursorEdit(recordSet);
  cursorFieldIntegerValueSetter(Field(1), 0, 5);
  // The second write to the same column replaces 5 with 6 instead of adding another entry to the
  // list.
  cursorFieldIntegerValueSetter(Field(1), 0, 6);
  EXPECT_EQ(TextAt(1), "6");
  ASSERT_NE(recordSet->pending, nullptr);
  EXPECT_EQ(recordSet->pending->next, nullptr) << "one edit per column";
  cursorMoveNext(recordSet);
  // The move discards the pending 6, so the value comes from the engine's second row.
  EXPECT_EQ(TextAt(1), "2");
}

TEST_F(RecordSets, UpdateThroughTheEngineSlotHandsThePendingList) {
  static std::vector<std::string>* seen;
  // The slot takes a plain function pointer, so the lambda cannot capture the log and reaches it
  // through this static. It is set on each run because the fixture's log is a new object each
  // time.
  seen = &fake.log;
  fake.cursor.update = [](uint32_t, DBPendingEdit* edit) {
    for (; edit; edit = edit->next)
      seen->push_back("update " + std::to_string(edit->column) + "=" + Text(MORVstring(edit->value)) +
                      " type " + std::to_string(edit->type));
  };
  RecordSet* recordSet = Select({"a", "b"}, {{Int32Value(1), Int32Value(2)}});
  cursorEdit(recordSet);
  cursorFieldStringValueSetter(Field(1), 0, Str("x").Record());
  cursorFieldIntegerValueSetter(Field(2), 0, 9);
  cursorUpdate(recordSet);
  // The list starts with the newest edit: column 1 is logged first and column 0 last. Columns
  // count from 0 here, while Field counts from 1.
  EXPECT_EQ(fake.log.back(), "update 0=x type 255");
  EXPECT_EQ(fake.log[fake.log.size() - 2], "update 1=9 type 255");
  EXPECT_FALSE(recordSet->editMode);
  EXPECT_EQ(TextAt(2), "9") << "written values stay visible until a move";
}

// With no update slot set, the library builds the SQL itself. The fake names the targets T!a, T!b
// and T!we]ird, all with the same condition, so a single statement covers them.
TEST_F(RecordSets, LibraryUpdateGroupsOneTableAndConditionAndWritesNull) {
  fake.updateCondition = "rowid = 4";
  RecordSet* recordSet = Select({"a", "b", "we]ird"}, {{Int32Value(1), Int32Value(2), Int32Value(3)}});
  cursorEdit(recordSet);
  cursorFieldStringValueSetter(Field(1), 0, Str("1").Record());
  cursorFieldStringValueSetter(Field(2), 0, Str("it's").Record());
  CursorFieldValueSetter(Field(3), 0, nullptr);
  cursorUpdate(recordSet);
  // Columns appear in the order they were set, although the pending list runs newest first. A
  // quote inside a literal and a closing bracket inside a name are both doubled, and a nil variant
  // becomes NULL without quotes.
  EXPECT_EQ(fake.log.back(), "sqlExecute UPDATE [T] SET [a] = '1', [b] = 'it''s', [we]]ird] = NULL WHERE rowid = 4");
}

TEST_F(RecordSets, ColumnsWithoutUpdateInfoAreNotWritten) {
  RecordSet* recordSet = Select({"a"}, {{Int32Value(1)}});
  cursorEdit(recordSet);
  cursorFieldStringValueSetter(Field(1), 0, Str("2").Record());
  // Taken after the edit, so only what cursorUpdate sends would count. The condition is empty, so
  // the fake's columnUpdateInfo returns 0 and no statement is due.
  size_t before = fake.log.size();
  cursorUpdate(recordSet);
  EXPECT_EQ(fake.log.size(), before);
  // Edit mode ends even when nothing could be written.
  EXPECT_FALSE(recordSet->editMode);
}

}  // namespace
