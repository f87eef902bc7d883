#pragma once
// The drop code turns what other programs deliver into DragItems through this header.
#include "core/win32/ComHeaders.h"
#include <shellapi.h>

#include <cstdint>

struct RuntimeObject;
class SubPane;

// The private formats other programs of this framework deliver.
constexpr CLIPFORMAT kMacDragFormat = 0x200;    // four-byte type, then the bytes
constexpr CLIPFORMAT kFolderDragFormat = 0x210;  // a folder entry without item

// A new DragItem filled from another program's data object, its first item
// current, or nil when nothing could be asked of it. (x, y) is the cursor in
// the target window's client coordinates: dropped files are placed there.
RuntimeObject* DragItemFromDataObject(IDataObject* data, int32_t x, int32_t y);
// A new DragItem with one item per dropped file that the pane accepts, or nil.
RuntimeObject* DragItemFromDroppedFiles(SubPane* pane, HDROP drop);
