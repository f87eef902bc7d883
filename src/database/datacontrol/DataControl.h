/*
 * Declares the C-callable surface of the DataControl: its lifecycle, properties, record operations
 * and action objects. Compiled code first constructs the control and sets properties, which are
 * only stored; DataControlCreatePane then makes the pane that the operations need. Rows are
 * 1-based here and 0-based inside the pane. A returned String or object carries a reference that
 * the caller has to give back.
 */
#pragma once
// Compiled code drives a DataControl through these exports; the class kit and tests declare them from here.
#include <cstdint>

#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

// Lifecycle and binding.
QV_EXPORT void DataControlConstructor(RuntimeObject* dataControl);
// Releases the Strings and objects held, unbinds the bound controls and tells the pane, which may
// live on, to forget its owner.
QV_EXPORT void DataControlDestructor(RuntimeObject* dataControl);
// Copies the stored properties into a new pane and opens the query. It does nothing if the control
// already has a pane.
QV_EXPORT void DataControlCreatePane(RuntimeObject* dataControl);
// The value is ignored as well: whatever is passed, every bound control is unbound.
QV_EXPORT void DataControlControlBindSetter(RuntimeObject* dataControl, int32_t unread, RuntimeObject* value);
// A DataControlAction for "getAddNewAction", "getUpdateAction",
// "getDeleteAction" or "getNewRecordAction" in any case; nil for any other name.
QV_EXPORT RuntimeObject* DataControlGetBoundPart(RuntimeObject* dataControl, StringRecord* name);
// Does nothing when the DataControl has no pane or is ReadOnly at the time of the call.
QV_EXPORT void DataControlActionPerformAction(RuntimeObject* action);
// Gives back the reference to the DataControl that DataControlGetBoundPart took.
QV_EXPORT void DataControlActionDestructor(RuntimeObject* action);

// Properties: getters of Strings and objects add a reference; setters keep
// the new value with one. Without a pane a setter only stores.
QV_EXPORT StringRecord* DataControlCaptionGetter(RuntimeObject* dataControl);
QV_EXPORT void DataControlCaptionSetter(RuntimeObject* dataControl, int32_t unread, StringRecord* caption);
QV_EXPORT StringRecord* DataControlTableNameGetter(RuntimeObject* dataControl);
QV_EXPORT void DataControlTableNameSetter(RuntimeObject* dataControl, int32_t unread, StringRecord* name);
QV_EXPORT StringRecord* DataControlSQLQueryGetter(RuntimeObject* dataControl);
QV_EXPORT void DataControlQuerySetter(RuntimeObject* dataControl, int32_t unread, StringRecord* query);
QV_EXPORT RuntimeObject* DataControlDBGetter(RuntimeObject* dataControl);
QV_EXPORT void DataControlDBSetter(RuntimeObject* dataControl, int32_t unread, RuntimeObject* database);
QV_EXPORT StringRecord* DataControlTextFontGetter(RuntimeObject* dataControl);
QV_EXPORT void DataControlFontSetter(RuntimeObject* dataControl, int32_t unread, StringRecord* font);
QV_EXPORT int32_t DataControlTextSizeGetter(RuntimeObject* dataControl);
// The size is set as a float but read as an int32_t, so a fraction cannot be read back through the
// getter.
QV_EXPORT void DataControlSizeSetter(RuntimeObject* dataControl, int32_t unread, float size);
QV_EXPORT uint8_t DataControlTextUnitGetter(RuntimeObject* dataControl);
QV_EXPORT void DataControlTextUnitSetter(RuntimeObject* dataControl, int32_t unread, uint8_t unit);
QV_EXPORT uint8_t DataControlBoldGetter(RuntimeObject* dataControl);
QV_EXPORT void DataControlBoldSetter(RuntimeObject* dataControl, int32_t unread, uint8_t value);
QV_EXPORT uint8_t DataControlItalicGetter(RuntimeObject* dataControl);
QV_EXPORT void DataControlItalicSetter(RuntimeObject* dataControl, int32_t unread, uint8_t value);
QV_EXPORT uint8_t DataControlUnderlineGetter(RuntimeObject* dataControl);
QV_EXPORT void DataControlUnderlineSetter(RuntimeObject* dataControl, int32_t unread, uint8_t value);
QV_EXPORT int16_t DataControlTextAlignGetter(RuntimeObject* dataControl);
// 0 is left, 1 centre and 2 right.
QV_EXPORT void DataControlAlignSetter(RuntimeObject* dataControl, int32_t unread, int16_t align);
QV_EXPORT uint32_t DataControlTextColorGetter(RuntimeObject* dataControl);
QV_EXPORT void DataControlColorSetter(RuntimeObject* dataControl, int32_t unread, uint32_t color);
QV_EXPORT RuntimeObject* DataControlEncodingGetter(RuntimeObject* dataControl);
QV_EXPORT void DataControlEncodingSetter(RuntimeObject* dataControl, int32_t unread, RuntimeObject* encoding);
QV_EXPORT uint8_t DataControlReadOnlyGetter(RuntimeObject* dataControl);
// While set, the add, update, delete and new record operations do nothing, whether called directly
// or through a DataControlAction. Moving and reading go on working.
QV_EXPORT void DataControlReadOnlySetter(RuntimeObject* dataControl, int32_t unread, uint8_t value);
QV_EXPORT uint8_t DataControlCommitGetter(RuntimeObject* dataControl);
QV_EXPORT void DataControlCommitSetter(RuntimeObject* dataControl, int32_t unread, uint8_t value);

