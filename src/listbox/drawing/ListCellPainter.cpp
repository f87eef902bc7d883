// One cell: background and its event, expander, check box, picture, text
// and its event, borders.
#include <windows.h>

#include <algorithm>

#include "app/panes/SavedClip.h"
#include "app/themes/ThemedParts.h"
#include "app/views/EventCalls.h"
#include "controls/native/PortDC.h"
#include "graphics/drawing/GraphicsObject.h"
#include "graphics/pictures/Picture.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/surfaces/Drawable.h"
#include "listbox/drawing/CellGeometry.h"
#include "listbox/drawing/ListPainter.h"
#include "listbox/hierarchy/FolderRules.h"
#include "listbox/mouse/CheckBoxGeometry.h"
#include "listbox/object/ListboxClass.h"
#include "listbox/pane/ListBoxPane.h"
#include "strings/numbers/LocaleSeparators.h"

namespace {

constexpr PortColor kUnfocusedHighlight = 0xC8D0D4;  // red 212, green 208, blue 200
constexpr PortColor kBlack = 0;

// GetSysColor keeps red in the low byte, the order the constants above use; the mask leaves the 24
// colour bits.
PortColor SystemColor(int index) { return GetSysColor(index) & 0xFFFFFF; }

// A Graphics object on the port, clipped to the rectangle, for one paint
// event. When it goes the port takes the text and pen settings the handler
// left, and the objects no longer reach the port.
class EventGraphics {
 public:
  // The rectangle comes in the port's coordinates, while the clip is asked for relative to the
  // root object's origin, so that origin is subtracted first.
  EventGraphics(GraphicsPort* port, const Rect16& rect) : port_(port) {
    port_->Lock();
    root_ = NewGraphicsObject(port_);
    if (!root_) return;
    int32_t ox = 0, oy = 0;
    GraphicsOriginOffset(root_, &ox, &oy);
    clip_ = RuntimeGraphicsClip(root_, rect.left - ox, rect.top - oy, rect.Width(), rect.Height());
  }
  ~EventGraphics() {
    // The settings must be taken before Detach, which clears the port field they are read through.
    if (clip_) TakeSettings(GraphicsFieldsOf(clip_)->port);
    Detach(clip_);
    Detach(root_);
  }
  EventGraphics(const EventGraphics&) = delete;
  EventGraphics& operator=(const EventGraphics&) = delete;
  // Without a clipped object the handler gets the root one, which is not limited to the cell.
  RuntimeObject* Get() const { return clip_ ? clip_ : root_; }

 private:
  void TakeSettings(GraphicsPort* from) {
    // A clip object that shares the port has already changed its settings in place, so there is
    // nothing to copy.
    if (!from || from == port_) return;
    port_->SetTextFont(from->TextFont());
    port_->SetTextSize(from->TextSize());
    port_->SetTextUnit(from->TextUnit());
    port_->SetStyleBits(from->StyleBits());
    port_->SetForeColor(from->ForeColor());
    port_->SetPenSize(from->PenWidth(), from->PenHeight());
  }
  // The field is cleared before the port is released, so a handler that kept the object finds no
  // port in it rather than one that may be gone. A null object is accepted, since either object
  // may not have been made.
  static void Detach(RuntimeObject* graphics) {
    if (!graphics) return;
    if (GraphicsFields* fields = GraphicsFieldsOf(graphics)) {
      GraphicsPort* port = fields->port;
      fields->port = nullptr;
      GraphicsPortRelease(port);
    }
    RuntimeUnlockObject(graphics);
  }

  GraphicsPort* port_;
  RuntimeObject* root_ = nullptr;
  RuntimeObject* clip_ = nullptr;
};

int32_t WidthOf(GraphicsPort* port, const MORVstring& text) {
  return text.IsEmpty() ? 0 : static_cast<int32_t>(port->StringWidth(text, false));
}

// The text up to its first CR, and of that up to its first LF.
MORVstring FirstLine(const MORVstring& text) {
  const uint8_t* bytes = text.DataPtr();
  uint32_t n = text.ByteLength(), end = 0;
  while (end < n && bytes[end] != '\r') ++end;
  uint32_t lf = 0;
  while (lf < end && bytes[lf] != '\n') ++lf;
  // With no break found both scans stop at n and the text itself is returned. For the bytes "ab",
  // LF, "cd", CR, "ef" the first scan stops at 5, the second at 2, and "ab" is left.
  return lf == n ? text : MORVstring::FromBytes(bytes, lf, text.Encoding());
}

// The result is a byte offset, not a character count, because the caller cuts the text by bytes
// with it.
int32_t FindBytes(const MORVstring& text, const MORVstring& part) {
  uint32_t n = text.ByteLength(), m = part.ByteLength();
  // An empty part counts as not found, and a part longer than the text is turned away before the
  // loop.
  if (m == 0 || m > n) return -1;
  const uint8_t *t = text.DataPtr(), *p = part.DataPtr();
  for (uint32_t i = 0; i + m <= n; ++i)
    if (std::equal(p, p + m, t + i)) return static_cast<int32_t>(i);
  return -1;
}

const MORVstring& DecimalSeparator() {
  // Read on the first call and kept from then on, so a later change of the locale's separator is
  // not seen here. A locale that gives none falls back to a point.
  static MORVstring separator = [] {
    MORVstring decimal;
    GetLocaleSeparators(nullptr, &decimal, nullptr, nullptr);
    return decimal.IsEmpty() ? MORVstring(".", kEncodingASCII) : decimal;
  }();
  return separator;
}

}  // namespace

