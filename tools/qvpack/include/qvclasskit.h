/* Classes as a compiled program declares them, made from tables, for C++
 * test and sample programs (qv_add_app_program): the framework classes that
 * start-up binds, with the library's own field layouts, and the program's
 * subclasses with their event handlers. */
#ifndef QVCLASSKIT_H
#define QVCLASSKIT_H
#include "qvprogram.h"

#include "app/application/ApplicationFields.h"
#include "app/timers/TimerObject.h"
#include "core/objects/RuntimeObject.h"

/* The framework's exports that programs built on the kit call. */
extern "C" {
void RuntimeInit();
void RuntimeInitExternalClasses();
void RuntimeRegisterAppObject(RuntimeObject* app);
int32_t RunFrameworkInitialization(int32_t (*callback)());
void RuntimeRun();
int32_t RuntimeExit();
void RuntimeAddExitHandler(void (*handler)());
void AppAutoCloseSetter(RuntimeObject* app, int32_t unread, uint8_t value);
void QV_ApplicationQuit(int32_t status);
void timerModeSetter(RuntimeObject* timer, int32_t unread, int32_t mode);
void timerPeriodSetter(RuntimeObject* timer, int32_t unread, int32_t period);
void TimerEnabledSetter(RuntimeObject* timer, int32_t unread, uint8_t enabled);
int32_t TimerModeGetter(RuntimeObject* timer);
void RuntimeTimerReset(RuntimeObject* timer);
void RuntimeNilObject();
void ApplicationAddPollableObject(RuntimeObject* app, RuntimeObject* object);
void ApplicationRemovePollableObject(RuntimeObject* app, RuntimeObject* object);
void RaiseExceptionClass(RuntimeClass* cls);
QVStringRecord* fileAbsolutePathGetter(RuntimeObject* folderItem);
void RuntimeUnlockString(QVStringRecord* string);
QVStringRecord* StringFromCString(const char* text);
/* Windows, controls and pictures. */
void RuntimeCreateWindow(RuntimeObject* window);
void WindowDefaultConstructor(RuntimeObject* window);
void RuntimeCloseWindow(RuntimeObject* window);
void windowTitleSetter(RuntimeObject* window, int32_t unread, QVStringRecord* title);
void WindowMove(RuntimeObject* window, int32_t left, int32_t top, int32_t width, int32_t height);
void WindowVisibleSetter(RuntimeObject* window, int32_t unread, uint8_t visible);
void windowCloseBoxSetter(RuntimeObject* window, int32_t unread, uint8_t value);
void windowBackColorSetter(RuntimeObject* window, int32_t unread, uint32_t color);
void windowHasBackColorSetter(RuntimeObject* window, int32_t unread, uint8_t value);
void WindowAddControl(RuntimeObject* window, QVStringRecord* name, RuntimeObject* control);
void ctlPosSetter(RuntimeObject* control, int32_t selector, int32_t value);
void ControlVisibleSetter(RuntimeObject* control, int32_t unread, uint8_t visible);
void controlEnabledSetter(RuntimeObject* control, int32_t unread, uint8_t enabled);
void canvasBackdropSetter(RuntimeObject* canvas, int32_t unread, RuntimeObject* picture);
void pushButtonTitleSetter(RuntimeObject* button, int32_t unread, QVStringRecord* caption);
RuntimeObject* newPicture(int32_t width, int32_t height, int32_t depth);
RuntimeObject* pictureGraphicsGetter(RuntimeObject* picture);
void graphicsForeColorSetter(RuntimeObject* graphics, uint32_t color);
void RuntimeGraphicsFillRect(RuntimeObject* graphics, int32_t x, int32_t y, int32_t width, int32_t height);
/* Menus. */
void RuntimeMenuItemTextSetter(RuntimeObject* item, int32_t unread, QVStringRecord* text);
void RuntimeMenuItemNameSetter(RuntimeObject* item, int32_t unread, QVStringRecord* name);
void RuntimeMenuItemCommandKeySetter(RuntimeObject* item, int32_t unread, QVStringRecord* key);
void RuntimeMenuItemAppend(RuntimeObject* menu, RuntimeObject* child);
void WindowMenuBarSetter(RuntimeObject* window, int32_t unread, RuntimeObject* menuBar);
void windowMenusVisibleSetter(RuntimeObject* window, int32_t unread, uint8_t visible);
void AppMenuBarSetter(RuntimeObject* app, int32_t unread, RuntimeObject* menuBar);
}

