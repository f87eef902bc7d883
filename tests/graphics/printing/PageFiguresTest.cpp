// PrinterSetup's figures, page margins and resolutions on made-up printers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/printing/PageFigures.h"
#include "graphics/printing/PrintingTestSupport.h"
#include "graphics/printing/WinPrinter.h"
#include "support/AssertionWatcher.h"
#include "support/CaseName.h"

namespace {

// A4 as a 300 dpi printer without offsets sees it, and as a 600 dpi one
// that cannot print the outer 100 pixels (1/6 inch).
const DeviceFigures kA4At300 = Figures(2479, 3508, 0, 0, 2479, 3508, 300);
// At 72 points to 600 pixels each pixel counts 0.12: the 4961 by 7016 paper is 595 by 842 points,
// the 4761 by 6816 printable area 571 by 818, and the offset 12.
const DeviceFigures kA4At600 = Figures(4961, 7016, 100, 100, 4761, 6816, 600);
// Letter at 600 dpi.
const DeviceFigures kLetterAt600 = Figures(5100, 6600, 0, 0, 5100, 6600, 600);

// Counts reports, not occurrences: a report that holds the text twice still adds one.
size_t CountReports(const AssertionWatcher& watcher, const std::string& text) {
  size_t count = 0;
  for (const std::string& report : watcher.Reports()) count += report.find(text) != std::string::npos;
  return count;
}

// Each test gets a fresh setup holding one reference, which TearDown gives back, so values set in
// one test cannot reach the next.
class Figures_ : public testing::Test {
 protected:
  void SetUp() override { setup = NewPrinterSetup(); }
  void TearDown() override { RuntimeUnlockObject(setup); }
  std::vector<int32_t> Info(std::vector<int32_t> indexes) {
    std::vector<int32_t> answers;
    for (int32_t index : indexes) answers.push_back(printerSetupInfoGetter(setup, index));
    return answers;
  }
  RuntimeObject* setup = nullptr;
};
using PrinterInfoIndexes = Figures_;

TEST_F(PrinterInfoIndexes, ANewSetupAnswersItsResolutionsAndZeros) {
  EXPECT_EQ(Info({0, 1, 10, 11, 2, 3}), (std::vector<int32_t>{72, 72, 72, 72, 0, 0}));
  printerSetupResSetter(setup, 0, 300);
  printerSetupResSetter(setup, 1, 150);
  printerSetupMaxResSetter(setup, 10, -1);
  printerSetupMaxResSetter(setup, 11, 600);
  // Indexes the setters do not know change nothing.
  printerSetupResSetter(setup, 2, 1);
  // 10 and 11 belong to the maximum setter and 0 and 1 to the other one; a setter that took the
  // other's index would leave a 1 in the answers below.
  printerSetupResSetter(setup, 10, 1);
  printerSetupMaxResSetter(setup, 0, 1);
  printerSetupMaxResSetter(setup, 12, 1);
  EXPECT_EQ(Info({0, 1, 10, 11, 2, 3}), (std::vector<int32_t>{300, 150, -1, 600, 0, 0}));
}

TEST_F(PrinterInfoIndexes, AnUnknownIndexIsReportedAndAnswersZero) {
  // The watcher has to exist before the calls whose reports it is to collect.
  AssertionWatcher watcher;
  EXPECT_EQ(printerSetupInfoGetter(setup, 12), 0);
  EXPECT_EQ(printerSetupInfoGetter(setup, -1), 0);
  EXPECT_EQ(CountReports(watcher, "Someone passed in a bogus value for getting printer information"), 2u);
}

TEST_F(PrinterInfoIndexes, ANilSetupIsReported) {
  AssertionWatcher watcher;
  EXPECT_EQ(printerSetupInfoGetter(nullptr, 0), 0);
  printerSetupResSetter(nullptr, 0, 1);
  EXPECT_EQ(printerSetupStringGetter(nullptr), nullptr);
  // One report for each of the three calls. The newline in the text keeps longer conditions that
  // merely start with obj from matching.
  EXPECT_EQ(CountReports(watcher, "Failure Condition: obj\n"), 3u);
}

// --- Page figures: indexes 4 to 9 and the job's margins and page. ---

struct PageCase {
  const char* name;
  DeviceFigures printer;
  RECT margins;  // hundredths of millimetres, {left, top, right, bottom}
  // When false, the margins are still stored in the record but must not affect any figure.
  bool pageSetup;
  // In order: usable width and height, the two offsets (zero or negative), paper width and height,
  // all in points at the setup's 72 by 72.
  std::vector<int32_t> info;  // indexes 4 to 9
  Rect16 page;                // {top, left, bottom, right}
};

// A margin of 2540 is one inch, or 72 points: 595 - 2 * 72 = 451 wide, and the page runs from 72
// to 595 - 72 = 523. A margin of 100 is about 3 points, less than the 12 the printer cannot reach,
// so the info keeps the printer's 571 while the page follows the margins, 3 to 592. With a left
// margin of 72 and a right one of 0, 72 + 571 would pass the paper's edge, so the page stops at
// 595.
const PageCase kPageCases[] = {
    {"A4 at 300 dpi", kA4At300, {}, false, {595, 842, 0, 0, 595, 842}, {0, 0, 842, 595}},
    {"unprintable edges make the offsets negative", kA4At600, {}, false, {571, 818, -12, -12, 595, 842},
     {0, 0, 818, 571}},
    {"one inch all round", kA4At600, {2540, 2540, 2540, 2540}, true, {451, 698, -72, -72, 595, 842},
     {72, 72, 770, 523}},
    {"margins narrower than the unprintable edges", kA4At600, {100, 100, 100, 100}, true,
     {571, 818, -12, -12, 595, 842}, {3, 3, 839, 592}},
    {"zero right and bottom margins take the unprintable rest", kA4At600, {0, 0, 0, 0}, true,
     {571, 818, -12, -12, 595, 842}, {0, 0, 818, 571}},
    {"and never reach past the paper", kA4At600, {2540, 2540, 0, 0}, true, {523, 770, -72, -72, 595, 842},
     {72, 72, 842, 595}},
    {"margins without a page setup count for nothing", kLetterAt600, {2540, 2540, 2540, 2540}, false,
     {612, 792, 0, 0, 612, 792}, {0, 0, 792, 612}},
};

class PageFigures_ : public Figures_, public testing::WithParamInterface<PageCase> {};

TEST_P(PageFigures_, FollowThePaperTheMarginsAndWhatThePrinterReaches) {
  const PageCase& c = GetParam();
  // Must be in place before the first Info call, which would otherwise ask the system's printers.
  // With a single entry, any device name resolves to it.
  MadeUpPrinters printers({{"", c.printer}});
  WinPrinter* record = WinPrinterOf(setup);
  record->hasPageSetup = c.pageSetup;
  record->pageSetup.rtMargin = c.margins;
  EXPECT_EQ(Info({4, 5, 6, 7, 8, 9}), c.info);
  // Info reached the figures through the made-up context; here they are passed in directly, so the
  // page arithmetic is checked without one.
  Rect16 page = PrinterPageRect(*record, c.printer, PrinterMargins(*record, c.printer));
  EXPECT_EQ(page, c.page) << page.top << " " << page.left << " " << page.bottom << " " << page.right;
}

INSTANTIATE_TEST_SUITE_P(Table, PageFigures_, testing::ValuesIn(kPageCases), CaseName());

TEST(PrinterWindowExtent, MakesOneUnitAPointOnA600DpiA4Page) {
  // The extent comes from the whole paper, 4961 * 72 / 600 = 595, not from the printable 571.
  PageExtent extent = PrinterWindowExtent(72, 72, kA4At600);
  EXPECT_EQ(extent.width, 595);
  EXPECT_EQ(extent.height, 842);
}

TEST_F(PrinterInfoIndexes, WithoutAPrinterTheFiguresAreZero) {
  // An empty list makes Open return null, so there are no figures to scale; the resolutions live
  // in the setup and keep their 72.
  MadeUpPrinters none({});
  EXPECT_EQ(Info({4, 5, 6, 7, 8, 9}), (std::vector<int32_t>(6, 0)));
  EXPECT_EQ(Info({0, 1}), (std::vector<int32_t>{72, 72}));
}

TEST_F(PrinterInfoIndexes, AZeroDivisorIsReportedAndCountsAsZero) {
  MadeUpPrinters broken({{"", Figures(2479, 3508, 0, 0, 2479, 3508, 0)}});
  AssertionWatcher watcher;
  EXPECT_EQ(printerSetupInfoGetter(setup, 8), 0);
  // At least one, because the test does not fix how many divisions a single query makes.
  EXPECT_GE(CountReports(watcher, "I was trying to divide by 0"), 1u);
}

// A setup whose page setup names the printer.
RuntimeObject* SetupOn(const char* device) {
  // The caller receives the only reference and must unlock it.
  RuntimeObject* setup = NewPrinterSetup();
  std::string mode = DevModeBytes(PlainDevMode(device));
  // The device mode goes in as raw bytes, zeros included, so its size has to stand before it to
  // tell where it ends.
  std::string text = std::string("DoNotAlterThis=SetupString.2\r\nDevModeStructureSizePS=") +
                     std::to_string(mode.size()) + "\r\nDevModeStructurePS=" + mode +
                     "\r\nDriverName=made up\r\nDeviceName=" + device + "\r\nOutputName=\r\n";
  // Built from a byte count, since a C string would end at the first zero byte of the device mode.
  MORVstring string = MORVstring::FromBytes(text.data(), static_cast<uint32_t>(text.size()), 0xFFFF);
  printerSetupStringSetter(setup, 0, string.Record());
  return setup;
}

TEST(PrinterSetups, OnTwoPrintersKeepTheirOwnInformationContexts) {
  MadeUpPrinters printers({{"A4", kA4At600}, {"Letter", kLetterAt600}});
  RuntimeObject* a4 = SetupOn("A4");
  RuntimeObject* letter = SetupOn("Letter");
  EXPECT_EQ(printerSetupInfoGetter(a4, 8), 595);
  EXPECT_EQ(printerSetupInfoGetter(letter, 8), 612);
  EXPECT_EQ(printerSetupInfoGetter(a4, 9), 842);
  EXPECT_EQ(printerSetupInfoGetter(letter, 9), 792);
  // Four queries but two openings: each setup keeps its context from one query to the next.
  EXPECT_EQ(printers.opened, 2);
  // A new setup string makes the context anew.
  MORVstring letterText = MORVstring::Adopt(printerSetupStringGetter(letter));
  printerSetupStringSetter(a4, 0, letterText.Record());
  EXPECT_EQ(printerSetupInfoGetter(a4, 8), 612);
  EXPECT_EQ(printers.opened, 3);
  // Only the context a4 held on the first printer has been closed; the letter setup's stays open.
  EXPECT_EQ(printers.closed, 1);
  RuntimeUnlockObject(a4);
  RuntimeUnlockObject(letter);
  // Releasing the setups closes the two remaining contexts, so printers has to outlive both of
  // them.
  EXPECT_EQ(printers.closed, 3);
}

// --- Resolutions from device modes, on a 600 dpi printer. ---

struct ResolutionCase {
  const char* name;
  // Says which of the next two values count; a value whose bit is missing is ignored.
  DWORD fields;
  int16_t yResolution, quality;
  // Upper limits, applied to each direction separately; -1 sets none.
  int32_t maxHorizontal, maxVertical;
  int32_t horizontal, vertical;  // from 72 and 72
};

constexpr DWORD kY = DM_YRESOLUTION, kQ = DM_PRINTQUALITY;

// A positive quality is a horizontal resolution in dots per inch, or both directions when it comes
// alone. Negative ones are codes taken as a share of the printer's 600: draft 600 / 8 = 75, low
// 150, medium 300. Beside a Y resolution a code sets both directions to 72, even though Y says
// 600.
const ResolutionCase kResolutionCases[] = {
    {"Y resolution and quality", kY | kQ, 600, 300, -1, -1, 300, 600},
    {"capped", kY | kQ, 600, 600, 200, 300, 200, 300},
    {"Y resolution alone keeps the horizontal", kY, 300, 0, -1, -1, 72, 300},
    {"a quality code beside Y resolution gives 72", kY | kQ, 600, DMRES_HIGH, -1, -1, 72, 72},
    {"quality alone", kQ, 0, 360, -1, -1, 360, 360},
    {"draft is an eighth of the printer's", kQ, 0, DMRES_DRAFT, -1, -1, 75, 75},
    {"low a quarter", kQ, 0, DMRES_LOW, -1, -1, 150, 150},
    {"medium a half", kQ, 0, DMRES_MEDIUM, -1, -1, 300, 300},
    {"high the printer's", kQ, 0, DMRES_HIGH, -1, -1, 600, 600},
    {"codes below high too", kQ, 0, -9, -1, -1, 600, 600},
    {"neither field: the printer's, capped", 0, 0, 0, 72, -1, 72, 600},
};

class Resolutions : public testing::TestWithParam<ResolutionCase> {};

TEST_P(Resolutions, FollowTheDeviceMode) {
  const ResolutionCase& c = GetParam();
  // Supplies the 600 that the quality codes and the case without fields are worked out from; the
  // name "P" below matches no entry, so the first one answers.
  MadeUpPrinters printers({{"", kA4At600}});
  WinPrinter record;
  record.maxHorizontalResolution = c.maxHorizontal;
  record.maxVerticalResolution = c.maxVertical;
  DEVMODEA mode = PlainDevMode("P");
  mode.dmFields = c.fields;
  mode.dmYResolution = c.yResolution;
  mode.dmPrintQuality = c.quality;
  WinPrinterResolutionFromDevMode(&record, &mode);
  EXPECT_EQ(record.horizontalResolution, c.horizontal);
  EXPECT_EQ(record.verticalResolution, c.vertical);
}

INSTANTIATE_TEST_SUITE_P(Table, Resolutions, testing::ValuesIn(kResolutionCases), CaseName());

// Fractions are cut off, so a round trip can lose a little: 1000 gives 393.7, kept as 393, which
// comes back as 998.2, kept as 998. Whole inches survive exactly, negative ones too.
TEST(PageSetupUnits, ConvertInSinglePrecisionBothWays) {
  EXPECT_EQ(ToThousandthsOfInches(2540), 1000);
  EXPECT_EQ(FromThousandthsOfInches(1000), 2540);
  EXPECT_EQ(ToThousandthsOfInches(1000), 393);
  EXPECT_EQ(FromThousandthsOfInches(393), 998);
  EXPECT_EQ(ToThousandthsOfInches(-2540), -1000);
}

}  // namespace
