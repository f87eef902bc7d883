/*
 * Manages the life of a record set around an engine cursor: wrapping, moving, buffering edits and
 * closing. Engine calls go through the DBCursorDefinition table, whose entries are checked for
 * null before use. Edits wait in a linked list that belongs to the current row and is emptied on
 * each move and on close. An open record set is also registered with the shutdown context until
 * RecordSetClose removes it.
 */
#include "database/recordsets/RecordSet.h"

#include <cstdio>
#include <new>

#include "core/exceptions/Raise.h"
#include "database/engine/DatabaseClasses.h"
#include "database/engine/DatabaseShutdownContext.h"

RecordSet* WrapEngineCursor(uint32_t cursor, DBCursorDefinition* table) {
  if (!cursor) return nullptr;
  auto* recordSet = reinterpret_cast<RecordSet*>(ClassRefNewObject(RecordSetClassRef()));
  if (!recordSet) return nullptr;
  recordSet->cursor = cursor;
  recordSet->table = table;
  // Moves to the first row at once, so the caller can read without a move of its own. The engine's
  // cursor has to stand before that row.
  RecordSetMoveNext(recordSet);
  recordSet->bof = recordSet->eof;  // an empty result is both
  if (DatabaseShutdownContext* context = EnsureDatabaseShutdownContext())
    context->PushRecordSet(recordSet);
  return recordSet;
}

bool RecordSetIsOpenOrRaise(RecordSet* recordSet) {
  if (!recordSet) {
    RaiseNilObjectException();
    // The function returns after raising, so callers must test the result and stop on false.
    return false;
  }
  if (recordSet->cursor) return true;
  RaiseExceptionNamed("UnsupportedOperationException", 0, "RecordSet was closed");
  return false;
}

void RecordSetDiscardEdits(RecordSet* recordSet) {
  while (DBPendingEdit* edit = recordSet->pending) {
    // The edit is unlinked before it is freed, so the list never points to a deleted node.
    recordSet->pending = edit->next;
    StringRelease(edit->value);
    delete edit;
  }
}

void RecordSetClose(RecordSet* recordSet) {
  if (!recordSet) return;
  RecordSetDiscardEdits(recordSet);
  // A cursor of 0 marks a closed record set, so a second call does not close the engine's cursor
  // or release the SQL text again.
  if (recordSet->cursor) {
    if (DatabaseShutdownContext* context = CurrentDatabaseShutdownContext())
      context->RemoveRecordSet(recordSet);
    if (recordSet->table && recordSet->table->close) recordSet->table->close(recordSet->cursor);
    StringRelease(recordSet->sql);
    recordSet->sql = nullptr;
    recordSet->cursor = 0;
  }
  Database* owner = recordSet->owner;
  // Cleared before the unlock: if that destroys the database and leads back here, the owner is not
  // released twice.
  recordSet->owner = nullptr;
  RuntimeUnlockObject(reinterpret_cast<RuntimeObject*>(owner));
  delete recordSet->fieldNames;
  recordSet->fieldNames = nullptr;
}

void RecordSetDetachFromDatabase(RecordSet* recordSet) { RecordSetClose(recordSet); }

void RecordSetMoveNext(RecordSet* recordSet) {
  // Edits belong to the row being left; without this they would show up as values of the next one.
  RecordSetDiscardEdits(recordSet);
  DBCursorDefinition* table = recordSet->table;
  // Only the low byte of the answer counts: 0x100 means no row.
  bool current = table && table->nextRow && (table->nextRow(recordSet->cursor) & 0xFF);
  recordSet->eof = !current;
  if (current && recordSet->bof) recordSet->bof = 0;
}

DBPendingEdit* FindPendingEdit(RecordSet* recordSet, int32_t column) {
  for (DBPendingEdit* edit = recordSet->pending; edit; edit = edit->next)
    if (edit->column == column) return edit;
  return nullptr;
}

void RecordSetWrite(RecordSet* recordSet, int32_t column, StringRecord* value, int32_t type) {
  if (!recordSet || !recordSet->editMode) return;
  if (DBPendingEdit* edit = FindPendingEdit(recordSet, column)) {
    StringRecord* old = edit->value;
    // The new string is retained before the old one is released, as both may be the same record
    // with a single reference left. Replacing in place keeps one edit per column.
    edit->value = StringRetain(value);
    edit->type = type;
    StringRelease(old);
    return;
  }
  auto* edit = new (std::nothrow) DBPendingEdit{recordSet->pending, column, value, type};
  if (!edit) return;
  // Retained only once the node exists, so a failed allocation drops the write without leaving an
  // extra reference.
  StringRetain(value);
  recordSet->pending = edit;
}

int32_t RecordSetColumnCount(RecordSet* recordSet) {
  DBCursorDefinition* table = recordSet->table;
  if (!table || !table->columnCount) return 0;
  int32_t count = table->columnCount(recordSet->cursor);
  return count > 0 ? count : 0;  // an engine's negative count means none
}

MORVstring RecordSetColumnName(RecordSet* recordSet, int32_t column) {
  DBCursorDefinition* table = recordSet->table;
  if (table && table->columnName)
    return MORVstring::Adopt(table->columnName(recordSet->cursor, column));
  char text[24];
  // Names count from 1 while columns count from 0, so column 0 becomes "field1".
  std::snprintf(text, sizeof text, "field%ld", static_cast<long>(column) + 1);
  return MORVstring(text, kEncodingASCII);
}
