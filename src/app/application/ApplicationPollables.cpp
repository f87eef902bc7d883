#include "app/application/ApplicationPollables.h"

#include <new>

#include "app/timers/Pollables.h"
#include "core/containers/SimpleVector.h"

namespace {

// The wrappers that applications registered, with their application.
struct AppPollable {
  RuntimeObject* app = nullptr;
  PollableWrapper* wrapper = nullptr;
};
SimpleVector<AppPollable> gAppPollables;

// From the last to the first, so that removal keeps the walk in step.
template <typename Match>
void RemoveWhere(Match match) {
  for (uint32_t i = gAppPollables.Count(); i-- > 0;) {
    if (i >= gAppPollables.Count() || !match(gAppPollables[i])) continue;
    PollableWrapper* wrapper = gAppPollables[i].wrapper;
    gAppPollables.RemoveAt(i);
    UnregisterPollable(wrapper);
    delete wrapper;
  }
}

}  // namespace

QV_EXPORT void ApplicationAddPollableObject(RuntimeObject* app, RuntimeObject* object) {
  if (!object) return;
  auto* wrapper = new (std::nothrow) PollableWrapper(object);
  if (!wrapper) return;
  if (!gAppPollables.Append(AppPollable{app, wrapper})) {
    delete wrapper;
    return;
  }
  RegisterPollable(wrapper);
}

QV_EXPORT void ApplicationRemovePollableObject(RuntimeObject* app, RuntimeObject* object) {
  RemoveWhere([&](const AppPollable& entry) {
    return entry.app == app && entry.wrapper->Object() == object;
  });
}

QV_EXPORT void ApplicationRemoveAllPollableObjects(RuntimeObject* app) { RemoveApplicationPollables(app); }

void RemoveApplicationPollables(RuntimeObject* app) {
  RemoveWhere([&](const AppPollable& entry) { return entry.app == app; });
}
