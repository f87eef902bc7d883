// A window with an OLEContainer hosting the test control and a MoviePlayer
// playing a movie resource, both served by the test plugin: the program
// clicks the control with a posted message, logs the event it fires with its
// arguments and gives a value back by reference, then loads a URL movie
// without AutoPlay, which plays and stops, and quits.
#include "qvclasskit.h"

extern "C" {
QVStringRecord* StringFromCString(const char* text);
void OLEContainerProgramIDSetter(RuntimeObject* control, QVStringRecord* value);
RuntimeObject* RuntimeGetMovieFromResource(int32_t id);
RuntimeObject* openURLMovie(QVStringRecord* url);
void mediaMovieSetter(RuntimeObject* player, int32_t unread, RuntimeObject* movie);
void MoviePlayerAutoPlaySetter(RuntimeObject* player, uint8_t value);
void* WindowToWindowPtr(RuntimeObject* window);
int32_t RuntimeUBound(void* array);
uint32_t RuntimeDirectReadIntArray(void* array, int32_t index);
void RuntimeDirectWriteObjectArray(void* array, int32_t index, uint32_t value);
QVStringRecord* VariantToString(RuntimeObject* value);
RuntimeObject* Int32ToVariant(int32_t value);
// Without windows.h the calling convention has to be spelled out: on 32-bit Windows these
// functions pop their own arguments, and a plain declaration would leave the stack unbalanced.
__attribute__((stdcall)) void* FindWindowExA(void* parent, void* after, const char* className, const char* title);
__attribute__((stdcall)) int32_t PostMessageA(void* window, uint32_t message, uint32_t wParam, int32_t lParam);
}

