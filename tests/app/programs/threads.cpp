// A worker Thread in an application, one scenario per image (SCENARIO):
//   1 the main thread kills the suspended worker, whose Run is guarded;
//   2 an exception that the worker's Run leaves unhandled reaches the
//     application's UnhandledException on the main thread;
//   3 a plugin detaches the worker while it waits outside the scheduler,
//     re-attaches it and yields.
#include "qvclasskit.h"

extern "C" {
void QVKitGuard(RuntimeObject* app, void (*function)());
void threadRun(RuntimeObject* thread);
void ThreadSuspend(RuntimeObject* thread);
void ThreadKill(RuntimeObject* thread);
int32_t ThreadGetState(RuntimeObject* thread);
int32_t TPDetachedWork();
void TPMainRuns();
__attribute__((stdcall)) uint32_t GetCurrentThreadId();
}

namespace {

RuntimeObject* gWorker;
uint32_t gMainThreadId;
bool gMainRan;

void SuspendWorker() { ThreadSuspend(gWorker); }

void Run(RuntimeObject*) {
  qvkit::Log("run");
  if (SCENARIO == 1) {
    QVKitGuard(qvkit::App(), SuspendWorker);
  } else if (SCENARIO == 2) {
    RuntimeNilObject();
  } else {
    qvkit::LogNumber("work", TPDetachedWork());
  }
  qvkit::Log("run ends");
}

// The main thread's turns, every 20 ms.
void Action(RuntimeObject* timer) {
  int32_t state = ThreadGetState(gWorker);
  if (SCENARIO == 1) {
    qvkit::LogNumber("worker state", state);
    ThreadKill(gWorker);
    qvkit::LogNumber("killed, worker state", ThreadGetState(gWorker));
  } else if (SCENARIO == 3 && state == 1 && !gMainRan) {
    gMainRan = true;
    qvkit::Log("the main thread runs while the worker is detached");
    TPMainRuns();
  }
  if (ThreadGetState(gWorker) == 4) {
    TimerEnabledSetter(timer, 0, 0);
    QV_ApplicationQuit(0);
  }
}

bool UnhandledException(RuntimeObject*, RuntimeObject* exception) {
  qvkit::Log("UnhandledException");
  qvkit::Log(exception->classPtr->name);
  qvkit::Log(GetCurrentThreadId() == gMainThreadId ? "on the main thread" : "on another thread");
  return true;
}

const qvkit::Handler kWorkerHandlers[] = {QVKIT_ON("Run", Run)};
const qvkit::Handler kTimerHandlers[] = {QVKIT_ON("Action", Action)};
RuntimeClass* gTimer;

void Open(RuntimeObject* app) {
  AppAutoCloseSetter(app, 0, 0);
  gMainThreadId = GetCurrentThreadId();
  gWorker = RuntimeNewObject(qvkit::MakeSubclass({"Worker", "Thread", kWorkerHandlers, 1, 0, nullptr}));
  threadRun(gWorker);
  qvkit::StartTimer(gTimer, TimerObject::kMultiple, 20);
}

const qvkit::Handler kAppHandlers[] = {
    QVKIT_ON("Open", Open),
    QVKIT_ON("UnhandledException", UnhandledException),
    QVKIT_ON("Close", qvkit::LogClose),
};

}  // namespace

QV_MAIN {
  qvkit::MakeFrameworkClasses();
  gTimer = qvkit::MakeSubclass({"TurnTimer", "Timer", kTimerHandlers, 1, 0, nullptr});
  RuntimeClass* appClass = qvkit::MakeAppClass(kAppHandlers, sizeof kAppHandlers / sizeof kAppHandlers[0]);
  return qvkit::RunApplication(appClass, qvkit::NoInitialization);
}
