/*
 * Builds a set of window, control, menu and text classes for tests, along with subclasses whose
 * event handlers report to a script. Most handlers add a line of the form "name event" to
 * gScript.log and then call the matching callback if the test has set one. TheViewClasses makes
 * the classes on first use, and the NewTest functions make objects of them. A new window or
 * container gets its title and bounds through gPending, which its Layout handler reads. Tests read
 * the result with LogText or TakeLogLines and start afresh with ResetScript.
 */
#include "support/ViewClasses.h"

#include <cstring>
#include <initializer_list>
#include <utility>

#include "app/AppState.h"
#include "app/application/ApplicationFields.h"
#include "app/menus/MenuItemClass.h"
#include "app/menus/MenuItemExports.h"
#include "app/menus/MenuItemImp.h"
#include "app/screens/Screens.h"
#include "app/standard/StandardMenuItems.h"
#include "core/containers/StringMap.h"
#include "app/views/WindowAccessors.h"
#include "app/views/WindowFields.h"
#include "app/windows/WindowClasses.h"
#include "controls/canvas/Canvas.h"
#include "controls/container/ContainerHost.h"
#include "controls/control/Control.h"
#include "controls/pushbutton/PushButtonExports.h"
#include "controls/pushbutton/PushButtonFields.h"
#include "graphics/GraphicsTestClasses.h"
#include "graphics/drawing/GraphicsObject.h"
#include "graphics/pictures/Picture.h"
#include "support/Delivery.h"
#include "textedit/editcontrols/EditControls.h"
#include "textedit/editcontrols/EditFields.h"
#include "textedit/styled/StyledTextExports.h"
#include "textedit/styled/StyledTextFields.h"

