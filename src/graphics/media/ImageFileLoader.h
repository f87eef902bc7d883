#pragma once
// The media service reads picture files into pixel surfaces through this header.
#include "strings/classic/StringRecord.h"

class Drawable;

// A 32-bit surface with the first image of the file at the path, its alpha
// below 255 split off into a mask (255 minus alpha, black where opaque), read
// by GDI+, else by OLE's picture loader; nil when neither reads a bitmap
// from it. The caller owns the one use.
Drawable* LoadImageFileAsDrawable(const MORVstring& path);
// The OLE half alone: a surface of the bitmap's depth, or nil for anything
// but a bitmap.
Drawable* LoadImageFileWithOle(const MORVstring& path);
