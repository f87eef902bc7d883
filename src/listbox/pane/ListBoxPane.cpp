#include "listbox/pane/ListBoxPane.h"

#include <windows.h>

#include <algorithm>
#include <new>
#include <string>

#include "app/dragdrop/clipboard/ClipboardObject.h"
#include "app/menus/MenuItemExports.h"
#include "app/panes/PaneHold.h"
#include "app/views/EventCalls.h"
#include "controls/control/Control.h"
#include "controls/control/TextStyles.h"
#include "core/exceptions/Assert.h"
#include "core/exceptions/Raise.h"
#include "core/objects/ClassRef.h"
#include "graphics/port/GraphicsPort.h"
#include "listbox/binding/BoundParts.h"
#include "listbox/header/ListBoxHeaderPane.h"
#include "listbox/hierarchy/ListFolders.h"
#include "listbox/object/ListboxClass.h"
#include "listbox/object/ListboxFields.h"
#include "listbox/sorting/ListboxSort.h"
#include "strings/classic/StringDerivations.h"
#include "strings/functions/EndOfLine.h"

namespace {

MORVstring Bytes(const uint8_t* bytes, size_t n) {
  return MORVstring::FromBytes(bytes, static_cast<uint32_t>(n), kEncodingUTF8);
}

}  // namespace

ListBoxPane* ListboxPaneOf(RuntimeObject* list) { return static_cast<ListBoxPane*>(ControlPane(list)); }

ListBoxPane::ListBoxPane(RuntimeObject* control, SubPane* parent, int32_t panelIndex, PackedPoint topLeft,
                         PackedPoint bottomRight)
    : NuListboxPane(this, this, parent, panelIndex, control ? ListboxFieldsOf(control)->selectionType : 0, topLeft,
                    bottomRight),
      owner_(control),
      binding_(control, BoundKind::Listbox),
      rows_(*this),
      columnTags_(16) {
  RuntimeLockObject(owner_);
  StoreSortColumn(-1);
  StoreScrollPosition(0);
  SetColumnCount(1);
  if (!owner_) return;
  ListboxFields* fields = Fields();
  ApplyTextStyle(TextStyleFromControl(fields->style));
  horizontalGridLines_ = fields->gridLinesHorizontal;
  verticalGridLines_ = fields->gridLinesVertical;
  SetBorder(fields->border != 0);
  for (int32_t e = 0; e < static_cast<int32_t>(ListboxEvent::Count); ++e)
    handlers_[e] = ListboxEventHandler(owner_, static_cast<ListboxEvent>(e));
}

ListBoxPane::~ListBoxPane() {
  selectionReceivers_.DropAll();  // while the list still holds the owner and this pane
  editor_.Discard();
  binding_.Unbind();  // while the list still holds the owner
  for (uint32_t i = 0; i < columnTags_.Count(); ++i) RuntimeUnlockObject(columnTags_[i]);
  RuntimeUnlockObject(owner_);
}

void ListBoxPane::ApplyTextStyle(const TextStyle& style) {
  SetTextFont(style.fontName);
  SetTextSize(style.size);
  SetTextUnit(style.unit);
  SetTextStyleBits(style.StyleBits());
}

ListboxFields* ListBoxPane::Fields() const { return ListboxFieldsOf(owner_); }

void* ListBoxPane::Handler(int32_t event) const { return handlers_[event]; }

bool ListBoxPane::Bound() const { return owner_ && Fields()->boundData != 0; }

// Columns.

void ListBoxPane::SetColumnCount(int32_t count) {
  count = std::max(count, 1);
  StoreColumnCount(count);
  while (static_cast<int32_t>(columnTags_.Count()) > count) RuntimeUnlockObject(columnTags_.PopBack());
  while (static_cast<int32_t>(columnTags_.Count()) < count) columnTags_.Append(nullptr);
}

RuntimeObject* ListBoxPane::ColumnTag(int32_t column) const {
  return column >= 0 && column < static_cast<int32_t>(columnTags_.Count()) ? columnTags_[column] : nullptr;
}

