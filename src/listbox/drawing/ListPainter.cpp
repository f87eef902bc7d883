/*
 * Paints the list through an image kept between paints, so that cells still valid in it need not
 * be drawn again. Paint takes the image's port, or the paint port when there is none; DrawRows
 * then compares the layout, shifts or erases the image and walks the bands down to single cells.
 * block_ names the rows and columns that are valid in the image, stale_ tells whether the bands
 * must be walked at all, and the image's top row and scroll tell how far it has to move. The
 * methods ending in Now draw outside a paint, directly on the pane, and leave the image as it is.
 */
#include "listbox/drawing/ListPainter.h"

#include <windows.h>

#include <algorithm>

#include "app/panes/SavedClip.h"
#include "app/themes/PlatformTraits.h"
#include "app/themes/ThemedParts.h"
#include "app/themes/UxThemeBinding.h"
#include "controls/native/PortDC.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/surfaces/Drawable.h"
#include "listbox/drawing/CellGeometry.h"
#include "listbox/pane/ListBoxPane.h"

namespace {

PortColor SystemColor(int index) { return GetSysColor(index) & 0xFFFFFF; }

// Inverted rectangles count as empty too, which lets callers intersect or clamp rectangles without
// checking the result first.
bool EmptyRect(const Rect16& r) { return r.right <= r.left || r.bottom <= r.top; }

// Surfaces of these depths are tried in turn for the image.
constexpr int32_t kImageDepths[] = {32, 16};

}  // namespace

// Copes with a half-made image, where either the port or the surface is null. The port goes before
// the surface it draws on, and the cleared block and stale_ make the next paint draw everything.
void ListPainter::Discard() {
  if (surfacePort_) surfacePort_->Release();
  surfacePort_ = nullptr;
  if (surface_) surface_->DropUse();
  surface_ = nullptr;
  stale_ = true;
  block_.Clear();
  ForgetInvalidList();
}

void ListPainter::SetUseOffscreen(bool use) {
  // Setting the same value again must not cost the image.
  if (use == useOffscreen_) return;
  useOffscreen_ = use;
  Discard();
}

int32_t ListPainter::ImageDepth() const { return surface_ ? surface_->Depth() : 0; }

// A surface as large as the list's bottom-right corner, so that pane
// coordinates are its own; nil draws on the paint port.
GraphicsPort* ListPainter::OffscreenPort(const Rect16& area) {
  // DrawInto moves the pane for the call; an image too small is made again.
  if (surface_ && (surface_->Width() < area.right || surface_->Height() < area.bottom)) Discard();
  // An image that is large enough is kept even when the list has shrunk; only its part inside the
  // list is copied out.
  if (surfacePort_) return surfacePort_;
  if (!useOffscreen_ || area.right < 1 || area.bottom < 1) return nullptr;
  for (int32_t depth : kImageDepths) {
    surface_ = NewDrawableBitmap(depth, area.right, area.bottom);
    if (surface_ && surface_->IsValid()) break;
    // A surface that was made but is not valid is dropped before the next depth is tried, so
    // surface_ is either usable or null after the loop.
    if (surface_) surface_->DropUse();
    surface_ = nullptr;
  }
  if (!surface_) return nullptr;
  surfacePort_ = surface_->NewGraphicsPort();
  // DrawRows tells by surface_ alone whether it has an image. A surface without a port would make
  // it take the paint port for one, so both go together.
  if (!surfacePort_) Discard();
  return surfacePort_;
}

void ListPainter::Paint(GraphicsPort* port) {
  ForgetInvalidList();
  Rect16 list{};
  list_.GetListRect(&list);
  if (!port || !list_.IsVisible() || EmptyRect(list)) return;
  // DrawInto moves the pane for the call without laying its columns out.
  if (list_.Record(0).left != list.left - list_.ScrollX()) list_.ComputeColumnPositions();
  GraphicsPort* drawing = OffscreenPort(list);
  // Without an image the rows go straight to the paint port, and DrawRows then draws them all.
  if (!drawing) drawing = port;
  drawing->SetTextFont(list_.TextFont());
  drawing->SetTextSize(list_.TextSize());
  drawing->SetTextUnit(list_.TextUnit());
  drawing->SetStyleBits(list_.TextStyleBits());
  DrawRows(drawing);
  // The focus ring, bar corner and border are drawn after the copy and on the paint port, so they
  // do not end up in the image and are not dragged along when it is shifted.
  if (drawing != port) {
    SavedClip saved(port);
    port->ClipToRect(list);
    // Only the list's part of the image: a GDI+ port draws pictures past its clip.
    port->DrawPicture(list.left, list.top, list.Width(), list.Height(), surface_, list.left, list.top, list.Width(),
                      list.Height(), false);
  }
  DrawFocusRing(port);
  FillBarCorner(port);
  if (list_.HasBorder()) DrawBorder(port);
}

