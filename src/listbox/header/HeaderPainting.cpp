// The header's cells: themed or bevelled background, the sort triangle,
// then the heading text.
#include <windows.h>
#include <uxtheme.h>
#include <vssym32.h>

#include <algorithm>

#include "app/themes/ThemedParts.h"
#include "controls/native/PortDC.h"
#include "core/exceptions/Assert.h"
#include "graphics/port/GraphicsPort.h"
#include "listbox/columns/ListColumnPane.h"
#include "listbox/header/ListBoxHeaderPane.h"

namespace {

// Width kept free at the right of a heading for the sort triangle.
constexpr int32_t kSortRoom = 15;
constexpr COLORREF kThemedTriangle = RGB(0x98, 0xA7, 0xAB);
enum HeaderAlignment : int32_t { kHeaderCentre = 2, kHeaderRight = 3, kHeaderDecimal = 4 };

// Moves a rectangle from port coordinates to those of the device context by taking off the port's
// origin.
RECT DeviceRect(GraphicsPort* port, const Rect16& rect) {
  return RECT{rect.left - port->OriginX(), rect.top - port->OriginY(), rect.right - port->OriginX(),
              rect.bottom - port->OriginY()};
}

// Divides each channel by three, rounding down: 160 becomes 53.
COLORREF Darkened(COLORREF color) {
  return RGB(GetRValue(color) / 3, GetGValue(color) / 3, GetBValue(color) / 3);
}

void FillWith(HDC dc, const RECT& rect, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
}

}  // namespace

void ListBoxHeaderPane::Paint(GraphicsPort* port, const Rect16* rects, int32_t count) {
  int32_t columns = list_->ColumnCount();
  if (!port || columns <= 0) return;
  // Runs one past the last column: that extra item gets a background but no triangle or text.
  for (int32_t column = 0; column <= columns && column < ColumnTable::kMaxColumns; ++column) {
    Rect16 rect = ColumnHeaderRect(column);
    if (!DrawThemedHeaderItem(port, rect, column)) DrawClassicHeaderItem(port, rect, column);
    DrawSortIndicator(port, rect, column);
    if (column < columns) DrawHeaderText(port, rect, column);
  }
}

bool ListBoxHeaderPane::DrawThemedHeaderItem(GraphicsPort* port, const Rect16& rect, int32_t column) {
  PortDC context(port);
  if (!context.Get()) return false;
  bool down = (pressed_ && column == activeColumn_) || column == sortedColumn_;
  int32_t state = down ? HIS_PRESSED : column == hotColumn_ ? HIS_HOT : HIS_NORMAL;
  // A memory context belongs to no window, so the header's own window then serves for the theme.
  HWND window = WindowFromDC(context.Get());
  return DrawThemedPart(window ? window : Window(), L"Header", context.Get(), HP_HEADERITEM, state,
                        DeviceRect(port, rect)) == ThemedDraw::kDrawn;
}

void ListBoxHeaderPane::DrawClassicHeaderItem(GraphicsPort* port, const Rect16& rect, int32_t column) {
  PortDC context(port);
  HDC dc = context.Get();
  if (!dc) return;
  bool down = column == activeColumn_ || column == sortedColumn_;
  COLORREF face = GetSysColor(COLOR_BTNFACE), light = GetSysColor(COLOR_BTNHIGHLIGHT);
  COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
  RECT r = DeviceRect(port, rect);
  FillWith(dc, r, down ? shadow : face);
  // The inner bevel, one pixel in from the edge. Its light and shadow sides change places when the
  // item is down, which makes it look sunken.
  DrawPolylineInColor(dc, down ? shadow : light, {{r.left + 1, r.bottom - 2}, {r.left + 1, r.top + 1}, {r.right - 2, r.top + 1}});
  DrawPolylineInColor(dc, down ? light : shadow,
                      {{r.right - 2, r.top + 1}, {r.right - 2, r.bottom - 2}, {r.left + 1, r.bottom - 2}});
  // A black frame takes the place of the two outer edges. The brush is a stock object and is not
  // deleted.
  if (down) {
    HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    FrameRect(dc, &r, black);
    return;
  }
  DrawPolylineInColor(dc, Darkened(shadow),
                      {{r.left, r.bottom - 1}, {r.right - 1, r.bottom - 1}, {r.right - 1, r.top}});
  DrawPolylineInColor(dc, Darkened(light), {{r.right - 1, r.top}, {r.left, r.top}, {r.left, r.bottom - 1}});
}