void ListBoxPane::SetColumnTag(int32_t column, RuntimeObject* tag) {
  if (column < 0 || column >= ColumnCount()) {
    RuntimeUnlockObject(tag);
    RaiseOutOfBoundsException();
    return;
  }
  if (!QV_CHECK_TEXT(static_cast<int32_t>(columnTags_.Count()) > column, "mColumnTags.size() > column")) {
    RuntimeUnlockObject(tag);
    return;
  }
  RuntimeObject* old = columnTags_[column];
  columnTags_[column] = tag;
  RuntimeUnlockObject(old);
}

void ListBoxPane::WidthsComputed() {
  if (HorizontalBar()) UpdateScrollBars();
}

void ListBoxPane::UpdateHeader() {
  NuListboxPane::UpdateHeader();
  if (HorizontalBar()) UpdateScrollBars();
}

void ListBoxPane::UpdateScrollBars() { NuListboxPane::UpdateScrollBars(); }

void ListBoxPane::HeaderPressed(int32_t column) {
  if (!AskHandler(Handler(static_cast<int32_t>(ListboxEvent::HeaderPressed)), owner_, column)) SortByColumn(column);
}

void ListBoxPane::SortByColumn(int32_t column) {
  EndCellEdit(true, false);
  SortListByColumn(*this, column);
}

void ListBoxPane::SetHorizontalScroll(int32_t pixels) {
  StoreScrollX(pixels);
  ComputeColumnPositions();
  if (HeaderVisible()) UpdateHeader();
  editor_.Position(false);
  Invalidate(false);
}

void ListBoxPane::ScrollHorizontallyTo(int32_t pixels) {
  if (ScrollerPane* bar = HorizontalBar())
    bar->SetValue(pixels);
  else
    SetHorizontalScroll(pixels);
}

int32_t ListBoxPane::RowHeight() {
  if (owner_ && Fields()->defaultRowHeight >= 0) return Fields()->defaultRowHeight;
  if (!listRowHeightValid_) {
    listRowHeight_ = NuListboxPane::RowHeight();
    listRowHeightValid_ = true;
  }
  return hierarchical_ ? std::max(listRowHeight_, 18) : listRowHeight_;
}

void ListBoxPane::InvalidateRowHeight() {
  NuListboxPane::InvalidateRowHeight();
  listRowHeightValid_ = false;
}

// Redraws.

// Rows added one after another each ask for this: the window is asked once
// until the list paints.
void ListBoxPane::InvalidateList() {
  Rect16 list{};
  GetListRect(&list);
  if (painter_.ListInvalidAt(list)) return;
  InvalidateRect(&list, false);
  painter_.ListInvalidated(list);
}

// The image keeps what it can; a shown list paints what the block lost.
// Only the cell's part of the window is damaged: the rest of the image is
// copied unchanged.
void ListBoxPane::InvalidateCell(int32_t row, int32_t column) {
  if (row < -1 || column < -1) {
    RaiseOutOfBoundsException();
    return;
  }
  painter_.Shrink(row, column);
  if (!IsVisible()) return;
  painter_.MarkStale();
  Rect16 area{};
  GetListRect(&area);
  if (painter_.ListInvalidAt(area)) return;
  if (row >= 0 && !RowRect(row, &area)) return;
  if (column >= 0 && column < kMaxColumns) {
    area.left = static_cast<int16_t>(std::max<int32_t>(Record(column).left, area.left));
    area.right = static_cast<int16_t>(std::min<int32_t>(Record(column).right, area.right));
  }
  InvalidateRect(&area, false);
  if (row < 0 && column < 0) painter_.ListInvalidated(area);
}

void ListBoxPane::InvalidateRow(int32_t row) { InvalidateCell(row, -1); }

void ListBoxPane::InvalidateColumn(int32_t column) { InvalidateCell(-1, column); }

void ListBoxPane::RowLayoutChanged(int32_t row) {
  painter_.RowsChangedFrom(row);
  painter_.MarkStale();
  if (IsVisible()) InvalidateList();
}

void ListBoxPane::ColumnLayoutChanged(int32_t column) {
  painter_.ColumnsChangedFrom(column);
  painter_.MarkStale();
  if (IsVisible()) InvalidateList();
}

void ListBoxPane::Invalidate(bool erase) {
  if (IsVisible() && Window())
    ::InvalidateRect(Window(), nullptr, FALSE);
  else
    NuListboxPane::Invalidate(erase);
}