// Operations: without a pane each does nothing or answers 0 or nil.
QV_EXPORT void DataControlRunQuery(RuntimeObject* dataControl);
// Fills the bound controls again through the pane, without a call to RunQuery.
QV_EXPORT void DataControlRepopulateData(RuntimeObject* dataControl);
QV_EXPORT void DataControlMoveFirst(RuntimeObject* dataControl);
QV_EXPORT void DataControlMovePrev(RuntimeObject* dataControl);
QV_EXPORT void DataControlMoveNext(RuntimeObject* dataControl);
QV_EXPORT void DataControlMoveLast(RuntimeObject* dataControl);
// 1-based; 0 and below do nothing.
QV_EXPORT void DataControlMoveTo(RuntimeObject* dataControl, int32_t row);
// 0 can mean that there is no pane as well as that there are no rows.
QV_EXPORT int32_t DataControlRowCount(RuntimeObject* dataControl);
// The current row, 1-based, while a record set is open; else 0.
QV_EXPORT int32_t DataControlRow(RuntimeObject* dataControl);
QV_EXPORT int32_t DataControlFieldCount(RuntimeObject* dataControl);
// The result belongs to the caller. It is nil without a pane.
QV_EXPORT StringRecord* DataControlGetField(RuntimeObject* dataControl, int32_t index);
// Nil while no record set is open. Otherwise this is the pane's own record set and not a second
// one, so moving it moves the cursor that the pane works with.
QV_EXPORT RuntimeObject* DataControlGetCursor(RuntimeObject* dataControl);
// Unless ReadOnly.
QV_EXPORT void DataControlAddNewRecord(RuntimeObject* dataControl);
// Returns nothing, though the pane's Update does tell whether there was something to write.
QV_EXPORT void DataControlUpdateRecord(RuntimeObject* dataControl);
QV_EXPORT void DataControlDeleteRecord(RuntimeObject* dataControl);
QV_EXPORT void DataControlNewRecord(RuntimeObject* dataControl);
// Not held back by ReadOnly, since it calls for the controls to be cleared and not for a record to
// be written.
QV_EXPORT void DataControlClearBoundControls(RuntimeObject* dataControl);
QV_EXPORT uint8_t DataControlRecordLockedGetter(RuntimeObject* dataControl);
