#pragma once
// Pictures to and from the bytes of image files (JPEG, PNG, BMP, GIF, TIFF)
// through the Windows imaging codecs; databases read and write picture
// columns through this header.
#include <cstdint>

#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

// A new 32-bit Picture with one reference, or nil when the bytes hold no
// image the codecs read.
RuntimeObject* DecodePicture(const void* bytes, uint32_t size);
// The picture's pixels encoded in the named format ("jpeg", "png", "bmp",
// "gif", "tiff"; case ignored; nil or empty is JPEG) with a quality from 0 to
// 100 (-1: the encoder's default); empty when it cannot be encoded.
MORVstring EncodePicture(RuntimeObject* picture, const MORVstring& format, int32_t quality);
