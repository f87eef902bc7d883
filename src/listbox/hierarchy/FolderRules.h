#pragma once
// The rules of folder rows, which read only row depths and a few pixels: the
// list pane's folders and the tests use them through this header.
#include <cstdint>

// The rows as the rules see them: a count and each row's depth.
class FolderDepths {
 public:
  virtual ~FolderDepths() = default;
  virtual int32_t Count() const = 0;
  virtual int16_t Depth(int32_t row) const = 0;
};

// The first index after the rows that follow row deeper than it.
int32_t SubtreeEnd(const FolderDepths& rows, int32_t row);

// Where a row the application adds goes: while a folder opens, last among
// its children one level deeper; otherwise appended at the top level.
struct NewRowPlace {
  bool append;
  int32_t index;  // when not appended
  int16_t depth;
};
NewRowPlace PlaceNewRow(const FolderDepths& rows, int32_t expandDepth, int32_t expandingRow);

// The 12-pixel disclosure box of a folder row, relative to its row's
// rectangle; column0Left is column 0's left edge there.
struct FolderBox {
  int32_t left, top, right, bottom;
};
constexpr int32_t kFolderIndent = 12;
FolderBox DisclosureBox(int16_t depth, int32_t column0Left, int32_t rowHeight);
// Left and top inclusive, right and bottom exclusive.
bool InDisclosureBox(const FolderBox& box, int32_t x, int32_t y);

enum class FolderKey { None, Collapse, Expand };
// The left arrow (0x1C) collapses and the right arrow (0x1D) expands the
// first selected row of a hierarchical list.
FolderKey FolderKeyFor(uint32_t character, bool hierarchical, bool hasSelection);
