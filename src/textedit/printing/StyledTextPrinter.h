#pragma once
// Text panes make StyledTextPrinters, and compiled code draws with them, through this header.
#include <cstdint>

#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "textedit/printing/BlockFormatter.h"
#include "textedit/printing/BlockGeometry.h"

// The assertion reports of the printer name this source.
constexpr char kStyledPrinterSource[] = "Common\\Win32\\win32EditControl";

// A printer that draws the formatter's text into the Graphics object in
// blocks `width` pixels wide, from the first character on; nil after the
// report of a nil Graphics or of a program without the class.
RuntimeObject* NewStyledTextPrinter(RuntimeObject* graphics, int32_t width, BlockFormatter* formatter);

// The next block at (x, y) of the surface, `height` pixels tall, on the
// device context: laid out and drawn by the formatter, the mapping mode and
// extents of the context kept. The printer reaches its end when the text is
// drawn, or when a block draws nothing more (one too small for the next
// line, or one outside the pane, which is not laid out at all).
void DrawStyledTextBlock(RuntimeObject* printer, HDC dc, const BlockSurface& surface, int32_t x, int32_t y,
                         int32_t height);

QV_EXPORT void styledPrinterDrawBlock(RuntimeObject* printer, int32_t x, int32_t y, int32_t height);
QV_EXPORT uint8_t styledPrinterEOF(RuntimeObject* printer);
QV_EXPORT void styledPrinterWidthSetter(RuntimeObject* printer, int32_t unread, int32_t width);
// StyledTextPrinterWidthGetter shares StyleRunTextColorGetter's body: the
// word at the same place.