void ListBoxPane::SetBounds(const Rect16& rect, bool repaint) {
  DiscardOffscreenBuffer();
  NuListboxPane::SetBounds(rect, repaint);
  ComputeColumnWidths();
}

// Rows and cells.

ListCell* ListBoxPane::FindCell(int32_t row, int32_t column, bool create) const {
  return Bound() ? nullptr : rows_.FindCell(row, column, create);
}

namespace {

// Cell texts of any encoding gathered as UTF-8 bytes, made a String once.
void AppendUtf8(std::string& bytes, const MORVstring& text) {
  if (text.IsEmpty()) return;
  MORVstring utf8 = text.IsSevenBit() || text.Encoding() == kEncodingUTF8 ? text : StringToUtf8(text);
  bytes.append(reinterpret_cast<const char*>(utf8.DataPtr()), utf8.ByteLength());
}

}  // namespace

MORVstring ListBoxPane::CellText(bool explicitIndices, int32_t row, int32_t column) {
  if (explicitIndices && (row < -1 || row >= RowCount() || column < -1 || column > 255)) {
    RaiseOutOfBoundsException();
    return MORVstring();
  }
  if (!explicitIndices) row = column = -1;
  if (Bound()) return MORVstring();
  MORVstring edited;
  if (row >= 0 && column >= 0) {
    if (editor_.EditedText(row, column, &edited)) return edited;
    ListCell* cell = FindCell(row, column, false);
    return cell ? cell->text : MORVstring();
  }
  std::string bytes;
  int32_t firstRow = row < 0 ? 0 : row, lastRow = row < 0 ? RowCount() - 1 : row;
  for (int32_t r = firstRow; r <= lastRow; ++r) {
    if (!explicitIndices && !IsRowSelected(r)) continue;
    if (!bytes.empty()) bytes += "\r\n";
    ListRow* record = rows_.Row(r);
    if (column >= 0) {
      if (editor_.EditedText(r, column, &edited))
        AppendUtf8(bytes, edited);
      else if (ListCell* cell = record ? record->Cell(column) : nullptr)
        AppendUtf8(bytes, cell->text);
      continue;
    }
    for (int32_t c = 0; c < ColumnCount(); ++c) {
      if (c != 0) bytes += '\t';
      if (editor_.EditedText(r, c, &edited))
        AppendUtf8(bytes, edited);
      else if (ListCell* cell = record ? record->Cell(c) : nullptr)
        AppendUtf8(bytes, cell->text);
    }
  }
  return Bytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

void ListBoxPane::SetOneCell(int32_t row, int32_t column, const MORVstring& utf8) {
  ListCell* cell = rows_.FindCell(row, column, true);
  if (!cell) return;
  cell->text = utf8;
  InvalidateCell(row, column);
}

void ListBoxPane::SetCellText(int32_t row, int32_t column, const MORVstring& text, bool headingsFromFirstLine) {
  if (Bound()) return;
  if (row < -1 || (row >= RowCount() && column != -1) || column < -1 || column > 255) {
    RaiseOutOfBoundsException();
    return;
  }
  MORVstring utf8 = StringToUtf8(text);
  if (row == -1 && column == -1)
    SetListText(utf8, headingsFromFirstLine);
  else if (row == -1)
    SetColumnText(column, utf8);
  else if (column == -1)
    SetRowText(row, utf8);
  else
    SetOneCell(row, column, utf8);
}

void ListBoxPane::AppendRowsUntil(int32_t row) {
  while (RowCount() <= row) {
    int32_t index = AddRow(new (std::nothrow) ListCell(0), 0, kPlainRow);
    if (index < 0) return;
    if (owner_) Fields()->lastIndex = index;
  }
}

namespace {

// Text fields as cells of one row, of one column, or of the whole list.
class CellFields : public ListTextFields {
 public:
  using Apply = void (*)(ListBoxPane& list, int32_t row, uint32_t index, const MORVstring& field, void* context);
  CellFields(ListBoxPane& list, int32_t firstRow, Apply apply, void* context)
      : list_(list), firstRow_(firstRow), apply_(apply), context_(context) {}
  void Field(uint32_t line, uint32_t index, const uint8_t* bytes, size_t n) override {
    apply_(list_, firstRow_ + static_cast<int32_t>(line), index, Bytes(bytes, n), context_);
  }

 private:
  ListBoxPane& list_;
  int32_t firstRow_;
  Apply apply_;
  void* context_;
};

void CellOfRow(ListBoxPane& list, int32_t row, uint32_t index, const MORVstring& field, void*) {
  list.SetCellText(row, static_cast<int32_t>(index), field, false);
}

}  // namespace

void ListBoxPane::SetRowText(int32_t row, const MORVstring& text) {
  if (text.IsEmpty()) return;
  if (!QV_CHECK_TEXT(row >= 0, "row >= 0") || !QV_CHECK_TEXT(!Bound(), "not mOwner->mBoundData")) return;
  AppendRowsUntil(row);
  CellFields fields(*this, row, CellOfRow, nullptr);
  ListTextShape shape = SplitListText(text.DataPtr(), text.ByteLength(), ListLineEnd::CrLf, true, fields);
  SetColumnCount(ColumnsForText(ColumnCount(), shape));
  ComputeColumnWidths();
  InvalidateRow(row);
}

void ListBoxPane::SetColumnText(int32_t column, const MORVstring& text) {
  if (text.IsEmpty()) return;
  if (!QV_CHECK_TEXT(column >= 0, "column >= 0") || !QV_CHECK_TEXT(!Bound(), "not mOwner->mBoundData")) return;
  struct Target {
    int32_t column;
  } target{column};
  CellFields fields(
      *this, 0,
      [](ListBoxPane& list, int32_t row, uint32_t index, const MORVstring& field, void* context) {
        list.AppendRowsUntil(row);
        if (static_cast<int32_t>(index) == static_cast<Target*>(context)->column)
          list.SetCellText(row, static_cast<int32_t>(index), field, false);
      },
      &target);
  SplitListText(text.DataPtr(), text.ByteLength(), ListLineEnd::Cr, false, fields);
  if (column >= ColumnCount()) SetColumnCount(std::min(column, kListMaxColumns - 1) + 1);
  ComputeColumnWidths();
  InvalidateColumn(column);
}

namespace {

// Each line of the list's text as a new row; its fields after the first
// are appended to the row's cells in order, as each names a column of its
// own.
class NewRowFields : public ListTextFields {
 public:
  explicit NewRowFields(ListBoxPane& list) : list_(list) {}
  void Field(uint32_t, uint32_t index, const uint8_t* bytes, size_t n) override {
    ListCell* cell = new (std::nothrow) ListCell(static_cast<uint8_t>(index));
    if (cell) cell->text = Bytes(bytes, n);
    if (index == 0) {
      added_ = list_.AddRow(cell, 0, kPlainRow);
      last_ = cell;
      if (added_ >= 0) lastAdded_ = added_;
      return;
    }
    if (added_ < 0 || !last_ || !cell) {
      delete cell;
      return;
    }
    last_->next = cell;
    last_ = cell;
  }
  int32_t LastAdded() const { return lastAdded_; }

 private:
  ListBoxPane& list_;
  int32_t added_ = -1;
  int32_t lastAdded_ = -1;
  ListCell* last_ = nullptr;
};

}  // namespace

void ListBoxPane::SetListText(const MORVstring& text, bool headingsFromFirstLine) {
  RemoveAllRows();
  if (text.IsEmpty()) return;
  if (!QV_CHECK_TEXT(!Bound(), "not mOwner->mBoundData")) return;
  const uint8_t* bytes = text.DataPtr();
  size_t n = text.ByteLength(), start = 0;
  if (headingsFromFirstLine && owner_ && Fields()->hasHeading) {
    size_t line = FirstCrLfLine(bytes, n, &start);
    SetHeading(-1, Bytes(bytes, line));
  }
  NewRowFields fields(*this);
  ListTextShape shape = SplitListText(bytes + start, n - start, ListLineEnd::CrLf, false, fields);
  if (owner_ && fields.LastAdded() >= 0) Fields()->lastIndex = fields.LastAdded();
  if (!headingsFromFirstLine) {
    SetColumnCount(std::min(shape.highestField + 1, kListMaxColumns));
    ComputeColumnWidths();
  }
  InvalidateCell(-1, -1);
}

uint8_t ListBoxPane::CellType(int32_t row, int32_t column) const {
  ListCell* cell = FindCell(row, column, false);
  if (cell && cell->type) return cell->type;
  return owner_ && column >= 0 && column < kListboxColumns ? Fields()->columnTypes[column] : 0;
}

int32_t ListBoxPane::AddRow(ListCell* cells, int16_t depth, uint16_t expandState) {
  int32_t index = RowCount();
  InsertRow(index, cells, depth, expandState);
  return RowCount() > index ? index : -1;
}

void ListBoxPane::InsertRow(int32_t index, ListCell* cells, int16_t depth, uint16_t expandState) {
  EndCellEdit(true, false);
  ListRow* row = new (std::nothrow) ListRow(cells, depth, expandState);
  if (!row) {
    delete cells;
    return;
  }
  index = std::clamp(index, 0, RowCount());
  if (!rows_.Insert(index, row)) {
    delete row;
    return;
  }
  RowInserted(index);
}

// The emptied rows' memory serves the rows added before the loop turns.
void ListBoxPane::RemoveAllRows() {
  EndCellEdit(true, false);
  if (Bound()) return;
  rows_.RemoveAll();
  if (rows_.HasSpares()) RemindLoop();
}

void ListBoxPane::LoopTurned() {
  rows_.DropSpares();
  NuListboxPane::LoopTurned();
}

void ListBoxPane::RowsRemoving(int32_t row, int32_t count) { RowsRemoved(row, count); }

// An edit of a removed row is discarded; any other is committed first.
void ListBoxPane::RowsRemoved(int32_t row, int32_t count) {
  if (editor_.IsOpen()) EndCellEdit(editor_.Row() < row || editor_.Row() >= row + count, false);
  NuListboxPane::RowsRemoved(row, count);
}

RuntimeObject* ListBoxPane::RowPicture(int32_t row) const {
  ListCell* cell = FindCell(row, 0, false);
  return cell ? cell->picture : nullptr;
}

void ListBoxPane::SetRowPicture(int32_t row, RuntimeObject* picture) {
  ListCell* cell = FindCell(row, 0, true);
  if (!cell || cell->picture == picture) return;
  ReplaceHeldObject(cell->picture, picture);
  InvalidateCell(row, 0);
}

void ListBoxPane::SetCellCheckState(int32_t row, int32_t column, int32_t state) {
  ListCell* cell = FindCell(row, column, true);
  if (!cell) return;
  cell->checkState = state;
  InvalidateCell(row, column);
}

bool ListBoxPane::CellFromPoint(int32_t x, int32_t y, int32_t* row, int32_t* column) {
  if (!QV_CHECK_TEXT(row && column, "row and col")) return false;
  int32_t hitRow = -1, xInRow = 0, yInRow = 0;
  if (!HitTestRow(x + Left(), y + Top(), &hitRow, &xInRow, &yInRow)) return false;
  int32_t rest = xInRow - 1 + ScrollX();
  int32_t c = 0;
  for (; c < ColumnCount() && c < kMaxColumns; ++c) {
    if (Record(c).width > rest) break;
    rest -= Record(c).width;
  }
  *row = hitRow;
  *column = c;
  return true;
}

void ListBoxPane::LoadInitialValue() {
  if (!owner_) return;
  MORVstring crlf("\r\n", kEncodingASCII);
  MORVstring text = MORVstring::Adopt(RuntimeReplaceLineEndings(Fields()->initialValue, crlf.Record()));
  SetCellText(-1, -1, text, true);
}

// Events.

void ListBoxPane::FireCellAction(int32_t row, int32_t column) {
  if (inCellAction_) return;
  inCellAction_ = true;
  CallHandler(Handler(static_cast<int32_t>(ListboxEvent::CellAction)), owner_, row, column);
  inCellAction_ = false;
}

void ListBoxPane::FireExpandRow(int32_t row) {
  ++expandDepth_;
  int32_t saved = expandingRow_;
  expandingRow_ = row;
  CallHandler(Handler(static_cast<int32_t>(ListboxEvent::ExpandRow)), owner_, row);
  --expandDepth_;
  expandingRow_ = saved;
}

void ListBoxPane::FireCollapseRow(int32_t row) {
  CallHandler(Handler(static_cast<int32_t>(ListboxEvent::CollapseRow)), owner_, row);
}

void ListBoxPane::DoubleClicked(NuListboxPane*) {
  CallHandler(Handler(static_cast<int32_t>(ListboxEvent::DoubleClick)), owner_);
}

void ListBoxPane::SelectionChanging(NuListboxPane*) { selectionReceivers_.TellChanging(); }

void ListBoxPane::SelectionChanged(NuListboxPane*) {
  if (!owner_ || Fields()->inChange) return;
  RuntimeObject* owner = owner_;
  RuntimeLockObject(owner);
  ListboxFieldsOf(owner)->inChange = 1;
  CallHandler(Handler(static_cast<int32_t>(ListboxEvent::Change)), owner);
  ListboxFieldsOf(owner)->inChange = 0;
  selectionReceivers_.TellChanged();
  RuntimeUnlockObject(owner);
}

void ListBoxPane::Scrolled(NuListboxPane*, int32_t) { editor_.Position(false); }

bool ListBoxPane::DragReorderRows(NuListboxPane*, int32_t newPosition, int32_t parentRow) {
  return AskHandler(Handler(static_cast<int32_t>(ListboxEvent::DragReorderRows)), owner_, newPosition, parentRow);
}

// Keys.

bool ListBoxPane::KeyDown(uint32_t character, int32_t key, uint16_t modifiers) {
  void* handler = owner_ ? RectControlEventHandler(owner_, RectControlEvent::KeyDown) : nullptr;
  if (handler) {
    MORVstring text = MORVstring::FromByte(static_cast<uint8_t>(character));
    bool handled = false;
    if (ClosedAround(this, [&] { handled = AskHandler(handler, owner_, text.Record()); }) || handled) return true;
  }
  // The key path offers keys to the focused pane alone, so the folder keys
  // come before navigation here as well as from children.
  if (ListFolders(*this).ExpandCollapseKey(character)) return true;
  return NuListboxPane::KeyDown(character, key, modifiers);
}

bool ListBoxPane::ChildKeyDown(uint32_t character, int32_t key, uint16_t modifiers) {
  return ListFolders(*this).ExpandCollapseKey(character) || NuListboxPane::ChildKeyDown(character, key, modifiers);
}

bool ListBoxPane::KeyDownUnicode(uint32_t character, int32_t key, uint16_t modifiers) {
  if (character < 128) return KeyDown(character, key, modifiers);
  void* handler = owner_ ? RectControlEventHandler(owner_, RectControlEvent::KeyDown) : nullptr;
  if (handler && AskHandler(handler, owner_, StringFromCodePoint(character).Record())) return true;
  return NuListboxPane::KeyDownUnicode(character, key, modifiers);
}

// Drawing.

void ListBoxPane::Paint(GraphicsPort* port, const Rect16*, int32_t) {
  CatchUpVerticalBar();
  painter_.Paint(port);
  editor_.RedrawOverList();
}

// The paint validates the window whether or not the list draws.
void ListBoxPane::HandlePaint(int32_t dx, int32_t dy) {
  painter_.ForgetInvalidList();
  NuListboxPane::HandlePaint(dx, dy);
}

void ListBoxPane::EraseRect(GraphicsPort* port, const Rect16& rect) { painter_.EraseRect(port, rect); }

void ListBoxPane::DrawRow(GraphicsPort* port, int32_t row, const Rect16& rect, bool selected) {
  painter_.DrawRow(port, row, rect, selected);
}

// Menus.

namespace {

void EnableMenuItemNamed(const char* name) {
  RuntimeObject* item = RuntimeMenuReference(MORVstring(name, kEncodingASCII).Record());
  if (item) RuntimeMenuItemEnabledSetter(item, 0, 1);
  RuntimeUnlockObject(item);
}

}  // namespace

void ListBoxPane::EnableMenuItems() {
  if (SelectionType() != 0) EnableMenuItemNamed("EditSelectAll");
  if (SelectedCount() > 0) EnableMenuItemNamed("EditCopy");
  CallHandler(Handler(static_cast<int32_t>(ListboxEvent::EnableMenuItems)), owner_);
  if (SubPane* parent = GetParent()) parent->EnableMenuItems();
}

bool ListBoxPane::MenuItemAction(RuntimeObject* item) {
  MORVstring name = MORVstring::Adopt(RuntimeMenuItemNameGetter(item));
  if (name.EqualsCStringNoCase("EditSelectAll") && SelectionType() != 0) {
    SelectAll();
    return true;
  }
  if (name.EqualsCStringNoCase("EditCopy") && SelectedCount() > 0) {
    CopySelection();
    return true;
  }
  SubPane* parent = GetParent();
  return parent && parent->MenuItemAction(item);
}

void ListBoxPane::CopySelection() {
  RuntimeClass* cls = ResolveClassRef(ClipboardClassRef());
  RuntimeObject* clip = cls ? RuntimeNewObject(cls) : nullptr;
  if (!clip) return;
  ClipboardSetData(clip, CellText(false, -1, -1), kClipboardTextFormat);
  RuntimeUnlockObject(clip);
}

// Mouse, focus and visibility.

void ListBoxPane::MouseMove(int32_t x, int32_t y) {
  NuListboxPane::MouseMove(x, y);
  mouse_.MouseMove(x, y);
}

void ListBoxPane::Deactivate() {
  NuListboxPane::Deactivate();
  mouse_.HideHelpTag();
}

template <typename Show>
void ListBoxPane::ShowKeepingParts(Show show) {
  SubPane* editor = CellEditorPane();
  bool editorVisible = editor && editor->VisibleFlag();
  show();
  if (editor) editor->SetVisible(editorVisible);
  if (SubPane* header = HeaderPane()) header->SetVisible(HeaderVisible());
}

bool ListBoxPane::Notify(int32_t code) {
  if (code != kNoticeShow) return NuListboxPane::Notify(code);
  bool handled = false;
  ShowKeepingParts([&] { handled = NuListboxPane::Notify(code); });
  return handled;
}

void ListBoxPane::SetVisible(bool visible) {
  painter_.ForgetInvalidList();
  if (visible)
    ShowKeepingParts([&] { NuListboxPane::SetVisible(true); });
  else
    NuListboxPane::SetVisible(false);
}

void ListBoxPane::ShowWindow(bool show) {
  NuListboxPane::ShowWindow(show);
  if (!show) return;
  DiscardOffscreenBuffer();
  if (owner_ && ListboxPaneOf(owner_) == this) ComputeColumnWidths();
}

void ListBoxPane::SetPanelIndex(int32_t index) {
  if (index != PanelIndex()) NuListboxPane::SetPanelIndex(index);
}

// The list's own bars, editor and header stay with it; what else lies on the
// list goes to the list's parent.
void ListBoxPane::ReleaseChildren() {
  SubPane* own[] = {VerticalBar(), HorizontalBar(), CellEditorPane(), HeaderPane()};
  bool held[4] = {};
  for (int32_t i = 0; i < 4; ++i) {
    held[i] = own[i] && Children().IndexOf(own[i]) >= 0;
    if (held[i]) RemoveChild(own[i]);
  }
  NuListboxPane::ReleaseChildren();
  for (int32_t i = 0; i < 4; ++i)
    if (held[i]) AddChild(own[i]);
}

void ListBoxPane::Close() {
  ClearListFocusReceivers(owner_);
  editor_.Discard();
  if (!Bound()) rows_.DeleteQuietly();
  selectionReceivers_.DropAll();
  NuListboxPane::Close();
}

// Focus.

void ListBoxPane::GotFocus() {
  mouse_.FocusChanged(true);
  FireFocusEvent(static_cast<int32_t>(ListboxEvent::GotFocus), true);
}

void ListBoxPane::LostFocus() {
  mouse_.FocusChanged(false);
  FireFocusEvent(static_cast<int32_t>(ListboxEvent::LostFocus), false);
}

// The owner is held, so a handler that closes the window leaves the
// receivers' list readable.
void ListBoxPane::FireFocusEvent(int32_t event, bool gained) {
  RuntimeObject* owner = owner_;
  if (!owner) return;
  RuntimeLockObject(owner);
  CallHandler(Handler(event), owner);
  TellListFocusReceivers(owner, gained);
  RuntimeUnlockObject(owner);
}
