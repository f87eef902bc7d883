/*
 * Tracks what the hosted control is told when keyboard focus enters or leaves its pane, and which
 * keys it may keep for itself. Each test opens the host, brings its top-level window to the front
 * and empties the control's log before the step it checks. Calls on the control and focus events
 * of the container land in two separate logs, read through TakeLog and Focus.
 */
#include <cstdlib>

#include "app/MessagePump.h"
#include "app/loop/Focus.h"
#include "ole/container/ContainerTestSupport.h"

namespace {

// Focus follows the front window, which any process may take: these run
// alone, in the OleDesktopFocus entry.
class ContainerFocus : public ContainerTest {
 protected:
  void SetUp() override {
    // Skipping here leaves the window unopened, yet TearDown still runs, so it has to cope with a
    // null window_.
    if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "needs the front window: runs alone, as its own test entry";
    ContainerTest::SetUp();
  }
  void Front() {
    HWND top = GetAncestor(Pane()->Window(), GA_ROOT);
    SetForegroundWindow(top);
    DeliverQueued();
  }
  std::string Focus() {
    std::string text;
    for (const std::string& line : TakeLogLines())
      if (line.find("Focus") != std::string::npos) text += line + "\n";
    return text;
  }
};

TEST_F(ContainerFocus, GettingAndLosingFocusActivatesTheUserInterfaceFirst) {
  OpenHost();
  Front();
  clearFocus();
  TakeLog(true);
  Focus();
  FocusPane(Pane());
  EXPECT_EQ(TakeLog(true), "DoVerb -4 0,0,80,40\nUIActivate\n");
  EXPECT_EQ(Focus(), "Host GotFocus\n");
  clearFocus();
  EXPECT_EQ(TakeLog(true), "UIDeactivate\n");
  EXPECT_EQ(Focus(), "Host LostFocus\n");
}

TEST_F(ContainerFocus, AControlThatIsNeverUIActivatedRefusesTheFocus) {
  control_.miscStatus = OLEMISC_NOUIACTIVATE;
  OpenHost();
  Front();
  TakeLog(true);
  Focus();
  EXPECT_FALSE(Pane()->AcceptsFocus());
  SetWindowFocusPane(Pane());
  Pane()->GotFocus();
  Pane()->LostFocus();
  EXPECT_EQ(TakeLog(true), "");
  EXPECT_EQ(Focus(), "");
}

// A key the control answers S_OK to is its own; otherwise it goes on to
// the control's window.
TEST_F(ContainerFocus, AnAcceleratorTheControlTakesIsConsumed) {
  OpenHost();
  Front();
  FocusPane(Pane());
  for (HRESULT answer : {S_OK, S_FALSE}) {
    control_.acceleratorAnswer = answer;
    TakeLog(true);
    // Posted, not sent, so that the key passes through PumpOneMessage, where the control is
    // offered it before its window is; 'Q' shows up as 0x51.
    PostMessageW(control_.window, WM_KEYDOWN, 'Q', 0);
    while (PumpOneMessage()) {
    }
    std::string log = TakeLog(true);
    EXPECT_NE(log.find("TranslateAccelerator 0x100 0x51\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("window key 0x51") != std::string::npos, answer != S_OK) << log;
  }
}

}  // namespace
