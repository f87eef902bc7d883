/*
 * Gives a print job's sheets a drawing surface whose lifetime is the job's: construction locks the
 * setup and takes the record's resolutions, EraseAll turns the sheet, and destruction ends sheet
 * and job.
 */
#include "graphics/printing/PrinterPane.h"

#include "core/exceptions/Assert.h"
#include "graphics/port/ActivePort.h"
#include "graphics/printing/PrintJob.h"

PrinterPane::PrinterPane(const Rect16& page, HDC dc, WinPrinter* record, RuntimeObject* setup)
    : PrinterPagePane(PackPoint(page.top, page.left), PackPoint(page.bottom, page.right)),
      dc_(dc),
      record_(record),
      setup_(setup) {
  RuntimeLockObject(setup_);
  if (record_) SetResolution(record_->horizontalResolution, record_->verticalResolution);
}

// The order matters: the sheet ends before its job, and the setup is unlocked last because it owns
// the record that both calls use.
PrinterPane::~PrinterPane() {
  if (record_) {
    WinPrinterEndPage(this);
    WinPrinterEndJob(this);
    record_ = nullptr;
  }
  RuntimeUnlockObject(setup_);
}

namespace {

constexpr AssertionSite kPageWithoutPrinter = {"runprint", 279};

}  // namespace

void PrinterPane::EraseAll() {
  SetCurrentPane(this);
  if (!record_) {
    AssertFailedAt(kPageWithoutPrinter, "mWinPrinter");
    return;
  }
  WinPrinterEndPage(this);
  WinPrinterStartPage(this);
}

HDC__* PrinterPane::AcquireDC(bool* mustRelease) {
  *mustRelease = false;
  return dc_;
}

void PrinterPane::PrinterPaneGetSize(int32_t* width, int32_t* height) {
  *width = Width();
  *height = Height();
}
