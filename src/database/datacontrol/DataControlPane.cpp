/*
 * Holds the pane's properties and runs its navigator bar: layout, enabling and the mouse. A press
 * on a live button is remembered and captures the mouse; the release asks the listener and, unless
 * the answer is true, moves the record. The flags canGoBack_ and canGoForward_ decide which
 * buttons are live, and Open sets their first values. Changes of source or query position are left
 * to Reopen, RowCount and FillBoundControls. The owner and listener are borrowed, and both may be
 * cleared while the pane lives on.
 */
#include "database/datacontrol/DataControlPane.h"

#include <algorithm>

#include "app/loop/Focus.h"
#include "app/themes/PlatformTraits.h"
#include "app/windows/WindowClasses.h"
#include "database/datacontrol/CursorExports.h"
#include "database/datacontrol/DataControlFields.h"
#include "database/datacontrol/DataControlListener.h"

DataControlPane::DataControlPane(DataControlListener* listener, SubPane* parent, int32_t panelIndex,
                                 PackedPoint topLeft, PackedPoint bottomRight)
    : SubPane(parent, true, panelIndex, MORVstring(), kPaneClass, 0, 0, true, topLeft, bottomRight),
      listener_(listener) {}

DataControlPane::~DataControlPane() {
  if (database_ && recordSet_) {
    // Closed first and unlocked second: the unlock may free the record set, and cursorClose still
    // needs it.
    cursorClose(recordSet_);
    RuntimeUnlockObject(&recordSet_->header);
    recordSet_ = nullptr;
  }
  // The list holds one reference to each name, which must be given back before the vector goes.
  ClearFieldNames();
}

DataControlPane* DataControlPaneOf(RuntimeObject* dataControl) {
  ControlFields* fields = ControlFieldsOf(dataControl);
  // The cast is not checked at run time, so the object passed must be a DataControl.
  return fields ? static_cast<DataControlPane*>(fields->pane) : nullptr;
}

void DataControlPane::SetCaption(const MORVstring& caption) {
  caption_ = caption;
  Invalidate(false);
}

void DataControlPane::SetTableName(const MORVstring& tableName) { tableName_ = tableName; }

void DataControlPane::SetSQLQuery(const MORVstring& sqlQuery) {
  sqlQuery_ = sqlQuery;
  Invalidate(false);
}

void DataControlPane::SetTextStyle(const TextStyle& style) {
  // Assigning an equal style causes no redraw.
  if (TextStyleAssignIfChanged(&style_, style)) Invalidate(false);
}

void DataControlPane::SetTextAlign(int16_t align) {
  textAlign_ = align;
  Invalidate(false);
}

void DataControlPane::SetTextColor(uint32_t color) {
  if (color == textColor_) return;
  textColor_ = color;
  Invalidate(false);
}

void DataControlPane::SourceChanged() {
  LoadFieldNames();
  row_ = 0;
  // 0 marks the rows as not counted, so a count from the old source is not used for the new one.
  rowCount_ = 0;
  Reopen();
}

void DataControlPane::Open() {
  row_ = 0;
  rowCount_ = 0;
  Reopen();
  // The query starts on its first row, so there is nothing to go back to.
  canGoBack_ = false;
  // Going forward needs a second row: with one row the flag stays false. Without a record set the
  // rows are not counted at all.
  canGoForward_ = recordSet_ && RowCount() > 1;
  Invalidate(false);
  FillBoundControls();
}

void DataControlPane::ForgetOwner() {
  // Both go together, as the listener's methods are useless without a DataControl to pass them.
  // AskListener tests both.
  owner_ = nullptr;
  listener_ = nullptr;
}

// Layout.

int32_t DataControlPane::ButtonSize() {
  int32_t height = Height(), width = Width();
  // Five button heights must fit the width, so that four buttons leave at least a fifth for the
  // caption. A bar 200 wide and 30 high gives 30, since 150 fits; one 100 wide and 30 high gives
  // 100 / 5 = 20; one 400 wide and 50 high is held to 35.
  return height * 5 <= width ? std::min(height, 35) : std::min(width / 5, 35);
}

Rect16 DataControlPane::ButtonRect(NavigatorButton button) {
  const Rect16& b = Bounds();
  int32_t s = ButtonSize();
  // In a bar from 0 to 200 with buttons of 30, First takes 0 to 30, Previous 30 to 60, Next 140 to
  // 170 and Last 170 to 200.
  switch (button) {
    case NavigatorButton::First: return MakeRect16(b.top, b.left, b.bottom, b.left + s);
    case NavigatorButton::Previous: return MakeRect16(b.top, b.left + s, b.bottom, b.left + 2 * s);
    case NavigatorButton::Next: return MakeRect16(b.top, b.right - 2 * s, b.bottom, b.right - s);
    case NavigatorButton::Last: return MakeRect16(b.top, b.right - s, b.bottom, b.right);
    case NavigatorButton::None: break;
  }
  return Rect16{};
}