namespace {

// The one script that all handlers share. Callbacks a test leaves unset are skipped, so an object
// can be used without any script.
ViewScript gScript;

// Values on their way from NewTestWindow or NewTestContainer to OnLayout. A title that is not null
// marks them as waiting. There is room for one window only, and the title is a borrowed pointer
// that must stay valid until Layout runs.
struct PendingWindow {
  const char* title;
  Rect16 bounds;
  int32_t frame;
} gPending;

std::string NameOf(RuntimeObject* object) {
  // Whatever is not a control is read as a window, so only controls, windows and containers may
  // come here. Menu items have other fields, which is why OnItemAction builds its own log line.
  if (ControlFields* control = ClassRefIsa(object, ControlClassRef()) ? ControlFieldsOf(object) : nullptr) {
    MORVstring name(control->name);
    return std::string(reinterpret_cast<const char*>(name.DataPtr()), name.ByteLength());
  }
  MORVstring title(WindowFieldsOf(object)->title);
  return std::string(reinterpret_cast<const char*>(title.DataPtr()), title.ByteLength());
}

void Log(RuntimeObject* object, const std::string& event) { gScript.log.push_back(NameOf(object) + " " + event); }

// Lays out the event table as the base's slots followed by the class's own, and names only the own
// ones. Window has 33 events, so ContainerControl's GotFocus and LostFocus take slots 33 and 34 of
// 35. `size` is the whole object, header and base fields included, and the names are kept as
// pointers, so they must outlive the class.
RuntimeClass* MakeClass(const char* name, RuntimeClass* base, std::initializer_list<const char*> own,
                        uint32_t size) {
  uint32_t inherited = base ? base->events.count : 0;
  RuntimeClass* cls = RuntimeNewClass(base, 0, 0, inherited + static_cast<uint32_t>(own.size()), 0, 0, 0);
  cls->name = name;
  cls->size = size;
  uint32_t position = inherited;
  for (const char* event : own) cls->events.items[position++].member.name = event;
  return cls;
}

// Finds the slot by name, inherited ones included, and sets every slot that matches. A name the
// class does not have is passed over silently, so a misspelt event shows up only as a handler that
// never runs.
void SetHandler(RuntimeClass* cls, const char* event, void* handler) {
  for (uint32_t i = 0; i < cls->events.count; ++i) {
    const char* name = cls->events.items[i].member.name;
    if (name && std::strcmp(name, event) == 0) cls->events.items[i].handler = handler;
  }
}

// Handlers of the scripted classes.
void OnLayout(RuntimeObject* window) {
  WindowFields* fields = WindowFieldsOf(window);
  // The waiting values go in before the Log call, because Log reads the window's title for its
  // line.
  if (gPending.title) {
    fields->title = MORVstring(gPending.title, kEncodingUTF8).Detach();
    fields->bounds = gPending.bounds;
    fields->frame = gPending.frame;
    fields->visible = fields->closeBox = fields->growIcon = fields->menusVisible = 1;
    // Clearing the title marks the values as used, so a window that the layout callback creates
    // does not take them too.
    gPending.title = nullptr;
  }
  Log(window, "Layout");
  if (gScript.layout) gScript.layout(window);
}
void OnCreateControls(RuntimeObject* window) {
  Log(window, "CreateControls");
  if (gScript.createControls) gScript.createControls(window);
}
void OnOpen(RuntimeObject* object) {
  Log(object, "Open");
  if (gScript.open) gScript.open(object);
}
// A handler receives the object but not which event it serves, so the event's name is a template
// argument and each name gives a function of its own.
template <const char* Event>
void OnPlain(RuntimeObject* object) {
  Log(object, Event);
}
// Activation is logged only when the test asks for it through logActivation; there is no callback
// for it.
template <const char* Event>
void OnActivation(RuntimeObject* window) {
  if (gScript.logActivation) Log(window, Event);
}
void OnAddMenuHandlers(RuntimeObject* window, RuntimeObject*) { Log(window, "AddMenuHandlers"); }
// The close is cancelled only if the test set a callback and it returns true; without one the
// answer is 0. OnKeyDown, OnMouseDown and OnItemAction answer in the same way. The line is logged
// before the callback runs, so anything the callback logs comes after it.
uint8_t OnCancelClose(RuntimeObject* window, uint8_t appQuitting) {
  Log(window, "CancelClose");
  return gScript.cancelClose && gScript.cancelClose(window, appQuitting != 0);
}
uint8_t OnKeyDown(RuntimeObject* window, StringRecord* key) {
  MORVstring text(key);
  Log(window, "KeyDown " + std::string(reinterpret_cast<const char*>(text.DataPtr()), text.ByteLength()));
  return gScript.keyDown && gScript.keyDown(window, key);
}
// Coordinates are logged as they arrive, so a press at 12, 7 on a control named Box gives "Box
// MouseDown 12,7".
uint8_t OnMouseDown(RuntimeObject* object, int32_t x, int32_t y) {
  Log(object, "MouseDown " + std::to_string(x) + "," + std::to_string(y));
  return gScript.mouseDown && gScript.mouseDown(object, x, y);
}
void OnMouseUp(RuntimeObject* object, int32_t x, int32_t y) {
  Log(object, "MouseUp " + std::to_string(x) + "," + std::to_string(y));
}
// Silent unless the test sets logMoves.
void OnMouseMove(RuntimeObject* object, int32_t x, int32_t y) {
  if (gScript.logMoves) Log(object, "MouseMove " + std::to_string(x) + "," + std::to_string(y));
}
// Paints leave no line in the log; a test that wants to count them must do so in its callback.
void OnPaint(RuntimeObject* object, RuntimeObject* graphics, RuntimeObject* areas) {
  if (gScript.paint) gScript.paint(object, graphics, areas);
}
void OnAction(RuntimeObject* button) {
  Log(button, "Action");
  if (gScript.action) gScript.action(button);
}
// Drag events are not logged either. DragEnter and DragOver ask the same dragAnswer callback, and
// the answer is 0 when it is not set.
uint8_t OnDragEnter(RuntimeObject* window, RuntimeObject*, int32_t) {
  return gScript.dragAnswer ? gScript.dragAnswer(window) : 0;
}
uint8_t OnDragOver(RuntimeObject* window, int32_t, int32_t, RuntimeObject*, int32_t) {
  return gScript.dragAnswer ? gScript.dragAnswer(window) : 0;
}

void OnDropObject(RuntimeObject* canvas, RuntimeObject* item, int32_t) {
  Log(canvas, "DropObject");
  if (gScript.dropObject) gScript.dropObject(canvas, item);
}

// The line starts with the item's text instead of a control name or window title: an item that
// reads Save logs "Save Action".
uint8_t OnItemAction(RuntimeObject* item) {
  MORVstring text = MenuImpOf(item)->Text();
  gScript.log.push_back(std::string(reinterpret_cast<const char*>(text.DataPtr()), text.ByteLength()) + " Action");
  return gScript.itemAction && gScript.itemAction(item);
}

void OnTextChange(RuntimeObject* control) {
  Log(control, "TextChange");
  if (gScript.textChange) gScript.textChange(control);
}
// Used for the edit controls' SelChange and EnableMenuItems, which are logged only when
// logSelection is set.
template <const char* Event>
void OnSelection(RuntimeObject* control) {
  if (gScript.logSelection) Log(control, Event);
}
// Text and position both go into the line: text "ab" at position 2 on a control named Edit gives
// "Edit ValidationError ab 2".
void OnValidationError(RuntimeObject* control, StringRecord* text, int32_t position) {
  MORVstring shown(text);
  Log(control, "ValidationError " + std::string(reinterpret_cast<const char*>(shown.DataPtr()), shown.ByteLength()) +
                   " " + std::to_string(position));
}

// Stands in the application's guard method. It calls the function with nothing around it, so a C++
// exception thrown inside reaches the guard's caller.
void CallStraightThrough(RuntimeObject*, void (*function)()) { function(); }

// What the program's StyleRun constructor and StyledTextPrinter destructor do.
void StyleRunConstructor(RuntimeObject* run) { StyleRunQVConstructor(run, nullptr); }
void StyledTextPrinterDestructor(RuntimeObject* printer) {
  RuntimeUnlockObject(StyledFieldsOf<StyledTextPrinterFields>(printer)->dest);
}

void ConstructRect(RuntimeObject* rect, int32_t left, int32_t top, int32_t width, int32_t height) {
  *TestRectOf(rect) = TestRect{left, top, width, height};
}

// Template arguments of type const char* must point to objects with static storage, and a string
// literal is not allowed there, hence these named arrays.
constexpr char kSetupBindings[] = "SetupBindings", kClose[] = "Close", kMoved[] = "Moved",
               kResized[] = "Resized", kActivate[] = "Activate", kDeactivate[] = "Deactivate",
               kMinimize[] = "Minimize", kMaximize[] = "Maximize", kRestore[] = "Restore",
               kContentsChanged[] = "ContentsChanged", kMouseEnter[] = "MouseEnter",
               kMouseExit[] = "MouseExit", kResizing[] = "Resizing", kGotFocus[] = "GotFocus",
               kLostFocus[] = "LostFocus", kEnableMenuItems[] = "EnableMenuItems";

// Serves both TestWindow and TestContainer, so it names only events that Window declares. Some of
// Window's events, such as KeyUp and MouseWheel, are left without a handler here.
void ScriptWindowEvents(RuntimeClass* cls) {
  SetHandler(cls, "Layout", reinterpret_cast<void*>(OnLayout));
  SetHandler(cls, "CreateControls", reinterpret_cast<void*>(OnCreateControls));
  SetHandler(cls, "AddMenuHandlers", reinterpret_cast<void*>(OnAddMenuHandlers));
  SetHandler(cls, "SetupBindings", reinterpret_cast<void*>(OnPlain<kSetupBindings>));
  SetHandler(cls, "Open", reinterpret_cast<void*>(OnOpen));
  SetHandler(cls, "Close", reinterpret_cast<void*>(OnPlain<kClose>));
  SetHandler(cls, "CancelClose", reinterpret_cast<void*>(OnCancelClose));
  SetHandler(cls, "KeyDown", reinterpret_cast<void*>(OnKeyDown));
  SetHandler(cls, "MouseDown", reinterpret_cast<void*>(OnMouseDown));
  SetHandler(cls, "MouseUp", reinterpret_cast<void*>(OnMouseUp));
  SetHandler(cls, "MouseMove", reinterpret_cast<void*>(OnMouseMove));
  SetHandler(cls, "Paint", reinterpret_cast<void*>(OnPaint));
  SetHandler(cls, "Moved", reinterpret_cast<void*>(OnPlain<kMoved>));
  SetHandler(cls, "Resized", reinterpret_cast<void*>(OnPlain<kResized>));
  SetHandler(cls, "Activate", reinterpret_cast<void*>(OnActivation<kActivate>));
  SetHandler(cls, "Deactivate", reinterpret_cast<void*>(OnActivation<kDeactivate>));
  SetHandler(cls, "Minimize", reinterpret_cast<void*>(OnPlain<kMinimize>));
  SetHandler(cls, "Maximize", reinterpret_cast<void*>(OnPlain<kMaximize>));
  SetHandler(cls, "Restore", reinterpret_cast<void*>(OnPlain<kRestore>));
  SetHandler(cls, "ContentsChanged", reinterpret_cast<void*>(OnPlain<kContentsChanged>));
  SetHandler(cls, "DragEnter", reinterpret_cast<void*>(OnDragEnter));
  SetHandler(cls, "DragOver", reinterpret_cast<void*>(OnDragOver));
}

constexpr char kSelChange[] = "SelChange";

// Expects a class made from one of the edit classes: KeyDown and DropObject come from RectControl,
// the others from the edit class itself.
void ScriptEditEvents(RuntimeClass* cls) {
  SetHandler(cls, "GotFocus", reinterpret_cast<void*>(OnPlain<kGotFocus>));
  SetHandler(cls, "LostFocus", reinterpret_cast<void*>(OnPlain<kLostFocus>));
  SetHandler(cls, "MouseDown", reinterpret_cast<void*>(OnMouseDown));
  SetHandler(cls, "MouseUp", reinterpret_cast<void*>(OnMouseUp));
  SetHandler(cls, "SelChange", reinterpret_cast<void*>(OnSelection<kSelChange>));
  SetHandler(cls, "TextChange", reinterpret_cast<void*>(OnTextChange));
  SetHandler(cls, "EnableMenuItems", reinterpret_cast<void*>(OnSelection<kEnableMenuItems>));
  SetHandler(cls, "ValidationError", reinterpret_cast<void*>(OnValidationError));
  SetHandler(cls, "KeyDown", reinterpret_cast<void*>(OnKeyDown));
  SetHandler(cls, "DropObject", reinterpret_cast<void*>(OnDropObject));
}

// The part that the canvas, the button and the edit controls have in common. Mouse presses are not
// among them, because RectControl does not declare MouseDown; the classes that log presses add
// that handler themselves.
void ScriptControlEvents(RuntimeClass* cls) {
  SetHandler(cls, "Open", reinterpret_cast<void*>(OnOpen));
  SetHandler(cls, "Close", reinterpret_cast<void*>(OnPlain<kClose>));
  SetHandler(cls, "MouseEnter", reinterpret_cast<void*>(OnPlain<kMouseEnter>));
  SetHandler(cls, "MouseExit", reinterpret_cast<void*>(OnPlain<kMouseExit>));
  SetHandler(cls, "MouseMove", reinterpret_cast<void*>(OnMouseMove));
}

// Each base is made before the classes built on it, since MakeClass reads the base's event count
// and several sizes are taken from the base.
ViewClasses MakeViewClasses() {
  ViewClasses c;
  constexpr uint32_t kHeader = sizeof(RuntimeObject);
  c.window = MakeClass("Window", nullptr,
                       {"Layout", "CreateControls", "AddMenuHandlers", "SetupBindings", "Open", "Close",
                        "CancelClose", "KeyDown", "KeyUp", "MouseMove", "MouseEnter", "MouseExit", "Paint",
                        "MouseDown", "MouseDrag", "MouseUp", "EnableMenuItems", "Resized", "Resizing",
                        "Moved", "DropObject", "Activate", "Deactivate", "Minimize", "Maximize", "Restore",
                        "MouseWheel", "ConstructContextualMenu", "ContextualMenuAction", "DragEnter",
                        "DragExit", "DragOver", "ContentsChanged"},
                       kHeader + sizeof(WindowFields));
  c.window->destructor = RuntimeViewDestructor;
  // The container adds events but no fields, so it keeps the window's size.
  c.container = MakeClass("ContainerControl", c.window, {"GotFocus", "LostFocus"}, c.window->size);
  c.control = MakeClass("Control", nullptr, {"CreatePane", "Open", "Close"}, kHeader + sizeof(ControlFields));
  c.control->initializer = RuntimeControlInitializer;
  c.control->finalizer = RuntimeControlFinalizer;
  // RectControl adds no fields. Canvas, PushButton and the edit classes, which derive from it, can
  // therefore count their own fields from c.control->size.
  c.rectControl = MakeClass("RectControl", c.control,
                            {"MouseMove", "MouseEnter", "MouseExit", "DropObject", "MouseWheel",
                             "ConstructContextualMenu", "ContextualMenuAction", "DragEnter", "DragExit",
                             "DragOver", "KeyDown", "KeyUp"},
                            c.control->size);
  c.canvas = MakeClass("Canvas", c.rectControl,
                       {"Paint", "GotFocus", "LostFocus", "MouseDown", "MouseDrag", "MouseUp",
                        "EnableMenuItems", "DoubleClick", "Activate", "Deactivate"},
                       c.control->size + sizeof(CanvasFields));
  c.canvas->initializer = RuntimeCanvasInitializer;
  c.canvas->destructor = RuntimeCanvasDestructor;
  // CreatePane is declared by Control; each concrete kind of control puts its own function into
  // that inherited slot.
  SetHandler(c.canvas, "CreatePane", reinterpret_cast<void*>(CanvasCreatePane));
  c.embeddedWindowControl = MakeClass("EmbeddedWindowControl", c.canvas, {}, c.canvas->size);
  c.embeddedWindowControl->initializer = EmbeddedWindowControlInitializer;
  c.embeddedWindowControl->finalizer = EmbeddedWindowControlFinalizer;
  c.pushButton = MakeClass("PushButton", c.rectControl, {"Action", "MouseDown", "MouseUp", "GotFocus", "LostFocus"},
                           c.control->size + sizeof(PushButtonFields));
  c.pushButton->destructor = PushButtonDestructor;
  SetHandler(c.pushButton, "CreatePane", reinterpret_cast<void*>(PushButtonCreatePane));
  // One row for each kind of edit control. The kinds share events, fields and destructor and
  // differ in name and pane function; the two pointers say which members of `c` receive the plain
  // class and its scripted subclass.
  struct EditKind {
    const char* name;
    const char* testName;
    void (*createPane)(RuntimeObject*);
    RuntimeClass** cls;
    RuntimeClass** testCls;
  };
  for (const EditKind& kind : {EditKind{"EditField", "TestEditField", EditCreatePane, &c.editField, &c.testEditField},
                               EditKind{"TextField", "TestTextField", TextFieldCreatePane, &c.textField, &c.testTextField},
                               EditKind{"TextArea", "TestTextArea", TextAreaCreatePane, &c.textArea, &c.testTextArea}}) {
    RuntimeClass* cls = MakeClass(kind.name, c.rectControl,
                                  {"GotFocus", "LostFocus", "MouseDown", "MouseUp", "SelChange", "TextChange",
                                   "EnableMenuItems", "ValidationError"},
                                  c.control->size + sizeof(EditFields));
    cls->destructor = RuntimeEditDestructor;
    SetHandler(cls, "CreatePane", reinterpret_cast<void*>(kind.createPane));
    *kind.cls = cls;
    *kind.testCls = MakeClass(kind.testName, cls, {}, cls->size);
    // Only the test class gets the logging handlers; the plain class keeps just its CreatePane.
    ScriptControlEvents(*kind.testCls);
    ScriptEditEvents(*kind.testCls);
  }
  c.testWindow = MakeClass("TestWindow", c.window, {}, c.window->size);
  ScriptWindowEvents(c.testWindow);
  c.testContainer = MakeClass("TestContainer", c.container, {}, c.container->size);
  ScriptWindowEvents(c.testContainer);
  // Adds to the shared window events the ones logged for containers alone. GotFocus and LostFocus
  // do not exist on Window at all; the other four do, but TestWindow does not log them.
  SetHandler(c.testContainer, "MouseEnter", reinterpret_cast<void*>(OnPlain<kMouseEnter>));
  SetHandler(c.testContainer, "MouseExit", reinterpret_cast<void*>(OnPlain<kMouseExit>));
  SetHandler(c.testContainer, "Resizing", reinterpret_cast<void*>(OnPlain<kResizing>));
  SetHandler(c.testContainer, "GotFocus", reinterpret_cast<void*>(OnPlain<kGotFocus>));
  SetHandler(c.testContainer, "LostFocus", reinterpret_cast<void*>(OnPlain<kLostFocus>));
  SetHandler(c.testContainer, "EnableMenuItems", reinterpret_cast<void*>(OnPlain<kEnableMenuItems>));
  c.testCanvas = MakeClass("TestCanvas", c.canvas, {}, c.canvas->size);
  ScriptControlEvents(c.testCanvas);
  SetHandler(c.testCanvas, "Paint", reinterpret_cast<void*>(OnPaint));
  SetHandler(c.testCanvas, "MouseDown", reinterpret_cast<void*>(OnMouseDown));
  SetHandler(c.testCanvas, "MouseUp", reinterpret_cast<void*>(OnMouseUp));
  SetHandler(c.testCanvas, "DropObject", reinterpret_cast<void*>(OnDropObject));
  c.testButton = MakeClass("TestButton", c.pushButton, {}, c.pushButton->size);
  ScriptControlEvents(c.testButton);
  SetHandler(c.testButton, "Action", reinterpret_cast<void*>(OnAction));
  c.menuItem = MakeClass("MenuItem", nullptr, {"Action", "EnableMenu"}, kHeader + sizeof(MenuItemFields));
  c.menuItem->initializer = MenuItemInitializer;
  c.menuItem->finalizer = MenuItemFinalizer;
  c.menuBar = MakeClass("MenuBar", c.menuItem, {}, c.menuItem->size);
  c.menuBar->initializer = MenuBarInitializer;
  // Declares Action a second time: slots 0 and 1 are MenuItem's Action and EnableMenu, and slot 2
  // is the new Action. The handler goes straight into slot 0, the inherited one, whereas
  // SetHandler would fill both slots of that name. PrefsMenuItem below is built the same way.
  c.quitMenuItem = MakeClass("QuitMenuItem", c.menuItem, {"Action"}, c.menuItem->size);
  c.quitMenuItem->events.items[0].handler = reinterpret_cast<void*>(QuitMenuAction);
  c.prefsMenuItem = MakeClass("PrefsMenuItem", c.menuItem, {"Action"}, c.menuItem->size);
  c.prefsMenuItem->events.items[0].handler = reinterpret_cast<void*>(PrefsMenuAction);
  c.testItem = MakeClass("TestItem", c.menuItem, {}, c.menuItem->size);
  SetHandler(c.testItem, "Action", reinterpret_cast<void*>(OnItemAction));
  // Made without MakeClass, which passes a method count of 0, because this class needs a method
  // slot for the guard below. The 10 is the number of names in appEvents and the limit of the loop
  // over them, so all three change together.
  c.application = RuntimeNewClass(nullptr, 1, 0, 10, 0, 0, 0);
  c.application->name = "Application";
  c.application->size = sizeof(ApplicationFields);
  const char* appEvents[] = {"Open", "Close", "EnableMenuItems", "NewDocument", "OpenDocument",
                             "HandleAppleEvent", "Activate", "Deactivate", "UnhandledException", "CancelClose"};
  for (uint32_t i = 0; i < 10; ++i) c.application->events.items[i].member.name = appEvents[i];
  c.styledText = MakeClass("StyledText", nullptr, {}, kHeader + sizeof(StyledTextFields));
  c.styledText->initializer = StyledTextClassInitializer;
  c.styledText->finalizer = StyledTextClassFinalizer;
  c.styleRun = MakeClass("StyleRun", nullptr, {}, kHeader + sizeof(StyleRunFields));
  c.styleRun->initializer = StyleRunConstructor;
  c.styleRun->destructor = StyleRunQVDestructor;
  c.range = MakeClass("Range", nullptr, {}, kHeader + sizeof(RangeFields));
  c.paragraph = MakeClass("Paragraph", c.range, {}, kHeader + sizeof(ParagraphFields));
  c.styledTextPrinter = MakeClass("StyledTextPrinter", nullptr, {}, kHeader + sizeof(StyledTextPrinterFields));
  c.styledTextPrinter->destructor = StyledTextPrinterDestructor;
  RuntimeMethodEntry& guard = c.application->methods.items[0];
  guard.member.name = "_CallFunctionWithExceptionHandling";
  guard.signature = "%%p";
  guard.function = reinterpret_cast<void*>(CallStraightThrough);
  c.rect = RuntimeNewClass(nullptr, 1, 0, 0, 0, 0, 0);
  c.rect->name = "Morvane.Rect";
  c.rect->size = kHeader + sizeof(TestRect);
  RuntimeMethodEntry& constructor = c.rect->methods.items[0];
  constructor.member.name = "Constructor";
  constructor.member.attributes = RuntimeClassMember::kPublic;
  // The four i4 stand for ConstructRect's four int32_t arguments, in the order left, top, width,
  // height. Signature and function must change together.
  constructor.signature = "%%i4i4i4i4";
  constructor.function = reinterpret_cast<void*>(ConstructRect);
  return c;
}

}  // namespace

