#include "controls/lists/PopupComboPane.h"

#include <commctrl.h>

#include "app/loop/Focus.h"
#include "app/messages/ModifierState.h"
#include "core/objects/FrameworkClasses.h"
#include "app/views/EventCalls.h"
#include "app/keyboard/KeyTranslation.h"
#include "controls/control/ControlFields.h"
#include "controls/control/TextStyles.h"
#include "controls/lists/PopupFields.h"
#include "app/panes/PaneHold.h"
#include "graphics/port/GraphicsPort.h"
#include "strings/encodings/EncodingConversion.h"
#include "controls/lists/AutoCompleteStringList.h"

namespace {

EventNameBinding gPopupEvents[] = {
    {"Change", 0}, {"MouseDown", 0}, {"MouseUp", 0}, {"GotFocus", 0}, {"LostFocus", 0}};
EventNameBinding gComboEvents[] = {{"TextChanged", 0}, {"KeyDown", 0}};
ClassRef gPopupClass, gComboClass;

// While some popup sets its selection without notifying, the notifications
// of every popup are ignored; one TextChanged at a time.
int32_t gQuietSelections = 0;
bool gTextChanging = false;

// The pane notice that reports a selection the program may have missed.
constexpr int32_t kSelectionNotice = 2000;

constexpr uint32_t kListStyle = WS_VSCROLL | CBS_DROPDOWNLIST;
constexpr uint32_t kEditStyle = WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL;

const char* ComboClassName(bool extended) {
  if (!extended) return "ComboBox";
  INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_USEREX_CLASSES};
  InitCommonControlsEx(&classes);
  return "ComboBoxEx32";
}

}  // namespace

ClassRef* PopupMenuClassRef() { return BindFrameworkClassRef(&gPopupClass, "PopupMenu", gPopupEvents); }
ClassRef* ComboBoxClassRef() { return BindFrameworkClassRef(&gComboClass, "ComboBox", gComboEvents); }

PopupComboPane::PopupComboPane(RuntimeObject* control, const TextStyle& style, SubPane* parent, int32_t panelIndex,
                               bool editable, bool extended, PackedPoint topLeft, PackedPoint bottomRight)
    : Win32Control(style, parent, true, panelIndex, MORVstring(), ComboClassName(extended),
                   editable ? kEditStyle : kListStyle, 0, true, topLeft, bottomRight),
      control_(control),
      binding_(control, BoundKind::PopupMenu),
      editable_(editable),
      extended_(extended),
      stringList_(new AutoCompleteStringList()) {
  stringList_->AddRef();
  if (extended_) SendMessageW(Window(), CCM_SETUNICODEFORMAT, 1, 0);
  SetBounds(Bounds(), false);
  PopupMenuFields* own = PopupFieldsOf(control_);
  if (extended_ && own) SetAutoComplete(own->autoComplete);
}

PopupComboPane::~PopupComboPane() {
  ReleaseAutoComplete();
  stringList_->Release();
  if (PopupMenuFields* own = PopupFieldsOf(control_)) own->popup = nullptr;
}

void* PopupComboPane::PopupHandler(PopupEvent event) const {
  if (!control_) return nullptr;
  PopupMenuClassRef();
  return HandlerOfBinding(control_, gPopupEvents[static_cast<int32_t>(event)]);
}

void* PopupComboPane::ComboHandler(ComboEvent event) const {
  if (!control_ || !editable_) return nullptr;
  ComboBoxClassRef();
  return HandlerOfBinding(control_, gComboEvents[static_cast<int32_t>(event)]);
}

// Events.

void PopupComboPane::SelectionChanged() {
  PaneHold hold(this);
  if (!hold.Locked()) return;
  FireChange();
  if (hold.Alive() && control_) lastReported_ = ListIndex();
}

// A Change raised while one is being fired is dropped, receivers included.
void PopupComboPane::FireChange() {
  PopupMenuFields* own = PopupFieldsOf(control_);
  if (!own || own->changeBusy) return;
  own->changeBusy = 1;
  CallHandler(PopupHandler(PopupEvent::Change), control_);
  NotifyDataChanged(&own->receivers);
  own->changeBusy = 0;
}

