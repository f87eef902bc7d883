#include "listbox/hierarchy/FolderRules.h"

int32_t SubtreeEnd(const FolderDepths& rows, int32_t row) {
  int32_t i = row + 1;
  if (i >= rows.Count()) return i;
  int16_t depth = rows.Depth(row);
  while (i < rows.Count() && rows.Depth(i) > depth) ++i;
  return i;
}

NewRowPlace PlaceNewRow(const FolderDepths& rows, int32_t expandDepth, int32_t expandingRow) {
  if (expandDepth <= 0 || expandingRow < 0 || expandingRow >= rows.Count()) return {true, rows.Count(), 0};
  return {false, SubtreeEnd(rows, expandingRow), static_cast<int16_t>(rows.Depth(expandingRow) + 1)};
}

FolderBox DisclosureBox(int16_t depth, int32_t column0Left, int32_t rowHeight) {
  int32_t left = column0Left + kFolderIndent * depth + 4;
  int32_t top = (rowHeight - kFolderIndent) / 2;
  return {left, top, left + kFolderIndent, top + kFolderIndent};
}

bool InDisclosureBox(const FolderBox& box, int32_t x, int32_t y) {
  return x >= box.left && x < box.right && y >= box.top && y < box.bottom;
}

FolderKey FolderKeyFor(uint32_t character, bool hierarchical, bool hasSelection) {
  if (!hierarchical || !hasSelection) return FolderKey::None;
  if (character == 0x1C) return FolderKey::Collapse;
  if (character == 0x1D) return FolderKey::Expand;
  return FolderKey::None;
}