// The lambda runs on the first call only, and every later call returns the same classes. The
// window, graphics and screen classes are set up before the ones made here.
const ViewClasses& TheViewClasses() {
  static ViewClasses classes = [] {
    RegisterWindowClasses();
    EnsureGraphicsClasses();
    EnsureScreenClass();
    return MakeViewClasses();
  }();
  return classes;
}

ViewScript& Script() { return gScript; }
// Replaces the whole script, so the log, the callbacks and the logging switches all go back to
// their defaults. gPending is not touched.
void ResetScript() { gScript = ViewScript(); }

// Joins the lines, each ended by a newline, and leaves the log as it is. An empty log gives an
// empty string.
std::string LogText() {
  std::string text;
  for (const std::string& line : gScript.log) text += line + "\n";
  return text;
}

void ClearLog() { ClearDelivered(gScript.log); }

// DeliverQueued runs first, so lines logged during that call are part of the result. The log is
// left empty, and a second call returns only what came in between.
std::vector<std::string> TakeLogLines() {
  DeliverQueued();
  return std::exchange(gScript.log, {});
}

// Compares the end of the line, with the space before the event as part of the match. "Edit
// GotFocus" has 13 characters and " GotFocus" has 9, so the comparison starts at 4. The size check
// comes first because the subtraction would wrap around on a shorter line.
bool IsFocusMove(const std::string& line) {
  for (const char* event : {" GotFocus", " LostFocus"}) {
    size_t length = std::strlen(event);
    if (line.size() >= length && line.compare(line.size() - length, length, event) == 0) return true;
  }
  return false;
}

