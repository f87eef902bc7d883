/*
 * Tests how ShapePlotter turns shape objects into port calls, without real drawing. A test builds
 * a shape through its exported setters, plots it on a RecordingPort and compares the logged lines
 * or the point counts of the polygons. The expected numbers rest on the defaults of new shapes and
 * on the port's fixed text measures. Later tests cover the port state after plotting, the nesting
 * limit of groups and the box arithmetic of RotatedBounds.
 */
#include "graphics/plotting/ShapePlotter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "graphics/plotting/RecordingPort.h"
#include "graphics/vector/ShapeTestSupport.h"
#include "support/CaseName.h"

namespace {

constexpr double kPi = 3.141592653589793;

using Lines = std::vector<std::string>;

class ShapePlotterTest : public testing::Test {
 protected:
  void SetUp() override { EnsurePictureTestClasses(); }
  // Each call uses a new port, so neither log nor state carries over from the plot before. The
  // port is gone on return, so its point counts are copied to polygons, replacing those of the
  // previous call.
  Lines Plot(RuntimeObject* shape, bool gdiPlus = false) {
    RecordingPort port(gdiPlus);
    ShapePlotter(&port, 0, 0).PlotShape(shape, kShapeNestingLimit);
    polygons = port.polygonPoints;
    return port.log;
  }
  std::vector<int32_t> polygons;
};

// A 100 x 100 rectangle at (50, 50): its fill, a thin border traced from the
// last corner, and a wide border as a band of 2n + 2 points.
TEST_F(ShapePlotterTest, ARectangleFillsAndTracesOrBandsItsBorder) {
  ObjectRef rect = NewRect(50, 50);
  EXPECT_EQ(Plot(rect.get()), (Lines{"1.00/000000 Polygon (100,100) (0,100) (0,0) (100,0)"}));
  Object2DBorderSetter(rect.get(), 0, 100);
  Object2DBorderColorSetter(rect.get(), 0, 0x00FF0000);
  EXPECT_EQ(Plot(rect.get()),
            (Lines{"1.00/000000 Polygon (100,100) (0,100) (0,0) (100,0)", "1.00/FF0000 MoveTo (100,0)",
                   "1.00/FF0000 LineTo (100,100)", "1.00/FF0000 LineTo (0,100)", "1.00/FF0000 LineTo (0,0)",
                   "1.00/FF0000 LineTo (100,0)"}));
  Object2DBorderWidthSetter(rect.get(), 0, 4);
  Lines band = Plot(rect.get());
  ASSERT_EQ(band.size(), 2u);
  // Half the width of 4 goes to either side of the edge, so corner 100 gives 98 and 102. The inner
  // ring of 4 corners is closed by repeating its first, then the outer ring runs the other way and
  // is closed too: 5 + 5 = 10 points.
  EXPECT_EQ(polygons, (std::vector<int32_t>{4, 10}));
  EXPECT_EQ(band[1],
            "1.00/FF0000 Polygon (98,98) (2,98) (2,2) (98,2) (98,98) (102,102) (102,-2) (-2,-2) (-2,102) (102,102)");
}

// Below half opacity a GDI port draws neither fill nor border; a GDI+ port
// draws both at their opacity.
struct RuleCase {
  // Fill and border are percentages; drawn holds the opacity and name of each expected call.
  const char* name;
  bool gdiPlus;
  double fill, border;
  Lines drawn;
};

// In the GDI+ row with fill 40 the border of 0 is still drawn, at opacity 0.00, while the GDI port
// leaves it out.
const RuleCase kRules[] = {
    {"GDI fill 40", false, 40, 0, {}},
    {"GDI fill 60", false, 60, 0, {"0.60 Polygon"}},
    {"GDI border 40", false, 100, 40, {"1.00 Polygon"}},
    {"GDIPlus fill 40", true, 40, 0, {"0.40 Polygon", "0.00 Polygon"}},
    {"GDIPlus fill 60 border 70", true, 60, 70, {"0.60 Polygon", "0.70 Polygon"}},
};

class PlotterRules : public ShapePlotterTest, public testing::WithParamInterface<RuleCase> {};

TEST_P(PlotterRules, DecideFillAndBorderByOpacityAndPort) {
  ObjectRef rect = NewRect(50, 50);
  Object2DFillSetter(rect.get(), 0, GetParam().fill);
  Object2DBorderSetter(rect.get(), 0, GetParam().border);
  // A width of 3 makes the border a band, so fill and border both appear as Polygon.
  Object2DBorderWidthSetter(rect.get(), 0, 3);
  Lines drawn;
  // Keeps the four characters of the opacity and the eight from the first space on: "0.40/000000
  // Polygon (100,100)..." becomes "0.40 Polygon".
  for (const std::string& line : Plot(rect.get(), GetParam().gdiPlus))
    drawn.push_back(line.substr(0, 4) + line.substr(line.find(' '), 8));
  EXPECT_EQ(drawn, GetParam().drawn);
}

INSTANTIATE_TEST_SUITE_P(Table, PlotterRules, testing::ValuesIn(kRules), CaseName());

// Around the centre (60,40), half of 100 gives top -10 and bottom 90, and half of 50 gives left 35
// and right 85.
TEST_F(ShapePlotterTest, AnOvalTurnedByQuarterTurnsStaysAnOval) {
  ObjectRef oval = NewShapeOf(OvalShapeClassRef);
  Object2DXSetter(oval.get(), 0, 60);
  Object2DYSetter(oval.get(), 0, 40);
  RectShapeHeightSetter(oval.get(), 0, 50);
  Object2DRotationSetter(oval.get(), 0, kPi / 2);
  Object2DBorderSetter(oval.get(), 0, 100);
  Object2DBorderWidthSetter(oval.get(), 0, 4);
  // Turned, the 100 x 50 oval stands 50 wide and 100 high; the pen of 4 widens it by 2.
  EXPECT_EQ(Plot(oval.get()), (Lines{"1.00/000000 FillOval {-10,35,90,85}", "1.00/000000 DrawOval {-12,33,92,87} pen 4"}));
}

// Turned by other angles it is flattened to a fifth of its width and height
// in points, times half the border width from 2 on.
TEST_F(ShapePlotterTest, AnOvalTurnedByAnEighthIsFlattened) {
  ObjectRef oval = NewShapeOf(OvalShapeClassRef);
  RectShapeHeightSetter(oval.get(), 0, 50);
  Object2DRotationSetter(oval.get(), 0, kPi / 4);
  Plot(oval.get());
  // (100 + 50) / 5 is 30 points. With a border width of 6 the count is tripled to 90, although no
  // border is drawn and only the fill appears.
  EXPECT_EQ(polygons, (std::vector<int32_t>{30}));
  Object2DBorderWidthSetter(oval.get(), 0, 6);
  Plot(oval.get());
  EXPECT_EQ(polygons, (std::vector<int32_t>{90}));
}

// A curve with nothing set runs from (0,0) to (100,100) and is traced as a line at full opacity,
// with no fill.
TEST_F(ShapePlotterTest, ANewCurveIsOneLine) {
  ObjectRef curve = NewShapeOf(CurveShapeClassRef);
  EXPECT_EQ(Plot(curve.get()), (Lines{"1.00/000000 MoveTo (0,0)", "1.00/000000 LineTo (100,100)"}));
}

// A negative sweep takes the automatic count whatever Segments says, and its
// points run from the start angle towards smaller angles.
TEST_F(ShapePlotterTest, AnArcWithANegativeSweepRunsBackwards) {
  ObjectRef arc = NewShapeOf(ArcShapeClassRef);
  ArcShapeArcAngleSetter(arc.get(), 0, -kPi / 2);
  OvalShapeSegmentsSetter(arc.get(), 0, 100);
  Lines lines = Plot(arc.get());
  EXPECT_EQ(polygons, (std::vector<int32_t>{42}));  // 40 segments, their 41 points and the centre
  ASSERT_EQ(lines.size(), 1u);
  // A step is 90 / 40 = 2.25 degrees, so the second point is about (49.96, -1.96). The expected
  // values fit adding a half and cutting towards zero: -1.96 gives -1, and the last -50 gives -49.
  EXPECT_EQ(lines[0].substr(0, 36), "1.00/000000 Polygon (50,0) (50,-1) (");
  EXPECT_EQ(lines[0].substr(lines[0].size() - 14), " (0,-49) (0,0)");
}

TEST_F(ShapePlotterTest, AThickCurveIsABandWithoutItsClosingPoint) {
  ObjectRef curve = NewShapeOf(CurveShapeClassRef);
  CurveShapeY2Setter(curve.get(), 0, 0);
  Object2DBorderWidthSetter(curve.get(), 0, 4);
  // The line runs from (0,0) to (100,0), and half of 4 on either side gives y = 2 and y = -2. Two
  // points a side make 4, without the repeated ones a rectangle's band has.
  EXPECT_EQ(Plot(curve.get()), (Lines{"1.00/000000 Polygon (0,2) (100,2) (100,-2) (0,-2)"}));
}

TEST_F(ShapePlotterTest, AFigureJoinsItsCurvesIntoOneOutline) {
  ObjectRef figure = NewShapeOf(FigureShapeClassRef);
  FigureShapeAddLine(figure.get(), 0, 0, 10, 0);
  FigureShapeAddLine(figure.get(), 10, 0, 10, 10);
  FigureShapeAddLine(figure.get(), 10, 10, 0, 0);
  // The three lines have six ends, but an end shared with the next line is stored once and the
  // return to (0,0) is left out, which leaves 3 points.
  EXPECT_EQ(Plot(figure.get()), (Lines{"1.00/000000 Polygon (0,0) (10,0) (10,10)"}));
  FigureShapeAddQuad(figure.get(), 0, 0, 0, 20, -10, 10);
  Plot(figure.get());
  EXPECT_EQ(polygons, (std::vector<int32_t>{4 + 1024}));  // the one curve takes the whole limit
}

TEST_F(ShapePlotterTest, TextIsPlacedByItsAlignmentsAtItsScaledSize) {
  ObjectRef text = NewShapeOf(StringShapeClassRef);
  MORVstring abcd("abcd", kEncodingASCII);
  StringShapeTextSetter(text.get(), 0, abcd.Record());
  Object2DXSetter(text.get(), 0, 100);
  Object2DYSetter(text.get(), 0, 50);
  Object2DScaleSetter(text.get(), 0, 1.5);
  Object2DFillColorSetter(text.get(), 0, 0x000000FF);
  // The text is 4 * 7 = 28 wide and centred on x = 100, so it starts at 86. Scale 1.5 turns the
  // default size of 12 into 18; the port's measures do not grow with it.
  EXPECT_EQ(Plot(text.get()), (Lines{"1.00/0000FF DrawString abcd (86,50) size 18"}));
  StringShapeHorizontalAlignmentSetter(text.get(), 0, 5);
  StringShapeVerticalAlignmentSetter(text.get(), 0, 0);
  // Now the text ends at x = 100, so it starts at 100 - 28 = 72, and its top is at y = 50, which
  // puts the baseline an ascent of 10 lower, at 60.
  EXPECT_EQ(Plot(text.get()), (Lines{"1.00/0000FF DrawString abcd (72,60) size 18"}));
}

TEST_F(ShapePlotterTest, APixmapsSourceIsCutToThePicture) {
  ObjectRef picture(newPicture(30, 20, 32));
  ObjectRef pixmap = NewShapeOf(PixmapShapeClassRef);
  PixmapShapeImageCtor(pixmap.get(), picture.get());
  Object2DXSetter(pixmap.get(), 0, 10);
  Object2DYSetter(pixmap.get(), 0, 5);
  RectShapeWidthSetter(pixmap.get(), 0, 20);
  RectShapeHeightSetter(pixmap.get(), 0, 10);
  PixmapShapeSourceLeftSetter(pixmap.get(), 0, -10);
  PixmapShapeSourceWidthSetter(pixmap.get(), 0, 20);
  PixmapShapeSourceHeightSetter(pixmap.get(), 0, 10);
  // The source runs from -10 to 10, so its left half is off the picture. The target, 20 wide from
  // x = 0, loses the same half and starts at 10.
  EXPECT_EQ(Plot(pixmap.get()), (Lines{"1.00/000000 DrawPicture (10,0) 10x10 from (0,0) 10x10"}));
  PixmapShapeSourceLeftSetter(pixmap.get(), 0, 25);
  PixmapShapeSourceWidthSetter(pixmap.get(), 0, 10);
  // From column 25 only 5 of the 10 source columns exist, so the target keeps half its width, 10,
  // and still starts at 0.
  EXPECT_EQ(Plot(pixmap.get()), (Lines{"1.00/000000 DrawPicture (0,0) 10x10 from (25,0) 5x10"}));
}

TEST_F(ShapePlotterTest, PlottingLeavesThePortsStateAsItWas) {
  RecordingPort port;
  // The values set here differ from what plotting uses, so any that was not put back would show in
  // the checks below.
  port.SetForeColor(0x00112233);
  port.SetOpacity(0.25f);
  port.SetPenSize(3, 2);
  port.SetTextSize(9);
  port.SetOrigin(4, 5);
  ObjectRef text = NewShapeOf(StringShapeClassRef), rect = NewRect(1, 1);
  Object2DBorderSetter(rect.get(), 0, 100);
  ShapePlotter plotter(&port, 0, 0);
  plotter.PlotShape(text.get(), kShapeNestingLimit);
  plotter.Plot(rect.get(), 7, 8);
  EXPECT_EQ(port.ForeColor(), 0x00112233u);
  EXPECT_EQ(port.Opacity(), 0.25f);
  EXPECT_EQ(port.PenWidth(), 3);
  EXPECT_EQ(port.PenHeight(), 2);
  EXPECT_EQ(port.TextSize(), 9);
  EXPECT_EQ(port.OriginX(), 4);
  EXPECT_EQ(Object2DXGetter(rect.get()), 1);  // moved for the call only
  // The shape at (1,1) moved by (7,8) has its centre at (8,9), so its right edge is 8 + 50 = 58.
  // The top edge, 9 - 50 = -41, is logged as -40, which fits adding a half and cutting towards
  // zero.
  EXPECT_EQ(port.log.back(), "1.00/000000 LineTo (58,-40)");
}

// Drawn through Graphics, a group that holds itself stops 128 levels down.
TEST_F(ShapePlotterTest, AGroupThatHoldsItselfIsDrawn128LevelsDeep) {
  // The graphics object is given the port; the test keeps a bare pointer to read the log and does
  // not delete it.
  auto* port = new RecordingPort;
  ObjectRef graphics(NewGraphicsObject(port));
  ObjectRef group = NewShapeOf(Group2DClassRef), rect = NewRect(0, 0, 2, 2);
  Group2DAppend(group.get(), rect.get());
  // The null entry sits before the group itself, so the plotter must pass over it to go a level
  // deeper.
  Group2DAppend(group.get(), nullptr);
  Group2DAppend(group.get(), group.get());
  RuntimeGraphicsDrawObject(graphics.get(), group.get());
  // Each level draws the rectangle once before going down, so the number of polygons is the number
  // of levels.
  EXPECT_EQ(port->polygonPoints.size(), 128u);
  RuntimeGraphicsDrawObjectXY(graphics.get(), rect.get(), 10, 20);
  EXPECT_EQ(port->log.back(), "1.00/000000 Polygon (11,21) (9,21) (9,19) (11,19)");
  // Takes out the group's entry for itself, which follows the rectangle and the null one. Left in,
  // the group would hold a reference to itself and never be freed.
  Group2DRemoveByIndex(group.get(), 2);
}

struct BoundsCase {
  const char* name;
  int32_t left, top, width, height;
  double angle;
  int32_t expected[4];
};

// Unturned, a side of 10 becomes 13 and the box starts one pixel further out, but not below 0. In
// the eighth turn a side is 20 * 1.414 = 28.28, cut to 28, plus 3 = 31; the left edge is 60 -
// 14.14 = 45.86, cut to 45, less 1 = 44.
const BoundsCase kBounds[] = {
    {"Unturned at the corner", 0, 0, 10, 10, 0, {0, 0, 13, 13}},
    {"Unturned inside", 20, 30, 10, 10, 0, {19, 29, 13, 13}},
    // The cosine of a quarter turn is not quite 0, so the top truncates to 3.
    {"Quarter turn", 0, 0, 10, 20, kPi / 2, {0, 3, 23, 13}},
    {"Eighth turn", 50, 50, 20, 20, kPi / 4, {44, 44, 31, 31}},
};

class PlotterBounds : public testing::TestWithParam<BoundsCase> {};

TEST_P(PlotterBounds, HoldTheTurnedRectangle) {
  const BoundsCase& c = GetParam();
  // RotatedBounds overwrites its four arguments with the result, so it works on a copy of the
  // constant case.
  int32_t box[4] = {c.left, c.top, c.width, c.height};
  RotatedBounds(&box[0], &box[1], &box[2], &box[3], c.angle);
  EXPECT_EQ(std::vector<int32_t>(box, box + 4), std::vector<int32_t>(c.expected, c.expected + 4));
}

INSTANTIATE_TEST_SUITE_P(Table, PlotterBounds, testing::ValuesIn(kBounds), CaseName());

}  // namespace
