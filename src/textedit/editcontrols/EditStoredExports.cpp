// The edit controls' properties that only the object keeps: those read when
// the pane is made, LiveUpdate, and the Format with its last formatted text.
#include <cstddef>

#include "core/events/SharedAccessors.h"
#include "textedit/editcontrols/EditControls.h"
#include "textedit/editcontrols/EditFields.h"

namespace {

constexpr uint32_t kOwn = kControlKindFields;
#define EDIT_FIELD(name) (kOwn + offsetof(EditFields, name))

}  // namespace

QV_EXPORT uint8_t editBorderGetter(RuntimeObject* control) {
  return BooleanGetter<FieldsAfterHeader, EDIT_FIELD(border)>(control);
}
QV_EXPORT void editBorderSetter(RuntimeObject* control, int32_t unread, uint8_t value) {
  BooleanSetter<FieldsAfterHeader, EDIT_FIELD(border)>(control, unread, value);
}
QV_EXPORT uint8_t editMultiLineGetter(RuntimeObject* control) {
  return BooleanGetter<FieldsAfterHeader, EDIT_FIELD(multiLine)>(control);
}
QV_EXPORT void editMultiLineSetter(RuntimeObject* control, int32_t unread, uint8_t value) {
  BooleanSetter<FieldsAfterHeader, EDIT_FIELD(multiLine)>(control, unread, value);
}
QV_EXPORT uint8_t editScrollBarGetter(RuntimeObject* control) {
  return BooleanGetter<FieldsAfterHeader, EDIT_FIELD(scrollBar)>(control);
}
QV_EXPORT void editScrollBarSetter(RuntimeObject* control, int32_t unread, uint8_t value) {
  BooleanSetter<FieldsAfterHeader, EDIT_FIELD(scrollBar)>(control, unread, value);
}
QV_EXPORT uint8_t EditFieldScrollBarHorizontalGetter(RuntimeObject* control) {
  return BooleanGetter<FieldsAfterHeader, EDIT_FIELD(scrollBarHorizontal)>(control);
}
QV_EXPORT void EditFieldScrollBarHorizontalSetter(RuntimeObject* control, uint8_t value) {
  BooleanValueSetter<FieldsAfterHeader, EDIT_FIELD(scrollBarHorizontal)>(control, value);
}
QV_EXPORT uint8_t EditFieldStyledGetter(RuntimeObject* control) {
  return BooleanGetter<FieldsAfterHeader, EDIT_FIELD(styled)>(control);
}
QV_EXPORT void EditFieldStyledSetter(RuntimeObject* control, uint8_t value) {
  BooleanValueSetter<FieldsAfterHeader, EDIT_FIELD(styled)>(control, value);
}
QV_EXPORT uint8_t EditFieldAcceptTabsGetter(RuntimeObject* control) {
  return BooleanGetter<FieldsAfterHeader, EDIT_FIELD(acceptTabs)>(control);
}
QV_EXPORT void EditFieldAcceptTabsSetter(RuntimeObject* control, uint8_t value) {
  BooleanValueSetter<FieldsAfterHeader, EDIT_FIELD(acceptTabs)>(control, value);
}
QV_EXPORT uint8_t EditFieldLiveUpdateGetter(RuntimeObject* control) {
  return BooleanGetter<FieldsAfterHeader, EDIT_FIELD(liveUpdate)>(control);
}
QV_EXPORT void EditFieldLiveUpdateSetter(RuntimeObject* control, uint8_t value) {
  BooleanValueSetter<FieldsAfterHeader, EDIT_FIELD(liveUpdate)>(control, value);
}
QV_EXPORT StringRecord* EditFieldFormatGetter(RuntimeObject* control) {
  return StringGetter<FieldsAfterHeader, EDIT_FIELD(format)>(control);
}
// The display changes at the next swap (focus, or a change of the text).
QV_EXPORT void EditFieldFormatSetter(RuntimeObject* control, StringRecord* format) {
  StringSetter<FieldsAfterHeader, EDIT_FIELD(format)>(control, 0, format);
}
QV_EXPORT StringRecord* EditFieldFormattedTextGetter(RuntimeObject* control) {
  return StringGetter<FieldsAfterHeader, EDIT_FIELD(formattedText)>(control);
}

#undef EDIT_FIELD
