#pragma once
// The common control properties that keep a control and its pane in step.
#include <cstdint>

#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

// PanelIndex is 0-based; TabPanelIndex gives the stored 1-based page itself.
QV_EXPORT int32_t ControlPanelIndexGetter(RuntimeObject* control);
QV_EXPORT void ControlPanelIndexSetter(RuntimeObject* control, int32_t unused, int32_t index);
QV_EXPORT int32_t ControlTabPanelIndexGetter(RuntimeObject* control);
QV_EXPORT void ControlTabPanelIndexSetter(RuntimeObject* control, int32_t unused, int32_t index);
QV_EXPORT int32_t ControlTabIndexGetter(RuntimeObject* control);
QV_EXPORT void ControlTabIndexSetter(RuntimeObject* control, int32_t unused, int32_t index);
QV_EXPORT uint8_t RectControlTabStopGetter(RuntimeObject* control);
QV_EXPORT void ControlTabStopSetter(RuntimeObject* control, int32_t unused, uint8_t value);
QV_EXPORT uint8_t controlAutoDeactivateGetter(RuntimeObject* control);
QV_EXPORT void controlAutoDeactivateSetter(RuntimeObject* control, int32_t unused, uint8_t value);
QV_EXPORT uint8_t controlLockLeftGetter(RuntimeObject* control);
QV_EXPORT uint8_t controlLockTopGetter(RuntimeObject* control);
QV_EXPORT uint8_t controlLockRightGetter(RuntimeObject* control);
QV_EXPORT uint8_t controlLockBottomGetter(RuntimeObject* control);
QV_EXPORT void controlLockLeftSetter(RuntimeObject* control, int32_t unused, uint8_t value);
QV_EXPORT void controlLockTopSetter(RuntimeObject* control, int32_t unused, uint8_t value);
QV_EXPORT void controlLockRightSetter(RuntimeObject* control, int32_t unused, uint8_t value);
QV_EXPORT void controlLockBottomSetter(RuntimeObject* control, int32_t unused, uint8_t value);
QV_EXPORT StringRecord* RectControlHelpTagGetter(RuntimeObject* control);
QV_EXPORT void controlHelpTagSetter(RuntimeObject* control, int32_t unused, StringRecord* text);
QV_EXPORT RuntimeObject* RectControlMouseCursorGetter(RuntimeObject* control);
QV_EXPORT void controlMouseCursorSetter(RuntimeObject* control, int32_t unused, RuntimeObject* cursor);
QV_EXPORT uint8_t controlActiveGetter(RuntimeObject* control);
// The pointer in the content coordinates of the control's window; 0 without pane.
QV_EXPORT int32_t controlMouseXGetter(RuntimeObject* control);
QV_EXPORT int32_t controlMouseYGetter(RuntimeObject* control);
QV_EXPORT int32_t RuntimeControlDefaultHeight(RuntimeObject* control);
// Draws the control and what lies on it at (x, y) of the Graphics.
QV_EXPORT void RuntimeControlDrawInto(RuntimeObject* control, RuntimeObject* graphics, int32_t x, int32_t y);
QV_EXPORT void RuntimeControlMove(RuntimeObject* control, int32_t left, int32_t top, int32_t width,
                                  int32_t height);
// Sets the properties that the data's records name (a program image's form data).
QV_EXPORT void RuntimeMassPropertySetter(RuntimeObject* object, StringRecord* data);
