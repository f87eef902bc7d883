#include "database/engine/Database.h"

#include "core/plugins/PluginRegistrations.h"
#include "database/engine/DatabaseClasses.h"
#include "database/engine/DatabaseShutdownContext.h"
#include "database/recordsets/RecordSet.h"

void DatabaseOpenOnEngine(Database* database, uint32_t handle, DBEngineDefinition* engine) {
  database->engineHandle = handle;
  database->engine = engine;
  database->connected = 1;
  if (DatabaseShutdownContext* context = EnsureDatabaseShutdownContext()) {
    context->RemoveDatabase(database);  // opened again: listed once
    context->PushDatabase(database);
  }
}

void DatabaseClose(Database* database) {
  if (!database->connected || !database->engine) return;
  if (DatabaseShutdownContext* context = CurrentDatabaseShutdownContext()) {
    context->CloseRecordSetsOf(database);
    context->RemoveDatabase(database);
  }
  if (database->engine->close) database->engine->close(database->engineHandle);
  database->connected = 0;
}

bool DatabaseEnsureOpen(Database* database) {
  if (!database) return false;
  if (database->engineHandle && database->connected) return true;
  if (database->dataSourceLength <= 0) return false;
  auto* opened = reinterpret_cast<Database*>(
      OpenDataSourceFromResource(database->dataSourceData, database->dataSourceLength,
                                 StringRetain(database->dataSourceEngineName)));
  if (!opened) return false;
  // The connection moves over; the temporary object's destruction must not
  // close it.
  uint32_t handle = opened->engineHandle;
  DBEngineDefinition* engine = opened->engine;
  opened->engineHandle = 0;
  opened->engine = nullptr;
  opened->connected = 0;
  RuntimeUnlockObject(&opened->header);
  DatabaseOpenOnEngine(database, handle, engine);
  return true;
}

DBEngineDefinition* ConnectedEngine(const Database* database) {
  return database && database->connected ? database->engine : nullptr;
}

void DatabaseClearKeptError(Database* database) {
  if (database) database->errorCode = 0;
}

void DatabaseExecute(Database* database, StringRecord* sql) {
  DatabaseClearKeptError(database);
  if (!DatabaseEnsureOpen(database)) return;
  if (database->engine && database->engine->sqlExecute)
    database->engine->sqlExecute(database->engineHandle, sql);
}

Database* NewDatabaseObject() {
  return reinterpret_cast<Database*>(ClassRefNewObject(DatabaseClassRef()));
}
