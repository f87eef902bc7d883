#pragma once
// The drop target learns of the drag this process runs, and shares the private drag string, through this header.
#include <cstdint>

#include "strings/classic/StringRecord.h"

struct RuntimeObject;
class WindowPane;

// The DragItem this process is dragging now (borrowed; it lives until the
// drag loop returns), nil when no drag of its own runs.
RuntimeObject* OwnDragItem();
// The drag start marks its item for the length of the drag loop (nil after).
void SetOwnDragItem(RuntimeObject* item);

// Where the own drag's item rectangles were last moved to, in the client
// coordinates of the window under the cursor. The drag start records it in
// the source window; the drop target records it at its first DragEnter when
// nothing is recorded and shifts its y by the change of band height when the
// cursor enters another window.
struct OwnDragPoint {
  bool recorded;
  int32_t x;
  int32_t y;
};
OwnDragPoint& OwnDragLastPoint();

// Moves every outlined item of the own drag by the cursor's move since the
// last point, in the client coordinates of the window under the cursor; does
// nothing without an own drag or a window.
void MoveItemRects(WindowPane* targetWindow, int32_t screenX, int32_t screenY);

// Set by the drop source when the button goes up inside the drag loop; the
// mouse handling takes it to know that the up was eaten there.
void SetDropReleased();
bool TakeDropReleased();

// The slot through which the private 0x200 format carries Mac data: four
// bytes of type, then the data.
void SetPrivateDragString(const MORVstring& text);
MORVstring GetPrivateDragString();
