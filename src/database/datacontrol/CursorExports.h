/*
 * Declares, with C linkage, the calls through which the record logic opens a record set on a
 * Database, walks it, reads and writes its fields and closes it. The database calls take the
 * Database, the cursor calls the RecordSet, and the field accessors a DatabaseField got by index
 * or name.
 */
#pragma once
// The record logic works its record set through the database's own exports, as compiled code does, through this header.
#include <cstdint>

#include "database/engine/Database.h"
#include "database/recordsets/DatabaseField.h"
#include "database/recordsets/RecordSet.h"
#include "database/records/DatabaseRecord.h"

extern "C" {
// With C linkage the linker matches by name alone, so a parameter list changed only here would
// still link.
RecordSet* databaseSQLSelect(Database* database, StringRecord* sql);
RecordSet* databaseFieldSchema(Database* database, StringRecord* table);
void databaseInsertRecord(Database* database, StringRecord* table, DatabaseRecord* record);
void databaseCommit(Database* database);
uint8_t databaseErrorGetter(Database* database);
uint8_t cursorEOFGetter(RecordSet* recordSet);
void cursorMoveNext(RecordSet* recordSet);
void CursorMovePrev(RecordSet* recordSet);
void CursorMoveFirst(RecordSet* recordSet);
void CursorMoveLast(RecordSet* recordSet);
int32_t RecordSetRecordCount(RecordSet* recordSet);
DatabaseField* cursorGetFieldByIndex(RecordSet* recordSet, int32_t index);
DatabaseField* cursorGetFieldByName(RecordSet* recordSet, StringRecord* name);
void cursorEdit(RecordSet* recordSet);
void cursorUpdate(RecordSet* recordSet);
void cursorDeleteRecord(RecordSet* recordSet);
// Closing does not replace giving the reference back: the pane's destructor calls this, then
// unlocks the record set.
void cursorClose(RecordSet* recordSet);
StringRecord* cursorFieldStringValueGetter(DatabaseField* field);
void cursorFieldStringValueSetter(DatabaseField* field, int32_t unread, StringRecord* value);
}
