// What engine plugins call: registering tables and wrapping their handles.
#include "core/Export.h"
#include "database/engine/Database.h"
#include "database/recordsets/RecordSet.h"

QV_EXPORT void PluginRegisterDBEngine(DBEngineDefinition* engine) {
  if (engine) engine->systemUse = 0;
}

QV_EXPORT void PluginRegisterDBCursor(DBCursorDefinition* cursor) {
  if (cursor) cursor->systemUse = 0;
}

QV_EXPORT Database* MORVdbDatabaseFromDBDatabase(uint32_t handle, DBEngineDefinition* engine) {
  if (!handle) return nullptr;
  Database* database = NewDatabaseObject();
  if (database) DatabaseOpenOnEngine(database, handle, engine);
  return database;
}

// A plugin that opened a connection itself wraps it into a database object
// the program already holds; a nil object is left alone.
QV_EXPORT void MORVConstructDBDatabase(Database* database, uint32_t handle, DBEngineDefinition* engine) {
  if (database) DatabaseOpenOnEngine(database, handle, engine);
}

QV_EXPORT RecordSet* MORVdbCursorFromDBCursor(uint32_t cursor, DBCursorDefinition* table) {
  return WrapEngineCursor(cursor, table);
}

QV_EXPORT void MORVSetDBIsConnected(Database* database, uint8_t connected) {
  if (database) database->connected = connected;
}

// The code and message win over the engine's until the next select or execute.
QV_EXPORT void MORVDatabaseSetError(Database* database, int32_t code, const char* message) {
  if (!database) return;
  database->errorCode = code;
  StringRecord* old = database->errorMessage;
  database->errorMessage = message ? MORVstring(message, kEncodingASCII).Detach() : nullptr;
  StringRelease(old);
}
