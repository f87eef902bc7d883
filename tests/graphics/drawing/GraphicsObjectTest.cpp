// The Graphics exports over a port that records what it is asked, and their
// refusals.
#include "graphics/drawing/GraphicsObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/application/ApplicationFields.h"
#include "app/AppState.h"
#include "core/exceptions/Raise.h"
#include "graphics/GraphicsTestClasses.h"
#include "graphics/drawing/PrinterPagePane.h"
#include "graphics/port/GraphicsPort.h"
#include "support/CaseName.h"
#include "values/arrays/RuntimeArray.h"

namespace {

// The order is top, left, bottom, right, so the vertical value comes first in the expected strings
// below.
std::string Box(const Rect16& r) {
  return "{" + std::to_string(r.top) + "," + std::to_string(r.left) + "," + std::to_string(r.bottom) + "," +
         std::to_string(r.right) + "}";
}

// A pane at (5, 7) of its window: the Graphics origin.
class PlacedPane : public DrawablePane {
 public:
  // PackPoint takes the vertical value first: top 7, left 5, bottom 57, right 105, which makes the
  // pane 100 wide and 50 high.
  PlacedPane() : DrawablePane(PackPoint(7, 5), PackPoint(57, 105)) {}
};

// A printer page whose job can be cancelled.
class Page : public PrinterPagePane {
 public:
  Page() : PrinterPagePane(PackPoint(0, 0), PackPoint(100, 100)) {}
  void PrinterPaneGetSize(int32_t* width, int32_t* height) override { *width = *height = 100; }
  bool PrintingCancelled() override { return cancelled; }
  bool cancelled = false;
};

// Writes each overridden drawing call into a log as text, with the coordinates as they reach the
// port, so a test can compare what the exports passed on. The text measures are fixed numbers,
// which makes every expected text rectangle computable by hand.
class RecordingPort : public GraphicsPort {
 public:
  explicit RecordingPort(DrawablePane* surface) : GraphicsPort(surface) {}
  void DrawRect(const Rect16& r) override { log.push_back("DrawRect " + Box(r)); }
  void FillOval(const Rect16& r) override { log.push_back("FillOval " + Box(r)); }
  void DrawRoundRect(const Rect16& r, int32_t w, int32_t h) override {
    log.push_back("DrawRoundRect " + Box(r) + " " + std::to_string(w) + "," + std::to_string(h));
  }
  void MoveTo(int32_t x, int32_t y) override { log.push_back("MoveTo " + std::to_string(x) + "," + std::to_string(y)); }
  void LineTo(int32_t x, int32_t y) override { log.push_back("LineTo " + std::to_string(x) + "," + std::to_string(y)); }
  void DrawPolygon(ArrayObject*, bool fill) override { log.push_back(fill ? "FillPolygon" : "DrawPolygon"); }
  void DrawIcon(int32_t kind, int32_t x, int32_t y, int32_t w, int32_t h) override {
    log.push_back("DrawIcon " + std::to_string(kind) + " " + std::to_string(x) + "," + std::to_string(y) + " " +
                  std::to_string(w) + "x" + std::to_string(h));
  }
  void DrawString(MORVstring text, int32_t x, int32_t y, int32_t) override {
    log.push_back("DrawString " + Text(text) + " " + std::to_string(x) + "," + std::to_string(y));
  }
  void DrawStringWrapped(MORVstring text, const Rect16& r, int32_t alignment) override {
    log.push_back("DrawStringWrapped " + Text(text) + " " + Box(r) + " " + std::to_string(alignment));
  }
  // The fraction is deliberate in its effect: 11 bytes give 74.25, which tells the integer width
  // apart from the precise one.
  double StringWidth(MORVstring text, bool) override { return 6.75 * text.ByteLength(); }
  int32_t TextAscent() override { return 10; }
  int32_t TextDescent() override { return 3; }
  std::vector<std::string> log;

