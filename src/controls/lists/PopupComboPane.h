#pragma once
// PopupMenu and ComboBox controls make their native pane through this header.
#include <windows.h>

#include <cstdint>
#include <string>

#include "controls/binding/DataReceiverBinding.h"
#include "controls/lists/PopupListInterface.h"
#include "controls/native/Win32Control.h"
#include "core/objects/ClassRef.h"

enum class PopupEvent : int32_t { Change, MouseDown, MouseUp, GotFocus, LostFocus };
enum class ComboEvent : int32_t { TextChanged, KeyDown };
ClassRef* PopupMenuClassRef();
ClassRef* ComboBoxClassRef();

class AutoCompleteStringList;
struct IAutoComplete;
struct IAutoCompleteDropDown;
// Makes the shell's type-ahead completion object; tests put a failing one in.
using AutoCompleteMaker = HRESULT (*)(IAutoComplete** made);
AutoCompleteMaker SetAutoCompleteMaker(AutoCompleteMaker maker);

// The Windows combo box of a PopupMenu (a drop-down list) or a ComboBox (with
// an edit field), and the face its control's exports use. Each row's tag is
// the row's item data, holding one reference. No row operation fires Change.
// A combo box made with type-ahead completion is an extended combo box whose
// inner edit the shell completes from a copy of the rows.
class PopupComboPane : public Win32Control, public PopupListInterface {
 public:
  PopupComboPane(RuntimeObject* control, const TextStyle& style, SubPane* parent, int32_t panelIndex, bool editable,
                 bool extended, PackedPoint topLeft, PackedPoint bottomRight);
  ~PopupComboPane() override;

  // The pane.
  bool MouseDown(int32_t x, int32_t y, uint16_t modifiers) override;
  void MouseUp(int32_t x, int32_t y) override;
  bool ArrowKeysMoveFocus() override { return false; }
  void GotFocus() override;
  void LostFocus() override;
  bool AcceptsFocus() override { return IsEnabled() && IsVisible(); }
  // The height stays the native window's.
  void SetBounds(const Rect16& rect, bool repaint) override;
  bool Notify(int32_t code) override;
  void Close() override;
  bool GetTextBaseline(int32_t* y) override;
  bool GetInvalidateRect(Rect16* rect) override;
  bool OnCommand(uint16_t notifyCode, uint16_t id, LPARAM lParam) override;
  bool OnNotify(NMHDR* header, LRESULT* result) override;
  void DrawNativeInto(GraphicsPort* port) override;
  // A combo box's key presses and releases go to the pane's KeyDown and
  // KeyUp first; true swallows the message.
  bool PreTranslateKey(MSG* message) override;
  bool KeyDown(uint32_t character, int32_t key, uint16_t modifiers) override;
  // Presses on the extended control's children, the cursor of an editable
  // one and the wheel go to the control's handlers first.
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  // The control's face.
  void SelectionChanged() override;
  bool IsPopupMenu() override { return !editable_; }
  void AddRow(const MORVstring& text, RuntimeObject* tag) override;
  void AddRows(const std::vector<MORVstring>& rows) override;
  int32_t ListIndex() override;
  void SetListIndex(int32_t index, bool notify) override;
  RuntimeObject* RowTag(int32_t index) override;
  void SetRowTag(int32_t index, RuntimeObject* tag) override;
  MORVstring Row(int32_t index) override;
  void AddSeparator() override { AddRow(MORVstring("-", kEncodingASCII), nullptr); }
  void SetRow(int32_t index, const MORVstring& text) override;
  void DeleteAllRows() override;
  void RemoveRow(int32_t index) override;
  void InsertRow(int32_t index, const MORVstring& text, RuntimeObject* tag) override;
  int32_t RowCount() override;
  void ApplyFont() override;
  MORVstring PopupText() override;
  void PopupSetText(const MORVstring& text) override;
  int32_t SelStart() override;
  int32_t SelLength() override;
  void SetSelStart(int32_t start) override;
  void SetSelLength(int32_t length) override;
  DataReceiverBinding& Binding() override { return binding_; }
  void ForgetControl() override { control_ = nullptr; }
  // Only an extended combo box completes; the object is made the first time.
  void SetAutoComplete(bool on) override;
  bool FirePopupKeyDown(uint32_t character) override;
  // The inner edit's wheel goes to the control's MouseWheel first.
  LRESULT EditWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  bool Dropped() const { return dropped_; }
  bool Extended() const { return extended_; }
  bool HasAutoComplete() const { return autoComplete_ != nullptr; }
  const AutoCompleteStringList& StringList() const { return *stringList_; }

 private:
  void FireChange();
  // A focus handler, the pane held meanwhile.
  void FireFocus(void* handler);
  void FireTextChanged();
  // The MouseDown handler's answer; when it takes the mouse, the pane takes
  // the capture.
  bool TakePress(int32_t x, int32_t y);
  LRESULT OnParentNotify(WPARAM wParam, LPARAM lParam);
  LRESULT OnSetCursor(WPARAM wParam, LPARAM lParam);
  // The control's MouseWheel through the pane's delegate, in whole notches:
  // false when it did not take the message.
  bool PopupMouseWheel(UINT message, WPARAM wParam, LPARAM lParam);
  void* PopupHandler(PopupEvent event) const;
  void* ComboHandler(ComboEvent event) const;
  void* KeyDownHandler() const;
  // The text as the native control stores it: a popup menu drops its mnemonics.
  std::wstring NativeText(const MORVstring& text);
  // The window's text, or during a user's pick the picked row's.
  MORVstring EditText();
  void SetEditText(const MORVstring& text);
  // The native insert's index, CB_ERR when it failed.
  int32_t InsertNative(int32_t index, const std::wstring& text);
  // The tag's reference goes; the item data becomes 0.
  void DropTag(int32_t index);
  int32_t MeasureRow(const std::wstring& text);
  void GrowDropDownWidth(const std::wstring& text);
  void RecomputeDropDownWidth();
  void SetDropDownWidth();
  HWND EditWindow();
  void MakeAutoComplete();
  void ReleaseAutoComplete();
  // The shell reads the rows again after a change.
  void ResetEnumerator();

  RuntimeObject* control_;  // not counted; cleared when the control goes
  DataReceiverBinding binding_;
  bool editable_;
  int32_t lastReported_ = -1;
  bool dropped_ = false;
  int32_t indexAtDropDown_ = -1;
  bool inUserSelection_ = false;
  int32_t widestRow_ = 0;
  int32_t widestRows_ = 0;  // how many rows are as wide as the widest
  bool extended_;
  bool autoCompleteMade_ = false;
  IAutoComplete* autoComplete_ = nullptr;
  IAutoCompleteDropDown* autoCompleteDropDown_ = nullptr;
  AutoCompleteStringList* stringList_;  // one reference
  WNDPROC editProcedure_ = nullptr;     // the inner edit's, while subclassed
};
