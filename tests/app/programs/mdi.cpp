// An application in MDI mode (its options give the frame's title): the
// MDIWindow describes the frame, a document window opens in it, and a quit
// from a timer closes both.
#include "qvclasskit.h"

extern "C" {
// The tests declare these framework functions by hand; each string or object returned here is
// unlocked by its caller once used.
QVStringRecord* StringFromCString(const char* text);
QVStringRecord* MDIWindowTitleGetter(RuntimeObject* mdiWindow);
RuntimeObject* ApplicationMDIWindowGetter(RuntimeObject* app);
}

namespace {

RuntimeClass* gDocument;
RuntimeClass* gQuitTimer;
RuntimeObject* gWindow;
RuntimeObject* gTimer;

// Unlocks the title as soon as the setter returns, since StringFromCString handed this function a
// reference of its own.
void Layout(RuntimeObject* window) {
  QVStringRecord* title = StringFromCString("Doc");
  windowTitleSetter(window, 0, title);
  RuntimeUnlockString(title);
  WindowMove(window, 10, 10, 200, 120);
  WindowVisibleSetter(window, 0, 1);
}

void Quit(RuntimeObject*) { QV_ApplicationQuit(0); }

// Unlocks the title and the MDI window after logging, but keeps the window and the timer in
// globals until Close unlocks them. The single-shot timer fires 300 ms later, which leaves the
// document window open for a while before the quit.
void Open(RuntimeObject* app) {
  RuntimeObject* mdi = ApplicationMDIWindowGetter(app);
  QVStringRecord* title = MDIWindowTitleGetter(mdi);
  qvkit::LogString("Frame", title);
  RuntimeUnlockString(title);
  RuntimeUnlockObject(mdi);
  gWindow = qvkit::OpenWindow(gDocument);
  gTimer = qvkit::StartTimer(gQuitTimer, TimerObject::kSingle, 300);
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

// Both subclasses must exist before RunApplication, because Open uses them. The 1, 1 and 2 passed
// here are the lengths of the handler arrays.
QV_MAIN {
  qvkit::MakeFrameworkClasses();
  gDocument = qvkit::MakeSubclass({"Document", "Window", kWindowHandlers, 1, 0, nullptr});
  gQuitTimer = qvkit::MakeSubclass({"QuitTimer", "Timer", kTimerHandlers, 1, 0, nullptr});
  return qvkit::RunApplication(qvkit::MakeAppClass(kAppHandlers, 2), qvkit::NoInitialization);
}
