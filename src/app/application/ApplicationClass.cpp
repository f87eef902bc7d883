#include "app/application/ApplicationClass.h"

#include "app/AppState.h"
#include "core/events/Events.h"
#include "core/objects/FrameworkClasses.h"

namespace {

// In the order of AppEvent.
EventNameBinding gApplicationEvents[] = {
    {"Open", 0},     {"Close", 0},      {"EnableMenuItems", 0},    {"NewDocument", 0},
    {"OpenDocument", 0}, {"HandleAppleEvent", 0}, {"Activate", 0}, {"Deactivate", 0},
    {"UnhandledException", 0}, {"CancelClose", 0},
};
ClassRef gApplicationClass;
bool gApplicationActive = false;

}  // namespace

ClassRef* ApplicationClassRef() {
  return BindFrameworkClassRef(&gApplicationClass, "Application", gApplicationEvents);
}

void* AppEventHandler(RuntimeObject* app, AppEvent event) {
  ApplicationClassRef();
  return EventHandlerForHook(app, gApplicationEvents[static_cast<int32_t>(event)].hook);
}

void FireAppEvent(RuntimeObject* app, AppEvent event) {
  if (auto handler = reinterpret_cast<void (*)(RuntimeObject*)>(AppEventHandler(app, event)))
    handler(app);
}

void FireAppActivate() {
  RuntimeObject* app = ApplicationObject();
  if (gApplicationActive || !app) return;
  gApplicationActive = true;
  FireAppEvent(app, AppEvent::Activate);
}

void FireAppDeactivate() {
  RuntimeObject* app = ApplicationObject();
  if (!gApplicationActive || !app) return;
  gApplicationActive = false;
  FireAppEvent(app, AppEvent::Deactivate);
}

namespace {

// Start-up binds this class by name.
FrameworkClassRow gApplicationRow{"Application", ApplicationClassRef};

}  // namespace
