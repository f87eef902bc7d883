#pragma once
// Pictures to the bytes of image files (JPEG, PNG, BMP, GIF, TIFF) through
// the Windows imaging codecs; databases write picture columns through this
// header and read them with the media service's PictureFromBytes.
#include <cstdint>

#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

// The picture's pixels encoded in the named format ("jpeg", "png", "bmp",
// "gif", "tiff"; case ignored; nil or empty is JPEG) with a quality from 0 to
// 100 (-1: the encoder's default); empty when it cannot be encoded.
MORVstring EncodePicture(RuntimeObject* picture, const MORVstring& format, int32_t quality);
