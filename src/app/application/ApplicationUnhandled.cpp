#include "app/application/ApplicationUnhandled.h"

#include "app/AppState.h"
#include "app/application/ApplicationClass.h"
#include "core/AsciiCase.h"

namespace {

bool gInsideUnhandled = false;

}  // namespace

bool IsExceptionOfClass(RuntimeObject* exception, const char* className) {
  for (RuntimeClass* cls = exception ? exception->classPtr : nullptr; cls; cls = cls->base)
    if (cls->name && AsciiEqualIgnoringCase(cls->name, className)) return true;
  return false;
}

bool TryApplicationUnhandledException(RuntimeObject* exception) {
  if (IsThreadEndException(exception)) return true;
  if (IsEndException(exception)) return false;
  RuntimeObject* app = ApplicationObject();
  if (!app) return false;
  using Handler = bool (*)(RuntimeObject* app, RuntimeObject* exception);
  gInsideUnhandled = true;
  RuntimeLockObject(app);
  auto handler = reinterpret_cast<Handler>(AppEventHandler(app, AppEvent::UnhandledException));
  bool handled = handler && handler(app, exception);
  RuntimeUnlockObject(app);
  gInsideUnhandled = false;
  return handled;
}

bool InsideUnhandledException() { return gInsideUnhandled; }
