#pragma once
// The rest of the library opens, closes and asks databases through this header.
#include <cstddef>
#include <cstdint>

#include "core/objects/RuntimeObject.h"
#include "database/engine/DBEngineDefinition.h"
#include "strings/classic/StringRecord.h"

// The classic database object as compiled code and plugins see it: its fields
// follow the object header.
struct Database {
  RuntimeObject header;
  uint32_t engineHandle;  // the engine's connection, 0 when never opened
  DBEngineDefinition* engine;
  StringRecord* dataSourceEngineName;
  void* dataSourceData;
  int32_t dataSourceLength;  // 0: no data source to open lazily
  int32_t errorCode;         // kept by the library (MORVDatabaseSetError)
  StringRecord* errorMessage;
  StringRecord* databaseName;
  StringRecord* host;
  StringRecord* password;
  StringRecord* userName;
  uint8_t connected;
};
static_assert(offsetof(Database, engineHandle) == 24);
static_assert(offsetof(Database, engine) == 28);
static_assert(offsetof(Database, dataSourceEngineName) == 32);
static_assert(offsetof(Database, dataSourceData) == 36);
static_assert(offsetof(Database, dataSourceLength) == 40);
static_assert(offsetof(Database, errorCode) == 44);
static_assert(offsetof(Database, errorMessage) == 48);
static_assert(offsetof(Database, databaseName) == 52);
static_assert(offsetof(Database, host) == 56);
static_assert(offsetof(Database, password) == 60);
static_assert(offsetof(Database, userName) == 64);
static_assert(offsetof(Database, connected) == 68);
static_assert(sizeof(Database) == 72);

// Marks the database open on the engine's connection and lists it for closing
// at exit (once).
void DatabaseOpenOnEngine(Database* database, uint32_t handle, DBEngineDefinition* engine);
// When connected: closes its record sets, leaves the open list, calls the
// engine's close and clears connected (with no engine table at all it stays
// connected). The handle stays.
void DatabaseClose(Database* database);
// True when the database is open, else opens it from its data source.
bool DatabaseEnsureOpen(Database* database);
// The engine table while the database is connected, else null: an engine is
// never asked about a closed or never opened handle.
DBEngineDefinition* ConnectedEngine(const Database* database);
void DatabaseClearKeptError(Database* database);
// Runs a statement when the database opens and its engine executes SQL; the
// kept error is cleared first.
void DatabaseExecute(Database* database, StringRecord* sql);
// A new Database of the program's "Database" class; nil when the class is missing.
Database* NewDatabaseObject();
