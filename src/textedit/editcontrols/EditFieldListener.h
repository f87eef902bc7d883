#pragma once
// Edit controls and the list box's cell editor report their panes' changes as the controls' events through this header.
#include <cstdint>

#include "core/objects/ClassRef.h"
#include "textedit/panes/TextEditListener.h"

class RichEditPane;

// The events of "EditField", which TextField and TextArea carry at the same
// places; every edit control fires them through these indices.
enum class EditEvent : int32_t {
  GotFocus,
  LostFocus,
  MouseDown,
  MouseUp,
  SelChange,
  TextChange,
  EnableMenuItems,
  ValidationError,
  Count,
};

ClassRef* EditFieldClassRef();
ClassRef* TextFieldClassRef();
ClassRef* TextAreaClassRef();
bool IsEditControl(RuntimeObject* object);
// The handler of the event found by its bound index; nil without one.
void* EditEventHandler(RuntimeObject* control, EditEvent event);

// One edit control's listener, made by CreatePane and owned by the control:
// the pane's changes become its events, typed changes pass its Mask, the
// standard Edit menu items act on the pane, and an unfocused field shows
// its Format.
class EditFieldListener : public TextEditListener {
 public:
  explicit EditFieldListener(RuntimeObject* control) : control_(control) {}

  bool TextWillChange(RichEditPane* pane, int32_t start, int32_t length, int32_t insertAt, MORVstring text,
                      int32_t flag) override;
  void TextChanged(RichEditPane* pane) override;
  void SelectionChanged(RichEditPane* pane) override;
  bool FocusedByKeyboard(RichEditPane* pane) override;
  void GotFocus(RichEditPane* pane) override;
  void LostFocus(RichEditPane* pane) override;
  bool KeyDown(RichEditPane* pane, MORVstring key, int32_t scanCode, int32_t reserved) override;
  bool KeyDownChar(RichEditPane* pane, int32_t charCode, int32_t scanCode, int32_t reserved) override;
  void EnableMenuItems(RichEditPane* pane) override;
  bool MenuItemAction(RichEditPane* pane, RuntimeObject* item) override;
  bool FocusNotify(RichEditPane* pane, int32_t code) override;
  bool MouseDown(RichEditPane* pane, int32_t x, int32_t y) override;
  void MouseUp(RichEditPane* pane, int32_t x, int32_t y) override;

  // Not counted by the listener.
  RuntimeObject* Control() const { return control_; }

 private:
  void FireFocus(RichEditPane* pane, EditEvent event);

  RuntimeObject* control_;
};

// The display-format swap: an unfocused pane of a control with a Format
// shows the formatted number, while Text keeps what was typed.
void ApplyEditFormat(RuntimeObject* control, RichEditPane* pane);
// Enables the Edit menu's EditCut, EditCopy, EditClear, EditPaste and
// EditSelectAll for the pane.
void EnableEditMenuItems(RuntimeObject* control, RichEditPane* pane);
