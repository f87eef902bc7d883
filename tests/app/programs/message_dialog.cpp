// A MessageDialog with an action, an alternate and a cancel button, shown
// from the application's Open: the host's watcher presses the button the test
// names, and the exit code is the index of the button object the dialog
// answered (0 cancel, 1 action, 2 alternate; 9 for none).
#include "qvclasskit.h"

extern "C" {
QVStringRecord* StringFromCString(const char* text);
void MessageDialogMessageSetter(RuntimeObject* dialog, QVStringRecord* text);
void MessageDialogTitleSetter(RuntimeObject* dialog, QVStringRecord* text);
RuntimeObject* MDButtonGetter(RuntimeObject* dialog, int32_t index);
void MDBBooleanSetter(RuntimeObject* button, int32_t index, uint8_t value);
void MDBCaptionSetter(RuntimeObject* button, int32_t unread, QVStringRecord* caption);
RuntimeObject* MessageDialogShowModal(RuntimeObject* dialog);
}

namespace {

constexpr int32_t kVisible = 0;
int32_t gAnswer = 9;

template <typename Setter>
void SetText(Setter setter, RuntimeObject* object, const char* text) {
  QVStringRecord* string = StringFromCString(text);
  setter(object, string);
  RuntimeUnlockString(string);
}

void Open(RuntimeObject*) {
  RuntimeObject* dialog = RuntimeNewObject(qvkit::KitClass("MessageDialog"));
  SetText(MessageDialogTitleSetter, dialog, "Closing");
  SetText(MessageDialogMessageSetter, dialog, "Save the changes?");
  RuntimeObject* buttons[3];
  for (int32_t index = 0; index < 3; ++index) buttons[index] = MDButtonGetter(dialog, index);
  MDBBooleanSetter(buttons[0], kVisible, 1);
  MDBBooleanSetter(buttons[2], kVisible, 1);
  SetText([](RuntimeObject* button, QVStringRecord* caption) { MDBCaptionSetter(button, 0, caption); },
          buttons[2], "Don't Save");
  RuntimeObject* answer = MessageDialogShowModal(dialog);
  for (int32_t index = 0; index < 3; ++index)
    if (answer && answer == buttons[index]) gAnswer = index;
  qvkit::LogNumber("answer", gAnswer);
  RuntimeUnlockObject(answer);
  for (RuntimeObject* button : buttons) RuntimeUnlockObject(button);
  RuntimeUnlockObject(dialog);
  QV_ApplicationQuit(0);
}

const qvkit::Handler kAppHandlers[] = {QVKIT_ON("Open", Open), QVKIT_ON("Close", qvkit::LogClose)};

}  // namespace

QV_MAIN {
  qvkit::MakeFrameworkClasses();
  qvkit::RunApplication(qvkit::MakeAppClass(kAppHandlers, 2), qvkit::NoInitialization);
  return gAnswer;
}