namespace {

// A port of the pane while it shows, clipped to the part of the area inside
// its list; released after.
template <typename Draw>
void DrawOnShownList(ListBoxPane& list, const Rect16& area, Draw draw) {
  // The wanted area is cut to the list first, so a cell half scrolled out does not draw over a
  // header or scroll bar. An area wholly outside leaves an empty clip and no port is made.
  Rect16 rows{};
  list.GetListRect(&rows);
  Rect16 clip = MakeRect16(std::max(rows.top, area.top), std::max(rows.left, area.left),
                           std::min(rows.bottom, area.bottom), std::min(rows.right, area.right));
  if (!list.IsVisible() || !list.Window() || EmptyRect(clip)) return;
  GraphicsPort* port = list.NewGraphicsPort();
  if (!port) return;
  port->ClipToRect(clip);
  draw(port);
  port->Release();
}

}  // namespace

void ListPainter::DrawFocusRingNow() {
  Rect16 rows{};
  list_.GetListRect(&rows);
  DrawOnShownList(list_, rows, [&](GraphicsPort* port) { DrawFocusRing(port); });
}

void ListPainter::DrawCheckBoxNow(int32_t row, int32_t column) {
  Rect16 band{};
  // The row and column may come from outside the drawn range; a row without a rectangle ends the
  // call as well.
  if (column < 0 || column >= std::min(list_.ColumnCount(), ListBoxPane::kMaxColumns) || row >= list_.RowCount() ||
      !list_.RowRect(row, &band))
    return;
  const ListColumnRecord& record = list_.Record(column);
  // The full row height is used even for a row cut off at the bottom, so the box lands where a
  // paint puts it; the clip does the cutting.
  Rect16 cell = MakeRect16(band.top, record.left, band.top + list_.RowHeight(), record.right);
  DrawOnShownList(list_, cell, [&](GraphicsPort* port) {
    DrawCheckBox(port, cell, list_.RowRecord(row), list_.FindCell(row, column, false), column);
  });
}

// The corner between two shown bars belongs to neither.
void ListPainter::FillBarCorner(GraphicsPort* port) {
  ScrollerPane* bar = list_.HorizontalBar();
  if (!bar || !bar->VisibleFlag() || !list_.HasVerticalScrollBar()) return;
  const Rect16& b = list_.Bounds();
  // Measured from the bounds less the border insets, so the square lies inside the border and does
  // not cover it.
  int32_t right = b.right - list_.InsetRight(), bottom = b.bottom - list_.InsetBottom();
  int32_t size = list_.ScrollBarWidth();
  PortColor kept = port->ForeColor();
  port->SetForeColor(SystemColor(COLOR_3DLIGHT));
  port->FillRect(MakeRect16(bottom - size, right - size, bottom, right));
  port->SetForeColor(kept);
}

void ListPainter::EraseRect(GraphicsPort* port, const Rect16& rect) {
  if (EmptyRect(rect)) return;
  PortColor kept = port->ForeColor();
  port->SetForeColor(SystemColor(COLOR_WINDOW));
  port->FillRect(rect);
  port->SetForeColor(kept);
}

// Gathers what makes the whole image invalid when it changes. Scrolling is left out on purpose,
// since ReuseImage deals with it by moving the image.
ListPainter::Layout ListPainter::CurrentLayout() {
  Layout layout{};
  list_.GetListRect(&layout.list);
  layout.rowHeight = list_.RowHeight();
  layout.columnCount = list_.ColumnCount();
  // The order of the widths counts: 10 and 20 give 10 * 31 + 20 = 330, swapped they give 630. A
  // list without columns hashes to what the empty layout starts with.
  for (int32_t c = 0; c < std::min(layout.columnCount, ListBoxPane::kMaxColumns); ++c)
    layout.widthsHash = layout.widthsHash * 31 + list_.Record(c).width;
  layout.enabled = list_.IsEnabled();
  return layout;
}

