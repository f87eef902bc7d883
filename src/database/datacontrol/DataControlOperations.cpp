/*
 * Forwards the exported record operations to the DataControl's pane. Each call looks the pane up
 * afresh, since it exists only between CreatePane and Close, and without one does nothing or
 * answers 0 or nil. The four operations that change records go through WritablePane, which also
 * refuses a ReadOnly DataControl. Row numbers are converted between the program's 1-based and the
 * pane's 0-based counting here.
 */
#include "database/datacontrol/DataControl.h"
#include "database/datacontrol/DataControlFields.h"
#include "database/datacontrol/DataControlPane.h"

namespace {

// The pane of a DataControl that is not ReadOnly.
DataControlPane* WritablePane(RuntimeObject* dataControl) {
  DataControlPane* pane = DataControlPaneOf(dataControl);
  // The pane is tested first, so for a null DataControl the fields are never read.
  return pane && !DataControlFieldsOf(dataControl)->readOnly ? pane : nullptr;
}

}  // namespace

void DataControlFillBoundControls(RuntimeObject* dataControl) {
  if (DataControlPane* pane = DataControlPaneOf(dataControl)) pane->FillBoundControls();
}

QV_EXPORT void DataControlRunQuery(RuntimeObject* dataControl) {
  if (DataControlPane* pane = DataControlPaneOf(dataControl)) pane->RunQuery();
}

// Shares its body with DataControlFillBoundControls, which has no export mark and serves callers
// inside the framework.
QV_EXPORT void DataControlRepopulateData(RuntimeObject* dataControl) { DataControlFillBoundControls(dataControl); }

QV_EXPORT void DataControlMoveFirst(RuntimeObject* dataControl) {
  if (DataControlPane* pane = DataControlPaneOf(dataControl)) pane->MoveFirst();
}
QV_EXPORT void DataControlMovePrev(RuntimeObject* dataControl) {
  if (DataControlPane* pane = DataControlPaneOf(dataControl)) pane->MovePrevious();
}
QV_EXPORT void DataControlMoveNext(RuntimeObject* dataControl) {
  if (DataControlPane* pane = DataControlPaneOf(dataControl)) pane->MoveNext();
}
QV_EXPORT void DataControlMoveLast(RuntimeObject* dataControl) {
  if (DataControlPane* pane = DataControlPaneOf(dataControl)) pane->MoveLast();
}
QV_EXPORT void DataControlMoveTo(RuntimeObject* dataControl, int32_t row) {
  DataControlPane* pane = DataControlPaneOf(dataControl);
  // Row 3 becomes 2 for the pane. The test comes before the subtraction, so neither 0 nor a
  // negative number gets through as a row below the first.
  if (pane && row > 0) pane->MoveTo(row - 1);
}

QV_EXPORT int32_t DataControlRowCount(RuntimeObject* dataControl) {
  DataControlPane* pane = DataControlPaneOf(dataControl);
  // The pane treats a stored count of 0 as not counted yet, so this call may have to count the
  // rows.
  return pane ? pane->RowCount() : 0;
}
QV_EXPORT int32_t DataControlRow(RuntimeObject* dataControl) {
  DataControlPane* pane = DataControlPaneOf(dataControl);
  // Testing the record set tells the first row from no row: the pane's row is 0 in both cases, but
  // the answer is 1 with a record set open and 0 without.
  return pane && pane->Cursor() ? pane->Row() + 1 : 0;
}
QV_EXPORT int32_t DataControlFieldCount(RuntimeObject* dataControl) {
  DataControlPane* pane = DataControlPaneOf(dataControl);
  return pane ? pane->FieldCount() : 0;
}
QV_EXPORT StringRecord* DataControlGetField(RuntimeObject* dataControl, int32_t index) {
  DataControlPane* pane = DataControlPaneOf(dataControl);
  // Detach passes the String's reference on to the caller; without it the temporary would release
  // the String at the end of the statement.
  return pane ? pane->FieldName(index).Detach() : nullptr;
}
QV_EXPORT RuntimeObject* DataControlGetCursor(RuntimeObject* dataControl) {
  DataControlPane* pane = DataControlPaneOf(dataControl);
  RecordSet* recordSet = pane ? pane->Cursor() : nullptr;
  if (!recordSet) return nullptr;
  // The pane keeps its own reference, so the caller gets one more and must give it back.
  RuntimeLockObject(&recordSet->header);
  return &recordSet->header;
}

QV_EXPORT void DataControlAddNewRecord(RuntimeObject* dataControl) {
  if (DataControlPane* pane = WritablePane(dataControl)) pane->AddNew();
}
QV_EXPORT void DataControlUpdateRecord(RuntimeObject* dataControl) {
  if (DataControlPane* pane = WritablePane(dataControl)) pane->Update();
}
QV_EXPORT void DataControlDeleteRecord(RuntimeObject* dataControl) {
  if (DataControlPane* pane = WritablePane(dataControl)) pane->Delete();
}
QV_EXPORT void DataControlNewRecord(RuntimeObject* dataControl) {
  if (DataControlPane* pane = WritablePane(dataControl)) pane->NewRecord();
}
QV_EXPORT void DataControlClearBoundControls(RuntimeObject* dataControl) {
  if (DataControlPane* pane = DataControlPaneOf(dataControl)) pane->ClearBoundControls();
}
QV_EXPORT uint8_t DataControlRecordLockedGetter(RuntimeObject* dataControl) {
  DataControlPane* pane = DataControlPaneOf(dataControl);
  // The pointer test and the pane's answer combine to 0 or 1.
  return pane && pane->RecordLocked();
}
