#pragma once
// The application's MDIWindow object, which describes the MDI frame, through this header.
#include <cstdint>

#include "core/Export.h"
#include "core/objects/ClassRef.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

// "MDIWindow" with Open, Resized, Moved, Minimize, Maximize and Restore bound.
ClassRef* MDIWindowClassRef();

enum class MdiWindowEvent : int32_t { Open, Resized, Moved, Minimize, Maximize, Restore };
void FireMdiWindowEvent(RuntimeObject* mdiWindow, MdiWindowEvent event);
// The frame's client rectangle into the bounds, then Moved or Resized.
void MDIFrameMoved(RuntimeObject* mdiWindow);
void MDIFrameResized(RuntimeObject* mdiWindow);

// Without a frame (outside MDI mode) the setters only store, Title is empty
// and no event fires.
QV_EXPORT void MDIWindowConstructor(RuntimeObject* object);
QV_EXPORT int16_t MDIWindowMinWidthGetter(RuntimeObject* object);
QV_EXPORT void MDIWindowMinWidthSetter(RuntimeObject* object, int16_t value);
QV_EXPORT int32_t MDIWindowPosGetter(RuntimeObject* object, int32_t which);
QV_EXPORT void MDIWindowPosSetter(RuntimeObject* object, int32_t which, int32_t value);
QV_EXPORT StringRecord* MDIWindowTitleGetter(RuntimeObject* object);
QV_EXPORT void MDIWindowTitleSetter(RuntimeObject* object, int32_t unused, StringRecord* title);
QV_EXPORT uint8_t MDIWindowVisibleGetter(RuntimeObject* object);
QV_EXPORT void MDIWindowVisibleSetter(RuntimeObject* object, int32_t unused, uint8_t visible);
