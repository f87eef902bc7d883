// The properties of a ContainerControl that live on its host control: each
// accessor forwards to the host, and without a host a getter gives 0, false
// or nil and a setter does nothing.
#include "app/views/EmbeddedWindowAccessors.h"

#include "app/views/WindowFields.h"
#include "app/views/WindowObject.h"
#include "controls/canvas/Canvas.h"
#include "controls/control/Control.h"
#include "controls/control/ControlProperties.h"
#include "core/objects/RuntimeClass.h"

namespace {

// Nil for an object without window fields as well as for a container without a host. The pointer
// is borrowed, so an accessor that hands the host itself out must add a reference.
RuntimeObject* HostOf(RuntimeObject* window) {
  WindowFields* fields = WindowFieldsOf(window);
  return fields ? fields->hostControl : nullptr;
}

// A field of `size` bytes at byte `position` of the host object; nil when it
// would lie outside the object.
uint8_t* HostFieldAt(RuntimeObject* window, int32_t position, uint32_t size) {
  RuntimeObject* host = HostOf(window);
  const RuntimeClass* cls = host ? host->classPtr : nullptr;
  // The negative test must come first: as unsigned, position -4 plus size 4 would wrap to 0 and
  // pass. In a class of 100 bytes a four-byte field fits at position 96, but 97 gives 101 and is
  // refused.
  if (!cls || position < 0 || static_cast<uint32_t>(position) + size > cls->size) return nullptr;
  return reinterpret_cast<uint8_t*>(host) + position;
}

}  // namespace


// Only the range is checked, not what lies there, so the caller must name the first byte of an
// Integer field.
QV_EXPORT int32_t eWindowIntPassThroughGetter(RuntimeObject* window, int32_t position) {
  uint8_t* field = HostFieldAt(window, position, 4);
  return field ? *reinterpret_cast<int32_t*>(field) : 0;
}

// Returns the byte as it is stored, without reducing it to 0 or 1.
QV_EXPORT uint8_t eWindowBoolPassThroughGetter(RuntimeObject* window, int32_t position) {
  uint8_t* field = HostFieldAt(window, position, 1);
  return field ? *field : 0;
}

// Stores straight into the host's memory. No property setter of the host runs, so whatever such a
// setter does besides storing does not happen here.
QV_EXPORT void eWindowBoolPassThroughSetter(RuntimeObject* window, int32_t position, uint8_t value) {
  if (uint8_t* field = HostFieldAt(window, position, 1)) *field = value;
}

QV_EXPORT StringRecord* eWindowStringPassThroughGetter(RuntimeObject* window, int32_t position) {
  uint8_t* field = HostFieldAt(window, position, 4);
  // The four bytes are taken as a StringRecord pointer, so the position must be that of a string
  // field. The retain gives the caller a reference of its own, independent of later changes to the
  // field.
  return field ? StringRetain(*reinterpret_cast<StringRecord**>(field)) : nullptr;
}

