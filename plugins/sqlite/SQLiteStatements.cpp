// Prepared statements: the SQL is checked once; each run prepares it afresh
// and binds the values set so far, so outside input never becomes SQL text.
#include <new>
#include <vector>

#include "SQLitePlugin.h"

namespace {

// The kind decides which of text, integer and real is bound; the others hold empty or zero values.
struct Binding {
  int index;
  int kind;  // SQLITE_TEXT, SQLITE_INTEGER, SQLITE_FLOAT or SQLITE_NULL
  std::string text;
  int64_t integer;
  double real;
};

// Holds no sqlite3_stmt: each run gets one of its own, so a second SQLSelect does not disturb a
// cursor still open from the first.
struct PreparedStatement {
  Connection* connection;  // one of its users
  std::string sql;
  std::vector<Binding> bindings;
};

// The object's plugin data: its statement, null before prepare fills it.
struct StatementData {
  PreparedStatement* statement;
};

// Declared ahead because the method and class tables below take their addresses.
void Construct(RuntimeObject* object);
void Destruct(RuntimeObject* object);
void Bind(RuntimeObject* object, int32_t index, StringRecord* value);
void BindInt64(RuntimeObject* object, int32_t index, int64_t value);
void BindDouble(RuntimeObject* object, int32_t index, double value);
void BindNull(RuntimeObject* object, int32_t index);
RuntimeObject* Select(RuntimeObject* object);
void Execute(RuntimeObject* object);

// Method records of version 10: function, setter, declaration, three words.
struct MethodRecord {
  const void* function;
  uint32_t setter;
  const char* declaration;
  uint32_t rest[3];
};
// Three four-byte fields and three four-byte words make 24, which also fails the build where
// pointers are wider.
static_assert(sizeof(MethodRecord) == 24);

// Each declaration must match its function's parameters after the object: "index As Integer, value
// As Int64" stands for int32_t and int64_t. The compiler cannot check this, because the functions
// are cast to plain pointers.
const MethodRecord kMethods[] = {
    {reinterpret_cast<const void*>(Bind), kNoImplementation, "Bind(index As Integer, value As String)", {}},
    {reinterpret_cast<const void*>(BindInt64), kNoImplementation, "BindInt64(index As Integer, value As Int64)", {}},
    {reinterpret_cast<const void*>(BindDouble), kNoImplementation, "BindDouble(index As Integer, value As Double)",
     {}},
    {reinterpret_cast<const void*>(BindNull), kNoImplementation, "BindNull(index As Integer)", {}},
    {reinterpret_cast<const void*>(Select), kNoImplementation, "SQLSelect() As RecordSet", {}},
    {reinterpret_cast<const void*>(Execute), kNoImplementation, "SQLExecute()", {}},
};

PluginClassDefinition gStatementClass = [] {
  PluginClassDefinition definition{};
  definition.version = 10;
  definition.name = "SQLitePreparedStatement";
  definition.constructor = reinterpret_cast<uint32_t>(Construct);
  definition.destructor = reinterpret_cast<uint32_t>(Destruct);
  definition.methods = {kMethods, sizeof kMethods / sizeof kMethods[0]};
  return definition;
}();

// The plugin data lies inside the object, at the offset kept in the class record. The offset is
// read on each call, not cached.
StatementData* DataOf(RuntimeObject* object) {
  return object ? reinterpret_cast<StatementData*>(reinterpret_cast<uint8_t*>(object) + gStatementClass.dataOffset)
                : nullptr;
}

PreparedStatement* StatementOf(RuntimeObject* object) {
  StatementData* data = DataOf(object);
  return data ? data->statement : nullptr;
}

void Construct(RuntimeObject* object) {
  // The null matters: StatementOf and Destruct use it to tell an object that was never prepared.
  if (StatementData* data = DataOf(object)) data->statement = nullptr;
}

void Destruct(RuntimeObject* object) {
  StatementData* data = DataOf(object);
  if (!data || !data->statement) return;
  // The connection pointer is read from the statement, so the release comes before the delete. It
  // may delete the connection too, if that was closed and this was its last user.
  ReleaseConnection(data->statement->connection);
  delete data->statement;
  data->statement = nullptr;
}

// A later value for the same index replaces the earlier one.
void Keep(RuntimeObject* object, Binding binding) {
  PreparedStatement* statement = StatementOf(object);
  // SQLite numbers parameters from 1, so lower indexes are dropped silently. One beyond the last
  // parameter is kept, and fails when Ready binds it.
  if (!statement || binding.index < 1) return;
  for (Binding& kept : statement->bindings)
    if (kept.index == binding.index) return (void)(kept = binding);
  statement->bindings.push_back(binding);
}

void Bind(RuntimeObject* object, int32_t index, StringRecord* value) {
  // A null string is read as empty and bound as empty text; an SQL NULL needs BindNull.
  Keep(object, {index, SQLITE_TEXT, StringBytes(value), 0, 0});
}
void BindInt64(RuntimeObject* object, int32_t index, int64_t value) {
  Keep(object, {index, SQLITE_INTEGER, {}, value, 0});
}
void BindDouble(RuntimeObject* object, int32_t index, double value) {
  Keep(object, {index, SQLITE_FLOAT, {}, 0, value});
}
void BindNull(RuntimeObject* object, int32_t index) { Keep(object, {index, SQLITE_NULL, {}, 0, 0}); }

// The statement prepared afresh with every binding applied; null after an error.
sqlite3_stmt* Ready(PreparedStatement* statement) {
  // An object without a statement yields null here, which lets Select and Execute pass on whatever
  // StatementOf returns.
  sqlite3_stmt* ready = statement ? PrepareOn(statement->connection, statement->sql) : nullptr;
  if (!ready) return nullptr;
  // Bindings stay in the list after a run, so the next run uses them again. Parameters never set
  // are NULL to SQLite.
  for (const Binding& b : statement->bindings) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so replacing a binding later cannot change a
    // cursor that is still being read.
    int result = b.kind == SQLITE_TEXT    ? sqlite3_bind_text(ready, b.index, b.text.data(), b.text.size(), SQLITE_TRANSIENT)
                 : b.kind == SQLITE_INTEGER ? sqlite3_bind_int64(ready, b.index, b.integer)
                 : b.kind == SQLITE_FLOAT   ? sqlite3_bind_double(ready, b.index, b.real)
                                            : sqlite3_bind_null(ready, b.index);
    if (result != SQLITE_OK) {
      // The error is read from the connection before the finalize, while it is still the latest
      // one.
      statement->connection->Fail();
      sqlite3_finalize(ready);
      return nullptr;
    }
  }
  return ready;
}

