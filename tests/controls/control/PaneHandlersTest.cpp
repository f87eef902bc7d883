// Mouse handlers of the shapes, panels, value controls, labels and popup
// menus that close their window: the press, drag or release ends there, and
// nothing of the closed panes is touched afterwards.
#include "app/panes/PaneHandlers.h"

#include <string>

#include "app/loop/Focus.h"
#include "controls/KindTestClasses.h"
#include "app/panes/SubPane.h"
#include "controls/values/ValueControlFields.h"
#include "controls/panels/PanelTestSupport.h"
#include "support/CaseName.h"

namespace {

// Says which handler closes the window. The two MouseDown values both close it in the press and
// differ in what the handler answers afterwards: false for kMouseDown, true for kMouseDownTaken.
enum class Closer { kMouseDown, kMouseDownTaken, kMouseDrag, kMouseUp };

struct CloseCase {
  const char* name;
  bool groupBox;
  Closer closer;
  const char* log;
};

// What every case ends with: the log stopped at the closing handler, no
// capture left, and the watched pane gone with its window.
void ExpectEndedWithTheWindow(const std::string& log, const char* expected, PaneWatch* watch) {
  EXPECT_EQ(log, expected);
  EXPECT_EQ(CapturePane(), nullptr);
  // The watch loses its pane when the pane is freed, which lets the test ask about the pane
  // without touching its memory.
  EXPECT_EQ(watch->pane, nullptr) << "freed with its window";
  // The watch is a local of the calling test, so it must be unlinked before that test returns.
  PaneWatchUnlink(watch);
}

class HandlerClosesTheWindow : public testing::TestWithParam<CloseCase> {
 protected:
  void SetUp() override {
    TheViewClasses();
    EnsureScreenClass();
    ResetScript();
  }
  // The drag and release handlers are global and would still close the window of a finished case,
  // so they are cleared after each one.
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
  // The handlers capture nothing and reach the window and the closer through these statics. A
  // static keeps the value of the case before, so both are assigned anew in each run.
  static RuntimeObject* window;
  static Closer closer;
  window = w.Window();
  closer = c.closer;
  Script().mouseDown = [](RuntimeObject*, int32_t, int32_t) {
    if (closer == Closer::kMouseDown || closer == Closer::kMouseDownTaken) RuntimeCloseWindow(window);
    // The drag and release cases need true here: the press has to be taken for the drag and the
    // release to follow it.
    return closer != Closer::kMouseDown;
  };
  if (c.closer == Closer::kMouseDrag) KindMouse().drag = [](RuntimeObject*) { RuntimeCloseWindow(window); };
  if (c.closer == Closer::kMouseUp) KindMouse().up = [](RuntimeObject*) { RuntimeCloseWindow(window); };
  // Read while the window is open, because the release is posted to this handle after the window
  // may have closed.
  HWND handle = WindowToWindowPtr(window);
  PaneWatch watch{};
  PaneWatchLink(&watch, ControlPane(w.Panel()));
  // Throws away what was logged while the window opened, so the log starts with the press.
  TakeLog();

