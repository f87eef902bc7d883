#pragma once
// The Windows version, locale and screen facts that every layer asks for come through this header.
#include <cstdint>

bool IsWindowsVistaOrLater();
// The GDI character set of the user locale's default ANSI code page.
int32_t UserDefaultCharset();
// Between screen pixels and HIMETRIC units (0.01 mm) at the screen's resolution.
void HimetricPixelConvert(bool toHimetric, int32_t* x, int32_t* y);
