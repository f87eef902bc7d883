#include "app/startup/StartupEntries.h"

#include "app/AppState.h"
#include "app/application/ApplicationClass.h"
#include "app/loop/MainLoop.h"
#include "app/mdi/MdiFrame.h"
#include "app/startup/OpenSequence.h"
#include "core/containers/SimpleVector.h"
#include "core/exceptions/Assert.h"
#include "core/objects/FrameworkClasses.h"
#include "core/objects/ObjectGlue.h"
#include "core/plugins/PluginLoader.h"
#include "net/WinSock.h"

namespace {

constexpr int32_t kMdiFrameWidth = 640;
constexpr int32_t kMdiFrameHeight = 480;

using ExitHandler = void (*)();
SimpleVector<ExitHandler> gExitHandlers;
bool gMainLoopRan = false;

void RunExitHandlers() {
  for (uint32_t i = 0; i < gExitHandlers.Count(); ++i) gExitHandlers[i]();
}

}  // namespace

void CreateRequestedMdiFrame() {
  if (MdiRequested()) CreateMDIFrameWindow(kMdiFrameWidth, kMdiFrameHeight, MdiCaption());
}

QV_EXPORT void RuntimeInit() { CreateRequestedMdiFrame(); }

QV_EXPORT void RuntimeInitExternalClasses() {
  BindGlueDeclarations();
  BindFrameworkClasses();
  LoadAllPlugins();
}

QV_EXPORT void RuntimeRegisterAppObject(RuntimeObject* app) {
  QV_CHECK_TEXT(app, "appObject");
  RuntimeLockObject(app);
  SetApplicationObject(app);
}

QV_EXPORT int32_t RunFrameworkInitialization(int32_t (*callback)()) {
  QV_CHECK_TEXT(callback, "fpCallback");
  RunOpenSequence();
  return callback ? callback() : 0;
}

QV_EXPORT void RuntimeRun() {
  // Without an application nothing could ever end the loop.
  if (gMainLoopRan || !QV_CHECK_TEXT(ApplicationObject(), "whichObject")) return;
  gMainLoopRan = true;
  SetInsideRuntimeRun(true);
  RunMainLoop();
  SetInsideRuntimeRun(false);
  if (RuntimeObject* app = ApplicationObject()) {
    FireAppEvent(app, AppEvent::Close);
    RuntimeUnlockObject(app);
  }
  RunExitHandlers();
}

QV_EXPORT int32_t RuntimeExit() {
  if (SocketsReady()) UnloadWinSock();
  return 0;
}

QV_EXPORT void RuntimeAddExitHandler(void (*handler)()) {
  if (handler) gExitHandlers.Append(handler);
}

QV_EXPORT void RuntimeSetApplicationPath(StringRecord* path) {
  SetApplicationPathOverride(MORVstring(path));
}
