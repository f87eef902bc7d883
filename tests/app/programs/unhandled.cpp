// An exception that a handler lets escape, and quitting that is refused, in
// one scenario per image (SCENARIO):
//   1 UnhandledException handles a NilObjectException and the timer goes on;
//   2 it declines, so the fatal dialog shows and the application quits;
//   3 an EndException quits without any message;
//   4 UnhandledException quits, which raises no EndException;
//   5 CancelClose refuses the first quit, and the timer goes on.
#include "qvclasskit.h"

namespace {

int32_t gActions;
int32_t gCancelCloses;

void Action(RuntimeObject*) {
  qvkit::LogNumber("Action", ++gActions);
  if (SCENARIO == 3) {
    RaiseExceptionClass(qvkit::KitClass("EndException"));
    return;
  }
  if (SCENARIO == 5 || gActions > 1) {
    QV_ApplicationQuit(0);
    return;
  }
  RuntimeNilObject();
  qvkit::Log("the raising handler goes on");
}

bool UnhandledException(RuntimeObject*, RuntimeObject* exception) {
  qvkit::Log("UnhandledException");
  qvkit::Log(exception->classPtr->name);
  if (SCENARIO == 4) QV_ApplicationQuit(0);
  return SCENARIO != 2;
}

bool CancelClose(RuntimeObject*) {
  bool refuse = SCENARIO == 5 && ++gCancelCloses == 1;
  qvkit::Log(refuse ? "CancelClose refuses" : "CancelClose");
  return refuse;
}

const qvkit::Handler kTimerHandlers[] = {QVKIT_ON("Action", Action)};
RuntimeClass* gTimer;

void Open(RuntimeObject* app) {
  AppAutoCloseSetter(app, 0, 0);
  // The fatal dialog's own loop would go on firing a repeating timer.
  qvkit::StartTimer(gTimer, SCENARIO == 2 ? TimerObject::kSingle : TimerObject::kMultiple, 20);
}

void Exit() { qvkit::Log("exit"); }

const qvkit::Handler kAppHandlers[] = {
    QVKIT_ON("Open", Open),
    QVKIT_ON("UnhandledException", UnhandledException),
    QVKIT_ON("CancelClose", CancelClose),
    QVKIT_ON("Close", qvkit::LogClose),
};

}  // namespace

QV_MAIN {
  qvkit::MakeFrameworkClasses();
  gTimer = qvkit::MakeSubclass({"ScenarioTimer", "Timer", kTimerHandlers, 1, 0, nullptr});
  RuntimeClass* appClass = qvkit::MakeAppClass(kAppHandlers, sizeof kAppHandlers / sizeof kAppHandlers[0]);
  RuntimeAddExitHandler(Exit);
  return qvkit::RunApplication(appClass, qvkit::NoInitialization);
}
