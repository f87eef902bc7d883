#pragma once
// The compiled host class of a ContainerControl forwards its events to the template window through these exports.
#include <cstdint>

#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

QV_EXPORT void EmbeddedWindowControlInitializer(RuntimeObject* host);
// Breaks the link to the template window in both directions; controls of
// its map that are held elsewhere stay in the map.
QV_EXPORT void EmbeddedWindowControlFinalizer(RuntimeObject* host);

// Each calls the template window's handler of the event of the same name,
// with the template window in place of the host.
QV_EXPORT void ewcClose(RuntimeObject* host);
QV_EXPORT void ewcMouseMove(RuntimeObject* host, int32_t x, int32_t y);
QV_EXPORT void ewcMouseEnter(RuntimeObject* host);
QV_EXPORT void ewcMouseExit(RuntimeObject* host);
QV_EXPORT void ewcDropObject(RuntimeObject* host, RuntimeObject* dragItem);
QV_EXPORT uint8_t ewcMouseWheel(RuntimeObject* host, int32_t x, int32_t y, int32_t deltaX, int32_t deltaY);
QV_EXPORT void ewcPaint(RuntimeObject* host, RuntimeObject* graphics, RuntimeObject* areas);
QV_EXPORT uint8_t ewcMouseDown(RuntimeObject* host, int32_t x, int32_t y);
QV_EXPORT void ewcMouseDrag(RuntimeObject* host, int32_t x, int32_t y);
QV_EXPORT void ewcMouseUp(RuntimeObject* host, int32_t x, int32_t y);
// Offered to the visible windows of the container's tree, innermost first.
QV_EXPORT uint8_t ewcKeyDown(RuntimeObject* host, StringRecord* key);
QV_EXPORT void ewcEnableMenuItems(RuntimeObject* host);
QV_EXPORT void ewcGotFocus(RuntimeObject* host);
QV_EXPORT void ewcLostFocus(RuntimeObject* host);
