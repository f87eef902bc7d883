#pragma once
// The native part of a Listbox: rows and cells, the list's events, its menus.
// The Listbox exports reach the list through this header.
#include <cstdint>

#include "controls/binding/DataReceiverBinding.h"
#include "core/containers/SimpleVector.h"
#include "listbox/binding/SelectionReceiverList.h"
#include "listbox/dragging/RowReorder.h"
#include "listbox/drawing/ListPainter.h"
#include "listbox/editing/CellEditor.h"
#include "listbox/mouse/ListMouse.h"
#include "listbox/object/ListboxClass.h"
#include "listbox/rows/ListText.h"
#include "listbox/rows/RowStore.h"
#include "listbox/selection/NuListboxPane.h"

struct ListboxFields;
struct TextStyle;

class ListBoxPane : public NuListboxPane, public NuListboxListener, public NuListboxProvider, public RowStoreHost {
 public:
  ListBoxPane(RuntimeObject* control, SubPane* parent, int32_t panelIndex, PackedPoint topLeft,
              PackedPoint bottomRight);
  ~ListBoxPane() override;

  // Column-layer slots.
  void SetColumnCount(int32_t count) override;
  void UpdateScrollBars() override;
  void InvalidateCell(int32_t row, int32_t column) override;
  void InvalidateRow(int32_t row) override;
  void InvalidateColumn(int32_t column) override;
  void RowLayoutChanged(int32_t row) override;
  void HeaderPressed(int32_t column) override;
  void UpdateHeader() override;
  int32_t RowHeight() override;
  void InvalidateRowHeight() override;
  void SetHorizontalScroll(int32_t pixels) override;
  void ScrollHorizontallyTo(int32_t pixels) override;
  void RowsRemoved(int32_t row, int32_t count) override;
  virtual void FireCellAction(int32_t row, int32_t column);
  virtual void FireExpandRow(int32_t row);
  virtual void FireCollapseRow(int32_t row);

  // The DataControl that its DataSource names.
  DataReceiverBinding& Binding() { return binding_; }
  // The objects told of selection changes (listAddLSNR).
  SelectionReceiverList& SelectionReceivers() { return selectionReceivers_; }

  // Rows and cells.
  bool Bound() const;
  RowStore& Rows() { return rows_; }
  ListRow* RowRecord(int32_t row) const { return Bound() ? nullptr : rows_.Row(row); }
  ListCell* FindCell(int32_t row, int32_t column, bool create) const;
  // explicit false: the selected rows, every column.
  MORVstring CellText(bool explicitIndices, int32_t row, int32_t column);
  void SetCellText(int32_t row, int32_t column, const MORVstring& text, bool headingsFromFirstLine);
  void SetRowText(int32_t row, const MORVstring& text);
  void SetColumnText(int32_t column, const MORVstring& text);
  void SetListText(const MORVstring& text, bool headingsFromFirstLine);
  uint8_t CellType(int32_t row, int32_t column) const;
  int32_t AddRow(ListCell* cells, int16_t depth, uint16_t expandState);
  void InsertRow(int32_t index, ListCell* cells, int16_t depth, uint16_t expandState);
  void RemoveRow(int32_t row) { if (!Bound()) rows_.Remove(row); }
  // False when the rows must go one by one (RowStore::RemoveRows).
  bool RemoveRows(int32_t first, int32_t count) { return Bound() || rows_.RemoveRows(first, count); }
  void RemoveAllRows();
  RuntimeObject* RowPicture(int32_t row) const;
  void SetRowPicture(int32_t row, RuntimeObject* picture);
  void SetCellCheckState(int32_t row, int32_t column, int32_t state);
  RuntimeObject* ColumnTag(int32_t column) const;
  // Takes over the caller's reference.
  void SetColumnTag(int32_t column, RuntimeObject* tag);
  bool CellFromPoint(int32_t x, int32_t y, int32_t* row, int32_t* column);
  // Initial value lines as rows (the first as headings with HasHeading).
  void LoadInitialValue();
  void SortByColumn(int32_t column) override;
  // The in-cell editor.
  CellEditor& Editor() { return editor_; }
  int32_t EditRow() const { return editor_.Row(); }
  int32_t EditColumn() const { return editor_.Column(); }
  bool EndingEdit() const { return editor_.Ending(); }
  void EndCellEdit(bool commit, bool quiet) { editor_.End(commit, quiet); }
  void SetHierarchical(bool hierarchical) { hierarchical_ = hierarchical; }
  bool Hierarchical() const { return hierarchical_; }
  RowReorder& Reorder() { return reorder_; }
  int32_t& HorizontalGridLines() { return horizontalGridLines_; }
  int32_t& VerticalGridLines() { return verticalGridLines_; }
  int32_t ExpandDepth() const { return expandDepth_; }
  int32_t ExpandingRow() const { return expandingRow_; }
  // Where the next child of the opening folder goes, known from the child
  // added last while nothing else changed the rows (ListFolders).
  struct ChildrenEnd {
    int32_t folder = -1;
    uint32_t changes = 0;
    int32_t index = 0;
  };
  ChildrenEnd& OpeningChildrenEnd() { return openingChildrenEnd_; }
  RuntimeObject* Owner() const { return owner_; }
  void* EventHandler(ListboxEvent event) const { return handlers_[static_cast<int32_t>(event)]; }
  ListMouse& Mouse() { return mouse_; }
  // The cell editor, while the editing code has made one.
  SubPane* CellEditorPane() const { return editor_.EditorPane(); }
  void ApplyTextStyle(const TextStyle& style);