// The image moved within itself by the rows and pixels scrolled since it
// was drawn; the strips it uncovered are cleared.
bool ListPainter::ReuseImage(GraphicsPort* port, const Rect16& r, int32_t h) {
  // Without valid rows or columns there is nothing worth moving, and the caller erases instead.
  imageRowsShifted_ = block_.HasRows() && imageTopRow_ != list_.ScrollPosition();
  imageColumnsShifted_ = block_.HasColumns() && imageScrollX_ != list_.ScrollX();
  if (!imageRowsShifted_ && !imageColumnsShifted_) return false;
  // Top row 5 then, 7 now and rows 18 high give 18 * (5 - 7) = -36: the image moves up and the
  // lowest 36 pixels are cleared. A scroll further than the list's height clears it whole, as the
  // strips are clamped.
  int32_t dy = imageRowsShifted_ ? h * (imageTopRow_ - list_.ScrollPosition()) : 0;
  int32_t dx = imageColumnsShifted_ ? imageScrollX_ - list_.ScrollX() : 0;
  {
    // The move has to stay within the list's rectangle, as the surface is its own source and
    // target.
    SavedClip saved(port);
    port->ClipToRect(r);
    port->DrawPicture(r.left + dx, r.top + dy, r.Width(), r.Height(), surface_, r.left, r.top, r.Width(),
                      r.Height(), false);
  }
  if (dy > 0) EraseRect(port, MakeRect16(r.top, r.left, std::min<int32_t>(r.top + dy, r.bottom), r.right));
  if (dy < 0) EraseRect(port, MakeRect16(std::max<int32_t>(r.bottom + dy, r.top), r.left, r.bottom, r.right));
  if (dx > 0) EraseRect(port, MakeRect16(r.top, r.left, r.bottom, std::min<int32_t>(r.left + dx, r.right)));
  if (dx < 0) EraseRect(port, MakeRect16(r.top, std::max<int32_t>(r.right + dx, r.left), r.bottom, r.right));
  // Moved is not finished: the bands must still be walked for the uncovered cells. block_ counts
  // list rows and columns, not pixels, so it stays true after the move and keeps the moved cells
  // from being drawn again.
  stale_ = true;
  return true;
}

void ListPainter::EraseOutsideBlock(GraphicsPort* port, const Rect16& r, int32_t h) {
  // With nothing valid to keep, the whole list area is cleared and every band is due.
  if (!surface_ || block_.Empty()) {
    stale_ = true;
    EraseRect(port, r);
    return;
  }
  if (!stale_) return;
  // The block's rows turned into pixels at the present scroll: scrolled to row 3 with rows 18
  // high, a block of rows 3 to 9 covers 0 to 126 from the list's top, and what lies outside is
  // cleared.
  int32_t top = r.top + h * (block_.firstRow - list_.ScrollPosition());
  int32_t bottom = r.top + h * (block_.lastRow - list_.ScrollPosition() + 1);
  int32_t left = list_.Record(block_.firstColumn).left, right = list_.Record(block_.lastColumn).right;
  // The four strips overlap at the corners, which does no harm; the clamps keep each inside the
  // list, and one with no extent is skipped by EraseRect.
  EraseRect(port, MakeRect16(r.top, r.left, std::min<int32_t>(top, r.bottom), r.right));
  EraseRect(port, MakeRect16(std::max<int32_t>(bottom, r.top), r.left, r.bottom, r.right));
  EraseRect(port, MakeRect16(r.top, r.left, r.bottom, std::min<int32_t>(left, r.right)));
  EraseRect(port, MakeRect16(r.top, std::max<int32_t>(right, r.left), r.bottom, r.right));
}

