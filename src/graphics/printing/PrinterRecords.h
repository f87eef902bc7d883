#pragma once
// The PrinterSetup object and its native record, as printing, the dialogs and
// the setup string keep them, through this header.
#include <windows.h>

#include <commdlg.h>

#include <cstddef>
#include <cstdint>

#include "core/objects/ClassRef.h"
#include "core/objects/RuntimeObject.h"

class PrinterPane;

// The sizes the dialog records are given, as the dialogs check them.
constexpr DWORD kPrintDialogRecordSize = 66;
constexpr DWORD kPageSetupRecordSize = 84;
static_assert(sizeof(PRINTDLGA) == kPrintDialogRecordSize);
static_assert(sizeof(PAGESETUPDLGA) == kPageSetupRecordSize);

// What a PrinterSetup keeps: the wanted resolutions, both dialogs' records
// (which may share their device-mode and device-names blocks), and the job.
// Margins and paper size in the page setup are hundredths of millimetres.
struct WinPrinter {
  int32_t verticalResolution = 72;  // logical units per inch down the page
  int32_t horizontalResolution = 72;
  int32_t maxVerticalResolution = 72;  // caps on a device mode's; -1: none
  int32_t maxHorizontalResolution = 72;
  uint8_t hasPrintSettings = 0;  // the print dialog was accepted
  PRINTDLGA printSettings = {};
  uint8_t hasPageSetup = 0;  // the page-setup dialog was accepted, or a setup string gave its device mode
  PAGESETUPDLGA pageSetup = {};
  int32_t job = 0;  // StartDocA's identifier while a job runs
  uint8_t refreshInformationContext = 1;
  PrinterPane* printPane = nullptr;  // the page of the job started last
  int32_t orientation = 0;  // 0 not set, 1 landscape, 2 portrait, not yet in a device mode
  HDC informationContext = nullptr;  // this record's own, made for its figures
};
static_assert(offsetof(WinPrinter, verticalResolution) == 0);
static_assert(offsetof(WinPrinter, horizontalResolution) == 4);
static_assert(offsetof(WinPrinter, maxVerticalResolution) == 8);
static_assert(offsetof(WinPrinter, maxHorizontalResolution) == 12);
static_assert(offsetof(WinPrinter, hasPrintSettings) == 16);
static_assert(offsetof(WinPrinter, printSettings) == 17);
static_assert(offsetof(WinPrinter, hasPageSetup) == 83);
static_assert(offsetof(WinPrinter, pageSetup) == 84);
static_assert(offsetof(WinPrinter, job) == 168);
static_assert(offsetof(WinPrinter, refreshInformationContext) == 172);
static_assert(offsetof(WinPrinter, printPane) == 176);
static_assert(offsetof(WinPrinter, orientation) == 180);
static_assert(offsetof(WinPrinter, informationContext) == 184);
static_assert(sizeof(WinPrinter) == 188);

// Orientation codes of the record.
constexpr int32_t kOrientationUnset = 0;
constexpr int32_t kOrientationLandscape = 1;
constexpr int32_t kOrientationPortrait = 2;

// The fields of a PrinterSetup object after its header.
struct PrinterSetupFields {
  WinPrinter* winPrinter;  // owned
};
static_assert(offsetof(PrinterSetupFields, winPrinter) == 0);
static_assert(sizeof(PrinterSetupFields) == 4);

ClassRef* PrinterSetupClassRef();
PrinterSetupFields* PrinterSetupFieldsOf(RuntimeObject* setup);
// The setup's record, or nil.
WinPrinter* WinPrinterOf(RuntimeObject* setup);
