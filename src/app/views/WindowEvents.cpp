#include "core/objects/FrameworkClasses.h"
#include "app/views/WindowFields.h"
#include "app/views/EventCalls.h"
#include "core/events/Events.h"

namespace {

// In the order of WindowEvent.
EventNameBinding gWindowEvents[] = {
    {"Layout", 0},        {"CreateControls", 0},  {"AddMenuHandlers", 0},
    {"SetupBindings", 0}, {"Open", 0},            {"Close", 0},
    {"CancelClose", 0},   {"KeyDown", 0},         {"KeyUp", 0},
    {"MouseMove", 0},     {"MouseEnter", 0},      {"MouseExit", 0},
    {"Paint", 0},         {"MouseDown", 0},       {"MouseDrag", 0},
    {"MouseUp", 0},       {"EnableMenuItems", 0}, {"Resized", 0},
    {"Resizing", 0},      {"Moved", 0},           {"DropObject", 0},
    {"Activate", 0},      {"Deactivate", 0},      {"Minimize", 0},
    {"Maximize", 0},      {"Restore", 0},         {"MouseWheel", 0},
    {"ConstructContextualMenu", 0}, {"ContextualMenuAction", 0}, {"DragEnter", 0},
    {"DragExit", 0},      {"DragOver", 0},        {"ContentsChanged", 0},
};
static_assert(sizeof gWindowEvents / sizeof gWindowEvents[0] ==
              static_cast<size_t>(WindowEvent::Count));
EventNameBinding gContainerEvents[] = {{"GotFocus", 0}, {"LostFocus", 0}};

ClassRef gWindowClass;
ClassRef gContainerClass;

}  // namespace

ClassRef* WindowClassRef() { return BindFrameworkClassRef(&gWindowClass, "Window", gWindowEvents); }

ClassRef* ContainerControlClassRef() {
  return BindFrameworkClassRef(&gContainerClass, "ContainerControl", gContainerEvents);
}

void* WindowEventHandler(RuntimeObject* window, WindowEvent event) {
  WindowClassRef();
  return HandlerOfBinding(window, gWindowEvents[static_cast<int32_t>(event)]);
}

void* ContainerEventHandler(RuntimeObject* container, ContainerEvent event) {
  ContainerControlClassRef();
  return HandlerOfBinding(container, gContainerEvents[static_cast<int32_t>(event)]);
}

bool IsContainerControl(RuntimeObject* window) {
  return window && ClassRefIsa(window, ContainerControlClassRef());
}

namespace {

// Start-up binds these classes by name.
FrameworkClassRow gWindowRow{"Window", WindowClassRef};
FrameworkClassRow gContainerControlRow{"ContainerControl", ContainerControlClassRef};

}  // namespace
