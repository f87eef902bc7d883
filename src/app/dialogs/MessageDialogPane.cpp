/*
 * Shows a MessageDialog record as a modal window. RunMessageDialogPane creates the pane, has it
 * laid out, runs the modal loop and closes it. LayOut fills in empty captions, measures the texts
 * through a temporary port, places the window and makes the buttons; Paint later draws into the
 * rectangles kept from that step. A press or a close request goes through Finish, which stores the
 * role that RunMessageDialogPane reads once the loop has ended.
 */
#include "app/dialogs/MessageDialogPane.h"

#include <new>

#include "app/screens/Screens.h"
#include "app/windows/WindowClasses.h"
#include "app/windows/WindowPlacement.h"
#include "core/exceptions/Assert.h"
#include "graphics/port/GDIGraphicsPort.h"
#include "graphics/text/FontCache.h"
#include "strings/classic/StringDerivations.h"
#include "strings/functions/ClassicNativeFunctions.h"

namespace {

constexpr int32_t kPlacementCentredOnFrontScreen = 5;
constexpr int32_t kTextControlId = 0xFFFF;

// This table, kRoleOfButton, the array in CaptionField and the pane's buttons_ are all indexed by
// DialogButton, so their order must stay action, cancel, alternate.
const char* const kDefaultCaptions[3] = {"OK", "Cancel", "Alternate Action"};
constexpr int32_t kRoleOfButton[3] = {kRoleAction, kRoleCancel, kRoleAlternate};

MORVstring* CaptionField(MessageDialog* dialog, DialogButton button) {
  MORVstring* fields[3] = {&dialog->actionCaption, &dialog->cancelCaption, &dialog->alternateCaption};
  return fields[button];
}

// The fonts of the message, the explanation and the buttons, at the default size.
struct DialogFonts {
  TextStyle message = PlainTextStyle("System", 0, kTextUnitDefault);
  TextStyle explanation = PlainTextStyle("SmallSystem", 0, kTextUnitDefault);
  TextStyle buttons = PlainTextStyle("System", 0, kTextUnitDefault);
};

// Built on the first call, not at program start, and kept until exit, so the references
// PortMeasurer holds into it stay valid.
const DialogFonts& Fonts() {
  static const DialogFonts fonts;
  return fonts;
}

// Measures the record's texts through a port.
class PortMeasurer : public DialogMeasurer {
 public:
  // Port and record are borrowed and must outlive the measurer.
  PortMeasurer(GraphicsPort* port, MessageDialog* dialog)
      : port_(port),
        dialog_(dialog),
        message_(Fonts().message),
        explanation_(Fonts().explanation),
        buttons_(Fonts().buttons) {}

  double MessageWidth() override { return Width(message_, dialog_->message); }
  double ExplanationWidth() override { return Width(message_, dialog_->explanation); }
  double CaptionWidth(DialogButton button) override {
    return Width(buttons_, CaptionWithoutMnemonics(*CaptionField(dialog_, button), nullptr));
  }
  int32_t MessageHeight(int32_t wrap) override { return Height(message_, dialog_->message, wrap); }
  int32_t ExplanationHeight(int32_t wrap) override {
    return Height(explanation_, dialog_->explanation, wrap);
  }

 private:
  double Width(const TextStyle& font, const MORVstring& text) {
    // The style is set before each measurement, because texts in different fonts share the one
    // port.
    port_->SetTextStyle(font);
    return port_->StringWidth(text, true);
  }
  int32_t Height(const TextStyle& font, const MORVstring& text, int32_t wrap) {
    port_->SetTextStyle(font);
    return port_->StringHeight(text, wrap);
  }

