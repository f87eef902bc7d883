#include "controls/control/StoreAndHand.h"
#include "core/events/SharedAccessors.h"
#include "database/datacontrol/DataControl.h"
#include "database/datacontrol/DataControlFields.h"
#include "database/datacontrol/DataControlPane.h"

namespace {

// A field's place among the fields after the object header.
constexpr uint32_t Own(size_t offset) { return kDataControlFieldsOffset + static_cast<uint32_t>(offset); }
constexpr uint32_t kCaption = Own(offsetof(DataControlFields, caption));
constexpr uint32_t kTableName = Own(offsetof(DataControlFields, tableName));
constexpr uint32_t kSQLQuery = Own(offsetof(DataControlFields, sqlQuery));
constexpr uint32_t kDatabase = Own(offsetof(DataControlFields, database));
constexpr uint32_t kTextColor = Own(offsetof(DataControlFields, textColor));
constexpr uint32_t kReadOnly = Own(offsetof(DataControlFields, readOnly));
constexpr uint32_t kCommit = Own(offsetof(DataControlFields, commit));
constexpr uint32_t kEncoding = Own(offsetof(DataControlFields, encoding));
constexpr uint32_t kFont = kDataControlStyleOffset + offsetof(TextStyle, fontName);
constexpr uint32_t kBold = kDataControlStyleOffset + offsetof(TextStyle, bold);
constexpr uint32_t kItalic = kDataControlStyleOffset + offsetof(TextStyle, italic);
constexpr uint32_t kUnderline = kDataControlStyleOffset + offsetof(TextStyle, underline);
constexpr uint32_t kUnit = kDataControlStyleOffset + offsetof(TextStyle, unit);

// The new style is the DataControl's; the pane redraws when it differs from
// what it shows.
template <typename Change>
void ChangeStyle(RuntimeObject* dataControl, Change change) {
  DataControlFields* fields = DataControlFieldsOf(dataControl);
  if (!fields) return;
  change(fields->style);
  if (DataControlPane* pane = DataControlPaneOf(dataControl)) pane->SetTextStyle(fields->style);
}

void SetStyleByte(RuntimeObject* dataControl, uint8_t TextStyle::*flag, uint8_t value) {
  ChangeStyle(dataControl, [&](TextStyle& style) { style.*flag = value; });
}

}  // namespace

QV_EXPORT StringRecord* DataControlCaptionGetter(RuntimeObject* dataControl) {
  return StringGetter<FieldsAfterHeader, kCaption>(dataControl);
}
QV_EXPORT void DataControlCaptionSetter(RuntimeObject* dataControl, int32_t unread, StringRecord* caption) {
  StringSetter<FieldsAfterHeader, kCaption>(dataControl, unread, caption);
  if (DataControlPane* pane = DataControlPaneOf(dataControl)) pane->SetCaption(MORVstring(caption));
}

QV_EXPORT StringRecord* DataControlTableNameGetter(RuntimeObject* dataControl) {
  return StringGetter<FieldsAfterHeader, kTableName>(dataControl);
}
QV_EXPORT void DataControlTableNameSetter(RuntimeObject* dataControl, int32_t unread, StringRecord* name) {
  StringSetter<FieldsAfterHeader, kTableName>(dataControl, unread, name);
  if (DataControlPane* pane = DataControlPaneOf(dataControl)) {
    pane->SetTableName(MORVstring(name));
    pane->SourceChanged();
  }
}

QV_EXPORT StringRecord* DataControlSQLQueryGetter(RuntimeObject* dataControl) {
  return StringGetter<FieldsAfterHeader, kSQLQuery>(dataControl);
}
// Runs nothing: the next RunQuery, TableName or Database does.
QV_EXPORT void DataControlQuerySetter(RuntimeObject* dataControl, int32_t unread, StringRecord* query) {
  StringSetter<FieldsAfterHeader, kSQLQuery>(dataControl, unread, query);
  if (DataControlPane* pane = DataControlPaneOf(dataControl)) pane->SetSQLQuery(MORVstring(query));
}

QV_EXPORT RuntimeObject* DataControlDBGetter(RuntimeObject* dataControl) {
  return ObjectGetter<FieldsAfterHeader, kDatabase>(dataControl);
}
QV_EXPORT void DataControlDBSetter(RuntimeObject* dataControl, int32_t unread, RuntimeObject* database) {
  ObjectSetter<FieldsAfterHeader, kDatabase>(dataControl, unread, database);
  if (DataControlPane* pane = DataControlPaneOf(dataControl)) {
    pane->SetDatabase(reinterpret_cast<Database*>(database));
    pane->SourceChanged();
  }
}

