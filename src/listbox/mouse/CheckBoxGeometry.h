#pragma once
// Where a check-box cell's box lies and which presses toggle it: the list's
// clicks and drawing use this header.
#include <cstdint>

struct CheckBoxBox {
  int32_t left, top, right, bottom;
};

// The box of a cell whose rectangle starts at (cellLeft, cellTop), rowHeight
// high. Column 0 of a hierarchical list starts it after the row's indent and
// disclosure box (or 20 pixels in without a row record).
struct CheckBoxPlace {
  int32_t cellLeft, cellTop, rowHeight;
  bool hierarchicalColumn0;
  bool hasRecord;
  int32_t column0Left;
  int16_t depth;
};
CheckBoxBox CheckBoxRectFor(const CheckBoxPlace& place);

// Presses toggle within 16 pixels of the box's left edge (left and top inclusive).
bool TogglesCheckBox(const CheckBoxBox& box, int32_t x, int32_t y);

// 0 becomes 1; checked and indeterminate become 0.
int32_t ToggledCheckState(int32_t state);
