#pragma once
// The font cache and the language's FontCount and Font reach the installed faces through this header.
#include <cstdint>

#include "core/Export.h"
#include "strings/classic/StringRecord.h"

// The GDI character set to ask for with a face: the user's default one when
// the face lists it (or is not installed), else the face's first.
int32_t CharSetForFontName(const MORVstring& name);

// The faces of the screen, in enumeration order, listed once per process.
QV_EXPORT int32_t getFontCount();
// The face name in UTF-8; OutOfBoundsException outside 0 .. count - 1.
QV_EXPORT StringRecord* getFontName(int32_t index);
