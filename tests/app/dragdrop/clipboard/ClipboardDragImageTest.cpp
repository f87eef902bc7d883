#include <gtest/gtest.h>
#include <windows.h>
#include <ole2.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ImageRunner.h"
#include "app/dragdrop/clipboard/ClipboardPeer.h"
#include "support/Delivery.h"
#include "support/TestFolder.h"

namespace {

using Log = std::vector<std::string>;

const char kAccented[] = "Gr\xC3\xBC\xC3\x9F" "e caf\xC3\xA9";  // Grüße café

std::string WithText(const char* label) { return std::string(label) + " " + kAccented; }

// A CF_UNICODETEXT block's text up to its terminator.
std::wstring WideText(const std::string& block) {
  const auto* units = reinterpret_cast<const wchar_t*>(block.data());
  return std::wstring(units, wcsnlen(units, block.size() / 2));
}

// The program writes the clipboard through one Clipboard object and reads it
// back through another; what it leaves there, another process reads after it
// has ended.
TEST(ClipboardDragImage, AProgramWritesReadsAndLeavesTheClipboardAndFillsADragItem) {
  ClipboardTurn turn;
  ASSERT_TRUE(turn.Held());
  ImageRun run = RunImage("qvt_app_clipboard_drag");
  EXPECT_EQ(run.exitCode, 0u) << run.output;
  const Log expected = {"written: text, Mac data, picture",
                        "text available: yes",
                        WithText("text"),
                        WithText("Text by name"),
                        "Mac data available: yes",
                        "other Mac data available: no",
                        "Mac data byte for byte: yes",
                        "picture available: yes",
                        "picture width 6",
                        "picture height 4",
                        "pixel (2, 1): C80A1E",
                        "pixel (0, 0): FFFFFF",
                        "a new item has a next item: no",
                        WithText("text set twice, then"),
                        "Mac data found under the other case: yes",
                        "DropLeft by name 0",
                        "first item:",
                        "  text: yes",
                        "  Mac data: yes",
                        "  folder item: no",
                        "  picture: no",
                        "second item:",
                        "  text: no",
                        "  Mac data: no",
                        "  folder item: no",
                        "  picture: no",
                        "  the same folder item back: yes",
                        "  text: no",
                        "  Mac data: no",
                        "  folder item: yes",
                        "  picture: yes",
                        "next item after the last: no",
                        "the drag picture is the constructor's: yes",
                        "handle 0",
                        "picture references once the item is gone 1",
                        "Close"};
  EXPECT_EQ(OutputLines(run.output), expected) << run.output;

  std::string wide, mac;
  ASSERT_TRUE(ReadInPeer("13", &wide));
  EXPECT_EQ(WideText(wide), WideOf(kAccented));
  ASSERT_TRUE(ReadInPeer("qvtd", &mac));
  EXPECT_EQ(mac.substr(0, 7), std::string("\0\xFFmac\x80\x01", 7));
}

std::string ScreenPoint(HWND window, int32_t x, int32_t y) {
  POINT point = {x, y};
  ClientToScreen(window, &point);
  return std::to_string(point.x) + " " + std::to_string(point.y);
}

// The lines from the first that starts with the text on.
Log From(const Log& lines, const std::string& first) {
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].rfind(first, 0) == 0) return Log(lines.begin() + static_cast<std::ptrdiff_t>(i), lines.end());
  return {};
}

