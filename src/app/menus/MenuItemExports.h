#pragma once
// Compiled code reaches MenuItem and MenuBar objects through these exports.
#include <cstdint>

#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

QV_EXPORT int32_t RuntimeMenuItemCount(RuntimeObject* menu);
QV_EXPORT RuntimeObject* RuntimeMenuItemItem(RuntimeObject* menu, int32_t index);
QV_EXPORT RuntimeObject* RuntimeMenuItemChild(RuntimeObject* menu, StringRecord* name);
QV_EXPORT void RuntimeMenuItemAppend(RuntimeObject* menu, RuntimeObject* child);
QV_EXPORT void RuntimeMenuItemInsert(RuntimeObject* menu, int32_t index, RuntimeObject* child);
QV_EXPORT void RuntimeMenuItemRemoveIndex(RuntimeObject* menu, int32_t index);
QV_EXPORT void RuntimeMenuItemRemoveItem(RuntimeObject* menu, RuntimeObject* child);
QV_EXPORT void RuntimeMenuItemRemoveByName(RuntimeObject* menu, StringRecord* name);
QV_EXPORT void RuntimeMenuItemSwap(RuntimeObject* menu, StringRecord* name, RuntimeObject* replacement);
QV_EXPORT RuntimeObject* RuntimeMenuItemLookup(RuntimeObject* menu, StringRecord* name);
QV_EXPORT RuntimeObject* RuntimeMenuItemLookupArray(RuntimeObject* menu, StringRecord* name, int32_t index);
QV_EXPORT StringRecord* RuntimeMenuItemNameGetter(RuntimeObject* menu);
QV_EXPORT void RuntimeMenuItemNameSetter(RuntimeObject* menu, int32_t unused, StringRecord* name);
QV_EXPORT StringRecord* RuntimeMenuItemTextGetter(RuntimeObject* menu);
QV_EXPORT void RuntimeMenuItemTextSetter(RuntimeObject* menu, int32_t unused, StringRecord* text);
QV_EXPORT int32_t RuntimeMenuItemIndexGetter(RuntimeObject* menu);
QV_EXPORT void RuntimeMenuItemIndexSetter(RuntimeObject* menu, int32_t unused, int32_t index);
QV_EXPORT RuntimeObject* RuntimeMenuItemTagGetter(RuntimeObject* menu);
QV_EXPORT void RuntimeMenuItemTagSetter(RuntimeObject* menu, int32_t unused, RuntimeObject* tag);
QV_EXPORT uint8_t RuntimeMenuItemCheckedGetter(RuntimeObject* menu);
QV_EXPORT void RuntimeMenuItemCheckedSetter(RuntimeObject* menu, int32_t unused, uint8_t value);
QV_EXPORT uint8_t RuntimeMenuItemEnabledGetter(RuntimeObject* menu);
QV_EXPORT void RuntimeMenuItemEnabledSetter(RuntimeObject* menu, int32_t unused, uint8_t value);
// The item of that name in the front window's menu bar (the application's in
// MDI mode), with a reference; nil without a front window or a match.
QV_EXPORT RuntimeObject* RuntimeMenuReference(StringRecord* name);
// That bar (not counted), or nil: found once, it serves the lookups of
// several items, since finding the front window asks the system.
RuntimeObject* FrontMenuBar();
QV_EXPORT void RuntimeEnableMenu(RuntimeObject* menu);
QV_EXPORT uint8_t RuntimeMenuItemVisibleGetter(RuntimeObject* menu);
QV_EXPORT void RuntimeMenuItemVisibleSetter(RuntimeObject* menu, int32_t unused, uint8_t value);
QV_EXPORT StringRecord* RuntimeMenuItemCommandKeyGetter(RuntimeObject* menu);
QV_EXPORT void RuntimeMenuItemCommandKeySetter(RuntimeObject* menu, int32_t unused, StringRecord* key);
QV_EXPORT uint8_t RuntimeMenuItemAutoEnableGetter(RuntimeObject* menu);
QV_EXPORT void RuntimeMenuItemAutoEnableSetter(RuntimeObject* menu, int32_t unused, uint8_t value);
QV_EXPORT RuntimeObject* RuntimeMenuItemEnabledIconGetter(RuntimeObject* menu);
QV_EXPORT void RuntimeMenuItemEnabledIconSetter(RuntimeObject* menu, int32_t unused, RuntimeObject* picture);
QV_EXPORT RuntimeObject* RuntimeMenuItemDisabledIconGetter(RuntimeObject* menu);
QV_EXPORT void RuntimeMenuItemDisabledIconSetter(RuntimeObject* menu, int32_t unused, RuntimeObject* picture);
QV_EXPORT int32_t RuntimeMenuItemHandleGetter(RuntimeObject* menu, int32_t kind);
QV_EXPORT RuntimeObject* RuntimeMenuItemClone(RuntimeObject* menu);
QV_EXPORT void MenuBarInstallClone(RuntimeObject* menuBar, RuntimeObject* item);
QV_EXPORT void RuntimeCloseMenuItem(RuntimeObject* item);
QV_EXPORT RuntimeObject* RuntimeMenuItemPopUp(RuntimeObject* menu, int32_t x, int32_t y);
QV_EXPORT RuntimeObject* RuntimeMenuItemPopUpByCursor(RuntimeObject* menu);
