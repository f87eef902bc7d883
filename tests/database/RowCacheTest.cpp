/*
 * Checks the row cache from the bottom up: the variable-length integers rows are stored with, the
 * chunk list that marks where each row begins in one shared stream, the ScrollableCursor that
 * copies a record set into it, and the DatabaseQuery that fills in parameters and counts rows. The
 * cursor tests, and the query test that selects, script a fake engine with rows first, so the
 * expected content is known exactly. Chunk indexes count from 0, while rows and columns of cursors
 * and queries count from 1. The fixtures drop their references before the shutdown hooks run.
 */
#include <gtest/gtest.h>

#include "FakeEngine.h"
#include "core/loader/ShutdownHook.h"
#include "database/query/DatabaseQuery.h"
#include "database/rowcache/ListChunks.h"
#include "database/rowcache/RowCells.h"
#include "files/backends/MechanismValues.h"

extern "C" {
void scrollableCursorConstructor(ScrollableCursor*, RecordSet*);
void cursorClose(RecordSet*);
int32_t scrollableCursorGetCount(ScrollableCursor*);
DatabaseRecord* scrollableCursorGetRow(ScrollableCursor*, int32_t);
StringRecord* getDatabaseRecordIndString(DatabaseRecord*, int32_t);
void databaseQueryRunQuery(DatabaseQuery*);
void databaseQuerySetParameter(DatabaseQuery*, StringRecord*);
int32_t databaseQueryGetCount(DatabaseQuery*);
DatabaseRecord* databaseQueryGetRow(DatabaseQuery*, int32_t);
void DatabaseQueryDatabaseSetter(RuntimeObject*, int32_t, RuntimeObject*);
void DatabaseQuerySQLQuerySetter(RuntimeObject*, int32_t, StringRecord*);
}

namespace {

struct VarIntCase {
  const char* name;
  int32_t value;
  std::vector<uint8_t> bytes;
};

// The first byte holds the low 6 bits of the magnitude, 0x40 for a minus sign and 0x80 when more
// bytes follow; later bytes hold 7 bits each. So 100 gives 100 & 63 = 36, or 0xA4 with the
// continuation bit, then 100 >> 6 = 1. INT32_MIN carries no sign bit: its bytes spell 2^31, which
// has the same 32-bit pattern.
const VarIntCase kVarInts[] = {
    {"Five", 5, {0x05}},
    {"MinusFive", -5, {0x45}},
    {"Hundred", 100, {0xA4, 0x01}},
    {"AsciiCode", 0x0600, {0x80, 0x18}},
    {"Largest", INT32_MAX, {0xBF, 0xFF, 0xFF, 0xFF, 0x0F}},
    {"Smallest", INT32_MIN, {0x80, 0x80, 0x80, 0x80, 0x10}},
};

struct VarInts : testing::TestWithParam<VarIntCase> {};

TEST_P(VarInts, EncodeAndReadBack) {
  // Five bytes are enough for a 32-bit magnitude, since 6 + 4 * 7 = 34 bits.
  uint8_t bytes[5];
  uint32_t count = EncodeVarInt(GetParam().value, bytes);
  EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + count), GetParam().bytes);
  ListChunks* chunks = newListChunk();
  ASSERT_NE(chunks, nullptr);
  StreamMechanism* rows = addListChunk(chunks);
  ASSERT_TRUE(rows->Write(bytes, count));
  int32_t back = 0;
  ASSERT_TRUE(MechanismReadVarInt(getListChunk(chunks, 0), &back));
  EXPECT_EQ(back, GetParam().value);
  disposeListChunk(chunks);
  uint32_t at = 0;
  ASSERT_TRUE(DecodeVarInt(bytes, count, &at, &back));
  EXPECT_EQ(back, GetParam().value);
  EXPECT_EQ(at, count);
  // The position is reset inside the call because the decode before moved it to the end. For a
  // one-byte value, count - 1 is 0, so this also covers empty input.
  EXPECT_FALSE(DecodeVarInt(bytes, count - 1, &(at = 0), &back)) << "cut short";
}

INSTANTIATE_TEST_SUITE_P(Table, VarInts, testing::ValuesIn(kVarInts),
                         [](const testing::TestParamInfo<VarIntCase>& info) { return std::string(info.param.name); });

