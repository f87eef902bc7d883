/*
 * Runs a print job from its settings to the spooler: it picks a printer context, starts the
 * document, wraps the context in a pane sized to the page and gives a graphics object a port that
 * draws on that pane. Both exported entry points go through one helper, which holds the setup
 * object meanwhile and may show the dialog first. Opening a job also starts its first page; later
 * pages are ended and started in turn, and the job is ended last. The record remembers the current
 * job's number and pane until then.
 */
#include "graphics/printing/PrintJob.h"

#include <climits>
#include <new>

#include "app/views/WindowAccessors.h"
#include "app/views/WindowObject.h"
#include "core/exceptions/Assert.h"
#include "graphics/drawing/GraphicsObject.h"
#include "graphics/gdiplus/UseGDIPlus.h"
#include "graphics/port/GDIGraphicsPort.h"
#include "graphics/printing/PageFigures.h"
#include "graphics/printing/PrinterPane.h"
#include "graphics/printing/WinPrinter.h"
#include "strings/encodings/WideText.h"

namespace {

constexpr AssertionSite kNoDefaultSettings = {"WinPrinter", 679};
constexpr AssertionSite kPageWithoutPane = {"WinPrinter", 584};
constexpr AssertionSite kPageWithoutContext = {"WinPrinter", 587};
constexpr AssertionSite kNoDevMode = {"WinPrinter", 709};
constexpr AssertionSite kNoJobContext = {"WinPrinter", 725};
constexpr AssertionSite kNoJobGraphics = {"WinPrinter", 737};
constexpr AssertionSite kNoJobPane = {"WinPrinter", 748};
constexpr AssertionSite kPageEndWithoutPane = {"WinPrinter", 1080};
constexpr AssertionSite kPageEndWithoutContext = {"WinPrinter", 1082};
constexpr AssertionSite kJobEndWithoutPane = {"WinPrinter", 1100};

// TRUE tells GDI to carry on, so this callback never cancels a job.
BOOL CALLBACK PrinterAbortProc(HDC, int) { return TRUE; }

// The print settings a job starts from; the default printer's blocks are
// the job's own and go when it has started.
struct WorkingSettings {
  PRINTDLGA settings = {};
  bool ownBlocks = false;
  ~WorkingSettings() {
    // Stored settings are copied with their handles, which still belong to the record; freeing
    // them here would leave the record with dead blocks.
    if (!ownBlocks) return;
    if (settings.hDevMode) GlobalFree(settings.hDevMode);
    if (settings.hDevNames) GlobalFree(settings.hDevNames);
  }
};

// The stored print settings, or the default printer's (on the page setup's
// printer when there is one, whose context is then made at once).
bool TakeSettings(const WinPrinter& record, WorkingSettings* work, HDC* dc) {
  if (record.hasPrintSettings) {
    work->settings = record.printSettings;
    return true;
  }
  if (!WinPrinterDefaultSettings(record, &work->settings)) {
    AssertFailedAt(kNoDefaultSettings, "0", "Could not get the default printer information");
    return false;
  }
  work->ownBlocks = true;
  const PAGESETUPDLGA& page = record.pageSetup;
  // Both blocks are needed to open the page setup's printer. Otherwise `dc` stays null and
  // JobContext makes the context from the settings just taken.
  if (record.hasPageSetup && page.hDevMode && page.hDevNames)
    *dc = CurrentPrinterDevices()->Open(ContextKind::kDevice, page.hDevMode, page.hDevNames);
  return true;
}

HDC JobContext(WinPrinter* record, WorkingSettings* work) {
  HDC dc = nullptr;
  if (!TakeSettings(*record, work, &dc)) return nullptr;
  // A failure here is reported but does not stop the job; only a missing context does.
  if (!WinPrinterResolutionFromBlock(record, work->settings.hDevMode))
    AssertFailedAt(kNoDevMode, "hDevMode", "We couldn't get a dev mode when beginning the print job");
  if (!dc) dc = WinPrinterCreateDC(*record, ContextKind::kDevice, &work->settings);
  if (!dc)
    AssertFailedAt(kNoJobContext, "printerDC", "When beginning a new print job, we don't have a printer context");
  return dc;
}

// The document in the spooler, under the job's name in any encoding.
int32_t StartDocument(HDC dc, const MORVstring& jobName) {
  // Kept in a local because lpszDocName points into its buffer, which has to last until StartDocW
  // returns.
  std::wstring name = WideOf(jobName);
  DOCINFOW info = {};
  info.cbSize = sizeof info;
  info.lpszDocName = name.c_str();
  int32_t job = StartDocW(dc, &info);
  if (job > 0) SetAbortProc(dc, PrinterAbortProc);
  return job;
}

RuntimeObject* NewPageGraphics() {
  RuntimeObject* graphics = ClassRefNewObject(GraphicsClassRef());
  if (!graphics)
    AssertFailedAt(kNoJobGraphics, "gfxObject", "When starting a new print job, could not make a graphics object");
  return graphics;
}

// The page surface: the paper less the margins.
PrinterPane* NewPage(WinPrinter* record, RuntimeObject* setup, HDC dc) {
  DeviceFigures figures = CurrentPrinterDevices()->Figures(dc);
  Rect16 page = PrinterPageRect(*record, figures, PrinterMargins(*record, figures));
  auto* pane = new (std::nothrow) PrinterPane(page, dc, record, setup);
  if (!pane) AssertFailedAt(kNoJobPane, "mPrintPane", "When starting a new print job, could not make a print pane");
  return pane;
}

// The page's GDI port, whatever the application's UseGDIPlus says.
GraphicsPort* PagePort(PrinterPane* pane, const WinPrinter& record) {
  GraphicsPort* port;
  {
    // The cast to GDIGraphicsPort below is unchecked, so the pane must not hand out a GDI+ port.
    // The inner block limits the switch to this one call.
    GDIPlusSwitchedOff gdiOnly;
    port = pane->NewGraphicsPort();
  }
  if (!port) return nullptr;
  port->SetPrinter(true);
  port->SetOwnsSurface(true);
  static_cast<GDIGraphicsPort*>(port)->SetResolution(record.horizontalResolution, record.verticalResolution);
  return port;
}

void SetPrintRange(GraphicsFields* fields, const WinPrinter& record, const PRINTDLGA& settings) {
  fields->copies = settings.nCopies;
  // Only stored settings can limit the pages. With PD_PAGENUMS and pages 3 to 5 the range is 3 to
  // 5; in the other cases it runs from 1 to INT_MAX.
  bool pages = record.hasPrintSettings && (record.printSettings.Flags & PD_PAGENUMS);
  fields->firstPage = pages ? settings.nFromPage : 1;
  fields->lastPage = pages ? settings.nToPage : INT_MAX;
}

// The job's name: the window's title (nil: the front window's), else "Document".
MORVstring JobName(RuntimeObject* window) {
  if (!window) window = FrontWindowObject();
  if (!window) return MORVstring("Document", kEncodingASCII);
  return MORVstring::Adopt(windowTitleGetter(window));
}

// Where the two exports report what they miss.
struct OpenLines {
  int32_t setup, record, graphics;
};
constexpr OpenLines kOpenPrinterLines = {105, 106, 128}, kOpenPrinterDialogLines = {165, 166, 179};

RuntimeObject* OpenJob(RuntimeObject* setup, RuntimeObject* window, bool dialog, OpenLines lines) {
  RuntimeObject* used = setup ? setup : ClassRefNewObject(PrinterSetupClassRef());
  // A setup passed in is locked here, while a newly made one already carries its own reference, so
  // the single unlock on the way out balances both cases.
  if (setup) RuntimeLockObject(setup);
  WinPrinter* record = WinPrinterOf(used);
  if (!used || !record) {
    AssertFailed("runprint", used ? lines.record : lines.setup,
                 used ? "activePrintObject->mWinPrinter" : "activePrintObject", "", "");
    RuntimeUnlockObject(used);
    return nullptr;
  }
  RuntimeObject* graphics = nullptr;
  // When the dialog does not go through, the result is null without an assertion, unlike a job
  // that fails to open.
  if (!dialog || WinPrinterPrintDialog(record)) {
    graphics = WinPrinterOpenJob(record, used, JobName(dialog ? window : nullptr));
    if (!graphics) AssertFailed("runprint", lines.graphics, "returnGfx", "", "");
  }
  RuntimeUnlockObject(used);
  return graphics;
}

}  // namespace

