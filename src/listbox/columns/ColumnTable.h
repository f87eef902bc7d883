#pragma once
// The list pane's 64 column records and their layout; the list pane, its
// header and the ListColumn exports work on columns through this header.
#include <cstdint>

#include "listbox/columns/WidthExpression.h"
#include "strings/classic/StringRecord.h"

struct ListColumnRecord {
  uint8_t widthExpressionStale = 0;  // the width was set directly; the expression follows it on the next read
  uint8_t minWidthExpressionStale = 0;
  uint8_t maxWidthExpressionStale = 0;
  uint8_t userResizable = 0;
  MORVstring widthExpression;  // empty weighs as "*"
  MORVstring minWidthExpression;
  MORVstring maxWidthExpression;
  int32_t width = 0;
  int32_t minWidth = 0;
  int32_t maxWidth = -1;  // -1 none
  int32_t left = 0;
  int32_t right = 0;
  int32_t alignment = 0;
  int32_t alignmentOffset = 0;
  int32_t headerType = 0;  // only type 0 can be pressed in the header
};

enum class WidthLimit : int32_t { None = 0, Lower = 1, Upper = 2 };

class ColumnTable {
 public:
  static constexpr int32_t kMaxColumns = 64;

  explicit ColumnTable(int32_t firstWidth);
  virtual ~ColumnTable() = default;

  int32_t ColumnCount() const { return columnCount_; }
  void StoreColumnCount(int32_t count) { columnCount_ = count; }
  // Records 0-63; the one at the count (below 64) is the filler right of the last column.
  ListColumnRecord& Record(int32_t column) { return columns_[column]; }
  const ListColumnRecord& Record(int32_t column) const { return columns_[column]; }

  // Rebuilt from the actual pixels first when a direct width made them stale.
  MORVstring GetWidthExpression(int32_t column);
  MORVstring GetMinWidthExpression(int32_t column);
  MORVstring GetMaxWidthExpression(int32_t column);
  // False, with UnsupportedFormatException raised, for a text they refuse.
  bool SetWidthExpression(int32_t column, const MORVstring& expression);
  bool SetMinWidthExpression(int32_t column, const MORVstring& expression) {
    return SetLimitExpression(column, expression, false);
  }
  bool SetMaxWidthExpression(int32_t column, const MORVstring& expression) {
    return SetLimitExpression(column, expression, true);
  }

  void ComputeColumnWidths();
  void ComputeColumnPositions();
  // A divider drag or WidthActual; among star columns the next column gives way.
  void SetActualColumnWidth(int32_t column, int32_t width, bool notify);
  // Clamps a width proposed while dragging the column's divider.
  WidthLimit ConstrainColumnResize(int32_t column, int32_t& width, int32_t mouseX);

  // Column -1 joins or splits them at Tabs; an empty heading reads as its index.
  MORVstring GetHeading(int32_t column) const;
  void SetHeading(int32_t column, const MORVstring& text);

  double StarTotal() const { return starTotal_; }
  int32_t LastStarWidth() const { return lastStarWidth_; }
  int32_t ScrollX() const { return scrollX_; }
  void StoreScrollX(int32_t pixels) { scrollX_ = pixels; }
  int32_t SortColumn() const { return sortColumn_; }
  void StoreSortColumn(int32_t column) { sortColumn_ = column; }
  int32_t SortDirection(int32_t column) const { return sortDirection_[column]; }
  void StoreSortDirection(int32_t column, int32_t direction) { sortDirection_[column] = direction; }

 protected:
  // The list rectangle's left and right edges.
  virtual void ListSpan(int32_t& left, int32_t& right) = 0;
  // The positions moved: the pane updates its shown header.
  virtual void PositionsChanged() {}
  // SetActualColumnWidth with notify.
  virtual void ColumnLayoutChanged(int32_t column) {}
  // After ComputeColumnWidths: the list pane updates its horizontal bar.
  virtual void WidthsComputed() {}
  virtual void HeadingsChanged() {}

 private:
  int32_t ListWidth();
  bool SetLimitExpression(int32_t column, const MORVstring& expression, bool maximum);
  MORVstring RebuiltExpression(const MORVstring& expression, int32_t actual, const char* starForm);
  void ShareStarWidth(int32_t remaining);
  void RebuildStarRatios();

  ListColumnRecord columns_[kMaxColumns];
  MORVstring headings_[kMaxColumns];
  int32_t sortDirection_[kMaxColumns];
  int32_t columnCount_ = 1;
  int32_t lastStarWidth_ = 0;
  int32_t scrollX_ = 0;
  int32_t sortColumn_ = 0;
  double starTotal_ = 0.0;
};

// The kind and number of a stored expression.
WidthExpression ParsedExpression(const MORVstring& expression);
