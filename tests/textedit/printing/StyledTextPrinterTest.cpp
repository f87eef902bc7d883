/*
 * Checks how a styled text printer turns draw calls into layout requests. ScriptedFormatter takes
 * the formatter's place, records the requests and answers with the next character by plain
 * arithmetic, so no text is really drawn. The printer converts the block to twips, cuts it at the
 * pane, passes on the first character and keeps the returned one for the next call;
 * styledPrinterEOF then tells whether the text has ended. The last tests break one link at a time,
 * such as the formatter, the Graphics or its pane, and read the assertion reports.
 */
#include "textedit/printing/StyledTextPrinter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "graphics/drawing/GraphicsObject.h"
#include "graphics/pictures/Picture.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/printing/PrinterPane.h"
#include "graphics/surfaces/DrawableBitmap.h"
#include "support/AssertionWatcher.h"
#include "support/CaseName.h"
#include "support/ViewClasses.h"
#include "textedit/styled/StyledTextExports.h"
#include "textedit/styled/StyledTextFields.h"

namespace {

// A text of equal lines, laid out as a control would: as many whole lines as
// the block holds from the first character on.
class ScriptedFormatter : public BlockFormatter {
 public:
  ScriptedFormatter(int32_t lines, int32_t charsPerLine, int32_t lineTwips)
      : length_(lines * charsPerLine), charsPerLine_(charsPerLine), lineTwips_(lineTwips) {}

  int32_t FormatBlock(const BlockRequest& request) override {
    requests.push_back(request);
    // The division drops a partial line: 45 pixels over 10-pixel lines give 4. When not even one
    // line fits, next equals first; the cap below covers a block with room for more lines than
    // remain.
    int32_t fit = (request.block.bottom - request.block.top) / lineTwips_;
    int32_t next = request.first + fit * charsPerLine_;
    return next < length_ ? next : length_;
  }
  void DisplayBlock(const RECT& block) override { displayed.push_back(block); }
  int32_t TextLength() override { return length_; }
  void FreeLayout() override { ++freed; }

  // Copies in call order, read once the drawing is done. The device context in them may be gone by
  // then, so it can be compared with null but not used.
  std::vector<BlockRequest> requests;
  std::vector<RECT> displayed;
  int32_t freed = 0;

 private:
  int32_t length_, charsPerLine_, lineTwips_;
};

class StyledTextPrinterTest : public testing::Test {
 protected:
  void SetUp() override {
    TheViewClasses();
    picture_ = newPicture(200, 100, 32);
    graphics_ = pictureGraphicsGetter(picture_);
    HDC screen = GetDC(nullptr);
    dpiY_ = GetDeviceCaps(screen, LOGPIXELSY);
    dpiX_ = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
  }
  void TearDown() override {
    RuntimeUnlockObject(graphics_);
    RuntimeUnlockObject(picture_);
  }
  // Pixels of the picture in twips.
  int32_t TwipsX(int32_t pixels) const { return MulDiv(pixels, 1440, dpiX_); }
  // An inch is 1440 twips, so at 96 pixels per inch 10 pixels make 150; MulDiv rounds to the
  // nearest.
  int32_t TwipsY(int32_t pixels) const { return MulDiv(pixels, 1440, dpiY_); }

