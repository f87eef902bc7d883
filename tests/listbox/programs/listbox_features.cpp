// A hierarchical two-column list box with a header, driven by real input
// that the program sends itself: a click on a folder's triangle (ExpandRow
// adds its children), a click on the first heading (the list sorts), two
// clicks on an editable cell and typed text with Return (the cell is
// edited), and a row dragged down the list by a thread that moves the
// pointer while the drag runs. The list's events, the rows after each step
// and, at every Change, the text that a column value provider gives are
// logged; the window's title becomes "Ready" for a screenshot before it
// closes. The list is hierarchical, so a drop moves nothing itself: its
// DragReorderRows handler is told where the row would go.
#include "SentInput.h"
#include "qvclasskit.h"

extern "C" {
void RuntimeCloseWindow(RuntimeObject* window);
void RuntimeListAddRow(RuntimeObject* list, QVStringRecord* text);
void RuntimeListAddParent(RuntimeObject* list, QVStringRecord* text);
void listSetCell(RuntimeObject* list, int32_t row, int32_t column, QVStringRecord* text);
QVStringRecord* listGetCell(RuntimeObject* list, int32_t row, int32_t column);
void listColumnCountSetter(RuntimeObject* list, int32_t unread, int32_t value);
void listColumnTypeSetter(RuntimeObject* list, int32_t column, int32_t type);
void listColumnWidthsSetter(RuntimeObject* list, int32_t unread, QVStringRecord* value);
void listSetHeading(RuntimeObject* list, int32_t column, QVStringRecord* text);
void listHasHeadingSetter(RuntimeObject* list, int32_t unread, uint8_t value);
void listHierarchicalSetter(RuntimeObject* list, int32_t unread, uint8_t value);
void ListEnableDragReorderSetter(RuntimeObject* list, int32_t unread, uint8_t value);
void listDefaultRowHeightSetter(RuntimeObject* list, int32_t unread, int32_t value);
int32_t listSelectionGetter(RuntimeObject* list);
int32_t listCountGetter(RuntimeObject* list);
int32_t listGetDepth(RuntimeObject* list, int32_t row);
int32_t listLastIndexGetter(RuntimeObject* list);
int32_t listRowFromXY(RuntimeObject* list, int32_t x, int32_t y);
int32_t listGetHeadingHeight(RuntimeObject* list);
RuntimeObject* listGetBoundPart(RuntimeObject* list, QVStringRecord* name);
QVStringRecord* lcvpGetString(RuntimeObject* provider);
void* __stdcall CreateThread(void* security, uint32_t stack, uint32_t(__stdcall* start)(void*), void* context,
                             uint32_t flags, uint32_t* id);
int32_t __stdcall CloseHandle(void* handle);
void* WindowToWindowPtr(RuntimeObject* window);
}

