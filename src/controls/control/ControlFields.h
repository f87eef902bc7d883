#pragma once
// Controls are read and written through this header; compiled code lays the same fields out after the object header.
#include <cstddef>
#include <cstdint>

#include "core/events/SharedAccessors.h"
#include "core/objects/ClassRef.h"
#include "core/objects/RuntimeObject.h"
#include "graphics/port/Rect16.h"
#include "strings/classic/StringRecord.h"

class SubPane;
struct NotificationReceiverNode;
struct StringMap;

// Index of a control that is in no control array.
constexpr int32_t kNoControlIndex = static_cast<int32_t>(0x80000000);

struct ControlFields {
  RuntimeObject* parent;  // the containing control, not counted
  SubPane* pane;          // owned; nil until CreatePane and after Close
  StringRecord* name;
  int32_t index;
  int32_t panelIndex;  // 1-based page; 0 for none
  uint8_t visible;
  uint8_t enabled;
  uint8_t autoDeactivate;
  uint8_t mouseInside;
  uint8_t lockLeft;
  uint8_t lockTop;
  uint8_t lockRight;
  uint8_t lockBottom;
  uint8_t tabStop;
  Rect16 bounds;  // in the window's content coordinates
  SubPane* contentPane;
  RuntimeObject* window;
  RuntimeObject* mouseCursor;
  StringRecord* helpTag;
  StringMap* menuHandlers;
  int32_t tabIndex;
};
static_assert(offsetof(ControlFields, parent) == 0);
static_assert(offsetof(ControlFields, pane) == 4);
static_assert(offsetof(ControlFields, name) == 8);
static_assert(offsetof(ControlFields, index) == 12);
static_assert(offsetof(ControlFields, panelIndex) == 16);
static_assert(offsetof(ControlFields, visible) == 20);
static_assert(offsetof(ControlFields, enabled) == 21);
static_assert(offsetof(ControlFields, autoDeactivate) == 22);
static_assert(offsetof(ControlFields, mouseInside) == 23);
static_assert(offsetof(ControlFields, lockLeft) == 24);
static_assert(offsetof(ControlFields, lockBottom) == 27);
static_assert(offsetof(ControlFields, tabStop) == 28);
static_assert(offsetof(ControlFields, bounds) == 30);
static_assert(offsetof(ControlFields, contentPane) == 40);
static_assert(offsetof(ControlFields, window) == 44);
static_assert(offsetof(ControlFields, mouseCursor) == 48);
static_assert(offsetof(ControlFields, helpTag) == 52);
static_assert(offsetof(ControlFields, menuHandlers) == 56);
static_assert(offsetof(ControlFields, tabIndex) == 60);
static_assert(sizeof(ControlFields) == 64);

inline ControlFields* ControlFieldsOf(RuntimeObject* control) {
  return control ? reinterpret_cast<ControlFields*>(control + 1) : nullptr;
}
// A control kind's own fields, which lie right after the control's.
template <typename Fields>
Fields* KindFieldsOf(RuntimeObject* control) {
  return control ? reinterpret_cast<Fields*>(ControlFieldsOf(control) + 1) : nullptr;
}

// Canvases (and the ContainerControl host, a canvas) add these after the
// control's fields. They stay here with the control's: the window layer
// makes and embeds the host.
struct CanvasFields {
  RuntimeObject* backdrop;
  RuntimeObject* graphics;
  uint8_t acceptFocus;
  uint8_t acceptTabs;
  uint8_t useFocusRing;
  uint8_t eraseBackground;
  uint8_t doubleBuffer;
  uint8_t transparent;
  RuntimeObject* templateWindow;  // the host's ContainerControl, counted
};
static_assert(offsetof(CanvasFields, backdrop) == 0);
static_assert(offsetof(CanvasFields, graphics) == 4);
static_assert(offsetof(CanvasFields, acceptFocus) == 8);
static_assert(offsetof(CanvasFields, transparent) == 13);
static_assert(offsetof(CanvasFields, templateWindow) == 16);
static_assert(sizeof(CanvasFields) == 20);

inline CanvasFields* CanvasFieldsOf(RuntimeObject* canvas) { return KindFieldsOf<CanvasFields>(canvas); }

// Where a control kind's own fields begin, counted from the end of the object header.
constexpr uint32_t kControlKindFields = sizeof(ControlFields);

// The control classes and their bound events.
enum class ControlEvent : int32_t { CreatePane, Open, Close, Count };
enum class RectControlEvent : int32_t {
  MouseMove,
  MouseEnter,
  MouseExit,
  DropObject,
  MouseWheel,
  ConstructContextualMenu,
  ContextualMenuAction,
  DragEnter,
  DragExit,
  DragOver,
  KeyDown,
  KeyUp,
  Count,
};
ClassRef* ControlClassRef();
ClassRef* RectControlClassRef();
ClassRef* EmbeddedWindowControlClassRef();
void* ControlEventHandler(RuntimeObject* control, ControlEvent event);
void* RectControlEventHandler(RuntimeObject* control, RectControlEvent event);
bool IsControl(RuntimeObject* object);
bool IsEmbeddedWindowControl(RuntimeObject* object);
