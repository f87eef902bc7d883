// The start-up and quit of an application: Open, its documents or
// NewDocument, a one-shot timer that quits, CancelClose, Close and two exit
// handlers, each logged. Built twice: with and without an OpenDocument
// handler (WITHOUT_OPEN_DOCUMENT).
#include "qvclasskit.h"

namespace {

void QuitAction(RuntimeObject*) {
  qvkit::Log("Action");
  QV_ApplicationQuit(0);
}

const qvkit::Handler kTimerHandlers[] = {QVKIT_ON("Action", QuitAction)};
RuntimeClass* gQuitTimer;

// The timer is started here and fires once after 30 ms; its action is what begins the quit.
void Open(RuntimeObject* app) {
  qvkit::Log("Open");
  AppAutoCloseSetter(app, 0, 0);
  qvkit::StartTimer(gQuitTimer, TimerObject::kSingle, 30);
}

void NewDocument(RuntimeObject*) { qvkit::Log("NewDocument"); }

void OpenDocument(RuntimeObject*, RuntimeObject* item) {
  QVStringRecord* path = fileAbsolutePathGetter(item);
  qvkit::LogString("OpenDocument", path);
  RuntimeUnlockString(path);
}

// False lets the quit go on; true would refuse it.
bool CancelClose(RuntimeObject*) {
  qvkit::Log("CancelClose");
  return false;
}

// The two handlers log different texts so that the log shows the order they run in.
void FirstExit() { qvkit::Log("exit 1"); }
void SecondExit() { qvkit::Log("exit 2"); }

// The log records what RunFrameworkInitialization returns, which shows whether the 77 from here is
// passed back.
int32_t Initialized() {
  qvkit::Log("initialized");
  return 77;
}

// Holds five entries, or four with WITHOUT_OPEN_DOCUMENT, so its length is computed with sizeof
// where the class is made.
const qvkit::Handler kAppHandlers[] = {
    QVKIT_ON("Open", Open),
    QVKIT_ON("NewDocument", NewDocument),
#ifndef WITHOUT_OPEN_DOCUMENT
    QVKIT_ON("OpenDocument", OpenDocument),
#endif
    QVKIT_ON("CancelClose", CancelClose),
    QVKIT_ON("Close", qvkit::LogClose),
};

}  // namespace

// Goes through start-up step by step instead of calling qvkit::RunApplication, so that it can add
// the exit handlers, log the initialization result and call RuntimeRun a second time.
QV_MAIN {
  qvkit::MakeFrameworkClasses();
  gQuitTimer = qvkit::MakeSubclass({"QuitTimer", "Timer", kTimerHandlers, 1, 0, nullptr});
  RuntimeClass* appClass = qvkit::MakeAppClass(kAppHandlers, sizeof kAppHandlers / sizeof kAppHandlers[0]);
  RuntimeInit();
  RuntimeInitExternalClasses();
  RuntimeObject* app = RuntimeNewObject(appClass);
  RuntimeRegisterAppObject(app);
  RuntimeUnlockObject(app);
  RuntimeAddExitHandler(FirstExit);
  RuntimeAddExitHandler(SecondExit);
  qvkit::LogNumber("initialization", RunFrameworkInitialization(Initialized));
  RuntimeRun();
  RuntimeRun();
  qvkit::Log("after a second run");
  return RuntimeExit();
}
