// The common properties of Control and RectControl that keep the control's
// fields and its pane in step.
#include "controls/control/ControlProperties.h"

#include "app/cursors/CursorHandle.h"
#include "app/cursors/MouseCursorHandle.h"
#include "app/panes/SubPane.h"
#include "app/views/WindowFields.h"
#include "app/views/WindowObject.h"
#include "app/windows/WindowList.h"
#include "app/windows/WindowPane.h"
#include "controls/control/Control.h"
#include "graphics/drawing/GraphicsObject.h"

namespace {

// Outside a pane, the height a control reports is its own.
constexpr int32_t kPaneDefaultHeight = 22;

template <uint32_t Offset>
uint8_t ControlFlag(RuntimeObject* control) {
  return BooleanGetter<FieldsAfterHeader, Offset>(control);
}

template <uint32_t Offset>
void SetControlFlag(RuntimeObject* control, int32_t unused, uint8_t value) {
  BooleanSetter<FieldsAfterHeader, Offset>(control, unused, value);
}

void StorePanelIndex(RuntimeObject* control, int32_t index) {
  SetControlPanelIndex(control, index);
  if (SubPane* pane = ControlPane(control)) pane->SetPanelIndex(index);
}

// The cursor position in the content coordinates of the pane's window.
POINT CursorInWindowContent(SubPane* pane) {
  POINT point = {};
  WindowPane* window = RootWindowPane(pane);
  if (!window || !GetCursorPos(&point)) return POINT{};
  ScreenToClient(window->Window(), &point);
  point.y -= window->BandHeight();
  return point;
}

}  // namespace

QV_EXPORT int32_t ControlPanelIndexGetter(RuntimeObject* control) {
  ControlFields* fields = ControlFieldsOf(control);
  return fields ? fields->panelIndex - 1 : 0;
}

QV_EXPORT void ControlPanelIndexSetter(RuntimeObject* control, int32_t, int32_t index) {
  if (ControlFieldsOf(control)) StorePanelIndex(control, index + 1);
}

QV_EXPORT int32_t ControlTabPanelIndexGetter(RuntimeObject* control) {
  return IntegerGetter<FieldsAfterHeader, offsetof(ControlFields, panelIndex)>(control);
}

QV_EXPORT void ControlTabPanelIndexSetter(RuntimeObject* control, int32_t, int32_t index) {
  if (ControlFieldsOf(control)) StorePanelIndex(control, index);
}

QV_EXPORT int32_t ControlTabIndexGetter(RuntimeObject* control) {
  return IntegerGetter<FieldsAfterHeader, offsetof(ControlFields, tabIndex)>(control);
}

QV_EXPORT void ControlTabIndexSetter(RuntimeObject* control, int32_t, int32_t index) {
  ControlFields* fields = ControlFieldsOf(control);
  if (!fields) return;
  fields->tabIndex = index;
  if (index >= 0 && fields->pane) fields->pane->ApplyTabIndex(index);
}

QV_EXPORT uint8_t RectControlTabStopGetter(RuntimeObject* control) {
  return ControlFlag<offsetof(ControlFields, tabStop)>(control);
}

QV_EXPORT void ControlTabStopSetter(RuntimeObject* control, int32_t unused, uint8_t value) {
  SetControlFlag<offsetof(ControlFields, tabStop)>(control, unused, value != 0);
  if (SubPane* pane = ControlPane(control)) pane->SetTabStop(value != 0);
}

QV_EXPORT uint8_t controlAutoDeactivateGetter(RuntimeObject* control) {
  return ControlFlag<offsetof(ControlFields, autoDeactivate)>(control);
}

QV_EXPORT void controlAutoDeactivateSetter(RuntimeObject* control, int32_t unused, uint8_t value) {
  SetControlFlag<offsetof(ControlFields, autoDeactivate)>(control, unused, value != 0);
  if (SubPane* pane = ControlPane(control)) pane->SetAutoDeactivate(value != 0);
}

