/*
 * Draws styled text through a StandInFormatter and a styled text printer into an in-memory
 * picture, then judges the result by its pixels. The fixture paints the picture white and empties
 * the text; a test adds runs, puts a formatter over the text and a printer over the formatter, and
 * draws blocks. The printer keeps its place in the text between blocks, so the order of the draw
 * calls decides which words land where. A printer is released while its formatter is still alive.
 */
#include "textedit/printing/StandInFormatter.h"

#include <gtest/gtest.h>

#include <cstring>

#include "graphics/drawing/GraphicsObject.h"
#include "graphics/pictures/Picture.h"
#include "support/ReferenceImage.h"
#include "support/ViewClasses.h"
#include "textedit/printing/StyledTextPrinter.h"
#include "textedit/styled/StyledTextBaseImp.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFF, kRed = 0xFF0000, kBlue = 0x0000FF;

class StandInFormatterTest : public testing::Test {
 protected:
  void SetUp() override {
    TheViewClasses();
    picture_ = newPicture(kWidth, kHeight, 32);
    graphics_ = pictureGraphicsGetter(picture_);
    graphicsForeColorSetter(graphics_, kWhite);
    RuntimeGraphicsFillRect(graphics_, 0, 0, kWidth, kHeight);
    // Takes out the run at index 0, so that the text holds just what AddRun appends and its length
    // and colours come from the test alone.
    text_.Records().RemoveRun(0);
  }
  void TearDown() override {
    RuntimeUnlockObject(graphics_);
    RuntimeUnlockObject(picture_);
  }
  // A run of the colour and size, in Arial unless another face is given;
  // the style holds "b", "i" and "u" for bold, italic and underline.
  void AddRun(const char* text, uint32_t color, float size, const char* style = "",
              const char* font = "Arial") {
    StyleRunValue run;
    run.text = MORVstring(text, kEncodingUTF8);
    run.font = MORVstring(font, kEncodingUTF8);
    run.color = color;
    run.size = size;
    // Each letter is looked up on its own, so their order does not matter and an empty style gives
    // a plain run.
    run.bold = strchr(style, 'b') != nullptr;
    run.italic = strchr(style, 'i') != nullptr;
    run.underline = strchr(style, 'u') != nullptr;
    text_.Records().AppendRun(run);
  }
  // Pixels of the colour (exactly, or near it for antialiased edges) in
  // [left, right) x [top, bottom).
  int32_t Count(uint32_t color, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    int32_t n = 0;
    for (int32_t y = top; y < bottom; ++y)
      for (int32_t x = left; x < right; ++x) n += (graphicsPixelGetter(graphics_, x, y) & 0xFFFFFF) == color;
    return n;
  }
  // The picture as its Graphics reads it back.
  PixelImage Image() {
    PixelImage image{kWidth, kHeight, {}};
    // Row by row from the top and left to right, with the top byte masked off so that only the
    // colour is compared.
    for (int32_t y = 0; y < kHeight; ++y)
      for (int32_t x = 0; x < kWidth; ++x) image.pixels.push_back(graphicsPixelGetter(graphics_, x, y) & 0xFFFFFF);
    return image;
  }
  int32_t NotWhite(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    // Counts what is left over from white, so the blended pixels at glyph edges are ink too,
    // whatever colour the text has.
    return (right - left) * (bottom - top) - Count(kWhite, left, top, right, bottom);
  }

  static constexpr int32_t kWidth = 240, kHeight = 120;
  RuntimeObject* picture_ = nullptr;
  RuntimeObject* graphics_ = nullptr;
  StyledTextBaseImp text_;
};

TEST_F(StandInFormatterTest, DrawsEachRunInItsColourWithinTheBlock) {
  AddRun("Red words ", kRed, 14, "b");
  AddRun("and blue ones", kBlue, 10);
  StandInFormatter formatter(&text_);
  RuntimeObject* printer = NewStyledTextPrinter(graphics_, 200, &formatter);
  styledPrinterDrawBlock(printer, 20, 10, 100);
  EXPECT_TRUE(styledPrinterEOF(printer));
  EXPECT_GT(Count(kRed, 20, 10, 220, 110), 20);
  EXPECT_GT(Count(kBlue, 20, 10, 220, 110), 10);
  // The block covers x 20 to 220 and y 10 to 110; the strips above, left and right of it must stay
  // white.
  EXPECT_EQ(NotWhite(0, 0, kWidth, 10), 0);
  EXPECT_EQ(NotWhite(0, 0, 20, kHeight), 0);
  EXPECT_EQ(NotWhite(220, 0, kWidth, kHeight), 0);
  RuntimeUnlockObject(printer);
}

TEST_F(StandInFormatterTest, BlocksGoOnWhereTheLastEndedAndWrapAtSpaces) {
  AddRun("one two three four five six seven", kBlue, 12);
  StandInFormatter formatter(&text_);
  RuntimeObject* printer = NewStyledTextPrinter(graphics_, 90, &formatter);
  // One line of 12-point text fits in 25 pixels, not two.
  styledPrinterDrawBlock(printer, 0, 0, 25);
  EXPECT_FALSE(styledPrinterEOF(printer));
  // Taken before the second column is drawn, since this strip runs across the whole picture.
  int32_t firstLine = NotWhite(0, 0, kWidth, 25);
  EXPECT_GT(firstLine, 0);
  // At most five more blocks, so a printer that did not reach the end fails the next check instead
  // of hanging the test.
  for (int32_t block = 1; block < 6 && !styledPrinterEOF(printer); ++block)
    styledPrinterDrawBlock(printer, 120, 25 * (block - 1), 25);
  EXPECT_TRUE(styledPrinterEOF(printer));
  // The text went on in the second column, never past its width.
  EXPECT_GT(NotWhite(120, 0, 210, kHeight), firstLine);
  EXPECT_EQ(NotWhite(210, 0, kWidth, kHeight), 0);
  EXPECT_EQ(NotWhite(90, 0, 120, kHeight), 0);
  RuntimeUnlockObject(printer);
}

TEST_F(StandInFormatterTest, StyledRunsDrawnInTwoBlocksMatchTheirReference) {
  AddRun("Bold red, ", kRed, 14, "b");
  AddRun("italic green ", 0x008000, 12, "i");
  AddRun("and underlined", kBlue, 10, "u");
  AddRun(" in Times.\r\nA second paragraph runs on past the first block's end.", 0x000000, 11, "",
         "Times New Roman");
  StandInFormatter formatter(&text_);
  RuntimeObject* printer = NewStyledTextPrinter(graphics_, 220, &formatter);
  styledPrinterDrawBlock(printer, 10, 5, 45);
  EXPECT_FALSE(styledPrinterEOF(printer));
  styledPrinterDrawBlock(printer, 10, 60, 55);
  EXPECT_TRUE(styledPrinterEOF(printer));
  RuntimeUnlockObject(printer);
  EXPECT_TRUE(MatchesReferenceImage("textedit", "standin_blocks", Image(), {24, 40}));
}

TEST_F(StandInFormatterTest, CountsUnitsWithCarriageReturnLineFeedAsOne) {
  AddRun("ab\r\n", kBlue, 12);
  AddRun("\xf0\x9f\x98\x80", kRed, 12);  // outside the BMP: two units
  StandInFormatter formatter(&text_);
  // The letters and the folded line end make 3 units and the surrogate pair 2 more: 5 units from 8
  // bytes of UTF-8.
  EXPECT_EQ(formatter.TextLength(), 5);
}

}  // namespace
