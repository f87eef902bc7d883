#pragma once
// Printing reaches printers' device and information contexts through this
// header: the system's, or made-up printers that tests put in their place.
#include <windows.h>

#include <cstdint>

// The device capabilities that page figures are made of.
struct DeviceFigures {
  int32_t physicalWidth = 0, physicalHeight = 0;    // the paper, in device pixels
  int32_t physicalOffsetX = 0, physicalOffsetY = 0;  // of the printable area
  int32_t horzRes = 0, vertRes = 0;                  // the printable area
  int32_t logPixelsX = 0, logPixelsY = 0;            // pixels per inch
};

enum class ContextKind { kDevice, kInformation };

class PrinterDevices {
 public:
  virtual ~PrinterDevices() = default;
  // A context of the printer the blocks name with their device mode; with
  // either block missing, the default printer's. Nil when there is none.
  virtual HDC Open(ContextKind kind, HGLOBAL devMode, HGLOBAL devNames) = 0;
  virtual DeviceFigures Figures(HDC dc) = 0;
  virtual void Close(HDC dc) = 0;
};

// The system's printers unless tests put others in their place.
PrinterDevices* CurrentPrinterDevices();
// Gives back the previous ones; nil puts the system's back.
PrinterDevices* SetPrinterDevices(PrinterDevices* devices);
