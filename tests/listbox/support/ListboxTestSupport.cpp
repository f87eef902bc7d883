/*
 * Makes the runtime classes, windows and lists that list tests run on, and logs the list's events.
 * The classes are made on the first TheListClasses call and shared from then on, and their
 * handlers write to the one gHooks. ListWindow places a list in a window of its own and takes it
 * down again, while the text helpers turn cells and the log into strings that tests can compare.
 */
#include "listbox/support/ListboxTestSupport.h"

#include <cstring>

#include "app/cursors/MouseCursorObject.h"
#include "app/dragdrop/DragItem.h"
#include "app/dragdrop/clipboard/ClipboardObject.h"
#include "app/views/WindowAccessors.h"
#include "app/views/WindowObject.h"
#include "app/windows/WindowPane.h"
#include "app/windows/WindowTestSupport.h"
#include "core/TestClasses.h"
#include "listbox/object/ListboxExports.h"
#include "listbox/object/ListboxFields.h"
#include "listbox/pane/ListBoxPane.h"
#include "support/ViewClasses.h"

namespace {

ListHooks gHooks;

void OnChange(RuntimeObject* list) {
  // Holds the selection as it is when the event arrives, before the change hook can alter it.
  gHooks.log.push_back("Change " + std::to_string(listSelectionGetter(list)));
  if (gHooks.change) gHooks.change(list);
}
void OnDoubleClick(RuntimeObject* list) { gHooks.log.push_back("DoubleClick"); }
void OnGotFocus(RuntimeObject* list) { gHooks.log.push_back("GotFocus"); }
void OnLostFocus(RuntimeObject* list) { gHooks.log.push_back("LostFocus"); }
uint8_t OnHeaderPressed(RuntimeObject* list, int32_t column) {
  gHooks.log.push_back("HeaderPressed " + std::to_string(column));
  return gHooks.headerPressedHandled;
}

// An empty std::function would throw when called, so it is tested first and an unset hook answers
// false.
uint8_t OnSortColumn(RuntimeObject* list, int32_t column) { return gHooks.sortColumn && gHooks.sortColumn(list, column); }
uint8_t OnCompareRows(RuntimeObject* list, int32_t row1, int32_t row2, int32_t column, int32_t* result) {
  return gHooks.compareRows && gHooks.compareRows(row1, row2, column, result);
}

#define LIST_FN(function) reinterpret_cast<void*>(function)

ListClasses MakeListClasses() {
  const ViewClasses& views = TheViewClasses();
  ListClasses c;
  c.listbox = MakeTestClass("Listbox", views.rectControl,
                            {"Change", "DoubleClick", "EnableMenuItems", "ExpandRow", "CollapseRow", "DragRow",
                             "SortColumn", "CellAction", "GotFocus", "LostFocus", "CellBackgroundPaint",
                             "CellTextPaint", "CellClick", "CellKeyDown", "CellTextChange", "CellGotFocus",
                             "CellLostFocus", "MouseDown", "MouseDrag", "MouseUp", "CompareRows",
                             "DragReorderRows", "HeaderPressed"},
                            views.control->size + sizeof(ListboxFields));
  c.listbox->initializer = listboxConstructor;
  c.listbox->destructor = listboxDestructor;
  SetTestHandler(c.listbox, "CreatePane", LIST_FN(ListboxCreatePane));
  SetTestHandler(c.listbox, "Change", LIST_FN(OnChange));
  SetTestHandler(c.listbox, "DoubleClick", LIST_FN(OnDoubleClick));
  SetTestHandler(c.listbox, "GotFocus", LIST_FN(OnGotFocus));
  SetTestHandler(c.listbox, "LostFocus", LIST_FN(OnLostFocus));
  SetTestHandler(c.listbox, "HeaderPressed", LIST_FN(OnHeaderPressed));
  SetTestHandler(c.listbox, "SortColumn", LIST_FN(OnSortColumn));
  SetTestHandler(c.listbox, "CompareRows", LIST_FN(OnCompareRows));
  // Clipboard and ListColumn pass null where the Listbox passes rectControl, so their size counts
  // from RuntimeObject instead of from the control.
  c.clipboard = MakeTestClass("Clipboard", nullptr, {}, sizeof(RuntimeObject) + sizeof(ClipboardFields));
  c.clipboard->initializer = ClipboardInitializer;
  c.clipboard->destructor = ClipboardFinalizer;
  c.listColumn = MakeTestClass("ListColumn", nullptr, {}, sizeof(RuntimeObject) + sizeof(ListColumnFields));
  c.listColumn->initializer = RuntimeListColumnConstructor;
  c.listColumn->destructor = RuntimeListColumnDestructor;
  return c;
}

#undef LIST_FN

}  // namespace

