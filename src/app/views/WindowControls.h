#pragma once
// Window objects keep their controls, menu handlers and implicit instances through this header.
#include <cstdint>

#include "core/Export.h"
#include "strings/classic/StringRecord.h"

struct RuntimeClass;
struct RuntimeObject;
class SubPane;

// Attaches every control of the window's map that has no pane yet, with the
// pane as content pane, and embeds the containers not embedded yet.
void AttachWaitingControls(RuntimeObject* window, SubPane* contentPane);
// At the window's close: controls still referenced elsewhere stay findable
// by name (without the map's reference); every other entry goes.
void ReleaseWindowControls(RuntimeObject* window);
// The hosting EmbeddedWindowControl of a new ContainerControl.
void MakeContainerHost(RuntimeObject* container);
// Whether the window still holds a reference for each entry of its map.
bool WindowCountsItsControls(RuntimeObject* window);
// The map's key of a control-array member: its name, "$" and its index.
MORVstring ControlArrayKey(const MORVstring& name, int32_t index);

QV_EXPORT void WindowAddMenuHandler(RuntimeObject* window, StringRecord* name, void* handler);
QV_EXPORT RuntimeObject* WindowAllocateObject(RuntimeObject* window, RuntimeClass* cls);
QV_EXPORT int32_t WindowGetObjectCount(RuntimeObject* window);
QV_EXPORT RuntimeObject* WindowGetObject(RuntimeObject* window, int32_t n);
QV_EXPORT StringRecord* WindowGetObjectName(RuntimeObject* window, int32_t n);
QV_EXPORT int32_t windowControlCountGetter(RuntimeObject* window);
QV_EXPORT RuntimeObject* windowControl(RuntimeObject* window, int32_t n);
QV_EXPORT RuntimeObject* RuntimeGetImplicitWindow(StringRecord* className);