  GraphicsPort* port_;
  MessageDialog* dialog_;
  const TextStyle& message_;
  const TextStyle& explanation_;
  const TextStyle& buttons_;
};

// If screen 0 cannot be read, the full width of the primary display is used, which includes any
// space a task bar takes.
int32_t WorkAreaWidth() {
  ScreenFields screen;
  return ScreenGeometry(0, &screen) ? screen.availableWidth : GetSystemMetrics(SM_CXSCREEN);
}

// The dialog's icons, note, caution, stop and question, as the port's kinds.
int32_t IconOfKind(int32_t icon) {
  // The index must be 0 to 3; Paint checks this before calling.
  const int32_t icons[4] = {kIconNote, kIconCaution, kIconStop, kIconQuestion};
  return icons[icon];
}

}  // namespace

DialogLayout MeasureMessageDialog(GraphicsPort* port, MessageDialog* dialog, int32_t workAreaWidth) {
  PortMeasurer measurer(port, dialog);
  return LayOutMessageDialog({workAreaWidth, dialog->cancelVisible != 0, dialog->alternateVisible != 0},
                             measurer);
}

// The window starts as a one-by-one placeholder and gets its real size in LayOut. The title is
// taken from the record here, and the record must outlive the pane.
MessageDialogPane::MessageDialogPane(MessageDialog* dialog, int32_t frameType)
    : WindowPane(dialog->title, frameType, WindowFrameFlags{}, PackPoint(0, 0), PackPoint(1, 1)),
      ControlListener(nullptr),
      dialog_(dialog) {}

MessageDialogPane::~MessageDialogPane() = default;

// Call once, before the modal loop. Default captions are written into the record first, since both
// the measuring and the button panes read them there: an empty cancel caption is measured and
// shown as "Cancel", and the record keeps that text afterwards.
void MessageDialogPane::LayOut() {
  for (int32_t b = kActionButton; b <= kAlternateButton; ++b) {
    MORVstring* caption = CaptionField(dialog_, static_cast<DialogButton>(b));
    if (caption->IsEmpty()) *caption = MORVstring(kDefaultCaptions[b], kEncodingASCII);
  }
  GraphicsPort* port = NewGraphicsPort();
  if (!port) return;
  DialogLayout layout = MeasureMessageDialog(port, dialog_, WorkAreaWidth());
  port->Release();
  // MakeRect16 takes top, left, bottom, right, hence height before width. PlaceNewWindow gets the
  // rectangle by pointer and only its top left corner is read back; the size still comes from the
  // layout.
  Rect16 frame = MakeRect16(0, 0, layout.height, layout.width);
  PlaceNewWindow(&frame, kPlacementCentredOnFrontScreen, 0);
  MoveContentTo(frame.left, frame.top, false);
  ResizeContent(layout.width, layout.height, false);
  messageRect_ = layout.message;
  explanationRect_ = layout.explanation;
  // The buttons must exist before the default and cancel values are applied, because those are
  // looked up in buttons_.
  MakeButtons(layout);
  ApplyDefaultAndCancel();
  AddTextForReaders();
}

// As in the system's message box, the whole text is also a static control
// 0xFFFF, here hidden: tools that read dialogs find it the same way.
void MessageDialogPane::AddTextForReaders() {
  MORVstring text = MessageDialogText(dialog_);
  MORVstring wide = StringToUtf16(text);
  // The system copies the text during the call, so the local string may go afterwards. As a child,
  // the control is destroyed together with the dialog's window.
  CreateWindowExW(0, L"STATIC", text.IsEmpty() ? L"" : reinterpret_cast<const wchar_t*>(wide.Utf16Ptr()),
                  WS_CHILD, 0, 0, 0, 0, Window(), reinterpret_cast<HMENU>(kTextControlId),
                  WindowInstance(), nullptr);
}

void MessageDialogPane::MakeButtons(const DialogLayout& layout) {
  const bool visible[3] = {true, dialog_->cancelVisible != 0, dialog_->alternateVisible != 0};
  for (int32_t b = kActionButton; b <= kAlternateButton; ++b) {
    // A hidden button leaves its entry in buttons_ nil, which PaneOfValue and Action rely on.
    if (!visible[b]) continue;
    const Rect16& r = layout.buttons[b];
    buttons_[b] = NewPushButtonPane(this, this, Fonts().buttons, 0, *CaptionField(dialog_, static_cast<DialogButton>(b)),
                                    PackPoint(r.top, r.left), PackPoint(r.bottom, r.right));
  }
}

