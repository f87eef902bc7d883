/*
 * Drives in-place editing of list cells in a real front window and compares the order of the cell
 * events, the stored text and the pane that has the focus. Handlers on the test list class write
 * each event into the global gCells; EditingWindow builds the list, focuses its pane and only then
 * clears that log. Characters are sent straight to the editor's window, while Return and Escape go
 * through the shortcut translation, as in the main loop. Queued messages have to be delivered
 * before a result is read. The tests depend on the desktop's focus and are skipped unless
 * QV_TEST_DESKTOP_INPUT is set.
 */
#include "listbox/editing/CellEditor.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/MessagePump.h"
#include "app/loop/Focus.h"
#include "app/windows/ViewDelegate.h"
#include "app/shortcuts/TranslateShortcutKeys.h"
#include "app/standard/DoubleClickTracker.h"
#include "app/views/WindowAccessors.h"
#include "app/views/WindowObject.h"
#include "app/windows/WindowTestSupport.h"
#include "controls/pushbutton/PushButtonExports.h"
#include "controls/control/ControlFields.h"
#include "core/objects/RuntimeClass.h"
#include "debugger/inspection/DebuggerObjects.h"
#include "listbox/object/ListboxExports.h"
#include "listbox/pane/ListBoxPane.h"
#include "listbox/support/ListboxTestSupport.h"
#include "support/CaseName.h"
#include "support/ViewClasses.h"
#include "textedit/editcontrols/EditControls.h"
#include "textedit/panes/RichEditPane.h"

QV_EXPORT void listColumnTypeSetter(RuntimeObject* list, int32_t column, int32_t type);
QV_EXPORT void listColumnAlignmentSetter(RuntimeObject* list, int32_t column, int32_t value);
QV_EXPORT void listCellTypeSetter(RuntimeObject* list, int32_t row, int32_t column, int32_t type);

