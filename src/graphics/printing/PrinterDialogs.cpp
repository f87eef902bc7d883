/*
 * Shows the print and page-setup dialogs on a WinPrinter record and takes over what the user
 * accepted. The two dialog records share their device-mode and device-names blocks, so after each
 * dialog the other record is brought in line before anything else reads it. Accepted settings mark
 * the information context for renewal and set the resolution from the device mode. Page values
 * rest in hundredths of millimetres and are turned into thousandths of inches just for a dialog
 * that works in inches.
 */
#include <cstring>

#include "app/windows/WindowList.h"
#include "core/win32/ApplicationInstance.h"
#include "graphics/printing/WinPrinter.h"

namespace {

constexpr float kHundred = 100.0f;
constexpr float kThousand = 1000.0f;
constexpr float kMillimetresPerInch = 25.4f;

// Every step is kept in single precision, as the values are stored.
float Single(float value) {
  // The volatile store forces rounding to a 32-bit float, even where the processor computes in
  // wider registers; without it the truncated results could differ by one unit.
  volatile float stored = value;
  return stored;
}

// The ten values a page-setup dialog shows: margins, minimum margins, paper.
void ConvertPageValues(PAGESETUPDLGA* page, int32_t (*convert)(int32_t)) {
  LONG* values[10] = {&page->rtMargin.left,    &page->rtMargin.top,    &page->rtMargin.right,
                      &page->rtMargin.bottom,  &page->rtMinMargin.left, &page->rtMinMargin.top,
                      &page->rtMinMargin.right, &page->rtMinMargin.bottom, &page->ptPaperSize.x,
                      &page->ptPaperSize.y};
  for (LONG* value : values) *value = convert(*value);
}

// After a dialog that may have put new blocks in place of the given ones,
// the other record follows, so that no record keeps a freed block.
void FollowReplacedBlocks(HGLOBAL given, HGLOBAL now, HGLOBAL* other) {
  // The comparison with the given handle leaves alone a block that the other record holds for
  // itself.
  if (given != now && *other == given) *other = now;
}

// The record takes the blocks of the other one; its own go unless shared.
void ShareBlocks(HGLOBAL devMode, HGLOBAL devNames, HGLOBAL* ownMode, HGLOBAL* ownNames) {
  // A handle that both records already share is kept, since freeing it would leave the new owner
  // with a dead block.
  if (*ownMode && *ownMode != devMode) GlobalFree(*ownMode);
  if (*ownNames && *ownNames != devNames) GlobalFree(*ownNames);
  *ownMode = devMode;
  *ownNames = devNames;
}

void PrepareFirstPrintDialog(PRINTDLGA* print) {
  print->Flags |= PD_NOSELECTION | PD_HIDEPRINTTOFILE;
  print->lStructSize = kPrintDialogRecordSize;
  // Pages are 16-bit words in the dialog record, so 0 to 65535 admits every page number.
  print->nMinPage = 0;
  print->nMaxPage = 65535;
  print->nCopies = 1;
  print->hInstance = ApplicationInstance();
}

bool MeasuresInInches() {
  char measure[2] = {};
  GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_IMEASURE, measure, sizeof measure);
  // "0" is the metric system. If the locale call fails, the buffer stays empty and inches are
  // chosen.
  return std::strcmp(measure, "0") != 0;
}

// A page setup's first dialog starts from the default printer with the
// record's orientation in its device mode.
void PrepareFirstPageSetup(WinPrinter* record) {
  PAGESETUPDLGA* page = &record->pageSetup;
  page->lStructSize = kPageSetupRecordSize;
  page->Flags = MeasuresInInches() ? PSD_INTHOUSANDTHSOFINCHES : PSD_INHUNDREDTHSOFMILLIMETERS;
  if (record->orientation == kOrientationUnset) return;
  // With this flag the call fills in the default printer's blocks without showing a dialog, which
  // gives ApplyOrientation a device mode to work on. The flag must go again afterwards, or the
  // real dialog would not appear either.
  page->Flags |= PSD_RETURNDEFAULT;
  if (PageSetupDlgA(page)) ApplyOrientation(*record, page->hDevMode);
  page->Flags &= ~PSD_RETURNDEFAULT;
}

