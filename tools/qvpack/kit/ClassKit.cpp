#include "qvclasskit.h"

#include "KitMembers.h"

extern "C" {
int _write(int descriptor, const void* bytes, unsigned count);
void ApplicationInitializer(RuntimeObject* app);
void ApplicationFinalizer(RuntimeObject* app);
void RuntimeTimerConstructor(RuntimeObject* timer);
void RuntimeTimerDestructor(RuntimeObject* timer);
void FolderItemDestructor(RuntimeObject* item);
void TextInputStreamInitializer(RuntimeObject* stream);
void TextInputStreamDestructor(RuntimeObject* stream);
void TextOutputStreamInitializer(RuntimeObject* stream);
void TextOutputStreamDestructor(RuntimeObject* stream);
void QVKitGuard(RuntimeObject* app, void (*function)());
void RuntimeSocketConstructor(RuntimeObject* socket);
void RuntimeSocketDestructor(RuntimeObject* socket);
void MessageDialogInitializer(RuntimeObject* dialog);
void MessageDialogFinalizer(RuntimeObject* dialog);
void FolderItemDialogInitializer(RuntimeObject* dialog);
void OpenDialogInitializer(RuntimeObject* dialog);
void SaveAsDialogInitializer(RuntimeObject* dialog);
void SelectFolderDialogInitializer(RuntimeObject* dialog);
void FolderItemDialogFinalizer(RuntimeObject* dialog);
void ThreadInitializer(RuntimeObject* thread);
void SemaphoreInitializer(RuntimeObject* semaphore);
void SemaphoreFinalizer(RuntimeObject* semaphore);
void CriticalSectionInitializer(RuntimeObject* section);
void CriticalSectionFinalizer(RuntimeObject* section);
void MutexInitializer(RuntimeObject* mutex);
void MutexFinalizer(RuntimeObject* mutex);
void RuntimeViewDestructor(RuntimeObject* window);
void RuntimeControlInitializer(RuntimeObject* control);
void RuntimeControlFinalizer(RuntimeObject* control);
void RuntimeCanvasInitializer(RuntimeObject* canvas);
void RuntimeCanvasDestructor(RuntimeObject* canvas);
void CanvasCreatePane(RuntimeObject* canvas);
void EmbeddedWindowControlInitializer(RuntimeObject* host);
void EmbeddedWindowControlFinalizer(RuntimeObject* host);
void PushButtonCreatePane(RuntimeObject* button);
void PushButtonDestructor(RuntimeObject* button);
void EditCreatePane(RuntimeObject* control);
void TextAreaCreatePane(RuntimeObject* control);
void TextFieldCreatePane(RuntimeObject* control);
void RuntimeEditDestructor(RuntimeObject* control);
void CheckBoxCreatePane(RuntimeObject* box);
void checkBoxDestructor(RuntimeObject* box);
void checkBoxActionDestructor(RuntimeObject* part);
void RadioCreatePane(RuntimeObject* radio);
void radioDestructor(RuntimeObject* radio);
void radioButtonActionDestructor(RuntimeObject* part);
void DataControlConstructor(RuntimeObject* dataControl);
void DataControlDestructor(RuntimeObject* dataControl);
void DataControlCreatePane(RuntimeObject* dataControl);
void DataControlActionDestructor(RuntimeObject* action);
void RuntimePictureDestructor(RuntimeObject* picture);
void RuntimeGraphicsDestructor(RuntimeObject* graphics);
void RGBSurfaceDestructor(RuntimeObject* surface);
void Object2DConstructor(RuntimeObject* shape);
void RectShapeConstructor(RuntimeObject* shape);
void RoundRectShapeConstructor(RuntimeObject* shape);
void OvalShapeConstructor(RuntimeObject* shape);
void ArcShapeConstructor(RuntimeObject* shape);
void PixmapShapeConstructor(RuntimeObject* shape);
void StringShapeConstructor(RuntimeObject* shape);
void CurveShapeConstructor(RuntimeObject* shape);
void Group2DConstructor(RuntimeObject* group);
void FigureShapeConstructor(RuntimeObject* figure);
void Group2DDestructor(RuntimeObject* group);
void PixmapShapeDestructor(RuntimeObject* shape);
void StringShapeDestructor(RuntimeObject* shape);
void DatabaseConstructor(RuntimeObject* database);
void databaseDestructor(RuntimeObject* database);
void databaseCursorDestructor(RuntimeObject* recordSet);
void databaseCursorFieldDestructor(RuntimeObject* field);
void databaseRecordDestructor(RuntimeObject* record);
void scrollableCursorDestructor(RuntimeObject* cursor);
void databaseQueryDestructor(RuntimeObject* query);
void MDIWindowConstructor(RuntimeObject* window);
void MenuItemInitializer(RuntimeObject* item);
void MenuBarInitializer(RuntimeObject* bar);
void MenuItemFinalizer(RuntimeObject* item);
uint8_t QuitMenuAction(RuntimeObject* item);
uint8_t PrefsMenuAction(RuntimeObject* item);
QVStringRecord* StringFromCString(const char* text);
void ClipboardInitializer(RuntimeObject* clip);
void ClipboardFinalizer(RuntimeObject* clip);
void DragItemInitializer(RuntimeObject* item);
void DragItemFinalizer(RuntimeObject* item);
void StyledTextClassInitializer(RuntimeObject* text);
void StyledTextClassFinalizer(RuntimeObject* text);
void StyleRunQVDestructor(RuntimeObject* run);
void RuntimeSoundConstructor(RuntimeObject* sound);
void RuntimeSoundDestructor(RuntimeObject* sound);
void RuntimeNotePlayerConstructor(RuntimeObject* player);
void RuntimeNotePlayerDestructor(RuntimeObject* player);
void OLEObjectConstructor(RuntimeObject* object);
void OLEObjectDestructor(RuntimeObject* object);
void StringObjectDestructor(RuntimeObject* box);
void StringObjectFinalizer(RuntimeObject* box);
void OLEContainerCreatePane(RuntimeObject* control);
void OLEContainerDestructor(RuntimeObject* control);
void MediaCreatePane(RuntimeObject* player);
void RuntimeMediaDestructor(RuntimeObject* player);
void RuntimeMovieDestructor(RuntimeObject* movie);
void ScrollBarCreatePane(RuntimeObject* control);
void SliderCreatePane(RuntimeObject* control);
void scrollBarDestructor(RuntimeObject* control);
void ProgressBarCreatePane(RuntimeObject* control);
void PrinterSetupConstructor(RuntimeObject* setup);
void PrinterSetupDestructor(RuntimeObject* setup);
void StaticTextCreatePane(RuntimeObject* label);
void StaticTextDestructor(RuntimeObject* label);
void PopupMenuCreatePane(RuntimeObject* control);
void ComboBoxCreatePane(RuntimeObject* control);
void popupMenuDestructor(RuntimeObject* control);
void popupRowTagDestructor(RuntimeObject* provider);
void listboxConstructor(RuntimeObject* list);
void listboxDestructor(RuntimeObject* list);
void listSelectionProviderDestructor(RuntimeObject* provider);
void listColumnValueProviderDestructor(RuntimeObject* provider);
void listboxActionDestructor(RuntimeObject* action);
void ListboxCreatePane(RuntimeObject* list);
void RuntimeListColumnConstructor(RuntimeObject* col);
void RuntimeListColumnDestructor(RuntimeObject* col);
void PagePanelCreatePane(RuntimeObject* panel);
void TabPanelCreatePane(RuntimeObject* panel);
void tabPanelDestructor(RuntimeObject* panel);
void GroupBoxCreatePane(RuntimeObject* box);
void groupBoxDestructor(RuntimeObject* box);
void LineCreatePane(RuntimeObject* line);
void OvalCreatePane(RuntimeObject* oval);
void RectCreatePane(RuntimeObject* rectangle);
void RoundRectCreatePane(RuntimeObject* rectangle);
void ToolbarInitializer(RuntimeObject* toolbar);
void ToolbarFinalizer(RuntimeObject* toolbar);
void ToolbarCreatePane(RuntimeObject* toolbar);
void ToolItemInitializer(RuntimeObject* item);
void ToolItemFinalizer(RuntimeObject* item);
}

