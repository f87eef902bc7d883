// An application registered before the classes bind: the test plugin that
// start-up loads fires NewDocument on it and makes a FolderItem, which shows
// that events and native data were bound before plugins load.
#include "qvclasskit.h"

namespace {

void NewDocument(RuntimeObject*) { qvkit::Log("NewDocument"); }

const qvkit::Handler kAppHandlers[] = {QVKIT_ON("NewDocument", NewDocument)};

}  // namespace

QV_MAIN {
  qvkit::MakeFrameworkClasses();
  RuntimeObject* app = RuntimeNewObject(qvkit::MakeAppClass(kAppHandlers, 1));
  RuntimeRegisterAppObject(app);
  RuntimeUnlockObject(app);
  RuntimeInitExternalClasses();
  qvkit::Log("classes bound");
  return RuntimeExit();
}
