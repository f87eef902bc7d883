// An application whose program leaves one framework class out (MISSING,
// "Screen" or "MDIWindow"): it asks for the screens and the MDI window, opens
// a window placed in the middle of the main screen, and quits from a timer,
// logging what it got; the framework reports the missing class once and goes on.
#include "qvclasskit.h"

extern "C" {
RuntimeObject* ApplicationMDIWindowGetter(RuntimeObject* app);
RuntimeObject* getScreen(int32_t index);
int32_t getScreenCount();
void windowPlacementSetter(RuntimeObject* window, int32_t unread, int32_t placement);
int32_t windowPosGetter(RuntimeObject* window, int32_t selector);
}

namespace {

RuntimeClass* gDocument;
RuntimeClass* gQuitTimer;
RuntimeObject* gWindow;
RuntimeObject* gTimer;

void LogObject(const char* what, RuntimeObject* object) {
  qvkit::Log(object ? what : "nil");
  RuntimeUnlockObject(object);
}

void Layout(RuntimeObject* window) {
  windowPlacementSetter(window, 0, 2);
  WindowMove(window, 0, 0, 200, 120);
  WindowVisibleSetter(window, 0, 1);
}

void Quit(RuntimeObject*) {
  qvkit::Log("Action");
  QV_ApplicationQuit(0);
}

void Open(RuntimeObject* app) {
  qvkit::Log("Open");
  LogObject("MDIWindow", ApplicationMDIWindowGetter(app));
  qvkit::LogNumber("screens", getScreenCount());
  for (int32_t i = 0; i < 2; ++i) LogObject("Screen", getScreen(0));
  gWindow = qvkit::OpenWindow(gDocument);
  bool placed = windowPosGetter(gWindow, 0) > 0 && windowPosGetter(gWindow, 1) > 0;
  qvkit::Log(placed ? "window off the corner" : "window in the corner");
  gTimer = qvkit::StartTimer(gQuitTimer, TimerObject::kSingle, 200);
}

void Close(RuntimeObject*) {
  qvkit::Log("Close");
  RuntimeUnlockObject(gTimer);
  RuntimeUnlockObject(gWindow);
}

const qvkit::Handler kWindowHandlers[] = {QVKIT_ON("Layout", Layout)};
const qvkit::Handler kTimerHandlers[] = {QVKIT_ON("Action", Quit)};
const qvkit::Handler kAppHandlers[] = {QVKIT_ON("Open", Open), QVKIT_ON("Close", Close)};

}  // namespace

QV_MAIN {
  qvkit::LeaveOutFrameworkClass(MISSING);
  qvkit::MakeFrameworkClasses();
  gDocument = qvkit::MakeSubclass({"Document", "Window", kWindowHandlers, 1, 0, nullptr});
  gQuitTimer = qvkit::MakeSubclass({"QuitTimer", "Timer", kTimerHandlers, 1, 0, nullptr});
  return qvkit::RunApplication(qvkit::MakeAppClass(kAppHandlers, 2), qvkit::NoInitialization);
}
