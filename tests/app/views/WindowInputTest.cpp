// A window's input, paint and drags, and ContainerControls embedded in it,
// through real messages to open windows.
#include <cstdlib>

#include "app/loop/Focus.h"
#include "app/loop/MainLoop.h"
#include "app/loop/MouseTracking.h"
#include "app/views/RunViewWindowPane.h"
#include "app/views/WindowAccessors.h"
#include "app/views/WindowFields.h"
#include "app/views/WindowObject.h"
#include "app/windows/WindowTestSupport.h"
#include "controls/canvas/Canvas.h"
#include "controls/control/Control.h"
#include "core/exceptions/Raise.h"
#include "graphics/drawing/GraphicsObject.h"
#include "graphics/pictures/Picture.h"
#include "strings/encodings/EncodingConversion.h"
#include "support/AssertionWatcher.h"
#include "support/MouseGesture.h"
#include "support/PanePixels.h"
#include "support/ViewClasses.h"

namespace {

RuntimeObject* AddCanvas(RuntimeObject* window, const char* name, int32_t left, int32_t top, int32_t width,
                         int32_t height, RuntimeClass* cls = TheViewClasses().testCanvas) {
  RuntimeObject* canvas = NewTestControl(cls, name, left, top, width, height);
  WindowAddControl(window, Text(name).Record(), canvas);
  RuntimeUnlockObject(canvas);
  return canvas;
}

class WindowInputTest : public testing::Test {
 protected:
  void SetUp() override {
    TheViewClasses();
    ResetScript();
  }
  void TearDown() override {
    ReleaseMouseCapture();
    for (RuntimeObject* window : windows_) {
      RuntimeCloseWindow(window);
      RuntimeUnlockObject(window);
    }
    DeliverQueued();
  }
  // An open window, shown by one pass of the pending bounds.
  RuntimeObject* Open(const char* title, int32_t left = 100, int32_t top = 100, int32_t width = 200,
                      int32_t height = 120) {
    RuntimeObject* window = NewTestWindow(title, left, top, width, height);
    windows_.push_back(window);
    ApplyAllPendingBounds();
    DeliverQueued();
    return window;
  }
  // The next window opened gets the canvas "Pad" (pad_), which takes every
  // mouse-down.
  void PadTakesMouseDowns() {
    Script().createControls = [this](RuntimeObject* window) { pad_ = AddCanvas(window, "Pad", 10, 10, 60, 40); };
    Script().mouseDown = [](RuntimeObject*, int32_t, int32_t) { return true; };
  }
  std::vector<RuntimeObject*> windows_;
  RuntimeObject* pad_ = nullptr;
};



// The screen point of a point of the window's content.
POINT OnScreen(RuntimeObject* window, int32_t x, int32_t y) {
  POINT point = {x, y};
  ClientToScreen(PaneWindow(window), &point);
  return point;
}

TEST_F(WindowInputTest, ATakenMouseDownCapturesAndTheUpFollowsWhenNoButtonIsDown) {
  if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "follows the real pointer: runs alone, as its own test entry";
  Watchdog watchdog;
  PadTakesMouseDowns();
  // A pointer left over the pad by an earlier run would enter it late.
  SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
  Open("Doc");
  ClearLog();
  PostMessageW(PaneWindow(pad_), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 6));
  DeliverQueued();
  EXPECT_EQ(LogText(), "Pad MouseDown 5,6\n");
  EXPECT_EQ(CapturePane(), ControlFieldsOf(pad_)->pane);
  // The next iteration finds no button down: MouseUp, and the capture ends.
  MainLoopIteration();
  EXPECT_EQ(CapturePane(), nullptr);
  ASSERT_EQ(Script().log.size(), 2u) << LogText();
  EXPECT_EQ(Script().log[1].rfind("Pad MouseUp ", 0), 0u) << LogText();
}

