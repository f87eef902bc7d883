/*
 * Connects SQLite to the library as a database engine. At start the plugin resolves the library's
 * services into one shared table, then registers its version, statement class, engine, cursor
 * table and data source. Open turns a path into a connection record whose address is the handle
 * for the engine's slots. Queries go through PrepareOn and come back as cursors, while each
 * connection keeps its own last error and a count of users that decides when its record is
 * deleted.
 */
#include "SQLitePlugin.h"

#include <new>

// Zeroed until MORVPluginMain fills it; the functions that call through it must not run before
// then.
LibraryServices gLibrary;

namespace {

Connection* ConnectionOf(uint32_t handle) { return reinterpret_cast<Connection*>(handle); }

// A null result means no cursor was made; a failed prepare leaves its error on the connection.
RuntimeObject* Select(uint32_t handle, StringRecord* sql) {
  Connection* connection = ConnectionOf(handle);
  sqlite3_stmt* statement = PrepareOn(connection, StringBytes(sql));
  return statement ? SelectStatement(connection, statement) : nullptr;
}

void Execute(uint32_t handle, StringRecord* sql) {
  Connection* connection = ConnectionOf(handle);
  char* message = nullptr;
  // sqlite3_exec runs each statement in the text in turn, stopping at the first error, whereas
  // PrepareOn compiles only the first.
  if (sqlite3_exec(connection->db, StringBytes(sql).c_str(), nullptr, nullptr, &message) == SQLITE_OK)
    connection->Succeed();
  else
    connection->Fail();
  // Fail takes its text from the connection, so this copy is only freed; freeing null does
  // nothing.
  sqlite3_free(message);
}

// A schema query with the table name bound, never placed into the text.
RuntimeObject* SchemaOf(uint32_t handle, const char* sql, StringRecord* table) {
  Connection* connection = ConnectionOf(handle);
  sqlite3_stmt* statement = PrepareOn(connection, sql);
  if (!statement) return nullptr;
  std::string name = StringBytes(table);
  // The name is a local string that is gone before the cursor's first step, so SQLite must take
  // its own copy. TableSchema passes null because its query has no parameter.
  if (table || name.size()) sqlite3_bind_text(statement, 1, name.data(), name.size(), SQLITE_TRANSIENT);
  return SelectStatement(connection, statement);
}

RuntimeObject* TableSchema(uint32_t handle) {
  return SchemaOf(handle, "select name from sqlite_master where type = 'table' order by name", nullptr);
}
RuntimeObject* FieldSchema(uint32_t handle, StringRecord* table) {
  return SchemaOf(handle, "select name, type, \"notnull\", dflt_value, pk from pragma_table_info(?1)", table);
}
RuntimeObject* IndexSchema(uint32_t handle, StringRecord* table) {
  return SchemaOf(handle, "select name, \"unique\" from pragma_index_list(?1)", table);
}

int32_t ErrorCode(uint32_t handle) { return ConnectionOf(handle)->errorCode; }
StringRecord* ErrorMessage(uint32_t handle) {
  const std::string& message = ConnectionOf(handle)->errorMessage;
  return message.empty() ? nullptr : Utf8String(message.data(), message.size());
}

// With cursors still open, sqlite3_close_v2 defers the real close until their statements are
// finalized. The extra user taken here lets ReleaseConnection decide about the record: with no
// cursors the count goes 0, 1, 0 and it is deleted; with one it goes 1, 2, 1 and closing that
// cursor deletes it.
void Close(uint32_t handle) {
  Connection* connection = ConnectionOf(handle);
  sqlite3_close_v2(connection->db);
  connection->closed = true;
  ++connection->users;
  ReleaseConnection(connection);
}

DBEngineDefinition gEngine = [] {
  DBEngineDefinition engine{};
  engine.close = Close;
  engine.tableSchema = TableSchema;
  engine.fieldSchema = FieldSchema;
  engine.sqlSelect = Select;
  engine.sqlExecute = Execute;
  engine.insertRecord = InsertRecord;
  engine.updateFields = UpdateFields;
  engine.indexSchema = IndexSchema;
  engine.errorCode = ErrorCode;
  engine.errorMessage = ErrorMessage;
  engine.prepare = PrepareStatementObject;
  return engine;
}();

// The data is the database file's path in UTF-8; a missing file is made.
uint32_t Open(const void* data, uint32_t length) {
  // Zero is the failure result throughout this function.
  if (!data && length) return 0;
  std::string path(static_cast<const char*>(data), length);
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    // A failed open can still hand back a connection that has to be closed.
    sqlite3_close_v2(db);
    return 0;
  }
  // The count starts at zero: the open handle is not a user, and the closed flag being false keeps
  // the record alive.
  auto* connection = new (std::nothrow) Connection{db, 0, {}, 0, false};
  if (!connection) {
    sqlite3_close_v2(db);
    return 0;
  }
  return reinterpret_cast<uint32_t>(gLibrary.wrapDatabase(reinterpret_cast<uint32_t>(connection), &gEngine));
}