namespace {

constexpr int32_t kRowHeight = 16;

// The cell events as "<Event> row column", CellKeyDown with the key's bytes.
struct CellScript {
  std::vector<std::string> log;
  std::string keyDownHandled;  // a key whose CellKeyDown answers true
  bool clickHandled = false;
  RuntimeObject* closeOnAction = nullptr;  // a window CellAction closes
};
// Global, because the handlers are plain function pointers that know nothing of the running test.
CellScript gCells;

std::string At(const char* event, int32_t row, int32_t column) {
  return std::string(event) + " " + std::to_string(row) + " " + std::to_string(column);
}

void OnCellAction(RuntimeObject*, int32_t r, int32_t c) {
  gCells.log.push_back(At("CellAction", r, c));
  // Comes after the logging and last in the handler: closing the window frees the list that sent
  // the event.
  if (gCells.closeOnAction) RuntimeCloseWindow(gCells.closeOnAction);
}
void OnCellTextChange(RuntimeObject*, int32_t r, int32_t c) { gCells.log.push_back(At("CellTextChange", r, c)); }
void OnCellGotFocus(RuntimeObject*, int32_t r, int32_t c) { gCells.log.push_back(At("CellGotFocus", r, c)); }
void OnCellLostFocus(RuntimeObject*, int32_t r, int32_t c) { gCells.log.push_back(At("CellLostFocus", r, c)); }
uint8_t OnCellKeyDown(RuntimeObject*, int32_t r, int32_t c, StringRecord* key) {
  MORVstring k(key);
  std::string bytes(reinterpret_cast<const char*>(k.DataPtr()), k.ByteLength());
  gCells.log.push_back(At("CellKeyDown", r, c) + " " + (bytes == "\r" ? "CR" : bytes == "\x1B" ? "Esc" : bytes));
  // Compares the key's raw bytes, so a test asks for "\r" here although the log spells it CR.
  return bytes == gCells.keyDownHandled;
}
uint8_t OnCellClick(RuntimeObject*, int32_t r, int32_t c, int32_t, int32_t) {
  gCells.log.push_back(At("CellClick", r, c));
  return gCells.clickHandled;
}

void InstallCellHandlers() {
  // The static runs the installation once per process. The handlers then stay on the class, unlike
  // the scoped ones a single test would put up and take down.
  static bool done = [] {
    RuntimeClass* list = TheListClasses().listbox;
    SetTestHandler(list, "CellAction", reinterpret_cast<void*>(OnCellAction));
    SetTestHandler(list, "CellTextChange", reinterpret_cast<void*>(OnCellTextChange));
    SetTestHandler(list, "CellGotFocus", reinterpret_cast<void*>(OnCellGotFocus));
    SetTestHandler(list, "CellLostFocus", reinterpret_cast<void*>(OnCellLostFocus));
    SetTestHandler(list, "CellKeyDown", reinterpret_cast<void*>(OnCellKeyDown));
    SetTestHandler(list, "CellClick", reinterpret_cast<void*>(OnCellClick));
    return true;
  }();
  (void)done;
}

// Three rows of two columns, column 0 editable (type 3).
void EditableRows(RuntimeObject* list) {
  listDefaultRowHeightSetter(list, 0, kRowHeight);
  listColumnCountSetter(list, 0, 2);
  // Column 0 has the small letters and column 1 the capitals, so any text read back tells which
  // cell it came from.
  RuntimeListInitialValueSetter(list, 0, Utf8("a\tA\r\nb\tB\r\nc\tC").Record());
  listColumnTypeSetter(list, 0, 3);
}

// A list in a front window, its pane focused.
class EditingWindow : public ListWindow {
 public:
  explicit EditingWindow(const std::function<void(RuntimeObject*)>& prepare = EditableRows)
      : ListWindow(200, 120, prepare) {
    HWND top = GetAncestor(Pane()->Window(), GA_ROOT);
    // The window comes to the front before its pane gets the focus, and queued messages are
    // delivered after each step so that a late activation cannot move the focus again. The log is
    // cleared last, which keeps events of the setup out of the tests.
    SetForegroundWindow(top);
    SetActiveWindow(top);
    DeliverQueued();
    SetWindowFocusPane(Pane());
    DeliverQueued();
    gCells = CellScript();
  }
  // After an edit has ended this still returns the editor's pane, which is then hidden; the tests
  // of how edits end ask it for its visibility.
  RichEditPane* Editor() const { return Pane()->Editor().Pane(); }
  // Goes through the list's getter, which answers with the typed text while the cell is being
  // edited. Stored reads the cell's record, which changes only when the edit is committed.
  std::string Cell(int32_t row, int32_t column) const { return Text(listGetCell(List(), row, column)); }
  std::string Stored(int32_t row, int32_t column) const {
    ListCell* cell = Pane()->FindCell(row, column, false);
    return cell ? std::string(reinterpret_cast<const char*>(cell->text.DataPtr()), cell->text.ByteLength()) : "";
  }
  // A typed character, as the message loop hands it to the editor.
  void Type(wchar_t character) const {
    SendMessageW(Editor()->Window(), WM_CHAR, character, 0x00010001);
    DeliverQueued();
  }
  // A key-down offered to the shortcut pre-translation, as the main loop does.
  bool PressKey(uint32_t vk) const {
    MSG message = {Editor()->Window(), WM_KEYDOWN, vk, 0x00010001};
    return TranslateShortcutKeys(&message);
  }
};

// Editors take the keyboard focus, which another process's window would
// take away: these tests run alone, in the list's editing entry.
class ListboxEditing : public testing::Test {
 protected:
  void SetUp() override {
    // Skipping in SetUp also keeps the test body from running, so no window is opened and no focus
    // taken.
    if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "needs the front window: runs alone, as its own entry";
    InstallCellHandlers();
    ResetListLog();
  }
};

// How an edit that has had "x" typed into it ends.
struct EndCase {
  const char* name;
  // A plain function pointer, so the table's lambdas can capture nothing and get the window as an
  // argument.
  void (*end)(const EditingWindow& w);
  std::vector<std::string> events;  // after the typing
  std::string cell;
};

class ListboxEditingEnds : public ListboxEditing, public testing::WithParamInterface<EndCase> {};

TEST_P(ListboxEditingEnds, InThePartsEventOrder) {
  const EndCase& c = GetParam();
  Watchdog watchdog;
  EditingWindow w;
  listEditCell(w.List(), 1, 0);
  ASSERT_NE(w.Editor(), nullptr);
  EXPECT_EQ(FocusedPane(), w.Editor());
  // The edit opened with "b" selected, so the typed character replaces it and the cell reads "x",
  // not "bx" or "xb".
  w.Type(L'x');
  EXPECT_EQ(w.Cell(1, 0), "x") << "the typed text reads back before it is stored";
  EXPECT_EQ(w.Stored(1, 0), "b");
  // Drops the events of opening and typing, which leaves just those of the ending to compare with
  // the table.
  ClearDelivered(gCells.log);
  c.end(w);
  EXPECT_EQ(gCells.log, c.events);
  EXPECT_EQ(w.Stored(1, 0), c.cell);
  EXPECT_EQ(w.Pane()->EditRow(), -1);
  EXPECT_FALSE(w.Editor()->IsVisible());
  EXPECT_EQ(listSelectionGetter(w.List()), 1);
}

// Return and a loss of focus both commit: CellAction comes before CellLostFocus and "x" is stored.
// Escape sends no CellAction and leaves "b". A click elsewhere is stood in for by moving the focus
// to the list, so it has no CellKeyDown.
INSTANTIATE_TEST_SUITE_P(
    Table, ListboxEditingEnds,
    testing::Values(
        EndCase{"Return",
                [](const EditingWindow& w) {
                  EXPECT_TRUE(w.PressKey(VK_RETURN));
                  EXPECT_EQ(FocusedPane(), w.Pane()) << "the list takes the focus back";
                },
                {"CellKeyDown 1 0 CR", "CellAction 1 0", "CellLostFocus 1 0"}, "x"},
        EndCase{"Escape",
                [](const EditingWindow& w) {
                  EXPECT_TRUE(w.PressKey(VK_ESCAPE)) << "the cell editor takes Escape before the dialog keys";
                  EXPECT_EQ(FocusedPane(), w.Pane());
                },
                {"CellKeyDown 1 0 Esc", "CellLostFocus 1 0"}, "b"},
        EndCase{"ClickElsewhere", [](const EditingWindow& w) { SetWindowFocusPane(w.Pane()); },
                {"CellAction 1 0", "CellLostFocus 1 0"}, "x"}),
    CaseName());

TEST_F(ListboxEditing, AnEditOpensFocusedWithItsTextSelectedAndReportsEveryChange) {
  Watchdog watchdog;
  EditingWindow w;
  listEditCell(w.List(), 2, 0);
  EXPECT_EQ(gCells.log, (std::vector<std::string>{"CellGotFocus 2 0"}));
  // Selection 0 to 1 covers the whole one-letter text "c", so "y" replaces it and "z" follows,
  // giving "yz".
  EXPECT_EQ(w.Editor()->SelStart(), 0);
  EXPECT_EQ(w.Editor()->SelEnd(), 1);
  EXPECT_EQ(listSelectionGetter(w.List()), 2);
  w.Type(L'y');
  w.Type(L'z');
  // For each character CellKeyDown comes first, while the handler can still refuse the key, and
  // CellTextChange after the text has changed.
  EXPECT_EQ(gCells.log, (std::vector<std::string>{"CellGotFocus 2 0", "CellKeyDown 2 0 y", "CellTextChange 2 0",
                                                  "CellKeyDown 2 0 z", "CellTextChange 2 0"}));
  // Row -1 reads the whole column with CR LF between rows, and column -1 the whole row with tabs
  // between cells. Both include the text still being edited.
  EXPECT_EQ(w.Cell(-1, 0), "a\r\nb\r\nyz");
  EXPECT_EQ(w.Cell(2, -1), "yz\tC");
}

// Each edit's editor pane answers that its own object belongs to the list's
// pane, and nothing else does.
TEST_F(ListboxEditing, TheEditorsDelegateNamesTheListAsOwnerOfTheEditorsObjectOnly) {
  Watchdog watchdog;
  EditingWindow w;
  // Row 1's edit starts while row 0's is still open, so the answer is also checked after the
  // editor has moved on to another cell.
  for (int32_t row : {0, 1}) {
    listEditCell(w.List(), row, 0);
    ASSERT_NE(w.Editor(), nullptr);
    ViewDelegate* delegate = w.Editor()->Delegate();
    ASSERT_NE(delegate, nullptr) << row;
    EXPECT_EQ(delegate->PaneOwning(w.Pane()->Editor().Object()), w.Pane()) << row;
    EXPECT_EQ(delegate->PaneOwning(w.List()), nullptr) << row;
    EXPECT_EQ(delegate->PaneOwning(nullptr), nullptr) << row;
  }
}

// The pixels of a window that are not white, as it shows them now: the
// editor's selected text.
int32_t MarkedPixels(HWND window) {
  RECT area{};
  GetClientRect(window, &area);
  HDC dc = GetDC(window);
  int32_t dark = 0;
  for (int32_t y = 0; y < area.bottom; ++y)
    for (int32_t x = 0; x < area.right; ++x) {
      dark += GetPixel(dc, x, y) != RGB(255, 255, 255);
    }
  ReleaseDC(window, dc);
  return dark;
}

// A paint of the list, which draws the edited cell without its text, leaves
// the editor showing its text over it.
TEST_F(ListboxEditing, TheEditorShowsItsTextAfterTheListPaintsUnderIt) {
  Watchdog watchdog;
  EditingWindow w;
  listEditCell(w.List(), 1, 0);
  HWND editor = w.Editor()->Window();
  DeliverQueued();
  int32_t shown = MarkedPixels(editor);
  ASSERT_GT(shown, 0);
  // RDW_UPDATENOW paints the list before the call returns, and RDW_NOCHILDREN keeps child windows
  // out of it, so the editor's pixels are not simply put back by this call redrawing it.
  RedrawWindow(w.Pane()->Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOCHILDREN);
  DeliverQueued();
  EXPECT_EQ(MarkedPixels(editor), shown);
}

TEST_F(ListboxEditing, EscapeInTheEditorIsNotTheWindowsCancelButtons) {
  Watchdog watchdog;
  EditingWindow w;
  RuntimeObject* cancel = NewTestControl(TheViewClasses().testButton, "Cancel", 10, 140, 80, 24);
  // Makes this the button that Escape presses, which sets up the conflict with the editor's own
  // use of the key.
  pushButtonCancelSetter(cancel, 0, 1);
  WindowAddControl(w.Window(), Utf8("Cancel").Record(), cancel);
  RuntimeUnlockObject(cancel);
  DeliverQueued();
  listEditCell(w.List(), 0, 0);
  // Clears the script log, so it holds only what the two Escape keys cause.
  ResetScript();
  // The editor takes the first Escape and the button's log stays empty. The second is addressed to
  // the same, now hidden, editor window and reaches the button because no edit is running.
  EXPECT_TRUE(w.PressKey(VK_ESCAPE));
  EXPECT_EQ(w.Pane()->EditRow(), -1);
  EXPECT_EQ(LogText(), "");
  EXPECT_TRUE(w.PressKey(VK_ESCAPE)) << "with the edit over, Escape presses Cancel";
  EXPECT_EQ(LogText(), "Cancel Action\n");
}

TEST_F(ListboxEditing, ACellKeyDownThatAnswersTrueKeepsTheEditorOpen) {
  Watchdog watchdog;
  EditingWindow w;
  gCells.keyDownHandled = "\r";
  listEditCell(w.List(), 0, 0);
  // The key still counts as taken although the edit goes on: the handler's answer stops the editor
  // from acting on it and does not pass it further.
  EXPECT_TRUE(w.PressKey(VK_RETURN));
  EXPECT_EQ(w.Pane()->EditRow(), 0);
  EXPECT_EQ(FocusedPane(), w.Editor());
  EXPECT_EQ(gCells.log.back(), "CellKeyDown 0 0 CR");
}

// Rows that move end the edit first: a removed edited row discards it.
struct RowChangeCase {
  const char* name;
  void (*change)(RuntimeObject* list);
  bool committed;
};

class ListboxEditingRowChanges : public ListboxEditing, public testing::WithParamInterface<RowChangeCase> {};

TEST_P(ListboxEditingRowChanges, EndTheEditFirst) {
  const RowChangeCase& c = GetParam();
  Watchdog watchdog;
  EditingWindow w;
  listEditCell(w.List(), 0, 0);
  w.Type(L'x');
  ClearDelivered(gCells.log);
  c.change(w.List());
  EXPECT_EQ(w.Pane()->EditRow(), -1);
  std::vector<std::string> events = {"CellLostFocus 0 0"};
  if (c.committed) events.insert(events.begin(), "CellAction 0 0");
  // Both events name row 0, the row's number before the change, since the edit ends before any row
  // moves.
  EXPECT_EQ(gCells.log, events);
}

// Removing the edited row by itself discards the edit, while removing all rows commits it first
// although the edited row goes as well.
INSTANTIATE_TEST_SUITE_P(
    Table, ListboxEditingRowChanges,
    testing::Values(RowChangeCase{"RemovingTheEditedRow", [](RuntimeObject* l) { RuntimeRemoveRow(l, 0); }, false},
                    RowChangeCase{"RemovingAnotherRow", [](RuntimeObject* l) { RuntimeRemoveRow(l, 2); }, true},
                    RowChangeCase{"AddingARow", [](RuntimeObject* l) { RuntimeListAddRow(l, Utf8("d").Record()); },
                                  true},
                    RowChangeCase{"Sorting", [](RuntimeObject* l) { RuntimeListResort(l); }, true},
                    RowChangeCase{"RemovingAllRows", [](RuntimeObject* l) { RuntimeListEmpty(l); }, true}),
    CaseName());

// The same changes when CellAction closes the window: the change and the
// editor stop at the handler, and the list goes with its window.
class ListboxEditingClosingActions : public ListboxEditing, public testing::WithParamInterface<RowChangeCase> {};

TEST_P(ListboxEditingClosingActions, FreeTheListWithItsWindow) {
  Watchdog watchdog;
  EditingWindow w;
  listEditCell(w.List(), 0, 0);
  w.Type(L'x');
  ClearDelivered(gCells.log);
  // Set once the edit is running, so the first CellAction, the one the row change causes, closes
  // the window in the middle of that change.
  gCells.closeOnAction = w.Window();
  PaneWatch watch{};
  // The watch sets its pointer to null when the pane is freed, which lets the test ask about the
  // pane without touching it. It lives on the stack, so it is unlinked before the test returns.
  PaneWatchLink(&watch, w.Pane());
  GetParam().change(w.List());
  EXPECT_EQ(watch.pane, nullptr) << "freed with its window";
  PaneWatchUnlink(&watch);
  // There is no CellLostFocus: after the handler has closed the window the editor must not send
  // anything more.
  EXPECT_EQ(gCells.log, (std::vector<std::string>{"CellAction 0 0"}));
  gCells.closeOnAction = nullptr;
}

// Removing the edited row is not in this table, because it discards the edit and so sends no
// CellAction that could close the window.
INSTANTIATE_TEST_SUITE_P(
    Table, ListboxEditingClosingActions,
    testing::Values(RowChangeCase{"AddingARow", [](RuntimeObject* l) { RuntimeListAddRow(l, Utf8("d").Record()); },
                                  true},
                    RowChangeCase{"InsertingARow",
                                  [](RuntimeObject* l) { RuntimeListInsertRow(l, 1, Utf8("d").Record(), 0); }, true},
                    RowChangeCase{"RemovingAnotherRow", [](RuntimeObject* l) { RuntimeRemoveRow(l, 2); }, true},
                    RowChangeCase{"Sorting", [](RuntimeObject* l) { RuntimeListResort(l); }, true},
                    RowChangeCase{"RemovingAllRows", [](RuntimeObject* l) { RuntimeListEmpty(l); }, true}),
    CaseName());

// Presses on an editable cell at given ticks: the first click selects, a
// later single click on the selected row edits, a double click does not.
TEST_F(ListboxEditing, ASecondClickAfterTheDoubleClickTimeEditsTheSelectedRow) {
  Watchdog watchdog;
  EditingWindow w;
  CellEditor& editor = w.Pane()->Editor();
  const int32_t t = 100000, twice = DoubleClickTicks();
  // Puts the last click two double-click times back, so the press at t counts as single and is
  // refused only because row 1 is not selected.
  LastCellClickTicks() = t - 2 * twice;
  EXPECT_FALSE(editor.EditableCellClicked(1, 0, t)) << "row 1 is not selected yet";
  listSelectionSetter(w.List(), 0, 1);
  EXPECT_FALSE(editor.EditableCellClicked(1, 0, t + 1)) << "a double click";
  EXPECT_EQ(w.Pane()->EditRow(), -1);
  // The press before this was at t + 1, so the gap is one tick more than the double-click time and
  // this is a new single click.
  EXPECT_TRUE(editor.EditableCellClicked(1, 0, t + 2 + twice));
  EXPECT_EQ(w.Pane()->EditRow(), 1);
  EXPECT_EQ(w.Pane()->EditColumn(), 0);
}

// Through the list's own press: CellClick first, then the editable cell of
// the selected row; a press on another cell ends the edit.
TEST_F(ListboxEditing, APressOnTheSelectedRowsEditableCellOpensItsEditor) {
  Watchdog watchdog;
  EditingWindow w;
  listSelectionSetter(w.List(), 0, 1);
  Rect16 list{};
  w.Pane()->GetListRect(&list);
  // The height is 16 + 8 = 24 pixels below the list's top, the middle of row 1. An x of 5 falls in
  // column 0 and 150 in column 1.
  auto press = [&](int32_t x) { w.Pane()->MouseDown(list.left + x, list.top + kRowHeight + kRowHeight / 2, 0); };
  // Moves the last click far into the past, so the press cannot be taken for the second half of a
  // double click. It is done again before the third press, which would otherwise follow the first
  // two too closely.
  LastCellClickTicks() = -(1 << 30);
  press(5);
  EXPECT_EQ(w.Pane()->EditRow(), 1);
  press(150);
  EXPECT_EQ(w.Pane()->EditRow(), -1) << "column 1 is not editable";
  // The second press sends its own CellClick only after the running edit has been committed and
  // closed.
  EXPECT_EQ(gCells.log, (std::vector<std::string>{"CellClick 1 0", "CellGotFocus 1 0", "CellAction 1 0",
                                                   "CellLostFocus 1 0", "CellClick 1 1"}));
  gCells.clickHandled = true;
  LastCellClickTicks() = -(1 << 30);
  press(5);
  EXPECT_EQ(w.Pane()->EditRow(), -1) << "CellClick took the press";
}

// The editor's kind and alignment follow the cell.
struct KindCase {
  const char* name;
  int32_t cellType;
  int32_t columnAlignment;
  bool multiLine;
  int32_t alignment;
};

class ListboxEditingKinds : public ListboxEditing, public testing::WithParamInterface<KindCase> {};

TEST_P(ListboxEditingKinds, FollowTheCell) {
  const KindCase& c = GetParam();
  Watchdog watchdog;
  EditingWindow w;
  listCellTypeSetter(w.List(), 1, 1, c.cellType);
  listColumnAlignmentSetter(w.List(), 1, c.columnAlignment);
  // The plain case has type 0, yet an editor opens: listEditCell does not ask for an editable
  // type.
  listEditCell(w.List(), 1, 1);
  ASSERT_NE(w.Editor(), nullptr);
  EXPECT_EQ(w.Editor()->IsMultiline(), c.multiLine);
  EXPECT_EQ(w.Editor()->SelAlignment(), c.alignment);
  // The getter hands out a reference that the caller has to unlock.
  RuntimeObject* object = listActiveCellGetter(w.List());
  EXPECT_TRUE(ClassRefIsa(object, c.multiLine ? TextAreaClassRef() : TextFieldClassRef()));
  EXPECT_EQ(EditPaneOf(object), w.Editor());
  RuntimeUnlockObject(object);
}

// Column alignment 4, decimal, is edited as 3, right aligned, and 2, centred, as 1. Type 4 is the
// one that gets a text area instead of a text field.
INSTANTIATE_TEST_SUITE_P(Table, ListboxEditingKinds,
                         testing::Values(KindCase{"Plain", 0, 0, false, 1}, KindCase{"Right", 3, 3, false, 3},
                                         KindCase{"Decimal", 3, 4, false, 3}, KindCase{"Centred", 3, 2, false, 1},
                                         KindCase{"MultiLine", 4, 0, true, 1}),
                         CaseName());

TEST_F(ListboxEditing, TheEditorLiesOverTheCellsTextRightOfItsCheckBox) {
  Watchdog watchdog;
  EditingWindow w;
  listCellTypeSetter(w.List(), 1, 1, 2);
  listEditCell(w.List(), 1, 1);
  Rect16 row{};
  w.Pane()->RowRect(1, &row);
  Rect16 editor = w.Editor()->Bounds();
  EXPECT_EQ(editor.top, row.top);
  EXPECT_GE(editor.left, w.Pane()->Record(1).left + 20) << "the check box stays uncovered";
  EXPECT_LE(editor.right, w.Pane()->Record(1).right - 2);
  // The same check in a column without a check box: here the editor starts within the first 20
  // pixels of the cell, so the gap above comes from the box.
  listEditCell(w.List(), 1, 0);
  EXPECT_LT(w.Editor()->Bounds().left, w.Pane()->Record(0).left + 20);
}

TEST_F(ListboxEditing, TheActiveCellIsVisibleOnlyWhileEditingAndGoesWithTheList) {
  Watchdog watchdog;
  // Taken before the window exists and compared after the inner block has destroyed it, so an
  // editor object or reference left behind shows as a higher count.
  int32_t before = RuntimeDebugObjectCount();
  {
    EditingWindow w;
    EXPECT_EQ(listActiveCellGetter(w.List()), nullptr) << "no edit yet";
    listEditCell(w.List(), 0, 0);
    listEditCell(w.List(), 1, 0);
    EXPECT_EQ(gCells.log, (std::vector<std::string>{"CellGotFocus 0 0", "CellAction 0 0", "CellLostFocus 0 0",
                                                     "CellGotFocus 1 0"}))
        << "a new edit commits the running one";
    // This reference keeps the object alive across the Escape, so its `visible` field can still be
    // read afterwards. The second getter call returns a reference of its own, which is unlocked at
    // once.
    RuntimeObject* object = listActiveCellGetter(w.List());
    EXPECT_EQ(ControlFieldsOf(object)->visible, 1);
    w.PressKey(VK_ESCAPE);
    RuntimeUnlockObject(listActiveCellGetter(w.List()));
    EXPECT_EQ(ControlFieldsOf(object)->visible, 0);
    RuntimeUnlockObject(object);
  }
  EXPECT_EQ(RuntimeDebugObjectCount(), before);
}

// Real input, through the main loop's translation of the key.
TEST_F(ListboxEditing, ARealEscapeKeyEndsTheEditWithoutStoringIt) {
  Watchdog watchdog;
  EditingWindow w;
  listEditCell(w.List(), 1, 0);
  w.Type(L'x');
  ClearDelivered(gCells.log);
  INPUT keys[2] = {};
  for (INPUT& key : keys) {
    key.type = INPUT_KEYBOARD;
    key.ki.wVk = VK_ESCAPE;
    key.ki.wScan = 1;
  }
  // The second entry releases the key; without it Escape would stay down for the whole desktop
  // after the test.
  keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
  ASSERT_EQ(SendInput(2, keys, sizeof(INPUT)), 2u);
  // SendInput only queues the key, so the test pumps messages until the edit is over or the time
  // limit passes. PumpOneMessage takes each message through the main loop's own step, the part
  // that PressKey imitates elsewhere.
  EXPECT_TRUE(DeliverUntil([&] { return w.Pane()->EditRow() == -1; }, kDeliveryLimit, PumpOneMessage));
  EXPECT_EQ(gCells.log, (std::vector<std::string>{"CellKeyDown 1 0 Esc", "CellLostFocus 1 0"}));
  EXPECT_EQ(w.Stored(1, 0), "b");
}

}  // namespace