void ListPainter::DrawRowBackground(GraphicsPort* port, const Rect16& rect, bool selected) {
  // In a hierarchical list a selected row gets the plain window colour here, because
  // DrawSelectedText marks only the text of its first column. A disabled list shows no highlight
  // either.
  bool highlight = list_.IsEnabled() && selected && !list_.Hierarchical();
  PortColor color = !highlight ? SystemColor(COLOR_WINDOW)
                    : list_.HasFocus() ? SystemColor(COLOR_HIGHLIGHT)
                                       : kUnfocusedHighlight;
  port->SetForeColor(color);
  port->FillRect(rect);
}

uint32_t ListPainter::TextColor(int32_t column, bool selected) {
  // Disabled wins over selected, to match DrawRowBackground, which draws no highlight then. In a
  // hierarchical list only column 0 takes the selected colour, as the other columns keep the
  // window background.
  if (!list_.IsEnabled()) return SystemColor(COLOR_GRAYTEXT);
  if (selected && (column == 0 || !list_.Hierarchical()))
    return list_.HasFocus() ? SystemColor(COLOR_HIGHLIGHTTEXT) : kBlack;
  return SystemColor(COLOR_WINDOWTEXT);
}

void ListPainter::DrawEmptyCell(GraphicsPort* port, const Rect16& rect, int32_t row, int32_t column,
                                bool selected) {
  DrawRowBackground(port, rect, selected);
  // The area right of the last column arrives here with column equal to the column count: it gets
  // a background but no borders.
  if (column >= std::min(list_.ColumnCount(), ListBoxPane::kMaxColumns)) return;
  SavedClip saved(port);
  Rect16 r{};
  list_.GetListRect(&r);
  port->ClipToRect(r);
  DrawCellBorders(port, rect, row, column);
}

bool ListPainter::PaintCellBackground(GraphicsPort* port, const Rect16& rect, int32_t row, int32_t column) {
  // False stands both for no handler and for a handler that declined, so DrawCell asks for the
  // handler again to tell the two apart.
  void* handler = ListboxEventHandler(list_.Owner(), ListboxEvent::CellBackgroundPaint);
  if (!handler) return false;
  // Lives until the answer is in; its destructor then hands the handler's settings to the port
  // before DrawCell goes on.
  EventGraphics graphics(port, rect);
  return AskHandler(handler, list_.Owner(), graphics.Get(), row, column);
}

void ListPainter::DrawCell(GraphicsPort* port, const Rect16& rect, ListRow* record, int32_t row, int32_t column,
                           bool selected) {
  port->BeginDrawing();
  DrawRowBackground(port, rect, selected);
  // The background fill left its own colour on the port; the handler is to start from black.
  port->SetForeColor(kBlack);
  bool handled = PaintCellBackground(port, rect, row, column);
  // A handler that declined may still have painted over the highlight, so a selected row's
  // background is drawn a second time. Without a handler the first fill still stands and this is
  // skipped.
  if (!handled && selected && !list_.Hierarchical() &&
      ListboxEventHandler(list_.Owner(), ListboxEvent::CellBackgroundPaint))
    DrawRowBackground(port, rect, selected);
  ListCell* cell = record ? record->Cell(column) : nullptr;
  Rect16 text = LayOutContents(port, rect, record, cell, row, column, selected, true);
  // The edited cell's text is left out while its edit is open, and drawn again as soon as the edit
  // is ending.
  bool editing = row == list_.EditRow() && column == list_.EditColumn() && !list_.EndingEdit();
  if (!editing) DrawText(port, text, cell, row, column, selected, handled);
  // Borders come last, over background and text. Their lines lie up and left of the cell's
  // rectangle, so the clip becomes the whole list rather than the cell's band.
  SavedClip saved(port);
  Rect16 r{};
  list_.GetListRect(&r);
  port->ClipToRect(r);
  DrawCellBorders(port, rect, row, column);
}

