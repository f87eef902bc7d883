#pragma once
// The list box edits its cells in place through this header: a text pane laid
// over the cell, owned by a TextField or TextArea object, whose keys, text and
// focus come back as the list's cell events.
#include <cstdint>
#include <memory>

#include "strings/classic/StringRecord.h"
#include "textedit/editcontrols/EditFieldListener.h"

class ListBoxPane;
class RichEditPane;
class SubPane;
struct RuntimeObject;

class CellEditor {
 public:
  explicit CellEditor(ListBoxPane& list) : list_(list) {}
  ~CellEditor() { Discard(); }
  CellEditor(const CellEditor&) = delete;
  CellEditor& operator=(const CellEditor&) = delete;

  // An edit is open exactly while both are not -1.
  bool IsOpen() const { return row_ != -1 && column_ != -1; }
  int32_t Row() const { return row_; }
  int32_t Column() const { return column_; }
  bool Ending() const { return ending_; }
  // The pane and object of the current or last edit; nil before the first.
  RichEditPane* Pane() const { return pane_; }
  RuntimeObject* Object() const { return object_; }
  SubPane* EditorPane() const;

  // A running edit commits through its lost focus before the new one opens.
  void EditCell(int32_t row, int32_t column);
  void Start(int32_t row, int32_t column);
  void End(bool commit, bool quiet);
  // Lays the editor over its cell; scrolling moves it without a repaint.
  void Position(bool repaint);
  // The editor is a child window that the list's paint draws over: a
  // running edit's editor draws itself again over the list afterwards.
  void RedrawOverList();
  // A press at ticks (1/60 s) on a cell of type 3 or 4: a single click on
  // the selected row after the double-click time edits (true); any other
  // press is remembered and left to the selection.
  bool EditableCellClicked(int32_t row, int32_t column, int32_t ticks);
  // The editor's current text while it edits exactly that cell.
  bool EditedText(int32_t row, int32_t column, MORVstring* text);
  // Keys typed into the editor; true when handled.
  bool KeyDown(RichEditPane* pane, const MORVstring& key);
  // The same for a character code, taken in the system's text encoding.
  bool KeyCode(RichEditPane* pane, int32_t charCode);
  // Releases the pane and the object, for a list that closes.
  void Discard();

 private:
  // The edit controls' listener for the editor's object, with the list's
  // own answers to text changes, focus and keys.
  class Listener : public EditFieldListener {
   public:
    Listener(CellEditor& editor, RuntimeObject* object) : EditFieldListener(object), editor_(editor) {}
    void TextChanged(RichEditPane* pane) override;
    void GotFocus(RichEditPane* pane) override;
    void LostFocus(RichEditPane* pane) override;
    bool KeyDown(RichEditPane* pane, MORVstring key, int32_t scanCode, int32_t reserved) override;
    bool KeyDownChar(RichEditPane* pane, int32_t charCode, int32_t scanCode, int32_t reserved) override;

   private:
    CellEditor& editor_;
  };

  bool MakeEditor(bool multiLine);
  void LoadCell(int32_t row, int32_t column);
  void FireCellEvent(int32_t event);
  void SelectRowSilently(int32_t row);

  ListBoxPane& list_;
  RichEditPane* pane_ = nullptr;  // one lock
  RuntimeObject* object_ = nullptr;  // one reference
  std::unique_ptr<Listener> listener_;
  // The listener of the editor before, whose call may still be running.
  std::unique_ptr<Listener> retired_;
  int32_t row_ = -1;
  int32_t column_ = -1;
  bool ending_ = false;
};

// The time of the last press on a cell's selected row, for all lists.
int32_t& LastCellClickTicks();
