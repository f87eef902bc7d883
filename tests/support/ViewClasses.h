#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/objects/RuntimeClass.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

// The program's window and control classes, made once for the process as a
// compiled program makes them (fields after the header, events in their
// order, the hooks that generated code wires to the library's exports), and
// test subclasses whose event handlers follow the current script.
struct ViewClasses {
  RuntimeClass* window;
  RuntimeClass* container;
  RuntimeClass* control;
  RuntimeClass* rectControl;
  RuntimeClass* canvas;
  RuntimeClass* embeddedWindowControl;
  RuntimeClass* pushButton;
  RuntimeClass* editField;
  RuntimeClass* textField;
  RuntimeClass* textArea;
  RuntimeClass* testWindow;     // Window with every handler scripted
  RuntimeClass* testContainer;  // ContainerControl with scripted handlers
  RuntimeClass* testCanvas;     // Canvas with scripted handlers
  RuntimeClass* testButton;     // PushButton with scripted handlers
  RuntimeClass* testEditField;  // the edit controls with scripted handlers
  RuntimeClass* testTextField;
  RuntimeClass* testTextArea;
  RuntimeClass* menuItem;
  RuntimeClass* menuBar;
  RuntimeClass* quitMenuItem;
  RuntimeClass* prefsMenuItem;
  RuntimeClass* testItem;       // MenuItem whose Action follows the script
  RuntimeClass* application;    // with the exception guard that calls straight through
  RuntimeClass* styledText;
  RuntimeClass* styleRun;       // its constructor makes the run data
  RuntimeClass* range;
  RuntimeClass* paragraph;
  RuntimeClass* styledTextPrinter;  // its destructor drops the Graphics
  RuntimeClass* rect;           // "Morvane.Rect" of Paint areas
};

// A "Morvane.Rect": left, top, width and height after the header.
struct TestRect {
  int32_t left, top, width, height;
};
inline TestRect* TestRectOf(RuntimeObject* rect) { return reinterpret_cast<TestRect*>(rect + 1); }
const ViewClasses& TheViewClasses();

// What the scripted windows and controls do when their events fire; every
// event is logged as "<name> <Event>", the name being the window's Title or
// the control's Name, except Paint: the display sends it whenever it exposes
// a window, late under load, so a test sees paints through `paint`. A
// window's Activate and Deactivate are logged only when asked: any process
// of the session may take the front window at any moment.
struct ViewScript {
  std::vector<std::string> log;
  std::function<void(RuntimeObject* window)> layout;
  std::function<void(RuntimeObject* window)> createControls;
  std::function<void(RuntimeObject* object)> open;
  std::function<bool(RuntimeObject* window, bool appQuitting)> cancelClose;
  std::function<bool(RuntimeObject* object, int32_t x, int32_t y)> mouseDown;
  std::function<bool(RuntimeObject* window, StringRecord* key)> keyDown;
  std::function<void(RuntimeObject* object, RuntimeObject* graphics, RuntimeObject* areas)> paint;
  std::function<void(RuntimeObject* button)> action;
  std::function<uint8_t(RuntimeObject* object)> dragAnswer;
  // A test canvas's or edit control's DropObject, logged "<Name> DropObject".
  std::function<void(RuntimeObject* canvas, RuntimeObject* item)> dropObject;
  // A test item's Action, logged "<Text> Action"; answers handled.
  std::function<bool(RuntimeObject* item)> itemAction;
  bool logMoves = false;  // MouseMove is logged only when asked
  bool logActivation = false;
  // An edit control's SelChange and EnableMenuItems are logged only when asked.
  bool logSelection = false;
  // An edit control's TextChange, logged "<Name> TextChange".
  std::function<void(RuntimeObject* control)> textChange;
};
ViewScript& Script();
void ResetScript();
// The log as one string per line, for comparison.
std::string LogText();
// Empties the log once the display delivered what it had queued, so a late
// message of the last step cannot land in the next one's log.
void ClearLog();
// The log's lines once the display delivered what it had queued, leaving the
// log empty.
std::vector<std::string> TakeLogLines();
// Whether the line is a GotFocus or LostFocus, which another process taking
// the front window brings at any moment while the suite runs side by side.
bool IsFocusMove(const std::string& line);
// The log as LogText gives it, without the focus moves.
std::string LogTextWithoutFocusMoves();

// A window of the test class whose Layout sets its title and content bounds
// (then runs the script's layout), constructed as compiled code does.
RuntimeObject* NewTestWindow(const char* title, int32_t left, int32_t top, int32_t width, int32_t height,
                             int32_t frame = 0);
// A ContainerControl of the test class with that title (its log name) and
// size, constructed as compiled code does; it opens once embedded.
RuntimeObject* NewTestContainer(const char* title, int32_t width, int32_t height);
// A control of the class, named, with its bounds, visible and enabled.
RuntimeObject* NewTestControl(RuntimeClass* cls, const char* name, int32_t left, int32_t top,
                              int32_t width, int32_t height);
MORVstring Text(const char* text);
// A menu item of the class with that text and name (nil for none), with one
// reference, appended to the menu when one is given.
RuntimeObject* NewTestItem(RuntimeClass* cls, const char* text, const char* name = nullptr,
                           RuntimeObject* menu = nullptr);
// Registers a new application object of the test class (the caller keeps its
// reference); nil unregisters.
RuntimeObject* RegisterTestApplication();
void UnregisterTestApplication(RuntimeObject* app);
// The program's Screen class.
void EnsureScreenClass();

// Classes of other control kinds, made as the ones above: the base's events,
// then their own; a handler goes on every event of that name.
RuntimeClass* MakeTestClass(const char* name, RuntimeClass* base, std::initializer_list<const char*> own,
                            uint32_t size);
void SetTestHandler(RuntimeClass* cls, const char* event, void* handler);
// "<name> <event>" into the script's log, the name as the scripted classes log it.
void LogEvent(RuntimeObject* object, const std::string& event);
