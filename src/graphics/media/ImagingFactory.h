#pragma once
// The media service and the database's picture values reach the Windows
// imaging codecs through this header.
#include <windows.h>
#include <wincodec.h>
// objbase.h defines "interface" as a macro, which the object headers use as a field name.
#undef interface

// The process's imaging factory, made on first use (OLE started first);
// nil when the codecs cannot be had.
IWICImagingFactory* ImagingFactory();
