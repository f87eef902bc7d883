#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "core/objects/RuntimeClass.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

class ListBoxPane;

// The Listbox and ListColumn classes as a compiled program declares them;
// the Listbox's Change, DoubleClick, GotFocus, LostFocus and HeaderPressed log to ListLog() and
// call the hooks below. Made once.
struct ListClasses {
  RuntimeClass* listbox;
  RuntimeClass* listColumn;
  RuntimeClass* clipboard;  // for the copy action
};
const ListClasses& TheListClasses();

struct ListHooks {
  std::vector<std::string> log;
  std::function<void(RuntimeObject* list)> change;
  bool headerPressedHandled = false;
  // SortColumn and CompareRows answer false without these.
  std::function<bool(RuntimeObject* list, int32_t column)> sortColumn;
  std::function<bool(int32_t row1, int32_t row2, int32_t column, int32_t* result)> compareRows;
};
ListHooks& ListLog();
// The DragItem and MouseCursor classes a drag over a list needs, made once.
void EnsureListDragClasses();
void ResetListLog();
// The log's lines, each ended by a line feed.
std::string ListLogText();

// A Listbox in a test window of its own; prepare runs before the pane is made.
class ListWindow {
 public:
  ListWindow(int32_t width = 200, int32_t height = 120,
             const std::function<void(RuntimeObject* list)>& prepare = nullptr);
  ~ListWindow();
  ListWindow(const ListWindow&) = delete;
  ListWindow& operator=(const ListWindow&) = delete;

  RuntimeObject* List() const { return list_; }
  ListBoxPane* Pane() const;
  RuntimeObject* Window() const { return window_; }

 private:
  RuntimeObject* window_;
  RuntimeObject* list_;
};

MORVstring Utf8(const char* text);
std::string Text(StringRecord* taken);
// The column's cell texts from the first row down, one blank between.
std::string ColumnTexts(RuntimeObject* list, int32_t column);
// A list object without a pane, with one reference for the caller.
RuntimeObject* NewPanelessList();
