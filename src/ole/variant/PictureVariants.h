#pragma once
// Pictures cross to COM as OLE picture objects through this header.
#include "core/win32/ComHeaders.h"

#include "values/variant/VariantBoxes.h"

// A pixel Picture as VT_DISPATCH holding a new OLE picture object of a copy
// of its image; out stays VT_EMPTY when none can be made.
void PictureToComVariant(RuntimeObject* picture, VARIANT* out);
// A new Picture with a copy of a bitmap picture's image; nil for other picture
// kinds and when the image cannot be copied.
Variant PictureFromIPicture(IPicture* picture);