// Rows share one stream, so a row's offset is the total length of those before it: "one" and
// "three" put the third at 3 + 5 = 8. An index out of range also gives offset 0, the same as the
// first row, so only a nil chunk or the count tells them apart.
TEST(ListChunks, RowsStartWhereTheFileEndedAndOutOfRangeIsNil) {
  ListChunks* chunks = newListChunk();
  const char* texts[] = {"one", "three", "fifteen"};
  int64_t starts[3];
  for (int i = 0; i < 3; ++i) {
    StreamMechanism* rows = addListChunk(chunks);
    starts[i] = rows->Position();
    rows->Write(texts[i], static_cast<uint32_t>(strlen(texts[i])));
  }
  EXPECT_EQ(listChunkCount(chunks), 3);
  EXPECT_EQ(getListChunkOffset(chunks, 2), starts[2]);
  EXPECT_EQ(starts[2], 8);
  EXPECT_EQ(getListChunk(chunks, 2)->Position(), 8);
  EXPECT_EQ(getListChunk(chunks, 3), nullptr);
  EXPECT_EQ(getListChunk(chunks, -1), nullptr);
  EXPECT_EQ(getListChunkOffset(chunks, 3), 0);
  disposeListChunk(chunks);
  EXPECT_EQ(listChunkCount(nullptr), 0);
}

// Holds the database and at most one cursor, and releases both before the shutdown hooks run.
// Tests that make no cursor leave it null, and the destructor passes that null on to the unlock.
struct Scrolling : testing::Test {
  Scrolling() { database = fake.Open(); }
  ~Scrolling() override {
    RuntimeUnlockObject(reinterpret_cast<RuntimeObject*>(cursor));
    RuntimeUnlockObject(&database->header);
    RunShutdownHooks();
  }
  // The rows must be scripted before the select that returns them. The record set's reference is
  // given up once the constructor has read it, so later calls to Cell go to the cursor alone.
  ScrollableCursor* Read(std::vector<std::string> columns, std::vector<FakeRow> rows) {
    fake.Script(std::move(columns), std::move(rows));
    RecordSet* recordSet = fake.Select(database, "select");
    cursor = reinterpret_cast<ScrollableCursor*>(ClassRefNewObject(ScrollableCursorClassRef()));
    scrollableCursorConstructor(cursor, recordSet);
    RuntimeUnlockObject(&recordSet->header);
    return cursor;
  }
  // Row and column count from 1. A missing record reads as "(nil)", which keeps it distinct from a
  // cell holding empty text.
  std::string Cell(int32_t row, int32_t column) {
    DatabaseRecord* record = scrollableCursorGetRow(cursor, row);
    if (!record) return "(nil)";
    std::string text = Text(getDatabaseRecordIndString(record, column));
    RuntimeUnlockObject(&record->header);
    return text;
  }
  FakeEngine fake;
  Database* database;
  ScrollableCursor* cursor = nullptr;
};

TEST_F(Scrolling, EveryRowComesBackInColumnOrderAndNilAsEmpty) {
  Read({"a", "b"}, {{TextValue("x"), Int32Value(1)}, {FakeValue{kDBNull, ""}, TextValue("caf\xC3\xA9")}});
  EXPECT_EQ(scrollableCursorGetCount(cursor), 2);
  EXPECT_EQ(Cell(1, 1), "x");
  EXPECT_EQ(Cell(1, 2), "1");
  EXPECT_EQ(Cell(2, 1), "");
  EXPECT_EQ(Cell(2, 2), "caf\xC3\xA9");
  EXPECT_EQ(Cell(0, 1), "(nil)");
  EXPECT_EQ(Cell(3, 1), "(nil)");
}

TEST_F(Scrolling, EmptyResultGivesNoRows) {
  Read({"a"}, {});
  EXPECT_EQ(scrollableCursorGetCount(cursor), 0);
  EXPECT_EQ(Cell(1, 1), "(nil)");
}

TEST_F(Scrolling, ARepeatedConditionIsWrittenOnce) {
  fake.updateCondition = "rowid = 1";
  Read({"a", "b"}, {{Int32Value(1), Int32Value(2)}});
  ASSERT_NE(cursor->targetHead, nullptr);
  EXPECT_EQ(Text(MORVstring(cursor->targetHead->target)), "T!a");
  StreamMechanism* rows = getListChunk(cursor->chunks, 0);
  int64_t length = rows->Length();
  std::string bytes(length, '\0');
  uint32_t got = 0;
  rows->Read(&bytes[0], length, &got);
  // After the two cells: target 1 with the condition, then target 2 with -1.
  ASSERT_GT(bytes.size(), 13u);
  // The 13 bytes are target 1, length 9, the nine characters of the condition, target 2 and 0x41,
  // which is -1 as a variable-length integer. The -1 takes the place of a second copy of the
  // condition. The length is passed explicitly because the text is binary.
  EXPECT_EQ(bytes.substr(bytes.size() - 13), std::string("\x01\x09rowid = 1\x02\x41", 13));
  ASSERT_NE(cursor->targetHead->next, nullptr);
  EXPECT_EQ(Text(MORVstring(cursor->targetHead->next->target)), "T!b");
}