QV_EXPORT StringRecord* DataControlTextFontGetter(RuntimeObject* dataControl) {
  return StringGetter<FieldsAfterHeader, kFont>(dataControl);
}
QV_EXPORT void DataControlFontSetter(RuntimeObject* dataControl, int32_t, StringRecord* font) {
  ChangeStyle(dataControl, [&](TextStyle& style) { style.fontName = MORVstring(font); });
}

// The fraction is dropped.
QV_EXPORT int32_t DataControlTextSizeGetter(RuntimeObject* dataControl) {
  DataControlFields* fields = DataControlFieldsOf(dataControl);
  return fields ? static_cast<int32_t>(fields->style.size) : 0;
}
QV_EXPORT void DataControlSizeSetter(RuntimeObject* dataControl, int32_t, float size) {
  ChangeStyle(dataControl, [&](TextStyle& style) { style.size = size; });
}

QV_EXPORT uint8_t DataControlTextUnitGetter(RuntimeObject* dataControl) {
  return BooleanGetter<FieldsAfterHeader, kUnit>(dataControl);
}
QV_EXPORT void DataControlTextUnitSetter(RuntimeObject* dataControl, int32_t, uint8_t unit) {
  SetStyleByte(dataControl, &TextStyle::unit, unit);
}
QV_EXPORT uint8_t DataControlBoldGetter(RuntimeObject* dataControl) {
  return BooleanGetter<FieldsAfterHeader, kBold>(dataControl);
}
QV_EXPORT void DataControlBoldSetter(RuntimeObject* dataControl, int32_t, uint8_t value) {
  SetStyleByte(dataControl, &TextStyle::bold, value);
}
QV_EXPORT uint8_t DataControlItalicGetter(RuntimeObject* dataControl) {
  return BooleanGetter<FieldsAfterHeader, kItalic>(dataControl);
}
QV_EXPORT void DataControlItalicSetter(RuntimeObject* dataControl, int32_t, uint8_t value) {
  SetStyleByte(dataControl, &TextStyle::italic, value);
}
QV_EXPORT uint8_t DataControlUnderlineGetter(RuntimeObject* dataControl) {
  return BooleanGetter<FieldsAfterHeader, kUnderline>(dataControl);
}
QV_EXPORT void DataControlUnderlineSetter(RuntimeObject* dataControl, int32_t, uint8_t value) {
  SetStyleByte(dataControl, &TextStyle::underline, value);
}

QV_EXPORT int16_t DataControlTextAlignGetter(RuntimeObject* dataControl) {
  DataControlFields* fields = DataControlFieldsOf(dataControl);
  return fields ? fields->textAlign : 0;
}
QV_EXPORT void DataControlAlignSetter(RuntimeObject* dataControl, int32_t, int16_t align) {
  StoreAndHand<DataControlFieldsOf, DataControlPaneOf>(
      dataControl, &DataControlFields::textAlign, align,
      [](DataControlPane* pane, auto stored) { pane->SetTextAlign(stored); });
}

QV_EXPORT uint32_t DataControlTextColorGetter(RuntimeObject* dataControl) {
  return PlainFieldGetter<uint32_t, FieldsAfterHeader, kTextColor>(dataControl);
}
QV_EXPORT void DataControlColorSetter(RuntimeObject* dataControl, int32_t unread, uint32_t color) {
  PlainFieldSetter<uint32_t, FieldsAfterHeader, kTextColor>(dataControl, unread, color);
  if (DataControlPane* pane = DataControlPaneOf(dataControl)) pane->SetTextColor(color);
}

QV_EXPORT RuntimeObject* DataControlEncodingGetter(RuntimeObject* dataControl) {
  return ObjectGetter<FieldsAfterHeader, kEncoding>(dataControl);
}
QV_EXPORT void DataControlEncodingSetter(RuntimeObject* dataControl, int32_t unread, RuntimeObject* encoding) {
  ObjectSetter<FieldsAfterHeader, kEncoding>(dataControl, unread, encoding);
}

QV_EXPORT uint8_t DataControlReadOnlyGetter(RuntimeObject* dataControl) {
  return BooleanGetter<FieldsAfterHeader, kReadOnly>(dataControl);
}
// The bound controls' editability follows at once.
QV_EXPORT void DataControlReadOnlySetter(RuntimeObject* dataControl, int32_t unread, uint8_t value) {
  BooleanSetter<FieldsAfterHeader, kReadOnly>(dataControl, unread, value);
  if (DataControlPane* pane = DataControlPaneOf(dataControl)) pane->FillBoundControls();
}

QV_EXPORT uint8_t DataControlCommitGetter(RuntimeObject* dataControl) {
  return BooleanGetter<FieldsAfterHeader, kCommit>(dataControl);
}
QV_EXPORT void DataControlCommitSetter(RuntimeObject* dataControl, int32_t unread, uint8_t value) {
  BooleanSetter<FieldsAfterHeader, kCommit>(dataControl, unread, value);
}