void PopupComboPane::FireTextChanged() { CallHandler(ComboHandler(ComboEvent::TextChanged), control_); }

// The KeyDown that the ComboBox class declares shadows the RectControl's: a
// program's handler sits in one of the two.
void* PopupComboPane::KeyDownHandler() const {
  void* own = ComboHandler(ComboEvent::KeyDown);
  return own || !editable_ ? own : RectControlEventHandler(control_, RectControlEvent::KeyDown);
}

bool PopupComboPane::FirePopupKeyDown(uint32_t character) {
  void* handler = KeyDownHandler();
  if (!handler) return false;
  auto byte = static_cast<uint8_t>(character);
  MORVstring key = MORVstring::FromBytes(&byte, 1, SystemEncodingCached());
  return AskHandler(handler, control_, key.Record());
}

// A typed key reaches the class's own KeyDown once, instead of the
// RectControl's, which has no handler then.
bool PopupComboPane::KeyDown(uint32_t character, int32_t key, uint16_t modifiers) {
  if (!ComboHandler(ComboEvent::KeyDown)) return Win32Control::KeyDown(character, key, modifiers);
  bool taken = false;
  return ClosedAround(this, [&] { taken = FirePopupKeyDown(character); }) || taken;
}

// A closing pane hears neither.
void PopupComboPane::GotFocus() { FireFocus(PopupHandler(PopupEvent::GotFocus)); }

void PopupComboPane::LostFocus() { FireFocus(PopupHandler(PopupEvent::LostFocus)); }

void PopupComboPane::FireFocus(void* handler) {
  if (handler) ClosedAround(this, [&] { CallHandler(handler, control_); });
}

// The pane.

void PopupComboPane::SetBounds(const Rect16& rect, bool repaint) {
  RECT native = {};
  Rect16 placed = rect;
  if (Window() && GetWindowRect(Window(), &native)) placed.bottom = static_cast<int16_t>(rect.top + native.bottom - native.top);
  Win32Control::SetBounds(placed, repaint);
}

bool PopupComboPane::Notify(int32_t code) {
  if (code != kSelectionNotice) return Win32Control::Notify(code);
  if (ListIndex() != lastReported_) SelectionChanged();
  return true;
}

void PopupComboPane::Close() {
  DeleteAllRows();
  ReleaseAutoComplete();
  Win32Control::Close();
}

bool PopupComboPane::GetTextBaseline(int32_t* y) {
  GraphicsPort* port = NewGraphicsPort();
  if (!port) return false;
  port->SetTextStyle(Style());
  *y = port->TextAscent() + (Height() - port->TextHeight() - port->TextLeading() - 1) / 2;
  port->Release();
  return true;
}

bool PopupComboPane::GetInvalidateRect(Rect16* rect) {
  RECT native = {};
  if (!Window() || !GetWindowRect(Window(), &native)) return false;
  rect->bottom = static_cast<int16_t>(rect->top + native.bottom - native.top);
  return true;
}

bool PopupComboPane::OnCommand(uint16_t code, uint16_t, LPARAM) {
  if (gQuietSelections != 0) return false;
  switch (code) {
    case CBN_SELCHANGE:
      inUserSelection_ = true;
      if (editable_ && !gTextChanging) FireTextChanged();
      SelectionChanged();
      inUserSelection_ = false;
      break;
    case CBN_SETFOCUS:
      if (!extended_) FocusPane(this);
      break;
    case CBN_EDITCHANGE:
      if (!editable_ || gTextChanging) break;
      gTextChanging = true;
      FireTextChanged();
      gTextChanging = false;
      break;
    case CBN_DROPDOWN:
      indexAtDropDown_ = ListIndex();
      dropped_ = true;
      break;
    case CBN_CLOSEUP: dropped_ = false; break;
    case CBN_SELENDCANCEL:
      if (dropped_ && indexAtDropDown_ >= 0) SetListIndex(indexAtDropDown_, true);
      break;
    default: break;
  }
  return false;
}