// Wine lets a thread reuse the button state it last read for a moment: read
// just before a real press, it can still say up once the press is taken. The
// capture the press took stays until its release arrives.
TEST_F(WindowInputTest, ARealPressKeepsTheCaptureUntilItsReleaseArrives) {
  if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "presses the real button: runs alone, as its own test entry";
  Watchdog watchdog;
  PadTakesMouseDowns();
  POINT pad = OnScreen(Open("Doc"), 30, 30);
  SetCursorPos(pad.x, pad.y);
  DeliverQueued();
  ClearLog();
  INPUT press = MouseInput(MOUSEEVENTF_LEFTDOWN), release = MouseInput(MOUSEEVENTF_LEFTUP);
  GetAsyncKeyState(VK_LBUTTON);  // up, just before the press
  SendInput(1, &press, sizeof press);
  EXPECT_TRUE(DeliverUntil([&] { return CapturePane() != nullptr; })) << LogText();
  MainLoopIteration();
  EXPECT_EQ(CapturePane(), ControlFieldsOf(pad_)->pane) << LogText();
  SendInput(1, &release, sizeof release);
  EXPECT_TRUE(DeliverUntil([&] { return CapturePane() == nullptr; })) << LogText();
  std::string log = LogText();
  std::string last = log.substr(log.rfind('\n', log.size() - 2) + 1);
  EXPECT_EQ(last.rfind("Pad MouseUp ", 0), 0u) << log;  // the release ended it, once
  EXPECT_EQ(log.find("Pad MouseUp "), log.rfind("Pad MouseUp ")) << log;
  // Off the window, and the main loop sees it leave, as later tests expect.
  POINT corner = {GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1};
  SetCursorPos(corner.x, corner.y);
  TrackMouse(corner.x, corner.y);
}

TEST_F(WindowInputTest, AnUntakenMouseDownCapturesNothing) {
  RuntimeObject* window = Open("Doc");
  ClearLog();
  PostMessageW(PaneWindow(window), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, 20));
  DeliverQueued();
  EXPECT_EQ(LogText(), "Doc MouseDown 30,20\n");
  EXPECT_EQ(CapturePane(), nullptr);
}

// A character below 256 is one byte in the system encoding; above, the code
// point in UTF-8.
TEST_F(WindowInputTest, CharactersBecomeKeyDownStrings) {
  RuntimeObject* window = Open("Doc");
  TextEncodingCode encoding = 0;
  Script().keyDown = [&](RuntimeObject*, StringRecord* key) {
    encoding = MORVstring(key).Encoding();
    return false;
  };
  const struct {
    WPARAM character;
    const char* logged;
    TextEncodingCode encoding;
  } cases[] = {{'a', "Doc KeyDown a\n", SystemTextEncoding()},
               {0xE9, "Doc KeyDown \xE9\n", SystemTextEncoding()},
               {0x20AC, "Doc KeyDown \xE2\x82\xAC\n", kEncodingUTF8}};
  for (const auto& c : cases) {
    ClearLog();
    SendMessageW(PaneWindow(window), WM_CHAR, c.character, 1);
    EXPECT_EQ(LogText(), c.logged) << c.character;
    EXPECT_EQ(encoding, c.encoding) << c.character;
  }
}

TEST_F(WindowInputTest, OverlappingCanvasesAllGetTheMoveAndEachEntersOnce) {
  if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "follows the real pointer: runs alone, as its own test entry";
  Watchdog watchdog;
  Script().createControls = [](RuntimeObject* window) {
    AddCanvas(window, "Under", 10, 10, 60, 40);
    AddCanvas(window, "Over", 40, 20, 60, 40);
  };
  RuntimeObject* window = Open("Doc");
  Script().logMoves = true;
  ClearLog();
  for (int32_t x : {50, 52}) {
    POINT screen = OnScreen(window, x, 30);
    SetCursorPos(screen.x, screen.y);
    MainLoopIteration();
  }
  std::string log = LogText();
  for (const char* name : {"Under", "Over"}) {
    std::string enter = std::string(name) + " MouseEnter\n";
    size_t first = log.find(enter);
    EXPECT_NE(first, std::string::npos) << log;
    EXPECT_EQ(log.find(enter, first + 1), std::string::npos) << log;
    EXPECT_NE(log.find(std::string(name) + " MouseMove"), std::string::npos) << log;
  }
}

