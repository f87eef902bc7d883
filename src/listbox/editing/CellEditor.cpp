/*
 * Runs one in-place edit at a time: Start scrolls to the cell and selects its row, MakeEditor
 * builds a fresh hidden pane with its object and listener, and LoadCell fills, places and focuses
 * it. Keys, text changes and focus come back through Listener, and End stores or drops the text.
 * The pair row_ and column_ marks the edit as open, so the moment it is set or reset decides which
 * callbacks count. Handlers can end the edit or close the window, so state is tested again after
 * they run.
 */
#include "listbox/editing/CellEditor.h"

#include <algorithm>
#include <new>

#include "app/loop/Focus.h"
#include "app/panes/PaneHold.h"
#include "app/standard/DoubleClickTracker.h"
#include "app/views/EventCalls.h"
#include "controls/control/Control.h"
#include "controls/control/TextStyles.h"
#include "listbox/drawing/ListPainter.h"
#include "listbox/editing/ListBoxPaneMixin.h"
#include "listbox/object/ListboxClass.h"
#include "listbox/object/ListboxFields.h"
#include "listbox/pane/ListBoxPane.h"
#include "strings/encodings/EncodingConversion.h"
#include "textedit/panes/RichEditPane.h"

namespace {

constexpr int32_t kAlignLeftCode = 1, kAlignRightCode = 3, kAlignDecimalCode = 4;
constexpr uint8_t kEscape = 0x1B, kReturn = 0x0D, kEnter = 0x03;
constexpr int16_t kOutOfSight = -10;

int32_t gLastCellClick = 0;

// The rectangle has no width or height and lies above and to the left of the origin, so the pane
// shows nothing even while it still counts as visible.
void PutOutOfSight(RichEditPane* pane) {
  pane->SetBounds(Rect16{kOutOfSight, kOutOfSight, kOutOfSight, kOutOfSight}, false);
}

// The list's own text style with the cell's bold, italic, underline and size.
TextStyle CellTextStyle(ListBoxPane& list, const ListCell& cell) {
  RuntimeObject* owner = list.Owner();
  TextStyle style = owner ? TextStyleFromControl(ListboxFieldsOf(owner)->style) : DefaultTextStyle();
  // Cell styles are added to the list's own: a cell can turn bold on but cannot turn the list's
  // bold off.
  if (cell.style & kCellBold) style.bold = 1;
  if (cell.style & kCellItalic) style.italic = 1;
  if (cell.style & kCellUnderline) style.underline = 1;
  // A cell size of 0 stands for the list's size.
  style.size = cell.textSize != 0 ? cell.textSize : list.TextSize();
  return style;
}

// Right and decimal cells edit right-aligned, every other one left-aligned.
int32_t EditorAlignment(ListBoxPane& list, const ListCell& cell, int32_t column) {
  int32_t alignment = cell.alignment;
  // A cell alignment of 0 defers to the column's record, which exists just for columns below
  // kMaxColumns.
  if (alignment == 0 && column < ColumnTable::kMaxColumns) alignment = list.Record(column).alignment;
  return alignment == kAlignRightCode || alignment == kAlignDecimalCode ? kAlignRightCode : kAlignLeftCode;
}

void RevealRow(ListBoxPane& list, int32_t row) {
  int32_t top = list.ScrollPosition();
  if (row < top) {
    list.SetScrollPosition(row);
    return;
  }
  Rect16 rect{};
  list.GetListRect(&rect);
  // One less than the rows that fit: with height 100 and row height 20 it is 4, so from top 0 row
  // 7 scrolls to position 3 and becomes the last whole row. The max keeps a zero row height out of
  // the division.
  int32_t visibleRows = rect.Height() / std::max(list.RowHeight(), 1) - 1;
  if (row >= top + visibleRows) list.SetScrollPosition(row - visibleRows);
}

void RevealColumn(ListBoxPane& list, int32_t column) {
  if (column < 0 || column >= ColumnTable::kMaxColumns) return;
  // From here on left and right are measured from the view's left edge, with the present scrolling
  // taken off.
  int32_t left = -list.ScrollX();
  for (int32_t c = 0; c < column; ++c) left += list.Record(c).width;
  int32_t right = left + list.Record(column).width - 1;
  Rect16 rect{};
  list.GetListRect(&rect);
  int32_t view = rect.Width() + 1;
  bool leftInside = left >= 0 && left <= view, rightInside = right >= 0 && right <= view;
  // A column wider than the view cannot fit, so it is left alone while some of it shows and is
  // otherwise brought to its left edge.
  if (right - left > view) {
    if (right < 0 || left > view) list.ScrollHorizontallyTo(list.ScrollX() + left);
  } else if (left < 0 || right < 0) {
    list.ScrollHorizontallyTo(list.ScrollX() + left);
  } else if (!leftInside || !rightInside) {
    // Lines up the right edges: in a view of 200, a column from 150 to 229 at scroll 0 needs a
    // scroll of 29.
    list.ScrollHorizontallyTo(list.ScrollX() - view + right);
  }
}

// Unlike ScrollToCell, this does not ask which bars the list has; KeyDown uses it to bring the
// edited cell back when the user types.
void RevealCell(ListBoxPane& list, int32_t row, int32_t column) {
  if (row == -1 || column == -1) return;
  RevealRow(list, row);
  RevealColumn(list, column);
}

// Scrolls the cell into view as far as the list's bars allow.
void ScrollToCell(ListBoxPane& list, int32_t row, int32_t column) {
  ScrollerPane* sideways = list.HorizontalBar();
  // A bar hidden in a list without auto-hide still permits sideways scrolling; with auto-hide it
  // has to be visible.
  bool horizontal = sideways && (!list.AutoHide() || sideways->IsVisible());
  if (list.HasVerticalScrollBar() && row != -1 && column != -1) {
    RevealRow(list, row);
    if (horizontal) RevealColumn(list, column);
  } else if (horizontal) {
    RevealColumn(list, column);
  }
}

}  // namespace

