// The edit controls' properties: stored in the object and, with a pane, handed
// to it; the plain field accessors take the shared shapes.
#include <cstddef>

#include "controls/control/Control.h"
#include "controls/control/StoreAndHand.h"
#include "controls/control/TextStyleExports.h"
#include "controls/control/TextStyles.h"
#include "core/events/SharedAccessors.h"
#include "graphics/port/GraphicsPort.h"
#include "textedit/editcontrols/EditControls.h"
#include "textedit/editcontrols/EditFieldListener.h"
#include "textedit/editcontrols/EditFields.h"
#include "textedit/masks/MaskFilter.h"
#include "textedit/panes/RichEditPane.h"

namespace {

constexpr uint32_t kOwn = kControlKindFields;
#define EDIT_FIELD(name) (kOwn + offsetof(EditFields, name))

ControlTextStyle* EditStyle(RuntimeObject* control) { return &EditFieldsOf(control)->style; }

void ReapplyEditStyle(RuntimeObject* control) {
  if (RichEditPane* pane = EditPaneOf(control)) pane->SetTextStyle(TextStyleFromControl(*EditStyle(control)));
}

constexpr StyleTarget kEditStyle = {EditStyle, ReapplyEditStyle};

}  // namespace

RichEditPane* EditPaneOf(RuntimeObject* control) { return static_cast<RichEditPane*>(ControlPane(control)); }

QV_TEXT_FONT_GETTER(edit, EDIT_FIELD(style))
QV_TEXT_STYLE_EXPORTS(edit, edit, Edit, EDIT_FIELD(style), kEditStyle)

QV_EXPORT uint8_t editReadOnlyGetter(RuntimeObject* control) {
  return BooleanGetter<FieldsAfterHeader, EDIT_FIELD(readOnly)>(control);
}
QV_EXPORT void editReadOnlySetter(RuntimeObject* control, int32_t, uint8_t value) {
  StoreAndHand<EditFieldsOf, EditPaneOf>(control, &EditFields::readOnly, value,
                                         [](RichEditPane* pane, auto stored) { pane->SetReadOnly(stored != 0); });
}
QV_EXPORT int32_t editLimitTextGetter(RuntimeObject* control) {
  return IntegerGetter<FieldsAfterHeader, EDIT_FIELD(limitText)>(control);
}
QV_EXPORT void editLimitTextSetter(RuntimeObject* control, int32_t, int32_t limit) {
  StoreAndHand<EditFieldsOf, EditPaneOf>(control, &EditFields::limitText, limit,
                                         [](RichEditPane* pane, auto stored) { pane->SetLimitText(stored); });
}
QV_EXPORT uint8_t editPasswordGetter(RuntimeObject* control) {
  return BooleanGetter<FieldsAfterHeader, EDIT_FIELD(password)>(control);
}
QV_EXPORT void editPasswordSetter(RuntimeObject* control, int32_t, uint8_t value) {
  StoreAndHand<EditFieldsOf, EditPaneOf>(control, &EditFields::password, value,
                                         [](RichEditPane* pane, auto stored) { pane->SetPassword(stored != 0); });
}
QV_EXPORT int32_t EditFieldAlignmentGetter(RuntimeObject* control) {
  return IntegerGetter<FieldsAfterHeader, EDIT_FIELD(alignment)>(control);
}
QV_EXPORT void EditAlignmentSetter(RuntimeObject* control, int32_t, int32_t alignment) {
  StoreAndHand<EditFieldsOf, EditPaneOf>(control, &EditFields::alignment, alignment,
                                         [](RichEditPane* pane, auto stored) { pane->SetAlignment(stored); });
}
QV_EXPORT uint32_t EditFieldTextColorGetter(RuntimeObject* control) {
  return PlainFieldGetter<uint32_t, FieldsAfterHeader, EDIT_FIELD(textColor)>(control);
}
QV_EXPORT void editTextColorSetter(RuntimeObject* control, uint32_t color) {
  StoreAndHand<EditFieldsOf, EditPaneOf>(control, &EditFields::textColor, color, [](RichEditPane* pane, auto stored) {
    pane->SetTextColor(PortColorFromRGBA(stored));
  });
}
QV_EXPORT uint32_t EditFieldBackColorGetter(RuntimeObject* control) {
  return PlainFieldGetter<uint32_t, FieldsAfterHeader, EDIT_FIELD(backColor)>(control);
}
QV_EXPORT void editBackColorSetter(RuntimeObject* control, uint32_t color) {
  StoreAndHand<EditFieldsOf, EditPaneOf>(control, &EditFields::backColor, color, [](RichEditPane* pane, auto stored) {
    pane->SetBackColor(PortColorFromRGBA(stored));
  });
}
QV_EXPORT uint8_t TextAreaHideSelectionGetter(RuntimeObject* control) {
  return BooleanGetter<FieldsAfterHeader, EDIT_FIELD(hideSelection)>(control);
}
QV_EXPORT void TextAreaHideSelectionSetter(RuntimeObject* control, int32_t, uint8_t value) {
  StoreAndHand<EditFieldsOf, EditPaneOf>(control, &EditFields::hideSelection, value,
                                         [](RichEditPane* pane, auto stored) { pane->SetHideSelection(stored != 0); });
}
QV_EXPORT double TextAreaLineHeightGetter(RuntimeObject* control) {
  return PlainFieldGetter<double, FieldsAfterHeader, EDIT_FIELD(lineHeight)>(control);
}
QV_EXPORT void TextAreaLineHeightSetter(RuntimeObject* control, int32_t, double height) {
  StoreAndHand<EditFieldsOf, EditPaneOf>(control, &EditFields::lineHeight, height,
                                         [](RichEditPane* pane, auto stored) { pane->SetLineHeight(stored); });
}
QV_EXPORT double TextAreaLineSpacingGetter(RuntimeObject* control) {
  return PlainFieldGetter<double, FieldsAfterHeader, EDIT_FIELD(lineSpacing)>(control);
}
QV_EXPORT void TextAreaLineSpacingSetter(RuntimeObject* control, int32_t, double spacing) {
  StoreAndHand<EditFieldsOf, EditPaneOf>(control, &EditFields::lineSpacing, spacing,
                                         [](RichEditPane* pane, auto stored) { pane->SetLineSpacing(stored); });
}
QV_EXPORT StringRecord* TextFieldCueTextGetter(RuntimeObject* control) {
  return StringGetter<FieldsAfterHeader, EDIT_FIELD(cueText)>(control);
}
QV_EXPORT void TextFieldCueTextSetter(RuntimeObject* control, int32_t, StringRecord* text) {
  EditFields* own = EditFieldsOf(control);
  if (!own) return;
  ReplaceCountedString(&own->cueText, text);
  if (RichEditPane* pane = EditPaneOf(control)) pane->SetCueText(MORVstring(text));
}
QV_EXPORT uint8_t EditFieldUseFocusRingGetter(RuntimeObject* control) {
  return BooleanGetter<FieldsAfterHeader, EDIT_FIELD(useFocusRing)>(control);
}
QV_EXPORT void TextFieldUseFocusRingSetter(RuntimeObject* control, uint8_t value) {
  StoreAndHand<EditFieldsOf, EditPaneOf>(control, &EditFields::useFocusRing, value,
                                         [](RichEditPane* pane, auto stored) { pane->SetUseFocusRing(stored != 0); });
}
QV_EXPORT void EditFieldUseFocusRingSetter(RuntimeObject* control, uint8_t value) {
  BooleanValueSetter<FieldsAfterHeader, EDIT_FIELD(useFocusRing)>(control, value);
}

