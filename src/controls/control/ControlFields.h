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

// Canvases (and the ContainerControl host, a canvas) add these after the
// control's fields.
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

// Push buttons add these after the control's fields.
struct PushButtonFields {
  StringRecord* caption;
  void* listener;  // owned, made by CreatePane
  uint8_t isDefault;
  uint8_t isCancel;
  ControlTextStyle style;
  NotificationReceiverNode* actionReceivers;
  int32_t buttonStyle;
};
static_assert(offsetof(PushButtonFields, caption) == 0);
static_assert(offsetof(PushButtonFields, listener) == 4);
static_assert(offsetof(PushButtonFields, isDefault) == 8);
static_assert(offsetof(PushButtonFields, isCancel) == 9);
static_assert(offsetof(PushButtonFields, style) == 12);
static_assert(offsetof(PushButtonFields, actionReceivers) == 24);
static_assert(offsetof(PushButtonFields, buttonStyle) == 28);
static_assert(sizeof(PushButtonFields) == 32);

// Check boxes add these after the control's fields.
struct CheckBoxFields {
  StringRecord* dataSource;
  StringRecord* dataField;
  StringRecord* caption;
  void* listener;  // owned, made by CreatePane
  ControlTextStyle style;
  uint8_t value;
  uint8_t busy;  // while its Action fires
  NotificationReceiverNode* dataReceivers;
  NotificationReceiverNode* checkedReceivers;
  NotificationReceiverNode* uncheckedReceivers;
  int32_t state;  // 0 unchecked, 1 checked, 2 indeterminate
};
static_assert(offsetof(CheckBoxFields, dataSource) == 0);
static_assert(offsetof(CheckBoxFields, dataField) == 4);
static_assert(offsetof(CheckBoxFields, caption) == 8);
static_assert(offsetof(CheckBoxFields, listener) == 12);
static_assert(offsetof(CheckBoxFields, style) == 16);
static_assert(offsetof(CheckBoxFields, value) == 28);
static_assert(offsetof(CheckBoxFields, busy) == 29);
static_assert(offsetof(CheckBoxFields, dataReceivers) == 32);
static_assert(offsetof(CheckBoxFields, checkedReceivers) == 36);
static_assert(offsetof(CheckBoxFields, uncheckedReceivers) == 40);
static_assert(offsetof(CheckBoxFields, state) == 44);
static_assert(sizeof(CheckBoxFields) == 48);

// Radio buttons add these after the control's fields.
struct RadioButtonFields {
  StringRecord* caption;
  void* listener;  // owned, made by CreatePane
  ControlTextStyle style;
  uint8_t value;
  uint8_t busy;  // while its Action fires
  NotificationReceiverNode* checkedReceivers;
  NotificationReceiverNode* uncheckedReceivers;
};
static_assert(offsetof(RadioButtonFields, caption) == 0);
static_assert(offsetof(RadioButtonFields, listener) == 4);
static_assert(offsetof(RadioButtonFields, style) == 8);
static_assert(offsetof(RadioButtonFields, value) == 20);
static_assert(offsetof(RadioButtonFields, busy) == 21);
static_assert(offsetof(RadioButtonFields, checkedReceivers) == 24);
static_assert(offsetof(RadioButtonFields, uncheckedReceivers) == 28);
static_assert(sizeof(RadioButtonFields) == 32);

// The action parts of check boxes and radio buttons ("Sys$CheckBoxAction",
// "Sys$RadioButtonAction"), after the object header.
struct ButtonActionFields {
  RuntimeObject* control;  // counted
  int32_t kind;            // 1 checked, 0 unchecked
};
static_assert(offsetof(ButtonActionFields, control) == 0);
static_assert(offsetof(ButtonActionFields, kind) == 4);
static_assert(sizeof(ButtonActionFields) == 8);

inline ControlFields* ControlFieldsOf(RuntimeObject* control) {
  return control ? reinterpret_cast<ControlFields*>(control + 1) : nullptr;
}
inline CanvasFields* CanvasFieldsOf(RuntimeObject* canvas) {
  return canvas ? reinterpret_cast<CanvasFields*>(ControlFieldsOf(canvas) + 1) : nullptr;
}
inline PushButtonFields* PushButtonFieldsOf(RuntimeObject* button) {
  return button ? reinterpret_cast<PushButtonFields*>(ControlFieldsOf(button) + 1) : nullptr;
}

inline CheckBoxFields* CheckBoxFieldsOf(RuntimeObject* box) {
  return box ? reinterpret_cast<CheckBoxFields*>(ControlFieldsOf(box) + 1) : nullptr;
}
inline RadioButtonFields* RadioButtonFieldsOf(RuntimeObject* radio) {
  return radio ? reinterpret_cast<RadioButtonFields*>(ControlFieldsOf(radio) + 1) : nullptr;
}
inline ButtonActionFields* ButtonActionFieldsOf(RuntimeObject* part) {
  return part ? reinterpret_cast<ButtonActionFields*>(part + 1) : nullptr;
}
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
