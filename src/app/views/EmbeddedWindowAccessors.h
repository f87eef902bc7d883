/*
 * Declares the exported functions that read and write a container's properties on its host. The
 * host is looked up at each call, so nothing is cached between calls. The first four take a byte
 * position and touch the host's memory directly, while the others go by property and leave the
 * work to the control and canvas functions.
 */
#pragma once
// The ContainerControl properties that forward to its host control.
#include <cstdint>

#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

// Fields of the host object by byte position, as compiled code names them;
// a position outside the host object reads 0 and writes nothing.
QV_EXPORT int32_t eWindowIntPassThroughGetter(RuntimeObject* window, int32_t position);
// The stored byte comes back unchanged, so test it against 0 rather than against 1.
QV_EXPORT uint8_t eWindowBoolPassThroughGetter(RuntimeObject* window, int32_t position);
// Bypasses the host's property setters and writes one byte only.
QV_EXPORT void eWindowBoolPassThroughSetter(RuntimeObject* window, int32_t position, uint8_t value);
// The position must hold a string pointer. The result carries a reference that the caller
// releases.
QV_EXPORT StringRecord* eWindowStringPassThroughGetter(RuntimeObject* window, int32_t position);
QV_EXPORT int32_t eWindowTabPanelIndexGetter(RuntimeObject* window);
QV_EXPORT void eWindowTabPanelIndexSetter(RuntimeObject* window, int32_t selector, int32_t index);
QV_EXPORT int32_t eWindowTabIndexGetter(RuntimeObject* window);
QV_EXPORT void eWindowTabIndexSetter(RuntimeObject* window, int32_t selector, int32_t index);
QV_EXPORT uint8_t eWindowTabStopGetter(RuntimeObject* window);
QV_EXPORT void eWindowTabStopSetter(RuntimeObject* window, int32_t selector, uint8_t value);
QV_EXPORT RuntimeObject* eWindowParentGetter(RuntimeObject* window);
QV_EXPORT void eWindowParentSetter(RuntimeObject* window, RuntimeObject* parent);
// Stored on the container and used while it is being embedded, so call it beforehand. The selector
// is not read.
QV_EXPORT void eWindowInitialParentSetter(RuntimeObject* window, int32_t selector, StringRecord* name);
QV_EXPORT RuntimeObject* eWindowContainingWindowGettter(RuntimeObject* window);
// Returns the host itself with an added reference, which the caller must release.
QV_EXPORT RuntimeObject* eWindowControlGetter(RuntimeObject* window);
QV_EXPORT uint8_t eWindowEnabledGetter(RuntimeObject* window);
QV_EXPORT void eWindowEnabledSetter(RuntimeObject* window, int32_t selector, uint8_t value);
QV_EXPORT uint8_t eWindowAutoDeactivateGetter(RuntimeObject* window);
QV_EXPORT void eWindowAutoDeactivateSetter(RuntimeObject* window, uint8_t value);
QV_EXPORT StringRecord* eWindowHelpTagGetter(RuntimeObject* window);
QV_EXPORT void eWindowHelpTagSetter(RuntimeObject* window, StringRecord* text);
// Without a host this gives 1, where the other flags give 0.
QV_EXPORT uint8_t eWindowTransparentGetter(RuntimeObject* window);
QV_EXPORT void eWindowTransparentSetter(RuntimeObject* window, uint8_t value);
QV_EXPORT uint8_t eWindowLockLeftGetter(RuntimeObject* window);
QV_EXPORT uint8_t eWindowLockTopGetter(RuntimeObject* window);
QV_EXPORT uint8_t eWindowLockRightGetter(RuntimeObject* window);
QV_EXPORT uint8_t eWindowLockBottomGetter(RuntimeObject* window);
QV_EXPORT void eWindowLockLeftSetter(RuntimeObject* window, uint8_t value);
QV_EXPORT void eWindowLockTopSetter(RuntimeObject* window, uint8_t value);
QV_EXPORT void eWindowLockRightSetter(RuntimeObject* window, uint8_t value);
QV_EXPORT void eWindowLockBottomSetter(RuntimeObject* window, uint8_t value);
QV_EXPORT uint8_t eWindowAcceptFocusGetter(RuntimeObject* window);
// Best set before embedding, since the routing of menu handlers is decided at that moment.
QV_EXPORT void eWindowAcceptFocusSetter(RuntimeObject* window, uint8_t value);
QV_EXPORT uint8_t eWindowAcceptTabsGetter(RuntimeObject* window);
QV_EXPORT void eWindowAcceptTabsSetter(RuntimeObject* window, uint8_t value);
QV_EXPORT uint8_t eWindowUseFocusRingGetter(RuntimeObject* window);
QV_EXPORT void eWindowUseFocusRingSetter(RuntimeObject* window, uint8_t value);
QV_EXPORT uint8_t eWindowEraseBackgroundGetter(RuntimeObject* window);
QV_EXPORT void eWindowEraseBackgroundSetter(RuntimeObject* window, uint8_t value);
QV_EXPORT uint8_t eWindowDoubleBufferGetter(RuntimeObject* window);
QV_EXPORT void eWindowDoubleBufferSetter(RuntimeObject* window, uint8_t value);
// The host's enabled and visible state and its layout, given again once the
// container is embedded.
QV_EXPORT void FireEWindowInitialResizeEvent(RuntimeObject* container);
