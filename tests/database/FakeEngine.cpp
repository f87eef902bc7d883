/*
 * Fills the engine and cursor callback tables with functions that log their calls and answer from
 * scripted rows. The callbacks are plain function pointers without captures, so they reach the
 * live engine through one file-wide pointer, and only one FakeEngine can be in use at a time. A
 * select copies the current script into a list of results, and the copy's position in that list
 * becomes the cursor handle that later cursor calls carry back.
 */
#include "FakeEngine.h"

#include <cstring>

#include "core/plugins/PluginRegistrations.h"
#include "database/recordsets/RecordSet.h"

extern "C" {
Database* MORVdbDatabaseFromDBDatabase(uint32_t, DBEngineDefinition*);
RecordSet* MORVdbCursorFromDBCursor(uint32_t, DBCursorDefinition*);
}

namespace {

FakeEngine* gEngine = nullptr;

struct Result {
  std::vector<std::string> columns;
  std::vector<FakeRow> rows;
  // Starts before the first row, so nextRow has to run once before columnValue may index the rows.
  int32_t row = -1;
  std::string target;  // the update target handed out
};
std::vector<Result> gResults;
Result gScript;
Result gSchema;

void LogCall(const std::string& line) { gEngine->log.push_back(line); }
// Handles count from 1: cursor 1 is gResults[0]. The reference holds only until the next select
// grows the vector.
Result& Of(uint32_t cursor) { return gResults[cursor - 1]; }

}  // namespace

FakeValue Int32Value(int32_t value) {
  return {kDBInt32, std::string(reinterpret_cast<const char*>(&value), 4)};
}
FakeValue TextValue(const std::string& text) { return {kDBString, text}; }
// Packs three 16-bit numbers, high byte first: 2014-03-07 becomes 07 DE 00 03 00 07.
FakeValue DateValue(int year, int month, int day) {
  const char bytes[6] = {char(year >> 8), char(year), char(month >> 8), char(month), char(day >> 8), char(day)};
  return {kDBDate, std::string(bytes, 6)};
}

MORVstring Str(const char* text) { return MORVstring(text, kEncodingUTF8); }
std::string Text(const MORVstring& s) {
  return std::string(reinterpret_cast<const char*>(s.DataPtr()), s.ByteLength());
}
std::string Text(StringRecord* record) { return Text(MORVstring::Adopt(record)); }

FakeEngine::FakeEngine() {
  InstallVariantClasses();
  InstallDatabaseClasses();
  gEngine = this;
  // The results outlive an engine, so they are cleared here and each new engine hands out handles
  // from 1 again.
  gResults.clear();
  gScript = {};
  engine.close = [](uint32_t handle) { LogCall("close " + std::to_string(handle)); };
  engine.sqlSelect = [](uint32_t, StringRecord* sql) -> RuntimeObject* {
    LogCall("sqlSelect " + Text(MORVstring(sql)));
    // A copy, so several selects can use one script while each keeps its own row position.
    gResults.push_back(gScript);
    return reinterpret_cast<RuntimeObject*>(MORVdbCursorFromDBCursor(gResults.size(), &gEngine->cursor));
  };
  engine.sqlExecute = [](uint32_t, StringRecord* sql) { LogCall("sqlExecute " + Text(MORVstring(sql))); };
  engine.errorCode = [](uint32_t) { return gEngine->errorCode; };
  engine.errorMessage = [](uint32_t) { return Str(gEngine->errorMessage.c_str()).Detach(); };
  cursor.close = [](uint32_t c) { LogCall("cursor close " + std::to_string(c)); };
  cursor.columnCount = [](uint32_t c) { return int32_t(Of(c).columns.size()); };
  cursor.columnName = [](uint32_t c, int32_t column) { return Str(Of(c).columns[column].c_str()).Detach(); };
  cursor.columnValue = [](uint32_t c, int32_t column, void** data, uint8_t* type, int32_t* length) {
    // On entry the type byte holds what the caller asked for. It must be recorded before the
    // answer overwrites it.
    gEngine->requested.push_back(*type);
    const FakeValue& value = Of(c).rows[Of(c).row][column];
    *type = value.type;
    *data = value.nullData ? nullptr : const_cast<char*>(value.bytes.data());
    *length = value.length == -2 ? int32_t(value.bytes.size()) : value.length;
  };
  cursor.releaseValue = [](uint32_t) { LogCall("release"); };
  cursor.nextRow = [](uint32_t c) -> uint32_t {
    Result& r = Of(c);
    // Stops one past the end: with two rows, row goes 0, 1, 2, 2 and the calls return 1, 1, 0, 0.
    // The casts keep -1 from being compared as a huge unsigned number.
    if (r.row < int32_t(r.rows.size())) ++r.row;
    return r.row < int32_t(r.rows.size());
  };
  cursor.columnUpdateInfo = [](uint32_t c, int32_t column, char** target, int32_t* targetLength,
                               char** where, int32_t* whereLength) -> uint32_t {
    if (gEngine->updateCondition.empty()) return 0;
    // Kept in the result because the caller gets a bare pointer into the string after this
    // function returns.
    Of(c).target = "T!" + Of(c).columns[column];
    *target = &Of(c).target[0];
    *targetLength = Of(c).target.size();
    *where = &gEngine->updateCondition[0];
    *whereLength = gEngine->updateCondition.size();
    return 1;
  };
}

FakeEngine::~FakeEngine() { gEngine = nullptr; }

Database* FakeEngine::Open() { return MORVdbDatabaseFromDBDatabase(7, &engine); }

void FakeEngine::Script(std::vector<std::string> columns, std::vector<FakeRow> rows) {
  gScript = {std::move(columns), std::move(rows)};
}

void FakeEngine::AnswerFieldSchema(std::vector<std::string> names) {
  gSchema = {{"column_name"}, {}};
  for (const std::string& name : names) gSchema.rows.push_back({TextValue(name)});
  engine.fieldSchema = [](uint32_t, StringRecord* table) -> RuntimeObject* {
    LogCall("fieldSchema " + Text(MORVstring(table)));
    gResults.push_back(gSchema);
    return reinterpret_cast<RuntimeObject*>(MORVdbCursorFromDBCursor(gResults.size(), &gEngine->cursor));
  };
}

extern "C" RecordSet* databaseSQLSelect(Database*, StringRecord*);
RecordSet* FakeEngine::Select(Database* database, const char* sql) {
  // The temporary string lives until the call returns, which keeps its record valid for the whole
  // select.
  return databaseSQLSelect(database, Str(sql).Record());
}
