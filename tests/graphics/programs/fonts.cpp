// Logs FontCount and Font(0) from the application's Open. With SHOW_DIALOG it
// then shows a MessageDialog and logs that it was answered, for a test that
// reads the dialog back from the screen before pressing its default button.
#include "qvclasskit.h"

extern "C" {
int32_t getFontCount();
QVStringRecord* getFontName(int32_t index);
QVStringRecord* StringFromCString(const char* text);
void MessageDialogMessageSetter(RuntimeObject* dialog, QVStringRecord* text);
void MessageDialogExplanationSetter(RuntimeObject* dialog, QVStringRecord* text);
void MessageDialogTitleSetter(RuntimeObject* dialog, QVStringRecord* text);
void MDIconSetter(RuntimeObject* dialog, int32_t unused, int32_t icon);
void MDBBooleanSetter(RuntimeObject* button, int32_t index, uint8_t value);
RuntimeObject* MDButtonGetter(RuntimeObject* dialog, int32_t index);
RuntimeObject* MessageDialogShowModal(RuntimeObject* dialog);
}

namespace {

// Creates the string, lends it to the setter and then drops this function's reference, so a setter
// that keeps the text needs a reference of its own.
template <typename Setter>
void SetText(Setter setter, RuntimeObject* object, const char* text) {
  QVStringRecord* string = StringFromCString(text);
  setter(object, string);
  RuntimeUnlockString(string);
}

// Everything is set before MessageDialogShowModal, which returns only once the dialog is done; the
// log line therefore marks the end of the dialog.
void ShowDialog() {
  RuntimeObject* dialog = RuntimeNewObject(qvkit::KitClass("MessageDialog"));
  SetText(MessageDialogTitleSetter, dialog, "Fonts");
  SetText(MessageDialogMessageSetter, dialog, "Do you want to keep these fonts?");
  SetText(MessageDialogExplanationSetter, dialog, "The faces are listed once, when first asked for.");
  MDIconSetter(dialog, 0, 2);
  RuntimeObject* cancel = MDButtonGetter(dialog, 2);
  MDBBooleanSetter(cancel, 0, 1);
  // The getter hands out a reference to the button, which is given back as soon as the button is
  // set up.
  RuntimeUnlockObject(cancel);
  RuntimeObject* answer = MessageDialogShowModal(dialog);
  // A null answer is logged as "no answer", so a test can tell the two outcomes apart.
  qvkit::Log(answer ? "answered" : "no answer");
  RuntimeUnlockObject(answer);
  RuntimeUnlockObject(dialog);
}

// Quits as its last step, so the dialog, when compiled in, is finished before the application
// ends.
void Open(RuntimeObject*) {
  qvkit::LogNumber("FontCount", getFontCount());
  QVStringRecord* first = getFontName(0);
  qvkit::LogString("Font(0)", first);
  RuntimeUnlockString(first);
#ifdef SHOW_DIALOG
  ShowDialog();
#endif
  QV_ApplicationQuit(0);
}

// The array's length is passed by hand as the 2 in QV_MAIN; a handler added here needs that number
// raised.
const qvkit::Handler kAppHandlers[] = {QVKIT_ON("Open", Open), QVKIT_ON("Close", qvkit::LogClose)};

}  // namespace

QV_MAIN {
  qvkit::MakeFrameworkClasses();
  qvkit::RunApplication(qvkit::MakeAppClass(kAppHandlers, 2), qvkit::NoInitialization);
  return 0;
}