QV_EXPORT StringRecord* EditFieldMaskGetter(RuntimeObject* control) {
  return StringGetter<FieldsAfterHeader, EDIT_FIELD(mask)>(control);
}
QV_EXPORT void EditMaskSetter(RuntimeObject* control, int32_t, StringRecord* mask) {
  EditFields* own = EditFieldsOf(control);
  if (!own) return;
  ReplaceCountedString(&own->mask, mask);
  RichEditPane* pane = EditPaneOf(control);
  if (own->listener && pane) own->listener->TextWillChange(pane, 0, 0, pane->SelStart(), MORVstring(), 0);
}

QV_EXPORT StringRecord* EditDataSourceGetter(RuntimeObject* control) {
  return StringGetter<FieldsAfterHeader, EDIT_FIELD(dataSource)>(control);
}
QV_EXPORT void EditDataSourceSetter(RuntimeObject* control, int32_t, StringRecord* name) {
  EditFields* own = EditFieldsOf(control);
  if (!own) return;
  ReplaceCountedString(&own->dataSource, name);
  if (RichEditPane* pane = EditPaneOf(control)) pane->Binding().BindTo(MORVstring(name));
}
QV_EXPORT StringRecord* EditFieldDataFieldGetter(RuntimeObject* control) {
  return StringGetter<FieldsAfterHeader, EDIT_FIELD(dataField)>(control);
}
QV_EXPORT void EditDataFieldSetter(RuntimeObject* control, int32_t, StringRecord* name) {
  EditFields* own = EditFieldsOf(control);
  if (!own) return;
  ReplaceCountedString(&own->dataField, name);
  if (RichEditPane* pane = EditPaneOf(control)) pane->Binding().Bind();
}

// With a pane only the pane's flag changes: the stored one comes back once
// the pane is gone.
QV_EXPORT void EditSpellCheckSetter(RuntimeObject* control, int32_t, uint8_t value) {
  EditFields* own = EditFieldsOf(control);
  if (!own) return;
  if (RichEditPane* pane = EditPaneOf(control))
    pane->SetSpellCheck(value != 0);
  else
    own->spellCheck = value;
}
QV_EXPORT uint8_t EditSpellCheckGetter(RuntimeObject* control) {
  if (RichEditPane* pane = EditPaneOf(control)) return pane->SpellCheck();
  return BooleanGetter<FieldsAfterHeader, EDIT_FIELD(spellCheck)>(control);
}

#undef EDIT_FIELD
