/*
 * Implements the calls on a database object by checking its state and then forwarding to the
 * function pointers in its engine table. Selects, schema queries and prepares first go through
 * DatabaseEnsureOpen, which may open the connection lazily, while commit and rollback act only on
 * an engine that is already there. A select result is tied to its database by AdoptRecordSet, and
 * the destructor undoes such ties through the shutdown context. Errors come from two places: a
 * kept code and message on the object, and the engine itself.
 */
#include <initializer_list>

#include "core/Export.h"
#include "core/events/SharedAccessors.h"
#include "core/exceptions/Assert.h"
#include "database/engine/Database.h"
#include "database/engine/DatabaseShutdownContext.h"
#include "database/recordsets/RecordSet.h"

namespace {

// Slot is a pointer to a member that is itself a function pointer, so one template serves any
// schema routine of this shape. A slot the engine left null gives a null result, just as a failed
// open does.
template <RuntimeObject* (*DBEngineDefinition::*Slot)(uint32_t)>
RecordSet* Schema(Database* database) {
  if (!DatabaseEnsureOpen(database) || !database->engine || !(database->engine->*Slot)) return nullptr;
  return reinterpret_cast<RecordSet*>((database->engine->*Slot)(database->engineHandle));
}

template <RuntimeObject* (*DBEngineDefinition::*Slot)(uint32_t, StringRecord*)>
RecordSet* TableSchema(Database* database, StringRecord* table) {
  if (!DatabaseEnsureOpen(database) || !database->engine || !(database->engine->*Slot)) return nullptr;
  return reinterpret_cast<RecordSet*>((database->engine->*Slot)(database->engineHandle, table));
}

// The engine's own commit or rollback, else the statement of that name.
void EndTransaction(Database* database, void (*DBEngineDefinition::*slot)(uint32_t),
                    const char* statement) {
  // No lazy open here: without an engine no transaction can be pending, so the call does nothing.
  DBEngineDefinition* engine = database ? database->engine : nullptr;
  if (!engine) return;
  if (engine->*slot) {
    (engine->*slot)(database->engineHandle);
  } else if (engine->sqlExecute) {
    // The temporary String lives until the end of this full expression, so its record stays valid
    // for the whole engine call.
    engine->sqlExecute(database->engineHandle, MORVstring(statement, kEncodingASCII).Record());
  }
}

// Makes the database the counted owner of a record set the engine just returned, and keeps the SQL
// text that produced it.
void AdoptRecordSet(Database* database, RecordSet* recordSet, StringRecord* sql) {
  StringRelease(recordSet->sql);
  recordSet->sql = StringRetain(sql);
  Database* old = recordSet->owner;
  // The new owner is locked before the old one is unlocked. If both are the same database, its
  // count goes up and then down and cannot touch zero in between.
  RuntimeLockObject(&database->header);
  recordSet->owner = database;
  RuntimeUnlockObject(reinterpret_cast<RuntimeObject*>(old));
  // Drops the cached names and clears the pointer, so nothing reads names from before the
  // adoption; deleting null has no effect.
  delete recordSet->fieldNames;
  recordSet->fieldNames = nullptr;
}

void ReleaseField(StringRecord** field) {
  StringRelease(*field);
  *field = nullptr;
}

}  // namespace

// The four names start on one shared String record, each field with its own reference, because
// databaseDestructor releases each field separately.
QV_EXPORT void DatabaseConstructor(Database* database) {
  if (!database) return;
  MORVstring empty("", kEncodingASCII);
  for (StringRecord** name : {&database->databaseName, &database->host, &database->password,
                              &database->userName})
    *name = empty.RetainGet();
}

// Always unlists: a database that never had an engine table (the lazy open's
// temporary one) must not stay listed once freed.
QV_EXPORT void databaseDestructor(Database* database) {
  if (!database) return;
  DatabaseClose(database);
  // Asks for the current context, not EnsureDatabaseShutdownContext, so destroying a database
  // never creates a context just to be unlisted from it.
  if (DatabaseShutdownContext* context = CurrentDatabaseShutdownContext()) {
    context->CloseRecordSetsOf(database);
    context->RemoveDatabase(database);
  }
  // ReleaseField also nulls each field, so no released String stays reachable through the object.
  for (StringRecord** field : {&database->databaseName, &database->host, &database->password,
                               &database->userName, &database->dataSourceEngineName,
                               &database->errorMessage})
    ReleaseField(field);
}

// Returns the engine's record set after adoption, or null when the open fails, the engine lacks
// sqlSelect or the select yields nothing. The caller holds the returned reference;
// databaseQueryRunQuery, for one, unlocks it after reading the rows.
QV_EXPORT RecordSet* databaseSQLSelect(Database* database, StringRecord* sql) {
  // Cleared before any early return, so a select that fails to open does not leave an older kept
  // error standing.
  DatabaseClearKeptError(database);
  if (!DatabaseEnsureOpen(database) || !database->engine) return nullptr;
  DBEngineDefinition* engine = database->engine;
  if (!engine->sqlSelect) {
    if (engine->getTableCursor)
      AssertFailed(__FILE__, __LINE__, "false",
                   "Use of getTableCursor has been detected, please contact the plug-in author", "");
    return nullptr;
  }
  auto* recordSet = reinterpret_cast<RecordSet*>(engine->sqlSelect(database->engineHandle, sql));
  if (recordSet) AdoptRecordSet(database, recordSet, sql);
  return recordSet;
}

