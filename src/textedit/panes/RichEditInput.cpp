// The rich and plain panes' messages, keys, mouse, focus and menus.
#include "strings/encodings/EncodingConversion.h"
#include "app/loop/Focus.h"
#include "app/messages/ModifierState.h"
#include "app/cursors/PaneCursor.h"
#include "app/windows/WindowList.h"
#include "app/windows/WindowPane.h"
#include "textedit/panes/ClipboardText.h"
#include "textedit/panes/RichEditPane.h"
#include "strings/encodings/WideText.h"
#include "app/keyboard/KeyTranslation.h"

namespace {

// Window messages, keys, mouse presses, focus moves and menu queries reach the pane here, and most
// are offered to its listener before the control or the base class acts. HandleMessage answers a
// few messages itself and passes the others on; for a plain pane it first looks whether the
// selection has moved, as an EDIT control sends no notice of that. Typing, pasting and keys mark
// the cached style runs stale up front, whatever the listener then decides.
constexpr uint16_t kBackspace = 8, kReturn = 13;

// The selection watcher never runs inside itself, whichever pane it serves.
bool gWatchingSelection = false;

}  // namespace

// A trampoline: each message the pane changes has a handler of its own.
LRESULT RichEditPane::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CHAR: return OnChar(wParam, lParam);
    case WM_PASTE: return OnPaste(wParam, lParam);
    case WM_SETCURSOR: return OnSetCursor(wParam, lParam);
    case WM_SETFOCUS: return OnSetFocus(wParam, lParam);
    case WM_ENABLE: RedrawWindow(Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_NOCHILDREN | RDW_UPDATENOW | RDW_FRAME);
      break;
    case WM_DROPFILES: OnDropFiles(reinterpret_cast<HDROP>(wParam)); return 0;
    default: break;
  }
  // The look comes before the control sees the message, so a caret moved by one message may be
  // reported only at a later one.
  if (!rich_ && !gWatchingSelection) WatchSelection();
  return Win32Control::HandleMessage(message, wParam, lParam);
}

// A typed character is offered as a key, then as a change; either may keep
// it from the control. A character beyond the BMP arrives as two units and
// is offered once, whole.
LRESULT RichEditPane::OnChar(WPARAM wParam, LPARAM lParam) {
  runsStale_ = true;
  wchar_t units[2] = {static_cast<wchar_t>(LOWORD(wParam)), 0};
  uint32_t count = 1;
  // For U+1F600 the first call gets 0xD83D, keeps it with its lParam and returns; the second gets
  // 0xDE00 and makes the pair with count 2. Any other character drops a half still waiting.
  if (IS_HIGH_SURROGATE(units[0])) {
    pendingHigh_ = units[0];
    pendingLParam_ = lParam;
    return 0;
  }
  if (IS_LOW_SURROGATE(units[0]) && pendingHigh_) units[1] = units[0], units[0] = pendingHigh_, count = 2;
  pendingHigh_ = 0;
  if (listener_ && units[0] != kBackspace && units[0] != kReturn) {
    int32_t scanCode = static_cast<int32_t>((lParam >> 16) & 0xFF);
    if (listener_->KeyDown(this, Utf8FromWide(units, static_cast<int32_t>(count)), scanCode, 0)) return 1;
    int32_t start = SelStart(), length = SelLength();
    if (!readOnly_ && listener_->TextWillChange(this, start, length, start, Utf8FromWide(units, static_cast<int32_t>(count)), 0)) return 1;
  }
  if (readOnly_) MessageBeep(0);
  // The held half is replayed with its own lParam just before the second, so the control gets the
  // two in typed order.
  if (count == 2) CallNative(WM_CHAR, units[0], pendingLParam_);
  return CallNative(WM_CHAR, units[count - 1], lParam);
}

// Without rich paste only the clipboard's text goes in.
LRESULT RichEditPane::OnPaste(WPARAM wParam, LPARAM lParam) {
  runsStale_ = true;
  if (richPaste_) return Win32Control::HandleMessage(WM_PASTE, wParam, lParam);
  SetSelText(ClipboardText());
  return 0;
}

LRESULT RichEditPane::OnSetCursor(WPARAM wParam, LPARAM lParam) {
  if (!IsWindowInFront(RootWindowPane(this))) return Win32Control::HandleMessage(WM_SETCURSOR, wParam, lParam);
  POINT point = MessageScreenPoint();
  return SetCursorForPane(this, LOWORD(lParam) == HTCLIENT ? IDC_IBEAM : IDC_ARROW, point.y, point.x);
}

// The framework's focus may stay with another pane, which then keeps it.
LRESULT RichEditPane::OnSetFocus(WPARAM wParam, LPARAM lParam) {
  FocusPane(this);
  // FocusPane has to run first, since the test reads its outcome; returning 0 keeps the message
  // from the control.
  if (FocusedPane() != this) return 0;
  return Win32Control::HandleMessage(WM_SETFOCUS, wParam, lParam);
}

