/*
 * Moves the real pointer and sends real button and key input, then checks what the list, its
 * handlers and the pane focus made of it. Both tests are skipped unless an environment variable is
 * set, since nothing else may use the pointer meanwhile. Input takes effect only once the message
 * queue has been delivered, so the steps alternate between sending and delivering. The second test
 * also turns the main loop, because that is where a held press is followed.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/loop/Focus.h"
#include "app/loop/MainLoop.h"
#include "app/views/WindowAccessors.h"
#include "app/views/WindowObject.h"
#include "app/windows/WindowTestSupport.h"
#include "listbox/object/ListboxExports.h"
#include "listbox/pane/ListBoxPane.h"
#include "listbox/support/ListEventHooks.h"
#include "listbox/support/ListboxTestSupport.h"

namespace {

constexpr int32_t kRowHeight = 20;
using Strings = std::vector<std::string>;

// A real click at a screen point, with the keys held around it.
void ClickAt(POINT at, std::initializer_list<WORD> held = {}) {
  // The button events carry no position and act where the pointer is, so the move has to be made
  // and delivered first.
  SetCursorPos(at.x, at.y);
  DeliverQueued();
  std::vector<INPUT> inputs;
  auto key = [&](WORD vk, DWORD flags) {
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.dwFlags = flags;
    inputs.push_back(input);
  };
  auto button = [&](DWORD flags) {
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    inputs.push_back(input);
  };
  // Keys down, click and keys up go out in a single SendInput call, so no other input can come
  // between them and the keys are still held at the click.
  for (WORD vk : held) key(vk, 0);
  button(MOUSEEVENTF_LEFTDOWN);
  button(MOUSEEVENTF_LEFTUP);
  for (WORD vk : held) key(vk, KEYEVENTF_KEYUP);
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  DeliverQueued();
}

// The screen point x pixels into a row of the list.
POINT InRow(ListBoxPane* pane, int32_t row, int32_t x) {
  Rect16 rect{};
  pane->RowRect(row, &rect);
  // RowRect answers in the coordinates of the top window. Taking off the pane's own corner gives
  // client coordinates of the pane's window, which ClientToScreen needs.
  POINT at = {rect.left + x - pane->Left(), rect.top + kRowHeight / 2 - pane->Top()};
  ClientToScreen(pane->Window(), &at);
  return at;
}

POINT Middle(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// Makes a list with 20 pixel rows and adds it to the window under the given name. The unlock gives
// up this function's own reference, so callers use the returned list without unlocking it.
RuntimeObject* AddList(RuntimeObject* window, const char* name, int32_t left, int32_t selectionType) {
  RuntimeObject* list = NewTestControl(TheListClasses().listbox, name, left, 10, 150, 120);
  listDefaultRowHeightSetter(list, 0, kRowHeight);
  listSelectionTypeSetter(list, 0, selectionType);
  WindowAddControl(window, MORVstring(name, kEncodingASCII).Record(), list);
  RuntimeUnlockObject(list);
  return list;
}

// Real clicks open a folder on its box, select right of it, extend with Shift
// on a drag list, and a click on the list's scroll bar keeps the focus where it was.
TEST(ListboxMouseDesktop, RealClicksOpenFoldersSelectExtendAndLeaveTheFocusOnABarClick) {
  if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "moves the real pointer: runs alone, as its own test entry";
  Watchdog watchdog(60000);
  ResetListLog();
  ResetEventHooks();
  TheListClasses();
  EnsureScreenClass();
  // The pointer waits in the bottom right corner of the screen, away from the window about to open
  // near the top left, so that it sends the lists no stray moves.
  SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
  RuntimeObject* window = NewTestWindow("Folders", 60, 60, 340, 160);
  ApplyAllPendingBounds();
  DeliverQueued();
  RuntimeObject* folders = AddList(window, "Folders", 10, 1);
  RuntimeObject* other = AddList(window, "Other", 180, 0);
  listHierarchicalSetter(folders, 0, 1);
  listEnableDragSetter(folders, 0, 1);
  listVScrollBarSetter(folders, 0, 1);
  RuntimeListAddParent(folders, Utf8("folder").Record());
  // Eleven rows of 20 pixels need 220, more than the list's height of 120, so the scroll bar has
  // somewhere to go.
  for (int32_t i = 0; i < 10; ++i) RuntimeListAddRow(folders, Utf8("row").Record());
  RuntimeListAddRow(other, Utf8("other").Record());
  EventHooks().expandRow = [](RuntimeObject* list, int32_t) {
    RuntimeListAddRow(list, Utf8("child").Record());
  };
  DeliverQueued();
  ListBoxPane* pane = ListboxPaneOf(folders);
  ListBoxPane* otherPane = ListboxPaneOf(other);
  ASSERT_TRUE(pane && otherPane && pane->VerticalBar());
  // The top-level window comes to the front so that clicks and keys reach it.
  SetForegroundWindow(GetAncestor(pane->Window(), GA_ROOT));
  DeliverQueued();

  // The focus starts on the other list, so a click on the bar that wrongly took it would be
  // noticed.
  ClickAt(InRow(otherPane, 0, 40));
  EXPECT_EQ(FocusedPane(), otherPane);
  EXPECT_EQ(listSelectionGetter(other), 0);
  ClickAt(Middle(pane->VerticalBar()->GetNativeHandle()));
  EXPECT_EQ(FocusedPane(), otherPane);
  EXPECT_GT(listScrollPositionGetter(folders), 0);  // the bar took the press
  // Row 0 has to be back in view before the clicks below aim at it.
  listScrollPositionSetter(folders, 0, 0);

  ClearDelivered(EventHooks().log);
  // Pixel 10 is inside the folder's box, which covers 4 to 15. The press opens the folder and
  // takes the focus but selects no row.
  ClickAt(InRow(pane, 0, 4 + 6));
  EXPECT_TRUE(listGetExpanded(folders, 0));
  EXPECT_EQ(Text(listGetCell(folders, 1, 0)), "child");
  EXPECT_EQ(listSelectionGetter(folders), -1);
  EXPECT_EQ(FocusedPane(), pane);
  // Pixel 18 is past the box: the row is selected, the folder stays open, and row 0 becomes the
  // start for the Shift click.
  ClickAt(InRow(pane, 0, 4 + 12 + 2));
  EXPECT_TRUE(listGetExpanded(folders, 0));
  ClickAt(InRow(pane, 2, 40), {VK_SHIFT});
  std::vector<int32_t> selected;
  for (int32_t r = 0; r < listCountGetter(folders); ++r)
    if (listGetSelected(folders, r)) selected.push_back(r);
  EXPECT_EQ(selected, (std::vector<int32_t>{0, 1, 2}));
  Strings events;
  // MouseDown lines are left out, so the comparison covers the focus, cell and folder events in
  // their order.
  for (const std::string& line : EventHooks().log)
    if (line.rfind("MouseDown", 0) != 0) events.push_back(line);
  // The click points count from the cell's corner: 4 + 6 = 10 across and half of a 20 pixel row,
  // 10, down. CellClick comes before ExpandRow for the same press.
  EXPECT_EQ(events, (Strings{"LostFocus", "GotFocus", "CellClick 0,0 10,10", "ExpandRow 0",
                             "CellClick 0,0 18,10", "CellClick 2,0 40,10"}));

  RuntimeCloseWindow(window);
  RuntimeUnlockObject(window);
  DeliverQueued();
}

// Sends one button event alone, so that a press and its release can be separated by pointer moves
// and turns of the main loop.
void SendButton(DWORD flags) {
  INPUT input = {};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  SendInput(1, &input, sizeof input);
}

// Iterations of the main loop, which follows the pointer for the press's
// owner, until the hooks logged a line that starts with `start`; the queue
// delivered first (posted messages come before input) and a null message
// keeps an idle iteration from waiting.
bool RunLoopUntilLogged(const std::string& start) {
  // Any line in the log counts, old ones too, so the log has to be cleared before the input whose
  // event is awaited.
  auto logged = [&] {
    const Strings& log = EventHooks().log;
    return std::any_of(log.begin(), log.end(), [&](const std::string& line) { return line.rfind(start, 0) == 0; });
  };
  // The condition does the work itself: it delivers, turns the loop once and then looks at the
  // log.
  return DeliverUntil([&] {
    DeliverQueued();
    PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0);
    MainLoopIteration();
    return logged();
  });
}

// A real press that the MouseDown handler takes: its drag and release reach
// the application's handlers with list points, and the list selects nothing.
TEST(ListboxMouseDesktop, ATakenRealPressDragsAndReleasesThroughTheHandlersOnly) {
  if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "moves the real pointer: runs alone, as its own test entry";
  Watchdog watchdog(60000);
  ResetListLog();
  ResetEventHooks();
  TheListClasses();
  EnsureScreenClass();
  SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
  RuntimeObject* window = NewTestWindow("Press", 60, 60, 200, 160);
  ApplyAllPendingBounds();
  DeliverQueued();
  RuntimeObject* list = AddList(window, "Pressed", 10, 0);
  for (const char* row : {"a", "b", "c"}) RuntimeListAddRow(list, Utf8(row).Record());
  DeliverQueued();
  ListBoxPane* pane = ListboxPaneOf(list);
  ASSERT_NE(pane, nullptr);
  SetForegroundWindow(GetAncestor(pane->Window(), GA_ROOT));
  // With the press reported as taken, the list must do nothing of its own with it.
  EventHooks().mouseDownTaken = true;
  ClearDelivered(EventHooks().log);

  Rect16 rect{};
  pane->RowRect(1, &rect);
  // The same spot is needed twice: x and y as the handlers see it, counted from the pane's corner,
  // and `at` on the screen for the pointer.
  int32_t x = rect.left + 30 - pane->Left(), y = rect.top + kRowHeight / 2 - pane->Top();
  auto point = [](int32_t px, int32_t py) { return std::to_string(px) + "," + std::to_string(py); };
  POINT at = InRow(pane, 1, 30);
  SetCursorPos(at.x, at.y);
  DeliverQueued();
  SendButton(MOUSEEVENTF_LEFTDOWN);
  // The pointer moves only after the press has been logged, so the move counts as a drag and not
  // as a move before it.
  EXPECT_TRUE(RunLoopUntilLogged("MouseDown "));
  // Screen and pane points differ by a fixed offset, so moving 5 and 7 pixels on the screen adds 5
  // and 7 to the point in the log.
  SetCursorPos(at.x + 5, at.y + 7);
  EXPECT_TRUE(RunLoopUntilLogged("MouseDrag " + point(x + 5, y + 7)));
  SendButton(MOUSEEVENTF_LEFTUP);
  EXPECT_TRUE(RunLoopUntilLogged("MouseUp "));
  DeliverQueued();

  Strings& log = EventHooks().log;
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log.front(), "MouseDown " + point(x, y));
  // Other drag lines may come before this one, so it is searched for instead of expected at a
  // fixed place.
  EXPECT_NE(std::find(log.begin(), log.end(), "MouseDrag " + point(x + 5, y + 7)), log.end());
  EXPECT_EQ(log.back().rfind("MouseUp ", 0), 0u);
  // The prefix covers both CellClick and CellAction.
  for (const std::string& line : log) EXPECT_EQ(line.rfind("Cell", 0), std::string::npos) << line;
  EXPECT_EQ(listSelectionGetter(list), -1);
  // The release must also end the capture that the press began.
  EXPECT_EQ(CapturePane(), nullptr);

  RuntimeCloseWindow(window);
  RuntimeUnlockObject(window);
  DeliverQueued();
}

}  // namespace
