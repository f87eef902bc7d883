// Print jobs on the session's PDF queue ("QVPDF": A4 at 300 dpi, no
// unprintable edges), the two dialogs, and a session without a printer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/exceptions/Raise.h"
#include "graphics/pictures/PictureTestSupport.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/printing/PrintJob.h"
#include "graphics/printing/PrintingTestSupport.h"
#include "graphics/printing/WinPrinter.h"
#include "support/AssertionWatcher.h"
#include "support/DialogDriver.h"

namespace {

constexpr uint32_t kRed = 0xFF0000, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

// Wine's spooler numbers the spool files of a process's jobs from 1 in one
// folder of the prefix, so two processes printing at once share a file and
// the second job fails to start: these tests run in one process, as their own
// test entry, and their discovered copies skip.
#define REQUIRE_PRINT_QUEUE()                                                                    \
  if (!std::getenv("QV_TEST_PRINT_JOBS")) GTEST_SKIP() << "prints through the spooler, so runs in its own test entry"; \
  if (PrintedFolder().empty()) GTEST_SKIP() << "the session has no PDF queue (tools/print-queue)"

// The job's PDF, once written, as 72 dpi pages.
std::vector<PixelImage> PrintedPages(const std::string& jobName) {
  std::vector<std::string> pdfs = WaitForPrintedPdfs(jobName);
  return pdfs.empty() ? std::vector<PixelImage>() : PdfPages(pdfs[0]);
}

void Fill(RuntimeObject* graphics, uint32_t color, int32_t x, int32_t y, int32_t size) {
  graphicsForeColorSetter(graphics, color);
  RuntimeGraphicsFillRect(graphics, x, y, size, size);
}

// A job of the setup under a name of its own, as OpenPrinter starts it.
RuntimeObject* OpenNamedJob(RuntimeObject* setup, const std::string& name) {
  RemovePrintedPdfs(name);
  return WinPrinterOpenJob(WinPrinterOf(setup), setup, MORVstring(name.c_str(), kEncodingASCII));
}

TEST(PrintJobs, LandscapeSetBeforeAnyDialogReachesTheDefaultQuery) {
  REQUIRE_PRINT_QUEUE();
  RuntimeObject* setup = NewPrinterSetup();
  for (bool landscape : {true, false}) {
    printerSetupSetLandscape(setup, 0, landscape);
    EXPECT_EQ(printerSetupGetLandscape(setup), landscape);
    PRINTDLGA settings;
    ASSERT_TRUE(WinPrinterDefaultSettings(*WinPrinterOf(setup), &settings));
    auto* mode = static_cast<DEVMODEA*>(GlobalLock(settings.hDevMode));
    EXPECT_TRUE(mode->dmFields & DM_ORIENTATION);
    EXPECT_EQ(mode->dmOrientation, landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT);
    GlobalUnlock(settings.hDevMode);
    GlobalFree(settings.hDevMode);
    GlobalFree(settings.hDevNames);
  }
  RuntimeUnlockObject(setup);
}

// Each page holds a reference to its own setup: ending the first job
// neither ends nor releases the second one's.
TEST(PrintJobs, TwoJobsAtOnceTheFirstEndedFirstBothComplete) {
  REQUIRE_PRINT_QUEUE();
  RuntimeObject* first = NewPrinterSetup();
  RuntimeObject* second = NewPrinterSetup();
  RuntimeObject* a = OpenNamedJob(first, "QV Two Jobs A");
  RuntimeObject* b = OpenNamedJob(second, "QV Two Jobs B");
  ASSERT_TRUE(a && b);
  RuntimeUnlockObject(first);
  RuntimeUnlockObject(second);
  Fill(a, kRed, 72, 72, 72);
  Fill(b, kBlue, 72, 72, 72);
  RuntimeUnlockObject(a);
  Fill(b, kBlue, 200, 200, 72);
  RuntimeUnlockObject(b);
  std::vector<PixelImage> pagesA = PrintedPages("QV Two Jobs A"), pagesB = PrintedPages("QV Two Jobs B");
  ASSERT_EQ(pagesA.size(), 1u);
  ASSERT_EQ(pagesB.size(), 1u);
  EXPECT_EQ(pagesA[0].At(100, 100), kRed);
  EXPECT_EQ(pagesA[0].At(230, 230), kWhite);
  EXPECT_EQ(pagesB[0].At(100, 100), kBlue);
  EXPECT_EQ(pagesB[0].At(230, 230), kBlue);
}

TEST(PrintJobs, APrinterGraphicsStaysGdiAndRefusesTransparency) {
  REQUIRE_PRINT_QUEUE();
  GdiPlusApplication app(true);
  RuntimeObject* setup = NewPrinterSetup();
  RuntimeObject* graphics = OpenNamedJob(setup, "QV Printer Transparency");
  RuntimeUnlockObject(setup);
  ASSERT_NE(graphics, nullptr);
  EXPECT_TRUE(app.fields.useGDIPlus);
  GraphicsPort* port = GraphicsFieldsOf(graphics)->port;
  EXPECT_TRUE(port->IsPrinter());
  EXPECT_FALSE(port->IsGDIPlus());
  EXPECT_NE(RuntimeGraphicsHandleGetter(graphics, 1), nullptr);
  EXPECT_EQ(RuntimeGraphicsHandleGetter(graphics, 6), nullptr);
  ClearLastRaisedException();
  GraphicsTransparencySetter(graphics, 0.0);
  EXPECT_EQ(LastRaisedException().count, 0);
  GraphicsTransparencySetter(graphics, 50.0);
  EXPECT_STREQ(LastRaisedException().message, "Graphics Transparency does not work on a Printer Graphics");
  EXPECT_EQ(GraphicsTransparencyGetter(graphics), 0.0);
  RuntimeUnlockObject(graphics);
  EXPECT_EQ(PrintedPages("QV Printer Transparency").size(), 1u);
}

// Closeness of two colours after the PDF's round trip, channel by channel.
bool NearColor(uint32_t a, uint32_t b, int tolerance = 8) {
  for (int shift = 0; shift < 24; shift += 8)
    if (std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)) > tolerance) return false;
  return true;
}

