#pragma once
// Print jobs and PrinterSetup's figures turn a printer's capabilities into
// page coordinates through this header.
#include <cstdint>

#include "graphics/port/Rect16.h"
#include "graphics/printing/PrinterDevices.h"
#include "graphics/printing/PrinterRecords.h"

// MulDiv as page figures use it: a zero divisor (a context that answered
// nothing) is reported and counts as 0.
int32_t PrinterMulDiv(int32_t number, int32_t numerator, int32_t denominator);

// The margins of the page in logical units: the page setup's, and where its
// right or bottom margin is 0, whatever the printer cannot print on.
struct PageMargins {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
};
PageMargins PrinterMargins(const WinPrinter& record, const DeviceFigures& figures);
// The page surface's bounds: the paper less the margins, in logical units
// from the paper's corner.
Rect16 PrinterPageRect(const WinPrinter& record, const DeviceFigures& figures, const PageMargins& margins);
// The window extent that makes one logical unit 1/resolution inch.
struct PageExtent {
  int32_t width = 0, height = 0;
};
PageExtent PrinterWindowExtent(int32_t horizontalResolution, int32_t verticalResolution, const DeviceFigures& figures);

// PrinterSetup's figure for an index: resolutions (0, 1), their caps (10,
// 11), the printable size (4, 5), the negated offsets of the printable area
// (6, 7) and the paper (8, 9), in logical units; 2 and 3 answer 0, and so do
// 4 to 9 without figures. Other indexes are reported and answer 0.
int32_t PrinterInfo(const WinPrinter& record, const DeviceFigures* figures, int32_t index);