void EnsureListDragClasses() {
  // Allocated and not deleted, so the classes last until the process ends.
  static TestClasses* classes = new TestClasses;
  static bool made = [] {
    RuntimeClass* item = classes->Make("DragItem");
    // The size has to cover the fields behind the object header, because DragItem's initializer
    // and finalizer work on them.
    item->size = sizeof(RuntimeObject) + sizeof(DragItemFields);
    item->initializer = DragItemInitializer;
    item->destructor = DragItemFinalizer;
    RuntimeClass* cursor = classes->Make("MouseCursor");
    cursor->size = sizeof(RuntimeObject) + sizeof(MouseCursorFields);
    cursor->destructor = mouseCursorDestructor;
    return true;
  }();
  (void)made;
}

const ListClasses& TheListClasses() {
  static ListClasses classes = MakeListClasses();
  return classes;
}

ListHooks& ListLog() { return gHooks; }
// Drops the hooks along with the log, so a test sets its hooks after this call. Hooks that capture
// a test's locals by reference must be cleared before those locals go.
void ResetListLog() { gHooks = ListHooks(); }

std::string ListLogText() {
  std::string text;
  for (const std::string& line : gHooks.log) text += line + "\n";
  return text;
}

ListWindow::ListWindow(int32_t width, int32_t height, const std::function<void(RuntimeObject* list)>& prepare) {
  TheListClasses();
  EnsureScreenClass();
  // The control sits at 10, 10, so the extra 40 pixels leave 10 free at the left and top and 30 at
  // the right and bottom: a 200 by 120 list gets a 240 by 160 window.
  window_ = NewTestWindow("List", 100, 100, width + 40, height + 40);
  ApplyAllPendingBounds();
  DeliverQueued();
  list_ = NewTestControl(TheListClasses().listbox, "List", 10, 10, width, height);
  if (prepare) prepare(list_);
  WindowAddControl(window_, MORVstring("List", kEncodingASCII).Record(), list_);
  // Gives up the reference from creation. After this list_ is a plain pointer and the list goes
  // with its window, so List() must not be used once the window is gone.
  RuntimeUnlockObject(list_);
  DeliverQueued();
}

ListWindow::~ListWindow() {
  // A test may have closed the window already; the pointer is still valid here because the
  // reference in window_ is dropped on the next line.
  RuntimeCloseWindow(window_);
  RuntimeUnlockObject(window_);
  DeliverQueued();
}

// Looked up on each call, since the pane can go before this object does: it is null once the
// window has closed.
ListBoxPane* ListWindow::Pane() const { return ListboxPaneOf(list_); }

MORVstring Utf8(const char* text) { return MORVstring(text, kEncodingUTF8); }

// Takes over the caller's reference, so the caller must not unlock the record. The bytes are
// copied in the string's own encoding, without conversion.
std::string Text(StringRecord* taken) {
  MORVstring s = MORVstring::Adopt(taken);
  return std::string(reinterpret_cast<const char*>(s.DataPtr()), s.ByteLength());
}

std::string ColumnTexts(RuntimeObject* list, int32_t column) {
  std::string texts;
  // An empty cell still gets its blank, so a, an empty cell and b read as a and b with two blanks
  // between.
  for (int32_t r = 0; r < listCountGetter(list); ++r) texts += (r ? " " : "") + Text(listGetCell(list, r, column));
  return texts;
}

RuntimeObject* NewPanelessList() {
  TheListClasses();
  return NewTestControl(TheListClasses().listbox, "Loose", 0, 0, 100, 100);
}
