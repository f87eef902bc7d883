#pragma once
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "graphics/GraphicsTestClasses.h"
#include "graphics/printing/PrinterDevices.h"
#include "graphics/printing/PrinterRecords.h"
#include "graphics/printing/PrinterSetup.h"
#include "graphics/printing/SetupStringText.h"
#include "support/ReferenceImage.h"

// The program's PrinterSetup class (and the graphics classes), made once for
// the process as a compiled program makes it: one word after the header,
// its constructor and destructor.
inline void EnsurePrinterClasses() {
  EnsureGraphicsClasses();
  static TestClasses* classes = new TestClasses;
  static bool made = [] {
    RuntimeClass* setup = classes->Make("PrinterSetup");
    setup->size = sizeof(RuntimeObject) + sizeof(PrinterSetupFields);
    setup->initializer = PrinterSetupConstructor;
    setup->destructor = PrinterSetupDestructor;
    return true;
  }();
  (void)made;
}

// A new PrinterSetup with one reference.
inline RuntimeObject* NewPrinterSetup() {
  EnsurePrinterClasses();
  return ClassRefNewObject(PrinterSetupClassRef());
}

// A printer that exists only in a test: its name and what its contexts answer.
struct MadeUpPrinter {
  std::string device;
  DeviceFigures figures;
};

// Made-up printers in place of the system's while this lives; the first is
// the default printer, which blocks that name no printer of the list also
// give. No printers: none has a context.
class MadeUpPrinters : public PrinterDevices {
 public:
  explicit MadeUpPrinters(std::vector<MadeUpPrinter> printers)
      : printers_(std::move(printers)), previous_(SetPrinterDevices(this)) {}
  ~MadeUpPrinters() override { SetPrinterDevices(previous_); }

  HDC Open(ContextKind, HGLOBAL devMode, HGLOBAL devNames) override {
    if (printers_.empty()) return nullptr;
    ++opened;
    return reinterpret_cast<HDC>(static_cast<uintptr_t>(Named(devMode ? devNames : nullptr) + 1));
  }
  DeviceFigures Figures(HDC dc) override { return printers_[reinterpret_cast<uintptr_t>(dc) - 1].figures; }
  void Close(HDC dc) override { closed += dc != nullptr; }

  int opened = 0;
  int closed = 0;

 private:
  size_t Named(HGLOBAL devNames) const {
    auto* block = devNames ? static_cast<const uint8_t*>(GlobalLock(devNames)) : nullptr;
    SetupDeviceNames names;
    std::string device;
    if (block && ReadDeviceNamesBlock(block, static_cast<uint32_t>(GlobalSize(devNames)), &names))
      device.assign(reinterpret_cast<const char*>(names.device.data), names.device.size);
    if (block) GlobalUnlock(devNames);
    for (size_t i = 0; i < printers_.size(); ++i)
      if (printers_[i].device == device) return i;
    return 0;
  }

  std::vector<MadeUpPrinter> printers_;
  PrinterDevices* previous_;
};

// Figures of a printer: its paper and printable area in pixels, the offset
// of that area, and its pixels per inch.
inline DeviceFigures Figures(int32_t paperWidth, int32_t paperHeight, int32_t offsetX, int32_t offsetY,
                             int32_t printableWidth, int32_t printableHeight, int32_t dpi) {
  DeviceFigures f;
  f.physicalWidth = paperWidth, f.physicalHeight = paperHeight;
  f.physicalOffsetX = offsetX, f.physicalOffsetY = offsetY;
  f.horzRes = printableWidth, f.vertRes = printableHeight;
  f.logPixelsX = f.logPixelsY = dpi;
  return f;
}

// The bytes of a device mode whose driver keeps `extra` bytes after it.
inline std::string DevModeBytes(const DEVMODEA& mode, const std::string& extra = "") {
  std::string bytes(reinterpret_cast<const char*>(&mode), mode.dmSize);
  return bytes + extra;
}

inline DEVMODEA PlainDevMode(const char* device) {
  DEVMODEA mode = {};
  std::strncpy(reinterpret_cast<char*>(mode.dmDeviceName), device, sizeof mode.dmDeviceName - 1);
  mode.dmSize = sizeof mode;
  return mode;
}

// The bytes of a block.
inline std::string BlockBytes(HGLOBAL block) {
  if (!block) return "";
  auto* bytes = static_cast<const char*>(GlobalLock(block));
  std::string copy(bytes, GlobalSize(block));
  GlobalUnlock(block);
  return copy;
}

// The session's PDF queue writes each job to <folder>/<job name>.pdf; empty
// when the session has no queue.
std::string PrintedFolder();
// Removes the PDFs of the job name and its repeats (name-<job>.pdf).
void RemovePrintedPdfs(const std::string& jobName);
// The Unix paths of the job name's PDFs once `count` of them are complete,
// oldest first (empty after 30 seconds without them).
std::vector<std::string> WaitForPrintedPdfs(const std::string& jobName, size_t count = 1);
// The pages of a PDF at `dpi` pixels per inch, rendered by pdftoppm.
std::vector<PixelImage> PdfPages(const std::string& pdf, int32_t dpi = 72);
