// The PopupMenu and ComboBox exports of the text style, AutoComplete,
// UseFocusRing, the data source and field, and the bound-control kind.
#include <cmath>
#include <cstddef>

#include "controls/control/Control.h"
#include "controls/control/TextStyleExports.h"
#include "controls/control/TextStyles.h"
#include "controls/lists/PopupComboPane.h"
#include "controls/lists/PopupExports.h"
#include "controls/lists/PopupFields.h"
#include "core/events/SharedAccessors.h"

namespace {

constexpr uint32_t kOwn = kControlKindFields;
// Offsets for the getter templates, counted from the end of the object header: style lies 8 bytes
// into the popup's fields, so kStyle is kOwn + 8.
constexpr uint32_t kStyle = kOwn + offsetof(PopupMenuFields, style);

// The downcast is unchecked and relies on popup holding nothing but a PopupComboPane. It is needed
// because SetFont is not part of PopupListInterface.
PopupComboPane* PaneOf(RuntimeObject* control) {
  PopupMenuFields* own = PopupFieldsOf(control);
  return own ? static_cast<PopupComboPane*>(own->popup) : nullptr;
}

// Unlike PaneOf, this has no nil test: the control must exist.
ControlTextStyle* StyleOf(RuntimeObject* control) { return &PopupFieldsOf(control)->style; }

// Builds the font anew from the stored style. Without a pane there is nothing to redraw, and the
// fields keep the style.
void ReapplyStyle(RuntimeObject* control) {
  if (PopupComboPane* pane = PaneOf(control)) pane->SetFont(TextStyleFromControl(*StyleOf(control)));
}

// Gives the shared style setters both halves of their work: where the style is stored and how to
// show it afterwards.
const StyleTarget kPopupStyle = {StyleOf, ReapplyStyle};

// What a DataControl reads and writes of a bound popup: the selected row's
// text; a field value selects the row of that text, ignoring case.
class PopupKind : public BoundControlKind {
 public:
  MORVstring DataField(RuntimeObject* control) override { return MORVstring(PopupFieldsOf(control)->dataField); }
  MORVstring Text(RuntimeObject* control) override {
    // Adopt takes over the reference that the getter returned, so nothing is left to release here.
    return MORVstring::Adopt(RuntimeComboBoxTextGetter(control));
  }
  // Searches from the top and stops at the first match: with rows "Red", "blue" and "BLUE", the
  // text "Blue" selects index 1. Notify is true whether or not a row matches.
  void ShowText(RuntimeObject* control, const MORVstring& text) override {
    PopupComboPane* pane = PaneOf(control);
    if (!pane) return;
    for (int32_t i = 0, count = pane->RowCount(); i < count; ++i)
      if (pane->Row(i).CompareNoCase(text) == 0) return pane->SetListIndex(i, true);
    // A value that the list lacks deselects, so the row of an earlier value does not stay
    // selected.
    pane->SetListIndex(-1, true);
  }
  void Clear(RuntimeObject* control) override {
    // Notify is false here, so clearing does not ask for a Change, unlike showing a value.
    if (PopupComboPane* pane = PaneOf(control)) pane->SetListIndex(-1, false);
  }
  void ForgetDataControl(RuntimeObject* control) override {
    if (PopupComboPane* pane = PaneOf(control)) pane->Binding().ForgetDataControl();
  }
};

PopupKind gPopupKind;
BoundKindRow gPopupKindRow{BoundKind::PopupMenu, &gPopupKind};

}  // namespace

QV_EXPORT uint8_t ComboBoxAutoCompleteGetter(RuntimeObject* control) {
  return BooleanGetter<FieldsAfterHeader, kOwn + offsetof(PopupMenuFields, autoComplete)>(control);
}

// Only a combo box made with completion can turn it on and off.
QV_EXPORT void RuntimeComboBoxAutoCompleteSetter(RuntimeObject* control, int32_t, uint8_t value) {
  PopupMenuFields* own = PopupFieldsOf(control);
  if (!own) return;
  // Stored as given, pane or not, while the pane gets a plain bool: a 2 stays 2 in the field and
  // reaches the pane as true.
  own->autoComplete = value;
  if (own->popup) own->popup->SetAutoComplete(value != 0);
}

QV_EXPORT uint8_t ComboBoxUseFocusRingGetter(RuntimeObject* control) {
  return BooleanGetter<FieldsAfterHeader, kOwn + offsetof(PopupMenuFields, useFocusRing)>(control);
}

// Stored only: Windows draws its own focus.
QV_EXPORT void ComboBoxUseFocusRingSetter(RuntimeObject* control, uint8_t value) {
  if (PopupMenuFields* own = PopupFieldsOf(control)) own->useFocusRing = value;
}

QV_TEXT_FONT_GETTER(RuntimeComboBox, kStyle)
QV_TEXT_FONT_SETTER(RuntimeComboBox, kPopupStyle)
QV_TEXT_FLAG_EXPORTS(RuntimeComboBox, RuntimeComboBox, kStyle, kPopupStyle)

// TextSize and TextUnit are set their own way.
QV_EXPORT float RuntimeComboBoxTextSizeGetter(RuntimeObject* control) {
  // Reads the stored field and not the pane's font, so it answers without a pane too.
  return SingleGetter<FieldsAfterHeader, kStyle + offsetof(ControlTextStyle, size)>(control);
}

QV_EXPORT uint8_t RuntimeComboBoxTextUnitGetter(RuntimeObject* control) {
  return BooleanGetter<FieldsAfterHeader, kStyle + offsetof(ControlTextStyle, textUnit)>(control);
}

// A whole number, kept to 16 bits.
QV_EXPORT void RuntimeComboBoxTextSizeSetter(RuntimeObject* control, int32_t unread, float size) {
  // Truncation goes toward zero: 12.7 becomes 12 and -3.9 becomes -3. NaN and the infinities are
  // replaced by 0 beforehand, because converting them to an integer is undefined.
  float whole = std::isfinite(size) ? static_cast<float>(static_cast<int16_t>(std::trunc(size))) : 0.0f;
  StyleSizeSetter<kPopupStyle>(control, unread, whole);
}

QV_EXPORT void RuntimeComboBoxTextUnitSetter(RuntimeObject* control, uint8_t unit) {
  StyleByteSetter<kPopupStyle, &ControlTextStyle::textUnit>(control, 0, unit);
}

QV_EXPORT StringRecord* PopupDataSourceGetter(RuntimeObject* control) {
  return StringGetter<FieldsAfterHeader, kOwn + offsetof(PopupMenuFields, dataSource)>(control);
}

QV_EXPORT StringRecord* PopupMenuDataFieldGetter(RuntimeObject* control) {
  return StringGetter<FieldsAfterHeader, kOwn + offsetof(PopupMenuFields, dataField)>(control);
}

QV_EXPORT void PopupDataSourceSetter(RuntimeObject* control, int32_t, StringRecord* name) {
  PopupMenuFields* own = PopupFieldsOf(control);
  if (!own) return;
  // The name is kept in the field even when there is no pane to bind yet.
  ReplaceCountedString(&own->dataSource, name);
  if (own->popup) own->popup->Binding().BindTo(MORVstring(name));
}

QV_EXPORT void PopupDataFieldSetter(RuntimeObject* control, int32_t, StringRecord* name) {
  PopupMenuFields* own = PopupFieldsOf(control);
  if (!own) return;
  ReplaceCountedString(&own->dataField, name);
  // Bind is given no name, and PopupKind::DataField reads the field from the control, so the new
  // name has to be stored before this call.
  if (own->popup) own->popup->Binding().Bind();
}