RuntimeObject* gWindowToClose;

void EnterAndCloseTheWindow(RuntimeObject* canvas) {
  LogEvent(canvas, "MouseEnter");
  RuntimeCloseWindow(gWindowToClose);
}

// A test canvas whose MouseEnter closes gWindowToClose.
RuntimeClass* ClosingCanvasClass() {
  static RuntimeClass* cls = [] {
    RuntimeClass* base = TheViewClasses().testCanvas;
    RuntimeClass* made = MakeTestClass("ClosingCanvas", base, {}, base->size);
    SetTestHandler(made, "MouseEnter", reinterpret_cast<void*>(EnterAndCloseTheWindow));
    return made;
  }();
  return cls;
}

// The controls of a closed window may be gone with it: the move ends with
// the handler that closed it.
TEST_F(WindowInputTest, AMouseEnterThatClosesTheWindowEndsTheMoveThere) {
  Watchdog watchdog;
  Script().createControls = [](RuntimeObject* window) {
    AddCanvas(window, "Under", 10, 10, 60, 40, ClosingCanvasClass());
    AddCanvas(window, "Over", 40, 20, 60, 40, ClosingCanvasClass());
  };
  gWindowToClose = Open("Doc");
  SubPane* pane = OpenPaneOf(gWindowToClose);
  ASSERT_NE(pane, nullptr);
  PaneWatch watch{};
  PaneWatchLink(&watch, pane);
  Script().logMoves = true;
  ClearLog();
  pane->MouseMove(50, 30);
  std::string log = LogText();
  EXPECT_EQ(log.find("MouseEnter"), log.rfind("MouseEnter")) << log;
  EXPECT_NE(log.find("MouseEnter"), std::string::npos) << log;
  EXPECT_EQ(log.find("MouseMove"), std::string::npos) << log;
  EXPECT_EQ(watch.pane, nullptr) << "freed with its window";
  PaneWatchUnlink(&watch);
}

// Read from the pane's own surface, not the screen, which other tests' windows
// may cover while the suite runs in parallel on one display.


TEST_F(WindowInputTest, BackdropAndPaintHandlerReachTheScreen) {
  Watchdog watchdog;
  RuntimeObject* canvas = nullptr;
  Script().createControls = [&](RuntimeObject* window) {
    canvas = AddCanvas(window, "Picture", 100, 10, 60, 40);
    RuntimeObject* picture = FilledPicture(30, 20, 0xFF0000);
    canvasBackdropSetter(canvas, 0, picture);
    RuntimeUnlockObject(picture);
  };
  Script().paint = [](RuntimeObject* object, RuntimeObject* graphics, RuntimeObject*) {
    if (ClassRefIsa(object, ControlClassRef())) return;  // the window's Paint only
    graphicsForeColorSetter(graphics, 0x00FF00);
    RuntimeGraphicsFillRect(graphics, 10, 10, 40, 30);
  };
  RuntimeObject* window = Open("Painted");
  UpdateWindow(PaneWindow(window));
  UpdateWindow(PaneWindow(canvas));
  // The window's Paint fill.
  EXPECT_EQ(PanePixel(window, 20, 20), RGB(0, 255, 0));
  EXPECT_NE(PanePixel(window, 60, 60), RGB(0, 255, 0));
  // The backdrop at the canvas's top-left, the canvas beyond it untouched.
  EXPECT_EQ(PanePixel(canvas, 0, 0), RGB(255, 0, 0));
  EXPECT_EQ(PanePixel(canvas, 29, 19), RGB(255, 0, 0));
  EXPECT_NE(PanePixel(canvas, 31, 21), RGB(255, 0, 0));
}

