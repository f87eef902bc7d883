#pragma once
// The window drop targets hand OLE's drag calls to the panes through this header.
#include "core/win32/ComHeaders.h"

#include <cstdint>

class WindowPane;

// One drag at a time, process-wide. Each takes the effect as fixed from the
// keys and may narrow it to DROPEFFECT_NONE; points are on the screen.
// Enter reads the data object into the drag's DragItem and offers it to the
// window; Over finds the pane under the point that takes it and runs that
// pane's DragEnter, DragOver and DragExit; Drop delivers it to that pane.
HRESULT DropTargetEnter(WindowPane* window, IDataObject* data, DWORD* effect, int32_t screenX, int32_t screenY);
HRESULT DropTargetOver(DWORD* effect, int32_t screenX, int32_t screenY);
void DropTargetLeave();
HRESULT DropTargetDrop(IDataObject* data, DWORD* effect, int32_t screenX, int32_t screenY);

// The DragItem action of an OLE effect: 1 copy, 2 move, 3 link, else 0.
int32_t DropActionForEffect(DWORD effect);