void ListPainter::DrawCheckBox(GraphicsPort* port, const Rect16& rect, ListRow* record, ListCell* cell,
                               int32_t column) {
  CheckBoxBox box = CheckBoxRectFor({rect.left, rect.top, rect.Height(), column == 0 && list_.Hierarchical(),
                                     record != nullptr, list_.Record(0).left, record ? record->depth : int16_t{0}});
  // Glyphs are drawn through a device context, whose coordinates lack the port's origin; it is
  // subtracted from each side of the box. When no context is to be had the box is simply not
  // drawn.
  PortDC context(port);
  if (HDC dc = context.Get())
    DrawCheckBoxGlyph(dc, cell ? cell->checkState : 0,
                      RECT{box.left - port->OriginX(), box.top - port->OriginY(), box.right - port->OriginX(),
                           box.bottom - port->OriginY()});
}

// Expander, check box and picture take room from the left of the text.
Rect16 ListPainter::LayOutContents(GraphicsPort* port, const Rect16& rect, ListRow* record, ListCell* cell,
                                   int32_t row, int32_t column, bool selected, bool draw) {
  // Drawing and measuring share this code so that both reach the same text rectangle. With draw
  // false the port may be null, so each use of it has to stay behind that flag.
  Rect16 text = rect;
  int32_t h = rect.Height();
  if (column == 0 && list_.Hierarchical()) {
    int32_t depth = record ? record->depth : 0;
    if (record && record->expandState != kPlainRow && draw) {
      PortDC context(port);
      if (HDC dc = context.Get()) {
        // The box's left already has the origin taken off through the column's left edge; its top
        // is relative to the row, so the row's top is added below.
        FolderBox box = DisclosureBox(record->depth, list_.Record(0).left - port->OriginX(), h);
        int32_t top = rect.top - port->OriginY();
        DrawExpanderGlyph(dc, record->expandState == kExpandedFolder,
                          RECT{box.left, top + box.top, box.right, top + box.bottom});
      }
    }
    // The indent and the 20 pixels apply to plain rows too, which have no expander, so texts of
    // equal depth line up. A missing record counts as depth 0.
    text.left = static_cast<int16_t>(rect.left + kFolderIndent * depth + 20);
  } else {
    text.left = static_cast<int16_t>(rect.left + 4);
  }
  if (list_.CellType(row, column) == kCheckBoxCell) {
    if (draw) DrawCheckBox(port, rect, record, cell, column);
    text.left = static_cast<int16_t>(text.left + 20);
  }
  // The 20 pixels are taken even when the picture yields no image, and whatever the image's size,
  // so the text does not shift with it.
  if (cell && cell->picture) {
    Drawable* image = PictureImage(cell->picture);
    if (draw && image) {
      int32_t pw = image->Width(), ph = image->Height();
      // The image is centred on a point 8 pixels into its room: one 16 wide starts at text.left,
      // one 24 wide starts 4 pixels before it.
      port->DrawPicture(text.left + 8 - pw / 2, text.top + (text.Height() - ph) / 2, pw, ph, image, 0, 0, pw, ph,
                        PictureFieldsOf(cell->picture)->transparent != 0);
    }
    text.left = static_cast<int16_t>(text.left + 20);
  }
  // An offset alone makes the cell's settings count, even with alignment 0; DrawText uses the same
  // test and then takes the column's alignment with the cell's offset.
  bool own = cell && (cell->alignment != 0 || cell->alignmentOffset != 0);
  // -4 is also the lowest x PlaceText returns, so the stored bounds do not start left of where
  // text can.
  int32_t offset = std::max(own ? cell->alignmentOffset : list_.Record(column).alignmentOffset, -4);
  // Stored in the order top, left, bottom, right, which CellTextBounds passes on unchanged to
  // MakeRect16. The 5 pixels off the right are the same margin PlaceText leaves.
  if (cell) {
    cell->bounds[0] = text.top;
    cell->bounds[1] = static_cast<int16_t>(text.left + offset);
    cell->bounds[2] = text.bottom;
    cell->bounds[3] = static_cast<int16_t>(text.right - 5);
  }
  return text;
}

