// The host's version block as the application reads it, then a quit from
// Open, before the main loop runs.
#include "qvclasskit.h"

extern "C" {
int32_t AppIntegerVersionStuffGetter(RuntimeObject* app, int32_t which);
QVStringRecord* AppStringVersionStuffGetter(RuntimeObject* app, int32_t which);
}

namespace {

void Open(RuntimeObject* app) {
  const int32_t numbers[] = {0, 1, 2, 3, 4, 7};
  for (int32_t which : numbers) qvkit::LogNumber("integer", AppIntegerVersionStuffGetter(app, which));
  for (int32_t which = 0; which < 4; ++which) {
    QVStringRecord* value = AppStringVersionStuffGetter(app, which);
    qvkit::LogString("string", value);
    RuntimeUnlockString(value);
  }
  QV_ApplicationQuit(0);
}


const qvkit::Handler kAppHandlers[] = {QVKIT_ON("Open", Open), QVKIT_ON("Close", qvkit::LogClose)};

}  // namespace

QV_MAIN {
  qvkit::MakeFrameworkClasses();
  return qvkit::RunApplication(qvkit::MakeAppClass(kAppHandlers, 2), qvkit::NoInitialization);
}
