// The first sample application: it opens, builds a greeting from strings and
// shows the window "Hello" with a File menu, a canvas showing a picture it
// filled, a list box of three rows and a button "Quit". The button, the File menu's Quit item (also
// Ctrl+Q), the close box (the application closes with its last window) or a
// one-shot timer after three seconds (QVSAMPLE_QUIT_MS milliseconds when that
// is set) end it, and it says goodbye on its way out.
// Each step prints a line; the program ends with exit code 0.
#include "qvclasskit.h"

extern "C" {
QVStringRecord* StringFromCString(const char* text);
QVStringRecord* StringLeft(QVStringRecord* text, int32_t count);
QVStringRecord* StringMid3(QVStringRecord* text, int32_t start, int32_t length);
QVStringRecord* RuntimeAddString(QVStringRecord* a, QVStringRecord* b);
void RuntimeListInitialValueSetter(RuntimeObject* list, int32_t unread, QVStringRecord* value);
void listDefaultRowHeightSetter(RuntimeObject* list, int32_t unread, int32_t value);
uint32_t __stdcall GetEnvironmentVariableA(const char* name, char* value, uint32_t size);
}

namespace {

constexpr int32_t kDefaultQuitMs = 3000;

RuntimeClass* gQuitTimer;
RuntimeClass* gHelloWindow;
RuntimeClass* gPictureCanvas;
RuntimeClass* gGreetingList;
RuntimeClass* gQuitButton;
RuntimeClass* gQuitItem;
RuntimeObject* gTimer;   // the application keeps its timer, window and menu bar, as properties would
RuntimeObject* gWindow;
RuntimeObject* gMenuBar;

int32_t QuitDelay() {
  char text[16];
  uint32_t length = GetEnvironmentVariableA("QVSAMPLE_QUIT_MS", text, sizeof text);
  if (length == 0 || length >= sizeof text) return kDefaultQuitMs;
  int32_t value = 0;
  for (uint32_t i = 0; i < length && text[i] >= '0' && text[i] <= '9'; ++i) value = value * 10 + (text[i] - '0');
  return value > 0 ? value : kDefaultQuitMs;
}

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

// A blue picture with a yellow square in it.
RuntimeObject* FilledPicture() {
  RuntimeObject* picture = newPicture(160, 100, 32);
  RuntimeObject* g = pictureGraphicsGetter(picture);
  graphicsForeColorSetter(g, 0x003060C0);
  RuntimeGraphicsFillRect(g, 0, 0, 160, 100);
  graphicsForeColorSetter(g, 0x00F0D020);
  RuntimeGraphicsFillRect(g, 55, 25, 50, 50);
  RuntimeUnlockObject(g);
  return picture;
}

void Layout(RuntimeObject* window) {
  QVStringRecord* title = StringFromCString("Hello");
  windowTitleSetter(window, 0, title);
  RuntimeUnlockString(title);
  WindowMove(window, 120, 120, 320, 200);
  windowCloseBoxSetter(window, 0, 1);
  windowBackColorSetter(window, 0, 0x00E8F0E0);
  windowHasBackColorSetter(window, 0, 1);
  WindowVisibleSetter(window, 0, 1);
  windowMenusVisibleSetter(window, 0, 1);
  WindowMenuBarSetter(window, 0, gMenuBar);
}

void AddControl(RuntimeObject* window, const char* name, RuntimeObject* control) {
  QVStringRecord* text = StringFromCString(name);
  WindowAddControl(window, text, control);
  RuntimeUnlockString(text);
  RuntimeUnlockObject(control);
}

void CreateControls(RuntimeObject* window) {
  RuntimeObject* canvas = qvkit::NewControl(gPictureCanvas, 20, 20, 160, 100);
  RuntimeObject* picture = FilledPicture();
  canvasBackdropSetter(canvas, 0, picture);
  RuntimeUnlockObject(picture);
  AddControl(window, "Canvas1", canvas);
  RuntimeObject* list = qvkit::NewControl(gGreetingList, 195, 20, 110, 100);
  listDefaultRowHeightSetter(list, 0, 18);
  QVStringRecord* rows = StringFromCString("Hello\rlist\rworld");
  RuntimeListInitialValueSetter(list, 0, rows);
  RuntimeUnlockString(rows);
  AddControl(window, "List1", list);
  RuntimeObject* button = qvkit::NewControl(gQuitButton, 210, 140, 90, 28);
  QVStringRecord* caption = StringFromCString("Quit");
  pushButtonTitleSetter(button, 0, caption);
  RuntimeUnlockString(caption);
  AddControl(window, "QuitButton", button);
}

void WindowOpen(RuntimeObject*) { qvkit::Log("Window: open"); }
void WindowClose(RuntimeObject*) { qvkit::Log("Window: closed"); }

void QuitClicked(RuntimeObject*) {
  qvkit::Log("Button: quitting");
  QV_ApplicationQuit(0);
}

// Answers false, so that the item's own action quits.
uint8_t MenuQuit(RuntimeObject*) {
  qvkit::Log("Menu: quitting");
  return 0;
}

// File > Quit (Ctrl+Q), on the application's menu bar, which the window shows.
RuntimeObject* BuildMenuBar() {
  RuntimeObject* bar = RuntimeNewObject(qvkit::KitClass("MenuBar"));
  RuntimeObject* file = qvkit::NewMenuItem(qvkit::KitClass("MenuItem"), "File", "FileMenu", nullptr, bar);
  RuntimeUnlockObject(qvkit::NewMenuItem(gQuitItem, "Quit", "FileQuit", "Ctrl+Q", file));
  RuntimeUnlockObject(file);
  return bar;
}

void QuitAction(RuntimeObject*) {
  qvkit::Log("Timer: quitting");
  QV_ApplicationQuit(0);
}

void Open(RuntimeObject* app) {
  SayHello();
  gMenuBar = BuildMenuBar();
  AppMenuBarSetter(app, 0, gMenuBar);
  gWindow = qvkit::OpenWindow(gHelloWindow);
  gTimer = qvkit::StartTimer(gQuitTimer, TimerObject::kSingle, QuitDelay());
}

void Close(RuntimeObject*) {
  qvkit::Log("Close");
  RuntimeUnlockObject(gTimer);
  RuntimeUnlockObject(gWindow);
  RuntimeUnlockObject(gMenuBar);
}
void SayGoodbye() { qvkit::Log("Goodbye"); }
int32_t Initialized() { return 0; }

const qvkit::Handler kTimerHandlers[] = {QVKIT_ON("Action", QuitAction)};
const qvkit::Handler kWindowHandlers[] = {QVKIT_ON("Layout", Layout), QVKIT_ON("CreateControls", CreateControls),
                                          QVKIT_ON("Open", WindowOpen), QVKIT_ON("Close", WindowClose)};
const qvkit::Handler kButtonHandlers[] = {QVKIT_ON("Action", QuitClicked)};
const qvkit::Handler kQuitItemHandlers[] = {QVKIT_ON("Action", MenuQuit)};
const qvkit::Handler kAppHandlers[] = {QVKIT_ON("Open", Open), QVKIT_ON("Close", Close)};

}  // namespace

QV_MAIN {
  qvkit::MakeFrameworkClasses();
  gQuitTimer = qvkit::MakeSubclass({"QuitTimer", "Timer", kTimerHandlers, 1, 0, nullptr});
  gHelloWindow = qvkit::MakeSubclass({"HelloWindow", "Window", kWindowHandlers, 4, 0, nullptr});
  gPictureCanvas = qvkit::MakeSubclass({"PictureCanvas", "Canvas", nullptr, 0, 0, nullptr});
  gGreetingList = qvkit::MakeSubclass({"GreetingList", "Listbox", nullptr, 0, 0, nullptr});
  gQuitButton = qvkit::MakeSubclass({"QuitButton", "PushButton", kButtonHandlers, 1, 0, nullptr});
  gQuitItem = qvkit::MakeSubclass({"FileQuitItem", "QuitMenuItem", kQuitItemHandlers, 1, 0, nullptr});
  RuntimeAddExitHandler(SayGoodbye);
  return qvkit::RunApplication(qvkit::MakeAppClass(kAppHandlers, 2), Initialized);
}
