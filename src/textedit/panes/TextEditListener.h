#pragma once
// Text panes tell their owners (the edit controls, the list box's cell editor) what happens in them through this header.
#include <cstdint>

#include "strings/classic/StringRecord.h"

struct RuntimeObject;
class RichEditPane;

// A pane keeps a plain pointer to its listener; the listener's owner deletes
// it. The defaults refuse no change, handle no key and let the pane select
// all on keyboard entry. Points are relative to the pane's top-left corner.
class TextEditListener {
 public:
  TextEditListener() = default;
  virtual ~TextEditListener() = default;
  TextEditListener(const TextEditListener&) = delete;
  TextEditListener& operator=(const TextEditListener&) = delete;

  // Before a typed character, a cut, a clear or a paste is applied: length
  // characters from start are replaced by text, inserted at insertAt; flag 0
  // is typing (the caret goes after the text), else the text stays selected.
  // True: the listener applied or refused the change and the pane must not.
  virtual bool TextWillChange(RichEditPane* pane, int32_t start, int32_t length, int32_t insertAt, MORVstring text,
                              int32_t flag) {
    return false;
  }
  virtual void TextChanged(RichEditPane* pane) {}
  virtual void SelectionChanged(RichEditPane* pane) {}
  // False lets a single-line pane select all its text.
  virtual bool FocusedByKeyboard(RichEditPane* pane) { return false; }
  virtual void GotFocus(RichEditPane* pane) {}
  virtual void LostFocus(RichEditPane* pane) {}
  // A typed character as a String; true keeps it out of the control. By
  // default the key's first byte in encoding 0, sign-extended, goes to
  // KeyDownChar.
  virtual bool KeyDown(RichEditPane* pane, MORVstring key, int32_t scanCode, int32_t reserved);
  // Editing and function keys by character code.
  virtual bool KeyDownChar(RichEditPane* pane, int32_t charCode, int32_t scanCode, int32_t reserved) { return false; }
  virtual void EnableMenuItems(RichEditPane* pane) {}
  virtual bool MenuQuery(RichEditPane* pane, RuntimeObject* item) { return false; }
  virtual bool MenuItemAction(RichEditPane* pane, RuntimeObject* item) { return false; }
  virtual bool FocusNotify(RichEditPane* pane, int32_t code) { return false; }
  // True ends the pane's own mouse tracking.
  virtual bool MouseDown(RichEditPane* pane, int32_t x, int32_t y) { return false; }
  virtual void MouseUp(RichEditPane* pane, int32_t x, int32_t y) {}
};