 private:
  static std::string Text(const MORVstring& text) {
    return std::string(reinterpret_cast<const char*>(text.DataPtr()), text.ByteLength());
  }
};

// A Graphics object over a RecordingPort. The classes must exist before the object is made. The
// destructor releases the Graphics object and does not delete the port itself, so use the port
// pointer while this lives. A test that passes a surface declares it first, so that it is
// destroyed after this.
struct Recorded {
  Recorded(DrawablePane* surface = nullptr) {
    EnsureGraphicsClasses();
    port = new RecordingPort(surface);
    graphics = NewGraphicsObject(port);
  }
  ~Recorded() { RuntimeUnlockObject(graphics); }
  RuntimeObject* graphics;
  RecordingPort* port;
};

MORVstring Ascii(const char* text) { return MORVstring(text, kEncodingASCII); }

TEST(GraphicsExports, AddThePanesOriginToEveryCoordinate) {
  PlacedPane pane;
  Recorded r(&pane);
  // The rectangle at x 10, y 20, 30 wide and 40 high moves by (5, 7): top 27, left 15, bottom 67,
  // right 45. Sizes are not moved, so the corner measures 8,9 of the round rectangle arrive
  // unchanged.
  RuntimeGraphicsDrawRect(r.graphics, 10, 20, 30, 40);
  RuntimeGraphicsFillOval(r.graphics, 0, 0, 4, 2);
  RuntimeGraphicsDrawRoundRect(r.graphics, 1, 1, 2, 2, 8, 9);
  RuntimeGraphicsDrawLine(r.graphics, 1, 2, 3, 4);
  graphicsDrawCautionIcon(r.graphics, 0, 1);
  EXPECT_EQ(r.port->log, (std::vector<std::string>{"DrawRect {27,15,67,45}", "FillOval {7,5,9,9}",
                                                   "DrawRoundRect {8,6,10,8} 8,9", "MoveTo 6,9", "LineTo 8,11",
                                                   "DrawIcon 2 5,8 32x32"}));
  EXPECT_EQ(graphicsWidthGetter(r.graphics), 100);
  EXPECT_EQ(graphicsHeightGetter(r.graphics), 50);
}

// Width 0 draws each line unwrapped to a far right edge with alignment 3;
// another width wraps downwards without limit; condensed cuts to the width
// with "...", and a condensed call without width is the plain one.
TEST(GraphicsExports, DrawStringPicksOneOfThreeModes) {
  Recorded r;
  MORVstring text = Ascii("Hello world");
  // The y given is the baseline. The top is 20 less the ascent of 10, and a single line ends at 10
  // + 10 + 3 = 23. With width 100 the right edge is 5 + 100 and the bottom goes to 32767. A
  // negative width still counts as a width: -4 puts the right edge at 1, left of the start.
  RuntimeGraphicsDrawString(r.graphics, text.Record(), 5, 20, 0);
  RuntimeGraphicsDrawString(r.graphics, text.Record(), 5, 20, 100);
  RuntimeGraphicsDrawString(r.graphics, text.Record(), 5, 20, -4);
  RuntimeGraphicsDrawStringCondensed(r.graphics, text.Record(), 5, 20, 0, true);
  EXPECT_EQ(r.port->log, (std::vector<std::string>{"DrawStringWrapped Hello world {10,5,23,30000} 3",
                                                   "DrawStringWrapped Hello world {10,5,32767,105} 0",
                                                   "DrawStringWrapped Hello world {10,5,32767,1} 0",
                                                   "DrawStringWrapped Hello world {10,5,23,30000} 3"}));
  r.port->log.clear();
  // A null string is accepted: it draws nothing and measures 0.
  RuntimeGraphicsDrawString(r.graphics, nullptr, 5, 20, 0);
  EXPECT_TRUE(r.port->log.empty());
  EXPECT_EQ(RuntimeGraphicsStringWidth(r.graphics, text.Record()), 74);
  EXPECT_DOUBLE_EQ(RuntimeGraphicsStringWidthPrecise(r.graphics, text.Record()), 74.25);
  EXPECT_EQ(RuntimeGraphicsStringWidth(r.graphics, nullptr), 0);
  EXPECT_EQ(RuntimeGraphicsStringHeight(r.graphics, nullptr, 10), 0);
}

TEST(GraphicsExports, AnEmptyPolygonDrawsNothing) {
  Recorded r;
  // The last argument is the upper bound, so -1, 0 and 2 give no, one and three elements. Just the
  // array of three reaches the port, which is why the log holds a single entry.
  ArrayObject* empty = CreateArray(1, RuntimeArray::kInteger, -1);
  ArrayObject* one = CreateArray(1, RuntimeArray::kInteger, 0);
  ArrayObject* point = CreateArray(1, RuntimeArray::kInteger, 2);
  graphicsDrawPolygon(r.graphics, empty);
  graphicsFillPolygon(r.graphics, one);
  graphicsFillPolygon(r.graphics, point);
  EXPECT_EQ(r.port->log, std::vector<std::string>{"FillPolygon"});
  for (ArrayObject* array : {empty, one, point}) RuntimeUnlockObject(&array->header);
}

TEST(GraphicsExports, SettersReachThePortAndGettersReadItBack) {
  Recorded r;
  graphicsForeColorSetter(r.graphics, 0x00FF0000);
  EXPECT_EQ(graphicsForeColorGetter(r.graphics), 0x00FF0000u);
  // The port keeps red in the lowest byte, the reverse of the runtime's order, so the value is
  // converted on the way in and again on the way out.
  EXPECT_EQ(r.port->ForeColor(), 0x000000FFu);
  graphicsBoldSetter(r.graphics, 0, true);
  graphicsUnderlineSetter(r.graphics, 0, true);
  // Clearing bold must leave the other style bits alone; the 4 that remains is underline.
  graphicsBoldSetter(r.graphics, 0, false);
  EXPECT_EQ(r.port->StyleBits(), 4);
  EXPECT_TRUE(graphicsUnderlineGetter(r.graphics));
  EXPECT_FALSE(graphicsBoldGetter(r.graphics));
  graphicsPenWidthSetter(r.graphics, 0, 3);
  graphicsPenHeightSetter(r.graphics, 0, 5);
  EXPECT_EQ(graphicsPenWidthGetter(r.graphics), 3);
  EXPECT_EQ(graphicsPenHeightGetter(r.graphics), 5);
  // 13.5 has an exact float value, so the getter can be compared without a tolerance.
  graphicsTextSizeSetter(r.graphics, 0, 13.5f);
  EXPECT_EQ(graphicsTextSizeGetter(r.graphics), 13.5f);
  GraphicsTextUnitSetter(r.graphics, 2);
  EXPECT_EQ(GraphicsTextUnitGetter(r.graphics), 2);
  MORVstring face = Ascii("Tahoma");
  graphicsTextFontSetter(r.graphics, 0, face.Record());
  MORVstring read = MORVstring::Adopt(graphicsTextFontGetter(r.graphics));
  EXPECT_EQ(read.CompareExact(face), 0);
  GraphicsAntiAliasSetter(r.graphics, false);
  EXPECT_FALSE(GraphicsAntiAliasGetter(r.graphics));
  EXPECT_FALSE(graphicsUseOldRendererGetter(r.graphics));
  GraphicsTransparencySetter(r.graphics, 0.0);
  EXPECT_EQ(GraphicsTransparencyGetter(r.graphics), 0.0);
}

// One attempt to set the transparency, with the exception message expected and the percentage read
// afterwards. A refused attempt leaves the port as it was made, hence a readBack of 0.
struct TransparencyCase {
  const char* name;
  bool gdiPlus, printer;
  double percent;
  const char* message;  // empty: taken
  double readBack;
};

class GraphicsTransparency : public testing::TestWithParam<TransparencyCase> {};

TEST_P(GraphicsTransparency, NeedsGdiPlusAndAPortThatIsNoPrinters) {
  const TransparencyCase& c = GetParam();
  // Set up before the Graphics object and, being declared first, ended last, so the setting holds
  // for the whole test.
  GdiPlusApplication app(c.gdiPlus);
  Page page;
  Recorded r(&page);
  r.port->SetPrinter(c.printer);
  // An exception recorded by earlier code would otherwise be taken for one raised by the setter.
  ClearLastRaisedException();
  GraphicsTransparencySetter(r.graphics, c.percent);
  EXPECT_STREQ(LastRaisedException().count ? LastRaisedException().message : "", c.message);
  EXPECT_NEAR(GraphicsTransparencyGetter(r.graphics), c.readBack, 1e-5);
}

// With both obstacles present the message is the UseGDIPlus one, so that setting is checked before
// the printer. Zero passes even then, since it asks for no transparency.
INSTANTIATE_TEST_SUITE_P(
    Table, GraphicsTransparency,
    testing::Values(TransparencyCase{"QuarterWithGdiPlus", true, false, 25, "", 25},
                    TransparencyCase{"WithoutGdiPlus", false, false, 50,
                                     "Graphics Transparency only works if App.UseGDIPlus is enabled", 0},
                    TransparencyCase{"OnAPrinterWithGdiPlus", true, true, 50,
                                     "Graphics Transparency does not work on a Printer Graphics", 0},
                    TransparencyCase{"OnAPrinterWithoutGdiPlusTheSettingFirst", false, true, 50,
                                     "Graphics Transparency only works if App.UseGDIPlus is enabled", 0},
                    TransparencyCase{"ZeroOnAPrinter", false, true, 0, "", 0}),
    CaseName());

TEST(GraphicsExports, AlphaForeColorNeedsGdiPlus) {
  Recorded r;
  {
    GdiPlusApplication app(true);
    graphicsForeColorSetter(r.graphics, 0x80FF0000);
    EXPECT_EQ(graphicsForeColorGetter(r.graphics), 0x80FF0000u);
  }
  ClearLastRaisedException();
  graphicsForeColorSetter(r.graphics, 0x40000000);
  EXPECT_STREQ(LastRaisedException().className, "PlatformNotSupportedException");
  // The refused colour must not be stored in part: the value set under GDI+ is still there.
  EXPECT_EQ(graphicsForeColorGetter(r.graphics), 0x80FF0000u);
}

// A cancelled print job draws nothing and answers neutrally; the plain
// field getters still read.
TEST(GraphicsExports, ACancelledPrintJobDrawsNothing) {
  Page page;
  Recorded r(&page);
  r.port->SetPrinter(true);
  EXPECT_FALSE(RuntimeGraphicsPrintingCancelled(r.graphics));
  // The same Graphics object answers differently once the flag changes, so the cancelled state has
  // to be asked for at each call and not remembered from the start.
  page.cancelled = true;
  EXPECT_TRUE(RuntimeGraphicsPrintingCancelled(r.graphics));
  RuntimeGraphicsDrawRect(r.graphics, 0, 0, 5, 5);
  graphicsForeColorSetter(r.graphics, 0x00FF0000);
  EXPECT_TRUE(r.port->log.empty());
  // The setter above was ignored, so this is still the initial colour.
  EXPECT_EQ(graphicsForeColorGetter(r.graphics), 0u);
  // The page is 100 wide; 0 is the neutral answer, as is the null clip below.
  EXPECT_EQ(graphicsWidthGetter(r.graphics), 0);
  EXPECT_EQ(RuntimeGraphicsClip(r.graphics, 0, 0, 5, 5), nullptr);
  EXPECT_FALSE(graphicsUseOldRendererGetter(r.graphics));
}

}  // namespace
