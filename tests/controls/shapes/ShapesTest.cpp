/*
 * Checks how line, rectangle, oval and round rectangle controls draw, take mouse presses, repaint
 * after a move or resize and lay out their fields. Apart from the field test, each test opens a
 * window through the fixture, whose script adds the shapes while the window is being made. It then
 * reads pixels, pane bounds or update regions, or posts presses and compares the text log that the
 * handlers leave. Colours read from a picture are 0xRRGGBB, but those read from the screen are
 * COLORREF with red in the low byte, so the two kinds of check use different constants.
 */
#include "controls/shapes/ShapePane.h"

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

#include "app/views/WindowAccessors.h"
#include "app/views/WindowObject.h"
#include "app/windows/WindowTestSupport.h"
#include "controls/ControlKindClasses.h"
#include "controls/control/Control.h"
#include "controls/control/ControlProperties.h"
#include "support/CaseName.h"
#include "support/Framework.h"
#include "support/PanePixels.h"
#include "support/ViewClasses.h"

namespace {

constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

// Holds at most one window per test. window_ stays null in a test that opens none or skips before
// opening, which is why TearDown tests it.
class ShapesTest : public testing::Test {
 protected:
  void SetUp() override {
    TheViewClasses();
    EnsureScreenClass();
    ResetScript();
  }
  void TearDown() override {
    if (window_) {
      // The close comes first because it still needs the object, which the test's own reference
      // keeps alive until the unlock.
      RuntimeCloseWindow(window_);
      RuntimeUnlockObject(window_);
    }
  }
  // A window whose CreateControls runs `create`, opened and painted.
  void Open(std::function<void(RuntimeObject* window)> create) {
    // The script is shared by all windows, so the callback is set just before this window is made
    // and taken away afterwards; a window made later would otherwise run it too.
    Script().createControls = std::move(create);
    window_ = NewTestWindow("Shapes", 100, 100, 300, 220);
    ApplyAllPendingBounds();
    Script().createControls = nullptr;
    // Events logged while opening are dropped, so a test can compare the whole log with an exact
    // text.
    ClearLog();
  }
  RuntimeObject* Control(const char* name) { return RuntimeControlFetch(window_, Text(name).Record()); }
  HWND Handle() { return WindowToWindowPtr(window_); }

