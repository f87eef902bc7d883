/*
 * Plain arithmetic without a port or any state: one half turns border styles into pens and line
 * positions, the other finds a text's x in its rectangle. LinesOfEdges expects styles that have
 * already been through ResolveEdge.
 */
#include "listbox/drawing/CellGeometry.h"

#include <algorithm>

BorderPen PenOfBorder(int32_t style, bool horizontal) {
  switch (style) {
    case kBorderDotted:
      return horizontal ? BorderPen{1, 1, 0, 0} : BorderPen{1, 1, 1, 1};
    case kBorderThin:
      return {1, 0, 1, 1};
    case kBorderThick:
      return {2, 0, 2, 2};
    case kBorderDouble:
      return {3, horizontal ? 2 : 3, 3, 3};
    default:
      return {0, 0, 0, 0};
  }
}

// An explicit none (1) beats an unset neighbour (0), so it hides the list's grid line instead of
// falling back to it.
int32_t ResolveEdge(bool cellExists, int32_t own, int32_t neighbour, int32_t listDefault) {
  if (!cellExists) return listDefault;
  if (own > neighbour) return own;
  return neighbour != 0 ? neighbour : listDefault;
}

namespace {

int32_t Half(int32_t style, bool horizontal) {
  // Adding 0.5 before the cut rounds halves up: thickness 1 gives 1, 2 gives 1, 3 gives 2.
  int32_t half = static_cast<int32_t>(PenOfBorder(style, horizontal).thickness * 0.5 + 0.5);
  return std::max(half, 1);
}

}  // namespace

EdgeLines LinesOfEdges(int32_t top, int32_t left, int32_t bottom, int32_t right, const CellEdges& styles) {
  return {top - Half(styles.top, true), left - Half(styles.left, false), bottom - Half(styles.bottom, true),
          right - Half(styles.right, false)};
}

PlacedText PlaceText(const TextPlacement& p) {
  int32_t avail = p.rectWidth - 5;
  int32_t x = p.offset;
  bool ellipsis = true;
  switch (p.alignment) {
    case kCellAlignCentre:
      x = p.offset + (avail - p.textWidth) / 2;
      break;
    case kCellAlignRight:
      x = p.offset + avail - p.textWidth;
      break;
    case kCellAlignDecimal:
      if (p.separatorAt < 0) {
        x = p.offset + avail - p.textWidth;
        break;
      }
      // The part before the separator ends at avail: width 60 with 30 before it gives x = 25.
      x = std::max(p.offset + avail - p.widthBeforeSeparator, -4);
      ellipsis = x + p.widthBeforeSeparatorEnd > p.rectWidth;
      break;
    default:
      break;
  }
  return {std::max(x, -4), ellipsis};
}