// Focus lines are only left out of the returned text; they stay in the log.
std::string LogTextWithoutFocusMoves() {
  std::string text;
  for (const std::string& line : gScript.log)
    if (!IsFocusMove(line)) text += line + "\n";
  return text;
}

MORVstring Text(const char* text) { return MORVstring(text, kEncodingUTF8); }

// A null `name` leaves the item's name unset, and a null `menu` leaves the item outside any menu.
// The strings are temporaries that live until the end of each call, so their records must not be
// used after it.
RuntimeObject* NewTestItem(RuntimeClass* cls, const char* text, const char* name, RuntimeObject* menu) {
  RuntimeObject* item = RuntimeNewObject(cls);
  RuntimeMenuItemTextSetter(item, 0, Text(text).Record());
  if (name) RuntimeMenuItemNameSetter(item, 0, Text(name).Record());
  if (menu) RuntimeMenuItemAppend(menu, item);
  return item;
}

RuntimeObject* RegisterTestApplication() {
  RuntimeObject* app = RuntimeNewObject(TheViewClasses().application);
  SetApplicationObject(app);
  return app;
}

// The application object is unset first, so that it no longer points to an object being taken
// apart. The class made here is given no destructor or finalizer, so the menu bar and the menu
// handlers are let go by hand, before the application itself.
void UnregisterTestApplication(RuntimeObject* app) {
  SetApplicationObject(nullptr);
  ApplicationFields* fields = AsApplication(app);
  RuntimeUnlockObject(fields->menuBar);
  fields->menuBar = nullptr;
  delete fields->menuHandlers;
  fields->menuHandlers = nullptr;
  RuntimeUnlockObject(app);
}

