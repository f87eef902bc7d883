#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ImageRunner.h"
#include "graphics/text/FontList.h"
#include "support/Delivery.h"
#include "support/ReferenceImage.h"

namespace {

// What the programs log of the font list: the same as this process sees,
// since both run in the same prefix.
std::vector<std::string> FontLines() {
  MORVstring first = MORVstring::Adopt(getFontName(0));
  return {"FontCount " + std::to_string(getFontCount()),
          "Font(0) " + std::string(reinterpret_cast<const char*>(first.DataPtr()), first.ByteLength())};
}

TEST(FontsImage, OpenLogsTheFontCountAndTheFirstFace) {
  RunOptions options;
  options.watchdogMilliseconds = 30000;
  ImageRun run = RunImage("qvt_graphics_fonts", "", options);
  std::vector<std::string> expected = FontLines();
  expected.push_back("Close");
  EXPECT_EQ(OutputLines(run.output), expected) << run.output;
  EXPECT_EQ(run.exitCode, 0u);
}

struct Search {
  DWORD process;
  HWND found;
};

// A framework message dialog: a "QV..." window that keeps its text in a
// static 0xFFFF.
BOOL CALLBACK FindDialog(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<Search*>(data);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  char type[64] = {};
  GetClassNameA(window, type, sizeof type);
  if (process != search->process || !IsWindowVisible(window) || strncmp(type, "QV", 2) != 0 ||
      !GetDlgItem(window, 0xFFFF))
    return TRUE;
  search->found = window;
  return FALSE;
}

BOOL CALLBACK FindDefaultButton(HWND child, LPARAM data) {
  char type[16] = {};
  GetClassNameA(child, type, sizeof type);
  if (_stricmp(type, "Button") != 0 || (GetWindowLongW(child, GWL_STYLE) & 0x0F) != BS_DEFPUSHBUTTON) return TRUE;
  *reinterpret_cast<HWND*>(data) = child;
  return FALSE;
}

HWND WaitForDialog(DWORD process) {
  Search search = {process, nullptr};
  DeliverUntil([&] {
    EnumWindows(FindDialog, reinterpret_cast<LPARAM>(&search));
    return search.found != nullptr;
  }, kProgramWindowMilliseconds);
  return search.found;
}

// The program's dialog as the display shows it: icon, message and
// explanation in the system face, and its two buttons.
TEST(GraphicsDesktopDialog, TheMessageDialogLooksAsItsReference) {
  if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "reads the screen: runs alone, as its own test entry";
  RunOptions options;
  options.watchdogMilliseconds = 40000;
  options.environment = {{"QVTEST_ASSERT", "none"}};  // nothing answers the dialog but this test
  StartedImage program("qvt_graphics_fonts_dialog", "", options);
  HWND dialog = WaitForDialog(program.ProcessId());
  ASSERT_NE(dialog, nullptr) << program.Finish().output;
  SetForegroundWindow(dialog);
  RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  ASSERT_TRUE(AwaitPainted(dialog));
  RECT client;
  GetClientRect(dialog, &client);
  MapWindowPoints(dialog, nullptr, reinterpret_cast<POINT*>(&client), 2);
  ScreenRead screen = AwaitScreenLike("graphics", "message_dialog", client, {32, 40});
  HWND button = nullptr;
  EnumChildWindows(dialog, FindDefaultButton, reinterpret_cast<LPARAM>(&button));
  ASSERT_NE(button, nullptr);
  // Pressed as the button reports a click to its parent.
  PostMessageW(GetParent(button), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
               reinterpret_cast<LPARAM>(button));
  ImageRun run = program.Finish();
  std::vector<std::string> expected = FontLines();
  expected.insert(expected.end(), {"answered", "Close"});
  EXPECT_EQ(OutputLines(run.output), expected) << run.output;
  EXPECT_TRUE(MatchesReferenceImage("graphics", "message_dialog", screen.image, {32, 40})) << screen;
}

}  // namespace