// Another program drags text, then two files onto the packed program's
// canvas, which takes both; the pointer really moves, so this runs alone.
TEST(PackedDrop, AnotherProgramsDragsReachTheCanvasAndItsDragItemsAreReadItemByItem) {
  if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "moves the real pointer: runs alone, as its own test entry";
  ClipboardTurn turn;
  ASSERT_TRUE(turn.Held());
  TestFolder folder;
  StartedImage program("qvt_app_clipboard_drag", "", {60000, {{"QVT_DROP_MODE", "foreign"}}});
  HWND window = program.AwaitWindow(L"Drop here");
  ASSERT_NE(window, nullptr) << program.Finish().output;
  ASSERT_TRUE(AwaitPainted(window));  // its drop target is registered as it opens
  // From outside the window onto the first canvas, which is at (10, 20), 120 by 80.
  const std::string path = ScreenPoint(window, -60, 150) + " " + ScreenPoint(window, 60, 60);
  EXPECT_EQ(RunPeer("qvt_drag_peer.exe text " + path), static_cast<DWORD>(DROPEFFECT_MOVE));
  EXPECT_EQ(RunPeer("qvt_drag_peer.exe files " + path + " \"" + folder.Utf8(L"a.txt") + "\" \"" +
                    folder.Utf8(L"b.dat") + "\""),
            static_cast<DWORD>(DROPEFFECT_MOVE));
  ImageRun run = program.Finish();
  EXPECT_EQ(run.exitCode, 0u) << run.output;
  const Log expected = {"awaiting drops",    "Source DragEnter 2", "Source DragOver 2", "Source DropObject 2",
                        "  text h\xC3\xA9llo",  "  next item: no",    "Source DragEnter 2", "Source DragOver 2",
                        "Source DropObject 2", "  file: a.txt",      "  next item: yes",   "  file: b.dat",
                        "  next item: no",    "Close"};
  EXPECT_EQ(From(OutputLines(run.output), "awaiting drops"), expected) << run.output;
}

// Sent once the program handled the step before; true once it handled this one.
bool SendMouse(HWND window, DWORD flags, POINT at = {}) {
  INPUT input = {};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  input.mi.dx = MulDiv(at.x, 65536, GetSystemMetrics(SM_CXSCREEN));
  input.mi.dy = MulDiv(at.y, 65536, GetSystemMetrics(SM_CYSCREEN));
  SendInput(1, &input, sizeof input);
  return AwaitHandled(window);
}

POINT InContent(HWND window, int32_t x, int32_t y) {
  POINT point = {x, y};
  ClientToScreen(window, &point);
  return point;
}

// A press on the program's first canvas starts its own drag of a DragItem,
// which the pointer carries over to its second canvas: that canvas gets the
// very DragItem. The pointer really moves, so this runs alone.
TEST(PackedDrop, AProgramsOwnDragBringsItsDragItemToItsOtherCanvas) {
  if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "moves the real pointer: runs alone, as its own test entry";
  ClipboardTurn turn;
  ASSERT_TRUE(turn.Held());
  StartedImage program("qvt_app_clipboard_drag", "", {60000, {{"QVT_DROP_MODE", "own"}}});
  HWND window = program.AwaitWindow(L"Drop here");
  ASSERT_NE(window, nullptr) << program.Finish().output;
  ASSERT_TRUE(AwaitPainted(window));
  // From the first canvas (10, 20, 120 by 80) to the second (150, 20, 120 by 80).
  const POINT from = InContent(window, 60, 60), to = InContent(window, 210, 60);
  SetCursorPos(from.x, from.y);
  EXPECT_TRUE(AwaitHandled(window));
  Sleep(kKeyStateReuse);  // the press then reads as down wherever the program looks
  EXPECT_TRUE(SendMouse(window, MOUSEEVENTF_LEFTDOWN));
  for (int step = 1; step <= 12; ++step)
    EXPECT_TRUE(SendMouse(window, MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE,
                          {from.x + (to.x - from.x) * step / 12, from.y + (to.y - from.y) * step / 12}));
  for (int wiggle = 0; wiggle < 4; ++wiggle)
    EXPECT_TRUE(SendMouse(window, MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, {to.x + (wiggle & 1), to.y}));
  SendMouse(window, MOUSEEVENTF_LEFTUP);  // the drop may end the program
  ImageRun run = program.Finish();
  EXPECT_EQ(run.exitCode, 0u) << run.output;
  const Log expected = {"awaiting drops",
                        "Source DragEnter 2",
                        "Source DragOver 2",
                        "Source DragExit 2",
                        "Target DragEnter 2",
                        "Target DragOver 2",
                        "Target DropObject 2",
                        "  the dragged DragItem: yes",
                        WithText("  text"),
                        "  next item: no",
                        "the drag has ended",
                        "Close"};
  EXPECT_EQ(From(OutputLines(run.output), "awaiting drops"), expected) << run.output;
}

}  // namespace