RuntimeObject* NewTestWindow(const char* title, int32_t left, int32_t top, int32_t width, int32_t height,
                             int32_t frame) {
  // Must be filled before the window is created, since Layout picks it up. MakeRect16 takes top,
  // left, bottom, right: left 10, top 20, width 100 and height 50 become 20, 10, 70, 110.
  gPending = {title, MakeRect16(top, left, top + height, left + width), frame};
  RuntimeObject* window = RuntimeNewObject(TheViewClasses().testWindow);
  RuntimeCreateWindow(window);
  WindowDefaultConstructor(window);
  return window;
}

RuntimeObject* NewTestContainer(const char* title, int32_t width, int32_t height) {
  // A container starts at the origin with frame 0: width 100 and height 50 become 0, 0, 50, 100.
  gPending = {title, MakeRect16(0, 0, height, width), 0};
  RuntimeObject* container = RuntimeNewObject(TheViewClasses().testContainer);
  RuntimeCreateWindow(container);
  WindowDefaultConstructor(container);
  return container;
}

// Controls need no pending values, as their fields can be written as soon as the object exists.
// The control is not attached to a window here; that is left to the caller.
RuntimeObject* NewTestControl(RuntimeClass* cls, const char* name, int32_t left, int32_t top,
                              int32_t width, int32_t height) {
  RuntimeObject* control = RuntimeNewObject(cls);
  ControlFields* fields = ControlFieldsOf(control);
  fields->name = MORVstring(name, kEncodingUTF8).Detach();
  fields->bounds = MakeRect16(top, left, top + height, left + width);
  fields->visible = fields->enabled = fields->tabStop = 1;
  return control;
}

// Makes the class on the first call and does nothing afterwards, so a test may call it before or
// after TheViewClasses, which calls it too.
void EnsureScreenClass() {
  static RuntimeClass* screen = [] {
    RuntimeClass* cls = RuntimeNewClass(nullptr, 0, 0, 0, 0, 0, 0);
    cls->name = "Screen";
    cls->size = sizeof(RuntimeObject) + sizeof(ScreenFields);
    return cls;
  }();
  (void)screen;
}

// Opens the file's own MakeClass to tests that need further classes. The same rules hold: `size`
// must cover the base's fields as well as the new ones, and the names must outlive the class.
RuntimeClass* MakeTestClass(const char* name, RuntimeClass* base, std::initializer_list<const char*> own,
                            uint32_t size) {
  return MakeClass(name, base, own, size);
}

void SetTestHandler(RuntimeClass* cls, const char* event, void* handler) { SetHandler(cls, event, handler); }

// Lets handlers written in a test add lines of the same form. The object must be a control, window
// or container, as its name is looked up in the same way.
void LogEvent(RuntimeObject* object, const std::string& event) { Log(object, event); }
