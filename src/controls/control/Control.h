#pragma once
// Windows and panes use the common control object through this header.
#include <cstdint>

#include "controls/control/ControlFields.h"
#include "core/Export.h"

// Passes enable (5), disable (6), show (7) or hide (8) to the panes of the
// controls inside the control's pane, each keeping its own state.
void NotifyChildControls(RuntimeObject* control, int32_t code);
// Stores the 1-based panel index and gives it to the controls inside.
void SetControlPanelIndex(RuntimeObject* control, int32_t index);
// Runs the construct chain of a contextual menu for a control or window at
// a point of the window's content; true in *handled when one took it.
void ShowContextualMenu(RuntimeObject* target, int32_t x, int32_t y, bool* handled);
// The window-relative mouse events of a control, with its mouse-inside flag.
void FireControlMouseEnter(RuntimeObject* control);
void FireControlMouseExit(RuntimeObject* control);
void FireControlMouseMove(RuntimeObject* control, int32_t x, int32_t y);
// Where a new pane of the control goes: the parent control's pane, else the
// window's content pane.
SubPane* ControlParentPane(RuntimeObject* control);
// The control's pane: nil without one.
inline SubPane* ControlPane(RuntimeObject* control) {
  ControlFields* fields = ControlFieldsOf(control);
  return fields ? fields->pane : nullptr;
}
// Where the control's pane goes: its parent control's pane, or the window's
// content pane when the parent control has none (or there is no parent).
inline SubPane* ParentPaneOf(RuntimeObject* control) {
  ControlFields* fields = ControlFieldsOf(control);
  SubPane* parentPane = ControlPane(fields->parent);
  return parentPane ? parentPane : fields->contentPane;
}

QV_EXPORT void RuntimeControlInitializer(RuntimeObject* control);
QV_EXPORT void RuntimeControlFinalizer(RuntimeObject* control);
// Closes the control and the controls inside it, firing their Close events.
QV_EXPORT void ControlClose(RuntimeObject* control);
QV_EXPORT void ControlParentSetter(RuntimeObject* control, int32_t unused, RuntimeObject* parent);
QV_EXPORT RuntimeObject* ControlParentGetter(RuntimeObject* control);
QV_EXPORT void ControlInitialParentSetter(RuntimeObject* control, int32_t unused, StringRecord* name);
QV_EXPORT void RuntimeSetFocus(RuntimeObject* control);
QV_EXPORT uint8_t ControlVisibleGetter(RuntimeObject* control);
QV_EXPORT void ControlVisibleSetter(RuntimeObject* control, int32_t unused, uint8_t visible);
QV_EXPORT uint8_t controlEnabledGetter(RuntimeObject* control);
QV_EXPORT void controlEnabledSetter(RuntimeObject* control, int32_t unused, uint8_t enabled);
// Selector 0 Left, 1 Top, 2 Width, 3 Height.
QV_EXPORT int32_t ctlPosGetter(RuntimeObject* control, int32_t selector);
QV_EXPORT void ctlPosSetter(RuntimeObject* control, int32_t selector, int32_t value);
QV_EXPORT int32_t ControlIndexGetter(RuntimeObject* control);
QV_EXPORT void ControlIndexSetter(RuntimeObject* control, int32_t unused, int32_t index);
QV_EXPORT RuntimeObject* controlWindowGetter(RuntimeObject* control);
QV_EXPORT void ControlAddMenuHandler(RuntimeObject* control, StringRecord* name, void* handler);
QV_EXPORT void RuntimeControlRefresh(RuntimeObject* control, uint8_t erase);
QV_EXPORT void RuntimeControlInvalidate(RuntimeObject* control, uint8_t erase);
QV_EXPORT void RuntimeControlRefreshRect(RuntimeObject* control, int32_t x, int32_t y, int32_t width,
                                         int32_t height, uint8_t erase);
QV_EXPORT void RuntimeControlInvalidateRect(RuntimeObject* control, int32_t x, int32_t y,
                                            int32_t width, int32_t height, uint8_t erase);
