#pragma once
// Compiled code starts a drag of a DragItem through this header.
#include <windows.h>
#include <shobjidl.h>
// The shell headers define "interface", which object headers use as a name.
#undef interface

#include <cstdint>

#include "core/Export.h"

struct RuntimeObject;

// The image of an item's outlines: white where nothing is drawn (the colour
// key), each outlined item framed in black relative to their union's corner,
// the offset the cursor's distance from that corner; (cursorX, cursorY) is in
// the source window's client coordinates, bandHeight that window's toolbar
// band. False, and no bitmap, when no item has an outline of positive size.
bool OutlineDragImage(RuntimeObject* item, int32_t cursorX, int32_t cursorY, int32_t bandHeight,
                      SHDRAGIMAGE* image);

// Runs the platform's drag loop over the item until it is dropped or cancelled.
void DragItemDoDragDrop(RuntimeObject* item);

QV_EXPORT void DragItemDrag(RuntimeObject* item);