bool RunPageSetupDialog(WinPrinter* record) {
  PAGESETUPDLGA* page = &record->pageSetup;
  HGLOBAL givenMode = page->hDevMode, givenNames = page->hDevNames;
  bool accepted = PageSetupDlgA(page);
  FollowReplacedBlocks(givenMode, page->hDevMode, &record->printSettings.hDevMode);
  FollowReplacedBlocks(givenNames, page->hDevNames, &record->printSettings.hDevNames);
  return accepted;
}

}  // namespace

int32_t ToThousandthsOfInches(int32_t hundredthsOfMillimetres) {
  // The final cast truncates: 2540 gives 1000, but 2500 gives 984, which FromThousandthsOfInches
  // turns back into 2499. A round trip can therefore lose a unit.
  float inches = Single(Single(Single(static_cast<float>(hundredthsOfMillimetres)) / kHundred) / kMillimetresPerInch);
  return static_cast<int32_t>(Single(inches * kThousand));
}

int32_t FromThousandthsOfInches(int32_t thousandthsOfInches) {
  float millimetres = Single(Single(Single(static_cast<float>(thousandthsOfInches)) / kThousand) * kMillimetresPerInch);
  return static_cast<int32_t>(Single(millimetres * kHundred));
}

bool WinPrinterPrintDialog(WinPrinter* record) {
  PRINTDLGA* print = &record->printSettings;
  // The defaults are put in again before each dialog until one has been accepted.
  if (!record->hasPrintSettings) PrepareFirstPrintDialog(print);
  print->hwndOwner = DialogOwnerWindow();
  if (record->hasPageSetup)
    ShareBlocks(record->pageSetup.hDevMode, record->pageSetup.hDevNames, &print->hDevMode, &print->hDevNames);
  HGLOBAL givenMode = print->hDevMode, givenNames = print->hDevNames;
  bool accepted = PrintDlgA(print);
  // Done before the result is looked at, because a replaced block must be followed after a
  // cancelled dialog too.
  FollowReplacedBlocks(givenMode, print->hDevMode, &record->pageSetup.hDevMode);
  FollowReplacedBlocks(givenNames, print->hDevNames, &record->pageSetup.hDevNames);
  if (!accepted) return false;
  record->hasPrintSettings = 1;
  record->refreshInformationContext = 1;
  WinPrinterResolutionFromBlock(record, print->hDevMode);
  ApplyOrientation(*record, print->hDevMode);
  return true;
}

bool WinPrinterPageSetupDialog(WinPrinter* record) {
  PAGESETUPDLGA* page = &record->pageSetup;
  page->hwndOwner = DialogOwnerWindow();
  bool converted = false;
  if (record->hasPageSetup) {
    // PSD_MARGINS makes the dialog start from the margins in the record instead of its own
    // defaults.
    page->Flags |= PSD_MARGINS;
    converted = (page->Flags & PSD_INTHOUSANDTHSOFINCHES) != 0;
    if (converted) ConvertPageValues(page, ToThousandthsOfInches);
  } else {
    PrepareFirstPageSetup(record);
  }
  if (!RunPageSetupDialog(record)) {
    // A cancelled dialog must leave the record in its resting unit, so the conversion made above
    // is undone.
    if (converted) ConvertPageValues(page, FromThousandthsOfInches);
    return false;
  }
  record->hasPageSetup = 1;
  record->refreshInformationContext = 1;
  // The accepted device mode carries the orientation from here on, so the waiting one is cleared.
  record->orientation = kOrientationUnset;
  ShareBlocks(page->hDevMode, page->hDevNames, &record->printSettings.hDevMode, &record->printSettings.hDevNames);
  // The flag is tested afresh: a first dialog has converted nothing beforehand, yet can return its
  // values in inches.
  if (page->Flags & PSD_INTHOUSANDTHSOFINCHES) ConvertPageValues(page, FromThousandthsOfInches);
  WinPrinterResolutionFromBlock(record, page->hDevMode);
  return true;
}
