/*
 * Calls a canvas's pane directly with presses, keys, focus changes and scrolls, and checks which
 * events its handlers receive. The handlers belong to a class built at run time and write to the
 * shared gCanvas log through Note, which can also run a one-time action from inside a handler.
 * Several tests use that action to close the window in the middle of an event and then check that
 * nothing but Close follows. SetUp resets gCanvas before it opens the window and clears the log
 * afterwards, so a test sees just its own events.
 */
#include "controls/canvas/Canvas.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "app/loop/Focus.h"
#include "app/views/WindowAccessors.h"
#include "app/views/WindowObject.h"
#include "app/views/WindowFields.h"
#include "app/windows/WindowPane.h"
#include "app/windows/WindowTestSupport.h"
#include "controls/control/Control.h"
#include "support/ViewClasses.h"

namespace {

// What the canvas class of these tests does in its handlers.
struct CanvasScript {
  std::vector<std::string> log;
  std::function<void()> onEvent;  // run once, by the next handler after it logs
} gCanvas;

// The action is taken out of gCanvas before it runs. Closing a window from it can fire further
// handlers, and those must not find the action still set and run it again. The local copy also
// keeps the callable alive while it runs.
void Note(const std::string& entry) {
  gCanvas.log.push_back(entry);
  std::function<void()> once = std::move(gCanvas.onEvent);
  gCanvas.onEvent = nullptr;
  if (once) once();
}

uint8_t OnMouseDown(RuntimeObject*, int32_t x, int32_t y) {
  Note("MouseDown " + std::to_string(x) + "," + std::to_string(y));
  return 1;
}
void OnDoubleClick(RuntimeObject*, int32_t x, int32_t y) {
  Note("DoubleClick " + std::to_string(x) + "," + std::to_string(y));
}
void OnGotFocus(RuntimeObject*) { Note("GotFocus"); }
uint8_t OnKeyDown(RuntimeObject*, StringRecord*) {
  Note("KeyDown");
  // Answers "not handled", so a true result from the pane's KeyDown in the closing test cannot
  // come from this handler.
  return 0;
}
void OnPaint(RuntimeObject*, RuntimeObject*, RuntimeObject*) { Note("Paint"); }
// Logs directly instead of through Note, so closing a window never uses up a pending onEvent.
void OnClose(RuntimeObject*) { gCanvas.log.push_back("Close"); }

// Derives a class from the test canvas class with the same method and event counts and the same
// instance size, then fills in handlers by event name. Events not listed keep what RuntimeNewClass
// gave them. The static local makes this happen once, so all tests share one class.
RuntimeClass* InputCanvasClass() {
  static RuntimeClass* cls = [] {
    RuntimeClass* base = TheViewClasses().canvas;
    RuntimeClass* made = RuntimeNewClass(base, base->methods.count, 0, base->events.count, 0, 0, 0);
    made->name = "InputCanvas";
    made->size = base->size;
    const struct {
      const char* event;
      void* handler;
    } handlers[] = {{"MouseDown", reinterpret_cast<void*>(OnMouseDown)},
                    {"DoubleClick", reinterpret_cast<void*>(OnDoubleClick)},
                    {"GotFocus", reinterpret_cast<void*>(OnGotFocus)},
                    {"KeyDown", reinterpret_cast<void*>(OnKeyDown)},
                    {"Paint", reinterpret_cast<void*>(OnPaint)},
                    {"Close", reinterpret_cast<void*>(OnClose)}};
    for (const auto& h : handlers)
      for (uint32_t i = 0; i < made->events.count; ++i)
        if (std::strcmp(made->events.items[i].member.name, h.event) == 0) made->events.items[i].handler = h.handler;
    return made;
  }();
  return cls;
}

class CanvasTest : public testing::Test {
 protected:
  void SetUp() override {
    TheViewClasses();
    ResetScript();
    gCanvas = {};
    Script().createControls = [this](RuntimeObject* window) {
      // The reference from NewTestControl is kept in canvas_ and released in TearDown, so the
      // canvas object outlives a window that a handler closes.
      canvas_ = NewTestControl(InputCanvasClass(), "Pad", 10, 10, 60, 40);
      CanvasAcceptFocusSetter(canvas_, 0, 1);
      WindowAddControl(window, Text("Pad").Record(), canvas_);
    };
    window_ = NewTestWindow("Doc", 100, 100, 200, 120);
    ApplyAllPendingBounds();
    ClearDelivered(gCanvas.log);
  }
  void TearDown() override {
    // An action that no handler used must not run during the teardown, so it goes first. Where a
    // handler has already closed the window, the close below is a second one on the same object,
    // which is still held through window_.
    gCanvas.onEvent = nullptr;
    ReleaseMouseCapture();
    RuntimeCloseWindow(window_);
    RuntimeUnlockObject(canvas_);
    RuntimeUnlockObject(window_);
    DeliverQueued();
  }
  SubPane* Pane() { return ControlPane(canvas_); }

