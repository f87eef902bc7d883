// The first sample application: it opens, builds a greeting from strings,
// lets a one-shot timer quit after a moment, and says goodbye on its way
// out. Each step prints a line; the program ends with exit code 0.
#include "qvclasskit.h"

extern "C" {
QVStringRecord* StringFromCString(const char* text);
QVStringRecord* StringLeft(QVStringRecord* text, int32_t count);
QVStringRecord* StringMid3(QVStringRecord* text, int32_t start, int32_t length);
QVStringRecord* RuntimeAddString(QVStringRecord* a, QVStringRecord* b);
}

namespace {

RuntimeClass* gQuitTimer;
RuntimeObject* gTimer;  // the application keeps its timer, as a property would

void SayHello() {
  QVStringRecord* greeting = StringFromCString("Hello, world");
  QVStringRecord* hello = StringLeft(greeting, 5);
  QVStringRecord* world = StringMid3(greeting, 8, 5);
  QVStringRecord* joined = RuntimeAddString(hello, world);
  qvkit::LogString("Open:", joined);
  RuntimeUnlockString(hello);
  RuntimeUnlockString(world);
  RuntimeUnlockString(joined);
  RuntimeUnlockString(greeting);
}

void Open(RuntimeObject* app) {
  SayHello();
  // Without windows the application would quit at once.
  AppAutoCloseSetter(app, 0, 0);
  gTimer = qvkit::StartTimer(gQuitTimer, TimerObject::kSingle, 200);
}

void QuitAction(RuntimeObject*) {
  qvkit::Log("Timer: quitting");
  QV_ApplicationQuit(0);
}

void Close(RuntimeObject*) {
  qvkit::Log("Close");
  RuntimeUnlockObject(gTimer);
}
void SayGoodbye() { qvkit::Log("Goodbye"); }
int32_t Initialized() { return 0; }

const qvkit::Handler kTimerHandlers[] = {QVKIT_ON("Action", QuitAction)};
const qvkit::Handler kAppHandlers[] = {QVKIT_ON("Open", Open), QVKIT_ON("Close", Close)};

}  // namespace

QV_MAIN {
  qvkit::MakeFrameworkClasses();
  gQuitTimer = qvkit::MakeSubclass({"QuitTimer", "Timer", kTimerHandlers, 1, 0, nullptr});
  RuntimeAddExitHandler(SayGoodbye);
  return qvkit::RunApplication(qvkit::MakeAppClass(kAppHandlers, 2), Initialized);
}
