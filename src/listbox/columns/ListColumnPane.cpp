/*
 * Puts the column table on a pane and keeps the header pane in step with it. The table asks for
 * the list's edges through ListSpan and reports moved positions and new headings, which end in
 * UpdateHeader; the column setters store into the record first, then go the same way. UpdateHeader
 * also turns headerVisible_ on, so the callers here test that flag first, or a hidden header would
 * appear.
 */
#include "listbox/columns/ListColumnPane.h"

#include <memory>
#include <new>

#include "app/themes/PlatformTraits.h"
#include "graphics/port/GraphicsPort.h"
#include "listbox/header/ListBoxHeaderPane.h"

namespace {

// One cache for every list: the last text size and the header height it gave.
struct HeaderHeightCache {
  bool valid = false;
  // Set while a height is being measured; a nested call then measures for itself instead of taking
  // the old entry.
  bool computing = false;
  float textSize = 0;
  int32_t height = 0;
};
HeaderHeightCache gHeaderHeight;

}  // namespace

ListColumnPane::ListColumnPane(SubPane* parent, int32_t panelIndex, PackedPoint topLeft, PackedPoint bottomRight)
    : SubPane(parent, false, panelIndex, MORVstring(), "QV_Pane", 0, 0, true, topLeft, bottomRight),
      ColumnTable(PointHorizontal(bottomRight) - PointHorizontal(topLeft)) {
  // Virtual calls made from a constructor stop at this class, so DiscardOffscreenBuffer is the
  // empty one here; headerVisible_ is still false, so no header is laid out before the derived
  // list exists.
  SetBorder(true);
}

void ListColumnPane::ListSpan(int32_t& left, int32_t& right) {
  Rect16 rect{};
  GetListRect(&rect);
  left = rect.left;
  right = rect.right;
}

void ListColumnPane::PositionsChanged() {
  if (headerVisible_) UpdateHeader();
}

void ListColumnPane::HeadingsChanged() {
  if (!headerVisible_) return;
  ComputeColumnPositions();
  UpdateHeader();
}

void ListColumnPane::SetAllColumnsUserResizable(bool resizable) {
  for (int32_t c = 0; c < kMaxColumns; ++c) Record(c).userResizable = resizable;
}

// Along the top edge inside the border, as tall as the header height.
void ListColumnPane::UpdateHeader() {
  if (ColumnCount() == 0) {
    headerVisible_ = false;
    if (header_) header_->SetVisible(false);
    return;
  }
  // The bottom counts from the pane's top, not from the inset: with an inset of 2 and a header
  // height of 20 the header gets 18 pixels.
  Rect16 rect = MakeRect16(Top() + insetTop_, Left() + insetLeft_, Top() + HeaderHeight(), Bounds().right - insetRight_);
  if (!header_) {
    header_ = new (std::nothrow) ListBoxHeaderPane(this, PanelIndex(), rect);
    if (!header_) return;
  } else {
    header_->SetBounds(rect, false);
    header_->Invalidate(false);
  }
  headerVisible_ = true;
  header_->SetVisible(true);
}

void ListColumnPane::Close() {
  if (header_) header_->SetVisible(false);
  SubPane::Close();
}

void ListColumnPane::SetSortColumn(int32_t column) {
  bool valid = column >= 0 && column < kMaxColumns;
  // Direction 0 marks a column that cannot sort. A column outside 0-63 has no direction to test
  // and is stored as given, but HeaderPressed below needs one under the count.
  if (column != SortColumn() && valid && SortDirection(column) == 0) return;
  StoreSortColumn(column);
  if (header_) header_->SetSortedColumn(column);
  if (column >= 0 && column < ColumnCount()) HeaderPressed(column);
}

void ListColumnPane::SetColumnAlignment(int32_t column, int32_t alignment) {
  if (column < 0 || column >= kMaxColumns) return;
  Record(column).alignment = alignment;
  InvalidateColumn(column);
  if (headerVisible_) UpdateHeader();
}

void ListColumnPane::SetColumnAlignmentOffset(int32_t column, int32_t offset) {
  if (column < 0 || column >= kMaxColumns) return;
  Record(column).alignmentOffset = offset;
  InvalidateColumn(column);
  if (headerVisible_) UpdateHeader();
}

void ListColumnPane::SetHeaderType(int32_t column, int32_t type) {
  if (column < -1 || column >= kMaxColumns) return;
  if (column >= 0) {
    Record(column).headerType = type;
  } else {
    for (int32_t c = 0; c < ColumnCount() && c < kMaxColumns; ++c) Record(c).headerType = type;
  }
  if (headerVisible_) UpdateHeader();
}

int32_t ListColumnPane::HeaderHeight() {
  if (gHeaderHeight.valid && !gHeaderHeight.computing && gHeaderHeight.textSize == TextSize())
    return gHeaderHeight.height;
  gHeaderHeight.computing = true;
  std::unique_ptr<GraphicsPort> port(NewGraphicsPort());
  int32_t height = 20;
  if (port) {
    port->SetTextSize(TextSize());
    port->SetTextUnit(TextUnit());
    int32_t text = port->TextHeight() + 5;
    if (text > height) height = text;
  }
  // Lists with different text sizes replace each other's entry. A text height of 14 gives 19,
  // raised to 20; 18 gives 23.
  gHeaderHeight = {true, false, TextSize(), height};
  return height;
}

void ListColumnPane::ApplyInsets() {
  int32_t inset = hasBorder_ ? (Platform().visualStyles ? 1 : 2) : 0;
  insetTop_ = insetLeft_ = insetBottom_ = insetRight_ = inset;
}

void ListColumnPane::SetBorder(bool border) {
  hasBorder_ = border;
  // The insets must be current before UpdateHeader, which places the header by them.
  ApplyInsets();
  DiscardOffscreenBuffer();
  if (headerVisible_) UpdateHeader();
  Invalidate(true);
}

void ListColumnPane::SetBounds(const Rect16& rect, bool repaint) {
  SubPane::SetBounds(rect, repaint);
  // Star columns share what the list's width leaves, so they are worked out again once the pane
  // has its new bounds.
  if (StarTotal() > 0) ComputeColumnWidths();
}

void ListColumnPane::ThemeChanged() {
  if (hasBorder_) ApplyInsets();
  Invalidate(false);
}
