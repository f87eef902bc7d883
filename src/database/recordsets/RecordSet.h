#pragma once
// The rest of the library reads and closes record sets through this header.
#include <cstddef>
#include <cstdint>

#include "core/containers/StringMap.h"
#include "core/objects/RuntimeObject.h"
#include "database/engine/DBEngineDefinition.h"
#include "database/engine/Database.h"

// The record set as compiled code and plugins see it: its fields follow the
// object header.
struct RecordSet {
  RuntimeObject header;
  uint32_t cursor;  // 0 once closed
  Database* owner;  // counted; nil when an engine made it outside a select
  DBCursorDefinition* table;
  uint8_t eof;
  uint8_t bof;
  uint8_t editMode;
  uint8_t padding;
  DBPendingEdit* pending;  // newest first, one node per column
  StringRecord* sql;       // counted
  StringMap* fieldNames;   // column name -> 0-based index, made on first need
};
static_assert(offsetof(RecordSet, cursor) == 24);
static_assert(offsetof(RecordSet, owner) == 28);
static_assert(offsetof(RecordSet, table) == 32);
static_assert(offsetof(RecordSet, eof) == 36);
static_assert(offsetof(RecordSet, bof) == 37);
static_assert(offsetof(RecordSet, editMode) == 38);
static_assert(offsetof(RecordSet, pending) == 40);
static_assert(offsetof(RecordSet, sql) == 44);
static_assert(offsetof(RecordSet, fieldNames) == 48);
static_assert(sizeof(RecordSet) == 52);

// A new record set over the engine's cursor, on its first row and listed for
// closing at exit; nil for a nil cursor.
RecordSet* WrapEngineCursor(uint32_t cursor, DBCursorDefinition* table);
// Raises "RecordSet was closed" when the cursor is closed.
bool RecordSetIsOpenOrRaise(RecordSet* recordSet);
// Discards the pending edits, closes the cursor, releases the owner and the
// field-name map; twice is harmless.
void RecordSetClose(RecordSet* recordSet);
// What a closing database does to each of its record sets: as RecordSetClose.
void RecordSetDetachFromDatabase(RecordSet* recordSet);
void RecordSetDiscardEdits(RecordSet* recordSet);
void RecordSetMoveNext(RecordSet* recordSet);
// The pending edit of a column, or null.
DBPendingEdit* FindPendingEdit(RecordSet* recordSet, int32_t column);
// Records a write in edit mode (the value is retained); dropped otherwise.
void RecordSetWrite(RecordSet* recordSet, int32_t column, StringRecord* value, int32_t type);
int32_t RecordSetColumnCount(RecordSet* recordSet);
// The column's name, or "field" and its 1-based number without a columnName slot.
MORVstring RecordSetColumnName(RecordSet* recordSet, int32_t column);
