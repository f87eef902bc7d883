#pragma once
// Window objects are read and written through this header; compiled code lays the same fields out after the object header.
#include <cstddef>
#include <cstdint>

#include "core/objects/ClassRef.h"
#include "core/objects/RuntimeObject.h"
#include "graphics/port/Rect16.h"
#include "strings/classic/StringRecord.h"

class RunViewWindowPane;
struct StringMap;

struct WindowFields {
  uint8_t visible;
  uint8_t closeBox;
  uint8_t growIcon;
  uint8_t zoomIcon;
  uint8_t fullScreenButton;
  uint8_t minimizeButton;
  uint8_t composite;
  uint8_t liveResize;
  RunViewWindowPane* pane;  // nil while not open
  RuntimeObject* graphics;
  Rect16 bounds;  // content, in screen coordinates
  Rect16 openBounds;
  Rect16 savedBounds;
  StringRecord* title;
  RuntimeObject* backdrop;
  int32_t frame;
  int32_t placement;
  uint32_t backColor;
  int16_t minWidth;
  int16_t minHeight;
  int16_t maxWidth;
  int16_t maxHeight;
  RuntimeObject* mouseCursor;
  int32_t opened;
  uint8_t hasBackColor;
  uint8_t menusVisible;
  uint8_t fullScreen;
  uint8_t pendingFullScreen;
  int32_t contentsChanged;
  int32_t macProcID;
  StringMap* controls;
  RuntimeObject* menuBar;
  RuntimeObject* ownedA;
  RuntimeObject* ownedB;
  uint8_t controlsCreated;
  StringMap* menuHandlers;
  int32_t pendingWidth;
  int32_t pendingHeight;
  uint8_t pendingWidthSet;
  uint8_t pendingHeightSet;
  RuntimeObject* hostControl;       // the EmbeddedWindowControl of a ContainerControl
  RuntimeObject* containingWindow;  // not counted
  uint8_t windowLevel;
  StringRecord* initialParentName;
};
static_assert(offsetof(WindowFields, visible) == 0);
static_assert(offsetof(WindowFields, liveResize) == 7);
static_assert(offsetof(WindowFields, pane) == 8);
static_assert(offsetof(WindowFields, graphics) == 12);
static_assert(offsetof(WindowFields, bounds) == 16);
static_assert(offsetof(WindowFields, openBounds) == 24);
static_assert(offsetof(WindowFields, savedBounds) == 32);
static_assert(offsetof(WindowFields, title) == 40);
static_assert(offsetof(WindowFields, backdrop) == 44);
static_assert(offsetof(WindowFields, frame) == 48);
static_assert(offsetof(WindowFields, placement) == 52);
static_assert(offsetof(WindowFields, backColor) == 56);
static_assert(offsetof(WindowFields, minWidth) == 60);
static_assert(offsetof(WindowFields, maxHeight) == 66);
static_assert(offsetof(WindowFields, mouseCursor) == 68);
static_assert(offsetof(WindowFields, opened) == 72);
static_assert(offsetof(WindowFields, hasBackColor) == 76);
static_assert(offsetof(WindowFields, pendingFullScreen) == 79);
static_assert(offsetof(WindowFields, contentsChanged) == 80);
static_assert(offsetof(WindowFields, macProcID) == 84);
static_assert(offsetof(WindowFields, controls) == 88);
static_assert(offsetof(WindowFields, menuBar) == 92);
static_assert(offsetof(WindowFields, ownedA) == 96);
static_assert(offsetof(WindowFields, ownedB) == 100);
static_assert(offsetof(WindowFields, controlsCreated) == 104);
static_assert(offsetof(WindowFields, menuHandlers) == 108);
static_assert(offsetof(WindowFields, pendingWidth) == 112);
static_assert(offsetof(WindowFields, pendingHeight) == 116);
static_assert(offsetof(WindowFields, pendingWidthSet) == 120);
static_assert(offsetof(WindowFields, pendingHeightSet) == 121);
static_assert(offsetof(WindowFields, hostControl) == 124);
static_assert(offsetof(WindowFields, containingWindow) == 128);
static_assert(offsetof(WindowFields, windowLevel) == 132);
static_assert(offsetof(WindowFields, initialParentName) == 136);
static_assert(sizeof(WindowFields) == 140);

// The fields of a Window (or ContainerControl) object; nil for nil.
inline WindowFields* WindowFieldsOf(RuntimeObject* window) {
  return window ? reinterpret_cast<WindowFields*>(window + 1) : nullptr;
}

// The window's events, in the order of its event table.
enum class WindowEvent : int32_t {
  Layout,
  CreateControls,
  AddMenuHandlers,
  SetupBindings,
  Open,
  Close,
  CancelClose,
  KeyDown,
  KeyUp,
  MouseMove,
  MouseEnter,
  MouseExit,
  Paint,
  MouseDown,
  MouseDrag,
  MouseUp,
  EnableMenuItems,
  Resized,
  Resizing,
  Moved,
  DropObject,
  Activate,
  Deactivate,
  Minimize,
  Maximize,
  Restore,
  MouseWheel,
  ConstructContextualMenu,
  ContextualMenuAction,
  DragEnter,
  DragExit,
  DragOver,
  ContentsChanged,
  Count,
};

// "Window" with its events bound; "ContainerControl" adds GotFocus and
// LostFocus.
ClassRef* WindowClassRef();
ClassRef* ContainerControlClassRef();
// The compiled handler of the event on that window, or nil.
void* WindowEventHandler(RuntimeObject* window, WindowEvent event);
enum class ContainerEvent : int32_t { GotFocus, LostFocus };
void* ContainerEventHandler(RuntimeObject* container, ContainerEvent event);
bool IsContainerControl(RuntimeObject* window);
