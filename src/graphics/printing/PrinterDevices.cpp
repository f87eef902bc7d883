/*
 * Opens, measures and closes printer contexts through one replaceable PrinterDevices object. Open
 * takes the printer from the two global blocks when both are given and otherwise asks the print
 * dialog for the default printer. gDevices points to the object in use, which
 * CurrentPrinterDevices hands out and SetPrinterDevices swaps.
 */
#include "graphics/printing/PrinterDevices.h"

#include <commdlg.h>

#include "core/exceptions/Assert.h"
#include "graphics/printing/PrinterRecords.h"
#include "graphics/printing/SetupStringText.h"

namespace {

constexpr AssertionSite kNoDeviceNames = {"WinPrinter", 1033};

// The default printer's context, as the print dialog gives it without showing.
HDC DefaultContext(ContextKind kind) {
  // PD_RETURNDEFAULT wants both block handles nil on entry, which the zeroed record gives. The
  // call allocates blocks along with the context; only the context is kept, so both are freed
  // here.
  PRINTDLGA query = {};
  query.lStructSize = kPrintDialogRecordSize;
  query.Flags = PD_RETURNDEFAULT | (kind == ContextKind::kDevice ? PD_RETURNDC : PD_RETURNIC);
  if (!PrintDlgA(&query)) return nullptr;
  if (query.hDevMode) GlobalFree(query.hDevMode);
  if (query.hDevNames) GlobalFree(query.hDevNames);
  return query.hDC;
}

HDC NamedContext(ContextKind kind, HGLOBAL devMode, HGLOBAL devNames) {
  auto* names = static_cast<const uint8_t*>(GlobalLock(devNames));
  SetupDeviceNames parts;
  // ReadDeviceNamesBlock accepts the block only when each of the three names ends with a zero byte
  // inside it, so the pointers below can serve as C strings.
  if (!names || !ReadDeviceNamesBlock(names, static_cast<uint32_t>(GlobalSize(devNames)), &parts)) {
    AssertFailedAt(kNoDeviceNames, "0", "Trying to get the device context for the printer, but there were no device names");
    if (names) GlobalUnlock(devNames);
    return nullptr;
  }
  auto* mode = static_cast<const DEVMODEA*>(GlobalLock(devMode));
  auto* driver = reinterpret_cast<const char*>(parts.driver.data);
  auto* device = reinterpret_cast<const char*>(parts.device.data);
  auto* output = reinterpret_cast<const char*>(parts.output.data);
  // The names point into the locked block, so it stays locked until the context exists. A device
  // mode that cannot be locked goes in as nil, which leaves the driver its defaults.
  HDC dc = kind == ContextKind::kDevice ? CreateDCA(driver, device, output, mode)
                                        : CreateICA(driver, device, output, mode);
  if (mode) GlobalUnlock(devMode);
  GlobalUnlock(devNames);
  return dc;
}

class SystemPrinterDevices : public PrinterDevices {
 public:
  HDC Open(ContextKind kind, HGLOBAL devMode, HGLOBAL devNames) override {
    return devMode && devNames ? NamedContext(kind, devMode, devNames) : DefaultContext(kind);
  }
  DeviceFigures Figures(HDC dc) override {
    DeviceFigures figures;
    figures.physicalWidth = GetDeviceCaps(dc, PHYSICALWIDTH);
    figures.physicalHeight = GetDeviceCaps(dc, PHYSICALHEIGHT);
    figures.physicalOffsetX = GetDeviceCaps(dc, PHYSICALOFFSETX);
    figures.physicalOffsetY = GetDeviceCaps(dc, PHYSICALOFFSETY);
    figures.horzRes = GetDeviceCaps(dc, HORZRES);
    figures.vertRes = GetDeviceCaps(dc, VERTRES);
    figures.logPixelsX = GetDeviceCaps(dc, LOGPIXELSX);
    figures.logPixelsY = GetDeviceCaps(dc, LOGPIXELSY);
    return figures;
  }
  void Close(HDC dc) override {
    if (dc) DeleteDC(dc);
  }
};

SystemPrinterDevices gSystemDevices;
PrinterDevices* gDevices = &gSystemDevices;

}  // namespace

PrinterDevices* CurrentPrinterDevices() { return gDevices; }

PrinterDevices* SetPrinterDevices(PrinterDevices* devices) {
  PrinterDevices* previous = gDevices;
  gDevices = devices ? devices : &gSystemDevices;
  return previous;
}