  PostMessageW(handle, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(150, 120));
  DeliverQueued();
  // After a press that closed the window there is no capture pane, so no drag is delivered and the
  // log stays at the press.
  if (SubPane* capture = CapturePane()) capture->MouseDrag(150, 120);
  // In the kMouseUp cases this is the event that closes the window. In the others the window is
  // already closed, and the release must add nothing to the log.
  PostMessageW(handle, WM_LBUTTONUP, 0, MAKELPARAM(150, 120));
  DeliverQueued();
  ExpectEndedWithTheWindow(TakeLog(), c.log, &watch);
}

// Serves both answers of a closing MouseDown: once the window is gone, whether the press was taken
// makes no difference to the log.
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

enum class Kind { kProgressBar, kScrollBar, kLabel, kPopupMenu };

struct KindCloseCase {
  const char* name;
  Kind kind;
  Closer closer;
  // The log of the control alone; unlike CloseCase, it has no lines for the window's own closing.
  const char* log;
};

RuntimeClass* LoggingClassOf(Kind kind) {
  const KindClasses& classes = TheKindClasses();
  switch (kind) {
    case Kind::kProgressBar: return classes.logProgressBar;
    case Kind::kScrollBar: return classes.logScrollBar;
    case Kind::kLabel: return classes.logLabel;
    case Kind::kPopupMenu: return classes.logPopupMenu;
  }
  return nullptr;
}

// A scroll bar without a range is disabled and hears no press.
void GiveARange(RuntimeObject* control) { ScrollerFieldsOf(control)->maximum = 100; }

// Gives the word that the control's log line begins with. Both MouseDown closers share one, since
// they differ only in the handler's answer.
const char* EventOf(Closer closer) {
  switch (closer) {
    case Closer::kMouseDown:
    case Closer::kMouseDownTaken: return "MouseDown";
    case Closer::kMouseDrag: return "MouseDrag";
    case Closer::kMouseUp: return "MouseUp";
  }
  return "";
}

// Resets before and after each case, so that a script which closes the window of one case cannot
// run in the next.
class KindHandlerClosesTheWindow : public testing::TestWithParam<KindCloseCase> {
 protected:
  void SetUp() override { ResetKinds(); }
  void TearDown() override { ResetKinds(); }
};

// The control lies at (10, 10): the press at (20, 15) is its (10, 5). The
// pane hears the drag and the release as the mouse tracking delivers them,
// while it lives.
TEST_P(KindHandlerClosesTheWindow, EndsThePressThereWithoutTouchingTheClosedPanes) {
  Watchdog watchdog;
  const KindCloseCase& c = GetParam();
  KindWindow w("Close", 300, 200);
  SubPane* pane = ControlPane(w.Add(LoggingClassOf(c.kind), "C", 10, 10, 100, 20,
                                     c.kind == Kind::kScrollBar ? GiveARange : nullptr));
  ASSERT_NE(pane, nullptr);
  static RuntimeObject* window;
  static Closer closer;
  window = w.Window();
  closer = c.closer;
  Kinds().mouseDown = [](RuntimeObject*, int32_t, int32_t) { return closer != Closer::kMouseDown; };
  Kinds().logged = [](RuntimeObject*, const std::string& line) {
    // The line comes without the control's name, as in "MouseDown 10,5", and rfind with position 0
    // tests only whether it begins with the event. The window therefore closes inside the handler,
    // while the pane's own method is still running.
    if (line.rfind(EventOf(closer), 0) == 0) RuntimeCloseWindow(window);
  };
  PaneWatch watch{};
  PaneWatchLink(&watch, pane);

  // True is expected for kMouseDown too, although its handler answers false: a press whose window
  // has closed counts as dealt with.
  EXPECT_TRUE(pane->MouseDown(20, 15, 0)) << "taken, or ended by the closed window";
  // Once the watch has lost its pane, the local pointer is dangling, so each further call asks the
  // watch first.
  if (watch.pane) pane->MouseDrag(30, 16);
  if (watch.pane) pane->MouseUp(31, 17);
  ExpectEndedWithTheWindow(KindLogText(), c.log, &watch);
}

// The positions are relative to the control: the drag to (30, 16) reads 20,6 and the release at
// (31, 17) reads 21,7, each 10 less in both directions.
constexpr const char* kKindDown = "C MouseDown 10,5\n";
constexpr const char* kKindDownDrag = "C MouseDown 10,5\nC MouseDrag 20,6\n";
constexpr const char* kKindDownDragUp = "C MouseDown 10,5\nC MouseDrag 20,6\nC MouseUp 21,7\n";

// The pop-up menu has no drag case, and its release case expects no drag line although MouseDrag
// is called: it logs only the press and the release. It is also the one kind tested here with both
// answers of the closing press.
INSTANTIATE_TEST_SUITE_P(
    Cases, KindHandlerClosesTheWindow,
    testing::Values(KindCloseCase{"ProgressBarMouseDown", Kind::kProgressBar, Closer::kMouseDown, kKindDown},
                    KindCloseCase{"ProgressBarMouseDrag", Kind::kProgressBar, Closer::kMouseDrag, kKindDownDrag},
                    KindCloseCase{"ProgressBarMouseUp", Kind::kProgressBar, Closer::kMouseUp, kKindDownDragUp},
                    KindCloseCase{"ScrollBarMouseDown", Kind::kScrollBar, Closer::kMouseDown, kKindDown},
                    KindCloseCase{"ScrollBarMouseDrag", Kind::kScrollBar, Closer::kMouseDrag, kKindDownDrag},
                    KindCloseCase{"ScrollBarMouseUp", Kind::kScrollBar, Closer::kMouseUp, kKindDownDragUp},
                    KindCloseCase{"LabelMouseDown", Kind::kLabel, Closer::kMouseDown, kKindDown},
                    KindCloseCase{"LabelMouseDrag", Kind::kLabel, Closer::kMouseDrag, kKindDownDrag},
                    KindCloseCase{"LabelMouseUp", Kind::kLabel, Closer::kMouseUp, kKindDownDragUp},
                    KindCloseCase{"PopupMenuMouseDown", Kind::kPopupMenu, Closer::kMouseDown, kKindDown},
                    KindCloseCase{"PopupMenuMouseDownTaken", Kind::kPopupMenu, Closer::kMouseDownTaken, kKindDown},
                    KindCloseCase{"PopupMenuMouseUp", Kind::kPopupMenu, Closer::kMouseUp,
                                  "C MouseDown 10,5\nC MouseUp 21,7\n"}),
    CaseName());

}  // namespace
