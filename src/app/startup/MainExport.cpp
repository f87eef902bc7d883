#include <windows.h>
#include <commctrl.h>

#include <cstdint>

#include "app/loop/UnhandledException.h"
#include "app/startup/StartupEntries.h"
#include "app/themes/UxThemeBinding.h"
#include "app/threads/Scheduler.h"
#include "app/windows/WindowClasses.h"
#include "core/Export.h"
#include "core/exceptions/RuntimeException.h"
#include "core/loader/ImageLoaderWindows.h"
#include "core/loader/ShutdownHook.h"
#include "core/timers/WinTimer.h"
#include "core/win32/ApplicationInstance.h"
#include "core/win32/Com.h"
#include "graphics/text/TextStyle.h"
#include "net/WinSock.h"

namespace {

// The process result when the program image could not be read, so that a
// start that ran nothing is not mistaken for a program that returned 0.
constexpr int32_t kImageNotLoadedResult = 2;
constexpr DWORD kCommonControlClasses = 0x6FF;
constexpr uint32_t kMainStackSize = 0x100000;
constexpr int32_t kMainThreadPriority = 5;

void InitializeMainThreadRecord(const uint32_t* stackBase) {
  ThreadRecord* main = MainThreadRecord();
  main->stackBase = reinterpret_cast<uint32_t>(stackBase);
  main->stackSize = kMainStackSize;
  if (CurrentThreadRecord() == main) SetThreadPriority(main, kMainThreadPriority);
}

void InitializeRuntimeCore(const uint32_t* stackBase) {
  InitDefaultTextStyle();
  SetUnhandledExceptionHook(PostOrHandleUnhandledException);
  RegisterWindowClasses();
  InitializeCom();
  InitializeMainThreadRecord(stackBase);
  MakeSocketsReady();
  CreateRequestedMdiFrame();
}

int32_t LoadAndRunImage(HINSTANCE instance, HMODULE library) {
  ImageLoaderWindows* loader = TheLoader();
  if (!loader || !LoadApplicationImage(loader, instance, library)) return kImageNotLoadedResult;
  return loader->Run();
}

}  // namespace

// Started once by the application's executable: prepares Windows and the
// runtime, loads the compiled program image out of `instance`, runs its main
// function and, when it returns, tears the process-wide services down.
// Kind-1 imports bind to the exports of `library`. The second to fourth
// arguments are not used. The result is the main function's.
QV_EXPORT int32_t MainExport(HINSTANCE instance, int32_t, int32_t, int32_t, HMODULE library) {
  SetApplicationInstance(instance);
  INITCOMMONCONTROLSEX controls = {sizeof controls, kCommonControlClasses};
  InitCommonControlsEx(&controls);
  CreateTimerWindow(instance);
  LoadUxTheme();
  InitializeRuntimeCore(static_cast<const uint32_t*>(__builtin_frame_address(0)));
  int32_t result = LoadAndRunImage(instance, library);
  RunShutdownHooks();
  ReleaseUxTheme();
  UninitializeComAtExit();
  return result;
}
