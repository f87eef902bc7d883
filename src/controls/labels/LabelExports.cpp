// The Label's exports and its side of data binding; the plain field getters
// take the shared shapes.
#include <cstddef>
#include <initializer_list>
#include <new>

#include "controls/control/Control.h"
#include "controls/control/StoreAndHand.h"
#include "controls/labels/LabelExports.h"
#include "controls/labels/LabelFields.h"
#include "controls/labels/LabelPane.h"

namespace {

constexpr uint32_t kOwn = kControlKindFields;
constexpr uint32_t kStyle = kOwn + offsetof(LabelFields, style);

LabelPane* PaneOf(RuntimeObject* label) { return static_cast<LabelPane*>(ControlPane(label)); }

void ReapplyStyle(RuntimeObject* label) {
  if (LabelPane* pane = PaneOf(label)) pane->SetLabelStyle(LabelFieldsOf(label)->style);
}

ControlTextStyle* StyleOf(RuntimeObject* label) { return &LabelFieldsOf(label)->style; }

const StyleTarget kLabelStyle = {StyleOf, ReapplyStyle};

// What a DataControl reads and writes of a bound label: its caption.
class LabelKind : public BoundControlKind {
 public:
  MORVstring DataField(RuntimeObject* label) override { return MORVstring(LabelFieldsOf(label)->dataField); }
  MORVstring Text(RuntimeObject* label) override { return MORVstring(LabelFieldsOf(label)->text); }
  void ShowText(RuntimeObject* label, const MORVstring& text) override { staticCaptionSetter(label, 0, text.Record()); }
  void Clear(RuntimeObject* label) override { staticCaptionSetter(label, 0, nullptr); }
  void ForgetDataControl(RuntimeObject* label) override {
    if (LabelPane* pane = PaneOf(label)) pane->Binding().ForgetDataControl();
  }
};

LabelKind gLabelKind;
BoundKindRow gLabelKindRow{BoundKind::Label, &gLabelKind};

}  // namespace

QV_EXPORT void StaticTextCreatePane(RuntimeObject* label) {
  ControlFields* fields = ControlFieldsOf(label);
  if (!fields) return;
  LabelFields* own = LabelFieldsOf(label);
  SubPane* parent = ParentPaneOf(label);
  const Rect16& b = fields->bounds;
  auto* pane = new (std::nothrow)
      LabelPane(label, parent, fields->panelIndex, PackPoint(b.top, b.left), PackPoint(b.bottom, b.right));
  fields->pane = pane;
  if (!pane) return;
  if (parent) pane->SetParent(parent);
  pane->SetLabelText(MORVstring(own->text));
  pane->SetLabelAlign(own->textAlign);
  pane->SetLabelColor(own->textColor);
  pane->SetLabelStyle(own->style);
  pane->SetLabelMultiline(own->multiline == 1);
  pane->SetLabelSelectable(own->selectable != 0);
  pane->SetTransparent(own->transparent != 0);
  pane->Binding().BindTo(MORVstring(own->dataSource));
}

QV_EXPORT void StaticTextDestructor(RuntimeObject* label) {
  LabelFields* own = LabelFieldsOf(label);
  if (!own) return;
  for (StringRecord** field : {&own->style.font, &own->text, &own->dataSource, &own->dataField}) {
    StringRelease(*field);
    *field = nullptr;
  }
}

QV_EXPORT StringRecord* LabelCaptionGetter(RuntimeObject* label) {
  return StringGetter<FieldsAfterHeader, kOwn + offsetof(LabelFields, text)>(label);
}

QV_EXPORT void staticCaptionSetter(RuntimeObject* label, int32_t, StringRecord* text) {
  LabelFields* own = LabelFieldsOf(label);
  if (!own) return;
  ReplaceCountedString(&own->text, text);
  if (LabelPane* pane = PaneOf(label)) pane->SetLabelText(MORVstring(text));
}

QV_EXPORT void StaticTextSetString(RuntimeObject* label, StringRecord* text) { staticCaptionSetter(label, 0, text); }

QV_EXPORT int32_t LabelTextAlignGetter(RuntimeObject* label) {
  LabelFields* own = LabelFieldsOf(label);
  return own ? own->textAlign : 0;
}

QV_EXPORT void staticTextAlignSetter(RuntimeObject* label, int32_t, int32_t align) {
  StoreAndHand<LabelFieldsOf, PaneOf>(label, &LabelFields::textAlign, static_cast<int16_t>(align),
                                      [](LabelPane* pane, auto stored) { pane->SetLabelAlign(stored); });
}

