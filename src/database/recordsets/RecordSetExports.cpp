/*
 * Exported entry points through which compiled code moves, reads, edits and closes a record set.
 * Nearly all of them first ask RecordSetIsOpenOrRaise, then go through the engine's slots in
 * DBCursorDefinition, where a null slot means the engine lacks that ability. Edits run in a fixed
 * order: cursorEdit turns edit mode on, writes collect in the pending list, and cursorUpdate sends
 * them by the engine's own update slot or through SQL made by the library. Fields handed out keep
 * their record set locked until their destructor runs.
 */
#include <new>

#include "core/Export.h"
#include "core/exceptions/Assert.h"
#include "database/engine/DatabaseClasses.h"
#include "database/recordsets/DatabaseField.h"
#include "database/records/LibraryStatements.h"

// The column is 0-based here. The lock is taken only once the field exists, so a failed allocation
// leaves no lock behind; databaseCursorFieldDestructor gives it back.
DatabaseField* NewDatabaseField(RecordSet* recordSet, int32_t column) {
  auto* field = reinterpret_cast<DatabaseField*>(ClassRefNewObject(DatabaseFieldClassRef()));
  if (!field) return nullptr;
  RuntimeLockObject(&recordSet->header);
  field->recordSet = recordSet;
  field->column = column;
  return field;
}

namespace {

// Reads a Boolean slot into the stored flag when the engine has it.
uint8_t RefreshedFlag(RecordSet* recordSet, uint32_t (*slot)(uint32_t), uint8_t* flag) {
  // Only the low byte of the engine's answer counts as the Boolean: 0x100 reads as false, 0x101 as
  // true. Without the slot the flag keeps what the last move stored.
  if (slot) *flag = (slot(recordSet->cursor) & 0xFF) != 0;
  return *flag;
}

// Moves that clear both flags first.
void MoveToEnd(RecordSet* recordSet, void (*DBCursorDefinition::*slot)(uint32_t)) {
  // The slot is a member pointer, so first and last share one path. The flags are cleared and the
  // edits dropped even when the engine has no such slot.
  if (!RecordSetIsOpenOrRaise(recordSet)) return;
  recordSet->eof = 0;
  recordSet->bof = 0;
  RecordSetDiscardEdits(recordSet);
  if (recordSet->table && recordSet->table->*slot) (recordSet->table->*slot)(recordSet->cursor);
}

// When memory runs out fieldNames stays null, so the next lookup by name tries again.
void BuildFieldNames(RecordSet* recordSet) {
  recordSet->fieldNames = new (std::nothrow) StringMap;
  if (!recordSet->fieldNames) return;
  int32_t count = RecordSetColumnCount(recordSet);
  for (int32_t column = 0; column < count; ++column)
    recordSet->fieldNames->Set(RecordSetColumnName(recordSet, column), column);
}

// Copies the run an engine reported; null for a bad pointer or length.
char* CopyRun(const char* bytes, int32_t length) {
  // An empty run is valid even with a null pointer and gives an allocated "", so a null result
  // means failure alone.
  if (length < 0 || (!bytes && length > 0)) return nullptr;
  char* copy = new (std::nothrow) char[length + 1];
  if (!copy) return nullptr;
  for (int32_t i = 0; i < length; ++i) copy[i] = bytes[i];
  copy[length] = 0;
  return copy;
}

// Frees the copied texts but not the value, which the record only borrows from the pending edit.
void FreeUpdateRecords(DBUpdateRecord* list) {
  while (list) {
    DBUpdateRecord* next = list->next;
    delete[] list->target;
    delete[] list->where;
    delete list;
    list = next;
  }
}

// An update record for a pending edit when the engine says how to reach the
// column; null when it cannot be written.
DBUpdateRecord* UpdateRecordFor(RecordSet* recordSet, DBPendingEdit* edit) {
  char* target = nullptr;
  char* where = nullptr;
  int32_t targetLength = 0, whereLength = 0;
  if (!(recordSet->table->columnUpdateInfo(recordSet->cursor, edit->column, &target, &targetLength,
                                           &where, &whereLength) & 0xFF))
    return nullptr;
  // The engine's runs are copied because the records of several columns are gathered before any is
  // used, and each needs its own terminated text.
  auto* record = new (std::nothrow) DBUpdateRecord{nullptr, CopyRun(target, targetLength),
                                                   targetLength, CopyRun(where, whereLength),
                                                   whereLength, edit->value};
  if (record && (!record->target || !record->where)) {
    FreeUpdateRecords(record);
    return nullptr;
  }
  return record;
}

// Needs an owner, since the update runs on the database and not on the cursor. A column that
// cannot be written is skipped while the others still go out.
void UpdateThroughLibrarySQL(RecordSet* recordSet) {
  if (!recordSet->owner || !recordSet->table->columnUpdateInfo) return;
  DBUpdateRecord* list = nullptr;
  for (DBPendingEdit* edit = recordSet->pending; edit; edit = edit->next) {
    DBUpdateRecord* record = UpdateRecordFor(recordSet, edit);
    if (!record) continue;
    // Pending edits come newest first, and putting each record at the front turns them round:
    // edits C, B, A become the list A, B, C, the order of writing.
    record->next = list;
    list = record;
  }
  if (list) DatabaseUpdateFields(recordSet->owner, list);
  FreeUpdateRecords(list);
}

}  // namespace

// A closed record set answers 1, as does the end-of-file getter, so a loop that runs until the
// flag is set comes to an end.
QV_EXPORT uint8_t cursorBOFGetter(RecordSet* recordSet) {
  if (!RecordSetIsOpenOrRaise(recordSet)) return 1;
  return RefreshedFlag(recordSet, recordSet->table ? recordSet->table->isBOF : nullptr,
                       &recordSet->bof);
}

