#pragma once
// Page and tab panels find the strips that a move or resize uncovers or covers through this header.
#include <cstdint>

#include "graphics/port/Rect16.h"

// The change of a panel's rectangle: `now` is the new one, dw and dh its
// right and bottom edges' moves.
struct PanelMove {
  Rect16 now;
  int32_t dw, dh;
  bool leftChanged, topChanged;
};
PanelMove PanelMoveOf(const Rect16& old, const Rect16& now);

// Between the old and the new right edge, as high as the new rectangle.
Rect16 RightEdgeStrip(const PanelMove& move);
// The same widened by `widen` to both sides: all zeros when that inverts it.
Rect16 WidenAcross(Rect16 strip, int32_t widen);
// A strip stretched up to the old top when the panel grew taller, or down
// to the old bottom when it shrank.
Rect16 ReachOldHeight(Rect16 strip, const PanelMove& move);
// Between the old and the new bottom edge, `widen` more above and below
// (all zeros when that inverts it), then out to the old right edge when the
// panel got narrower.
Rect16 BottomEdgeStrip(const PanelMove& move, int32_t widen);
// The bottom edge's second rectangle: the strip above the new top when the
// panel grew taller and moved down, the uncovered bottom strip when it
// shrank; false otherwise.
bool SecondBottomStrip(const PanelMove& move, Rect16* strip);
