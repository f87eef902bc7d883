#pragma once
// Engine plugins and the library meet through this header: the engine and
// cursor tables a plugin owns, the value type codes and the lists handed to
// engines. Every slot is a cdecl function taking and returning 32-bit words
// and may be null; the operation that would call it then does nothing.
#include <cstddef>
#include <cstdint>

#include "strings/classic/StringRecord.h"

struct RuntimeObject;

// Type codes of engine values (little-endian numbers; dates and times are
// big-endian 16-bit parts).
enum DBValueType : uint8_t {
  kDBNull = 0,
  kDBUInt8 = 1,
  kDBInt16 = 2,
  kDBInt32 = 3,
  kDBText = 4,
  kDBString = 5,
  kDBSingle = 6,
  kDBDouble = 7,
  kDBDate = 8,       // year, month, day
  kDBTime = 9,       // hour, minute, second
  kDBTimestamp = 10, // year, month, day, hour, minute, second
  kDBCurrency = 11,  // ten-thousandths, 64-bit
  kDBBoolean = 12,
  kDBBinary = 14,
  kDBLongBinary = 15,
  kDBLongText = 16,
  kDBStringHandle = 18,  // data points at a StringRecord*
  kDBInt64 = 19,
  kDBOpen = 255,  // requested: no preference; stored: type left open
};

// A pending edit of a record set, handed to the cursor's update slot.
struct DBPendingEdit {
  DBPendingEdit* next;
  int32_t column;  // 0-based
  StringRecord* value;  // one reference; null for NULL
  int32_t type;
};
static_assert(offsetof(DBPendingEdit, column) == 4);
static_assert(offsetof(DBPendingEdit, value) == 8);
static_assert(offsetof(DBPendingEdit, type) == 12);
static_assert(sizeof(DBPendingEdit) == 16);

// One column of a DatabaseRecord, handed to the engine's insertRecord slot.
struct DBRecordColumn {
  DBRecordColumn* next;
  StringRecord* name;
  StringRecord* value;
  int32_t type;
};
static_assert(offsetof(DBRecordColumn, name) == 4);
static_assert(offsetof(DBRecordColumn, value) == 8);
static_assert(offsetof(DBRecordColumn, type) == 12);
static_assert(sizeof(DBRecordColumn) == 16);

// One column write for the engine's updateFields slot or the library's UPDATE:
// target is "table!column", where a condition selecting the row (neither
// terminated).
struct DBUpdateRecord {
  DBUpdateRecord* next;
  char* target;
  int32_t targetLength;
  char* where;
  int32_t whereLength;
  StringRecord* value;  // null for NULL
};
static_assert(offsetof(DBUpdateRecord, target) == 4);
static_assert(offsetof(DBUpdateRecord, targetLength) == 8);
static_assert(offsetof(DBUpdateRecord, where) == 12);
static_assert(offsetof(DBUpdateRecord, whereLength) == 16);
static_assert(offsetof(DBUpdateRecord, value) == 20);
static_assert(sizeof(DBUpdateRecord) == 24);

