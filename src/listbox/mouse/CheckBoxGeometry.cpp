#include "listbox/mouse/CheckBoxGeometry.h"

#include <algorithm>

#include "listbox/hierarchy/FolderRules.h"

CheckBoxBox CheckBoxRectFor(const CheckBoxPlace& place) {
  int32_t left = place.cellLeft + 4;
  if (place.hierarchicalColumn0)
    left = place.hasRecord ? place.column0Left + kFolderIndent * place.depth + 20 : place.cellLeft + 20;
  int32_t size = std::min(place.rowHeight, 20);
  int32_t mid = place.cellTop + (place.rowHeight - size) / 2;
  int32_t top = mid + 1, bottom = mid - 1 + size;
  return {left, top, left + (bottom - top), bottom};
}

bool TogglesCheckBox(const CheckBoxBox& box, int32_t x, int32_t y) {
  return x >= box.left && x < box.left + 16 && y >= box.top && y < box.bottom;
}

int32_t ToggledCheckState(int32_t state) { return state == 0 ? 1 : 0; }