namespace {

constexpr int32_t kListLeft = 10, kListTop = 10, kListWidth = 260, kListHeight = 190;

RuntimeClass* gWindowClass;
RuntimeClass* gListClass;
RuntimeClass* gStepTimer;
RuntimeObject* gWindow;
RuntimeObject* gList;
RuntimeObject* gTimer;
RuntimeObject* gNotes;  // the list's column value provider of column 1
int32_t gStep;

// A point of the list in screen pixels.
sent::Point ToScreen(int32_t x, int32_t y) {
  return sent::ToScreen(WindowToWindowPtr(gWindow), kListLeft + x, kListTop + y);
}

// The middle of the row's height in the list; -1 when it shows nowhere.
int32_t RowMiddle(int32_t row) {
  int32_t first = -1, last = -1;
  for (int32_t y = 0; y < kListHeight; ++y) {
    if (listRowFromXY(gList, 40, y) != row) continue;
    if (first < 0) first = y;
    last = y;
  }
  return first < 0 ? -1 : (first + last) / 2;
}

void ClickAt(int32_t x, int32_t y) { sent::ClickAt(ToScreen(x, y)); }

// The drag's pointer path, moved by a thread of its own while the list's
// drag runs on the main thread.
struct DragPath {
  sent::Point from;
  sent::Point to;
} gPath;

void MoveTo(int32_t x, int32_t y) { sent::Send(sent::MouseAt({x, y}, 0)); }

// Each step once the drag handled the one before.
uint32_t __stdcall MoveAndRelease(void*) {
  constexpr int32_t kSteps = 12;
  void* loop = WindowToWindowPtr(gWindow);
  sent::AwaitHandled(loop);
  for (int32_t i = 1; i <= kSteps; ++i) {
    MoveTo(gPath.from.x + (gPath.to.x - gPath.from.x) * i / kSteps,
           gPath.from.y + (gPath.to.y - gPath.from.y) * i / kSteps);
    sent::AwaitHandled(loop);
  }
  for (int32_t i = 0; i < 6; ++i) {
    MoveTo(gPath.to.x + (i & 1), gPath.to.y);
    sent::AwaitHandled(loop);
  }
  sent::Send(sent::Mouse(sent::kLeftUp));
  return 0;
}

// Into the upper half of the target row: the dragged row would go before it.
void DragRow(int32_t row, int32_t toRow) {
  gPath.from = ToScreen(40, RowMiddle(row));
  gPath.to = ToScreen(40, RowMiddle(toRow) - 4);
  sent::PointAt(gPath.from);
  if (void* thread = CreateThread(nullptr, 0, MoveAndRelease, nullptr, 0, nullptr)) CloseHandle(thread);
  sent::Send(sent::Mouse(sent::kLeftDown));
}

// The first column of every row, a child indented by its depth.
void LogRows() {
  qvkit::Log("rows");
  for (int32_t row = 0; row < listCountGetter(gList); ++row) {
    QVStringRecord* name = listGetCell(gList, row, 0);
    qvkit::LogString(listGetDepth(gList, row) > 0 ? "   " : " ", name);
    RuntimeUnlockString(name);
  }
}

void AddRow(const char* name, const char* note, bool folder) {
  qvkit::WithString(name, [folder](QVStringRecord* text) {
    if (folder)
      RuntimeListAddParent(gList, text);
    else
      RuntimeListAddRow(gList, text);
  });
  qvkit::WithString(note, [](QVStringRecord* text) { listSetCell(gList, listLastIndexGetter(gList), 1, text); });
}

void ListChange(RuntimeObject*) {
  QVStringRecord* note = lcvpGetString(gNotes);
  qvkit::LogNumber("Change", listSelectionGetter(gList));
  qvkit::LogString("  note", note);
  RuntimeUnlockString(note);
}
void ListExpandRow(RuntimeObject*, int32_t row) {
  qvkit::LogNumber("ExpandRow", row);
  AddRow("pear", "green", false);
  AddRow("fig", "purple", false);
}
uint8_t ListHeaderPressed(RuntimeObject*, int32_t column) {
  qvkit::LogNumber("HeaderPressed", column);
  return 0;
}
uint8_t ListSortColumn(RuntimeObject*, int32_t column) {
  qvkit::LogNumber("SortColumn", column);
  return 0;
}
void ListCellAction(RuntimeObject*, int32_t row, int32_t column) {
  QVStringRecord* text = listGetCell(gList, row, column);
  qvkit::LogNumber("CellAction", row);
  qvkit::LogString("  text", text);
  RuntimeUnlockString(text);
}
uint8_t ListDragReorderRows(RuntimeObject*, int32_t position, int32_t parent) {
  qvkit::LogNumber("DragReorderRows", position);
  qvkit::LogNumber("  parent", parent);
  return 0;
}

void FillList();

// The folder is the second row: its triangle, then the heading "Name" (the
// sorted column, so it sorts the other way), two clicks on the note of the
// last row and "ok" typed there, then the last row dragged above the first.
void Step(RuntimeObject*) {
  switch (++gStep) {
    case 1: FillList(); break;
    case 2:
      SetForegroundWindow(WindowToWindowPtr(gWindow));
      LogRows();
      ClickAt(10, RowMiddle(1));
      break;
    case 3:
      LogRows();
      ClickAt(30, listGetHeadingHeight(gList) / 2 + 2);
      break;
    case 4: LogRows(); break;
    case 5: ClickAt(kListWidth - 50, RowMiddle(listCountGetter(gList) - 1)); break;
    case 8: ClickAt(kListWidth - 50, RowMiddle(listCountGetter(gList) - 1)); break;
    case 9:
      sent::TypeKeys("OK");
      sent::TypeKey(sent::kVkReturn);
      break;
    case 10:
      LogRows();
      DragRow(listCountGetter(gList) - 1, 0);
      break;
    case 16: LogRows(); break;
    case 17: qvkit::WithString("Ready", [](QVStringRecord* title) { windowTitleSetter(gWindow, 0, title); }); break;
    case 24: RuntimeCloseWindow(gWindow); break;
    case 120: QV_ApplicationQuit(0); break;
  }
}

void Layout(RuntimeObject* window) {
  WindowMove(window, 140, 140, kListWidth + 20, kListHeight + 20);
  qvkit::WithString("Features", [window](QVStringRecord* title) { windowTitleSetter(window, 0, title); });
  WindowVisibleSetter(window, 0, 1);
}

void CreateControls(RuntimeObject* window) {
  gList = qvkit::NewControl(gListClass, kListLeft, kListTop, kListWidth, kListHeight);
  listHierarchicalSetter(gList, 0, 1);
  listHasHeadingSetter(gList, 0, 1);
  ListEnableDragReorderSetter(gList, 0, 1);
  listDefaultRowHeightSetter(gList, 0, 18);
  listColumnCountSetter(gList, 0, 2);
  listColumnTypeSetter(gList, 1, 3);
  qvkit::WithString("60%, 40%", [](QVStringRecord* text) { listColumnWidthsSetter(gList, 0, text); });
  qvkit::WithString("List", [window](QVStringRecord* text) { WindowAddControl(window, text, gList); });
}

// Rows, headings and the bound part once the list has its pane.
void FillList() {
  qvkit::WithString("Name\tNote", [](QVStringRecord* text) { listSetHeading(gList, -1, text); });
  AddRow("cherry", "red", false);
  AddRow("Fruit", "", true);
  AddRow("apple", "yellow", false);
  qvkit::WithString("columnValueProvider_1", [](QVStringRecord* name) { gNotes = listGetBoundPart(gList, name); });
}

void WindowClose(RuntimeObject*) {
  qvkit::Log("window Close");
  QV_ApplicationQuit(0);
}

void Open(RuntimeObject*) {
  gWindow = qvkit::OpenWindow(gWindowClass);
  gTimer = qvkit::StartTimer(gStepTimer, TimerObject::kMultiple, 300);
}

void Close(RuntimeObject*) {
  RuntimeUnlockObject(gTimer);
  RuntimeUnlockObject(gNotes);
  RuntimeUnlockObject(gList);
  RuntimeUnlockObject(gWindow);
}

const qvkit::Handler kWindowHandlers[] = {QVKIT_ON("Layout", Layout), QVKIT_ON("CreateControls", CreateControls),
                                          QVKIT_ON("Close", WindowClose)};
const qvkit::Handler kListHandlers[] = {
    QVKIT_ON("Change", ListChange),           QVKIT_ON("ExpandRow", ListExpandRow),
    QVKIT_ON("HeaderPressed", ListHeaderPressed), QVKIT_ON("SortColumn", ListSortColumn),
    QVKIT_ON("CellAction", ListCellAction),   QVKIT_ON("DragReorderRows", ListDragReorderRows)};
const qvkit::Handler kTimerHandlers[] = {QVKIT_ON("Action", Step)};
const qvkit::Handler kAppHandlers[] = {QVKIT_ON("Open", Open), QVKIT_ON("Close", Close)};

}  // namespace

QV_MAIN {
  qvkit::MakeFrameworkClasses();
  gWindowClass = qvkit::MakeSubclass({"FeaturesWindow", "Window", kWindowHandlers, 3, 0, nullptr});
  gListClass = qvkit::MakeSubclass({"Fruits", "Listbox", kListHandlers, 6, 0, nullptr});
  gStepTimer = qvkit::MakeSubclass({"StepTimer", "Timer", kTimerHandlers, 1, 0, nullptr});
  return qvkit::RunApplication(qvkit::MakeAppClass(kAppHandlers, 2), qvkit::NoInitialization);
}