  RuntimeObject* picture_ = nullptr;
  RuntimeObject* graphics_ = nullptr;
  int32_t dpiX_ = 96, dpiY_ = 96;
};

struct BlockCase {
  const char* name;
  int32_t lines;
  // One entry for each block drawn. The three vectors need the same length, at least one, as the
  // test indexes them together and reads ends.back().
  std::vector<int32_t> heights;  // of the blocks, in pixels of a 10-pixel line
  std::vector<int32_t> nexts;    // the first character after each block
  std::vector<bool> ends;
};

class BlocksUntilTheEnd : public StyledTextPrinterTest, public testing::WithParamInterface<BlockCase> {};

TEST_P(BlocksUntilTheEnd, MoveOnByTheLinesThatFitAndEndOnce) {
  const BlockCase& c = GetParam();
  ScriptedFormatter formatter(c.lines, 5, TwipsY(10));
  RuntimeObject* printer = NewStyledTextPrinter(graphics_, 150, &formatter);
  ASSERT_NE(printer, nullptr);
  EXPECT_EQ(formatter.freed, 1);
  for (size_t i = 0; i < c.heights.size(); ++i) {
    styledPrinterDrawBlock(printer, 10, 0, c.heights[i]);
    EXPECT_EQ(StyledFieldsOf<StyledTextPrinterFields>(printer)->next, c.nexts[i]) << i;
    EXPECT_EQ(styledPrinterEOF(printer) != 0, c.ends[i]) << i;
  }
  // The layout is freed when the printer is made and at the end only.
  EXPECT_EQ(formatter.freed, c.ends.back() ? 2 : 1);
  RuntimeUnlockObject(printer);
}

// With 5 characters a line, four lines end at 20. For blocks of 25 and then 5 pixels, the first
// takes two lines and stops at 10; the second takes none, stays at 10 and still reports the end,
// so a loop that draws until EOF cannot spin on a block too short for a line.
INSTANTIATE_TEST_SUITE_P(Table, BlocksUntilTheEnd,
                         testing::Values(BlockCase{"all lines in one block", 4, {45}, {20}, {true}},
                                         BlockCase{"two half blocks", 4, {20, 20}, {10, 20}, {false, true}},
                                         BlockCase{"a block too short for a line", 4, {25, 5}, {10, 10}, {false, true}},
                                         BlockCase{"no text", 0, {10}, {0}, {true}}),
                         CaseName());

// A printer page is measured at its job's resolution (72 units an inch
// without settings), whatever the context's pixels per inch.
TEST_F(StyledTextPrinterTest, APrinterPageMeasuresBlocksAtItsResolution) {
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  // Made compatible with the screen, because a new memory DC holds a monochrome bitmap and would
  // yield another monochrome one.
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 300, 300);
  ReleaseDC(nullptr, screen);
  HGDIOBJ previous = SelectObject(dc, bitmap);
  {
    RuntimeObject* graphics = RuntimeNewObject(ResolveClassRef(GraphicsClassRef()));
    auto* page = new PrinterPane(Rect16{0, 0, 300, 300}, dc, nullptr, nullptr);
    GraphicsPort* port = page->NewGraphicsPort();
    port->SetPrinter(true);
    port->SetOwnsSurface(true);
    // The port is put into a bare Graphics by hand. The page was handed to the port to own, so
    // nothing here deletes it.
    GraphicsFieldsOf(graphics)->port = port;
    ScriptedFormatter formatter(4, 5, 200);
    RuntimeObject* printer = NewStyledTextPrinter(graphics, 144, &formatter);
    styledPrinterDrawBlock(printer, 72, 36, 72);
    ASSERT_EQ(formatter.requests.size(), 1u);
    const RECT& block = formatter.requests[0].block;
    // At 72 units an inch, one unit is 20 twips: 72 becomes 1440, 36 becomes 720 and the width of
    // 144 becomes 2880. The block ends at 216 by 108, inside the 300-unit page, so nothing is cut.
    EXPECT_EQ(block.left, 1440);
    EXPECT_EQ(block.top, 720);
    EXPECT_EQ(block.right, 1440 + 2880);
    EXPECT_EQ(block.bottom, 720 + 1440);
    RuntimeUnlockObject(printer);
    RuntimeUnlockObject(graphics);
  }
  // A bitmap cannot be deleted while it is selected into a DC, so the previous one goes back
  // first.
  SelectObject(dc, previous);
  DeleteObject(bitmap);
  DeleteDC(dc);
}

TEST_F(StyledTextPrinterTest, BlocksAreCutAtThePaneAndTakeTheWidthSetBeforeThem) {
  ScriptedFormatter formatter(40, 5, TwipsY(10));
  RuntimeObject* printer = NewStyledTextPrinter(graphics_, 500, &formatter);
  // From x 50 a width of 500 would reach 550, but the picture ends at 200, which leaves 150. The
  // 30 pixels hold three lines, so the next block starts at character 15.
  styledPrinterDrawBlock(printer, 50, 20, 30);
  styledPrinterWidthSetter(printer, 0, 100);
  EXPECT_EQ(StyleRunTextColorGetter(printer), 100);  // the body of StyledTextPrinterWidthGetter
  styledPrinterDrawBlock(printer, -20, 90, 30);
  ASSERT_EQ(formatter.requests.size(), 2u);
  const RECT& first = formatter.requests[0].block;
  EXPECT_EQ(first.left, TwipsX(50));
  // Start and width are converted and rounded separately. At 168 pixels per inch, 50 gives 429 and
  // 150 gives 1286, together 1715, where 200 converted at once would give 1714.
  EXPECT_EQ(first.right, TwipsX(50) + TwipsX(150));
  EXPECT_EQ(first.top, TwipsY(20));
  EXPECT_EQ(first.bottom, TwipsY(20) + TwipsY(30));
  // A start left of the pane moves onto its edge; the width stays.
  const RECT& second = formatter.requests[1].block;
  EXPECT_EQ(second.left, 0);
  EXPECT_EQ(second.right, TwipsX(100));
  // From y 90 only 10 of the 30 pixels asked for are left above the picture's bottom edge at 100.
  EXPECT_EQ(second.bottom - second.top, TwipsY(10));
  EXPECT_EQ(formatter.requests[1].first, 15);
  ASSERT_EQ(formatter.displayed.size(), 2u);
  EXPECT_EQ(formatter.displayed[1].right, second.right);
  // The block was drawn on the picture's memory DC, which goes when the
  // drawing ends; its device is the screen.
  EXPECT_NE(formatter.requests[0].dc, nullptr);
  HDC dc = GetDC(nullptr);
  // The page is the size of the whole device in twips, not that of the picture.
  EXPECT_EQ(formatter.requests[0].page.right, MulDiv(GetDeviceCaps(dc, HORZRES), 1440, dpiX_));
  EXPECT_EQ(formatter.requests[0].page.bottom, MulDiv(GetDeviceCaps(dc, VERTRES), 1440, dpiY_));
  ReleaseDC(nullptr, dc);
  RuntimeUnlockObject(printer);
}

