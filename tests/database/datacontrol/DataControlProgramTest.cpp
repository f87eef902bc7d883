#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ImageRunner.h"
#include "support/Delivery.h"
#include "support/ReferenceImage.h"

namespace {

struct WantedChild {
  const wchar_t* className;
  int32_t width, height;
  HWND found;
};

BOOL CALLBACK MatchChild(HWND child, LPARAM data) {
  auto* wanted = reinterpret_cast<WantedChild*>(data);
  wchar_t name[64] = L"";
  GetClassNameW(child, name, 64);
  RECT client = {};
  GetClientRect(child, &client);
  const size_t length = wcslen(wanted->className);
  const bool sized = !wanted->width || (client.right == wanted->width && client.bottom == wanted->height);
  if (_wcsnicmp(name, wanted->className, length) != 0 || !sized) return TRUE;
  wanted->found = child;
  return FALSE;
}

// The first child window whose class begins with that name, in any case, of
// that client size (any, for a width of 0), awaited for 20 seconds.
HWND AwaitChild(HWND parent, const wchar_t* className, int32_t width, int32_t height) {
  WantedChild wanted = {className, width, height, nullptr};
  DeliverUntil([&] {
    EnumChildWindows(parent, MatchChild, reinterpret_cast<LPARAM>(&wanted));
    return wanted.found != nullptr;
  }, 20000);
  return wanted.found;
}

// Each step once the program handled the one before; the loop follows the
// real button, so a button's step first waits out the state the program may
// still reuse from its last look.
void PointerTo(HWND pane, int32_t x) {
  POINT point = {x, 10};
  ClientToScreen(pane, &point);
  SetCursorPos(point.x, point.y);
  EXPECT_TRUE(AwaitHandled(pane));
}

void Button(HWND pane, DWORD flags) {
  INPUT input = {};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  Sleep(kKeyStateReuse);
  SendInput(1, &input, sizeof input);
  EXPECT_TRUE(AwaitHandled(pane));
}

// Whether the program's thread holds the mouse capture, as the navigator
// does from a press on a live button to the release.
bool Captures(HWND pane) {
  GUITHREADINFO info = {};
  info.cbSize = sizeof info;
  return GetGUIThreadInfo(GetWindowThreadProcessId(pane, nullptr), &info) && info.hwndCapture;
}

// A press at one place of the pane and a release at another, as the user
// makes them: the loop follows the real button, so posted messages would not
// do. The program answers the messages sent to it while the press or the
// release still waits in its input, so a press on a live button shows by the
// capture it takes and the release by the capture's end; once the program
// answers again, the release's action has run.
void Click(HWND pane, int32_t downX, int32_t upX, bool live = true) {
  PointerTo(pane, downX);
  Button(pane, MOUSEEVENTF_LEFTDOWN);
  if (live) EXPECT_TRUE(DeliverUntil([&] { return Captures(pane); })) << "the press at " << downX << " took no capture";
  PointerTo(pane, upX);
  Button(pane, MOUSEEVENTF_LEFTUP);
  EXPECT_TRUE(DeliverUntil([&] { return !Captures(pane); })) << "the release at " << upX << " kept the capture";
  EXPECT_TRUE(AwaitHandled(pane));
}

// The navigator is 200 by 20, so its buttons are 20 wide: previous at 20 to
// 40, next at 160 to 180 of the pane. The pointer really moves, so this runs
// alone.
TEST(DataControlDesktop, TheNavigatorMovesOnAClickOnALiveButtonAndABoundButtonPerformsTheAction) {
  if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "moves the real pointer: runs alone, as its own test entry";
  StartedImage program("qvt_database_data_control");
  HWND window = program.AwaitWindow(L"People");
  ASSERT_NE(window, nullptr) << program.Finish().output;
  HWND navigator = AwaitChild(window, L"QV_Pane", 200, 20);
  HWND button = AwaitChild(window, L"Button", 100, 26);
  ASSERT_TRUE(navigator && button) << program.Finish().output;
  Click(navigator, 25, 25, false);  // previous: dead on the first row
  Click(navigator, 165, 165);  // next
  Click(navigator, 165, 100);  // next, released off the button
  Click(navigator, 165, 170);  // next, which the program's MoveNext answers true
  PostMessageW(button, BM_CLICK, 0, 0);
  PostMessageW(window, WM_CLOSE, 0, 0);
  ImageRun run = program.Finish();
  DeleteFileW(L"qvt_database_data_control.db");
  EXPECT_EQ(run.exitCode, 0u) << run.output;
  const std::vector<std::string> expected = {"Reposition 1", "rows 3",   "row 1",         "ready", "MoveNext",
                                             "Reposition 2", "MoveNext", "Action, row 0", "Close"};
  EXPECT_EQ(OutputLines(run.output), expected) << run.output;
}

// The edit field and the check box show the row the navigator moves to; the
// button bound to the update action writes what was typed and checked, which
// the rows read back at the end show, and moving away and back re-reads it.
TEST(DataControlDesktop, BoundControlsFollowTheNavigatorAndTheUpdateButtonWritesTheirEdits) {
  if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "moves the real pointer: runs alone, as its own test entry";
  StartedImage program("qvt_database_bound_controls");
  HWND window = program.AwaitWindow(L"Members");
  ASSERT_NE(window, nullptr) << program.Finish().output;
  HWND navigator = AwaitChild(window, L"QV_Pane", 200, 20);
  HWND edit = AwaitChild(window, L"RichEdit", 0, 0);
  HWND box = AwaitChild(window, L"Button", 100, 20);
  HWND save = AwaitChild(window, L"Button", 100, 26);
  ASSERT_TRUE(navigator && edit && box && save) << program.Finish().output;
  Click(navigator, 165, 165);  // next: Bob, unchecked
  SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Robert"));
  SendMessageW(box, BM_CLICK, 0, 0);
  SendMessageW(save, BM_CLICK, 0, 0);
  Click(navigator, 165, 165);  // next: Cy, whose "maybe" is false
  Click(navigator, 25, 25);    // previous: Robert as written
  PostMessageW(window, WM_CLOSE, 0, 0);
  ImageRun run = program.Finish();
  DeleteFileW(L"qvt_database_bound_controls.db");
  EXPECT_EQ(run.exitCode, 0u) << run.output;
  const std::vector<std::string> expected = {
      "Reposition 1", "  name Ann",    "  member 1", "ready",        "Reposition 2", "  name Bob",
      "  member 0",   "Reposition 3",  "  name Cy",  "  member 0",   "Reposition 2", "  name Robert",
      "  member 1",   "row 1",         "    Ann",    "    true",     "row 2",        "    Robert",
      "    true",     "row 3",         "    Cy",     "    maybe",    "Close"};
  EXPECT_EQ(OutputLines(run.output), expected) << run.output;
}

// The driven address book shows its four people, the new one selected, in
// clean rows framed at the list's edges: the frame was once clipped through
// the list window's moved viewport and crossed its rows instead.
TEST(DataControlDesktop, TheAddressBooksListMatchesItsReferenceOnTheScreen) {
  if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "reads the screen: runs alone, as its own test entry";
  RunOptions options;
  options.environment = {{"QVSAMPLE_DRIVE", "hold"}};
  StartedImage sample("sample_addressbook", "", options);
  HWND window = sample.AwaitWindow(L"Address Book");
  ASSERT_NE(window, nullptr) << sample.Finish().output;
  HWND list = AwaitChild(window, L"QV_Pane", 150, 180);
  ASSERT_NE(list, nullptr) << sample.Finish().output;
  // The sample selects its fourth row once it has added it, says "Ready"
  // and holds the book open until the window is closed, however long the
  // screen takes to show the list like its reference.
  ASSERT_TRUE(sample.AwaitOutput("Ready", kProgramWindowMilliseconds)) << sample.Finish().output;
  RECT area = {};
  GetWindowRect(list, &area);
  ScreenRead screen = AwaitScreenLike("database", "addressbook_list", area, {8, 8});
  PostMessageW(window, WM_CLOSE, 0, 0);
  ImageRun run = sample.Finish();
  DeleteFileW(L"addressbook.db");
  EXPECT_EQ(run.exitCode, 0u) << run.output;
  EXPECT_TRUE(MatchesReferenceImage("database", "addressbook_list", screen.image, {8, 8})) << screen;
}

// Each kind shows its column, named in another case: the list box and the
// popup menu the row whose text matches ignoring case (none for "Sofa" and
// "teal"), the check box "t" and a non-zero number as checked. ReadOnly makes
// the edit field read-only and disables the list box, the popup menu and the
// check box, never the label, and clearing it gives them back. A check box in
// its third state keeps it while a row's value and then emptying reach it.
TEST(BoundKinds, EachKindShowsItsColumnFollowsReadOnlyAndEmpties) {
  ImageRun run = RunImage("qvt_database_bound_kinds");
  DeleteFileW(L"qvt_database_bound_kinds.db");
  EXPECT_EQ(run.exitCode, 0u) << run.output;
  const std::vector<std::string> expected = {
      "Reposition 1", "  edit Lamp", "  label Lamp", "  list 1",  "  popup 0", "  box 1",
      "Reposition 2", "  edit Desk", "  label Desk", "  list 2",  "  popup 1", "  box 0",
      "Reposition 3", "  edit Sofa", "  label Sofa", "  list -1", "  popup -1", "  box 1",
      "Reposition 4", "  edit Rug",  "  label Rug",  "  list 0",  "  popup 2", "  box 0",
      "Reposition 1", "  edit Lamp", "  label Lamp", "  list 1",  "  popup 0", "  box 1",
      "read-only", "  edit read-only 1", "  label enabled 1", "  list enabled 0", "  popup enabled 0",
      "  box enabled 0",
      "writable", "  edit read-only 0", "  label enabled 1", "  list enabled 1", "  popup enabled 1",
      "  box enabled 1",
      "Reposition 2", "  edit Desk", "  label Desk", "  list 2", "  popup 1", "  box 2", "  box value 0",
      "cleared", "  edit", "  label", "  list -1", "  popup -1", "  box 2", "  box value 0"};
  EXPECT_EQ(OutputLines(run.output), expected) << run.output;
}

// The address book driven by itself: it steps on, starts a new record, types
// it, adds it through the button bound to the add action, and the DataControl
// and the list read the table again with the new person last.
TEST(AddressBookSample, DrivenItAddsATypedRecordAndReadsTheListAgain) {
  RunOptions options;
  options.environment = {{"QVSAMPLE_DRIVE", "1"}};
  ImageRun run = RunImage("sample_addressbook", "", options);
  DeleteFileW(L"addressbook.db");
  EXPECT_EQ(run.exitCode, 0u) << run.output;
  const std::vector<std::string> expected = {
      "List: people 3", "Book: row 1",   "Window: open", "Drive: next person", "Book: row 2",
      "Drive: New",     "Button: New",   "Drive: typing a new person", "Drive: Add", "Book: inserted",
      "Book: row 1",    "List: people 4", "Book: row 4", "Ready: rows 4", "Shown: Dora Lindqvist",
      "Shown: 555-0104", "Shown: dora@example.org", "Shown: favourite 1", "Drive: quitting", "Close"};
  EXPECT_EQ(OutputLines(run.output), expected) << run.output;
}

}  // namespace