RuntimeObject* WinPrinterBeginJob(WinPrinter* record, RuntimeObject* setup, const MORVstring& jobName) {
  // Lives until the function returns, because the copies for the print range are still read from
  // it after the job has started.
  WorkingSettings work;
  HDC dc = JobContext(record, &work);
  if (!dc) return nullptr;
  PrinterDevices* devices = CurrentPrinterDevices();
  int32_t job = StartDocument(dc, jobName);
  // Each step runs only if the one before it succeeded, so the single test for a null pane covers
  // a failed document, graphics object or pane.
  RuntimeObject* graphics = job > 0 ? NewPageGraphics() : nullptr;
  PrinterPane* pane = graphics ? NewPage(record, setup, dc) : nullptr;
  if (!pane) {
    // Undoes only what was done: a document that never started must not be ended, but the context
    // is open in every case.
    if (job > 0) EndDoc(dc);
    devices->Close(dc);
    RuntimeUnlockObject(graphics);
    return nullptr;
  }
  record->job = job;
  record->printPane = pane;
  GraphicsPort* port = PagePort(pane, *record);
  if (!port) {
    delete pane;
    RuntimeUnlockObject(graphics);
    return nullptr;
  }
  GraphicsFields* fields = GraphicsFieldsOf(graphics);
  fields->port = port;
  SetPrintRange(fields, *record, work.settings);
  return graphics;
}