int32_t& LastCellClickTicks() { return gLastCellClick; }

SubPane* CellEditor::EditorPane() const { return pane_; }

// The editor.

void CellEditor::EditCell(int32_t row, int32_t column) {
  if (IsOpen()) clearFocus();
  Start(row, column);
}

void CellEditor::Start(int32_t row, int32_t column) {
  // Starting again on the open cell must not replace the editor, or the text typed so far would
  // go.
  if (IsOpen() && row == row_ && column == column_) return;
  // Scrolling comes first because LoadCell places the editor by where the cell lies at that time.
  ScrollToCell(list_, row, column);
  list_.NuListboxSelectRow(row, true);
  list_.SetCursorRow(-1);
  ListCell* cell = list_.FindCell(row, column, true);
  if (!cell) return;
  if (!MakeEditor(list_.CellType(row, column) == kMultiLineCell)) return;
  LoadCell(row, column);
}

void CellEditor::LoadCell(int32_t row, int32_t column) {
  ListCell* cell = list_.FindCell(row, column, false);
  if (!cell) return;
  pane_->SetTextStyle(CellTextStyle(list_, *cell));
  pane_->SetText(cell->text);
  pane_->SetAlignment(EditorAlignment(list_, *cell, column));
  // Read before the focus call, whose handlers may change the list; the cell pointer is not used
  // after that.
  uint32_t length = cell->text.ByteLength();
  pane_->SetVisible(true);
  // Set after the text, so that Listener::TextChanged ignores the filling, but before Position and
  // the focus change, which do nothing for a closed edit.
  row_ = row;
  column_ = column;
  Position(true);
  SetWindowFocusPane(pane_);
  // A focus handler may have ended the edit or discarded the pane.
  if (!pane_ || !IsOpen()) return;
  if (length > 0) pane_->SetSelection(0, static_cast<int32_t>(length));
  list_.InvalidateCell(row, column);
}

