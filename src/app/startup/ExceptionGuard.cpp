#include "app/startup/ExceptionGuard.h"

#include "app/AppState.h"
#include "core/events/Events.h"
#include "core/exceptions/Assert.h"

namespace {

using GuardMethod = void (*)(RuntimeObject* app, FrameworkFunction function);

// Found once on the application object and kept; a missing method is
// reported once.
GuardMethod GuardOf(RuntimeObject* app) {
  static RuntimeObject* owner = nullptr;
  static GuardMethod guard = nullptr;
  if (owner != app) {
    owner = app;
    guard = reinterpret_cast<GuardMethod>(
        FindMethodByName(app, MORVstring("_CallFunctionWithExceptionHandling", kEncodingASCII)));
    QV_CHECK_TEXT(guard, "fp");
  }
  return guard;
}

}  // namespace

void CallWithExceptionHandling(FrameworkFunction function) {
  RuntimeObject* app = ApplicationObject();
  if (!QV_CHECK_TEXT(function, "function")) return;
  static bool reportedNoApplication = false;
  if (!app && !reportedNoApplication) reportedNoApplication = !QV_CHECK_TEXT(app, "whichObject");
  // Without a guard the work still runs unguarded: the loop must go on and can still quit.
  GuardMethod guard = app ? GuardOf(app) : nullptr;
  if (guard)
    guard(app, function);
  else
    function();
}