// The printer cannot blend, so each masked picture lies on white paper
// inside a clip of its visible pixels: at every depth its transparent half
// shows the blue band under it and its opaque half its own colour.
TEST(PrintJobs, MaskedPicturesOfEveryDepthShowWhatLiesBelowTheirMask) {
  REQUIRE_PRINT_QUEUE();
  struct Row {
    int32_t depth;
    uint32_t color;
  };
  const Row rows[] = {{1, 0x000000}, {4, 0xDD0806}, {8, 0xCC6633}, {16, 0xFF00FF}, {24, 0xC86432}, {32, 0x20A040}};
  RuntimeObject* setup = NewPrinterSetup();
  RuntimeObject* graphics = OpenNamedJob(setup, "QV Masked Depths");
  RuntimeUnlockObject(setup);
  ASSERT_NE(graphics, nullptr);
  Fill(graphics, kBlue, 0, 0, 72 * 6);
  for (int i = 0; i < 6; ++i) {
    ObjectRef picture(newPicture(72, 72, rows[i].depth));
    {
      ObjectRef g(pictureGraphicsGetter(picture.get()));
      Fill(g.get(), rows[i].color, 0, 0, 72);
      ObjectRef mask(pictureMaskGetter(picture.get(), true));
      ObjectRef maskGraphics(pictureGraphicsGetter(mask.get()));
      graphicsForeColorSetter(maskGraphics.get(), kWhite);
      RuntimeGraphicsFillRect(maskGraphics.get(), 0, 0, 36, 72);
    }
    RuntimeGraphicsDrawPicture(graphics, picture.get(), 72 * i, 0, -10000, -10000, 0, 0, -10000, -10000);
  }
  RuntimeUnlockObject(graphics);
  std::vector<PixelImage> pages = PrintedPages("QV Masked Depths");
  ASSERT_EQ(pages.size(), 1u);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(pages[0].At(72 * i + 18, 36), kBlue) << rows[i].depth;
    EXPECT_TRUE(NearColor(pages[0].At(72 * i + 54, 36), rows[i].color))
        << rows[i].depth << ": " << std::hex << pages[0].At(72 * i + 54, 36);
  }
}

// --- The dialogs, driven from a second thread. ---

void SetItem(HWND dialog, int id, const wchar_t* text) { SetDlgItemTextW(dialog, id, text); }

TEST(PrintDialogs, CancelGivesNilAndKeepsTheSettings) {
  REQUIRE_PRINT_QUEUE();
  RuntimeObject* setup = NewPrinterSetup();
  MORVstring before = MORVstring::Adopt(printerSetupStringGetter(setup));
  DialogDriver driver([](HWND dialog) { PressDialogButton(dialog, IDCANCEL); }, L"Print");
  EXPECT_EQ(RuntimeOpenPrinterDialog(setup, nullptr), nullptr);
  driver.Finish();
  MORVstring after = MORVstring::Adopt(printerSetupStringGetter(setup));
  EXPECT_EQ(after.CompareExact(before), 0);
  EXPECT_FALSE(WinPrinterOf(setup)->hasPrintSettings);
  RuntimeUnlockObject(setup);
}

