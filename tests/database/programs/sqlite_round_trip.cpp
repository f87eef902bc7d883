// A program that opens its SQLite database from its 'DBAS' resource (the
// engine arrives as the plugin its 'QVnx' record names), creates a table,
// inserts three records through library SQL, reads them back through a
// DatabaseQuery with a parameter, counts one name through a prepared
// statement of the plugin's class and exits with the sum of the ages it read.
#include "qvclasskit.h"

extern "C" {
QVStringRecord* StringFromCString(const char* text);
RuntimeObject* RuntimeGetDatabaseFromResource(int32_t id);
void databaseSQLExecute(RuntimeObject* database, QVStringRecord* sql);
int32_t databaseErrorCodeGetter(RuntimeObject* database);
void setDatabaseRecordColumn(RuntimeObject* record, QVStringRecord* name, QVStringRecord* value);
void setDatabaseRecordIntegerColumn(RuntimeObject* record, QVStringRecord* name, int32_t value);
void databaseInsertRecord(RuntimeObject* database, QVStringRecord* table, RuntimeObject* record);
void DatabaseQueryDatabaseSetter(RuntimeObject* query, int32_t unread, RuntimeObject* database);
void DatabaseQuerySQLQuerySetter(RuntimeObject* query, int32_t unread, QVStringRecord* text);
void databaseQuerySetParameter(RuntimeObject* query, QVStringRecord* parameter);
int32_t databaseQueryGetCount(RuntimeObject* query);
RuntimeObject* databaseQueryGetRow(RuntimeObject* query, int32_t row);
QVStringRecord* getDatabaseRecordIndString(RuntimeObject* record, int32_t index);
RuntimeObject* DatabasePrepare(RuntimeObject* database, QVStringRecord* sql);
uint32_t RuntimeLookupPluginEntrypoint(QVStringRecord* name);
RuntimeObject* cursorGetFieldByIndex(RuntimeObject* recordSet, int32_t index);
QVStringRecord* cursorFieldStringValueGetter(RuntimeObject* field);
double StringVal(QVStringRecord* text);
}

