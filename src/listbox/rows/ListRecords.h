#pragma once
// The records of a list's rows and cells; the list pane, its drawing and its
// exports reach rows and cells through this header.
#include <cstddef>
#include <cstdint>
#include <new>

#include "core/memory/SmallBlocks.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

constexpr uint16_t kPlainRow = 0xFFFF;
constexpr uint16_t kCollapsedFolder = 0;
constexpr uint16_t kExpandedFolder = 1;

enum CellStyleBits : uint8_t { kCellBold = 1, kCellItalic = 2, kCellUnderline = 4 };
constexpr uint8_t kCheckBoxCell = 2;
// Cells edited in place by a single-line and a multi-line editor.
constexpr uint8_t kSingleLineCell = 3;
constexpr uint8_t kMultiLineCell = 4;

// Lists make and drop rows and cells by the thousand, so both take small
// blocks rather than the C heap; they are made with new (std::nothrow).
class SmallBlockRecord {
 public:
  static void* operator new(size_t size, const std::nothrow_t&) noexcept { return SmallBlockAlloc(size); }
  static void operator delete(void* block) { SmallBlockFree(block); }
};

// Cells exist only for columns given a value or an attribute.
class ListCell : public SmallBlockRecord {
 public:
  explicit ListCell(uint8_t column) : column(column) {}
  ListCell(const ListCell&) = delete;
  ListCell& operator=(const ListCell&) = delete;
  // Drops the picture and the tag.
  virtual ~ListCell();

  ListCell* next = nullptr;
  uint8_t style = 0;  // CellStyleBits
  MORVstring text;
  RuntimeObject* picture = nullptr;  // one reference; column 0's is the row picture
  uint8_t column;
  uint8_t type = 0;  // 0 the column's type
  int32_t checkState = 0;  // 0 unchecked, 1 checked, 2 indeterminate
  int32_t alignment = 0;
  int32_t alignmentOffset = 0;
  int16_t textSize = 0;
  int16_t bounds[4] = {-1, -1, -1, -1};  // top, left, bottom, right of the laid-out text
  RuntimeObject* tag = nullptr;  // one reference
  MORVstring helpTag;
  int32_t borderTop = 0, borderLeft = 0, borderBottom = 0, borderRight = 0;
};

class ListRow : public SmallBlockRecord {
 public:
  ListRow(ListCell* cells, int16_t depth, uint16_t expandState)
      : expandState(expandState), depth(depth), cells(cells) {}
  ListRow(const ListRow&) = delete;
  ListRow& operator=(const ListRow&) = delete;
  // Deletes the cells and drops the tag.
  virtual ~ListRow();

  // The cell of that column, or nil.
  ListCell* Cell(int32_t column) const;
  // The cell of that column, appended after the last cell when missing.
  ListCell* CellMade(int32_t column);
  // A tag or a picture, whose release the program may see.
  bool HoldsObjects() const;

  uint16_t expandState;
  int16_t depth;
  ListCell* cells;
  RuntimeObject* tag = nullptr;  // one reference
};

// Stores a counted object in a field that holds one reference.
void ReplaceHeldObject(RuntimeObject*& field, RuntimeObject* object);