QV_TEXT_FONT_GETTER(Label, kStyle)

QV_EXPORT void staticTextFontSetter(RuntimeObject* label, StringRecord* font) {
  StyleFontSetter<kLabelStyle>(label, 0, font);
}

QV_TEXT_SIZE_EXPORTS(Label, static, kStyle, kLabelStyle)

QV_EXPORT uint8_t StaticTextUnitGetter(RuntimeObject* label) {
  return BooleanGetter<FieldsAfterHeader, kStyle + offsetof(ControlTextStyle, textUnit)>(label);
}

QV_EXPORT void StaticTextUnitSetter(RuntimeObject* label, uint8_t unit) {
  StyleByteSetter<kLabelStyle, &ControlTextStyle::textUnit>(label, 0, unit);
}

QV_TEXT_FLAG_EXPORTS(Label, Label, kStyle, kLabelStyle)

QV_EXPORT uint32_t LabelTextColorGetter(RuntimeObject* label) {
  return static_cast<uint32_t>(IntegerGetter<FieldsAfterHeader, kOwn + offsetof(LabelFields, textColor)>(label));
}

QV_EXPORT void staticTextColorSetter(RuntimeObject* label, uint32_t color) {
  StoreAndHand<LabelFieldsOf, PaneOf>(label, &LabelFields::textColor, color,
                                      [](LabelPane* pane, auto stored) { pane->SetLabelColor(stored); });
}

QV_EXPORT uint8_t LabelMultiLineGetter(RuntimeObject* label) {
  return BooleanGetter<FieldsAfterHeader, kOwn + offsetof(LabelFields, multiline)>(label);
}

QV_EXPORT void StaticTextMultilineSetter(RuntimeObject* label, int32_t, uint8_t value) {
  StoreAndHand<LabelFieldsOf, PaneOf>(label, &LabelFields::multiline, value,
                                      [](LabelPane* pane, auto stored) { pane->SetLabelMultiline(stored == 1); });
}

QV_EXPORT uint8_t staticSelectableGetter(RuntimeObject* label) {
  LabelFields* own = LabelFieldsOf(label);
  if (!own) return 0;
  LabelPane* pane = PaneOf(label);
  return pane ? pane->IsLabelSelectable() : own->selectable;
}

QV_EXPORT void staticSelectableSetter(RuntimeObject* label, uint8_t value) {
  StoreAndHand<LabelFieldsOf, PaneOf>(label, &LabelFields::selectable, value,
                                      [](LabelPane* pane, auto stored) { pane->SetLabelSelectable(stored != 0); });
}

QV_EXPORT uint8_t StaticTextTransparentGetter(RuntimeObject* label) {
  return BooleanGetter<FieldsAfterHeader, kOwn + offsetof(LabelFields, transparent)>(label);
}

QV_EXPORT void StaticTextTransparentSetter(RuntimeObject* label, uint8_t value) {
  StoreAndHand<LabelFieldsOf, PaneOf>(label, &LabelFields::transparent, value,
                                      [](LabelPane* pane, auto stored) { pane->SetTransparent(stored != 0); });
}

QV_EXPORT StringRecord* StaticTextDataSourceGetter(RuntimeObject* label) {
  return StringGetter<FieldsAfterHeader, kOwn + offsetof(LabelFields, dataSource)>(label);
}

QV_EXPORT StringRecord* LabelDataFieldGetter(RuntimeObject* label) {
  return StringGetter<FieldsAfterHeader, kOwn + offsetof(LabelFields, dataField)>(label);
}

QV_EXPORT void StaticTextDataSourceSetter(RuntimeObject* label, int32_t, StringRecord* name) {
  LabelFields* own = LabelFieldsOf(label);
  if (!own) return;
  ReplaceCountedString(&own->dataSource, name);
  if (LabelPane* pane = PaneOf(label)) pane->Binding().BindTo(MORVstring(name));
}

QV_EXPORT void StaticTextDataFieldSetter(RuntimeObject* label, int32_t, StringRecord* name) {
  LabelFields* own = LabelFieldsOf(label);
  if (!own) return;
  ReplaceCountedString(&own->dataField, name);
  if (LabelPane* pane = PaneOf(label)) pane->Binding().Bind();
}