void RichEditPane::WatchSelection() {
  if (!IsEnabled() || !IsVisible() || !Window()) return;
  // A plain pane's EM_GETSEL passes through HandleMessage again, which would call this method
  // without end if the flag were not up.
  gWatchingSelection = true;
  DWORD start = 0, end = 0;
  Send(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  gWatchingSelection = false;
  if (static_cast<int32_t>(start) == watchedStart_ && static_cast<int32_t>(end) == watchedEnd_) return;
  // The new ends are stored before the listener is told, so a look started from inside its handler
  // finds no change and does not report the same move twice.
  watchedStart_ = static_cast<int32_t>(start);
  watchedEnd_ = static_cast<int32_t>(end);
  if (listener_) listener_->SelectionChanged(this);
}

bool RichEditPane::KeyDown(uint32_t character, int32_t key, uint16_t modifiers) {
  runsStale_ = true;
  if (listener_ && IsNavigationKey(static_cast<uint32_t>(key)) &&
      listener_->KeyDownChar(this, static_cast<int32_t>(character), modifiers, 0))
    return true;
  // A Tab that a single-line pane does not keep puts the caret at 0, dropping the selection; the
  // false returned below still leaves the key to the caller.
  if (key == VK_TAB && !tabFlag_ && !IsMultiline()) {
    if (rich_) {
      CHARRANGE start = {0, 0};
      Send(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&start));
    } else {
      Send(EM_SETSEL, 0, 0);
    }
  }
  return false;
}

// A press in a bordered rich pane's border strip goes to the control alone.
bool RichEditPane::MouseDown(int32_t x, int32_t y, uint16_t modifiers) {
  int32_t localX = x - Left(), localY = y - Top();
  NONCLIENTMETRICSA metrics = {};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0);
  // With a border width of 1 the edge is 2: in a client area 200 wide, a localX up to 2 or from
  // 202 on counts as border.
  int32_t edge = metrics.iBorderWidth + 1;
  RECT client = {};
  GetClientRect(Window(), &client);
  bool inBorder = localY <= edge || localX <= edge || localX >= client.right + edge || localY >= client.bottom + edge;
  if (bordered_ && rich_ && inBorder) return Win32Control::MouseDown(x, y, modifiers);
  if (listener_ && IsEnabled() && listener_->MouseDown(this, localX, localY)) {
    SetMouseCapturePane(this);
    return true;
  }
  return Win32Control::MouseDown(x, y, modifiers);
}

void RichEditPane::MouseUp(int32_t x, int32_t y) {
  if (listener_) listener_->MouseUp(this, x - Left(), y - Top());
}

void RichEditPane::GotFocus() { SetFocus(Window()); }

void RichEditPane::LostFocus() {
  if (hideSelection_) Send(EM_HIDESELECTION, 1, 0);
  if (listener_) listener_->LostFocus(this);
}

void RichEditPane::FocusedByKeyboard() {
  if (IsMultiline()) return;
  // Entering a single-line pane selects its whole text unless the listener returns true.
  if (!listener_ || !listener_->FocusedByKeyboard(this)) SetSelection(0, TextLength());
}

void RichEditPane::EnableMenuItems() {
  if (listener_) listener_->EnableMenuItems(this);
  SubPane::EnableMenuItems();
}

bool RichEditPane::MenuQuery(RuntimeObject* item) {
  return (listener_ && listener_->MenuQuery(this, item)) || SubPane::MenuQuery(item);
}

bool RichEditPane::MenuItemAction(RuntimeObject* item) {
  return (listener_ && listener_->MenuItemAction(this, item)) || SubPane::MenuItemAction(item);
}

// A disabled pane on the window colour shows the button face and grey text;
// enabling it gives back the colours it keeps.
void RichEditPane::SetEnabled(bool enabled, bool redraw) {
  // Disabling twice must stop here: a second pass would read the grey back from the control and
  // keep it as textColor_.
  if (enabled == EnabledFlag()) return;
  Win32Control::SetEnabled(enabled, redraw);
  if (!rich_) return;
  runsStale_ = true;
  BeginSuppressEvents();
  CHARFORMATW format = {};
  format.cbSize = sizeof(CHARFORMATW);
  format.dwMask = CFM_COLOR;
  if (enabled) {
    Send(EM_SETBKGNDCOLOR, 0, backColor_);
    format.crTextColor = textColor_;
  } else {
    // backColor_ itself is left alone, so enabling can restore it; a background other than the
    // window colour stays as it is.
    if (backColor_ == GetSysColor(COLOR_WINDOW)) Send(EM_SETBKGNDCOLOR, 0, GetSysColor(COLOR_BTNFACE));
    CHARFORMATW current = {};
    current.cbSize = sizeof(CHARFORMATW);
    Send(EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&current));
    // The control sets CFM_COLOR only when the selection has one colour; with mixed colours the
    // earlier textColor_ stays.
    if (current.dwMask & CFM_COLOR) textColor_ = current.crTextColor;
    format.crTextColor = GetSysColor(COLOR_GRAYTEXT);
  }
  Send(EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&format));
  EndSuppressEvents();
}

void RichEditPane::AcceptFileType(const MORVstring& name) {
  SubPane::AcceptFileType(name);
  DragAcceptFiles(Window(), TRUE);
}

void RichEditPane::SetBoundsAndLayout(const Rect16& rect, bool live) {
  SubPane::SetBoundsAndLayout(rect, live);
  RedrawWindow(Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME);
}
