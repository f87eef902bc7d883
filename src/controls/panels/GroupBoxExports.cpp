// The GroupBox's exports; the plain field accessors take the shared shapes.
#include <new>

#include "controls/control/Control.h"
#include "controls/control/TextStyleExports.h"
#include "controls/control/TextStyles.h"
#include "controls/panels/GroupBox.h"
#include "core/events/SharedAccessors.h"
#include "core/exceptions/Assert.h"

namespace {

constexpr uint32_t kOwn = kControlKindFields;
constexpr uint32_t kStyleAt = kOwn + offsetof(GroupBoxFields, style);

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

QV_TEXT_FONT_GETTER(group, kStyleAt)
QV_TEXT_STYLE_EXPORTS(group, group, Group, kStyleAt, kGroupBoxStyle)