TEST(PrintDialogs, OkBringsCopiesAndThePageRangeToTheGraphics) {
  REQUIRE_PRINT_QUEUE();
  RuntimeObject* setup = NewPrinterSetup();
  DialogDriver driver(
      [](HWND dialog) {
        SetItem(dialog, 0x482, L"3");
        CheckRadioButton(dialog, 0x420, 0x422, 0x422);
        SetItem(dialog, 0x480, L"2");
        SetItem(dialog, 0x481, L"3");
        PressDialogButton(dialog, IDOK);
      },
      L"Print");
  RuntimeObject* graphics = RuntimeOpenPrinterDialog(setup, nullptr);
  driver.Finish();
  ASSERT_NE(graphics, nullptr);
  EXPECT_EQ(graphicsCopiesGetter(graphics), 3);
  EXPECT_EQ(graphicsFirstPageGetter(graphics), 2);
  EXPECT_EQ(graphicsLastPageGetter(graphics), 3);
  EXPECT_TRUE(WinPrinterOf(setup)->hasPrintSettings);
  RuntimeUnlockObject(graphics);
  RuntimeUnlockObject(setup);
}

TEST(PrintDialogs, OneInchMarginsMoveTheOriginAnInchIn) {
  REQUIRE_PRINT_QUEUE();
  RuntimeObject* setup = NewPrinterSetup();
  {
    DialogDriver driver(
        [](HWND dialog) {
          for (int id : {0x483, 0x484, 0x485, 0x486}) SetItem(dialog, id, L"1");
          PressDialogButton(dialog, IDOK);
        },
        L"Setup Page");
    EXPECT_TRUE(printerSetupPageSetup(setup));
    driver.Finish();
  }
  const RECT& margins = WinPrinterOf(setup)->pageSetup.rtMargin;
  EXPECT_EQ(std::vector<LONG>({margins.left, margins.top, margins.right, margins.bottom}),
            std::vector<LONG>(4, 2540));
  {
    // Cancelling a later dialog keeps the margins as they were stored.
    DialogDriver driver([](HWND dialog) { PressDialogButton(dialog, IDCANCEL); }, L"Setup Page");
    EXPECT_FALSE(printerSetupPageSetup(setup));
    driver.Finish();
  }
  EXPECT_EQ(margins.left, 2540);
  EXPECT_EQ(margins.bottom, 2540);
  EXPECT_EQ(printerSetupInfoGetter(setup, 4), 595 - 144);
  RuntimeObject* graphics = OpenNamedJob(setup, "QV One Inch Margins");
  ASSERT_NE(graphics, nullptr);
  EXPECT_EQ(graphicsWidthGetter(graphics), 595 - 144);
  EXPECT_EQ(graphicsHeightGetter(graphics), 842 - 144);
  Fill(graphics, kRed, 0, 0, 72);
  RuntimeUnlockObject(graphics);
  RuntimeUnlockObject(setup);
  std::vector<PixelImage> pages = PrintedPages("QV One Inch Margins");
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].At(71, 100), kWhite);
  EXPECT_EQ(pages[0].At(72, 72), kRed);
  EXPECT_EQ(pages[0].At(143, 143), kRed);
  EXPECT_EQ(pages[0].At(144, 100), kWhite);
}

// --- Without a printer: a session whose spooler reaches no daemon, so
// Wine takes the queue's printer away. Every other process of the session
// adds it again, so this runs alone as its own entry. ---

TEST(PrintingWithoutPrinter, OpenPrinterGivesNilAfterItsReports) {
  if (!std::getenv("QV_TEST_NO_PRINTER")) GTEST_SKIP() << "runs alone, away from the print queue, as its own entry";
  EnsurePrinterClasses();
  AssertionWatcher watcher;
  EXPECT_EQ(RuntimeOpenPrinter(nullptr, nullptr), nullptr);
  std::vector<std::string> reports = watcher.Reports();
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_NE(reports[0].find("Could not get the default printer information"), std::string::npos) << reports[0];
  EXPECT_NE(reports[1].find("returnGfx"), std::string::npos) << reports[1];
}

}  // namespace
