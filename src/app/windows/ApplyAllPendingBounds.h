#pragma once
// The main loop lets the window panes apply their pending bounds through this header.

// Moves, sizes and shows the window panes whose bounds changed since the last
// iteration.
void ApplyAllPendingBounds();
