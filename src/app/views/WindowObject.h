#pragma once
// Window objects, their view panes, control maps and embedding share these operations.
#include <cstdint>
#include <vector>

#include "app/views/WindowFields.h"
#include "core/Export.h"

class RunViewWindowPane;

// Builds the native window of a stand-alone window (also to reopen a closed
// one).
void CreateStandAloneWindow(RuntimeObject* window);
// Open of every control (containers first, depth first), then of the window.
void FireWindowOpenEvents(RuntimeObject* window);
// The close sequence; true when a CancelClose handler cancelled it.
bool CloseViewWindow(RuntimeObject* window, bool force);
// CancelClose(appQuitting): true only when the handler answers exactly 1.
bool FireWindowCancelClose(RuntimeObject* window, bool appQuitting);

// The window and, recursively, the template windows of its hosts.
void CollectEmbeddedWindows(RuntimeObject* window, std::vector<RuntimeObject*>* windows);
// As above, visible windows only, and hosts that take key traffic themselves.
void CollectVisibleWindows(RuntimeObject* window, std::vector<RuntimeObject*>* windows);
// The objects of those windows' control maps, the last window first.
void CollectWindowObjects(RuntimeObject* window, std::vector<RuntimeObject*>* objects);
// The Controls among them.
void CollectWindowControls(RuntimeObject* window, std::vector<RuntimeObject*>* controls);

// The objects of the window's own control map, in insertion order.
std::vector<RuntimeObject*> MapObjects(RuntimeObject* window);
// The window that holds the pane open, or nil.
RunViewWindowPane* OpenPaneOf(RuntimeObject* window);
// The Window object of the front window (FrontWindowPane), or nil.
RuntimeObject* FrontWindowObject();
// The outermost window of an embedding chain.
RuntimeObject* TopLevelWindowOf(RuntimeObject* window);

// Builds and wires a control's pane (CreatePane, state, delegate, Opened).
QV_EXPORT void AttachControlPane(RuntimeObject* control);
QV_EXPORT void WindowAddControl(RuntimeObject* window, StringRecord* name, RuntimeObject* object);
// Removes the window from the implicit-instance map when it is its class's.
void ForgetImplicitInstance(RuntimeObject* window);
// Makes a newly constructed window its class's implicit instance when its
// name was asked for.
void RecordImplicitInstance(RuntimeObject* window);

bool HostPaneIsVisible(RuntimeObject* container);
// The host's enabled and visible state passed to its pane and the controls
// inside, and its pane laid out on its bounds; nothing without a host pane.
void ReapplyHostState(RuntimeObject* container);

// Embeds a container into a parent window; nested embeddings lay out only.
void EmbedWithinInternal(RuntimeObject* container, RuntimeObject* parent, int32_t left, int32_t top,
                         int32_t width, int32_t height, bool nested);
