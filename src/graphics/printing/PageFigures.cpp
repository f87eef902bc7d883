/*
 * Converts device pixels and page setup margins into logical units, with the record's resolution
 * as the number of units per inch on an axis. Pixels are scaled by resolution over the device's
 * pixels per inch and margins by resolution over 2540, both through one division that tolerates a
 * zero divisor. A print job works out its margins first and passes them to the page rectangle,
 * while the information query builds its own spans from the same inputs. No state is kept between
 * calls.
 */
#include "graphics/printing/PageFigures.h"

#include <algorithm>

#include "core/exceptions/Assert.h"

namespace {

constexpr AssertionSite kDivisionByZero = {"WinPrinter", 106};
constexpr AssertionSite kUnknownInfoIndex = {"WinPrinter", 1326};

constexpr int32_t kHundredthsOfMillimetresPerInch = 2540;

// The page setup's margins; without one, none.
RECT SetupMargins(const WinPrinter& record) { return record.hasPageSetup ? record.pageSetup.rtMargin : RECT{}; }

// A margin of 1270 at a resolution of 72 gives 72 * 1270 / 2540 = 36 units, half an inch.
int32_t FromMargin(int32_t resolution, int32_t margin) {
  return PrinterMulDiv(resolution, margin, kHundredthsOfMillimetresPerInch);
}

// Device pixels across and down as logical units.
int32_t Across(const WinPrinter& record, const DeviceFigures& figures, int32_t pixels) {
  return PrinterMulDiv(pixels, record.horizontalResolution, figures.logPixelsX);
}
int32_t Down(const WinPrinter& record, const DeviceFigures& figures, int32_t pixels) {
  return PrinterMulDiv(pixels, record.verticalResolution, figures.logPixelsY);
}

struct PrintableSpan {
  int32_t page, before, after;
};

// Along one axis: the paper, and the margins at least as wide as what the
// printer cannot reach.
PrintableSpan Span(int32_t page, int32_t margin, int32_t offset, int32_t printable, int32_t marginAfter) {
  PrintableSpan span;
  span.page = page;
  span.before = std::max(margin, offset);
  // Of the unreachable width, only what `before` has not used up goes to `after`. With a page of
  // 612, 576 printable, an offset of 18 and no margins, both come to 18.
  span.after = std::max(marginAfter, page - printable - span.before);
  return span;
}

PrintableSpan AcrossSpan(const WinPrinter& record, const DeviceFigures& figures) {
  RECT margins = SetupMargins(record);
  int32_t resolution = record.horizontalResolution;
  return Span(Across(record, figures, figures.physicalWidth), FromMargin(resolution, margins.left),
              Across(record, figures, figures.physicalOffsetX), Across(record, figures, figures.horzRes),
              FromMargin(resolution, margins.right));
}

PrintableSpan DownSpan(const WinPrinter& record, const DeviceFigures& figures) {
  RECT margins = SetupMargins(record);
  int32_t resolution = record.verticalResolution;
  return Span(Down(record, figures, figures.physicalHeight), FromMargin(resolution, margins.top),
              Down(record, figures, figures.physicalOffsetY), Down(record, figures, figures.vertRes),
              FromMargin(resolution, margins.bottom));
}

}  // namespace

int32_t PrinterMulDiv(int32_t number, int32_t numerator, int32_t denominator) {
  // MulDiv multiplies in 64 bits and rounds to the nearest integer, so large pixel counts do not
  // overflow on the way; a result that does not fit in 32 bits comes back as -1.
  if (denominator != 0) return MulDiv(number, numerator, denominator);
  AssertFailedAt(kDivisionByZero, "0",
                 "Something is wrong with the printer device context, I was trying to divide by 0");
  return 0;
}

PageMargins PrinterMargins(const WinPrinter& record, const DeviceFigures& figures) {
  RECT margins = SetupMargins(record);
  int32_t hres = record.horizontalResolution, vres = record.verticalResolution;
  PageMargins result;
  result.left = FromMargin(hres, margins.left);
  result.top = FromMargin(vres, margins.top);
  result.right = FromMargin(hres, margins.right);
  result.bottom = FromMargin(vres, margins.bottom);
  // What the left or top margin leaves of the unprintable width or height;
  // never less than nothing, so the page stays on the paper.
  if (result.right == 0)
    result.right = std::max(0, PrinterMulDiv(hres, figures.physicalWidth, figures.logPixelsX) - result.left -
                                   PrinterMulDiv(hres, figures.horzRes, figures.logPixelsX));
  // The test is on the converted margin, so a tiny one that rounds to 0 is replaced too. For a
  // paper height of 792 with 756 printable, a top of 18 leaves a bottom of 18, and a top of 54
  // leaves 0.
  if (result.bottom == 0)
    result.bottom = std::max(0, PrinterMulDiv(vres, figures.physicalHeight, figures.logPixelsY) -
                                    PrinterMulDiv(vres, figures.vertRes, figures.logPixelsY) - result.top);
  return result;
}

Rect16 PrinterPageRect(const WinPrinter& record, const DeviceFigures& figures, const PageMargins& margins) {
  PageExtent paper = PrinterWindowExtent(record.horizontalResolution, record.verticalResolution, figures);
  // Paper of 612 by 792 with margins of 36 gives top 36, left 36, bottom 756, right 576. The edges
  // are stored in 16 bits, so they have to stay within 32767 units.
  return MakeRect16(margins.top, margins.left, paper.height - margins.bottom, paper.width - margins.right);
}

PageExtent PrinterWindowExtent(int32_t horizontalResolution, int32_t verticalResolution, const DeviceFigures& figures) {
  return {PrinterMulDiv(figures.physicalWidth, horizontalResolution, figures.logPixelsX),
          PrinterMulDiv(figures.physicalHeight, verticalResolution, figures.logPixelsY)};
}

int32_t PrinterInfo(const WinPrinter& record, const DeviceFigures* figures, int32_t index) {
  // These answers need no device figures, so they work even when `figures` is null.
  switch (index) {
    case 0: return record.verticalResolution;
    case 1: return record.horizontalResolution;
    case 2:
    case 3: return 0;
    case 10: return record.maxVerticalResolution;
    case 11: return record.maxHorizontalResolution;
    default: break;
  }
  if (index < 4 || index > 9) {
    AssertFailedAt(kUnknownInfoIndex, "0", "Someone passed in a bogus value for getting printer information");
    return 0;
  }
  if (!figures) return 0;
  // Even indexes go across and odd ones down, so 4 is the printable width and 5 the height.
  // Indexes 0 and 1 are the other way round: vertical first.
  PrintableSpan span = index % 2 == 0 ? AcrossSpan(record, *figures) : DownSpan(record, *figures);
  switch (index) {
    case 4:
    case 5: return span.page - span.after - span.before;
    case 6:
    // The paper's corner as seen from the printable area's: a leading span of 18 answers -18.
    case 7: return -span.before;
    default: return span.page;
  }
}
