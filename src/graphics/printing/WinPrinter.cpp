/*
 * Turns the device-mode and device-names blocks in a printer record into device contexts, page
 * figures and resolutions. A context is opened with the blocks that WinPrinterContextBlocks picks,
 * and one information context is kept in the record until a refresh flag asks for a new one.
 * Device modes are read and changed only while locked, after a size check. The two dialog records
 * can hold the same global handles, so freeing goes through one path that clears both holders.
 */
#include "graphics/printing/WinPrinter.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "app/windows/WindowList.h"
#include "core/exceptions/Assert.h"
#include "graphics/printing/PageFigures.h"
#include "graphics/printing/SetupStringText.h"

// SetupStringText.h spells these offsets as plain numbers to do without windows.h; the asserts tie
// them to the real ANSI structure.
static_assert(offsetof(DEVMODEA, dmSize) == kDevModeSizeOffset);
static_assert(offsetof(DEVMODEA, dmDriverExtra) == kDevModeDriverExtraOffset);
static_assert(offsetof(DEVMODEA, dmYResolution) + sizeof(short) == kDevModeLeastSize);

namespace {

constexpr AssertionSite kNilSettingsRecord = {"WinPrinter", 150};

// Clears the other holder's handle when it is the same block, so a later call for that holder
// finds null and does not free the block twice.
void FreeBlock(HGLOBAL* block, HGLOBAL* alsoHeldBy) {
  if (*block) GlobalFree(*block);
  if (*alsoHeldBy == *block) *alsoHeldBy = nullptr;
  *block = nullptr;
}

// A maximum of -1 means no cap; every other value limits.
int32_t Capped(int32_t value, int32_t maximum) { return maximum == -1 ? value : std::min(value, maximum); }

// The quality codes of a device mode, lowest first, as parts of the
// printer's own resolution.
double QualityScale(int32_t quality) {
  switch (quality) {
    case DMRES_DRAFT: return 0.125;
    case DMRES_LOW: return 0.25;
    case DMRES_MEDIUM: return 0.5;
    default: return 1.0;
  }
}

// The printer's pixels per inch, 72 and 72 when it has no context.
void ContextPixels(const WinPrinter& record, int32_t* x, int32_t* y) {
  // Opens a short-lived context of its own and closes it again, leaving the record's cached one
  // alone.
  PrinterDevices* devices = CurrentPrinterDevices();
  HDC context = WinPrinterCreateDC(record, ContextKind::kInformation, nullptr);
  *x = *y = 72;
  if (!context) return;
  DeviceFigures figures = devices->Figures(context);
  *x = figures.logPixelsX;
  *y = figures.logPixelsY;
  devices->Close(context);
}

// A locked device mode whose block holds at least the fields printing reads.
DEVMODEA* LockDevMode(HGLOBAL devMode) {
  // The size check comes before the lock, so a null result needs no unlock; after any other result
  // the caller must call GlobalUnlock.
  if (!devMode || GlobalSize(devMode) < kDevModeLeastSize) return nullptr;
  return static_cast<DEVMODEA*>(GlobalLock(devMode));
}

}  // namespace

WinPrinter* NewWinPrinter() { return new (std::nothrow) WinPrinter; }

void DeleteWinPrinter(WinPrinter* record) {
  if (!record) return;
  WinPrinterReleaseHandles(record);
  CurrentPrinterDevices()->Close(record->informationContext);
  delete record;
}

void WinPrinterReleaseHandles(WinPrinter* record) {
  FreeBlock(&record->printSettings.hDevMode, &record->pageSetup.hDevMode);
  FreeBlock(&record->printSettings.hDevNames, &record->pageSetup.hDevNames);
  FreeBlock(&record->pageSetup.hDevMode, &record->printSettings.hDevMode);
  FreeBlock(&record->pageSetup.hDevNames, &record->printSettings.hDevNames);
  record->hasPrintSettings = 0;
  record->hasPageSetup = 0;
}

// The first source that applies gives both blocks, even null ones; a device mode is never paired
// with names from another source.
ContextBlocks WinPrinterContextBlocks(const WinPrinter& record, const PRINTDLGA* settings) {
  if (settings) return {settings->hDevMode, settings->hDevNames};
  if (record.hasPrintSettings) return {record.printSettings.hDevMode, record.printSettings.hDevNames};
  if (record.hasPageSetup) return {record.pageSetup.hDevMode, record.pageSetup.hDevNames};
  return {};
}