QV_EXPORT uint8_t cursorEOFGetter(RecordSet* recordSet) {
  if (!RecordSetIsOpenOrRaise(recordSet)) return 1;
  return RefreshedFlag(recordSet, recordSet->table ? recordSet->table->isEOF : nullptr,
                       &recordSet->eof);
}

QV_EXPORT void cursorMoveNext(RecordSet* recordSet) {
  if (RecordSetIsOpenOrRaise(recordSet)) RecordSetMoveNext(recordSet);
}

QV_EXPORT void CursorMovePrev(RecordSet* recordSet) {
  if (!RecordSetIsOpenOrRaise(recordSet)) return;
  // A step back leaves the end, so eof is cleared without asking the engine. Only bof can become
  // true here, and it is read again when the engine can tell.
  recordSet->eof = 0;
  RecordSetDiscardEdits(recordSet);
  DBCursorDefinition* table = recordSet->table;
  if (!table || !table->prevRow) return;
  table->prevRow(recordSet->cursor);
  if (table->isBOF) recordSet->bof = (table->isBOF(recordSet->cursor) & 0xFF) != 0;
}

QV_EXPORT void CursorMoveFirst(RecordSet* recordSet) {
  MoveToEnd(recordSet, &DBCursorDefinition::firstRow);
}

QV_EXPORT void CursorMoveLast(RecordSet* recordSet) {
  MoveToEnd(recordSet, &DBCursorDefinition::lastRow);
}

QV_EXPORT int32_t cursorFieldCount(RecordSet* recordSet) {
  // Checked before the open test because the column count needs the engine's table; an object
  // without one did not come from an engine.
  if (!recordSet || !recordSet->table) {
    AssertFailed(__FILE__, __LINE__, "obj and obj->defn", "Subclassing recordset is not allowed.",
                 "");
    return 0;
  }
  if (!RecordSetIsOpenOrRaise(recordSet)) return 0;
  return RecordSetColumnCount(recordSet);
}

QV_EXPORT DatabaseField* cursorGetFieldByIndex(RecordSet* recordSet, int32_t index) {
  if (!RecordSetIsOpenOrRaise(recordSet)) return nullptr;
  // Callers count columns from 1 and the field stores them from 0: with three columns, index 3
  // gives column 2, while 0 and 4 give nil.
  if (index < 1 || index > RecordSetColumnCount(recordSet)) return nullptr;
  return NewDatabaseField(recordSet, index - 1);
}

QV_EXPORT DatabaseField* cursorGetFieldByName(RecordSet* recordSet, StringRecord* name) {
  if (!RecordSetIsOpenOrRaise(recordSet)) return nullptr;
  // The map holds 0-based columns, so the result goes to the field without the subtraction that
  // the lookup by index needs.
  if (!recordSet->fieldNames) BuildFieldNames(recordSet);
  uint32_t column = 0;
  if (!recordSet->fieldNames || !recordSet->fieldNames->Lookup(MORVstring(name), &column))
    return nullptr;
  return NewDatabaseField(recordSet, static_cast<int32_t>(column));
}

// Unlike cursorGetFieldByIndex this takes a 0-based index. The upper bound is left to the engine,
// and -1 stands for no answer.
QV_EXPORT int32_t RecordSetColumnType(RecordSet* recordSet, int32_t index) {
  if (!RecordSetIsOpenOrRaise(recordSet)) return -1;
  if (index < 0 || !recordSet->table || !recordSet->table->columnType) return -1;
  return recordSet->table->columnType(recordSet->cursor, index);
}

QV_EXPORT int32_t RecordSetRecordCount(RecordSet* recordSet) {
  if (!RecordSetIsOpenOrRaise(recordSet)) return -1;
  if (!recordSet->table || !recordSet->table->rowCount) return -1;
  return recordSet->table->rowCount(recordSet->cursor);
}

QV_EXPORT void cursorEdit(RecordSet* recordSet) {
  if (!RecordSetIsOpenOrRaise(recordSet)) return;
  // Set even when the engine has no edit slot, because RecordSetWrite drops values outside edit
  // mode.
  recordSet->editMode = 1;
  if (recordSet->table && recordSet->table->edit) recordSet->table->edit(recordSet->cursor);
}

// The written values stay visible until the next move or close.
QV_EXPORT void cursorUpdate(RecordSet* recordSet) {
  // Leaving edit mode below makes a second update without a new cursorEdit do nothing, although
  // the pending values are still listed.
  if (!RecordSetIsOpenOrRaise(recordSet) || !recordSet->editMode) return;
  DBCursorDefinition* table = recordSet->table;
  if (recordSet->pending && table && table->update)
    table->update(recordSet->cursor, recordSet->pending);
  else if (recordSet->pending && table)
    UpdateThroughLibrarySQL(recordSet);
  recordSet->editMode = 0;
}

QV_EXPORT void cursorDeleteRecord(RecordSet* recordSet) {
  if (!RecordSetIsOpenOrRaise(recordSet)) return;
  // Tests the stored eof flag, which is as recent as the last move or getter call.
  if (!recordSet->eof && recordSet->table && recordSet->table->deleteRow)
    recordSet->table->deleteRow(recordSet->cursor);
}

QV_EXPORT void cursorClose(RecordSet* recordSet) { RecordSetClose(recordSet); }

QV_EXPORT void databaseCursorFieldDestructor(DatabaseField* field) {
  if (!field) return;
  // The pointer leaves the field before the unlock, which may drop the last reference to the
  // record set.
  RecordSet* recordSet = field->recordSet;
  field->recordSet = nullptr;
  RuntimeUnlockObject(reinterpret_cast<RuntimeObject*>(recordSet));
}