namespace {

int32_t gStatus = 1;

using qvkit::WithString;

void Execute(RuntimeObject* database, const char* sql) {
  WithString(sql, [database](QVStringRecord* s) { databaseSQLExecute(database, s); });
}

void Insert(RuntimeObject* database, const char* name, int32_t age) {
  RuntimeObject* record = RuntimeNewObject(qvkit::KitClass("DatabaseRecord"));
  WithString("name", [&](QVStringRecord* column) {
    WithString(name, [&](QVStringRecord* value) { setDatabaseRecordColumn(record, column, value); });
  });
  WithString("age", [&](QVStringRecord* column) { setDatabaseRecordIntegerColumn(record, column, age); });
  WithString("people", [&](QVStringRecord* table) { databaseInsertRecord(database, table, record); });
  RuntimeUnlockObject(record);
}

void QueryComplete(RuntimeObject*) { qvkit::Log("QueryComplete"); }

// A plugin member by its key, as compiled code links it.
uint32_t PluginMember(const char* key) {
  uint32_t function = 0;
  WithString(key, [&](QVStringRecord* name) { function = RuntimeLookupPluginEntrypoint(name); });
  return function;
}

void CallHook(RuntimeObject* object, const char* key) {
  if (uint32_t hook = PluginMember(key)) reinterpret_cast<void (*)(RuntimeObject*)>(hook)(object);
}

// The plugin's statement class as the program declares it: a word of plugin
// data and the plugin's constructor and destructor.
void DeclareStatementClass() {
  RuntimeClass* cls = qvkit::MakeSubclass({"SQLitePreparedStatement", "Object", nullptr, 0, 4, nullptr});
  cls->initializer = [](RuntimeObject* o) { CallHook(o, "SQLitePreparedStatement.__init"); };
  cls->destructor = [](RuntimeObject* o) { CallHook(o, "SQLitePreparedStatement.__exit"); };
}

// Logs the first column of the first row the statement selects.
void CountByName(RuntimeObject* database, const char* name) {
  RuntimeObject* statement = nullptr;
  WithString("select count(*) from people where name = ?1",
             [&](QVStringRecord* sql) { statement = DatabasePrepare(database, sql); });
  auto bind = reinterpret_cast<void (*)(RuntimeObject*, int32_t, QVStringRecord*)>(
      PluginMember("SQLitePreparedStatement.Bind(index As Integer, value As String)"));
  auto select = reinterpret_cast<RuntimeObject* (*)(RuntimeObject*)>(
      PluginMember("SQLitePreparedStatement.SQLSelect() As RecordSet"));
  if (!statement || !bind || !select) return qvkit::Log("no statement");
  WithString(name, [&](QVStringRecord* value) { bind(statement, 1, value); });
  RuntimeObject* rows = select(statement);
  RuntimeObject* field = cursorGetFieldByIndex(rows, 1);
  QVStringRecord* count = cursorFieldStringValueGetter(field);
  qvkit::LogString("named", count);
  RuntimeUnlockString(count);
  RuntimeUnlockObject(field);
  RuntimeUnlockObject(rows);
  RuntimeUnlockObject(statement);
}

const qvkit::Handler kQueryHandlers[] = {QVKIT_ON("QueryComplete", QueryComplete)};

// Logs each row as "row <name> <age>" and gives the sum of the ages.
int32_t ReadBack(RuntimeObject* database) {
  RuntimeClass* queryClass = qvkit::MakeSubclass({"PeopleQuery", "DatabaseQuery", kQueryHandlers, 1, 0, nullptr});
  RuntimeObject* query = RuntimeNewObject(queryClass);
  DatabaseQueryDatabaseSetter(query, 0, database);
  WithString("select name, age from people where age > %1 order by id",
             [query](QVStringRecord* sql) { DatabaseQuerySQLQuerySetter(query, 0, sql); });
  WithString("5", [query](QVStringRecord* parameter) { databaseQuerySetParameter(query, parameter); });
  int32_t rows = databaseQueryGetCount(query);
  qvkit::LogNumber("rows", rows);
  int32_t sum = 0;
  for (int32_t row = 1; row <= rows; ++row) {
    RuntimeObject* record = databaseQueryGetRow(query, row);
    QVStringRecord* name = getDatabaseRecordIndString(record, 1);
    QVStringRecord* age = getDatabaseRecordIndString(record, 2);
    qvkit::LogString("name", name);
    qvkit::LogString("age", age);
    sum += static_cast<int32_t>(StringVal(age));
    RuntimeUnlockString(name);
    RuntimeUnlockString(age);
    RuntimeUnlockObject(record);
  }
  RuntimeUnlockObject(query);
  return sum;
}

void Open(RuntimeObject*) {
  RuntimeObject* database = RuntimeGetDatabaseFromResource(128);
  qvkit::Log(database ? "opened" : "no database");
  if (database) {
    Execute(database, "drop table if exists people");
    Execute(database, "create table people(id integer primary key, name text, age integer)");
    Insert(database, "O'Neil", 42);
    Insert(database, "Ann", 7);
    Insert(database, "Kid", 3);
    qvkit::LogNumber("error", databaseErrorCodeGetter(database));
    gStatus = ReadBack(database);
    CountByName(database, "O'Neil");
    RuntimeUnlockObject(database);
  }
  QV_ApplicationQuit(0);
}

const qvkit::Handler kAppHandlers[] = {QVKIT_ON("Open", Open), QVKIT_ON("Close", qvkit::LogClose)};

}  // namespace

QV_MAIN {
  qvkit::MakeFrameworkClasses();
  DeclareStatementClass();
  qvkit::RunApplication(qvkit::MakeAppClass(kAppHandlers, 2), qvkit::NoInitialization);
  return gStatus;
}