// Keys.

namespace {

// Shift, Control, Alt, Pause, Caps Lock, the Windows and Apps keys, Num Lock
// and Scroll Lock are not offered.
bool IsModifierKey(uint32_t key) {
  return (key >= VK_SHIFT && key <= VK_CAPITAL) || (key >= VK_LWIN && key <= VK_APPS) || key == VK_NUMLOCK ||
         key == VK_SCROLL;
}

}  // namespace

// Only a combo box's keys: they go to its inner edit field, which nothing
// else offers to the panes; a popup menu's own window already offers them,
// and offering them here too would fire KeyDown twice.
bool PopupComboPane::PreTranslateKey(MSG* message) {
  if (!editable_ || (message->message != WM_KEYDOWN && message->message != WM_KEYUP)) return false;
  auto key = static_cast<uint32_t>(message->wParam);
  if (key == VK_RETURN && (message->lParam & (1 << 24))) key = kKeypadReturnKey;
  if (IsModifierKey(key)) return false;
  uint16_t modifiers = CurrentModifierKeys();
  auto character = static_cast<uint32_t>(VirtualKeyToKeyCode(key, (modifiers & kModifierShift) != 0));
  auto code = static_cast<int32_t>(key);
  return message->message == WM_KEYDOWN ? KeyDown(character, code, modifiers) : KeyUp(character, code, modifiers);
}

// The selection and the text.

int32_t PopupComboPane::ListIndex() { return static_cast<int32_t>(SendMessageW(Window(), CB_GETCURSEL, 0, 0)); }

// An index outside the rows leaves none selected, as Windows documents for
// CB_SETCURSEL (some versions keep the old row instead).
void PopupComboPane::SetListIndex(int32_t index, bool notify) {
  if (!notify) ++gQuietSelections;
  bool inside = index >= 0 && index < RowCount();
  SendMessageW(Window(), CB_SETCURSEL, static_cast<WPARAM>(inside ? index : -1), 0);
  if (notify)
    SelectionChanged();
  else
    --gQuietSelections;
}

MORVstring PopupComboPane::PopupText() { return editable_ ? EditText() : Row(ListIndex()); }

void PopupComboPane::PopupSetText(const MORVstring& text) {
  if (editable_) SetEditText(text);
}

// During a pick the edit field does not show the new row yet.
MORVstring PopupComboPane::EditText() {
  int32_t index = ListIndex();
  return !extended_ && inUserSelection_ && index >= 0 ? Row(index) : GetText();
}

void PopupComboPane::SetEditText(const MORVstring& text) {
  SetListIndex(-1, false);
  SetText(text);
  FireTextChanged();
}

int32_t PopupComboPane::SelStart() {
  DWORD start = 0;
  if (editable_) SendMessageW(Window(), CB_GETEDITSEL, reinterpret_cast<WPARAM>(&start), 0);
  return static_cast<int32_t>(start);
}

int32_t PopupComboPane::SelLength() {
  DWORD start = 0, end = 0;
  if (!editable_) return 0;
  SendMessageW(Window(), CB_GETEDITSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return static_cast<int32_t>(end - start);
}

void PopupComboPane::SetSelStart(int32_t start) {
  if (editable_) SendMessageW(Window(), CB_SETEDITSEL, 0, MAKELPARAM(start, start + SelLength()));
}

void PopupComboPane::SetSelLength(int32_t length) {
  if (!editable_) return;
  int32_t start = length == 0 ? -1 : SelStart();
  SendMessageW(Window(), CB_SETEDITSEL, 0, MAKELPARAM(start, length == 0 ? 0 : start + length));
}

void PopupComboPane::ApplyFont() { SetFont(Style()); }

namespace {

FrameworkClassRow gPopupRow{"PopupMenu", PopupMenuClassRef};
FrameworkClassRow gComboRow{"ComboBox", ComboBoxClassRef};

}  // namespace