void ListPainter::DrawRows(GraphicsPort* port) {
  Rect16 r{};
  list_.GetListRect(&r);
  int32_t h = list_.RowHeight();
  Layout layout = CurrentLayout();
  // Compared before the image is reused, so that a changed row height or column width clears the
  // block and no old cell is moved to a new place.
  if (!(layout == layout_)) {
    block_.Clear();
    stale_ = true;
    layout_ = layout;
  }
  bool reused = false;
  if (!surface_) {
    // The paint port keeps nothing from one paint to the next, so no cell may count as already
    // drawn.
    block_.Clear();
    stale_ = true;
  } else {
    reused = ReuseImage(port, r, h);
  }
  if (!reused) EraseOutsideBlock(port, r, h);
  // The height test also keeps the loop from running forever, as top would not advance with rows 0
  // high.
  if (stale_ && h > 0) {
    // Goes on past the last row to the bottom of the list; those bands get empty cells, which
    // carry the grid lines down.
    for (int32_t row = list_.ScrollPosition(), top = r.top; top < r.bottom; ++row, top += h) {
      Rect16 band = MakeRect16(top, r.left, std::min<int32_t>(top + h, r.bottom), r.right);
      DrawBand(port, row, band);
    }
  }
  // DrawBand leaves the port clipped to its band, which would cut off whatever is drawn next.
  port->SetClipRegion(nullptr);
  stale_ = false;
  // Recorded only after the bands, because ReuseImage needs the old values to know how far to
  // move.
  imageTopRow_ = list_.ScrollPosition();
  imageScrollX_ = list_.ScrollX();
  int32_t count = std::min(list_.ColumnCount(), ListBoxPane::kMaxColumns);
  // Both arrays have room for kMaxColumns entries, so the count is capped before they are filled.
  int32_t lefts[ListBoxPane::kMaxColumns], rights[ListBoxPane::kMaxColumns];
  for (int32_t c = 0; c < count; ++c) lefts[c] = list_.Record(c).left, rights[c] = list_.Record(c).right;
  block_ = BlockAfterPaint({imageTopRow_, h, r.Height(), list_.RowCount(), r.left, r.right, count, lefts, rights});
}

// Of a row the block holds only the cells of columns outside it are drawn,
// whether the image moved or not.
void ListPainter::DrawBand(GraphicsPort* port, int32_t row, const Rect16& band) {
  bool validRow = !block_.Empty() && block_.HoldsRow(row);
  port->ClipToRect(band);
  // A row counts as drawn only when at least one of its cells was, so a row wholly taken from the
  // image leaves both counters alone.
  int32_t before = counts_.cells;
  // The bands run past the last row, so the row is checked before its selection is asked for.
  bool selected = row < list_.RowCount() && list_.IsRowSelected(row);
  DrawRowCells(port, row, band, selected, validRow);
  if (counts_.cells != before) ++counts_.rows;
}

// Ignores the block and draws all cells in view, for a caller whose port does not hold the image.
void ListPainter::DrawRow(GraphicsPort* port, int32_t row, const Rect16& band, bool selected) {
  DrawRowCells(port, row, band, selected, false);
}

// Columns walked from the first to one past the last; the area right of the
// last column has no record of its own and starts at the last one's right edge.
void ListPainter::DrawRowCells(GraphicsPort* port, int32_t row, const Rect16& band, bool selected,
                               bool skipValid) {
  Rect16 r{};
  list_.GetListRect(&r);
  int32_t count = std::min(list_.ColumnCount(), ListBoxPane::kMaxColumns);
  // Null for a row below the last; its cells are then drawn empty.
  ListRow* record = row < list_.RowCount() ? list_.RowRecord(row) : nullptr;
  bool exists = row >= 0 && row < list_.RowCount();
  for (int32_t c = 0; c <= count; ++c) {
    // With no columns at all the area starts at the band's left, so it covers the whole band.
    int32_t left = c < count ? list_.Record(c).left : (count > 0 ? list_.Record(count - 1).right : band.left);
    int32_t right = c < count ? list_.Record(c).right : std::max<int32_t>(band.right, left);
    if (right <= left || right <= r.left || left >= r.right) continue;
    // The area past the last column is not part of the block and is drawn each time.
    if (c < count && skipValid && block_.HoldsColumn(c)) continue;
    // The last band may be cut by the list's bottom, but its cells keep the full row height: text
    // and pictures are centred as in a whole row, and the band's clip cuts them.
    Rect16 cell = MakeRect16(band.top, left, band.top + list_.RowHeight(), right);
    if (c == count) {
      DrawEmptyCell(port, MakeRect16(band.top, left, band.bottom, right), row, c, exists && selected);
      continue;
    }
    ++counts_.cells;
    if (exists)
      DrawCell(port, cell, record, row, c, selected);
    else
      DrawEmptyCell(port, cell, row, c, false);
  }
}

void ListPainter::DrawFocusRing(GraphicsPort* port) {
  int32_t row = list_.CursorRow();
  // A hierarchical list is left out because its ring goes around the selected text, in
  // DrawSelectedText.
  if (!list_.HasFocus() || list_.Hierarchical() || row < 0 || !list_.UseFocusRing()) return;
  Rect16 rect{};
  if (!list_.RowRect(row, &rect)) return;
  Rect16 r{};
  list_.GetListRect(&r);
  SavedClip saved(port);
  port->ClipToRect(r);
  // A dotted line is 1 thick and runs at the row's bottom - 1 and the column's right - 1, so the
  // ring gives up that pixel to stay clear of it.
  if (list_.HorizontalGridLines() == kBorderDotted) {
    rect.bottom = static_cast<int16_t>(rect.bottom - 1);
    rect.right = static_cast<int16_t>(rect.right - 1);
  }
  port->DrawFocusRing(rect);
}