// Works by running the layout without drawing and reading back the bounds it has just stored in
// the cell, so the answer does not depend on the cell having been painted before. False when there
// is no cell.
bool ListPainter::CellTextBounds(int32_t row, int32_t column, Rect16* bounds) {
  ListRow* record = list_.RowRecord(row);
  ListCell* cell = record && column < ListBoxPane::kMaxColumns ? record->Cell(column) : nullptr;
  Rect16 band{};
  if (!cell) return false;
  list_.RowRect(row, &band);
  // The rectangle takes the full row height from the band's top, as DrawRowCells does, so that
  // measured and drawn cells agree.
  Rect16 rect = MakeRect16(band.top, list_.Record(column).left, band.top + list_.RowHeight(),
                           list_.Record(column).right);
  LayOutContents(nullptr, rect, record, cell, row, column, false, false);
  *bounds = MakeRect16(cell->bounds[0], cell->bounds[1], cell->bounds[2], cell->bounds[3]);
  return true;
}

void ListPainter::DrawText(GraphicsPort* port, const Rect16& rect, ListCell* cell, int32_t row, int32_t column,
                           bool selected, bool handledBackground) {
  bool editing = row == list_.EditRow() && column == list_.EditColumn();
  port->SetTextFont(list_.TextFont());
  port->SetTextSize(column > 63 ? 0.0f : list_.TextSize());
  port->SetStyleBits((cell ? cell->style : 0) | list_.TextStyleBits());
  port->SetTextUnit(list_.TextUnit());
  // DrawCell comes here with the edited cell only while its edit is ending; the text then takes
  // the unselected colour.
  port->SetForeColor(TextColor(column, selected && !editing));
  MORVstring text = cell ? FirstLine(cell->text) : MORVstring();
  bool own = cell && (cell->alignment != 0 || cell->alignmentOffset != 0);
  int32_t alignment = own && cell->alignment ? cell->alignment : list_.Record(column).alignment;
  int32_t offset = own ? cell->alignmentOffset : list_.Record(column).alignmentOffset;
  // Measures with whatever font and size the port has at the moment of the call, which is why it
  // is a function: a text handler may change them, and the position is then worked out anew.
  auto place = [&] {
    TextPlacement p{rect.Width(), alignment, offset, WidthOf(port, text), -1, 0, 0};
    if (alignment == kCellAlignDecimal) {
      p.separatorAt = FindBytes(text, DecimalSeparator());
      if (p.separatorAt >= 0) {
        p.widthBeforeSeparator = WidthOf(port, MORVstring::FromBytes(text.DataPtr(), p.separatorAt, text.Encoding()));
        // For "12.5" the separator is at byte 2: the first width is that of "12", this one that of
        // "1". A separator at byte 0 has nothing before it and keeps 0.
        p.widthBeforeSeparatorEnd =
            p.separatorAt > 0 ? WidthOf(port, MORVstring::FromBytes(text.DataPtr(), p.separatorAt - 1, text.Encoding()))
                              : 0;
      }
    }
    return PlaceText(p);
  };
  // The baseline that centres the line: in a cell 20 high, a text 14 high with ascent 11 gets (20
  // - 14) / 2 + 11 = 14 from the cell's top.
  int32_t y = (rect.Height() - port->TextHeight()) / 2 + port->TextAscent();
  PlacedText placed = place();
  if (void* handler = ListboxEventHandler(list_.Owner(), ListboxEvent::CellTextPaint)) {
    // The answer is declared outside the inner block because the Graphics object must be gone
    // before the text is measured again: its destructor is what brings the handler's font and size
    // to the port.
    bool handled = false;
    {
      EventGraphics graphics(port, rect);
      handled = AskHandler(handler, list_.Owner(), graphics.Get(), row, column, placed.x, y);
    }
    // A handler that says it drew the text also replaces the highlight behind it in a hierarchical
    // list.
    if (handled) return;
    y = (rect.Height() - port->TextHeight()) / 2 + port->TextAscent();
    placed = place();
  }
  // Tested only after the event, so handlers are called for empty cells as well.
  if (text.IsEmpty()) return;
  // Must come directly before the text: it fills the area behind it and leaves the colour the text
  // is drawn in. A handled background gets no highlight on top.
  if (column == 0) DrawSelectedText(port, rect, cell, selected && !handledBackground, placed.x);
  int32_t x = rect.left + placed.x;
  if (placed.ellipsis)
    DrawStringWithEllipsis(port, text, x, rect.top + y, rect.right - x, MORVstring("...", kEncodingASCII), 0);
  else
    port->DrawString(text, x, rect.top + y, 0);
  port->SetStyleBits(list_.TextStyleBits());
}

