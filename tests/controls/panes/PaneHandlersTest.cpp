// Mouse handlers of a shape and a group box that close their window: the
// press, drag or release ends there, and nothing of the closed panes is
// touched afterwards.
#include "controls/panes/PaneHandlers.h"

#include "app/loop/Focus.h"
#include "controls/panes/SubPane.h"
#include "controls/panels/PanelTestSupport.h"
#include "support/CaseName.h"

namespace {

// The first two values close the window in the same handler and differ only in its answer: the
// press is refused with kMouseDown and taken with kMouseDownTaken.
enum class Closer { kMouseDown, kMouseDownTaken, kMouseDrag, kMouseUp };

struct CloseCase {
  const char* name;
  bool groupBox;
  Closer closer;
  const char* log;
};

class HandlerClosesTheWindow : public testing::TestWithParam<CloseCase> {
 protected:
  void SetUp() override {
    TheViewClasses();
    EnsureScreenClass();
    ResetScript();
  }
  // The drag and release hooks stay set after a case, so they are emptied here; otherwise they
  // would run in the next one with a closed window.
  void TearDown() override { KindMouse() = {}; }
};

// The panel lies at (10, 10) of the window's content: (150, 120) is its
// (140, 110). The drag is delivered as the mouse tracking delivers it, to
// the capture pane.
TEST_P(HandlerClosesTheWindow, EndsThePressThereWithoutTouchingTheClosedPanes) {
  Watchdog watchdog;
  const CloseCase& c = GetParam();
  const ControlKindClasses& kinds = TheControlKindClasses();
  PanelWindow w(c.groupBox ? kinds.testGroupBox : kinds.testOval, {});
  // Static locals can be used in the lambdas below without a capture. They outlive the case, so
  // both are set anew before any handler runs.
  static RuntimeObject* window;
  static Closer closer;
  window = w.Window();
  closer = c.closer;
  Script().mouseDown = [](RuntimeObject*, int32_t, int32_t) {
    if (closer == Closer::kMouseDown || closer == Closer::kMouseDownTaken) RuntimeCloseWindow(window);
    // The drag and release cases need the press taken, so that there is a capture pane to drag and
    // release.
    return closer != Closer::kMouseDown;
  };
  if (c.closer == Closer::kMouseDrag) KindMouse().drag = [](RuntimeObject*) { RuntimeCloseWindow(window); };
  if (c.closer == Closer::kMouseUp) KindMouse().up = [](RuntimeObject*) { RuntimeCloseWindow(window); };
  // The handle is fetched while the window is open, since the release is posted after a handler
  // may have closed it.
  HWND handle = WindowToWindowPtr(window);
  PaneWatch watch{};
  PaneWatchLink(&watch, ControlPane(w.Panel()));
  // Drops what opening the window logged, so that the comparison starts at the press.
  TakeLog();

  PostMessageW(handle, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(150, 120));
  PumpMessages();
  if (SubPane* capture = CapturePane()) capture->MouseDrag(150, 120);
  // The release is posted in each case. Where the press or the drag has already closed the window,
  // the expected log holds no MouseUp line.
  PostMessageW(handle, WM_LBUTTONUP, 0, MAKELPARAM(150, 120));
  PumpMessages();
  EXPECT_EQ(TakeLog(), c.log);
  EXPECT_EQ(CapturePane(), nullptr);
  EXPECT_EQ(watch.pane, nullptr) << "freed with its window";
  PaneWatchUnlink(&watch);
}

// Both press closers share this log: taken or not, nothing follows the close.
constexpr const char* kDown = "Panel MouseDown 140,110\nPanels CancelClose\nPanels Close\n";
constexpr const char* kDownDrag = "Panel MouseDown 140,110\nPanel MouseDrag 140,110\nPanels CancelClose\nPanels Close\n";
constexpr const char* kDownDragUp =
    "Panel MouseDown 140,110\nPanel MouseDrag 140,110\nPanel MouseUp 140,110\nPanels CancelClose\nPanels Close\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, HandlerClosesTheWindow,
    testing::Values(CloseCase{"OvalMouseDownUntaken", false, Closer::kMouseDown, kDown},
                    CloseCase{"OvalMouseDownTaken", false, Closer::kMouseDownTaken, kDown},
                    CloseCase{"OvalMouseDrag", false, Closer::kMouseDrag, kDownDrag},
                    CloseCase{"OvalMouseUp", false, Closer::kMouseUp, kDownDragUp},
                    CloseCase{"GroupBoxMouseDownUntaken", true, Closer::kMouseDown, kDown},
                    CloseCase{"GroupBoxMouseDownTaken", true, Closer::kMouseDownTaken, kDown},
                    CloseCase{"GroupBoxMouseDrag", true, Closer::kMouseDrag, kDownDrag},
                    CloseCase{"GroupBoxMouseUp", true, Closer::kMouseUp, kDownDragUp}),
    CaseName());

}  // namespace
