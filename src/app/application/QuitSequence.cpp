#include "app/application/QuitSequence.h"

#include "app/AppState.h"
#include "app/application/ApplicationClass.h"
#include "app/application/ApplicationFields.h"
#include "app/application/ApplicationUnhandled.h"
#include "app/threads/Scheduler.h"
#include "app/tray/RemoveInstalledTrayItems.h"
#include "app/windows/ViewPanes.h"
#include "core/exceptions/Raise.h"

namespace {

bool CancelCloseRefuses(RuntimeObject* app) {
  auto handler = reinterpret_cast<bool (*)(RuntimeObject*)>(AppEventHandler(app, AppEvent::CancelClose));
  return handler && handler(app);
}

}  // namespace

bool QuitSequence() {
  RuntimeObject* app = ApplicationObject();
  if (!app) return true;
  ApplicationFields* fields = AsApplication(app);
  if (fields->quitting) return false;
  fields->quitting = 1;
  bool agreed = !CancelCloseRefuses(app) && WindowsAgreeToQuit();
  if (agreed) {
    CloseWindowsForQuit();
    RemoveInstalledTrayItems();
  }
  fields->quitting = 0;
  return agreed;
}

void EndApplication() {
  if (!InsideUnhandledException()) {
    KillAllThreads();
    RaiseExceptionNamed("EndException", 0, nullptr);
  }
  SetQuitRequested(true);
}

void QuitApplication() {
  if (QuitSequence()) EndApplication();
}

QV_EXPORT void QV_ApplicationQuit(int32_t) { QuitApplication(); }