// The slot's own type supplies the cast, so nothing checks that the named function really has that
// signature.
template <typename T>
bool Resolve(void* (*resolve)(const char*), const char* name, T* out) {
  *out = reinterpret_cast<T>(resolve(name));
  return *out != nullptr;
}

}  // namespace

// The length is passed, and the tail pointer is null, so any text after the first statement is
// ignored.
sqlite3_stmt* PrepareOn(Connection* connection, const std::string& sql) {
  sqlite3_stmt* statement = nullptr;
  // The closed flag is tested first so that the database pointer is not used after Close; Fail
  // then reports SQLITE_MISUSE.
  if (connection->closed || sqlite3_prepare_v2(connection->db, sql.data(), static_cast<int>(sql.size()),
                                               &statement, nullptr) != SQLITE_OK) {
    connection->Fail();
    return nullptr;
  }
  return statement;
}

// Deletes only when both conditions hold, so an open connection survives its last cursor. Callers
// must not touch the connection afterwards.
void ReleaseConnection(Connection* connection) {
  if (--connection->users <= 0 && connection->closed) delete connection;
}

std::string StringBytes(StringRecord* s) {
  PluginStringBytes bytes{};
  if (!s || !gLibrary.stringData(s, kUtf8, &bytes)) return std::string();
  // Copied before the library's bytes are given back.
  std::string text(reinterpret_cast<const char*>(bytes.data), bytes.length);
  gLibrary.disposeStringData(&bytes);
  return text;
}

StringRecord* Utf8String(const char* text, int length) {
  if (!text) return nullptr;
  // A negative length means zero-terminated text, which is measured here.
  size_t size = length < 0 ? std::char_traits<char>::length(text) : static_cast<size_t>(length);
  return gLibrary.buildString(text, size, kUtf8);
}

extern "C" __declspec(dllexport) void MORVPluginMain(void* (*resolve)(const char*)) {
  LibraryServices& l = gLibrary;
  // The chain stops at the first name that is not found, and then nothing is registered.
  bool all = Resolve(resolve, "PluginRegisterDBEngine", &l.registerEngine) &&
             Resolve(resolve, "PluginRegisterDBCursor", &l.registerCursor) &&
             Resolve(resolve, "MORVdbDatabaseFromDBDatabase", &l.wrapDatabase) &&
             Resolve(resolve, "MORVdbCursorFromDBCursor", &l.wrapCursor) &&
             Resolve(resolve, "RegisterDataSource", &l.registerDataSource) &&
             Resolve(resolve, "MORVBuildStringWithEncoding", &l.buildString) &&
             Resolve(resolve, "PluginGetStringData", &l.stringData) &&
             Resolve(resolve, "PluginDisposeStringData", &l.disposeStringData) &&
             Resolve(resolve, "MORVUnlockString", &l.unlockString) &&
             Resolve(resolve, "MORVGetStringEncoding", &l.stringEncoding) &&
             Resolve(resolve, "RegisterPluginVersion", &l.registerVersion) &&
             Resolve(resolve, "PluginRegisterClass", &l.registerClass) &&
             Resolve(resolve, "PluginNewInstanceOfClass", &l.newInstanceOfClass);
  if (!all) return;
  l.registerVersion(10);
  // Calls through gLibrary, so it has to follow the resolving above.
  RegisterStatementClass();
  l.registerEngine(&gEngine);
  l.registerCursor(&gCursorTable);
  l.registerDataSource("SQLite", Open);
}
