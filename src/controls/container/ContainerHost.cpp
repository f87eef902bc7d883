// The host control of a ContainerControl: a canvas whose one addition is the
// template window, the container's own window object.
#include "controls/container/ContainerHost.h"

#include <vector>

#include "app/views/EventCalls.h"
#include "app/views/WindowObject.h"
#include "controls/control/ControlFields.h"
#include "core/containers/StringMap.h"
#include "core/exceptions/Assert.h"

namespace {

// Finds the window that stands behind the host. A missing one is reported and returned as null,
// and the forwarding helpers then drop the event.
RuntimeObject* TemplateWindowOf(RuntimeObject* host) {
  CanvasFields* fields = CanvasFieldsOf(host);
  RuntimeObject* window = fields ? fields->templateWindow : nullptr;
  QV_CHECK_TEXT(window, "embeddedWindowControl->mTemplateWindow");
  return window;
}

template <typename... Args>
void Forward(RuntimeObject* host, WindowEvent event, Args... args) {
  if (RuntimeObject* window = TemplateWindowOf(host)) FireWindowEvent(window, event, args...);
}

// Like Forward, but for events whose handler answers. Without a window the answer is 0, the same
// as a handler that returned false.
template <typename... Args>
uint8_t ForwardAsking(RuntimeObject* host, WindowEvent event, Args... args) {
  RuntimeObject* window = TemplateWindowOf(host);
  return window && AskWindowEvent(window, event, args...);
}

// Focus handlers are looked up among the container's own events, not the window events, and are
// called with the window as their object, not the host.
void ForwardFocus(RuntimeObject* host, ContainerEvent event) {
  if (RuntimeObject* window = TemplateWindowOf(host)) CallHandler(ContainerEventHandler(window, event), window);
}

// The visible windows of the container's tree; none for a container that
// takes no key traffic of its own.
std::vector<RuntimeObject*> KeyWindows(RuntimeObject* host) {
  std::vector<RuntimeObject*> windows;
  RuntimeObject* window = TemplateWindowOf(host);
  // A nonzero windowLevel leaves the list empty, so the key and menu exports below then do
  // nothing.
  if (window && !WindowFieldsOf(window)->windowLevel) CollectVisibleWindows(window, &windows);
  return windows;
}

// The map's reference to each object goes; an entry stays only for a control
// that is also held elsewhere.
void ReleaseTemplateControls(StringMap* map) {
  const StringMapEntry* entry = map ? map->First() : nullptr;
  while (entry) {
    auto* object = reinterpret_cast<RuntimeObject*>(entry->value);
    // Decided before the unlock, since the object may be gone after it. A control with a count of
    // 2 keeps its entry, now without the map's reference; with a count of 1 the entry is removed.
    bool kept = object && object->refCount > 1 && IsControl(object);
    MORVstring key = entry->key;
    // The key is copied and the next entry fetched first, because Remove may destroy the entry
    // they are read from.
    entry = entry->nextInOrder;
    RuntimeUnlockObject(object);
    if (!kept) map->Remove(key);
  }
}

}  // namespace

// Sets the starting properties of a new host: enabled, deactivating automatically, and
// transparent.
QV_EXPORT void EmbeddedWindowControlInitializer(RuntimeObject* host) {
  ControlFields* control = ControlFieldsOf(host);
  if (!control) return;
  control->enabled = 1;
  control->autoDeactivate = 1;
  CanvasFieldsOf(host)->transparent = 1;
}

// Takes the host and its window apart. The window's controls and menu handlers go while the host's
// reference still keeps the window alive, and that reference is given up last. A second call finds
// no window and returns.
QV_EXPORT void EmbeddedWindowControlFinalizer(RuntimeObject* host) {
  CanvasFields* canvas = CanvasFieldsOf(host);
  RuntimeObject* window = canvas ? canvas->templateWindow : nullptr;
  if (!window) return;
  WindowFields* fields = WindowFieldsOf(window);
  ReleaseTemplateControls(fields->controls);
  delete fields->menuHandlers;
  fields->menuHandlers = nullptr;
  // Other references may keep the window alive longer than the host, so its pointer back to the
  // host must not remain.
  fields->hostControl = nullptr;
  // Cleared before the unlock, so anything that runs as the window goes no longer finds it through
  // the host.
  canvas->templateWindow = nullptr;
  RuntimeUnlockObject(window);
}

QV_EXPORT void ewcClose(RuntimeObject* host) { Forward(host, WindowEvent::Close); }
QV_EXPORT void ewcMouseMove(RuntimeObject* host, int32_t x, int32_t y) { Forward(host, WindowEvent::MouseMove, x, y); }
QV_EXPORT void ewcMouseEnter(RuntimeObject* host) { Forward(host, WindowEvent::MouseEnter); }
QV_EXPORT void ewcMouseExit(RuntimeObject* host) { Forward(host, WindowEvent::MouseExit); }
QV_EXPORT void ewcDropObject(RuntimeObject* host, RuntimeObject* dragItem) {
  Forward(host, WindowEvent::DropObject, dragItem);
}
QV_EXPORT uint8_t ewcMouseWheel(RuntimeObject* host, int32_t x, int32_t y, int32_t deltaX, int32_t deltaY) {
  return ForwardAsking(host, WindowEvent::MouseWheel, x, y, deltaX, deltaY);
}
QV_EXPORT void ewcPaint(RuntimeObject* host, RuntimeObject* graphics, RuntimeObject* areas) {
  Forward(host, WindowEvent::Paint, graphics, areas);
}
QV_EXPORT uint8_t ewcMouseDown(RuntimeObject* host, int32_t x, int32_t y) {
  return ForwardAsking(host, WindowEvent::MouseDown, x, y);
}
QV_EXPORT void ewcMouseDrag(RuntimeObject* host, int32_t x, int32_t y) { Forward(host, WindowEvent::MouseDrag, x, y); }
QV_EXPORT void ewcMouseUp(RuntimeObject* host, int32_t x, int32_t y) { Forward(host, WindowEvent::MouseUp, x, y); }
QV_EXPORT void ewcGotFocus(RuntimeObject* host) { ForwardFocus(host, ContainerEvent::GotFocus); }
QV_EXPORT void ewcLostFocus(RuntimeObject* host) { ForwardFocus(host, ContainerEvent::LostFocus); }

// Offers the key to the collected windows from last to first: of three, the third is asked first.
// The first to answer true takes the key, and the rest are not asked.
QV_EXPORT uint8_t ewcKeyDown(RuntimeObject* host, StringRecord* key) {
  std::vector<RuntimeObject*> windows = KeyWindows(host);
  for (size_t i = windows.size(); i-- > 0;)
    if (AskWindowEvent(windows[i], WindowEvent::KeyDown, key)) return 1;
  return 0;
}

QV_EXPORT void ewcEnableMenuItems(RuntimeObject* host) {
  std::vector<RuntimeObject*> windows = KeyWindows(host);
  // Same backward order as for keys, but with no early end: this event has no answer, so every
  // collected window receives it.
  for (size_t i = windows.size(); i-- > 0;) FireWindowEvent(windows[i], WindowEvent::EnableMenuItems);
}
