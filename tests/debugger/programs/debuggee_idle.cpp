// A debug build that waits for events: its Open event starts the link and
// makes the first break, then the application sits in its main loop, where
// only the socket poll and the pollables run.
#include "qvclasskit.h"

extern "C" {
void DebugRuntimeInit();
void RuntimeDebuggerBreak();
}

namespace {

void Open(RuntimeObject* app) {
  AppAutoCloseSetter(app, 0, 0);
  DebugRuntimeInit();
  RuntimeDebuggerBreak();
}

const qvkit::Handler kAppHandlers[] = {QVKIT_ON("Open", Open)};

}  // namespace

QV_MAIN {
  qvkit::MakeFrameworkClasses();
  return qvkit::RunApplication(qvkit::MakeAppClass(kAppHandlers, 1), qvkit::NoInitialization);
}
