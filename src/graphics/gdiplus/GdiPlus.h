#pragma once
// The GDI+ port, the GDI+ surface and the media service start GDI+ and reach
// its flat API through this header.
#include <windows.h>
// The lean Windows headers leave out the property types GDI+ needs.
#include <objidl.h>

#include <gdiplus.h>
// objbase.h defines "interface" as a macro, which the object headers use as a field name.
#undef interface

namespace gdip = Gdiplus::DllExports;
using Gdiplus::GpBitmap;
using Gdiplus::GpGraphics;
using Gdiplus::GpImage;
using Gdiplus::GpImageAttributes;
using Gdiplus::GpStatus;

// Starts GDI+ for the process on first use, with one token that is never
// given back; false when it cannot start.
bool EnsureGdiPlusStarted();

// Image attributes that scale every alpha by the opacity (kept within 0 to
// 1); nil when none can be made. The caller disposes of them.
GpImageAttributes* NewOpacityAttributes(float opacity);
