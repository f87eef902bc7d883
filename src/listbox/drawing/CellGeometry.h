#pragma once
// The list's drawing places borders and text in a cell through this
// header: plain arithmetic, tested on its own.
#include <cstdint>

// Cell border and grid-line styles: 0 takes the list's grid lines, 1 none,
// 2 thin dotted, 3 thin solid, 4 thick solid, 5 double.
enum BorderStyle : int32_t {
  kBorderDefault = 0,
  kBorderNone = 1,
  kBorderDotted = 2,
  kBorderThin = 3,
  kBorderThick = 4,
  kBorderDouble = 5
};

struct BorderPen {
  int32_t thickness;
  int32_t pattern;  // the port's pen pattern kinds: 0 solid, 1 dotted, 2 rows, 3 columns
  int32_t width;
  int32_t height;
};
// The pen of a style for a horizontal or a vertical line; styles outside
// the table draw nothing.
BorderPen PenOfBorder(int32_t style, bool horizontal);

// The style an edge is drawn in: the cell's own when it exists and is the
// larger, else the neighbour's touching edge when set, else the list's.
int32_t ResolveEdge(bool cellExists, int32_t own, int32_t neighbour, int32_t listDefault);

// Where the lines of a cell's four edges run: the cell rectangle moved up
// and left by each edge's half thickness (at least 1).
struct EdgeLines {
  int32_t top, left, bottom, right;
};
struct CellEdges {
  int32_t top, left, bottom, right;  // resolved styles
};
EdgeLines LinesOfEdges(int32_t top, int32_t left, int32_t bottom, int32_t right, const CellEdges& styles);

// Text and header alignments: 0 the column's (left when it has none), 1
// left, 2 centre, 3 right, 4 decimal.
enum CellAlignment : int32_t { kCellAlignDefault = 0, kCellAlignLeft = 1, kCellAlignCentre = 2,
                               kCellAlignRight = 3, kCellAlignDecimal = 4 };

// What the text's x needs: the text rectangle's width, the alignment and
// its offset, the text's width and, for decimal alignment, the widths of
// the text before the separator and before the separator's last byte
// (separatorAt -1 when the text has none).
struct TextPlacement {
  int32_t rectWidth;
  int32_t alignment;
  int32_t offset;
  int32_t textWidth;
  int32_t separatorAt;
  int32_t widthBeforeSeparator;
  int32_t widthBeforeSeparatorEnd;
};
struct PlacedText {
  int32_t x;  // from the rectangle's left, never below -4
  bool ellipsis;  // false when a decimal text is drawn whole
};
PlacedText PlaceText(const TextPlacement& placement);
