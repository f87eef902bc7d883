/*
 * Exposes a running SQLite statement to the library as a cursor, reached through a table of
 * functions. SelectStatement wraps the statement and counts the cursor as a user of its
 * connection; the handle passed to the table's functions is the cursor's own address. A row must
 * be stepped to before its values or its update condition are read, because both come from the
 * statement's current row. Step results are recorded on the connection, where the engine's error
 * slots find them.
 */
#include <cstring>
#include <new>

#include "SQLitePlugin.h"

namespace {

// The handle is the pointer itself in 32 bits, so this holds only where pointers are that wide.
Cursor* CursorOf(uint32_t handle) { return reinterpret_cast<Cursor*>(handle); }

// The statement is finalized before the connection is released, since the release may delete a
// closed connection's record.
void CloseCursor(uint32_t handle) {
  Cursor* cursor = CursorOf(handle);
  sqlite3_finalize(cursor->statement);
  ReleaseConnection(cursor->connection);
  delete cursor;
}

int32_t ColumnCount(uint32_t handle) { return sqlite3_column_count(CursorOf(handle)->statement); }

StringRecord* ColumnName(uint32_t handle, int32_t column) {
  return Utf8String(sqlite3_column_name(CursorOf(handle)->statement, column));
}

uint32_t NextRow(uint32_t handle) {
  Cursor* cursor = CursorOf(handle);
  // Stepping a finished statement again would make SQLite restart the query, so the end is
  // remembered here.
  if (cursor->done) return 0;
  int result = sqlite3_step(cursor->statement);
  if (result == SQLITE_ROW) return 1;
  cursor->done = true;
  if (result == SQLITE_DONE)
    cursor->connection->Succeed();
  else
    cursor->connection->Fail();
  return 0;
}

void ReleaseValue(uint32_t handle) {
  Cursor* cursor = CursorOf(handle);
  if (cursor->text) gLibrary.unlockString(cursor->text);
  // Cleared so that a second release does not unlock the same string twice.
  cursor->text = nullptr;
}

// The declared type of the column, by SQLite's affinity rules.
void ColumnValue(uint32_t handle, int32_t column, void** data, uint8_t* type, int32_t* length) {
  DeliverValue(CursorOf(handle), column, data, type, length);
}

int32_t ColumnType(uint32_t handle, int32_t column) {
  // SQLite gives null for an expression, which has no declared type; it ends up as an empty string
  // and so as kDBBinary.
  const char* declared = sqlite3_column_decltype(CursorOf(handle)->statement, column);
  std::string type = declared ? declared : "";
  for (char& c : type) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  // The order of the tests matters: "FLOATING POINT" contains "INT" and becomes kDBInt64 before
  // "FLOA" is looked for.
  if (type.find("INT") != std::string::npos) return kDBInt64;
  if (type.find("CHAR") != std::string::npos || type.find("CLOB") != std::string::npos ||
      type.find("TEXT") != std::string::npos)
    return kDBString;
  if (type.empty() || type.find("BLOB") != std::string::npos) return kDBBinary;
  if (type.find("REAL") != std::string::npos || type.find("FLOA") != std::string::npos ||
      type.find("DOUB") != std::string::npos)
    return kDBDouble;
  // Other names fall through to text: "DECIMAL(10,2)" gives kDBString.
  return kDBString;
}

// The result column holding the origin table's INTEGER PRIMARY KEY (its
// rowid), or -1.
int RowidColumn(sqlite3_stmt* statement, const char* table) {
  sqlite3* db = sqlite3_db_handle(statement);
  for (int i = 0; i < sqlite3_column_count(statement); ++i) {
    const char* origin = sqlite3_column_table_name(statement, i);
    const char* name = sqlite3_column_origin_name(statement, i);
    // Expressions have no origin and are passed over, as are columns of other tables in a join.
    if (!origin || !name || std::strcmp(origin, table) != 0) continue;
    const char* declared = nullptr;
    int primaryKey = 0;
    if (sqlite3_table_column_metadata(db, sqlite3_column_database_name(statement, i), table, name,
                                      &declared, nullptr, nullptr, &primaryKey, nullptr) != SQLITE_OK)
      continue;
    if (primaryKey && declared && sqlite3_stricmp(declared, "INTEGER") == 0) return i;
  }
  return -1;
}

void FindUpdateTargets(Cursor* cursor) {
  sqlite3_stmt* statement = cursor->statement;
  int count = sqlite3_column_count(statement);
  // Sized to the column count even where nothing is found, so that a non-empty list marks the
  // search as done.
  cursor->targets.assign(count, std::string());
  cursor->rowidColumns.assign(count, -1);
  for (int column = 0; column < count; ++column) {
    const char* table = sqlite3_column_table_name(statement, column);
    const char* name = sqlite3_column_origin_name(statement, column);
    if (!table || !name) continue;
    // For "select id, name from people" with id as the INTEGER PRIMARY KEY, the targets are
    // "people!id" and "people!name", and both rowid columns are 0. Without id in the select, both
    // are -1.
    cursor->targets[column] = std::string(table) + "!" + name;
    cursor->rowidColumns[column] = RowidColumn(statement, table);
  }
}

// "table!column" and "rowid = N" when the row can be found again.
uint32_t ColumnUpdateInfo(uint32_t handle, int32_t column, char** target, int32_t* targetLength,
                          char** where, int32_t* whereLength) {
  Cursor* cursor = CursorOf(handle);
  sqlite3_stmt* statement = cursor->statement;
  if (cursor->targets.empty()) FindUpdateTargets(cursor);
  if (column < 0 || column >= static_cast<int32_t>(cursor->targets.size())) return 0;
  int rowid = cursor->rowidColumns[column];
  // The key can be NULL in the current row, as for the unmatched side of an outer join; then there
  // is no row to update.
  if (rowid < 0 || sqlite3_column_type(statement, rowid) != SQLITE_INTEGER) return 0;
  cursor->where = "rowid = " + std::to_string(sqlite3_column_int64(statement, rowid));
  std::string& found = cursor->targets[column];
  *target = &found[0];
  *targetLength = static_cast<int32_t>(found.size());
  *where = &cursor->where[0];
  *whereLength = static_cast<int32_t>(cursor->where.size());
  return 1;
}

}  // namespace

// Starts from a zeroed record, so slots not assigned here stay empty.
DBCursorDefinition gCursorTable = [] {
  DBCursorDefinition table{};
  table.close = CloseCursor;
  table.columnCount = ColumnCount;
  table.columnName = ColumnName;
  table.columnValue = ColumnValue;
  table.releaseValue = ReleaseValue;
  table.nextRow = NextRow;
  table.columnUpdateInfo = ColumnUpdateInfo;
  table.columnType = ColumnType;
  return table;
}();

// Takes ownership of the statement: it is finalized here if no cursor can be made, and otherwise
// by CloseCursor.
RuntimeObject* SelectStatement(Connection* connection, sqlite3_stmt* statement) {
  auto* cursor = new (std::nothrow) Cursor{connection, statement, false, {}, nullptr, {}, {}, {}};
  if (!cursor) {
    sqlite3_finalize(statement);
    return nullptr;
  }
  // Only the preparation has succeeded so far; an error while stepping is recorded by NextRow.
  connection->Succeed();
  // Paired with the ReleaseConnection in CloseCursor.
  ++connection->users;
  return gLibrary.wrapCursor(reinterpret_cast<uint32_t>(cursor), &gCursorTable);
}