// The pane's DragEnter answers "refused", its DragOver "accepted".
TEST_F(WindowInputTest, DragsAreRefusedOnlyOnExactlyTrue) {
  RuntimeObject* window = Open("Doc");
  SubPane* pane = WindowFieldsOf(window)->pane;
  for (uint8_t answer : {0, 1, 2, 255}) {
    Script().dragAnswer = [answer](RuntimeObject*) { return answer; };
    EXPECT_EQ(pane->DragEnter(nullptr), answer == 1) << int(answer);
    EXPECT_EQ(pane->DragOver(5, 5, nullptr), answer != 1) << int(answer);
  }
}

TEST_F(WindowInputTest, AnEmbeddedContainerIsHostedUnderItsClassName) {
  RuntimeObject* window = Open("Doc");
  Script().createControls = [](RuntimeObject* container) { AddCanvas(container, "Inner", 5, 5, 20, 20); };
  RuntimeObject* container = NewTestContainer("Box", 80, 50);
  ClearLog();
  EmbedWithin(container, window, 30, 20, 80, 50);
  // The open sequence, the host's state applied again (Resized), then the
  // container binds its data.
  EXPECT_EQ(LogText(), "Box AddMenuHandlers\nInner Open\nBox Open\nBox Resized\nBox SetupBindings\n");
  RuntimeObject* host = WindowFieldsOf(container)->hostControl;
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(RuntimeControlFetch(window, Text("_TestContainer$0").Record()), host);
  EXPECT_EQ(ControlFieldsOf(host)->bounds, MakeRect16(20, 30, 70, 110));
  RuntimeObject* inner = RuntimeControlFetch(container, Text("Inner").Record());
  ASSERT_NE(inner, nullptr);
  SubPane* innerPane = ControlFieldsOf(inner)->pane;
  ASSERT_NE(innerPane, nullptr);
  EXPECT_EQ(innerPane->GetParent(), ControlFieldsOf(host)->pane);
  EXPECT_EQ(getControlWindow(inner), window);
  // The inner control's place in the window is the host's plus its own.
  EXPECT_EQ(ControlFieldsOf(inner)->bounds, MakeRect16(25, 35, 45, 55));
  RuntimeUnlockObject(container);
}

TEST_F(WindowInputTest, EmbeddingRefusesWhatCannotHost) {
  RuntimeObject* window = Open("Doc");
  RuntimeObject* loose = NewTestControl(TheViewClasses().testCanvas, "Loose", 0, 0, 10, 10);
  RuntimeObject* unembedded = NewTestContainer("Outer", 60, 60);
  RuntimeObject* neverMade = RuntimeNewObject(TheViewClasses().testContainer);
  const struct {
    const char* what;
    std::function<void(RuntimeObject*)> embed;
    RuntimeObject* container;
    const char* exception;
    const char* message;
  } cases[] = {
      {"a container never constructed", [&](RuntimeObject* c) { EmbedWithin(c, window, 0, 0, 10, 10); },
       neverMade, "UnsupportedOperationException", "Cannot embed a closed ContainerControl"},
      {"within a container not embedded",
       [&](RuntimeObject* c) { EmbedWithin(c, unembedded, 0, 0, 10, 10); }, nullptr,
       "UnsupportedOperationException",
       "Cannot embed within a ContainerControl that has not yet been embedded on the Window"},
      {"within a control on no window", [&](RuntimeObject* c) { EmbedWithinControl(c, loose, 0, 0, 10, 10); },
       nullptr, "InvalidParentException", nullptr},
      {"within nil", [](RuntimeObject* c) { EmbedWithin(c, nullptr, 0, 0, 10, 10); }, nullptr,
       "NilObjectException", nullptr},
  };
  for (const auto& c : cases) {
    RuntimeObject* container = c.container ? c.container : NewTestContainer("Box", 40, 40);
    ClearLastRaisedException();
    c.embed(container);
    EXPECT_STREQ(LastRaisedException().className, c.exception) << c.what;
    if (c.message) EXPECT_STREQ(LastRaisedException().message, c.message) << c.what;
    if (!c.container) RuntimeUnlockObject(container);
  }
  RuntimeUnlockObject(neverMade);
  RuntimeUnlockObject(unembedded);
  RuntimeUnlockObject(loose);
}

}  // namespace