namespace {

// Port coordinates less the port's origin are what the device context behind PortDC expects.
RECT DeviceRect(GraphicsPort* port, const Rect16& r) {
  return RECT{r.left - port->OriginX(), r.top - port->OriginY(), r.right - port->OriginX(),
              r.bottom - port->OriginY()};
}

// The frame between the bounds and the bounds made smaller by the insets.
HRGN FrameRegion(const RECT& outer, int32_t l, int32_t t, int32_t r, int32_t b) {
  // The caller owns the region returned and must delete it, and it may be null. Should only the
  // inner one fail, the full rectangle comes back.
  HRGN frame = CreateRectRgn(outer.left, outer.top, outer.right, outer.bottom);
  HRGN inner = CreateRectRgn(outer.left + l, outer.top + t, outer.right - r, outer.bottom - b);
  if (frame && inner) CombineRgn(frame, frame, inner, RGN_DIFF);
  if (inner) DeleteObject(inner);
  return frame;
}

}  // namespace

bool ListPainter::DrawThemedBorder(GraphicsPort* port) {
  // False from here, for whatever reason, makes DrawBorder draw the classic frame, so no failure
  // leaves the list without a border.
  if (!Platform().visualStyles) return false;
  PortDC context(port);
  HDC dc = context.Get();
  if (!dc) return false;
  RECT bounds = DeviceRect(port, list_.Bounds());
  // A clip region is in device units: a pane with a window of its own draws
  // through a moved viewport.
  RECT device = bounds;
  LPtoDP(dc, reinterpret_cast<POINT*>(&device), 2);
  HRGN frame = FrameRegion(device, list_.InsetLeft(), list_.InsetTop(), list_.InsetRight(), list_.InsetBottom());
  // Restoring the context removes the clip again. The clip is a copy of the region, so the region
  // can be deleted afterwards; clipping to the frame keeps the themed part from painting over the
  // rows.
  int saved = SaveDC(dc);
  if (frame) ExtSelectClipRgn(dc, frame, RGN_AND);
  // The bounds go in as logical coordinates, since the context applies its own viewport to them;
  // only the clip needed converting.
  ThemedDraw drawn = DrawThemedPart(WindowFromDC(dc), L"ListView", dc, 1, 1, bounds);
  RestoreDC(dc, saved);
  if (frame) DeleteObject(frame);
  return drawn == ThemedDraw::kDrawn;
}

// Without a theme: the classic sunken frame two pixels wide.
void ListPainter::DrawBorder(GraphicsPort* port) {
  if (DrawThemedBorder(port)) return;
  const Rect16& b = list_.Bounds();
  int32_t l = b.left, t = b.top, bo = b.bottom, r = b.right;
  PortColor kept = port->ForeColor();
  port->SetPenSize(1, 1);
  port->SetPenPattern(kPatternSolid);
  // Sets the colour, moves to the first point and draws on to the others; the list must hold at
  // least one point.
  auto polyline = [port](int index, std::initializer_list<POINT> points) {
    port->SetForeColor(SystemColor(index));
    const POINT* p = points.begin();
    port->MoveTo(p->x, p->y);
    for (++p; p != points.end(); ++p) port->LineTo(p->x, p->y);
  };
  // Shadow at the top and left, highlight at the bottom and right make the sunken look; the inner
  // pair of lines runs one pixel further in. Right and bottom are exclusive, hence the - 1 and -
  // 2.
  polyline(COLOR_BTNSHADOW, {{l, bo - 1}, {l, t}, {r - 1, t}});
  polyline(COLOR_3DDKSHADOW, {{l + 1, bo - 2}, {l + 1, t + 1}, {r - 2, t + 1}});
  polyline(COLOR_BTNHIGHLIGHT, {{l, bo - 1}, {r - 1, bo - 1}, {r - 1, t}});
  polyline(COLOR_3DLIGHT, {{l + 1, bo - 2}, {r - 2, bo - 2}, {r - 2, t + 1}});
  port->SetForeColor(kept);
}