QV_EXPORT void databaseSQLExecute(Database* database, StringRecord* sql) { DatabaseExecute(database, sql); }

QV_EXPORT void databaseCommit(Database* database) {
  EndTransaction(database, &DBEngineDefinition::commit, "commit");
}
QV_EXPORT void databaseRollback(Database* database) {
  EndTransaction(database, &DBEngineDefinition::rollback, "rollback");
}

// Opens lazily first, so no engine prepares on a handle it never gave.
QV_EXPORT RuntimeObject* DatabasePrepare(Database* database, StringRecord* sql) {
  if (!DatabaseEnsureOpen(database) || !database->engine || !database->engine->prepare) return nullptr;
  return database->engine->prepare(database->engineHandle, sql);
}

QV_EXPORT RecordSet* databaseTableSchema(Database* database) {
  return Schema<&DBEngineDefinition::tableSchema>(database);
}
QV_EXPORT RecordSet* databaseFieldSchema(Database* database, StringRecord* table) {
  return TableSchema<&DBEngineDefinition::fieldSchema>(database, table);
}
QV_EXPORT RecordSet* databaseIndexSchema(Database* database, StringRecord* table) {
  return TableSchema<&DBEngineDefinition::indexSchema>(database, table);
}

// The kept error wins; the engine is asked only while connected.
QV_EXPORT int32_t databaseErrorCodeGetter(Database* database) {
  if (!database) return 0;
  // A kept code of 5 is returned as 5 without calling the engine; only a kept code of 0 lets the
  // engine's own code through.
  if (database->errorCode) return database->errorCode;
  DBEngineDefinition* engine = ConnectedEngine(database);
  return engine && engine->errorCode ? engine->errorCode(database->engineHandle) : 0;
}
// Any nonzero code counts as an error, negative ones included.
QV_EXPORT uint8_t databaseErrorGetter(Database* database) { return databaseErrorCodeGetter(database) != 0; }
QV_EXPORT StringRecord* databaseErrorStringGetter(Database* database) {
  if (!database) return nullptr;
  // The choice follows the code, not the message: a message kept with code 0 is passed over for
  // the engine's, and a nonzero code with no message gives null.
  if (database->errorCode) return StringRetain(database->errorMessage);
  DBEngineDefinition* engine = ConnectedEngine(database);
  return engine && engine->errorMessage ? engine->errorMessage(database->engineHandle) : nullptr;
}

QV_EXPORT void databaseClose(Database* database) {
  if (database) DatabaseClose(database);
}

// The four name properties: the getter adds a reference, the setter keeps the
// new String.
constexpr uint32_t kDatabaseNameField = offsetof(Database, databaseName) - sizeof(RuntimeObject);
// The accessors count from the end of the object header, so its size is taken off the struct
// offset.
constexpr uint32_t kHostField = offsetof(Database, host) - sizeof(RuntimeObject);
constexpr uint32_t kPasswordField = offsetof(Database, password) - sizeof(RuntimeObject);
constexpr uint32_t kUserNameField = offsetof(Database, userName) - sizeof(RuntimeObject);

QV_EXPORT StringRecord* DatabaseDatabaseNameGetter(RuntimeObject* database) {
  return StringGetter<FieldsAfterHeader, kDatabaseNameField>(database);
}
QV_EXPORT StringRecord* DatabaseHostGetter(RuntimeObject* database) {
  return StringGetter<FieldsAfterHeader, kHostField>(database);
}
QV_EXPORT StringRecord* DatabasePasswordGetter(RuntimeObject* database) {
  return StringGetter<FieldsAfterHeader, kPasswordField>(database);
}
QV_EXPORT StringRecord* DatabaseUserNameGetter(RuntimeObject* database) {
  return StringGetter<FieldsAfterHeader, kUserNameField>(database);
}
QV_EXPORT void DatabaseDatabaseNameSetter(RuntimeObject* database, int32_t unread, StringRecord* value) {
  StringSetter<FieldsAfterHeader, kDatabaseNameField>(database, unread, value);
}
QV_EXPORT void DatabaseHostSetter(RuntimeObject* database, int32_t unread, StringRecord* value) {
  StringSetter<FieldsAfterHeader, kHostField>(database, unread, value);
}
QV_EXPORT void DatabasePasswordSetter(RuntimeObject* database, int32_t unread, StringRecord* value) {
  StringSetter<FieldsAfterHeader, kPasswordField>(database, unread, value);
}
QV_EXPORT void DatabaseUserNameSetter(RuntimeObject* database, int32_t unread, StringRecord* value) {
  StringSetter<FieldsAfterHeader, kUserNameField>(database, unread, value);
}
