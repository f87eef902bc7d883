// An application that asks for a file with GetOpenFolderItem from its Open
// event and logs the chosen item's path; it exits with 1 when a file was
// chosen, else 0.
#include "qvclasskit.h"

extern "C" {
RuntimeObject* RuntimeGetOpenFolderItem(QVStringRecord* filter);
QVStringRecord* fileAbsolutePathGetter(RuntimeObject* item);
}

namespace {

int32_t gResult = -1;

void Open(RuntimeObject*) {
  RuntimeObject* chosen = RuntimeGetOpenFolderItem(nullptr);
  QVStringRecord* path = chosen ? fileAbsolutePathGetter(chosen) : nullptr;
  qvkit::LogString("chosen", path);
  RuntimeUnlockString(path);
  gResult = chosen ? 1 : 0;
  RuntimeUnlockObject(chosen);
  QV_ApplicationQuit(0);
}

const qvkit::Handler kAppHandlers[] = {QVKIT_ON("Open", Open), QVKIT_ON("Close", qvkit::LogClose)};

}  // namespace

QV_MAIN {
  qvkit::RunApplication(qvkit::MakeAppClass(kAppHandlers, 2), qvkit::NoInitialization);
  return gResult;
}