HDC WinPrinterCreateDC(const WinPrinter& record, ContextKind kind, const PRINTDLGA* settings) {
  ContextBlocks blocks = WinPrinterContextBlocks(record, settings);
  return CurrentPrinterDevices()->Open(kind, blocks.devMode, blocks.devNames);
}

int32_t WinPrinterGetInfo(WinPrinter* record, int32_t index) {
  // Indexes 4 to 9 need figures measured on a device context; the others are answered without
  // opening one.
  if (index < 4 || index > 9) return PrinterInfo(*record, nullptr, index);
  PrinterDevices* devices = CurrentPrinterDevices();
  if (record->informationContext && record->refreshInformationContext) {
    devices->Close(record->informationContext);
    record->informationContext = nullptr;
  }
  if (!record->informationContext)
    record->informationContext = WinPrinterCreateDC(*record, ContextKind::kInformation, nullptr);
  // Cleared even when opening failed: the context is then null, which by itself makes the next
  // call try again.
  record->refreshInformationContext = 0;
  if (!record->informationContext) return 0;
  DeviceFigures figures = devices->Figures(record->informationContext);
  return PrinterInfo(*record, &figures, index);
}

void WinPrinterResolutionFromDevMode(WinPrinter* record, const DEVMODEA* devMode) {
  if (!devMode) return;
  DWORD fields = devMode->dmFields;
  // With DM_YRESOLUTION set, dmYResolution is the vertical figure and dmPrintQuality the
  // horizontal one. If the quality field is absent, the horizontal resolution stays as it was.
  if (fields & DM_YRESOLUTION) {
    record->verticalResolution = Capped(devMode->dmYResolution, record->maxVerticalResolution);
    if (!(fields & DM_PRINTQUALITY)) return;
    // Quality codes are negative and give no horizontal figure, so both axes become 72, replacing
    // the vertical value just stored.
    if (devMode->dmPrintQuality < 1) {
      record->horizontalResolution = record->verticalResolution = 72;
    } else {
      record->horizontalResolution = Capped(devMode->dmPrintQuality, record->maxHorizontalResolution);
    }
    return;
  }
  int32_t x, y;
  int32_t quality = devMode->dmPrintQuality;
  // A quality that is not negative is dots per inch for both axes. A negative code scales the
  // printer's own pixels: DMRES_LOW at 600 gives 150, which is then capped.
  if ((fields & DM_PRINTQUALITY) && quality >= 0) {
    x = y = quality;
  } else {
    ContextPixels(*record, &x, &y);
    if (fields & DM_PRINTQUALITY) {
      x = static_cast<int32_t>(x * QualityScale(quality));
      y = static_cast<int32_t>(y * QualityScale(quality));
    }
  }
  record->horizontalResolution = Capped(x, record->maxHorizontalResolution);
  record->verticalResolution = Capped(y, record->maxVerticalResolution);
}

bool WinPrinterResolutionFromBlock(WinPrinter* record, HGLOBAL devMode) {
  DEVMODEA* mode = LockDevMode(devMode);
  if (!mode) return false;
  WinPrinterResolutionFromDevMode(record, mode);
  GlobalUnlock(devMode);
  return true;
}

void ApplyOrientation(const WinPrinter& record, HGLOBAL devMode) {
  if (record.orientation == kOrientationUnset) return;
  DEVMODEA* mode = LockDevMode(devMode);
  if (!mode) return;
  // Drivers heed dmOrientation only when its bit is set in dmFields.
  mode->dmFields |= DM_ORIENTATION;
  mode->dmOrientation = record.orientation == kOrientationLandscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
  GlobalUnlock(devMode);
}

bool WinPrinterDefaultSettings(const WinPrinter& record, PRINTDLGA* settings) {
  if (!settings) {
    AssertFailedAt(kNilSettingsRecord, "dlgStruct",
                   "Could not get the default printer settings because a nil structure was passed in");
    return false;
  }
  // PD_RETURNDEFAULT requires both handles to be null on entry, which the zero fill ensures. On
  // success PrintDlgA has allocated the blocks, and the caller must free them.
  std::memset(settings, 0, sizeof *settings);
  settings->lStructSize = kPrintDialogRecordSize;
  settings->hwndOwner = DialogOwnerWindow();
  settings->Flags = PD_RETURNDEFAULT;
  settings->nCopies = 1;
  if (!PrintDlgA(settings)) return false;
  ApplyOrientation(record, settings->hDevMode);
  return true;
}