TEST_F(Scrolling, ARowCutShortGivesNil) {
  Read({"a"}, {{TextValue("hello")}});
  StreamMechanism* rows = getChunkStorage(cursor->chunks);
  // Three bytes cannot hold the five letters of "hello", so the row must come back as nil and not
  // as partial text.
  rows->SetLength(3);
  EXPECT_EQ(Cell(1, 1), "(nil)");
}

TEST_F(Scrolling, ASetClosedWhileItIsReadRaises) {
  // Static, so that the lambda below can reach it without a capture. It is assigned before the
  // constructor runs, because releasing the first value closes the set.
  static RecordSet* reading;
  fake.cursor.releaseValue = [](uint32_t) { cursorClose(reading); };
  fake.Script({"a"}, {{Int32Value(1)}, {Int32Value(2)}});
  reading = fake.Select(database, "select");
  cursor = reinterpret_cast<ScrollableCursor*>(ClassRefNewObject(ScrollableCursorClassRef()));
  ClearLastRaisedException();
  scrollableCursorConstructor(cursor, reading);
  EXPECT_STREQ(LastRaisedException().message, "RecordSet was closed");
  // The first row was already under way when the set closed and is kept; the second is never
  // added.
  EXPECT_EQ(scrollableCursorGetCount(cursor), 1);
  RuntimeUnlockObject(&reading->header);
}

// Adds a query to the database and fake engine of Scrolling. The completion counter is global, so
// it starts from 0 for each test, and the query is released before the base destructor lets go of
// the database.
struct Queries : Scrolling {
  Queries() {
    query = reinterpret_cast<DatabaseQuery*>(ClassRefNewObject(DatabaseQueryClassRef()));
    gQueryCompletes = 0;
  }
  ~Queries() override { RuntimeUnlockObject(&query->header); }
  void Use(const char* sql) {
    DatabaseQueryDatabaseSetter(&query->header, 0, &database->header);
    DatabaseQuerySQLQuerySetter(&query->header, 0, Str(sql).Record());
  }
  DatabaseQuery* query;
};

TEST_F(Queries, FirstCountRunsOnceAndTheParameterGoesInAsData) {
  fake.Script({"a"}, {{Int32Value(1)}, {Int32Value(2)}});
  Use("select a from t where a = %1 or b = %1");
  EXPECT_EQ(databaseQueryGetCount(query), 2);
  EXPECT_EQ(databaseQueryGetCount(query), 2);
  // The second count reuses the first run's rows. Each parameter set below runs the query again,
  // which brings the total to 3.
  EXPECT_EQ(gQueryCompletes, 1);
  databaseQuerySetParameter(query, Str("7").Record());
  databaseQuerySetParameter(query, Str("x' or 1=1 --").Record());
  EXPECT_EQ(gQueryCompletes, 3);
  std::vector<std::string> selects;
  for (const std::string& line : fake.log)
    if (line.rfind("sqlSelect", 0) == 0) selects.push_back(line);
  // Before a parameter is set, %1 becomes an empty quoted text. Both places are filled each time:
  // 7 goes in bare as a number, while other text is quoted with its inner quotes doubled, so it
  // cannot end the literal.
  EXPECT_EQ(selects, (std::vector<std::string>{
                         "sqlSelect select a from t where a = '' or b = ''",
                         "sqlSelect select a from t where a = 7 or b = 7",
                         "sqlSelect select a from t where a = 'x'' or 1=1 --' or b = 'x'' or 1=1 --'"}));
  DatabaseRecord* last = databaseQueryGetRow(query, 2);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(Text(getDatabaseRecordIndString(last, 1)), "2");
  RuntimeUnlockObject(&last->header);
  EXPECT_EQ(databaseQueryGetRow(query, 0), nullptr);
}

TEST_F(Queries, WithoutADatabaseARunFiresAndFindsNothing) {
  // Neither database nor SQL was set, yet the completion event still fires once.
  databaseQueryRunQuery(query);
  EXPECT_EQ(gQueryCompletes, 1);
  EXPECT_EQ(databaseQueryGetCount(query), 0);
  EXPECT_EQ(databaseQueryGetRow(query, 1), nullptr);
}

}  // namespace