void CellEditor::RedrawOverList() {
  // Null rectangle and region mean the whole client area. The flags just invalidate, so the
  // drawing waits for the window's next paint message.
  if (IsOpen() && !ending_ && pane_ && pane_->Window())
    RedrawWindow(pane_->Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

// Every edit gets a new editor: the one before goes with its object.
bool CellEditor::MakeEditor(bool multiLine) {
  Discard();
  RuntimeClass* cls = ResolveClassRef(multiLine ? TextAreaClassRef() : TextFieldClassRef());
  RuntimeObject* object = cls ? RuntimeNewObject(cls) : nullptr;
  if (!object) return false;
  // Made before the pane, whose placement carries it. If it cannot be allocated, pane stays null
  // and the failure exit below gives the object back.
  std::unique_ptr<Listener> listener(new (std::nothrow) Listener(*this, object));
  RuntimeObject* owner = list_.Owner();
  TextStyle style = owner ? TextStyleFromControl(ListboxFieldsOf(owner)->style) : DefaultTextStyle();
  RichEditPlacement placement{listener.get(), &list_, false, list_.PanelIndex(), false, &style,
                              PackPoint(kOutOfSight, kOutOfSight), PackPoint(kOutOfSight, kOutOfSight)};
  RichEditPane* pane = !listener         ? nullptr
                       : multiLine ? NewMultiLineRichEditPane(placement, false, false)
                                   : NewSingleLineRichEditPane(placement);
  if (!pane) {
    RuntimeUnlockObject(object);
    return false;
  }
  // This lock is the one Discard releases. The pane stays hidden until LoadCell has given it text.
  pane->Lock();
  pane->SetVisible(false);
  pane->SetDelegate(new (std::nothrow) ListBoxPaneMixin(list_));
  ControlFieldsOf(object)->pane = pane;
  // The members are set after the last step that can fail, so a failed attempt leaves no half-made
  // editor behind.
  pane_ = pane;
  object_ = object;
  listener_ = std::move(listener);
  return true;
}

void CellEditor::Discard() {
  if (pane_) {
    RichEditPane* pane = pane_;
    // The edit is marked closed before the pane is hidden and closed, so a lost focus caused by
    // that finds IsOpen false and fires no event.
    pane_ = nullptr;
    row_ = column_ = -1;
    // The object may live on through other references and must not point at a closed pane.
    if (object_) ControlFieldsOf(object_)->pane = nullptr;
    // A list that closes has closed its children already.
    if (!pane->Closing()) {
      pane->SetVisible(false);
      pane->Close();
    }
    pane->Release();
  }
  RuntimeObject* object = object_;
  object_ = nullptr;
  RuntimeUnlockObject(object);
  // The listener may be the caller further up the stack, so it is kept until the next one retires
  // and replaces it.
  if (listener_) retired_ = std::move(listener_);
}

// The list is held across the handlers: one that closes the window ends the
// edit there, and the list with its editor goes when the hold ends.
void CellEditor::End(bool commit, bool quiet) {
  // A handler run from here can move the focus and so lead back through LostFocus; ending_ turns
  // that second call away.
  if (ending_ || !IsOpen()) return;
  PaneHold hold(&list_);
  if (!hold.Locked()) quiet = true;  // a closing list calls no handlers
  ending_ = true;
  int32_t row = row_, column = column_;
  ListCell* cell = list_.FindCell(row, column, true);
  if (commit && !quiet) {
    // The text is stored before CellAction fires, so the handler finds the new value in the cell.
    // A cancelled edit skips both.
    if (cell) cell->text = pane_->GetText(kEncodingUTF8);
    list_.FireCellAction(row, column);
    if (!hold.Alive()) return;
  }
  if (pane_) PutOutOfSight(pane_);
  list_.InvalidateCell(row, column);
  if (!quiet) {
    // Fired for cancelled edits as well, and before row_ and column_ are reset, because
    // FireCellEvent passes them on.
    FireCellEvent(static_cast<int32_t>(ListboxEvent::CellLostFocus));
    if (!hold.Alive()) return;
  }
  SelectRowSilently(row);
  // Closed before hiding, so the listener ignores a focus loss that the hiding brings.
  row_ = column_ = -1;
  if (!quiet && pane_) pane_->SetVisible(false);
  ending_ = false;
}

// Both counts are raised just for this one selection call. They are unsigned, so the tests keep
// them from wrapping to 65535 if the call has already brought them to 0.
void CellEditor::SelectRowSilently(int32_t row) {
  uint16_t& depth = list_.SelectionChangeDepth();
  uint16_t& redraw = list_.SuppressRedraw();
  ++depth;
  ++redraw;
  list_.NuListboxSelectRow(row, false);
  if (redraw > 0) --redraw;
  if (depth > 0) --depth;
}

void CellEditor::FireCellEvent(int32_t event) {
  CallHandler(list_.Handler(event), list_.Owner(), row_, column_);
}

void CellEditor::Position(bool repaint) {
  if (!IsOpen() || !pane_) return;
  Rect16 cell{};
  // Without text bounds the editor falls back to the row's height and the column's edges.
  if (!list_.Painter().CellTextBounds(row_, column_, &cell)) {
    list_.RowRect(row_, &cell);
    if (column_ < ColumnTable::kMaxColumns) {
      cell.left = Narrow16(list_.Record(column_).left);
      cell.right = Narrow16(list_.Record(column_).right);
    }
  }
  // Two units are left free on each side: a cell from 100 to 180 gets an editor from 102 to 178,
  // and one 4 wide or less gets an empty rectangle.
  Rect16 bounds = MakeRect16(cell.top, cell.left + 2, cell.bottom, cell.right - 2);
  if (bounds.Width() <= 0 || bounds.Height() <= 0) bounds = Rect16{};
  Rect16 list{};
  list_.GetListRect(&list);
  Rect16 clipped{};
  // A partly scrolled cell gets a smaller editor, so the child window does not reach beyond the
  // list rectangle.
  IntersectRects16(bounds, list, &clipped);
  pane_->SetBounds(clipped, repaint);
}

bool CellEditor::EditedText(int32_t row, int32_t column, MORVstring* text) {
  // Refused while End runs: when its handlers can ask, a committed text has already gone to the
  // cell.
  if (!IsOpen() || ending_ || row != row_ || column != column_ || !pane_) return false;
  *text = pane_->GetText(kEncodingUTF8);
  return true;
}

// Clicks.

bool CellEditor::EditableCellClicked(int32_t row, int32_t column, int32_t ticks) {
  // With a last press at 1000 and a double-click time of 30, a press at 1030 is just remembered,
  // while one at 1031 starts the edit.
  if (row == list_.FirstSelectedRow() && ticks > gLastCellClick + DoubleClickTicks()) {
    Start(row, column);
    return true;
  }
  gLastCellClick = ticks;
  return false;
}

// Keys: the editor's object first, then CellKeyDown, then Escape and Return.
// The list is held across the handlers, and the ending edit's CellAction:
// one that closes the window takes the key, and nothing touches the list
// after it.

bool CellEditor::KeyDown(RichEditPane* pane, const MORVstring& key) {
  if (!IsOpen()) return false;
  PaneHold hold(&list_);
  if (!hold.Locked()) return true;
  RevealCell(list_, row_, column_);
  // The base class is named on purpose: a virtual call would reach Listener::KeyDown, which calls
  // this function again without end.
  if (listener_ && listener_->EditFieldListener::KeyDown(pane, key, 0, 0)) return true;
  if (!hold.Alive() || !IsOpen()) return true;
  bool taken = AskHandler(list_.Handler(static_cast<int32_t>(ListboxEvent::CellKeyDown)), list_.Owner(), row_,
                          column_, key.Record());
  if (taken || !hold.Alive()) return true;
  // Converted so that the control codes can be compared as a single byte. An empty key gives 0 and
  // stays unhandled.
  MORVstring utf8 = ConvertStringEncoding(kEncodingUTF8, key);
  uint8_t first = utf8.IsEmpty() ? 0 : utf8.DataPtr()[0];
  if (first != kEscape && first != kReturn && first != kEnter) return false;
  // Copied because End resets row_ to -1 before the row is selected again.
  int32_t row = row_;
  // Return and Enter commit, Escape drops the text.
  End(first != kEscape, false);
  if (!hold.Alive()) return true;
  SetWindowFocusPane(&list_);
  list_.NuListboxSelectRow(row, true);
  return true;
}

bool CellEditor::KeyCode(RichEditPane* pane, int32_t charCode) {
  uint8_t byte = static_cast<uint8_t>(charCode);
  return KeyDown(pane, MORVstring::FromBytes(&byte, 1, SystemEncodingCached()));
}

// The listener.

void CellEditor::Listener::TextChanged(RichEditPane* pane) {
  if (!editor_.IsOpen()) return;
  EditFieldListener::TextChanged(pane);
  // Tested again because the object's own handler, run by the base class, may have ended the edit.
  if (editor_.IsOpen()) editor_.FireCellEvent(static_cast<int32_t>(ListboxEvent::CellTextChange));
}

void CellEditor::Listener::GotFocus(RichEditPane* pane) {
  if (!editor_.IsOpen()) return;
  EditFieldListener::GotFocus(pane);
  if (editor_.IsOpen()) editor_.FireCellEvent(static_cast<int32_t>(ListboxEvent::CellGotFocus));
}

void CellEditor::Listener::LostFocus(RichEditPane* pane) {
  if (!editor_.IsOpen()) return;
  EditFieldListener::LostFocus(pane);
  // Losing the focus commits. If End is what took the focus away, its own guard makes this call do
  // nothing.
  editor_.End(true, false);
}

bool CellEditor::Listener::KeyDown(RichEditPane* pane, MORVstring key, int32_t, int32_t) {
  // The object's handler is not run here, since CellEditor::KeyDown calls it as its first step.
  return editor_.KeyDown(pane, key);
}

bool CellEditor::Listener::KeyDownChar(RichEditPane* pane, int32_t charCode, int32_t, int32_t) {
  return editor_.KeyCode(pane, charCode);
}
