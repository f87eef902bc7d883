// An EditField with a mask of two digits, a TextField and a multi-line
// TextArea, typed into with real keys that the program sends itself. Every
// event the three fire prints a line, and each field's text is printed once
// its keys are in; the program ends after its steps (or after 20 seconds).
#include <initializer_list>

#include "SentInput.h"
#include "qvclasskit.h"

extern "C" {
QVStringRecord* StringFromCString(const char* text);
void RuntimeSetFocus(RuntimeObject* control);
QVStringRecord* editTextGetter(RuntimeObject* control);
void EditMaskSetter(RuntimeObject* control, int32_t unread, QVStringRecord* mask);
void editMultiLineSetter(RuntimeObject* control, int32_t unread, uint8_t value);
void editTextFontSetter(RuntimeObject* control, int32_t unread, QVStringRecord* font);
}

namespace {

RuntimeClass* gWindowClass;
RuntimeClass* gDigitsClass;
RuntimeClass* gNameClass;
RuntimeClass* gNotesClass;
RuntimeClass* gStepTimer;
RuntimeObject* gWindow;
RuntimeObject* gDigits;
RuntimeObject* gName;
RuntimeObject* gNotes;
RuntimeObject* gTimer;
int32_t gStep;

// "<name> <text>", a line end in the text written as \r or \n so that the
// log keeps it.
void LogText(const char* name, RuntimeObject* control) {
  QVStringRecord* text = editTextGetter(control);
  char line[128];
  int32_t at = 0;
  for (const char* c = name; *c && at < 60; ++c) line[at++] = *c;
  line[at++] = ' ';
  // A string's characters sit at 1 to length in its buffer. The limit of 124 leaves room for a
  // two-character escape and the final zero: an escape begun at 123 fills 123 and 124, and the
  // zero goes to 125.
  for (uint32_t i = 1; text && i <= text->length && at < 124; ++i) {
    char c = text->buffer[i];
    if (c == '\r' || c == '\n') line[at++] = '\\';
    line[at++] = c == '\r' ? 'r' : c == '\n' ? 'n' : c;
  }
  line[at] = 0;
  qvkit::Log(line);
  RuntimeUnlockString(text);
}

// Named arrays rather than literals, because a template argument of type const char* cannot be a
// string literal.
constexpr char kDigits[] = "Digits", kName[] = "Name", kNotes[] = "Notes";

// "<name> <what>" in the buffer.
const char* Line(char (&buffer)[64], const char* name, const char* what) {
  // The name gets at most 40 characters and the text at most 63 in all, so the final zero stays
  // inside the 64.
  int32_t at = 0;
  for (const char* c = name; *c && at < 40; ++c) buffer[at++] = *c;
  buffer[at++] = ' ';
  for (const char* c = what; *c && at < 63; ++c) buffer[at++] = *c;
  buffer[at] = 0;
  return buffer;
}

// Each class logs its events under its own name.
template <const char* Name>
struct Events {
  // Static functions can go straight into the handler tables, and one instantiation for each name
  // keeps the events of the three fields apart without looking at the control.
  static void GotFocus(RuntimeObject*) { Log("GotFocus"); }
  static void LostFocus(RuntimeObject*) { Log("LostFocus"); }
  static void TextChange(RuntimeObject* control) {
    char buffer[64];
    LogText(Line(buffer, Name, "TextChange"), control);
  }
  static uint8_t KeyDown(RuntimeObject*, QVStringRecord* key) {
    char buffer[64];
    // Logs the code of the key's first character, such as 65 for A, or -1 when the string is
    // missing or empty. The handler returns 0 because the key still has to reach the field, whose
    // text is printed later.
    qvkit::LogNumber(Line(buffer, Name, "KeyDown"), key && key->length ? key->buffer[1] : -1);
    return 0;
  }
  static void ValidationError(RuntimeObject*, QVStringRecord* text, int32_t position) {
    char buffer[64];
    qvkit::LogString(Line(buffer, Name, "ValidationError"), text);
    qvkit::LogNumber(Line(buffer, Name, "ValidationError at"), position);
  }
  static void Log(const char* event) {
    char buffer[64];
    qvkit::Log(Line(buffer, Name, event));
  }
};

// Makes five entries, the number passed with each of these tables in QV_MAIN; an event added here
// needs that count raised as well.
#define EDIT_HANDLERS(name)                                                                              \
  {QVKIT_ON("GotFocus", Events<name>::GotFocus), QVKIT_ON("LostFocus", Events<name>::LostFocus),         \
   QVKIT_ON("TextChange", Events<name>::TextChange), QVKIT_ON("KeyDown", Events<name>::KeyDown),         \
   QVKIT_ON("ValidationError", Events<name>::ValidationError)}
const qvkit::Handler kDigitsHandlers[] = EDIT_HANDLERS(kDigits);
const qvkit::Handler kNameHandlers[] = EDIT_HANDLERS(kName);
const qvkit::Handler kNotesHandlers[] = EDIT_HANDLERS(kNotes);
#undef EDIT_HANDLERS

// The work falls on even ticks, so keys sent on one have two ticks of 250 milliseconds, half a
// second, to arrive before the text is read. Tick 80 comes after 20 seconds and ends, with exit
// code 1, a run that the quit on tick 8 did not end.
void Step(RuntimeObject*) {
  switch (++gStep) {
    case 2:
      qvkit::Log("Typing 1A2 into Digits");
      // Focus moves first, because real keys go to whichever control has it.
      RuntimeSetFocus(gDigits);
      // The A does not fit a mask of two digits, which gives the ValidationError handler something
      // to log.
      sent::TypeKeys("1A2");
      break;
    case 4:
      LogText("Digits shows", gDigits);
      qvkit::Log("Typing HI into Name");
      RuntimeSetFocus(gName);
      sent::TypeKeys("HI");
      break;
    case 6:
      LogText("Name shows", gName);
      qvkit::Log("Typing AB, Return, C into Notes");
      RuntimeSetFocus(gNotes);
      sent::TypeKeys("AB\rC");
      break;
    case 8:
      LogText("Notes shows", gNotes);
      QV_ApplicationQuit(0);
      break;
    case 80: QV_ApplicationQuit(1); break;
  }
}

void Layout(RuntimeObject* window) {
  WindowMove(window, 120, 120, 320, 220);
  WindowVisibleSetter(window, 0, 1);
}

// MultiLine is read when the pane is made: it is set before the control is
// added.
RuntimeObject* AddField(RuntimeObject* window, RuntimeClass* cls, const char* name, int32_t top, int32_t height,
                        bool multiLine = false) {
  RuntimeObject* control = qvkit::NewControl(cls, 10, top, 200, height);
  qvkit::WithString("Arial", [&](QVStringRecord* font) { editTextFontSetter(control, 0, font); });
  editMultiLineSetter(control, 0, multiLine);
  qvkit::WithString(name, [&](QVStringRecord* text) { WindowAddControl(window, text, control); });
  return control;
}

void CreateControls(RuntimeObject* window) {
  gDigits = AddField(window, gDigitsClass, "Digits", 10, 24);
  // Unlike MultiLine, the mask is set once the field is already in the window.
  qvkit::WithString("##", [](QVStringRecord* mask) { EditMaskSetter(gDigits, 0, mask); });
  gName = AddField(window, gNameClass, "Name", 44, 24);
  gNotes = AddField(window, gNotesClass, "Notes", 78, 80, true);
}

void Open(RuntimeObject*) {
  // The window comes before the timer, as the steps use the controls that CreateControls makes for
  // it.
  gWindow = qvkit::OpenWindow(gWindowClass);
  gTimer = qvkit::StartTimer(gStepTimer, TimerObject::kMultiple, 250);
}

void Close(RuntimeObject*) {
  // The timer goes first and the window last, after the controls in it.
  for (RuntimeObject* object : {gTimer, gDigits, gName, gNotes, gWindow}) RuntimeUnlockObject(object);
}

const qvkit::Handler kWindowHandlers[] = {QVKIT_ON("Layout", Layout), QVKIT_ON("CreateControls", CreateControls)};
const qvkit::Handler kTimerHandlers[] = {QVKIT_ON("Action", Step)};
const qvkit::Handler kAppHandlers[] = {QVKIT_ON("Open", Open), QVKIT_ON("Close", Close)};

}  // namespace

// The framework classes come first, since the subclasses name them as their supers. The class
// globals must be filled before RunApplication, because Open and CreateControls use them. The
// number after each handler table is its length.
QV_MAIN {
  qvkit::MakeFrameworkClasses();
  gWindowClass = qvkit::MakeSubclass({"TypingWindow", "Window", kWindowHandlers, 2, 0, nullptr});
  gDigitsClass = qvkit::MakeSubclass({"DigitsField", "EditField", kDigitsHandlers, 5, 0, nullptr});
  gNameClass = qvkit::MakeSubclass({"NameField", "TextField", kNameHandlers, 5, 0, nullptr});
  gNotesClass = qvkit::MakeSubclass({"NotesArea", "TextArea", kNotesHandlers, 5, 0, nullptr});
  gStepTimer = qvkit::MakeSubclass({"StepTimer", "Timer", kTimerHandlers, 1, 0, nullptr});
  return qvkit::RunApplication(qvkit::MakeAppClass(kAppHandlers, 2), qvkit::NoInitialization);
}