  // Pane operations.
  void Paint(GraphicsPort* port, const Rect16* rects, int32_t count) override;
  void HandlePaint(int32_t dx, int32_t dy) override;
  void LoopTurned() override;
  void DiscardOffscreenBuffer() override { painter_.Discard(); }
  ListPainter& Painter() { return painter_; }
  void Close() override;
  void Invalidate(bool erase) override;
  void SetBounds(const Rect16& rect, bool repaint) override;
  bool KeyDown(uint32_t character, int32_t key, uint16_t modifiers) override;
  bool KeyDownUnicode(uint32_t character, int32_t key, uint16_t modifiers) override;
  bool ChildKeyDown(uint32_t character, int32_t key, uint16_t modifiers) override;
  // The shortcut pre-translation's keys of the open cell editor, Escape among
  // them (src/listbox/editing/).
  bool CellEditorKeyDown(SubPane* editor, uint32_t character) override;
  bool MouseDown(int32_t x, int32_t y, uint16_t modifiers) override { return mouse_.MouseDown(x, y, modifiers); }
  void MouseDrag(int32_t x, int32_t y) override { mouse_.MouseDrag(x, y); }
  void MouseUp(int32_t x, int32_t y) override { mouse_.MouseUp(x, y); }
  void MouseMove(int32_t x, int32_t y) override;
  void MouseExit() override { mouse_.MouseExit(); }
  bool AdjustCursor(int32_t x, int32_t y) override { return mouse_.AdjustCursor(x, y); }
  void Deactivate() override;
  bool Notify(int32_t code) override;
  void SetVisible(bool visible) override;
  void ShowWindow(bool show) override;
  void SetPanelIndex(int32_t index) override;
  void ReleaseChildren() override;
  void EnableMenuItems() override;
  bool MenuItemAction(RuntimeObject* item) override;
  // The rows that show the focus redrawn, the list's handler, then its focus
  // action receivers.
  void GotFocus() override;
  void LostFocus() override;
  // Row drags (src/listbox/dragging/).
  bool DragOver(int32_t x, int32_t y, RuntimeObject* dragItem) override;
  void DropObject(int32_t x, int32_t y, RuntimeObject* dragItem) override;
  void DragExit(RuntimeObject* dragItem) override;
  SubPane* FindDropTarget(int32_t screenX, int32_t screenY, RuntimeObject* dragItem) override;

  // The listener.
  void DoubleClicked(NuListboxPane* sender) override;
  void SelectionChanging(NuListboxPane* sender) override;
  void SelectionChanged(NuListboxPane* sender) override;
  void Scrolled(NuListboxPane* sender, int32_t pixels) override;
  bool DragReorderRows(NuListboxPane* sender, int32_t newPosition, int32_t parentRow) override;
  // The provider.
  void EraseRect(GraphicsPort* port, const Rect16& rect) override;
  void DrawRow(GraphicsPort* port, int32_t row, const Rect16& rect, bool selected) override;
  void MouseDownOutsideRows(int32_t x, int32_t y, uint16_t modifiers) override {
    mouse_.MouseDownOutsideRows(x, y, modifiers);
  }
  bool MouseDownOnRow(int32_t row, int32_t xInRow, int32_t yInRow, uint16_t modifiers) override {
    return mouse_.MouseDownOnRow(row, xInRow, yInRow, modifiers);
  }
  // The row store's host.
  void RowsRemoving(int32_t row, int32_t count) override;
  void RowCountIs(int32_t count) override {}

 protected:
  void WidthsComputed() override;
  bool ScrollsAtDragEdges() override;
  void ColumnLayoutChanged(int32_t column) override;

 private:
  friend class CellEditor;
  ListboxFields* Fields() const;
  void* Handler(int32_t event) const;
  void AppendRowsUntil(int32_t row);
  void SetOneCell(int32_t row, int32_t column, const MORVstring& utf8);
  void InvalidateList();
  void CopySelection();
  void FireFocusEvent(int32_t event, bool gained);
  // Shows the pane as the base does, keeping the editor's and header's own visibility.
  template <typename Show>
  void ShowKeepingParts(Show show);

  RuntimeObject* owner_;
  DataReceiverBinding binding_;
  SelectionReceiverList selectionReceivers_;
  RowStore rows_;
  SimpleVector<RuntimeObject*> columnTags_;
  void* handlers_[23] = {};
  int32_t horizontalGridLines_ = 0;
  int32_t verticalGridLines_ = 0;
  bool hierarchical_ = false;
  bool listRowHeightValid_ = false;
  int32_t listRowHeight_ = 0;
  uint8_t expandDepth_ = 0;
  int32_t expandingRow_ = 0;
  ChildrenEnd openingChildrenEnd_;
  bool inCellAction_ = false;
  RowReorder reorder_{*this};
  ListMouse mouse_{*this};
  ListPainter painter_{*this};
  CellEditor editor_{*this};
};

// The list pane of a Listbox, or nil while it has none.
ListBoxPane* ListboxPaneOf(RuntimeObject* list);