RuntimeObject* WinPrinterOpenJob(WinPrinter* record, RuntimeObject* setup, const MORVstring& jobName) {
  RuntimeObject* graphics = WinPrinterBeginJob(record, setup, jobName);
  if (!graphics) return nullptr;
  GraphicsPort* port = GraphicsFieldsOf(graphics)->port;
  port->SetPrinter(true);
  // The cast relies on the port's surface being the PrinterPane that WinPrinterBeginJob made for
  // it.
  WinPrinterStartPage(static_cast<PrinterPane*>(port->Surface()));
  return graphics;
}

void WinPrinterStartPage(PrinterPane* page) {
  if (!page) {
    AssertFailedAt(kPageWithoutPane, "0", "Trying to begin a new page, but there was no print pane");
    return;
  }
  bool mustRelease = false;
  HDC dc = page->AcquireDC(&mustRelease);
  if (!dc) {
    AssertFailedAt(kPageWithoutContext, "printerDC");
    return;
  }
  StartPage(dc);
  // Has to come before the extents, since GDI ignores SetWindowExtEx and SetViewportExtEx in the
  // fixed mapping modes.
  SetMapMode(dc, MM_ANISOTROPIC);
  DeviceFigures figures = CurrentPrinterDevices()->Figures(dc);
  // Printer pixels count from the corner of the printable area. Moving the origin back by the
  // unprintable offset puts logical 0, 0 at the paper's corner, where the page rectangle is
  // measured from.
  SetViewportOrgEx(dc, -figures.physicalOffsetX, -figures.physicalOffsetY, nullptr);
  // At 600 pixels per inch, paper 5100 pixels wide and a resolution of 72 give a window extent of
  // 612. Logical x 72 then lies 72 * 5100 / 612 = 600 pixels, one inch, from the paper's edge;
  // with an offset of 150 that is device pixel 450.
  PageExtent extent = PrinterWindowExtent(page->HorizontalResolution(), page->VerticalResolution(), figures);
  SetWindowExtEx(dc, extent.width, extent.height, nullptr);
  SetViewportExtEx(dc, figures.physicalWidth, figures.physicalHeight, nullptr);
}

void WinPrinterEndPage(PrinterPane* page) {
  if (!page) {
    AssertFailedAt(kPageEndWithoutPane, "0", "Trying to end the current page, but there was no print pane");
    return;
  }
  if (!page->DeviceContext()) {
    AssertFailedAt(kPageEndWithoutContext, "0",
                   "Trying to end the current page, could not get a printer device contenxt");
    return;
  }
  EndPage(page->DeviceContext());
}

void WinPrinterEndJob(PrinterPane* page) {
  if (!page || !page->Record()) {
    AssertFailedAt(kJobEndWithoutPane, "0", "Trying to end the print job, but there is no printer pane");
    return;
  }
  // The document has to be ended while its context is still open.
  EndDoc(page->DeviceContext());
  CurrentPrinterDevices()->Close(page->DeviceContext());
  WinPrinter* record = page->Record();
  // The record may already point to another job's pane; that job's number and pane must stay. This
  // pane's own document and context are finished by now either way.
  if (record->printPane != page) return;
  record->job = 0;
  record->printPane = nullptr;
}

QV_EXPORT RuntimeObject* RuntimeOpenPrinter(RuntimeObject* setup, RuntimeObject*) {
  // The window argument is ignored here, so the job is named after the front window.
  return OpenJob(setup, nullptr, false, kOpenPrinterLines);
}

QV_EXPORT RuntimeObject* RuntimeOpenPrinterDialog(RuntimeObject* setup, RuntimeObject* window) {
  return OpenJob(setup, window, true, kOpenPrinterDialogLines);
}