namespace qvkit {

/* An event handler of a subclass, found by the event's name. */
struct Handler {
  const char* event;
  void* function;
};

/* A handler row; an address constant, so tables of them need no start-up code. */
#define QVKIT_ON(event, function) \
  qvkit::Handler { event, reinterpret_cast<void*>(function) }

/* A subclass of a kit class: its handlers, the bytes of its own fields after
 * the base's, and, when pollMethod is set, the "_Pollable" interface with
 * that method. */
struct Subclass {
  const char* name;
  const char* base;
  const Handler* handlers;
  uint32_t handlerCount;
  uint32_t ownFieldBytes;
  void* pollMethod;
};

/* "Object", "Application" with its ten events, "MDIWindow" with its six,
 * "Timer" with Action (an "actionSource"), "FolderItem", "SpecialFolder", "TextInputStream", "TextOutputStream",
 * "TextEncoding", "SocketCore" and "TCPSocket" with their events,
 * "MessageDialog" with its three button classes, the interface "_Pollable",
 * "EndException", "Thread" with Run,
 * "Semaphore", "CriticalSection", "Mutex" and the exceptions of the last
 * four, and the view classes "Window", "ContainerControl", "Control",
 * "RectControl", "Canvas", "PushButton" (the last two making their panes;
 * the push button an "actionSource"), "CheckBox" (a "dataNotifier") and
 * "RadioButton" making their panes, their action parts "Sys$CheckBoxAction"
 * and "Sys$RadioButtonAction" ("actionSource"s), "DataControl" with its nine
 * events and its pane, "EditField", "TextField" and "TextArea" with their
 * eight events and panes, "DataControlAction" (an
 * "actionNotificationReceiver"), the five
 * binding interfaces,
 * "Picture", "Graphics", "PrinterSetup", "RGBSurface", the vector shapes ("Object2D",
 * "RectShape", "RoundRectShape", "OvalShape", "ArcShape", "PixmapShape",
 * "StringShape", "CurveShape", "Group2D", "FigureShape") and "Screen", the database classes ("Database",
 * "RecordSet", "DatabaseField", "DatabaseRecord", "ScrollableCursor",
 * "DatabaseQuery" with QueryComplete), and the menu classes "MenuItem" with
 * Action and EnableMenu, "MenuBar", "QuitMenuItem" and "PrefsMenuItem" (the
 * last two with their default actions), "Clipboard" and "DragItem" with
 * their methods and properties, "Sound" and "NotePlayer" (a Control),
 * "OLEObject" with EventTriggered and the
 * Variant boxes "_VariantInt32", "_VariantDouble", "_VariantBoolean" and
 * "_VariantString" with their conversions, "OLEContainer" with its five
 * events and "MoviePlayer" with Play, Stop and ControllerSizeChanged (both
 * making their panes), "Movie" and "MoviePlayerAction", "ScrollBar" and "Slider" with their six events
 * and panes, "ProgressBar" with its three, "Label" with its four, "PopupMenu" with
 * its five, "ComboBox" with its two and "sys$popupRowTag", the row-tag provider,
 * "PagePanel" with Change and "TabPanel" below it with its five, "GroupBox",
 * "Line", "Oval", "Rectangle" and "RoundRectangle" with their three mouse
 * events, "Toolbar" with Action and DropDownMenuAction, and the tool items
 * "ToolItem", "ToolButton" and "_ToolControl", "Listbox" with its 23 events
 * (making its pane), "ListColumn", and the list's bound parts
 * "listSelectionProvider" and "listColumnValueProvider" (each a
 * "listSelectionNotificationReceiver") and "Sys$ListboxAction" (an
 * "actionSource"); made once. */
void MakeFrameworkClasses();
/* Leaves the framework class of that name out of MakeFrameworkClasses, as a
 * program that never declares it would; called before it. KitClass then
 * gives nil for that name. */
void LeaveOutFrameworkClass(const char* name);
RuntimeClass* KitClass(const char* name);
RuntimeClass* MakeSubclass(const Subclass& row);
/* The application class "App" with its handlers and the method
 * "_CallFunctionWithExceptionHandling", which runs the framework function
 * under a handler and hands what it catches to RuntimeUnhandledException. */
RuntimeClass* MakeAppClass(const Handler* handlers, uint32_t count);

/* The start-up calls of a compiled main function, with a new object of the
 * application class registered; the result is RuntimeExit's. */
int32_t RunApplication(RuntimeClass* appClass, int32_t (*initialized)());
/* The registered application object (no reference added). */
RuntimeObject* App();

/* A new window of the class: its Layout, CreateControls and Open run. */
RuntimeObject* OpenWindow(RuntimeClass* windowClass);
/* A new control of the class at those bounds, visible and enabled, to be
 * added to a window (WindowAddControl) in its CreateControls handler. */
RuntimeObject* NewControl(RuntimeClass* controlClass, int32_t left, int32_t top, int32_t width,
                          int32_t height);

/* A new menu item of the class with that text, name and shortcut key (nil
 * for none), appended to the menu when one is given. */
RuntimeObject* NewMenuItem(RuntimeClass* itemClass, const char* text, const char* name, const char* key,
                           RuntimeObject* menu);

/* A new timer of the class, armed in that mode and period. */
RuntimeObject* StartTimer(RuntimeClass* timerClass, int32_t mode, int32_t period);

/* Handlers that many programs share: a Close that logs "Close", and the
 * initialization callback that does nothing. */
void LogClose(RuntimeObject* app);
int32_t NoInitialization();

/* One line on standard output, written at once. */
void Log(const char* text);
void LogNumber(const char* text, int32_t number);
void LogString(const char* text, const QVStringRecord* string);

/* Hands a new string of the text to the call, then lets it go. */
template <typename Call>
void WithString(const char* text, Call call) {
  QVStringRecord* string = StringFromCString(text);
  call(string);
  RuntimeUnlockString(string);
}

}  // namespace qvkit

#endif
