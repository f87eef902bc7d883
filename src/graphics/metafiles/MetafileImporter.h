#pragma once
// The media service reads vector pictures out of metafiles through this header.
#include <cstdint>

#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

// A new Group2D of the shapes of an enhanced metafile (a path ending in
// ".emf" in any case), with one reference, and the width and height of the
// metafile's bounds; nil for a metafile that cannot be opened and for any
// other path (Windows metafiles, ".wmf", are not imported).
RuntimeObject* OpenVectorPictureFile(const MORVstring& path, int32_t* width, int32_t* height);
// The same for the metafile at the path whatever its name; the outputs are
// untouched when it cannot be opened.
RuntimeObject* ImportEnhancedMetafile(const MORVstring& path, int32_t* width, int32_t* height);