TEST_F(StyledTextPrinterTest, ABlockOutsideThePaneIsNotLaidOutAndEndsTheText) {
  ScriptedFormatter formatter(4, 5, TwipsY(10));
  RuntimeObject* printer = NewStyledTextPrinter(graphics_, 100, &formatter);
  // The block starts at 200, which is the picture's width, so cutting it at the pane leaves
  // nothing.
  styledPrinterDrawBlock(printer, 200, 0, 50);
  EXPECT_TRUE(formatter.requests.empty());
  EXPECT_TRUE(styledPrinterEOF(printer));
  RuntimeUnlockObject(printer);
}

TEST_F(StyledTextPrinterTest, APrinterWhoseTextWentReportsItAndDrawsNothing) {
  AssertionWatcher watcher;
  auto formatter = std::make_unique<ScriptedFormatter>(4, 5, TwipsY(10));
  RuntimeObject* printer = NewStyledTextPrinter(graphics_, 100, formatter.get());
  RuntimeObject* gone = NewStyledTextPrinter(graphics_, 100, formatter.get());
  // One printer goes before the formatter and the other outlives it, so the formatter's end has to
  // reach the remaining printer without touching the released one.
  RuntimeUnlockObject(gone);
  formatter.reset();
  styledPrinterDrawBlock(printer, 0, 0, 50);
  EXPECT_FALSE(styledPrinterEOF(printer));
  RuntimeUnlockObject(printer);
  std::vector<std::string> reports = watcher.Reports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("obj->mEditControl"), std::string::npos);
  EXPECT_NE(reports[0].find("Styled text printer has no edit control"), std::string::npos);
}

TEST_F(StyledTextPrinterTest, EachMissingPieceIsReportedWithItsText) {
  ScriptedFormatter formatter(4, 5, TwipsY(10));
  DrawableBitmap withoutBitmap(32, PackPoint(0, 0), PackPoint(0, 0));  // refused: no DIB section, no DC
  RuntimeObject* noPort = RuntimeNewObject(ResolveClassRef(GraphicsClassRef()));
  RuntimeObject* noPane = NewGraphicsObject(CreateGraphicsPort(nullptr));
  RuntimeObject* noDC = NewGraphicsObject(CreateGraphicsPort(&withoutBitmap));
  // Each Graphics gets one step further than the one before: no port, a port without a pane, a
  // pane without a DC. Drawing checks them in that order, so each case reports just its own
  // message.
  struct Missing {
    RuntimeObject* graphics;
    const char* condition;
    const char* message;
  };
  const Missing cases[] = {
      {noPort, "gfx", "The internal graphics object was nil"},
      {noPane, "graphicsPane", "The internal graphics object does not have a pane"},
      {noDC, "printerDC", "Unable to get a graphics context for the printer"},
  };
  AssertionWatcher watcher;
  styledPrinterDrawBlock(nullptr, 0, 0, 10);
  EXPECT_EQ(NewStyledTextPrinter(nullptr, 100, &formatter), nullptr);
  RuntimeObject* printer = NewStyledTextPrinter(graphics_, 100, &formatter);
  RuntimeObject* dest = StyledFieldsOf<StyledTextPrinterFields>(printer)->dest;
  StyledFieldsOf<StyledTextPrinterFields>(printer)->dest = nullptr;
  styledPrinterDrawBlock(printer, 0, 0, 10);
  for (const Missing& m : cases) {
    StyledFieldsOf<StyledTextPrinterFields>(printer)->dest = m.graphics;
    styledPrinterDrawBlock(printer, 0, 0, 10);
  }
  // The printer gets its own Graphics back before it is released; the three broken ones are
  // released separately at the end.
  StyledFieldsOf<StyledTextPrinterFields>(printer)->dest = dest;
  EXPECT_TRUE(formatter.requests.empty());
  std::vector<std::string> reports = watcher.Reports();
  ASSERT_EQ(reports.size(), 6u);
  const std::pair<const char*, const char*> expected[] = {
      {"obj", "Styled text printer passed in to DrawBlock was nil"},
      {"dest", "Trying to set up a styled text printer object with a nil Graphics object"},
      {"obj->dest", "Styled text printer has a nil graphics object"},
      {cases[0].condition, cases[0].message},
      {cases[1].condition, cases[1].message},
      {cases[2].condition, cases[2].message},
  };
  for (size_t i = 0; i < reports.size(); ++i) {
    EXPECT_NE(reports[i].find(expected[i].first), std::string::npos) << reports[i];
    EXPECT_NE(reports[i].find(expected[i].second), std::string::npos) << reports[i];
    EXPECT_NE(reports[i].find("Common\\Win32\\win32EditControl"), std::string::npos) << reports[i];
  }
  RuntimeUnlockObject(printer);
  for (RuntimeObject* object : {noPort, noPane, noDC}) RuntimeUnlockObject(object);
}

}  // namespace