QV_EXPORT uint8_t controlLockLeftGetter(RuntimeObject* control) {
  return ControlFlag<offsetof(ControlFields, lockLeft)>(control);
}
QV_EXPORT uint8_t controlLockTopGetter(RuntimeObject* control) {
  return ControlFlag<offsetof(ControlFields, lockTop)>(control);
}
QV_EXPORT uint8_t controlLockRightGetter(RuntimeObject* control) {
  return ControlFlag<offsetof(ControlFields, lockRight)>(control);
}
QV_EXPORT uint8_t controlLockBottomGetter(RuntimeObject* control) {
  return ControlFlag<offsetof(ControlFields, lockBottom)>(control);
}
QV_EXPORT void controlLockLeftSetter(RuntimeObject* control, int32_t unused, uint8_t value) {
  SetControlFlag<offsetof(ControlFields, lockLeft)>(control, unused, value);
}
QV_EXPORT void controlLockTopSetter(RuntimeObject* control, int32_t unused, uint8_t value) {
  SetControlFlag<offsetof(ControlFields, lockTop)>(control, unused, value);
}
QV_EXPORT void controlLockRightSetter(RuntimeObject* control, int32_t unused, uint8_t value) {
  SetControlFlag<offsetof(ControlFields, lockRight)>(control, unused, value);
}
QV_EXPORT void controlLockBottomSetter(RuntimeObject* control, int32_t unused, uint8_t value) {
  SetControlFlag<offsetof(ControlFields, lockBottom)>(control, unused, value);
}

QV_EXPORT StringRecord* RectControlHelpTagGetter(RuntimeObject* control) {
  return StringGetter<FieldsAfterHeader, offsetof(ControlFields, helpTag)>(control);
}

QV_EXPORT void controlHelpTagSetter(RuntimeObject* control, int32_t, StringRecord* text) {
  ControlFields* fields = ControlFieldsOf(control);
  if (!fields) return;
  ReplaceCountedString(&fields->helpTag, text);
  if (fields->pane) fields->pane->SetHelpTag(MORVstring(text));
}

QV_EXPORT RuntimeObject* RectControlMouseCursorGetter(RuntimeObject* control) {
  return ObjectGetter<FieldsAfterHeader, offsetof(ControlFields, mouseCursor)>(control);
}

QV_EXPORT void controlMouseCursorSetter(RuntimeObject* control, int32_t, RuntimeObject* cursor) {
  ControlFields* fields = ControlFieldsOf(control);
  if (!fields) return;
  ReplaceCountedObject(&fields->mouseCursor, cursor);
  if (fields->pane) SubPaneSetMouseCursor(fields->pane, MouseCursorNative(cursor));
}

QV_EXPORT uint8_t controlActiveGetter(RuntimeObject* control) {
  SubPane* pane = ControlPane(control);
  return pane && pane->Active();
}

QV_EXPORT int32_t controlMouseXGetter(RuntimeObject* control) {
  SubPane* pane = ControlPane(control);
  return pane ? CursorInWindowContent(pane).x : 0;
}

QV_EXPORT int32_t controlMouseYGetter(RuntimeObject* control) {
  SubPane* pane = ControlPane(control);
  return pane ? CursorInWindowContent(pane).y : 0;
}

QV_EXPORT int32_t RuntimeControlDefaultHeight(RuntimeObject* control) {
  ControlFields* fields = ControlFieldsOf(control);
  if (!fields) return 0;
  return fields->pane ? kPaneDefaultHeight : fields->bounds.Height();
}

QV_EXPORT void RuntimeControlDrawInto(RuntimeObject* control, RuntimeObject* graphics, int32_t x, int32_t y) {
  SubPane* pane = ControlPane(control);
  GraphicsFields* g = GraphicsFieldsOf(graphics);
  if (!pane || !g || !g->port || pane->Width() <= 0 || pane->Height() <= 0) return;
  int32_t originX = 0, originY = 0;
  GraphicsOriginOffset(graphics, &originX, &originY);
  pane->DrawInto(g->port, originX + x, originY + y);
}