  RuntimeObject* window_ = nullptr;
  RuntimeObject* canvas_ = nullptr;
};

// Two presses of the same kind close together pair; a far one, or one that
// came through child dispatch after a direct one, does not.
TEST_F(CanvasTest, OnlyLikePressesCloseTogetherMakeADoubleClick) {
  // Presses are given in window coordinates and logged relative to the canvas at (10, 10). A press
  // at 20 is logged as 10; the far one at 65 is logged as 55, still inside the 60 wide canvas but
  // 45 away from the first.
  const struct {
    const char* name;
    int32_t secondX;
    bool dispatched;
    bool pairs;
  } cases[] = {{"same place", 20, false, true}, {"far", 65, false, false}, {"dispatched", 20, true, false}};
  for (const auto& c : cases) {
    ClearDelivered(gCanvas.log);
    Pane()->MouseDown(200, 200, 0);  // far from both, so no earlier press pairs
    ClearDelivered(gCanvas.log);
    Pane()->MouseDown(20, 20, 0);
    if (c.dispatched)
      Pane()->DispatchMouseDown(c.secondX, 20, 0);
    else
      Pane()->MouseDown(c.secondX, 20, 0);
    // A handled MouseDown can leave the mouse captured, so the capture is dropped before the next
    // case starts.
    ReleaseMouseCapture();
    std::vector<std::string> expected = {"MouseDown 10,10", "MouseDown " + std::to_string(c.secondX - 10) + ",10"};
    if (c.pairs) expected.push_back("DoubleClick 10,10");
    EXPECT_EQ(gCanvas.log, expected) << c.name;
  }
}

// A handler that closes the window leaves the canvas doing nothing more: no
// capture after MouseDown, no double click, nothing drawn or fired after it.
TEST_F(CanvasTest, AHandlerClosingItsWindowEndsTheEvent) {
  gCanvas.onEvent = [this] { RuntimeCloseWindow(window_); };
  // The handle is read before the event, because the pane may be gone once the handler has closed
  // the window.
  HWND native = Pane()->Window();
  EXPECT_TRUE(Pane()->MouseDown(20, 20, 0));
  EXPECT_EQ(CapturePane(), nullptr);
  EXPECT_EQ(gCanvas.log, (std::vector<std::string>{"MouseDown 10,10", "Close"}));
  EXPECT_FALSE(IsWindow(native));
}

TEST_F(CanvasTest, AGotFocusHandlerClosingItsWindowEndsTheFocusChange) {
  gCanvas.onEvent = [this] { RuntimeCloseWindow(window_); };
  HWND native = Pane()->Window();
  // Focus is cleared first so that FocusPane makes a real change and GotFocus fires; the log is
  // then emptied of whatever the clearing caused.
  clearFocus();
  ClearDelivered(gCanvas.log);
  FocusPane(Pane());
  DeliverQueued();
  EXPECT_EQ(gCanvas.log, (std::vector<std::string>{"GotFocus", "Close"}));
  EXPECT_FALSE(IsWindow(native));
}

// The key counts as handled once the window went, whatever the handler said.
TEST_F(CanvasTest, AKeyDownHandlerClosingItsWindowEndsTheKey) {
  gCanvas.onEvent = [this] { RuntimeCloseWindow(window_); };
  HWND native = Pane()->Window();
  EXPECT_TRUE(Pane()->KeyDown('a', 0, 0));
  DeliverQueued();
  EXPECT_EQ(gCanvas.log, (std::vector<std::string>{"KeyDown", "Close"}));
  EXPECT_FALSE(IsWindow(native));
}

TEST_F(CanvasTest, APaintHandlerClosingItsWindowEndsThePaint) {
  CanvasDoubleBufferSetter(canvas_, 0, 1);
  gCanvas.onEvent = [this] { RuntimeCloseWindow(window_); };
  HWND native = Pane()->Window();
  ::InvalidateRect(native, nullptr, FALSE);
  // UpdateWindow sends the paint message at once when an area is invalid, so the handler has run
  // by the time it returns.
  UpdateWindow(native);
  DeliverQueued();
  EXPECT_EQ(gCanvas.log, (std::vector<std::string>{"Paint", "Close"}));
  EXPECT_FALSE(IsWindow(native));
}

// Scrolling moves the controls on the canvas with scrollControls; 0, 0 moves
// nothing, and -10000 stands for the canvas's own size.
TEST_F(CanvasTest, ScrollingMovesTheControlsOnTheCanvas) {
  auto* child = new TestPane(Pane(), ContentRect(20, 20, 10, 10));
  canvasScroll(canvas_, 0, 0, 0, 0, -10000, -10000, 1);
  EXPECT_EQ(child->Bounds(), ContentRect(20, 20, 10, 10));
  // The offsets are added to the child's place: (20, 20) moved by (5, -3) gives (25, 17), with the
  // size unchanged. The last call passes 0 for scrollControls, so the child stays there despite
  // its offset of 5.
  canvasScroll(canvas_, 5, -3, 0, 0, -10000, -10000, 1);
  EXPECT_EQ(child->Bounds(), ContentRect(25, 17, 10, 10));
  canvasScroll(canvas_, 5, 0, 0, 0, 30, 30, 0);
  EXPECT_EQ(child->Bounds(), ContentRect(25, 17, 10, 10));
}

}  // namespace
