#pragma once
#include "app/dialogs/MessageDialog.h"
#include "app/dialogs/MessageDialogLayout.h"
#include "app/windows/WindowPane.h"
#include "controls/pushbutton/PushButtonPane.h"

// Where the record's texts and buttons go, measured through the port.
DialogLayout MeasureMessageDialog(GraphicsPort* port, MessageDialog* dialog, int32_t workAreaWidth);

// The window of a shown message dialog: its icon and texts painted, its
// buttons push-button panes whose presses end the modal run with their role.
class MessageDialogPane : public WindowPane, private ControlListener {
 public:
  MessageDialogPane(MessageDialog* dialog, int32_t frameType);
  ~MessageDialogPane() override;

  void Paint(GraphicsPort* port, const Rect16* rects, int32_t count) override;
  bool CloseRequested() override;

  // Sizes and places the window and makes its buttons from the record.
  void LayOut();
  // The role of the button pressed; kRoleUnknown while none was.
  int32_t Result() const { return result_; }
  PushButtonPane* Button(DialogButton button) const { return buttons_[button]; }
  const Rect16& MessageRect() const { return messageRect_; }
  const Rect16& ExplanationRect() const { return explanationRect_; }

 private:
  void Action(SubPane* pane) override;
  void MakeButtons(const DialogLayout& layout);
  void ApplyDefaultAndCancel();
  void AddTextForReaders();
  // The pane of a default or cancel value; nil for -1 or a hidden button.
  PushButtonPane* PaneOfValue(int32_t value, DialogButton three, const char* message);
  void Finish(int32_t role);

  MessageDialog* dialog_;
  PushButtonPane* buttons_[3] = {};
  Rect16 messageRect_ = {};
  Rect16 explanationRect_ = {};
  int32_t result_ = kRoleUnknown;
};