RuntimeObject* Select(RuntimeObject* object) {
  PreparedStatement* statement = StatementOf(object);
  sqlite3_stmt* ready = Ready(statement);
  // The new cursor owns the statement from here on, so it is not finalized in this function.
  return ready ? SelectStatement(statement->connection, ready) : nullptr;
}

void Execute(RuntimeObject* object) {
  PreparedStatement* statement = StatementOf(object);
  sqlite3_stmt* ready = Ready(statement);
  if (!ready) return;
  // Starts as SQLITE_ROW to enter the loop. Rows are discarded: a statement returning three rows
  // is stepped four times, the last giving SQLITE_DONE.
  int result = SQLITE_ROW;
  while (result == SQLITE_ROW) result = sqlite3_step(ready);
  if (result == SQLITE_DONE)
    statement->connection->Succeed();
  else
    statement->connection->Fail();
  sqlite3_finalize(ready);
}

}  // namespace

// Must run after the library's services are resolved.
void RegisterStatementClass() { gLibrary.registerClass(&gStatementClass); }

RuntimeObject* PrepareStatementObject(uint32_t handle, StringRecord* sql) {
  auto* connection = reinterpret_cast<Connection*>(handle);
  std::string text = StringBytes(sql);
  // Compiled only to report bad SQL at prepare time, and finalized at once.
  sqlite3_stmt* check = PrepareOn(connection, text);
  if (!check) return nullptr;
  sqlite3_finalize(check);
  RuntimeObject* object = gLibrary.newInstanceOfClass(&gStatementClass);
  StatementData* data = DataOf(object);
  auto* statement = data ? new (std::nothrow) PreparedStatement{connection, text, {}} : nullptr;
  // If there was no memory for the statement, the object is returned with its null statement, and
  // its methods then do nothing.
  if (!statement) return object;
  // Counted only once the statement exists, so that it pairs with the release in Destruct.
  ++connection->users;
  data->statement = statement;
  connection->Succeed();
  return object;
}