// Works on one open connection (handle).
struct DBEngineDefinition {
  uint32_t firstWord;  // never read
  uint8_t systemUse;
  uint8_t padding[3];
  void (*close)(uint32_t handle);
  RuntimeObject* (*tableSchema)(uint32_t handle);
  RuntimeObject* (*fieldSchema)(uint32_t handle, StringRecord* table);
  RuntimeObject* (*sqlSelect)(uint32_t handle, StringRecord* sql);
  void (*sqlExecute)(uint32_t handle, StringRecord* sql);
  void* unused28;
  void (*insertRecord)(uint32_t handle, StringRecord* table, DBRecordColumn* first);
  void* getTableCursor;  // obsolete; only its presence is tested
  void (*updateFields)(uint32_t handle, DBUpdateRecord* first);
  void* unused44;
  RuntimeObject* (*indexSchema)(uint32_t handle, StringRecord* table);
  int32_t (*errorCode)(uint32_t handle);
  StringRecord* (*errorMessage)(uint32_t handle);
  void (*commit)(uint32_t handle);
  void (*rollback)(uint32_t handle);
  void* unused68[8];
  RuntimeObject* (*prepare)(uint32_t handle, StringRecord* sql);
};
static_assert(offsetof(DBEngineDefinition, systemUse) == 4);
static_assert(offsetof(DBEngineDefinition, close) == 8);
static_assert(offsetof(DBEngineDefinition, tableSchema) == 12);
static_assert(offsetof(DBEngineDefinition, fieldSchema) == 16);
static_assert(offsetof(DBEngineDefinition, sqlSelect) == 20);
static_assert(offsetof(DBEngineDefinition, sqlExecute) == 24);
static_assert(offsetof(DBEngineDefinition, insertRecord) == 32);
static_assert(offsetof(DBEngineDefinition, getTableCursor) == 36);
static_assert(offsetof(DBEngineDefinition, updateFields) == 40);
static_assert(offsetof(DBEngineDefinition, indexSchema) == 48);
static_assert(offsetof(DBEngineDefinition, errorCode) == 52);
static_assert(offsetof(DBEngineDefinition, errorMessage) == 56);
static_assert(offsetof(DBEngineDefinition, commit) == 60);
static_assert(offsetof(DBEngineDefinition, rollback) == 64);
static_assert(offsetof(DBEngineDefinition, prepare) == 100);
static_assert(sizeof(DBEngineDefinition) == 104);

// Works on one result set (cursor). A Boolean result is read from its low byte.
struct DBCursorDefinition {
  uint32_t firstWord;  // never read
  uint32_t systemUse;
  void (*close)(uint32_t cursor);
  int32_t (*columnCount)(uint32_t cursor);
  StringRecord* (*columnName)(uint32_t cursor, int32_t column);
  int32_t (*rowCount)(uint32_t cursor);
  // Before the call *type holds the requested code (kDBOpen for none); the
  // engine overwrites it with what it delivers and keeps *data valid until
  // releaseValue.
  void (*columnValue)(uint32_t cursor, int32_t column, void** data, uint8_t* type,
                      int32_t* length);
  void (*releaseValue)(uint32_t cursor);
  uint32_t (*nextRow)(uint32_t cursor);
  void (*deleteRow)(uint32_t cursor);
  void* unused40;
  uint32_t (*columnUpdateInfo)(uint32_t cursor, int32_t column, char** target,
                               int32_t* targetLength, char** where, int32_t* whereLength);
  void (*update)(uint32_t cursor, DBPendingEdit* first);
  void (*edit)(uint32_t cursor);
  void (*prevRow)(uint32_t cursor);
  void (*firstRow)(uint32_t cursor);
  void (*lastRow)(uint32_t cursor);
  int32_t (*columnType)(uint32_t cursor, int32_t column);
  uint32_t (*isBOF)(uint32_t cursor);
  uint32_t (*isEOF)(uint32_t cursor);
};
static_assert(offsetof(DBCursorDefinition, systemUse) == 4);
static_assert(offsetof(DBCursorDefinition, close) == 8);
static_assert(offsetof(DBCursorDefinition, columnCount) == 12);
static_assert(offsetof(DBCursorDefinition, columnName) == 16);
static_assert(offsetof(DBCursorDefinition, rowCount) == 20);
static_assert(offsetof(DBCursorDefinition, columnValue) == 24);
static_assert(offsetof(DBCursorDefinition, releaseValue) == 28);
static_assert(offsetof(DBCursorDefinition, nextRow) == 32);
static_assert(offsetof(DBCursorDefinition, deleteRow) == 36);
static_assert(offsetof(DBCursorDefinition, columnUpdateInfo) == 44);
static_assert(offsetof(DBCursorDefinition, update) == 48);
static_assert(offsetof(DBCursorDefinition, edit) == 52);
static_assert(offsetof(DBCursorDefinition, prevRow) == 56);
static_assert(offsetof(DBCursorDefinition, firstRow) == 60);
static_assert(offsetof(DBCursorDefinition, lastRow) == 64);
static_assert(offsetof(DBCursorDefinition, columnType) == 68);
static_assert(offsetof(DBCursorDefinition, isBOF) == 72);
static_assert(offsetof(DBCursorDefinition, isEOF) == 76);
static_assert(sizeof(DBCursorDefinition) == 80);
