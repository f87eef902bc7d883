/*
 * Runs a packed program that uses the clipboard and a drag item, and compares its printed lines
 * with an expected list. Afterwards it reads the clipboard through a separate process, which shows
 * what the program left there after it ended. The clipboard turn is held from before the run until
 * both reads are done.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <sstream>
#include <string>
#include <vector>

#include "ImageRunner.h"
#include "app/dragdrop/ClipboardPeer.h"
#include "support/TestFolder.h"

namespace {

using Log = std::vector<std::string>;

// Blank lines are dropped, so the comparison does not depend on them.
Log Lines(const std::string& output) {
  Log lines;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

// The literal is split after \x9F because the following e is a hex digit and would otherwise be
// read as part of the escape.
const char kAccented[] = "Gr\xC3\xBC\xC3\x9F" "e caf\xC3\xA9";  // Grüße café

std::string WithText(const char* label) { return std::string(label) + " " + kAccented; }

// A CF_UNICODETEXT block's text up to its terminator.
std::wstring WideText(const std::string& block) {
  // The length limit is in units of two bytes, so a block without a terminator is not read past
  // its end.
  const auto* units = reinterpret_cast<const wchar_t*>(block.data());
  return std::wstring(units, wcsnlen(units, block.size() / 2));
}

// The program writes the clipboard through one Clipboard object and reads it
// back through another; what it leaves there, another process reads after it
// has ended.
TEST(ClipboardDragImage, AProgramWritesReadsAndLeavesTheClipboardAndFillsADragItem) {
  // The clipboard is shared with other processes, and a write by one of them between the run and
  // the reads would change what is found.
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
  // The lists are compared whole: a missing, added or moved line fails, and the raw output is
  // printed to show where.
  EXPECT_EQ(Lines(run.output), expected) << run.output;

  std::string wide, mac;
  // 13 is the number of CF_UNICODETEXT.
  ASSERT_TRUE(ReadInPeer("13", &wide));
  EXPECT_EQ(WideText(wide), WideOf(kAccented));
  ASSERT_TRUE(ReadInPeer("qvtd", &mac));
  // The explicit length 7 is needed because the data starts with a NUL. The prefix is compared
  // because a global memory block can be larger than the data put in it. The NUL and the bytes
  // above 0x7F would not survive handling as plain text.
  EXPECT_EQ(mac.substr(0, 7), std::string("\0\xFFmac\x80\x01", 7));
}

}  // namespace