void DataControlPane::InvalidateHalf(bool back) {
  const Rect16& b = Bounds();
  int32_t s = ButtonSize();
  // Each half is two buttons wide, because the buttons of a pair go live or dead together.
  Rect16 half = back ? MakeRect16(b.top, b.left, b.bottom, b.left + 2 * s)
                     : MakeRect16(b.top, b.right - 2 * s, b.bottom, b.right);
  InvalidateRect(&half, true);
}

void DataControlPane::SetEnabled(bool enabled, bool redraw) {
  if (enabled == EnabledFlag()) return;
  // The base is told not to redraw, so that the caller's choice is carried out once, below.
  SubPane::SetEnabled(enabled, false);
  if (redraw) Invalidate(true);
}

bool DataControlPane::GetInvalidateRect(Rect16* rect) {
  *rect = Bounds();
  return true;
}

// The mouse: a press on a live button, moving only when the release is on it.

NavigatorButton DataControlPane::LiveButtonAt(int32_t x, int32_t y) {
  // A dead button counts as no button, so it can be neither pressed nor hovered over.
  const NavigatorButton back[] = {NavigatorButton::First, NavigatorButton::Previous};
  const NavigatorButton forward[] = {NavigatorButton::Next, NavigatorButton::Last};
  for (NavigatorButton button : back)
    if (canGoBack_ && ButtonRect(button).Contains(x, y)) return button;
  for (NavigatorButton button : forward)
    if (canGoForward_ && ButtonRect(button).Contains(x, y)) return button;
  return NavigatorButton::None;
}

bool DataControlPane::MouseDown(int32_t x, int32_t y, uint16_t) {
  // A press left over from before is dropped first, so a release after a press beside the buttons
  // moves nothing. The method answers true on every path.
  pressed_ = NavigatorButton::None;
  if (!IsEnabled()) return true;
  NavigatorButton button = LiveButtonAt(x, y);
  if (button == NavigatorButton::None) return true;
  pressed_ = button;
  // With the mouse captured, the release is reported here even when it happens outside the pane.
  SetMouseCapturePane(this);
  Rect16 rect = ButtonRect(button);
  InvalidateRect(&rect, true);
  return true;
}

bool DataControlPane::AskListener(NavigatorButton button) {
  // False means not cancelled, so without a listener or an owner the bar still moves through the
  // records.
  if (!listener_ || !owner_) return false;
  switch (button) {
    case NavigatorButton::First: return listener_->MoveFirst(owner_);
    case NavigatorButton::Previous: return listener_->MovePrevious(owner_);
    case NavigatorButton::Next: return listener_->MoveNext(owner_);
    case NavigatorButton::Last: return listener_->MoveLast(owner_);
    case NavigatorButton::None: break;
  }
  return false;
}

void DataControlPane::Move(NavigatorButton button) {
  switch (button) {
    case NavigatorButton::First: return MoveFirst();
    case NavigatorButton::Previous: return MovePrevious();
    case NavigatorButton::Next: return MoveNext();
    case NavigatorButton::Last: return MoveLast();
    case NavigatorButton::None: return;
  }
}

// The handler runs under a lock of the pane chain: one that closes the
// window leaves this pane to be destroyed when the lock goes.
void DataControlPane::MouseUp(int32_t x, int32_t y) {
  NavigatorButton button = pressed_;
  if (button == NavigatorButton::None) return;
  Rect16 rect = ButtonRect(button);
  if (rect.Contains(x, y)) {
    if (!LockChain()) return;
    if (!AskListener(button)) Move(button);
    // True means that the pane may be gone, so the method leaves without touching another member.
    if (UnlockChain()) return;
  }
  pressed_ = NavigatorButton::None;
  // Worked out again, because the handler may have changed the pane's size since the press.
  rect = ButtonRect(button);
  InvalidateRect(&rect, true);
}

void DataControlPane::ClearHover() {
  if (hover_ == NavigatorButton::None) return;
  Rect16 rect = ButtonRect(hover_);
  hover_ = NavigatorButton::None;
  InvalidateRect(&rect, true);
}

void DataControlPane::MouseMove(int32_t x, int32_t y) {
  if (!Platform().visualStyles) return;
  NavigatorButton button = LiveButtonAt(x + Left(), y + Top());
  if (button == NavigatorButton::None) return ClearHover();
  // Staying on the same button repaints nothing.
  if (!IsEnabled() || button == hover_) return;
  // The old button is repainted before hover_ changes, while its place is still known.
  ClearHover();
  hover_ = button;
  Rect16 rect = ButtonRect(button);
  InvalidateRect(&rect, true);
}

void DataControlPane::MouseExit() {
  if (Platform().visualStyles) ClearHover();
}
