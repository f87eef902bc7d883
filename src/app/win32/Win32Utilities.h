#pragma once
// The small Windows helpers that the window, menu and graphics code share.
#include <windows.h>

#include <cstdint>

#include "strings/classic/StringRecord.h"

class SubPane;

bool IsWindowsVistaOrLater();
// The GDI character set of the user locale's default ANSI code page.
int32_t UserDefaultCharset();
// Between screen pixels and HIMETRIC units (0.01 mm) at the screen's resolution.
void HimetricPixelConvert(bool toHimetric, int32_t* x, int32_t* y);
// Blits a packed DIB in global memory from the source rectangle to the
// destination rectangle, stretching when their sizes differ; the
// blit's result, or 0 when there was nothing to draw.
int32_t DrawPackedDIB(HDC dc, const RECT& destination, HGLOBAL dib, const RECT& source, HPALETTE palette);
// Blits a bitmap the same way through a memory DC of its own; 0 when there
// was nothing to draw.
int32_t DrawBitmapHandle(HDC dc, const RECT& destination, HBITMAP bitmap, const RECT& source, HPALETTE palette);
// The rows of a packed DIB (core or info header) when a block of that size
// holds its whole header, colour table and rows; null otherwise.
const uint8_t* DibBits(const BITMAPINFOHEADER* header, SIZE_T blockSize);
int32_t DibHeight(const BITMAPINFOHEADER* header);
// The upper-cased character after the caption's last single "&", or 0.
char MnemonicKey(MORVstring caption);
// The WM_SETCURSOR decision for a screen point over the pane: true when a
// cursor other than the system's `cursorId` was set.
bool SetCursorForPane(SubPane* pane, LPCSTR cursorId, int32_t y, int32_t x);
// The framework's key code of a virtual key.
int32_t VirtualKeyToKeyCode(uint32_t virtualKey, bool shifted);
// The ANSI text of UTF-16, in the system encoding; empty when it cannot be converted.
MORVstring AnsiStringFromWide(const wchar_t* text);
// The system's text for the calling thread's last error, or empty.
MORVstring SystemErrorText();
