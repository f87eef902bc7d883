// A program that opens its SQLite database from its 'DBAS' resource (the
// engine arrives as the plugin its 'QVnx' record names), creates a table,
// inserts two records through library SQL, reads them back through a
// DatabaseQuery with a parameter and exits with the sum of the ages it read.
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
double StringVal(QVStringRecord* text);
}

namespace {

int32_t gStatus = 1;

template <typename Call>
void WithString(const char* text, Call call) {
  QVStringRecord* string = StringFromCString(text);
  call(string);
  RuntimeUnlockString(string);
}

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
    RuntimeUnlockObject(database);
  }
  QV_ApplicationQuit(0);
}

const qvkit::Handler kAppHandlers[] = {QVKIT_ON("Open", Open), QVKIT_ON("Close", qvkit::LogClose)};

}  // namespace

QV_MAIN {
  qvkit::MakeFrameworkClasses();
  qvkit::RunApplication(qvkit::MakeAppClass(kAppHandlers, 2), qvkit::NoInitialization);
  return gStatus;
}
