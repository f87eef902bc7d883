// The GroupBox's exports; the plain field accessors take the shared shapes.
#include <new>

#include "controls/control/Control.h"
#include "controls/control/TextStyles.h"
#include "controls/panels/GroupBox.h"
#include "core/events/SharedAccessors.h"
#include "core/exceptions/Assert.h"

namespace {

constexpr uint32_t kOwn = kControlKindFields;

GroupBoxPane* PaneOf(RuntimeObject* box) { return static_cast<GroupBoxPane*>(ControlPane(box)); }

ControlTextStyle* StyleOf(RuntimeObject* box) { return &GroupBoxFieldsOf(box)->style; }

void ReapplyStyle(RuntimeObject* box) {
  if (GroupBoxPane* pane = PaneOf(box)) pane->SetFont(TextStyleFromControl(GroupBoxFieldsOf(box)->style));
}

constexpr StyleTarget kGroupBoxStyle = {StyleOf, ReapplyStyle};

}  // namespace

QV_EXPORT void GroupBoxCreatePane(RuntimeObject* box) {
  ControlFields* fields = ControlFieldsOf(box);
  if (!fields) return;
  GroupBoxFields* own = GroupBoxFieldsOf(box);
  SubPane* parent = ParentPaneOf(box);
  const Rect16& b = fields->bounds;
  auto* pane = new (std::nothrow) GroupBoxPane(box, parent, fields->panelIndex, MORVstring(own->caption),
                                               TextStyleFromControl(own->style), PackPoint(b.top, b.left),
                                               PackPoint(b.bottom, b.right));
  fields->pane = pane;
  if (!pane) return;
  if (parent) pane->SetParent(parent);
  pane->SetFont(TextStyleFromControl(own->style));
  pane->SetEnabled(fields->enabled != 0, false);
}

QV_EXPORT void groupBoxDestructor(RuntimeObject* box) {
  GroupBoxFields* own = GroupBoxFieldsOf(box);
  if (!own) return;
  StringRelease(own->style.font);
  StringRelease(own->caption);
  own->style.font = own->caption = nullptr;
}

QV_EXPORT StringRecord* groupCaptionGetter(RuntimeObject* box) {
  if (!QV_CHECK_TEXT(box, "ctl")) return nullptr;
  return StringRetain(GroupBoxFieldsOf(box)->caption);
}

QV_EXPORT void groupCaptionSetter(RuntimeObject* box, int32_t, StringRecord* caption) {
  if (!QV_CHECK_TEXT(box, "ctl")) return;
  ReplaceCountedString(&GroupBoxFieldsOf(box)->caption, caption);
  if (GroupBoxPane* pane = PaneOf(box)) pane->SetCaption(MORVstring(caption));
}

QV_EXPORT StringRecord* groupTextFontGetter(RuntimeObject* box) {
  return StringGetter<FieldsAfterHeader, kOwn + offsetof(GroupBoxFields, style.font)>(box);
}

QV_EXPORT float groupTextSizeGetter(RuntimeObject* box) {
  return SingleGetter<FieldsAfterHeader, kOwn + offsetof(GroupBoxFields, style.size)>(box);
}

QV_EXPORT uint8_t groupBoldGetter(RuntimeObject* box) {
  return BooleanGetter<FieldsAfterHeader, kOwn + offsetof(GroupBoxFields, style.bold)>(box);
}

QV_EXPORT uint8_t groupItalicGetter(RuntimeObject* box) {
  return BooleanGetter<FieldsAfterHeader, kOwn + offsetof(GroupBoxFields, style.italic)>(box);
}

QV_EXPORT uint8_t groupUnderlineGetter(RuntimeObject* box) {
  return BooleanGetter<FieldsAfterHeader, kOwn + offsetof(GroupBoxFields, style.underline)>(box);
}

QV_EXPORT uint8_t GroupTextUnitGetter(RuntimeObject* box) {
  return BooleanGetter<FieldsAfterHeader, kOwn + offsetof(GroupBoxFields, style.textUnit)>(box);
}

QV_EXPORT void groupTextFontSetter(RuntimeObject* box, int32_t unread, StringRecord* font) {
  StyleFontSetter<kGroupBoxStyle>(box, unread, font);
}

QV_EXPORT void groupTextSizeSetter(RuntimeObject* box, int32_t unread, float size) {
  StyleSizeSetter<kGroupBoxStyle>(box, unread, size);
}

QV_EXPORT void groupBoldSetter(RuntimeObject* box, int32_t unread, uint8_t value) {
  StyleByteSetter<kGroupBoxStyle, &ControlTextStyle::bold>(box, unread, value);
}

QV_EXPORT void groupItalicSetter(RuntimeObject* box, int32_t unread, uint8_t value) {
  StyleByteSetter<kGroupBoxStyle, &ControlTextStyle::italic>(box, unread, value);
}

QV_EXPORT void groupUnderlineSetter(RuntimeObject* box, int32_t unread, uint8_t value) {
  StyleByteSetter<kGroupBoxStyle, &ControlTextStyle::underline>(box, unread, value);
}

QV_EXPORT void GroupTextUnitSetter(RuntimeObject* box, int32_t unread, uint8_t unit) {
  StyleByteSetter<kGroupBoxStyle, &ControlTextStyle::textUnit>(box, unread, unit);
}
