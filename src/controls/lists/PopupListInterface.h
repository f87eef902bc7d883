#pragma once
// The popup menu and combo box exports reach their native pane through this header.
#include <cstdint>
#include <vector>

#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

class DataReceiverBinding;

// What the control object asks of its pane: rows with their tags, the
// selection and the Change it fires, the text and its selection, the font.
// Indices are not checked here; the exports range-test them.
class PopupListInterface {
 public:
  virtual void SelectionChanged() = 0;
  virtual bool IsPopupMenu() = 0;
  virtual void AddRow(const MORVstring& text, RuntimeObject* tag) = 0;
  virtual void AddRows(const std::vector<MORVstring>& rows) = 0;
  virtual int32_t ListIndex() = 0;
  virtual void SetListIndex(int32_t index, bool notify) = 0;
  // One reference for the caller; nil for none.
  virtual RuntimeObject* RowTag(int32_t index) = 0;
  virtual void SetRowTag(int32_t index, RuntimeObject* tag) = 0;
  virtual MORVstring Row(int32_t index) = 0;
  virtual void AddSeparator() = 0;
  virtual void SetRow(int32_t index, const MORVstring& text) = 0;
  virtual void DeleteAllRows() = 0;
  virtual void RemoveRow(int32_t index) = 0;
  virtual void InsertRow(int32_t index, const MORVstring& text, RuntimeObject* tag) = 0;
  virtual int32_t RowCount() = 0;
  virtual void ApplyFont() = 0;
  virtual MORVstring PopupText() = 0;
  virtual void PopupSetText(const MORVstring& text) = 0;
  virtual int32_t SelStart() = 0;
  virtual int32_t SelLength() = 0;
  virtual void SetSelStart(int32_t start) = 0;
  virtual void SetSelLength(int32_t length) = 0;
  virtual DataReceiverBinding& Binding() = 0;
  // The control goes: nothing fires any more.
  virtual void ForgetControl() = 0;
  virtual void SetAutoComplete(bool on) = 0;
  // A combo box's KeyDown handler with the character as a one-character
  // String; false for a popup menu or without a handler. Keys typed into the
  // control reach that handler through the pane already: whoever calls this
  // offers a key that the pane did not.
  virtual bool FirePopupKeyDown(uint32_t character) = 0;

 protected:
  ~PopupListInterface() = default;
};
