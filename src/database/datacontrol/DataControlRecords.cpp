// The DataControl's record logic: its query's record set, the current row,
// the moves and the row count.
#include "database/datacontrol/CursorExports.h"
#include "database/datacontrol/DataControlFields.h"
#include "database/datacontrol/DataControlListener.h"
#include "database/datacontrol/DataControlPane.h"
#include "strings/encodings/EncodingObjects.h"

bool DataControlPane::Editable() const { return owner_ && !DataControlFieldsOf(owner_)->readOnly; }

uint32_t DataControlPane::EncodingCode() const {
  RuntimeObject* encoding = owner_ ? DataControlFieldsOf(owner_)->encoding : nullptr;
  return encoding ? GetEncodingFromTEObject(encoding) : kEncodingUndetermined;
}

bool DataControlPane::CanOpen() const { return database_ && !tableName_.IsEmpty() && !sqlQuery_.IsEmpty(); }

void DataControlPane::ClearFieldNames() {
  for (uint32_t i = 0; i < fieldNames_.Count(); ++i) StringRelease(fieldNames_[i]);
  fieldNames_.Truncate(0);
  fieldNamesLoaded_ = false;
}

void DataControlPane::LoadFieldNames() {
  ClearFieldNames();
  if (!CanOpen()) return;
  fieldNamesLoaded_ = true;
  DBEngineDefinition* engine = DatabaseEnsureOpen(database_) ? ConnectedEngine(database_) : nullptr;
  if (!engine || !engine->fieldSchema) return;
  RecordSet* schema = databaseFieldSchema(database_, tableName_.Record());
  if (!schema) return;
  while (!cursorEOFGetter(schema)) {
    if (DatabaseField* field = cursorGetFieldByIndex(schema, 1)) {
      fieldNames_.Append(cursorFieldStringValueGetter(field));
      RuntimeUnlockObject(&field->header);
    }
    cursorMoveNext(schema);
  }
  RuntimeUnlockObject(&schema->header);
}

int32_t DataControlPane::FieldCount() {
  if (!fieldNamesLoaded_) LoadFieldNames();
  return static_cast<int32_t>(fieldNames_.Count());
}

MORVstring DataControlPane::FieldName(int32_t index) {
  if (!fieldNamesLoaded_) LoadFieldNames();
  if (index < 0 || static_cast<uint32_t>(index) >= fieldNames_.Count()) return MORVstring();
  return MORVstring(fieldNames_[index]);
}

// A record set that its database closed meanwhile is only dropped: asking it
// anything would raise again.
void DataControlPane::CloseRecordSet() {
  RecordSet* recordSet = recordSet_;
  if (!recordSet) return;
  recordSet_ = nullptr;
  if (recordSet->cursor) {
    if (Editable()) cursorUpdate(recordSet);
    cursorClose(recordSet);
  }
  RuntimeUnlockObject(&recordSet->header);
}

void DataControlPane::Reopen() {
  CloseRecordSet();
  if (!CanOpen()) return;
  recordSet_ = databaseSQLSelect(database_, sqlQuery_.Record());
  if (recordSet_ && Editable()) cursorEdit(recordSet_);
}

int32_t DataControlPane::RowCount() {
  if (!recordSet_) return 0;
  if (rowCount_ > 0) return rowCount_;
  if (recordSet_->table && recordSet_->table->rowCount) {
    rowCount_ = RecordSetRecordCount(recordSet_);
    if (rowCount_ > 0) return rowCount_;
  }
  if (Editable()) cursorUpdate(recordSet_);
  int32_t count = 0;
  // The walk leaves the record set at its end; the query runs again so that
  // it stands on its first row.
  for (;;) {
    if (!RecordSetIsOpenOrRaise(recordSet_) || cursorEOFGetter(recordSet_)) break;
    ++count;
    cursorMoveNext(recordSet_);
  }
  Reopen();
  rowCount_ = count;
  return count;
}

void DataControlPane::StepForward(int32_t rows) {
  for (int32_t i = 0; i < rows && recordSet_; ++i) cursorMoveNext(recordSet_);
}

void DataControlPane::MoveFirst() {
  if (!recordSet_ || row_ <= 0) return;
  bool wrote = Update();
  row_ = 0;
  if (!wrote && recordSet_->table && recordSet_->table->firstRow)
    CursorMoveFirst(recordSet_);
  else
    Reopen();
  Reposition(0);
}

void DataControlPane::MovePrevious() {
  if (!recordSet_ || row_ <= 0) return;
  bool wrote = Update();
  --row_;
  if (!wrote && recordSet_->table && recordSet_->table->prevRow) {
    CursorMovePrev(recordSet_);
  } else {
    Reopen();
    StepForward(row_);
  }
  Reposition(row_);
}

void DataControlPane::MoveNext() {
  if (!recordSet_) return;
  int32_t count = RowCount();
  Update();
  if (!recordSet_ || row_ >= count - 1) return;
  ++row_;
  if (Editable()) cursorUpdate(recordSet_);
  cursorMoveNext(recordSet_);
  Reposition(row_);
}

void DataControlPane::MoveLast() {
  if (!recordSet_ || row_ >= RowCount() - 1) return;
  bool wrote = Update();
  int32_t last = RowCount() - 1;
  if (!wrote && recordSet_->table && recordSet_->table->lastRow)
    CursorMoveLast(recordSet_);
  else
    StepForward(last - row_);
  row_ = RowCount() - 1;
  Reposition(row_);
}

void DataControlPane::MoveTo(int32_t row) {
  if (row == row_ || !recordSet_) return;
  Update();
  Reopen();
  if (recordSet_) {
    recordSet_->eof = 0;
    if (Editable()) cursorUpdate(recordSet_);
  }
  int32_t steps = 0;
  while (recordSet_ && steps < row) {
    if (!RecordSetIsOpenOrRaise(recordSet_) || cursorEOFGetter(recordSet_)) break;
    cursorMoveNext(recordSet_);
    ++steps;
  }
  row_ = steps;
  if (recordSet_ && recordSet_->cursor && Editable()) cursorEdit(recordSet_);
  Reposition(row_);
}

void DataControlPane::SetLive(bool* flag, bool live, bool back) {
  if (*flag == live) return;
  *flag = live;
  InvalidateHalf(back);
}

void DataControlPane::Reposition(int32_t row) {
  if (recordSet_ && recordSet_->cursor && Editable()) cursorEdit(recordSet_);
  int32_t count = RowCount();
  if (row == 0) {
    canGoBack_ = false;
    InvalidateHalf(true);
    SetLive(&canGoForward_, count > 1, false);
  } else if (row == count - 1) {
    canGoForward_ = false;
    InvalidateHalf(false);
    SetLive(&canGoBack_, true, true);
  } else {
    SetLive(&canGoBack_, true, true);
    SetLive(&canGoForward_, true, false);
  }
  FillBoundControls();
  if (listener_ && owner_) listener_->Reposition(owner_, row);
}

bool DataControlPane::RecordLocked() {
  if (!recordSet_ || !recordSet_->cursor || rowCount_ < 1) return false;
  if (Editable()) cursorEdit(recordSet_);
  return databaseErrorGetter(database_);
}

void DataControlPane::RunQuery() {
  LoadFieldNames();
  row_ = 0;
  rowCount_ = 0;
  Reopen();
  FillBoundControls();
  canGoBack_ = false;
  canGoForward_ = recordSet_ && RowCount() > 1;
  Invalidate(false);
  Reposition(0);
}
