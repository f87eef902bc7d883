#pragma once
// The plugin's view of the library: the services it resolved at start, and
// its connection and cursor records.
#include <sqlite3.h>

#include <string>
#include <vector>

#include "core/plugins/PluginRecords.h"
#include "database/engine/DBEngineDefinition.h"

struct PluginStringBytes {
  const uint8_t* data;
  uint32_t length;
  uint32_t encoding;
  void* held;
  uint32_t valid;
};

struct LibraryServices {
  void (*registerEngine)(DBEngineDefinition*);
  void (*registerCursor)(DBCursorDefinition*);
  RuntimeObject* (*wrapDatabase)(uint32_t, DBEngineDefinition*);
  RuntimeObject* (*wrapCursor)(uint32_t, DBCursorDefinition*);
  void (*registerDataSource)(const char*, uint32_t (*)(const void*, uint32_t));
  StringRecord* (*buildString)(const void*, uint32_t, uint32_t);
  bool (*stringData)(StringRecord*, uint32_t, PluginStringBytes*);
  void (*disposeStringData)(PluginStringBytes*);
  void (*unlockString)(StringRecord*);
  uint32_t (*stringEncoding)(StringRecord*);
  void (*registerVersion)(int32_t);
  void (*registerClass)(PluginClassDefinition*);
  RuntimeObject* (*newInstanceOfClass)(const void*);
};
extern LibraryServices gLibrary;
extern DBCursorDefinition gCursorTable;

constexpr uint32_t kUtf8 = 0x08000100;

// A connection with its own last error: SQLite's error code is undefined
// after a success, so every statement sets or clears it here. Cursors and
// prepared statements count as users: a closed connection stays until the
// last of them goes.
struct Connection {
  sqlite3* db;
  int32_t errorCode;
  std::string errorMessage;
  int32_t users;
  bool closed;
  void Fail() {
    errorCode = closed ? SQLITE_MISUSE : sqlite3_extended_errcode(db);
    errorMessage = closed ? "database is closed" : sqlite3_errmsg(db);
    if (!errorCode) errorCode = SQLITE_ERROR;
  }
  void Succeed() {
    errorCode = 0;
    errorMessage.clear();
  }
};

// One result: the prepared statement stepped by nextRow.
struct Cursor {
  Connection* connection;
  sqlite3_stmt* statement;
  bool done;
  // The delivered value, valid until releaseValue.
  union {
    int32_t int32;
    int64_t int64;
    double real;
    uint8_t boolean;
    uint16_t date[6];
  } value;
  StringRecord* text;  // a delivered String, released by releaseValue
  // Per column, found on first need: "table!column" (empty when the column
  // has no origin) and the result column of the table's rowid, or -1.
  std::vector<std::string> targets;
  std::vector<int> rowidColumns;
  std::string where;  // the update condition, valid until the next call
};

void ReleaseConnection(Connection* connection);
// Prepares one statement, keeping its error on the connection; null after one.
sqlite3_stmt* PrepareOn(Connection* connection, const std::string& sql);
// The engine's prepare slot: a statement object with bindings of its own.
RuntimeObject* PrepareStatementObject(uint32_t handle, StringRecord* sql);
void RegisterStatementClass();
std::string StringBytes(StringRecord* s);
StringRecord* Utf8String(const char* text, int length = -1);
// Runs the statement and wraps its result; nil after an error.
RuntimeObject* SelectStatement(Connection* connection, sqlite3_stmt* statement);
// The engine's insertRecord and updateFields slots, binding every value.
void InsertRecord(uint32_t handle, StringRecord* table, DBRecordColumn* first);
void UpdateFields(uint32_t handle, DBUpdateRecord* first);
void DeliverValue(Cursor* cursor, int32_t column, void** data, uint8_t* type, int32_t* length);
