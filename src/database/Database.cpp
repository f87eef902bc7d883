#include "database/Database.h"

#include "database/DatabaseShutdownContext.h"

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
    context->RemoveDatabase(database);
  }
  if (database->engine->close) database->engine->close(database->engineHandle);
  database->connected = 0;
}
