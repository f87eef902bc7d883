#pragma once
// The media service reads picture files and image bytes into pixel surfaces through this header.
#include "strings/classic/StringRecord.h"

class Drawable;

// A 32-bit surface with the first image of the file at the path, its alpha
// below 255 split off into a mask (255 minus alpha, black where opaque), read
// by GDI+, else by OLE's picture loader; nil when neither reads a bitmap
// from it. The further frames of a GIF or pages of a TIFF follow it in its
// image list. The caller owns the one use.
Drawable* LoadImageFileAsDrawable(const MORVstring& path);
// The images of an icon or cursor file, each at its depth with its mask,
// the first carrying the others in its image list; nil for any other file.
Drawable* LoadIconFileAsDrawable(const MORVstring& path);
// The bytes of an image file decoded by the imaging codecs as
// LoadImageFileAsDrawable reads a file, every frame in the image list; nil
// when they decode to nothing. Nothing past `size` is read.
Drawable* SurfaceFromBytes(const void* data, uint32_t size);
// The OLE half alone: a surface of the bitmap's depth, or nil for anything
// but a bitmap.
Drawable* LoadImageFileWithOle(const MORVstring& path);
