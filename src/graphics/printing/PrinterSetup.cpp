/*
 * Implements the exports of the PrinterSetup class, whose objects each own one native WinPrinter
 * record. The constructor makes the record, the destructor deletes it, and the accessors between
 * them fetch it and pass the work to the dialog, page-figure and setup-string functions. Most go
 * through RecordFor, which reports a missing setup or record and lets the export fall back to
 * zero, false, nil or no action.
 */
#include "graphics/printing/PrinterSetup.h"

#include "core/events/SharedAccessors.h"
#include "core/exceptions/Assert.h"
#include "core/objects/FrameworkClasses.h"
#include "graphics/printing/SetupStringText.h"
#include "graphics/printing/WinPrinter.h"

namespace {

FrameworkClassRow gPrinterSetupRow{"PrinterSetup", PrinterSetupClassRef};

// The lines the exports' reports name: a nil setup at the line, a setup
// without its record at the next.
constexpr int32_t kPageSetupLine = 344, kInfoLine = 361, kResolutionLine = 391, kMaxResolutionLine = 426,
                  kSetupStringGetLine = 458, kSetupStringSetLine = 477;
constexpr AssertionSite kDestroyedWhileSpooling = {"WinPrinter", 545};

// The record, or nil after the report of the export's line.
WinPrinter* RecordFor(RuntimeObject* setup, int32_t line) {
  WinPrinter* record = WinPrinterOf(setup);
  if (!setup) AssertFailed("runprint", line, "obj", "", "");
  else if (!record) AssertFailed("runprint", line + 1, "obj->mWinPrinter", "", "");
  return record;
}

bool LandscapeInDevMode(HGLOBAL devMode) {
  // The size is checked before the lock, so a block too small to hold the orientation field is
  // never read; it counts as not landscape.
  if (!devMode || GlobalSize(devMode) < kDevModeLeastSize) return false;
  auto* mode = static_cast<const DEVMODEA*>(GlobalLock(devMode));
  bool landscape = mode && mode->dmOrientation == DMORIENT_LANDSCAPE;
  if (mode) GlobalUnlock(devMode);
  return landscape;
}

}  // namespace

ClassRef* PrinterSetupClassRef() {
  static ClassRef ref = {MORVstring("PrinterSetup", kEncodingASCII), nullptr};
  return &ref;
}

PrinterSetupFields* PrinterSetupFieldsOf(RuntimeObject* setup) {
  return FieldOf<PrinterSetupFields, FieldsAfterHeader, 0>(setup);
}

WinPrinter* WinPrinterOf(RuntimeObject* setup) {
  PrinterSetupFields* fields = PrinterSetupFieldsOf(setup);
  return fields ? fields->winPrinter : nullptr;
}

QV_EXPORT void PrinterSetupConstructor(RuntimeObject* setup) {
  if (PrinterSetupFieldsOf(setup)) PrinterSetupFieldsOf(setup)->winPrinter = NewWinPrinter();
}

QV_EXPORT void PrinterSetupDestructor(RuntimeObject* setup) {
  PrinterSetupFields* fields = PrinterSetupFieldsOf(setup);
  if (!fields || !fields->winPrinter) return;
  // The report does not stop the deletion. A running job's page holds a lock on the setup, so
  // releasing references in the ordinary way does not lead here before the job has ended.
  if (fields->winPrinter->job)
    AssertFailedAt(kDestroyedWhileSpooling, "0", "Trying to destroy the printer object while it is currently spooling");
  DeleteWinPrinter(fields->winPrinter);
  // Clearing the field makes a second destructor call return at once instead of deleting the
  // record twice.
  fields->winPrinter = nullptr;
}

QV_EXPORT bool printerSetupPageSetup(RuntimeObject* setup) {
  WinPrinter* record = RecordFor(setup, kPageSetupLine);
  return record && WinPrinterPageSetupDialog(record);
}

QV_EXPORT int32_t printerSetupInfoGetter(RuntimeObject* setup, int32_t index) {
  WinPrinter* record = RecordFor(setup, kInfoLine);
  return record ? WinPrinterGetInfo(record, index) : 0;
}

QV_EXPORT void printerSetupResSetter(RuntimeObject* setup, int32_t index, int32_t value) {
  WinPrinter* record = RecordFor(setup, kResolutionLine);
  // The value is stored as given, without a range check; an index other than 0 and 1 falls through
  // both tests.
  if (record && index == 0) record->verticalResolution = value;
  if (record && index == 1) record->horizontalResolution = value;
}

QV_EXPORT void printerSetupMaxResSetter(RuntimeObject* setup, int32_t index, int32_t value) {
  WinPrinter* record = RecordFor(setup, kMaxResolutionLine);
  if (record && index == 10) record->maxVerticalResolution = value;
  if (record && index == 11) record->maxHorizontalResolution = value;
}

QV_EXPORT StringRecord* printerSetupStringGetter(RuntimeObject* setup) {
  WinPrinter* record = RecordFor(setup, kSetupStringGetLine);
  // Detach passes the string's reference on to the caller, who has to release it.
  return record ? WinPrinterGetSetupString(*record).Detach() : nullptr;
}

QV_EXPORT void printerSetupStringSetter(RuntimeObject* setup, int32_t, StringRecord* text) {
  // The result is dropped: a text that cannot be read as a setup string leaves the record as it
  // was, and the caller is not told.
  if (WinPrinter* record = RecordFor(setup, kSetupStringSetLine)) WinPrinterSetSetupString(record, MORVstring(text));
}

QV_EXPORT bool printerSetupGetLandscape(RuntimeObject* setup) {
  // The two landscape accessors use WinPrinterOf directly, so a missing record is passed over
  // without a report.
  WinPrinter* record = WinPrinterOf(setup);
  if (!record) return false;
  // Once a page setup exists, its device mode decides and the record's own orientation is ignored.
  if (record->hasPageSetup) return LandscapeInDevMode(record->pageSetup.hDevMode);
  return record->orientation == kOrientationLandscape;
}

QV_EXPORT void printerSetupSetLandscape(RuntimeObject* setup, int32_t, bool landscape) {
  WinPrinter* record = WinPrinterOf(setup);
  if (!record) return;
  // Before any page setup the choice just waits here: setting true stores 1, which the getter
  // reads back. With a page setup it also goes into the device mode at once, where the getter then
  // looks.
  record->orientation = landscape ? kOrientationLandscape : kOrientationPortrait;
  if (record->hasPageSetup) ApplyOrientation(*record, record->pageSetup.hDevMode);
}