// Leaves the list's font, size, unit and style set on the port; DrawHeaderText relies on that for
// its ascent and its drawing.
int32_t ListBoxHeaderPane::HeadingWidth(GraphicsPort* port, int32_t column) {
  port->SetTextFont(list_->TextFont());
  port->SetTextSize(list_->TextSize());
  port->SetTextUnit(list_->TextUnit());
  port->SetStyleBits(list_->TextStyleBits());
  return static_cast<int32_t>(port->StringWidth(list_->GetHeading(column), false));
}

// Up when ascending, down when descending; left out when the heading needs the room.
void ListBoxHeaderPane::DrawSortIndicator(GraphicsPort* port, const Rect16& rect, int32_t column) {
  if (column != sortedColumn_ || column >= list_->ColumnCount()) return;
  // At width 80 the heading must be narrower than 65, or the triangle is left out.
  if (HeadingWidth(port, column) >= rect.Width() - kSortRoom) return;
  PortDC context(port);
  HDC dc = context.Get();
  if (!dc) return;
  RECT r = DeviceRect(port, rect);
  // In an item 80 wide and 20 high the base runs from 65 to 73 with the tip at 69, between heights
  // 8 and 12; swapping the two heights turns it over.
  int32_t x0 = r.left + rect.Width() - 7;
  int32_t yA = r.top + (rect.Height() - 4) / 2, yB = yA + 4;
  if (list_->SortDirection(column) == -1) std::swap(yA, yB);
  COLORREF color = ThemesActive() ? kThemedTriangle : ColorRefOf(port->ForeColor());
  POINT corners[] = {{x0 - 8, yB}, {x0 - 4, yA}, {x0, yB}};
  HBRUSH brush = CreateSolidBrush(color);
  HPEN pen = CreatePen(PS_SOLID, 1, color);
  HGDIOBJ oldBrush = SelectObject(dc, brush), oldPen = SelectObject(dc, pen);
  Polygon(dc, corners, 3);
  // The old objects go back first, because a brush or pen must not be deleted while selected into
  // a context.
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(brush);
  DeleteObject(pen);
}

void ListBoxHeaderPane::DrawHeaderText(GraphicsPort* port, const Rect16& rect, int32_t column) {
  if (!QV_CHECK_TEXT(column < list_->ColumnCount(), "column < mList->mColumnCount")) return;
  PortColor saved = port->ForeColor();
  int32_t textWidth = HeadingWidth(port, column);
  port->SetForeColor(GetSysColor(IsEnabled() ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
  // A pressed heading moves one pixel right and down.
  int32_t shift = pressed_ && column == activeColumn_ ? 1 : 0;
  // Centres the ascent in the header, then lifts it by 2: ascent 11 and header height 19 put the
  // baseline 13 below the top.
  int32_t baseline = (port->TextAscent() + list_->HeaderHeight()) / 2 + rect.top - 2 + shift;
  int32_t width = rect.Width(), sortRoom = column == sortedColumn_ ? kSortRoom : 0;
  const ListColumnRecord& record = list_->Record(column);
  int32_t offset = record.alignment == kHeaderDecimal ? 0 : record.alignmentOffset;
  // The left-aligned start, which also serves centred and right-aligned headings too wide for
  // their place.
  int32_t x = rect.left + 5;
  if (record.alignment == kHeaderCentre && textWidth < width - shift - 10) {
    x = rect.left + (width - textWidth) / 2;
  } else if ((record.alignment == kHeaderRight || record.alignment == kHeaderDecimal) &&
             textWidth < width - sortRoom - shift - 10) {
    // With left 100, width 80 and text width 40 this gives 135. In the sorted column the offset of
    // at least 15 to the left makes it 120, so the text ends at 160, clear of the triangle that
    // starts at 165.
    x = rect.right - textWidth - 5;
    if (sortRoom) offset = std::min(offset, -kSortRoom);
  }
  // A negative offset cannot push the text past the item's left edge.
  x = std::max(x + offset + shift, rect.left + 1 + shift);
  DrawStringWithEllipsis(port, list_->GetHeading(column), x, baseline, width - 10, MORVstring("...", kEncodingASCII), 0);
  // Just the colour is restored; the font settings stay on the port.
  port->SetForeColor(saved);
}
