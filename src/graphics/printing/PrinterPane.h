#pragma once
// Print jobs draw on their pages, and tests and benchmarks on printer pages
// of their own, through this header.
#include <windows.h>

#include "core/objects/RuntimeObject.h"
#include "graphics/drawing/PrinterPagePane.h"
#include "graphics/printing/PrinterRecords.h"

// The surface of a print job: its bounds are the paper less the margins, in
// logical units from the paper's corner, and it hands out the printer's
// device context. EraseAll ends the sheet and starts the next one. While its
// job runs it keeps a reference to the PrinterSetup of the job (so a second
// job of the same setup, or of another, never ends this one's), and its
// destruction ends the job.
class PrinterPane : public PrinterPagePane {
 public:
  // A page of the job that the record runs on the context, with the record's
  // resolutions; it locks the setup. Without a record the pane only draws
  // on the context, which stays its maker's.
  PrinterPane(const Rect16& page, HDC dc, WinPrinter* record, RuntimeObject* setup);
  ~PrinterPane() override;

  void EraseAll() override;
  HDC__* AcquireDC(bool* mustRelease) override;
  void ReleaseDC(bool mustRelease) override {}
  void PrinterPaneGetSize(int32_t* width, int32_t* height) override;
  bool PrintingCancelled() override { return false; }

  HDC DeviceContext() const { return dc_; }
  WinPrinter* Record() const { return record_; }

 private:
  HDC dc_;
  WinPrinter* record_;  // nil once the job has ended
  RuntimeObject* setup_;
};