// The value 3 means the button that usually has the behaviour, passed in as three: the action
// button for default, the cancel button for cancel. A value outside -1 to 3, such as 4, reports an
// assertion and then counts as no button.
PushButtonPane* MessageDialogPane::PaneOfValue(int32_t value, DialogButton three, const char* message) {
  if (value < -1 || value > 3) {
    AssertFailed(__FILE__, __LINE__, "value", message, "");
    return nullptr;
  }
  if (value == -1) return nullptr;
  if (value == 3) return buttons_[three];
  return buttons_[value == kRoleAction ? kActionButton : value == kRoleCancel ? kCancelButton : kAlternateButton];
}

void MessageDialogPane::ApplyDefaultAndCancel() {
  PushButtonPane* byDefault = PaneOfValue(
      dialog_->defaultButton, kActionButton,
      "The MessageDialog's default button behavior was assigned to an invalid button index");
  PushButtonPane* cancel = PaneOfValue(
      dialog_->cancelBehaviour, kCancelButton,
      "The MessageDialog's cancel button behavior was assigned to an invalid button index");
  // Either pane can be nil, for -1 or a hidden button; that behaviour is then given to no button,
  // and without a default button no focus is set here.
  if (byDefault) {
    byDefault->SetDefault(true);
    SetWindowFocusPane(byDefault);
  }
  if (cancel) cancel->SetCancel(true);
}

void MessageDialogPane::Paint(GraphicsPort* port, const Rect16*, int32_t) {
  // An icon of -1 draws nothing. The icon covers 10 to 42 across, which leaves 16 pixels before
  // kDialogTextLeft at 58.
  if (dialog_->icon >= 0 && dialog_->icon <= 3)
    port->DrawIcon(IconOfKind(dialog_->icon), kDialogMargin, kDialogTop, kDialogIconSize, kDialogIconSize);
  port->SetTextStyle(Fonts().message);
  port->DrawStringWrapped(dialog_->message, messageRect_, kAlignLeft);
  port->SetTextStyle(Fonts().explanation);
  port->DrawStringWrapped(dialog_->explanation, explanationRect_, kAlignLeft);
}

void MessageDialogPane::Action(SubPane* pane) {
  // The nil test keeps a hidden button's empty entry from matching a nil pane.
  for (int32_t b = kActionButton; b <= kAlternateButton; ++b)
    if (buttons_[b] && pane == buttons_[b]) Finish(kRoleOfButton[b]);
}

// A close request counts as cancel even when the cancel button is hidden.
bool MessageDialogPane::CloseRequested() {
  Finish(kRoleCancel);
  return true;
}

// Only takes the window off the screen: RunMessageDialogPane still needs the pane to read the
// role, and closes it itself.
void MessageDialogPane::Finish(int32_t role) {
  result_ = role;
  TakeOffScreen();
}

int32_t RunMessageDialogPane(MessageDialog* dialog) {
  WindowPane* owner = dialog->owner;
  // Only an owner that is not of the modal kind gives type 8, and only then is the owner disabled
  // during the run and activated again afterwards.
  int32_t frameType = !owner ? 3 : owner->IsModalKind() ? 10 : 8;
  bool disabled = frameType == 8;
  if (disabled) EnableWindow(owner->Window(), FALSE);
  auto* pane = new (std::nothrow) MessageDialogPane(dialog, frameType);
  if (!pane) {
    if (disabled) EnableWindow(owner->Window(), TRUE);
    return kRoleUnknown;
  }
  pane->LayOut();
  pane->RunModalLoop();
  // The owner is enabled before the dialog closes; Windows cannot activate a disabled window and
  // would bring another one forward.
  if (disabled) EnableWindow(owner->Window(), TRUE);
  // Read before Close, after which the pane is not touched again.
  int32_t result = pane->Result();
  pane->Close();
  if (disabled) SetActiveWindow(owner->Window());
  return result;
}