void ListPainter::DrawSelectedText(GraphicsPort* port, const Rect16& rect, ListCell* cell, bool highlight,
                                   int32_t x) {
  if (!highlight || !list_.Hierarchical() || !cell || cell->text.IsEmpty()) return;
  // Three pixels of margin on either side: the area starts 3 before the text and is its width plus
  // 6.
  int32_t left = rect.left + x - 3;
  Rect16 area = MakeRect16(rect.top, left, rect.bottom, left + WidthOf(port, FirstLine(cell->text)) + 6);
  port->SetForeColor(list_.HasFocus() ? SystemColor(COLOR_HIGHLIGHT) : kUnfocusedHighlight);
  port->FillRect(area);
  // The unfocused highlight is light, so the text keeps the window's text colour, replacing the
  // selected one DrawText had set.
  if (!list_.HasFocus()) {
    port->SetForeColor(SystemColor(COLOR_WINDOWTEXT));
    return;
  }
  if (list_.UseFocusRing()) port->DrawFocusRing(area);
  port->SetForeColor(SystemColor(COLOR_HIGHLIGHTTEXT));
}

// A missing cell, a row outside the list or a column past 63 reads 0.
int32_t ListPainter::CellBorder(int32_t side, int32_t row, int32_t column) {
  // DrawCellBorders asks for neighbours without checking them, so row -1 or the column past the
  // last arrives here as a matter of course.
  if (row < 0 || row >= list_.RowCount() || column < 0 || column >= ListBoxPane::kMaxColumns) return 0;
  ListCell* cell = list_.FindCell(row, column, false);
  if (!cell) return 0;
  switch (side) {
    case 0:
      return cell->borderTop;
    case 1:
      return cell->borderLeft;
    case 2:
      return cell->borderBottom;
    default:
      return cell->borderRight;
  }
}

void ListPainter::DrawEdgeLine(GraphicsPort* port, int32_t style, bool horizontal, int32_t x1, int32_t y1,
                               int32_t x2, int32_t y2) {
  // An edge can still be 0 after resolving, when cell, neighbour and list all leave it unset; like
  // an explicit none it draws nothing.
  if (style <= kBorderNone) return;
  BorderPen pen = PenOfBorder(style, horizontal);
  if (pen.thickness == 0) return;
  port->SetForeColor(kBlack);
  port->SetPenPattern(pen.pattern);
  // A dotted horizontal pen has size 0 by 0 in the table; the port gets at least 1 by 1.
  port->SetPenSize(std::max(pen.width, 1), std::max(pen.height, 1));
  port->MoveTo(x1, y1);
  port->LineTo(x2, y2);
}

void ListPainter::DrawCellBorders(GraphicsPort* port, const Rect16& rect, int32_t row, int32_t column) {
  bool exists = row >= 0 && row < list_.RowCount() && list_.FindCell(row, column, false);
  int32_t vertical = list_.VerticalGridLines(), horizontal = list_.HorizontalGridLines();
  // Two cells share each edge, so a cell's top is weighed against the bottom of the row above, its
  // left against the right of the column before. Own top 0 under a bottom of 3 resolves to 3,
  // whatever the list's grid lines are.
  CellEdges edges{ResolveEdge(exists, CellBorder(0, row, column), CellBorder(2, row - 1, column), horizontal),
                  ResolveEdge(exists, CellBorder(1, row, column), CellBorder(3, row, column - 1), vertical),
                  ResolveEdge(exists, CellBorder(2, row, column), CellBorder(0, row + 1, column), horizontal),
                  ResolveEdge(exists, CellBorder(3, row, column), CellBorder(1, row, column + 1), vertical)};
  EdgeLines at = LinesOfEdges(rect.top, rect.left, rect.bottom, rect.right, edges);
  // Kept because DrawEdgeLine changes colour, pattern and pen size; the pattern is not kept but
  // set back to solid at the end.
  PortColor color = port->ForeColor();
  int32_t penWidth = port->PenWidth(), penHeight = port->PenHeight();
  // The first column's left line shows only with a negative scroll, when the column starts inside
  // the list instead of at its edge. The first row's top line is left out in the same way below.
  if (column > 0 || list_.ScrollX() < 0) DrawEdgeLine(port, edges.left, false, at.left, at.top, at.left, at.bottom);
  DrawEdgeLine(port, edges.right, false, at.right, at.top, at.right, at.bottom);
  if (row > 0) DrawEdgeLine(port, edges.top, true, at.left, at.top, at.right, at.top);
  DrawEdgeLine(port, edges.bottom, true, at.left, at.bottom, at.right, at.bottom);
  port->SetPenPattern(kPatternSolid);
  port->SetPenSize(penWidth, penHeight);
  port->SetForeColor(color);
}