namespace {

constexpr uint32_t kLeftButtonDown = 0x201;
constexpr char kTestControl[] = "{5F1C8A31-2D7E-4B6A-9E11-3A507C214420}";

RuntimeClass* gWindowClass;
RuntimeClass* gHostClass;
RuntimeClass* gPlayerClass;
RuntimeClass* gStepTimer;
// The window, the player and the timer are each held by a global reference from their creation
// until Close releases it.
RuntimeObject* gWindow;
RuntimeObject* gPlayer;
RuntimeObject* gTimer;
// Timer ticks so far; Step acts on ticks 1 and 2 and quits from the third on.
int32_t gStep;

QVStringRecord* Text(const char* text) { return StringFromCString(text); }

void AddControl(RuntimeObject* window, const char* name, RuntimeObject* control) {
  QVStringRecord* text = Text(name);
  WindowAddControl(window, text, control);
  RuntimeUnlockString(text);
}

// "EventTriggered <name> <UBound>:" and each argument as its String.
RuntimeObject* EventTriggered(RuntimeObject*, QVStringRecord* name, void* parameters) {
  qvkit::LogString("EventTriggered", name);
  int32_t upper = RuntimeUBound(parameters);
  qvkit::LogNumber("arguments", upper);
  // Element 0 is no argument, so the loop starts at 1 and the upper bound logged above is the
  // argument count.
  for (int32_t i = 1; i <= upper; ++i) {
    auto* value = reinterpret_cast<RuntimeObject*>(RuntimeDirectReadIntArray(parameters, i));
    QVStringRecord* text = VariantToString(value);
    qvkit::LogString("argument", text);
    RuntimeUnlockString(text);
    RuntimeUnlockObject(value);
  }
  RuntimeObject* counter = Int32ToVariant(42);
  // The last element carries the answer back: 42 is meant for the event's by-reference argument.
  // The null returned below gives the event no result.
  RuntimeDirectWriteObjectArray(parameters, upper, reinterpret_cast<uint32_t>(counter));
  RuntimeUnlockObject(counter);
  return nullptr;
}

void Play(RuntimeObject*) { qvkit::Log("Play"); }
void Stop(RuntimeObject*) { qvkit::Log("Stop"); }

void Layout(RuntimeObject* window) {
  QVStringRecord* title = Text("Hosted controls");
  windowTitleSetter(window, 0, title);
  RuntimeUnlockString(title);
  WindowMove(window, 120, 120, 320, 200);
  WindowVisibleSetter(window, 0, 1);
}

// The control is chosen by its class id before the host joins the window. The host's local
// reference is dropped after that, while the player's is kept in gPlayer because Step gives it a
// second movie.
void CreateControls(RuntimeObject* window) {
  RuntimeObject* host = qvkit::NewControl(gHostClass, 10, 10, 100, 60);
  QVStringRecord* id = Text(kTestControl);
  OLEContainerProgramIDSetter(host, id);
  RuntimeUnlockString(id);
  AddControl(window, "Host", host);
  RuntimeUnlockObject(host);
  gPlayer = qvkit::NewControl(gPlayerClass, 130, 10, 160, 120);
  RuntimeObject* movie = RuntimeGetMovieFromResource(128);
  qvkit::Log(movie ? "resource movie" : "no resource movie");
  mediaMovieSetter(gPlayer, 0, movie);
  RuntimeUnlockObject(movie);
  MoviePlayerAutoPlaySetter(gPlayer, 1);
  AddControl(window, "Player", gPlayer);
}

// The control's window: the first hosted pane's child.
void* ControlWindow() {
  void* pane = FindWindowExA(WindowToWindowPtr(gWindow), nullptr, "QV_CanvasPane", nullptr);
  // A null parent would make FindWindowExA search the top-level windows, so the control is looked
  // for only inside a pane that was found.
  return pane ? FindWindowExA(pane, nullptr, "QVTestControlWindow", nullptr) : nullptr;
}

void Step(RuntimeObject*) {
  switch (++gStep) {
    case 1: {
      void* control = ControlWindow();
      qvkit::Log(control ? "clicking the control" : "no control window");
      // The position packs y above x: 6 << 16 | 5 is 0x60005, a click at x 5, y 6, with 1 for the
      // left button held. Posting lets this step return before the click is handled.
      if (control) PostMessageA(control, kLeftButtonDown, 1, 6 << 16 | 5);
      break;
    }
    case 2: {
      QVStringRecord* url = Text("http://localhost/clip.wmv");
      RuntimeObject* movie = openURLMovie(url);
      RuntimeUnlockString(url);
      // AutoPlay is still on from CreateControls, so it has to be switched off before the new
      // movie is set.
      MoviePlayerAutoPlaySetter(gPlayer, 0);
      qvkit::Log("URL movie");
      mediaMovieSetter(gPlayer, 0, movie);
      RuntimeUnlockObject(movie);
      break;
    }
    default: QV_ApplicationQuit(0);
  }
}

// The window comes first, so that its controls can be there when the timer's steps look for them.
void Open(RuntimeObject*) {
  gWindow = qvkit::OpenWindow(gWindowClass);
  gTimer = qvkit::StartTimer(gStepTimer, TimerObject::kMultiple, 300);
}

void Close(RuntimeObject*) {
  qvkit::Log("Close");
  RuntimeUnlockObject(gTimer);
  RuntimeUnlockObject(gPlayer);
  RuntimeUnlockObject(gWindow);
}

// The length of each table is passed on as a plain number, so a handler added here needs its count
// raised in QV_MAIN.
const qvkit::Handler kWindowHandlers[] = {QVKIT_ON("Layout", Layout), QVKIT_ON("CreateControls", CreateControls)};
const qvkit::Handler kHostHandlers[] = {QVKIT_ON("EventTriggered", EventTriggered)};
const qvkit::Handler kPlayerHandlers[] = {QVKIT_ON("Play", Play), QVKIT_ON("Stop", Stop)};
const qvkit::Handler kTimerHandlers[] = {QVKIT_ON("Action", Step)};
const qvkit::Handler kAppHandlers[] = {QVKIT_ON("Open", Open), QVKIT_ON("Close", Close)};

}  // namespace

// Base classes are given by name, so the framework classes must exist before the subclasses are
// made, and the subclasses before Open uses them.
QV_MAIN {
  qvkit::MakeFrameworkClasses();
  gWindowClass = qvkit::MakeSubclass({"HostWindow", "Window", kWindowHandlers, 2, 0, nullptr});
  gHostClass = qvkit::MakeSubclass({"Host", "OLEContainer", kHostHandlers, 1, 0, nullptr});
  gPlayerClass = qvkit::MakeSubclass({"Player", "MoviePlayer", kPlayerHandlers, 2, 0, nullptr});
  gStepTimer = qvkit::MakeSubclass({"StepTimer", "Timer", kTimerHandlers, 1, 0, nullptr});
  return qvkit::RunApplication(qvkit::MakeAppClass(kAppHandlers, 2), qvkit::NoInitialization);
}