QV_EXPORT int32_t eWindowTabPanelIndexGetter(RuntimeObject* window) { return ControlTabPanelIndexGetter(HostOf(window)); }
// The selector is handed on unchanged, here and in the other setters that name it; the control
// function decides what it means.
QV_EXPORT void eWindowTabPanelIndexSetter(RuntimeObject* window, int32_t selector, int32_t index) {
  ControlTabPanelIndexSetter(HostOf(window), selector, index);
}
QV_EXPORT int32_t eWindowTabIndexGetter(RuntimeObject* window) { return ControlTabIndexGetter(HostOf(window)); }
QV_EXPORT void eWindowTabIndexSetter(RuntimeObject* window, int32_t selector, int32_t index) {
  ControlTabIndexSetter(HostOf(window), selector, index);
}
QV_EXPORT uint8_t eWindowTabStopGetter(RuntimeObject* window) { return RectControlTabStopGetter(HostOf(window)); }
QV_EXPORT void eWindowTabStopSetter(RuntimeObject* window, int32_t selector, uint8_t value) {
  ControlTabStopSetter(HostOf(window), selector, value);
}
QV_EXPORT RuntimeObject* eWindowParentGetter(RuntimeObject* window) { return ControlParentGetter(HostOf(window)); }
QV_EXPORT void eWindowParentSetter(RuntimeObject* window, RuntimeObject* parent) {
  // This setter has no selector of its own, so it passes 0 in that place, as do the property
  // setters below that take only the value.
  ControlParentSetter(HostOf(window), 0, parent);
}
QV_EXPORT void eWindowInitialParentSetter(RuntimeObject* window, int32_t, StringRecord* name) {
  WindowFields* fields = WindowFieldsOf(window);
  // The name is kept on the container, not on the host; the host is only tested for.
  // ChooseHostParent reads the name during embedding and sets the host's parent from it, so it has
  // to be set before that.
  if (fields && fields->hostControl) ReplaceCountedString(&fields->initialParentName, name);
}
QV_EXPORT RuntimeObject* eWindowContainingWindowGettter(RuntimeObject* window) {
  // The answer comes from the host, not from the container's own containingWindow field.
  return controlWindowGetter(HostOf(window));
}
QV_EXPORT RuntimeObject* eWindowControlGetter(RuntimeObject* window) {
  RuntimeObject* host = HostOf(window);
  // HostOf only lends the host, so a reference is added for the caller, who has to release it.
  RuntimeLockObject(host);
  return host;
}
// The host's state is the one read and written; no copy is kept in the container that would have
// to follow it.
QV_EXPORT uint8_t eWindowEnabledGetter(RuntimeObject* window) { return controlEnabledGetter(HostOf(window)); }
QV_EXPORT void eWindowEnabledSetter(RuntimeObject* window, int32_t selector, uint8_t value) {
  controlEnabledSetter(HostOf(window), selector, value);
}
QV_EXPORT uint8_t eWindowAutoDeactivateGetter(RuntimeObject* window) {
  return controlAutoDeactivateGetter(HostOf(window));
}
QV_EXPORT void eWindowAutoDeactivateSetter(RuntimeObject* window, uint8_t value) {
  controlAutoDeactivateSetter(HostOf(window), 0, value);
}
QV_EXPORT StringRecord* eWindowHelpTagGetter(RuntimeObject* window) { return RectControlHelpTagGetter(HostOf(window)); }
QV_EXPORT void eWindowHelpTagSetter(RuntimeObject* window, StringRecord* text) {
  controlHelpTagSetter(HostOf(window), 0, text);
}
// A container without a host draws nothing of its own.
QV_EXPORT uint8_t eWindowTransparentGetter(RuntimeObject* window) {
  // The host is tested here because the answer without one is 1, unlike the 0 of the other flag
  // getters.
  RuntimeObject* host = HostOf(window);
  return host ? CanvasTransparentGetter(host) : 1;
}
QV_EXPORT void eWindowTransparentSetter(RuntimeObject* window, uint8_t value) {
  CanvasTransparentSetter(HostOf(window), 0, value);
}
// The four locks belong to the host, so they concern the embedded area as a whole and not the
// controls inside it. Each edge is read and set separately.
QV_EXPORT uint8_t eWindowLockLeftGetter(RuntimeObject* window) { return controlLockLeftGetter(HostOf(window)); }
QV_EXPORT uint8_t eWindowLockTopGetter(RuntimeObject* window) { return controlLockTopGetter(HostOf(window)); }
QV_EXPORT uint8_t eWindowLockRightGetter(RuntimeObject* window) { return controlLockRightGetter(HostOf(window)); }
QV_EXPORT uint8_t eWindowLockBottomGetter(RuntimeObject* window) { return controlLockBottomGetter(HostOf(window)); }
QV_EXPORT void eWindowLockLeftSetter(RuntimeObject* window, uint8_t value) { controlLockLeftSetter(HostOf(window), 0, value); }
QV_EXPORT void eWindowLockTopSetter(RuntimeObject* window, uint8_t value) { controlLockTopSetter(HostOf(window), 0, value); }
QV_EXPORT void eWindowLockRightSetter(RuntimeObject* window, uint8_t value) {
  controlLockRightSetter(HostOf(window), 0, value);
}
QV_EXPORT void eWindowLockBottomSetter(RuntimeObject* window, uint8_t value) {
  controlLockBottomSetter(HostOf(window), 0, value);
}
QV_EXPORT uint8_t eWindowAcceptFocusGetter(RuntimeObject* window) { return CanvasAcceptFocusGetter(HostOf(window)); }
// EmbedWithinInternal looks at the host canvas's acceptFocus once, while embedding, to decide
// whether the container's menu handlers are put on the host. A later change does not repeat that
// step.
QV_EXPORT void eWindowAcceptFocusSetter(RuntimeObject* window, uint8_t value) {
  CanvasAcceptFocusSetter(HostOf(window), 0, value);
}
QV_EXPORT uint8_t eWindowAcceptTabsGetter(RuntimeObject* window) { return CanvasAcceptTabsGetter(HostOf(window)); }
QV_EXPORT void eWindowAcceptTabsSetter(RuntimeObject* window, uint8_t value) {
  CanvasAcceptTabsSetter(HostOf(window), 0, value);
}
// This property and the two after it go to the Canvas functions, as the host carries canvas fields
// besides its control fields.
QV_EXPORT uint8_t eWindowUseFocusRingGetter(RuntimeObject* window) { return CanvasUseFocusRingGetter(HostOf(window)); }
QV_EXPORT void eWindowUseFocusRingSetter(RuntimeObject* window, uint8_t value) {
  CanvasUseFocusRingSetter(HostOf(window), 0, value);
}
QV_EXPORT uint8_t eWindowEraseBackgroundGetter(RuntimeObject* window) {
  return CanvasEraseBackgroundGetter(HostOf(window));
}
QV_EXPORT void eWindowEraseBackgroundSetter(RuntimeObject* window, uint8_t value) {
  CanvasEraseBackgroundSetter(HostOf(window), 0, value);
}
QV_EXPORT uint8_t eWindowDoubleBufferGetter(RuntimeObject* window) { return CanvasDoubleBufferGetter(HostOf(window)); }
QV_EXPORT void eWindowDoubleBufferSetter(RuntimeObject* window, uint8_t value) {
  CanvasDoubleBufferSetter(HostOf(window), 0, value);
}

QV_EXPORT void FireEWindowInitialResizeEvent(RuntimeObject* container) {
  // Calls no event handler directly; the work is done by ReapplyHostState, which is reached only
  // with a host. EmbedWithinInternal calls this after the open events, and not for containers
  // embedded as part of another one.
  if (HostOf(container)) ReapplyHostState(container);
}