namespace qvkit {
// The sizes of the view classes' objects (ViewLayouts.cpp, which can take the
// library's layout headers that declare strings in their own type).
extern const uint32_t kWindowSize, kControlSize, kCanvasSize, kPushButtonSize, kPictureSize,
    kGraphicsSize, kRGBSurfaceSize, kGroup2DSize, kScreenSize, kMenuItemSize, kMdiWindowSize;
// The vector shapes' sizes (ViewLayouts.cpp as well).
extern const uint32_t kObject2DSize, kRectShapeSize, kRoundRectShapeSize, kOvalShapeSize, kArcShapeSize,
    kPixmapShapeSize, kStringShapeSize, kCurveShapeSize;
// Those of the text streams and TextEncoding (StreamLayouts.cpp, likewise).
extern const uint32_t kTextInputStreamSize, kTextOutputStreamSize, kTextEncodingSize;
// The styled-text classes' sizes and hooks (StyledTextClasses.cpp).
extern const uint32_t kStyledTextSize, kStyleRunSize, kRangeSize, kParagraphSize, kStyledTextPrinterSize;
void StyleRunConstructor(RuntimeObject* run);
void StyledTextPrinterDestructor(RuntimeObject* printer);
// Those of Sound and NotePlayer (MediaLayouts.cpp).
extern const uint32_t kSoundSize, kNotePlayerSize;
// The automation and movie classes' sizes and box conversions (OleMediaClasses.cpp).
extern const uint32_t kOLEObjectSize, kOLEContainerSize, kMoviePlayerSize, kMovieSize, kMoviePlayerActionSize,
    kVariantBoxSize;
extern const MemberTable kInt32BoxMembers, kDoubleBoxMembers, kBooleanBoxMembers, kStringBoxMembers;
// The value and list controls' (ValueListClasses.cpp).
extern const uint32_t kScrollerSize, kProgressBarSize, kLabelSize, kPopupMenuSize, kListboxSize, kListColumnSize;
// The panels', shapes' and toolbar's (PanelShapeClasses.cpp).
extern const uint32_t kPagePanelSize, kTabPanelSize, kGroupBoxSize, kLineSize, kOvalSize, kRectangleSize,
    kRoundRectangleSize, kToolbarSize, kToolItemSize;

namespace {

struct FrameworkRow {
  const char* name;
  const char* base;
  const uint32_t* size;  // an address, so the table needs no start-up code
  const char* const* events;
  uint32_t eventCount;
  ObjectHook initializer, destructor, finalizer;
  uint32_t flags;
  const Handler* handlers;  // the framework class's own handlers
  uint32_t handlerCount;
  const MemberTable* members;
  const KitInterface* interface = nullptr;  // one the class lists besides its base's
};

const char* const kApplicationEvents[] = {
    "Open",       "Close",      "EnableMenuItems",    "NewDocument", "OpenDocument",
    "HandleAppleEvent", "Activate", "Deactivate", "UnhandledException", "CancelClose"};
const char* const kTimerEvents[] = {"Action"};
const char* const kMdiWindowEvents[] = {"Open", "Resized", "Moved", "Minimize", "Maximize", "Restore"};
const char* const kSocketCoreEvents[] = {"DataAvailable", "Error", "SendComplete"};
// The socket classes' words: core, Port, LastErrorCode, NetworkInterface; a
// TCPSocket adds Address.
constexpr uint32_t kSocketCoreSize = sizeof(RuntimeObject) + 4 * 4;
constexpr uint32_t kTCPSocketSize = kSocketCoreSize + 4;
const char* const kTCPSocketEvents[] = {"Connected", "SendProgress"};
// A MessageDialog's record is 18 words; a button keeps one, its dialog.
constexpr uint32_t kMessageDialogSize = sizeof(RuntimeObject) + 18 * 4;
constexpr uint32_t kDialogButtonSize = sizeof(RuntimeObject) + 4;
// A PrinterSetup keeps one word, its printer record.
constexpr uint32_t kPrinterSetupSize = sizeof(RuntimeObject) + 4;
// A FolderItemDialog's record is 12 words.
constexpr uint32_t kFolderItemDialogSize = sizeof(RuntimeObject) + 12 * 4;
const char* const kThreadEvents[] = {"Run"};
const char* const kWindowEvents[] = {
    "Layout",     "CreateControls", "AddMenuHandlers", "SetupBindings",   "Open",
    "Close",      "CancelClose",    "KeyDown",         "KeyUp",           "MouseMove",
    "MouseEnter", "MouseExit",      "Paint",           "MouseDown",       "MouseDrag",
    "MouseUp",    "EnableMenuItems", "Resized",        "Resizing",        "Moved",
    "DropObject", "Activate",       "Deactivate",      "Minimize",        "Maximize",
    "Restore",    "MouseWheel",     "ConstructContextualMenu", "ContextualMenuAction",
    "DragEnter",  "DragExit",       "DragOver",        "ContentsChanged"};
const char* const kContainerEvents[] = {"GotFocus", "LostFocus"};
const char* const kControlEvents[] = {"CreatePane", "Open", "Close"};
const char* const kRectControlEvents[] = {
    "MouseMove",  "MouseEnter", "MouseExit", "DropObject", "MouseWheel", "ConstructContextualMenu",
    "ContextualMenuAction", "DragEnter", "DragExit", "DragOver", "KeyDown", "KeyUp"};
const char* const kCanvasEvents[] = {"Paint",     "GotFocus",        "LostFocus",   "MouseDown",
                                     "MouseDrag", "MouseUp",         "EnableMenuItems",
                                     "DoubleClick", "Activate",      "Deactivate"};
// The push button, the check box and the radio button.
const char* const kPushButtonEvents[] = {"Action", "MouseDown", "MouseUp", "GotFocus", "LostFocus"};
const char* const kMenuItemEvents[] = {"Action", "EnableMenu"};
const char* const kStandardItemEvents[] = {"Action"};
const Handler kQuitItemHandlers[] = {QVKIT_ON("Action", QuitMenuAction)};
const Handler kPrefsItemHandlers[] = {QVKIT_ON("Action", PrefsMenuAction)};
const Handler kCanvasHandlers[] = {QVKIT_ON("CreatePane", CanvasCreatePane)};
const Handler kPushButtonHandlers[] = {QVKIT_ON("CreatePane", PushButtonCreatePane)};
const char* const kScrollerEvents[] = {"ValueChanged", "GotFocus", "LostFocus", "MouseDown", "MouseDrag", "MouseUp"};
const Handler kScrollBarHandlers[] = {QVKIT_ON("CreatePane", ScrollBarCreatePane)};
const Handler kSliderHandlers[] = {QVKIT_ON("CreatePane", SliderCreatePane)};
const char* const kProgressBarEvents[] = {"MouseDown", "MouseDrag", "MouseUp"};
const Handler kProgressBarHandlers[] = {QVKIT_ON("CreatePane", ProgressBarCreatePane)};
const char* const kEditEvents[] = {"GotFocus", "LostFocus", "MouseDown", "MouseUp", "SelChange", "TextChange",
                                   "EnableMenuItems", "ValidationError"};
const Handler kEditFieldHandlers[] = {QVKIT_ON("CreatePane", EditCreatePane)};
const Handler kTextAreaHandlers[] = {QVKIT_ON("CreatePane", TextAreaCreatePane)};
const Handler kTextFieldHandlers[] = {QVKIT_ON("CreatePane", TextFieldCreatePane)};
const char* const kLabelEvents[] = {"AcceleratorKey", "MouseDown", "MouseDrag", "MouseUp"};
const Handler kLabelHandlers[] = {QVKIT_ON("CreatePane", StaticTextCreatePane)};
const Handler kCheckBoxHandlers[] = {QVKIT_ON("CreatePane", CheckBoxCreatePane)};
const Handler kRadioButtonHandlers[] = {QVKIT_ON("CreatePane", RadioCreatePane)};
const char* const kPopupMenuEvents[] = {"Change", "MouseDown", "MouseUp", "GotFocus", "LostFocus"};
const Handler kPopupMenuHandlers[] = {QVKIT_ON("CreatePane", PopupMenuCreatePane)};
const char* const kComboBoxEvents[] = {"TextChanged", "KeyDown"};
const Handler kComboBoxHandlers[] = {QVKIT_ON("CreatePane", ComboBoxCreatePane)};
const char* const kListboxEvents[] = {
    "Change",       "DoubleClick",    "EnableMenuItems", "ExpandRow",      "CollapseRow",     "DragRow",
    "SortColumn",   "CellAction",     "GotFocus",        "LostFocus",      "CellBackgroundPaint",
    "CellTextPaint", "CellClick",     "CellKeyDown",     "CellTextChange", "CellGotFocus",    "CellLostFocus",
    "MouseDown",    "MouseDrag",      "MouseUp",         "CompareRows",    "DragReorderRows", "HeaderPressed"};
const Handler kListboxHandlers[] = {QVKIT_ON("CreatePane", ListboxCreatePane)};
const char* const kPagePanelEvents[] = {"Change"};
const Handler kPagePanelHandlers[] = {QVKIT_ON("CreatePane", PagePanelCreatePane)};
const char* const kTabPanelEvents[] = {"GotFocus", "LostFocus", "MouseDown", "MouseDrag", "MouseUp"};
const Handler kTabPanelHandlers[] = {QVKIT_ON("CreatePane", TabPanelCreatePane)};
const char* const kMouseEvents[] = {"MouseDown", "MouseDrag", "MouseUp"};
const Handler kGroupBoxHandlers[] = {QVKIT_ON("CreatePane", GroupBoxCreatePane)};
const Handler kLineHandlers[] = {QVKIT_ON("CreatePane", LineCreatePane)};
const Handler kOvalHandlers[] = {QVKIT_ON("CreatePane", OvalCreatePane)};
const Handler kRectangleHandlers[] = {QVKIT_ON("CreatePane", RectCreatePane)};
const Handler kRoundRectangleHandlers[] = {QVKIT_ON("CreatePane", RoundRectCreatePane)};
const char* const kToolbarEvents[] = {"Action", "DropDownMenuAction"};
const Handler kToolbarHandlers[] = {QVKIT_ON("CreatePane", ToolbarCreatePane)};
const char* const kDataControlEvents[] = {"MoveNext", "MovePrevious", "MoveFirst", "MoveLast", "Reposition",
                                          "Validate", "Insert",   "Update",       "Delete"};
const Handler kDataControlHandlers[] = {QVKIT_ON("CreatePane", DataControlCreatePane)};
const char* const kOLEObjectEvents[] = {"EventTriggered"};
const char* const kOLEContainerEvents[] = {"ShowObject", "EventTriggered", "GotFocus", "LostFocus",
                                           "EnableWindowlessMode"};
const Handler kOLEContainerHandlers[] = {QVKIT_ON("CreatePane", OLEContainerCreatePane)};
const char* const kMoviePlayerEvents[] = {"Play", "Stop", "ControllerSizeChanged"};
const Handler kMoviePlayerHandlers[] = {QVKIT_ON("CreatePane", MediaCreatePane)};

const uint32_t kObjectSize = sizeof(RuntimeObject);
const uint32_t kApplicationSize = sizeof(ApplicationFields);
const uint32_t kTimerSize = sizeof(TimerObject);
const char* const kDatabaseQueryEvents[] = {"QueryComplete"};
// The database classes: the header and the words of the library's layouts.
const uint32_t kDatabaseSize = sizeof(RuntimeObject) + 4 * 12;
const uint32_t kRecordSetSize = sizeof(RuntimeObject) + 4 * 7;
const uint32_t kDatabaseFieldSize = sizeof(RuntimeObject) + 4 * 2;
const uint32_t kDatabaseRecordSize = sizeof(RuntimeObject) + 4 * 1;
const uint32_t kScrollableCursorSize = sizeof(RuntimeObject) + 4 * 4;
const uint32_t kDatabaseQuerySize = sizeof(RuntimeObject) + 4 * 5;

const FrameworkRow kFrameworkRows[] = {
    {"Object", nullptr, &kObjectSize, nullptr, 0, nullptr, nullptr, nullptr, 0},
    {"Application", nullptr, &kApplicationSize, kApplicationEvents, 10,
     ApplicationInitializer, nullptr, ApplicationFinalizer, 0},
    {"MDIWindow", nullptr, &kMdiWindowSize, kMdiWindowEvents, 6, MDIWindowConstructor, nullptr, nullptr, 0},
    {"actionSource", nullptr, &kObjectSize, nullptr, 0, nullptr, nullptr, nullptr, RuntimeClass::kInterfaceFlag},
    {"actionNotificationReceiver", nullptr, &kObjectSize, nullptr, 0, nullptr, nullptr, nullptr,
     RuntimeClass::kInterfaceFlag},
    {"dataNotifier", nullptr, &kObjectSize, nullptr, 0, nullptr, nullptr, nullptr, RuntimeClass::kInterfaceFlag},
    {"dataNotificationReceiver", nullptr, &kObjectSize, nullptr, 0, nullptr, nullptr, nullptr,
     RuntimeClass::kInterfaceFlag},
    {"listSelectionNotificationReceiver", nullptr, &kObjectSize, nullptr, 0, nullptr, nullptr, nullptr,
     RuntimeClass::kInterfaceFlag},
    {"Timer", nullptr, &kTimerSize, kTimerEvents, 1, RuntimeTimerConstructor,
     RuntimeTimerDestructor, nullptr, 0, nullptr, 0, &kTimerMembers, &kTimerSourceInterface},
    {"FolderItem", nullptr, &kObjectSize, nullptr, 0, nullptr, FolderItemDestructor, nullptr, 0},
    {"SpecialFolder", nullptr, &kObjectSize, nullptr, 0, nullptr, nullptr, nullptr, 0},
    {"TextInputStream", nullptr, &kTextInputStreamSize, nullptr, 0, TextInputStreamInitializer,
     TextInputStreamDestructor, nullptr, 0},
    {"TextOutputStream", nullptr, &kTextOutputStreamSize, nullptr, 0, TextOutputStreamInitializer,
     TextOutputStreamDestructor, nullptr, 0},
    {"TextEncoding", nullptr, &kTextEncodingSize, nullptr, 0, nullptr, nullptr, nullptr, 0},
    {"SocketCore", nullptr, &kSocketCoreSize, kSocketCoreEvents, 3, nullptr, nullptr, nullptr, 0},
    {"TCPSocket", "SocketCore", &kTCPSocketSize, kTCPSocketEvents, 2, RuntimeSocketConstructor,
     RuntimeSocketDestructor, nullptr, 0},
    {"MessageDialog", nullptr, &kMessageDialogSize, nullptr, 0, MessageDialogInitializer, nullptr,
     MessageDialogFinalizer, 0},
    {"MessageDialogButton", nullptr, &kDialogButtonSize, nullptr, 0, nullptr, nullptr, nullptr, 0},
    {"_ActionButton", "MessageDialogButton", &kDialogButtonSize, nullptr, 0, nullptr, nullptr, nullptr, 0},
    {"_CancelButton", "MessageDialogButton", &kDialogButtonSize, nullptr, 0, nullptr, nullptr, nullptr, 0},
    {"_AlternateActionButton", "MessageDialogButton", &kDialogButtonSize, nullptr, 0, nullptr, nullptr,
     nullptr, 0},
    {"FolderItemDialog", nullptr, &kFolderItemDialogSize, nullptr, 0, FolderItemDialogInitializer,
     nullptr, FolderItemDialogFinalizer, 0},
    {"OpenDialog", "FolderItemDialog", &kFolderItemDialogSize, nullptr, 0, OpenDialogInitializer,
     nullptr, nullptr, 0},
    {"SaveAsDialog", "FolderItemDialog", &kFolderItemDialogSize, nullptr, 0, SaveAsDialogInitializer,
     nullptr, nullptr, 0},
    {"SelectFolderDialog", "FolderItemDialog", &kFolderItemDialogSize, nullptr, 0,
     SelectFolderDialogInitializer, nullptr, nullptr, 0},
    {"_Pollable", nullptr, &kObjectSize, nullptr, 0, nullptr, nullptr, nullptr,
     RuntimeClass::kInterfaceFlag},
    {"RuntimeException", nullptr, &kObjectSize, nullptr, 0, nullptr, nullptr, nullptr, 0},
    {"EndException", "RuntimeException", &kObjectSize, nullptr, 0, nullptr, nullptr, nullptr, 0},
    {"ThreadEndException", "RuntimeException", &kObjectSize, nullptr, 0, nullptr, nullptr,
     nullptr, 0},
    {"IllegalLockingException", "RuntimeException", &kObjectSize, nullptr, 0, nullptr,
     nullptr, nullptr, 0},
    {"Thread", nullptr, &kObjectSize, kThreadEvents, 1, ThreadInitializer, nullptr, nullptr, 0},
    {"Semaphore", nullptr, &kObjectSize, nullptr, 0, SemaphoreInitializer, nullptr,
     SemaphoreFinalizer, 0},
    {"CriticalSection", nullptr, &kObjectSize, nullptr, 0, CriticalSectionInitializer,
     nullptr, CriticalSectionFinalizer, 0},
    {"Mutex", nullptr, &kObjectSize, nullptr, 0, MutexInitializer, nullptr, MutexFinalizer, 0},
    {"Window", nullptr, &kWindowSize, kWindowEvents, 33, nullptr,
     RuntimeViewDestructor, nullptr, 0, nullptr, 0, &kWindowMembers},
    {"ContainerControl", "Window", &kWindowSize, kContainerEvents, 2, nullptr,
     nullptr, nullptr, 0},
    {"Control", nullptr, &kControlSize, kControlEvents, 3, RuntimeControlInitializer, nullptr,
     RuntimeControlFinalizer, 0, nullptr, 0, &kControlMembers},
    {"RectControl", "Control", &kControlSize, kRectControlEvents, 12, nullptr, nullptr, nullptr, 0,
     nullptr, 0, &kRectControlMembers},
    {"Canvas", "RectControl", &kCanvasSize, kCanvasEvents, 10,
     RuntimeCanvasInitializer, RuntimeCanvasDestructor, nullptr, 0, kCanvasHandlers, 1, &kCanvasMembers},
    {"EmbeddedWindowControl", "Canvas", &kCanvasSize, nullptr, 0, EmbeddedWindowControlInitializer, nullptr,
     EmbeddedWindowControlFinalizer, 0},
    {"Morvane.Rect", nullptr, &kRectSize, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr, 0, &kRectMembers},
    {"PushButton", "RectControl", &kPushButtonSize, kPushButtonEvents, 5,
     nullptr, PushButtonDestructor, nullptr, 0, kPushButtonHandlers, 1, &kPushButtonMembers,
     &kPushButtonSourceInterface},
    {"EditField", "RectControl", &kEditSize, kEditEvents, 8, nullptr, RuntimeEditDestructor, nullptr, 0,
     kEditFieldHandlers, 1, &kEditMembers},
    {"TextField", "RectControl", &kEditSize, kEditEvents, 8, nullptr, RuntimeEditDestructor, nullptr, 0,
     kTextFieldHandlers, 1, &kEditMembers},
    {"TextArea", "RectControl", &kEditSize, kEditEvents, 8, nullptr, RuntimeEditDestructor, nullptr, 0,
     kTextAreaHandlers, 1, &kEditMembers},
    {"CheckBox", "RectControl", &kCheckBoxSize, kPushButtonEvents, 5, nullptr, checkBoxDestructor, nullptr, 0,
     kCheckBoxHandlers, 1, &kCheckBoxMembers, &kCheckBoxNotifierInterface},
    {"RadioButton", "RectControl", &kRadioButtonSize, kPushButtonEvents, 5, nullptr, radioDestructor, nullptr, 0,
     kRadioButtonHandlers, 1, &kRadioButtonMembers},
    {"Sys$CheckBoxAction", nullptr, &kButtonActionSize, nullptr, 0, nullptr, checkBoxActionDestructor, nullptr, 0,
     nullptr, 0, &kCheckBoxActionMembers, &kCheckBoxActionSourceInterface},
    {"Sys$RadioButtonAction", nullptr, &kButtonActionSize, nullptr, 0, nullptr, radioButtonActionDestructor,
     nullptr, 0, nullptr, 0, &kRadioButtonActionMembers, &kRadioButtonActionSourceInterface},
    {"DataControl", "RectControl", &kDataControlSize, kDataControlEvents, 9, DataControlConstructor,
     DataControlDestructor, nullptr, 0, kDataControlHandlers, 1, &kDataControlMembers},
    {"DataControlAction", nullptr, &kDataControlActionSize, nullptr, 0, nullptr, DataControlActionDestructor,
     nullptr, 0, nullptr, 0, &kDataControlActionMembers, &kDataControlActionInterface},
    {"Picture", nullptr, &kPictureSize, nullptr, 0, nullptr,
     RuntimePictureDestructor, nullptr, 0},
    {"Graphics", nullptr, &kGraphicsSize, nullptr, 0, nullptr,
     RuntimeGraphicsDestructor, nullptr, 0},
    {"PrinterSetup", nullptr, &kPrinterSetupSize, nullptr, 0, PrinterSetupConstructor, PrinterSetupDestructor,
     nullptr, 0},
    {"RGBSurface", nullptr, &kRGBSurfaceSize, nullptr, 0, nullptr, RGBSurfaceDestructor, nullptr, 0},
    {"Object2D", nullptr, &kObject2DSize, nullptr, 0, Object2DConstructor, nullptr, nullptr, 0},
    {"RectShape", "Object2D", &kRectShapeSize, nullptr, 0, RectShapeConstructor, nullptr, nullptr, 0},
    {"RoundRectShape", "RectShape", &kRoundRectShapeSize, nullptr, 0, RoundRectShapeConstructor, nullptr,
     nullptr, 0},
    {"OvalShape", "RectShape", &kOvalShapeSize, nullptr, 0, OvalShapeConstructor, nullptr, nullptr, 0},
    {"ArcShape", "OvalShape", &kArcShapeSize, nullptr, 0, ArcShapeConstructor, nullptr, nullptr, 0},
    {"PixmapShape", "RectShape", &kPixmapShapeSize, nullptr, 0, PixmapShapeConstructor, PixmapShapeDestructor,
     nullptr, 0},
    {"StringShape", "Object2D", &kStringShapeSize, nullptr, 0, StringShapeConstructor, StringShapeDestructor,
     nullptr, 0},
    {"CurveShape", "Object2D", &kCurveShapeSize, nullptr, 0, CurveShapeConstructor, nullptr, nullptr, 0},
    {"Group2D", "Object2D", &kGroup2DSize, nullptr, 0, Group2DConstructor, Group2DDestructor, nullptr, 0},
    {"FigureShape", "Group2D", &kGroup2DSize, nullptr, 0, FigureShapeConstructor, nullptr, nullptr, 0},
    {"Screen", nullptr, &kScreenSize, nullptr, 0, nullptr, nullptr, nullptr, 0},
    {"Database", nullptr, &kDatabaseSize, nullptr, 0, DatabaseConstructor, databaseDestructor, nullptr, 0},
    {"RecordSet", nullptr, &kRecordSetSize, nullptr, 0, nullptr, databaseCursorDestructor, nullptr, 0},
    {"DatabaseField", nullptr, &kDatabaseFieldSize, nullptr, 0, nullptr, databaseCursorFieldDestructor,
     nullptr, 0},
    {"DatabaseRecord", nullptr, &kDatabaseRecordSize, nullptr, 0, nullptr, databaseRecordDestructor,
     nullptr, 0},
    {"ScrollableCursor", nullptr, &kScrollableCursorSize, nullptr, 0, nullptr, scrollableCursorDestructor,
     nullptr, 0},
    {"DatabaseQuery", nullptr, &kDatabaseQuerySize, kDatabaseQueryEvents, 1, nullptr,
     databaseQueryDestructor, nullptr, 0},
    {"MenuItem", nullptr, &kMenuItemSize, kMenuItemEvents, 2, MenuItemInitializer, nullptr,
     MenuItemFinalizer, 0},
    {"MenuBar", "MenuItem", &kMenuItemSize, nullptr, 0, MenuBarInitializer, nullptr, nullptr, 0},
    {"QuitMenuItem", "MenuItem", &kMenuItemSize, kStandardItemEvents, 1, nullptr, nullptr, nullptr, 0,
     kQuitItemHandlers, 1},
    {"PrefsMenuItem", "MenuItem", &kMenuItemSize, kStandardItemEvents, 1, nullptr, nullptr, nullptr,
     0, kPrefsItemHandlers, 1},
    {"Clipboard", nullptr, &kClipboardSize, nullptr, 0, ClipboardInitializer, nullptr, ClipboardFinalizer, 0,
     nullptr, 0, &kClipboardMembers},
    {"DragItem", nullptr, &kDragItemSize, nullptr, 0, DragItemInitializer, nullptr, DragItemFinalizer, 0,
     nullptr, 0, &kDragItemMembers},
    {"StyledText", nullptr, &kStyledTextSize, nullptr, 0, StyledTextClassInitializer, nullptr,
     StyledTextClassFinalizer, 0},
    {"StyleRun", nullptr, &kStyleRunSize, nullptr, 0, StyleRunConstructor, StyleRunQVDestructor, nullptr, 0},
    {"Range", nullptr, &kRangeSize, nullptr, 0, nullptr, nullptr, nullptr, 0},
    {"Paragraph", "Range", &kParagraphSize, nullptr, 0, nullptr, nullptr, nullptr, 0},
    {"StyledTextPrinter", nullptr, &kStyledTextPrinterSize, nullptr, 0, nullptr, StyledTextPrinterDestructor,
     nullptr, 0},
    {"Sound", nullptr, &kSoundSize, nullptr, 0, RuntimeSoundConstructor, RuntimeSoundDestructor, nullptr, 0},
    {"NotePlayer", "Control", &kNotePlayerSize, nullptr, 0, RuntimeNotePlayerConstructor,
     RuntimeNotePlayerDestructor, nullptr, 0},
    {"OLEObject", nullptr, &kOLEObjectSize, kOLEObjectEvents, 1, OLEObjectConstructor, OLEObjectDestructor,
     nullptr, 0},
    {"_VariantInt32", nullptr, &kVariantBoxSize, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr, 0,
     &kInt32BoxMembers},
    {"_VariantDouble", nullptr, &kVariantBoxSize, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr, 0,
     &kDoubleBoxMembers},
    {"_VariantBoolean", nullptr, &kVariantBoxSize, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr, 0,
     &kBooleanBoxMembers},
    {"_VariantString", nullptr, &kVariantBoxSize, nullptr, 0, nullptr, StringObjectDestructor,
     StringObjectFinalizer, 0, nullptr, 0, &kStringBoxMembers},
    {"OLEContainer", "RectControl", &kOLEContainerSize, kOLEContainerEvents, 5, nullptr, OLEContainerDestructor,
     nullptr, 0, kOLEContainerHandlers, 1},
    {"MoviePlayer", "RectControl", &kMoviePlayerSize, kMoviePlayerEvents, 3, nullptr, RuntimeMediaDestructor,
     nullptr, 0, kMoviePlayerHandlers, 1},
    {"Movie", nullptr, &kMovieSize, nullptr, 0, nullptr, RuntimeMovieDestructor, nullptr, 0},
    {"MoviePlayerAction", nullptr, &kMoviePlayerActionSize, nullptr, 0, nullptr, nullptr, nullptr, 0},
    {"ScrollBar", "RectControl", &kScrollerSize, kScrollerEvents, 6, nullptr, scrollBarDestructor, nullptr, 0,
     kScrollBarHandlers, 1},
    {"Slider", "RectControl", &kScrollerSize, kScrollerEvents, 6, nullptr, scrollBarDestructor, nullptr, 0,
     kSliderHandlers, 1},
    {"ProgressBar", "RectControl", &kProgressBarSize, kProgressBarEvents, 3, nullptr, nullptr, nullptr, 0,
     kProgressBarHandlers, 1},
    {"Label", "RectControl", &kLabelSize, kLabelEvents, 4, nullptr, StaticTextDestructor, nullptr, 0,
     kLabelHandlers, 1},
    {"PopupMenu", "RectControl", &kPopupMenuSize, kPopupMenuEvents, 5, nullptr, popupMenuDestructor, nullptr, 0,
     kPopupMenuHandlers, 1},
    {"ComboBox", "PopupMenu", &kPopupMenuSize, kComboBoxEvents, 2, nullptr, nullptr, nullptr, 0, kComboBoxHandlers,
     1},
    {"sys$popupRowTag", nullptr, &kPopupRowTagSize, nullptr, 0, nullptr, popupRowTagDestructor, nullptr, 0, nullptr,
     0, &kPopupRowTagMembers, &kPopupRowTagInterface},
    {"Listbox", "RectControl", &kListboxSize, kListboxEvents, 23, listboxConstructor, listboxDestructor, nullptr, 0,
     kListboxHandlers, 1},
    {"ListColumn", nullptr, &kListColumnSize, nullptr, 0, RuntimeListColumnConstructor, RuntimeListColumnDestructor,
     nullptr, 0},
    {"listSelectionProvider", nullptr, &kListSelectionProviderSize, nullptr, 0, nullptr,
     listSelectionProviderDestructor, nullptr, 0, nullptr, 0, &kListSelectionProviderMembers,
     &kListSelectionProviderInterface},
    {"listColumnValueProvider", nullptr, &kColumnValueProviderSize, nullptr, 0, nullptr,
     listColumnValueProviderDestructor, nullptr, 0, nullptr, 0, &kColumnValueProviderMembers,
     &kColumnValueProviderInterface},
    {"Sys$ListboxAction", nullptr, &kListboxActionSize, nullptr, 0, nullptr, listboxActionDestructor, nullptr, 0,
     nullptr, 0, &kListboxActionMembers, &kListboxActionInterface},
    {"PagePanel", "RectControl", &kPagePanelSize, kPagePanelEvents, 1, nullptr, nullptr, nullptr, 0,
     kPagePanelHandlers, 1},
    {"TabPanel", "PagePanel", &kTabPanelSize, kTabPanelEvents, 5, nullptr, tabPanelDestructor, nullptr, 0,
     kTabPanelHandlers, 1},
    {"GroupBox", "RectControl", &kGroupBoxSize, kMouseEvents, 3, nullptr, groupBoxDestructor, nullptr, 0,
     kGroupBoxHandlers, 1},
    {"Line", "RectControl", &kLineSize, kMouseEvents, 3, nullptr, nullptr, nullptr, 0, kLineHandlers, 1},
    {"Oval", "RectControl", &kOvalSize, kMouseEvents, 3, nullptr, nullptr, nullptr, 0, kOvalHandlers, 1},
    {"Rectangle", "RectControl", &kRectangleSize, kMouseEvents, 3, nullptr, nullptr, nullptr, 0,
     kRectangleHandlers, 1},
    {"RoundRectangle", "RectControl", &kRoundRectangleSize, kMouseEvents, 3, nullptr, nullptr, nullptr, 0,
     kRoundRectangleHandlers, 1},
    {"Toolbar", "RectControl", &kToolbarSize, kToolbarEvents, 2, ToolbarInitializer, nullptr, ToolbarFinalizer, 0,
     kToolbarHandlers, 1},
    {"ToolItem", nullptr, &kToolItemSize, nullptr, 0, ToolItemInitializer, nullptr, ToolItemFinalizer, 0},
    {"ToolButton", "ToolItem", &kToolItemSize, nullptr, 0, nullptr, nullptr, nullptr, 0},
    {"_ToolControl", "ToolItem", &kToolItemSize, nullptr, 0, nullptr, nullptr, nullptr, 0},
};
constexpr uint32_t kFrameworkCount = sizeof kFrameworkRows / sizeof kFrameworkRows[0];

RuntimeClass* gFramework[kFrameworkCount];
RuntimeObject* gApp;
const char* gLeftOut;

bool SameName(const char* a, const char* b) {
  for (; *a && *a == *b; ++a, ++b) {
  }
  return *a == *b;
}

uint32_t Length(const char* text) {
  uint32_t n = 0;
  while (text[n]) ++n;
  return n;
}

}  // namespace

RuntimeClass* KitClass(const char* name);

namespace {

// A framework class's own handler goes on the first slot of its name, an
// inherited event that the class answers (a standard menu item's Action); a
// subclass's on the last, the event its nearest class declares.
enum class Slot { kFirst, kLast };
void SetHandlers(RuntimeClass* cls, const Handler* handlers, uint32_t count, Slot slot);

// The class's own methods and properties after those it inherits.
void SetMembers(RuntimeClass* cls, const MemberTable& members) {
  RuntimeMethodEntry* methods = cls->methods.items + cls->methods.count - members.methodCount;
  for (uint32_t i = 0; i < members.methodCount; ++i) {
    const KitMethod& method = members.methods[i];
    methods[i].member.name = method.name;
    methods[i].member.attributes = method.attributes;
    methods[i].signature = method.signature;
    methods[i].function = method.function;
  }
  RuntimePropertyEntry* properties = cls->properties.items + cls->properties.count - members.propertyCount;
  for (uint32_t i = 0; i < members.propertyCount; ++i) {
    const KitProperty& property = members.properties[i];
    properties[i].member.name = property.name;
    properties[i].member.attributes = RuntimeClassMember::kPublic;
    properties[i].type = property.type;
    properties[i].getter = property.getter;
    properties[i].setter = property.setter;
  }
}

// The interface is an earlier row.
void ListInterface(RuntimeInterfaceEntry& entry, const KitInterface& interface) {
  entry.interface = KitClass(interface.name);
  entry.methods.count = interface.methodCount;
  entry.methods.table = RuntimeNewVtable(static_cast<int32_t>(interface.methodCount));
  for (uint32_t i = 0; i < interface.methodCount; ++i) entry.methods.table[i] = interface.methods[i];
}

RuntimeClass* MakeFramework(const FrameworkRow& row) {
  RuntimeClass* base = row.base ? KitClass(row.base) : nullptr;
  const MemberTable none = {nullptr, 0, nullptr, 0};
  const MemberTable& members = row.members ? *row.members : none;
  uint32_t interfaces = (base ? base->interfaceCount : 0) + (row.interface ? 1 : 0);
  RuntimeClass* cls = RuntimeNewClass(base, members.methodCount + (base ? base->methods.count : 0), interfaces,
                                      row.eventCount + (base ? base->events.count : 0), 0,
                                      members.propertyCount + (base ? base->properties.count : 0), 0);
  cls->name = row.name;
  cls->size = *row.size;
  cls->flags = row.flags;
  cls->initializer = row.initializer;
  cls->destructor = row.destructor;
  cls->finalizer = row.finalizer;
  uint32_t inherited = base ? base->events.count : 0;
  for (uint32_t i = 0; i < row.eventCount; ++i) cls->events.items[inherited + i].member.name = row.events[i];
  SetHandlers(cls, row.handlers, row.handlerCount, Slot::kFirst);
  SetMembers(cls, members);
  if (row.interface) ListInterface(cls->Interfaces()[interfaces - 1], *row.interface);
  return cls;
}

void SetHandlers(RuntimeClass* cls, const Handler* handlers, uint32_t count, Slot slot) {
  for (uint32_t h = 0; h < count; ++h) {
    RuntimeEventEntry* chosen = nullptr;
    for (uint32_t e = 0; e < cls->events.count; ++e)
      if (SameName(cls->events.items[e].member.name, handlers[h].event) && (slot == Slot::kLast || !chosen))
        chosen = &cls->events.items[e];
    if (chosen) chosen->handler = handlers[h].function;
  }
}

}  // namespace

void MakeFrameworkClasses() {
  static bool made;
  if (made) return;
  made = true;
  for (uint32_t i = 0; i < kFrameworkCount; ++i)
    if (!gLeftOut || !SameName(kFrameworkRows[i].name, gLeftOut)) gFramework[i] = MakeFramework(kFrameworkRows[i]);
}

void LeaveOutFrameworkClass(const char* name) { gLeftOut = name; }

RuntimeClass* KitClass(const char* name) {
  for (uint32_t i = 0; i < kFrameworkCount; ++i)
    if (SameName(kFrameworkRows[i].name, name)) return gFramework[i];
  return nullptr;
}

RuntimeClass* MakeSubclass(const Subclass& row) {
  RuntimeClass* base = KitClass(row.base);
  uint32_t interfaces = base->interfaceCount + (row.pollMethod ? 1 : 0);
  RuntimeClass* cls =
      RuntimeNewClass(base, base->methods.count, interfaces, base->events.count, 0, base->properties.count, 0);
  cls->name = row.name;
  cls->size = base->size + row.ownFieldBytes;
  SetHandlers(cls, row.handlers, row.handlerCount, Slot::kLast);
  if (row.pollMethod) {
    RuntimeInterfaceEntry& entry = cls->Interfaces()[interfaces - 1];
    entry.interface = KitClass("_Pollable");
    entry.methods.count = 1;
    entry.methods.table = RuntimeNewVtable(1);
    entry.methods.table[0] = row.pollMethod;
  }
  return cls;
}

RuntimeClass* MakeAppClass(const Handler* handlers, uint32_t count) {
  MakeFrameworkClasses();
  RuntimeClass* base = KitClass("Application");
  RuntimeClass* cls = RuntimeNewClass(base, base->methods.count + 1, 0, base->events.count, 0, 0, 0);
  cls->name = "App";
  cls->size = base->size;
  SetHandlers(cls, handlers, count, Slot::kLast);
  RuntimeMethodEntry& guard = cls->methods.items[cls->methods.count - 1];
  guard.member.name = "_CallFunctionWithExceptionHandling";
  guard.signature = "%%p";
  guard.function = reinterpret_cast<void*>(QVKitGuard);
  return cls;
}

int32_t RunApplication(RuntimeClass* appClass, int32_t (*initialized)()) {
  RuntimeInit();
  RuntimeInitExternalClasses();
  gApp = RuntimeNewObject(appClass);
  RuntimeRegisterAppObject(gApp);
  RuntimeUnlockObject(gApp);
  RunFrameworkInitialization(initialized);
  RuntimeRun();
  return RuntimeExit();
}

RuntimeObject* App() { return gApp; }

RuntimeObject* OpenWindow(RuntimeClass* windowClass) {
  RuntimeObject* window = RuntimeNewObject(windowClass);
  RuntimeCreateWindow(window);
  WindowDefaultConstructor(window);
  return window;
}

RuntimeObject* NewControl(RuntimeClass* controlClass, int32_t left, int32_t top, int32_t width,
                          int32_t height) {
  RuntimeObject* control = RuntimeNewObject(controlClass);
  const int32_t bounds[] = {left, top, width, height};
  for (int32_t i = 0; i < 4; ++i) ctlPosSetter(control, i, bounds[i]);
  ControlVisibleSetter(control, 0, 1);
  controlEnabledSetter(control, 0, 1);
  return control;
}

namespace {

void SetItemText(void (*setter)(RuntimeObject*, int32_t, QVStringRecord*), RuntimeObject* item,
                 const char* text) {
  if (!text) return;
  QVStringRecord* string = StringFromCString(text);
  setter(item, 0, string);
  RuntimeUnlockString(string);
}

}  // namespace

RuntimeObject* NewMenuItem(RuntimeClass* itemClass, const char* text, const char* name, const char* key,
                           RuntimeObject* menu) {
  RuntimeObject* item = RuntimeNewObject(itemClass);
  SetItemText(RuntimeMenuItemTextSetter, item, text);
  SetItemText(RuntimeMenuItemNameSetter, item, name);
  SetItemText(RuntimeMenuItemCommandKeySetter, item, key);
  if (menu) RuntimeMenuItemAppend(menu, item);
  return item;
}

RuntimeObject* StartTimer(RuntimeClass* timerClass, int32_t mode, int32_t period) {
  RuntimeObject* timer = RuntimeNewObject(timerClass);
  timerPeriodSetter(timer, 0, period);
  timerModeSetter(timer, 0, mode);
  return timer;
}

void LogClose(RuntimeObject*) { Log("Close"); }
int32_t NoInitialization() { return 0; }

void Log(const char* text) {
  _write(1, text, Length(text));
  _write(1, "\n", 1);
}

void LogNumber(const char* text, int32_t number) {
  char digits[16];
  uint32_t at = sizeof digits;
  uint32_t magnitude = number < 0 ? 0u - static_cast<uint32_t>(number) : static_cast<uint32_t>(number);
  do {
    digits[--at] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude);
  if (number < 0) digits[--at] = '-';
  _write(1, text, Length(text));
  _write(1, " ", 1);
  _write(1, digits + at, sizeof digits - at);
  _write(1, "\n", 1);
}

void LogString(const char* text, const QVStringRecord* string) {
  _write(1, text, Length(text));
  if (!string || !string->length) return (void)_write(1, "\n", 1);
  _write(1, " ", 1);
  _write(1, string->buffer + 1, string->length);
  _write(1, "\n", 1);
}

}  // namespace qvkit
