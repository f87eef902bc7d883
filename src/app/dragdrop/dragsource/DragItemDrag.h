#pragma once
// Compiled code starts a drag of a DragItem through this header.
#include <windows.h>
#include <shobjidl.h>
// The shell headers define "interface", which object headers use as a name.
#undef interface

#include <cstdint>

#include "core/Export.h"

struct RuntimeObject;

// The drag image of an item, for the cursor in the source window's client
// coordinates and that window's toolbar band. With a drag picture: the
// picture, no colour key, the offset the cursor's distance from the current
// item's corner. Else the outlines: white (the colour key) with each
// outlined item framed in black relative to their union's corner, the
// offset the cursor's distance from that corner; false, and no bitmap, when
// no item has an outline of positive size. The caller owns the bitmap.
bool DragImageFor(RuntimeObject* item, POINT cursor, int32_t bandHeight, SHDRAGIMAGE* image);

// Runs the platform's drag loop over the item until it is dropped or cancelled.
void DragItemDoDragDrop(RuntimeObject* item);

QV_EXPORT void DragItemDrag(RuntimeObject* item);
