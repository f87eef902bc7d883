/*
 * Sends key, mouse and paint messages to a child pane and its window and checks who is asked, in
 * what order and with which coordinates. Both record their calls in one log owned by the fixture,
 * so an expected list also shows who was passed over. The fixture connects the log before a test
 * sends anything, because the recorders write to it unchecked.
 */
#include "app/messages/WindowProcedures.h"

#include "app/loop/Focus.h"
#include "app/messages/ModifierState.h"
#include "app/windows/WindowTestSupport.h"

namespace {

using Log = std::vector<std::string>;

// Records the key and mouse calls a pane window procedure makes.
class KeyPane : public TestPane {
 public:
  using TestPane::TestPane;
  // True means the pane has used the key, which keeps it from reaching the window. It starts false
  // so that both are asked.
  bool answer = false;
  bool KeyDown(uint32_t character, int32_t, uint16_t) override {
    log->push_back(name + " KeyDown " + std::to_string(character));
    return answer;
  }
  bool KeyDownUnicode(uint32_t character, int32_t, uint16_t) override {
    log->push_back(name + " KeyDownUnicode " + std::to_string(character));
    return answer;
  }
  void MouseUp(int32_t x, int32_t y) override {
    log->push_back(name + " MouseUp " + std::to_string(x) + "," + std::to_string(y));
  }
};

// The last stop for a key: it always answers true, so every character that gets here counts as
// used.
class KeyWindow : public RecordingWindowPane {
 public:
  using RecordingWindowPane::RecordingWindowPane;
  Log* log = nullptr;
  bool KeyDown(uint32_t character, int32_t, uint16_t) override {
    log->push_back("window KeyDown " + std::to_string(character));
    return true;
  }
  bool KeyDownUnicode(uint32_t character, int32_t, uint16_t) override {
    log->push_back("window KeyDownUnicode " + std::to_string(character));
    return true;
  }
};

class WindowProceduresTest : public WindowTest {
 protected:
  void SetUp() override {
    window_ = new KeyWindow(0, ContentRect(50, 60, 200, 120));
    window_->log = &log_;
    pane_ = new KeyPane(window_, ContentRect(10, 20, 80, 60), kPaneClass);
    pane_->log = &log_;
    pane_->name = "pane";
  }
  // Closing the window is the whole cleanup; the pane is its child and is not released separately.
  void TearDown() override { window_->Close(); }
  KeyWindow* window_;
  KeyPane* pane_;
  Log log_;
};

TEST_F(WindowProceduresTest, CharactersGoToThePaneThenTheWindow) {
  EXPECT_EQ(SendMessageW(pane_->Window(), WM_CHAR, 'q', 0), 1);
  // 0x3B1 is 945, beyond the single-byte range, so it arrives through KeyDownUnicode, while 'q'
  // (113) goes through KeyDown.
  EXPECT_EQ(SendMessageW(pane_->Window(), WM_CHAR, 0x3B1, 0), 1);
  // Backspace and return skip the pane.
  SendMessageW(pane_->Window(), WM_CHAR, VK_BACK, 0);
  SendMessageW(pane_->Window(), WM_CHAR, VK_RETURN, 0);
  EXPECT_EQ(log_, (Log{"pane KeyDown 113", "window KeyDown 113", "pane KeyDownUnicode 945",
                       "window KeyDownUnicode 945", "window KeyDown 8", "window KeyDown 13"}));
  log_.clear();
  pane_->answer = true;
  SendMessageW(pane_->Window(), WM_CHAR, 'q', 0);
  EXPECT_EQ(log_, Log{"pane KeyDown 113"});
}

TEST_F(WindowProceduresTest, TopLevelCharactersGoToTheFocusedPaneFirst) {
  FocusPane(pane_);
  pane_->answer = true;
  // The message goes to the window, yet the focused pane is asked first, and its true answer
  // leaves the window out of the log.
  EXPECT_EQ(SendMessageW(window_->Window(), WM_CHAR, 'z', 0), 0);
  EXPECT_EQ(log_, Log{"pane KeyDown 122"});
  // Gives the focus up before teardown closes the pane that has it.
  clearFocus();
}

TEST_F(WindowProceduresTest, ButtonReleaseEndsTheCaptureOnlyWhenThereIsOne) {
  // No press came before, so nothing is captured and the release is ignored.
  SendMessageW(pane_->Window(), WM_LBUTTONUP, 0, MAKELPARAM(5, 6));
  EXPECT_TRUE(log_.empty());
  SetMouseCapturePane(pane_);
  // The native capture belongs to the top-level window, while CapturePane remembers which pane it
  // is for.
  EXPECT_EQ(GetCapture(), window_->Window());
  SendMessageW(pane_->Window(), WM_LBUTTONUP, 0, MAKELPARAM(5, 6));
  // Positions are relative to the window's content: the pane sits at 10, 20, so 5, 6 inside it
  // becomes 15, 26.
  EXPECT_EQ(log_, Log{"pane MouseUp 15,26"});
  EXPECT_EQ(CapturePane(), nullptr);
}

TEST_F(WindowProceduresTest, ButtonDownIsRecordedAndRoutedThroughTheWindow) {
  pane_->takesClick = true;
  SendMessageW(pane_->Window(), WM_LBUTTONDOWN, MK_CONTROL, MAKELPARAM(5, 6));
  EXPECT_EQ(log_, Log{"MouseDown pane 15,26"});
  EXPECT_EQ(LastMouseDown().message, UINT{WM_LBUTTONDOWN});
  EXPECT_EQ(LastMouseDown().window, pane_->Window());
  // The test presses no key; the control state comes with the message as MK_CONTROL.
  EXPECT_TRUE(ModifierState() & kModifierControl);
  // The flag holds only while the press is being handled and must be off again once the message
  // returns.
  EXPECT_FALSE(Mouse().inMouseDown);
}

TEST_F(WindowProceduresTest, PaintIsAnsweredSoItIsNotRepeated) {
  ApplyAllPendingBounds();
  InvalidateRect(pane_->Window(), nullptr, TRUE);
  EXPECT_EQ(SendMessageW(pane_->Window(), WM_PAINT, 0, 0), 0);
  // Windows keeps producing WM_PAINT while a window has an update region, so answering has to
  // clear it as well as return 0.
  EXPECT_FALSE(GetUpdateRect(pane_->Window(), nullptr, FALSE));
  EXPECT_EQ(SendMessageW(pane_->Window(), WM_MOUSEMOVE, 0, MAKELPARAM(1, 1)), 0);
}

}  // namespace
