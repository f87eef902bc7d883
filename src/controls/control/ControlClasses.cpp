#include "core/objects/FrameworkClasses.h"
#include "controls/control/ControlFields.h"
#include "app/views/EventCalls.h"
#include "core/events/Events.h"

namespace {

EventNameBinding gControlEvents[] = {{"CreatePane", 0}, {"Open", 0}, {"Close", 0}};
EventNameBinding gRectControlEvents[] = {
    {"MouseMove", 0},  {"MouseEnter", 0}, {"MouseExit", 0}, {"DropObject", 0},
    {"MouseWheel", 0}, {"ConstructContextualMenu", 0}, {"ContextualMenuAction", 0},
    {"DragEnter", 0},  {"DragExit", 0},   {"DragOver", 0},  {"KeyDown", 0}, {"KeyUp", 0},
};
static_assert(sizeof gRectControlEvents / sizeof gRectControlEvents[0] ==
              static_cast<size_t>(RectControlEvent::Count));

ClassRef gControlClass;
ClassRef gRectControlClass;
ClassRef gEmbeddedWindowControlClass;

}  // namespace

ClassRef* ControlClassRef() {
  return BindFrameworkClassRef(&gControlClass, "Control", gControlEvents);
}

ClassRef* RectControlClassRef() {
  return BindFrameworkClassRef(&gRectControlClass, "RectControl", gRectControlEvents);
}

ClassRef* EmbeddedWindowControlClassRef() {
  return BindFrameworkClassRef(&gEmbeddedWindowControlClass, "EmbeddedWindowControl", nullptr, 0);
}

void* ControlEventHandler(RuntimeObject* control, ControlEvent event) {
  ControlClassRef();
  return HandlerOfBinding(control, gControlEvents[static_cast<int32_t>(event)]);
}

void* RectControlEventHandler(RuntimeObject* control, RectControlEvent event) {
  if (!ClassRefIsa(control, RectControlClassRef())) return nullptr;
  return HandlerOfBinding(control, gRectControlEvents[static_cast<int32_t>(event)]);
}

bool IsControl(RuntimeObject* object) { return object && ClassRefIsa(object, ControlClassRef()); }

bool IsEmbeddedWindowControl(RuntimeObject* object) {
  return object && ClassRefIsa(object, EmbeddedWindowControlClassRef());
}

namespace {

// Start-up binds these classes by name.
FrameworkClassRow gControlRow{"Control", ControlClassRef};
FrameworkClassRow gRectControlRow{"RectControl", RectControlClassRef};
FrameworkClassRow gEmbeddedWindowControlRow{"EmbeddedWindowControl", EmbeddedWindowControlClassRef};

}  // namespace