  RuntimeObject* window_ = nullptr;
};

// Returns a borrowed pointer: the reference from NewTestControl is released once the window has
// the control, so callers may use the result only while the window keeps it and must not unlock
// it. Properties set on the result reach a control that has already been added.
RuntimeObject* AddShape(RuntimeObject* window, RuntimeClass* cls, const char* name, int32_t left, int32_t top,
                        int32_t width, int32_t height) {
  RuntimeObject* shape = NewTestControl(cls, name, left, top, width, height);
  WindowAddControl(window, Text(name).Record(), shape);
  RuntimeUnlockObject(shape);
  return shape;
}

// A line with its end points set as compiled code sets them before the
// window makes its pane.
RuntimeObject* AddLine(RuntimeObject* window, const char* name, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                       int32_t width, uint32_t color) {
  // The position and size start at zero because a line's bounds follow from its end points and
  // width, not from the rectangle given here.
  RuntimeObject* line = NewTestControl(TheControlKindClasses().testLine, name, 0, 0, 0, 0);
  LineBorderWidthSetter(line, width);
  LineLineColorSetter(line, color);
  // The position index runs x1, x2, y1, y2, not point by point, so index 1 is the second x and
  // index 3 the second y.
  const int32_t ends[] = {x1, x2, y1, y2};
  for (int32_t i = 0; i < 4; ++i) LinePosSetter(line, i, ends[i]);
  WindowAddControl(window, Text(name).Record(), line);
  RuntimeUnlockObject(line);
  return line;
}

using ControlsDesktopShapes = ShapesTest;

// The alias gives this test a suite name of its own while keeping the fixture, so it can be run
// apart from the others. Without the environment variable it skips before opening a window.
TEST_F(ControlsDesktopShapes, AOnePixelLineCoversBothEndPointsOnTheScreen) {
  if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "reads the screen, so runs alone as its own test entry";
  Watchdog watchdog;
  Open([](RuntimeObject* window) { AddLine(window, "Line", 10, 5, 20, 5, 1, kRed); });
  // The line must be painted before the screen is read: UpdateWindow paints any pending area at
  // once, and DeliverQueued handles what is still posted.
  UpdateWindow(Handle());
  DeliverQueued();
  HDC screen = GetDC(nullptr);
  // Takes a point of the window's client area and reads it from the screen, so the result is a
  // COLORREF and is compared with RGB, not with kRed.
  auto at = [&](int32_t x, int32_t y) {
    POINT point = {x, y};
    ClientToScreen(Handle(), &point);
    return GetPixel(screen, point.x, point.y);
  };
  // Both ends are included: x from 10 to 20 gives eleven red pixels, with the neighbours 9 and 21
  // left alone.
  for (int32_t x = 10; x <= 20; ++x) EXPECT_EQ(at(x, 5), RGB(255, 0, 0)) << x;
  EXPECT_NE(at(9, 5), RGB(255, 0, 0));
  EXPECT_NE(at(21, 5), RGB(255, 0, 0));
  ReleaseDC(nullptr, screen);
  // MakeRect16 takes top, left, bottom, right, and the last two are exclusive. The end point (20,
  // 5) plus the width of 1 gives right 21 and bottom 6.
  EXPECT_EQ(ControlPane(Control("Line"))->Bounds(), MakeRect16(5, 10, 6, 21));
  EXPECT_EQ(LineX2Getter(Control("Line")), 20) << "making the pane kept the end points";
}

TEST_F(ShapesTest, AThickLineIsDrawnSquareBySquare) {
  Watchdog watchdog;
  Open([](RuntimeObject* window) { AddLine(window, "Line", 0, 0, 2, 10, 4, kRed); });
  RuntimeObject* picture = FilledPicture(20, 20, kWhite);
  RuntimeObject* g = pictureGraphicsGetter(picture);
  // Drawing into the picture at 0, 0 makes the probed points relative to the line's own corner and
  // needs nothing from the screen.
  RuntimeControlDrawInto(Control("Line"), g, 0, 0);
  // Eleven 4 by 4 squares, one a row, their left edge stepping 0.2 a row.
  auto at = [&](int32_t x, int32_t y) { return graphicsPixelGetter(g, x, y); };
  EXPECT_EQ(at(0, 0), kRed);
  EXPECT_EQ(at(3, 0), kRed);
  EXPECT_EQ(at(4, 0), kWhite);
  // Row 4 is covered by the squares that start on rows 1 to 4. Their left edges, 0.2 to 0.8, all
  // come down to column 0.
  EXPECT_EQ(at(0, 4), kRed) << "row 4 is still under the first squares";
  // Only the last square, on rows 10 to 13, reaches row 13. It covers columns 1 to 4 although the
  // line ends at x 2, so the stepped position is expected to come out just below 2 and lose its
  // fraction.
  EXPECT_EQ(at(1, 13), kRed);
  EXPECT_EQ(at(4, 13), kRed);
  EXPECT_EQ(at(0, 13), kWhite) << "the last square stands one pixel right";
  EXPECT_EQ(at(5, 13), kWhite);
  EXPECT_EQ(at(1, 14), kWhite);
  RuntimeUnlockObject(g);
  RuntimeUnlockObject(picture);
}

TEST_F(ShapesTest, ANegativeBorderWidthDrawsTheSameBevel) {
  Watchdog watchdog;
  Open([](RuntimeObject* window) {
    RuntimeObject* box = AddShape(window, TheControlKindClasses().testRectangle, "Box", 10, 10, 20, 20);
    // These setters write a word by its place after the control's fields, whatever the kind, so
    // the oval's and the rectangle's setters can fill one rectangle: places 0, 1 and 2 take the
    // colours and place 3 the width.
    OvalFillColorSetter(box, kBlue);            // the FillColor word
    OvalBorderColorSetter(box, kRed);           // TopLeftColor
    OvalBorderWidthSetter(box, kGreen);         // BottomRightColor
    RectangleBorderWidthSetter(box, -2);
  });
  RuntimeObject* picture = FilledPicture(20, 20, kWhite);
  RuntimeObject* g = pictureGraphicsGetter(picture);
  RuntimeControlDrawInto(Control("Box"), g, 0, 0);
  // The top four rows of a bevel 2 pixels wide. The red edge owns the top right corner pixel, and
  // each further row gives one more pixel to green: row 0 is all red, row 1 ends in one G, and
  // from row 2 on both sides are 2 wide round the fill.
  const char* rows[] = {
      "RRRRRRRRRRRRRRRRRRRR", "RRRRRRRRRRRRRRRRRRRG", "RRBBBBBBBBBBBBBBBBGG", "RRBBBBBBBBBBBBBBBBGG",
  };
  // A pixel of none of the three colours becomes a dot, so an unpainted or blended pixel shows up
  // in the failure text.
  auto letter = [&](int32_t x, int32_t y) {
    uint32_t c = graphicsPixelGetter(g, x, y);
    return c == kRed ? 'R' : c == kGreen ? 'G' : c == kBlue ? 'B' : '.';
  };
  for (int32_t y = 0; y < 4; ++y) {
    std::string row;
    for (int32_t x = 0; x < 20; ++x) row += letter(x, y);
    EXPECT_EQ(row, rows[y]) << y;
  }
  std::string bottom, nextToBottom;
  for (int32_t x = 0; x < 20; ++x) {
    bottom += letter(x, 19);
    nextToBottom += letter(x, 18);
  }
  // The bottom left corner is cut on the same slant: row 18 keeps two red pixels and row 19 one.
  EXPECT_EQ(nextToBottom, "RRGGGGGGGGGGGGGGGGGG");
  EXPECT_EQ(bottom, "RGGGGGGGGGGGGGGGGGGG");
  RuntimeUnlockObject(g);
  RuntimeUnlockObject(picture);
}

struct OutlineCase {
  const char* name;
  bool oval;
  int32_t borderWidth;
  const char* probes;  // the corner, the middles of the top, left, right and bottom edges, the middle
};

class FilledOutline : public ShapesTest, public testing::WithParamInterface<OutlineCase> {};

// A 30 by 20 shape filled blue, its border red; a rounded rectangle's
// corners are 10 by 10. The border runs on the pane's outermost pixels and
// a border width of 0 draws no outline; a negative one draws it too.
TEST_P(FilledOutline, DrawsTheFillAndTheBorderOnTheEdges) {
  Watchdog watchdog;
  // Being static, the case can be read by the lambda without a capture. It is assigned in a
  // separate statement because a static's initialiser runs once, which would leave later cases
  // with the values of the first.
  static OutlineCase shape;
  shape = GetParam();
  Open([](RuntimeObject* window) {
    const ControlKindClasses& k = TheControlKindClasses();
    RuntimeObject* s = AddShape(window, shape.oval ? k.testOval : k.testRoundRectangle, "Shape", 10, 10, 30, 20);
    OvalFillColorSetter(s, kBlue);
    OvalBorderColorSetter(s, kRed);
    OvalBorderWidthSetter(s, shape.borderWidth);
    // Places 3 and 4 are the corner sizes of a round rectangle, reached through setters of other
    // kinds that share those places. An oval has no use for them, so they are left alone.
    if (!shape.oval) {
      RectangleBorderWidthSetter(s, 10);  // OvalWidth
      LineBorderWidthSetter(s, 10);       // OvalHeight
    }
  });
  RuntimeObject* picture = FilledPicture(30, 20, kWhite);
  RuntimeObject* g = pictureGraphicsGetter(picture);
  RuntimeControlDrawInto(Control("Shape"), g, 0, 0);
  std::string probes;
  // The points follow the order of the probes text. For a shape 30 by 20 the last column is 29 and
  // the last row 19, so a border drawn one pixel too far in or out changes a letter.
  const std::pair<int32_t, int32_t> points[] = {{0, 0}, {15, 0}, {0, 10}, {29, 10}, {15, 19}, {15, 10}};
  for (auto [x, y] : points) {
    uint32_t c = graphicsPixelGetter(g, x, y);
    probes += c == kRed ? 'R' : c == kBlue ? 'B' : c == kWhite ? 'W' : '?';
  }
  EXPECT_EQ(probes, GetParam().probes);
  RuntimeUnlockObject(g);
  RuntimeUnlockObject(picture);
}

INSTANTIATE_TEST_SUITE_P(Shapes, FilledOutline,
                         testing::Values(OutlineCase{"Oval", true, 1, "WRRRRB"},
                                         OutlineCase{"OvalWithoutBorder", true, 0, "WBBBBB"},
                                         OutlineCase{"RoundRectangle", false, 1, "WRRRRB"},
                                         OutlineCase{"RoundRectangleNegativeBorder", false, -1, "WRRRRB"},
                                         OutlineCase{"RoundRectangleWithoutBorder", false, 0, "WBBBBB"}),
                         CaseName());

// A press at a point of the window's content, posted as the display sends it.
void Press(HWND window, int32_t x, int32_t y) {
  // The messages are posted and then delivered, so they pass through the queue. The button-up
  // carries no key state because the button is no longer down.
  PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  PostMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
  DeliverQueued();
}

struct PressCase {
  const char* name;
  int32_t x, y;
  const char* log;
};

class LinePress : public ShapesTest, public testing::WithParamInterface<PressCase> {};

// The line from (10, 10) to (90, 70) is 100 long: (47, 44) lies 5 pixels
// from its point (50, 40), (44, 43) 6 pixels. The disabled line still takes
// presses; untaken, they fall through to the window.
TEST_P(LinePress, ReachesMouseDownOnlyNearTheLine) {
  Watchdog watchdog;
  // The line is disabled on purpose, to show that its hit test depends on the distance and not on
  // the enabled state.
  Open([](RuntimeObject* window) {
    RuntimeObject* line = AddLine(window, "Line", 10, 10, 90, 70, 1, kRed);
    controlEnabledSetter(line, 0, 0);
  });
  Press(Handle(), GetParam().x, GetParam().y);
  EXPECT_EQ(LogText(), GetParam().log);
}

// The line logs positions relative to its own corner at (10, 10) and the window logs its own: a
// press at (47, 44) reads 37,34 and then 47,44. At 6 pixels the window's entry stands alone.
INSTANTIATE_TEST_SUITE_P(Points, LinePress,
                         testing::Values(PressCase{"FivePixelsAway", 47, 44, "Line MouseDown 37,34\nShapes MouseDown 47,44\n"},
                                         PressCase{"SixPixelsAway", 44, 43, "Shapes MouseDown 44,43\n"},
                                         PressCase{"OnTheLine", 50, 40, "Line MouseDown 40,30\nShapes MouseDown 50,40\n"}),
                         CaseName());

// The oval stays enabled as the counterpart of the two disabled shapes. Each is 50 by 50 and
// pressed at its centre, so the oval logs 25,25, and the window logs all three presses.
TEST_F(ShapesTest, DisabledFilledShapesIgnorePresses) {
  Watchdog watchdog;
  Open([](RuntimeObject* window) {
    const ControlKindClasses& k = TheControlKindClasses();
    for (auto [cls, name, left] : {std::tuple{k.testOval, "Oval", 10}, std::tuple{k.testRectangle, "Box", 70},
                                   std::tuple{k.testRoundRectangle, "Round", 130}}) {
      RuntimeObject* shape = AddShape(window, cls, name, left, 10, 50, 50);
      if (left > 10) controlEnabledSetter(shape, 0, 0);
    }
  });
  Press(Handle(), 35, 35);
  Press(Handle(), 95, 35);
  Press(Handle(), 155, 35);
  EXPECT_EQ(LogText(),
            "Oval MouseDown 25,25\nShapes MouseDown 35,35\nShapes MouseDown 95,35\nShapes MouseDown 155,35\n");
}

// Tells whether a client point waits to be repainted. GetUpdateRgn fills a region that must
// already exist, hence the empty one, and it leaves the update area as it is, so several points
// can be asked in turn.
bool Invalid(HWND window, int32_t x, int32_t y) {
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  GetUpdateRgn(window, region, FALSE);
  bool inside = PtInRegion(region, x, y);
  DeleteObject(region);
  return inside;
}

TEST_F(ShapesTest, MovingAnEndPointRepaintsAndMovesThePaneAndFiresNothing) {
  Watchdog watchdog;
  Open([](RuntimeObject* window) { AddLine(window, "Line", 10, 10, 90, 70, 1, kRed); });
  RuntimeObject* line = Control("Line");
  // Clears whatever opening left to repaint, so an invalid point found later comes from the moved
  // end point.
  ValidateRect(Handle(), nullptr);
  LinePosSetter(line, 1, 120);
  LinePosSetter(line, 3, 20);
  // With the ends now (10, 10) and (120, 20), the exclusive right edge is 121 and the bottom 21;
  // the width is 121 - 10 = 111.
  EXPECT_EQ(ControlPane(line)->Bounds(), MakeRect16(10, 10, 21, 121));
  EXPECT_EQ(ctlPosGetter(line, 2), 111) << "the control's width follows";
  EXPECT_TRUE(Invalid(Handle(), 80, 60)) << "where the line was";
  EXPECT_EQ(LogText(), "");
}

TEST_F(ShapesTest, ResizingAnOvalRepaintsTheCornersBehindIt) {
  Watchdog watchdog;
  Open([](RuntimeObject* window) { AddShape(window, TheControlKindClasses().testOval, "Oval", 20, 20, 100, 60); });
  SubPane* pane = ControlPane(Control("Oval"));
  ValidateRect(Handle(), nullptr);
  // Only the width changes, from 90 less to 90 exactly: the old right edge was 120 and the new one
  // is 110. The corner (21, 21) shows what lies behind the oval and must be repainted, while the
  // centre (65, 50) needs no repaint by the window.
  pane->SetBoundsAndLayout(MakeRect16(20, 20, 80, 110), false);
  EXPECT_TRUE(Invalid(Handle(), 21, 21)) << "a corner outside the oval";
  EXPECT_FALSE(Invalid(Handle(), 65, 50)) << "the oval's middle";
}

// The words of the four kinds share a body by their place; each exported
// name reads its own kind's word.
struct WordCase {
  const char* name;
  const char* export_;
  int32_t place;  // in words after the control's fields
};

class ShapeWord : public ShapesTest, public testing::WithParamInterface<WordCase> {};

// Fills the words with 100 to 104, so the value a getter returns names the place it read: a result
// of 103 means place 3.
TEST_P(ShapeWord, IsReadByTheExportOfThatName) {
  RuntimeObject* shape = NewTestControl(TheControlKindClasses().roundRectangle, "Word", 0, 0, 10, 10);
  // Adding 1 to the typed pointer steps over the whole control field block, to the first word of
  // the shape's own. A round rectangle is used because its words reach place 4, the highest one
  // tested.
  auto* words = reinterpret_cast<int32_t*>(ControlFieldsOf(shape) + 1);
  for (int32_t i = 0; i < 5; ++i) words[i] = 100 + i;
  auto getter = Framework::Export<int32_t (*)(RuntimeObject*)>(GetParam().export_);
  ASSERT_NE(getter, nullptr);
  EXPECT_EQ(getter(shape), 100 + GetParam().place);
  RuntimeUnlockObject(shape);
}

// Two names may share a place, as RectangleBottomRight and OvalBorderWidth share 2. LineY2Getter
// works on a round rectangle here because it reads by place and not by kind.
INSTANTIATE_TEST_SUITE_P(Exports, ShapeWord,
                         testing::Values(WordCase{"OvalFill", "OvalFillColorGetter", 0},
                                         WordCase{"RectangleTopLeft", "RectangleTopLeftColorGetter", 1},
                                         WordCase{"RectangleBottomRight", "RectangleBottomRightColorGetter", 2},
                                         WordCase{"OvalBorderWidth", "OvalBorderWidthGetter", 2},
                                         WordCase{"RectangleBorderWidth", "RectangleBorderWidthGetter", 3},
                                         WordCase{"RoundOvalWidth", "RoundRectangleOvalWidthGetter", 3},
                                         WordCase{"RoundOvalHeight", "RoundRectangleOvalHeightGetter", 4},
                                         WordCase{"LineY2", "LineY2Getter", 3}),
                         CaseName());

}  // namespace
