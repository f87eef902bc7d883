/*
 * Creates a native window for each frame type and compares its styles, class, owner and blocking
 * with a table of expected values. Only the style bits named in the two masks count, as the system
 * and the framework may set others. One visible document window stays open throughout the table,
 * so that owned frames have an owner and modal ones have something to block. Two further tests
 * check the system menu against the frame flags and the activation of frame type 13.
 */
#include "app/windows/WindowFrames.h"

#include "app/windows/WindowList.h"
#include "app/windows/WindowTestSupport.h"

namespace {

// Both the window's style and the table's value are masked, so a row may carry bits outside the
// mask without being tested for them.
constexpr DWORD kStyleMask = WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_MAXIMIZEBOX |
                             WS_MINIMIZEBOX | DS_MODALFRAME | DS_SETFONT | DS_3DLOOK;
// The system adds WS_EX_WINDOWEDGE to framed windows by itself.
constexpr DWORD kExStyleMask =
    WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_CLIENTEDGE | WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;

struct FrameCase {
  int32_t frameType;
  WindowFrameFlags flags;
  DWORD style;
  DWORD exStyle;
  bool owned;
  bool blocks;
  const char* className;
};

std::string ClassNameOf(HWND window) {
  char name[64] = "";
  GetClassNameA(window, name, sizeof name);
  return name;
}

using WindowFramesTest = WindowTest;

// Every frame type, with the flags adding their bits, against the native
// window that each one makes.
TEST_F(WindowFramesTest, FrameTypesAndFlagsMakeTheirStyles) {
  // The four flags stand, in order, for the close box, the resizable border, the maximize box and
  // the minimize box; the cases of the system menu test below tell them apart.
  const WindowFrameFlags none, all = {true, true, true, true};
  const WindowFrameFlags closeOnly = {true, false, false, false};
  const WindowFrameFlags resizable = {false, true, false, false};
  // Type 99 lies outside the range 0 to 13 and is expected to give the same frame as type 0, so an
  // unknown type must not fail to make a window.
  const FrameCase cases[] = {
      {0, none, WS_CAPTION, 0, false, false, "QVWindow"},
      {0, all, WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_MAXIMIZEBOX | WS_MINIMIZEBOX, 0, false,
       false, "QVWindow"},
      {1, closeOnly, 0x80C00000 | WS_SYSMENU, WS_EX_TOOLWINDOW, true, false, "QVWindow"},
      {2, none, 0x80400000, 0, true, true, "QVWindow"},
      {3, resizable, 0x80C00000 | WS_THICKFRAME, WS_EX_DLGMODALFRAME, true, true, "QVWindow"},
      {4, none, 0x80800000, 0, false, false, "QVWindow"},
      {5, none, 0x80800000, WS_EX_CLIENTEDGE, false, true, "QVWindow"},
      {6, none, WS_CAPTION, 0, false, false, "QVWindow"},
      {7, none, 0x80800000, WS_EX_TOOLWINDOW, true, false, "QVWindow"},
      {8, none, WS_CAPTION, 0, false, false, "QVWindow"},
      {9, none, 0x80C00000, WS_EX_TOOLWINDOW | WS_EX_TOPMOST, true, false, "QVWindow"},
      {10, none, 0x80C00000, WS_EX_DLGMODALFRAME, true, true, "QVWindow"},
      {11, none, WS_CAPTION, 0, false, false, "QVWindow"},
      {12, none, 0x80C00000, WS_EX_TOOLWINDOW, true, false, "QVWindow"},
      {13, none, 0x84C000C4, 0x10101, true, false, "QV_ModelessDialog"},
      {99, none, WS_CAPTION, 0, false, false, "QVWindow"},
  };
  // A visible document window is the dialog owner of the others.
  Open<RecordingWindowPane> owner(0, ContentRect(10, 10, 100, 80));
  for (const FrameCase& c : cases) {
    SCOPED_TRACE("frame type " + std::to_string(c.frameType));
    auto* pane = new RecordingWindowPane(c.frameType, ContentRect(40, 40, 120, 90), c.flags);
    HWND window = pane->Window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(GetWindowLongW(window, GWL_STYLE) & kStyleMask, c.style & kStyleMask);
    EXPECT_EQ(GetWindowLongW(window, GWL_EXSTYLE) & kExStyleMask, c.exStyle & kExStyleMask);
    EXPECT_FALSE(IsWindowVisible(window));
    EXPECT_EQ(ClassNameOf(window), c.className);
    EXPECT_EQ(GetWindow(window, GW_OWNER), c.owned ? owner->Window() : nullptr);
    EXPECT_EQ(pane->IsModalKind(), c.blocks);
    // Hiding a shown window takes the display a while: show only those that
    // tell something.
    if (c.blocks || c.frameType == 1) {
      // SW_SHOWNA shows the window without activating it. Modal kinds must then block the owner,
      // while type 1 shows that being owned alone does not block.
      ShowWindow(window, SW_SHOWNA);
      EXPECT_EQ(IsBlockedByModal(owner->Window()), c.blocks);
    }
    // Closed within the round, so that a shown modal window does not go on blocking the owner in
    // the next case.
    pane->Close();
  }
  // Blocking has to end with the close of the last modal window, not merely when another window is
  // shown.
  EXPECT_FALSE(IsBlockedByModal(owner->Window()));
}

TEST_F(WindowFramesTest, SystemMenuFollowsTheBoxes) {
  struct MenuCase {
    WindowFrameFlags flags;
    bool maximize, minimize, size, close;
  };
  const MenuCase cases[] = {
      {{true, false, false, false}, false, false, false, true},
      {{false, false, true, true}, true, true, false, false},
      {{true, true, true, false}, true, false, true, true},
  };
  for (const MenuCase& c : cases) {
    Open<RecordingWindowPane> pane(0, ContentRect(40, 40, 120, 90), c.flags);
    HMENU menu = GetSystemMenu(pane->Window(), FALSE);
    ASSERT_NE(menu, nullptr);
    // For a command the menu lacks, GetMenuState returns -1, which has the MF_GRAYED bit set, so a
    // missing item counts as disabled.
    auto enabled = [menu](UINT command) {
      return !(GetMenuState(menu, command, MF_BYCOMMAND) & MF_GRAYED);
    };
    EXPECT_EQ(enabled(SC_MAXIMIZE), c.maximize);
    EXPECT_EQ(enabled(SC_MINIMIZE), c.minimize);
    EXPECT_EQ(enabled(SC_SIZE), c.size);
    EXPECT_EQ(enabled(SC_CLOSE), c.close);
    // The window is neither maximized nor minimized, so there is nothing to restore, whatever the
    // flags are.
    EXPECT_FALSE(enabled(SC_RESTORE));
    EXPECT_TRUE(enabled(SC_MOVE));
  }
}

TEST_F(WindowFramesTest, ModelessDialogFrameIsActivatedOnceItExists) {
  Open<RecordingWindowPane> pane(13, ContentRect(40, 40, 120, 90));
  EXPECT_EQ(ClassNameOf(pane->Window()), "QV_ModelessDialog");
  // No pending bounds have been applied yet: the pane is active from its construction on.
  EXPECT_TRUE(pane->Active());
}

}  // namespace
