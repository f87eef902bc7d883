/*
 * Makes the panes over a RichEdit or EDIT control and carries the control's notices to the
 * listener. The New functions choose the window class and style bits, and the constructor takes
 * from these whether the pane is rich, bordered or scrolling. Changes and focus arrive through
 * OnCommand, selection moves and drops of a rich pane through OnNotify. Both kinds of pane share
 * the suppress count: while it is above zero OnCommand ignores changes, and a rich control has its
 * event mask cleared as well.
 */
#include "textedit/panes/RichEditPane.h"

#include <new>

#include "app/dragdrop/droptarget/DropData.h"
#include "app/loop/Focus.h"
#include "core/exceptions/Assert.h"
#include "core/objects/RuntimeObject.h"
#include "textedit/panes/RichEditLibrary.h"

namespace {

constexpr uint32_t kSingleLineStyle = ES_AUTOHSCROLL;

uint32_t MultiLineStyle(bool hScroll, bool vScroll) {
  uint32_t style = ES_MULTILINE | ES_NOHIDESEL;
  // Without hScroll the missing ES_AUTOHSCROLL makes lines wrap at the pane's width.
  if (hScroll) style |= WS_HSCROLL | ES_AUTOHSCROLL;
  if (vScroll) style |= WS_VSCROLL | ES_AUTOVSCROLL;
  return style;
}

RichEditPane* NewRichPane(const RichEditPlacement& p, bool styled, uint32_t style) {
  const TextStyle& textStyle = p.style ? *p.style : DefaultTextStyle();
  return new (std::nothrow) RichEditPane(styled, p.listener, textStyle, p.parent, p.listInWindow, p.panelIndex,
                                         MORVstring(), RichEditClassName(), style, p.bordered ? WS_EX_CLIENTEDGE : 0,
                                         p.topLeft, p.bottomRight);
}

bool CheckCount(int32_t count) {
  if (count >= 0) return true;
  AssertFailed(kTextPaneSource, __LINE__, "mSuppressEventsCount >= 0", "", "");
  return false;
}

RichEditPane* Configured(RichEditPane* pane, bool multiline) {
  if (pane) pane->SetMultiline(multiline);
  return pane;
}

}  // namespace

bool IsPlainEditClass(const char* windowClass) { return lstrcmpiA(windowClass, "EDIT") == 0; }

RichEditPane::RichEditPane(bool styled, TextEditListener* listener, const TextStyle& style, SubPane* parent,
                           bool listInWindow, int32_t panelIndex, const MORVstring& title, const char* windowClass,
                           uint32_t windowStyle, uint32_t exStyle, PackedPoint topLeft, PackedPoint bottomRight)
    : TextControlBase(style, parent, listInWindow, panelIndex, title, windowClass, windowStyle, exStyle, topLeft,
                      bottomRight),
      listener_(listener),
      styled_(styled),
      backColor_(GetSysColor(COLOR_WINDOW)),
      textColor_(GetSysColor(COLOR_ACTIVECAPTION)),
      richPaste_(styled),
      bordered_((exStyle & WS_EX_CLIENTEDGE) != 0),
      hScroll_((windowStyle & WS_HSCROLL) != 0),
      vScroll_((windowStyle & WS_VSCROLL) != 0),
      rich_(!IsPlainEditClass(windowClass)) {
  // The brush belongs to the pane, which deletes it in the destructor; a rich pane has none and
  // paints its own background.
  if (!rich_) brush_ = CreateSolidBrush(backColor_);
  SetTextStyle(style);
  textLimit_ = -1;
  // A RichEdit control sends no change or selection notices until its mask asks for them.
  if (Window() && rich_) Send(EM_SETEVENTMASK, 0, kRichEditEventMask);
}

RichEditPane::~RichEditPane() {
  ReleaseRuns();
  if (brush_) DeleteObject(brush_);
}

LRESULT RichEditPane::Send(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!rich_ || !Subclassed()) return SendMessageW(Window(), message, wParam, lParam);
  // A closing rich pane's request is dropped and gives 0, leaving any structure behind lParam as
  // the caller filled it, so a caller must initialise its own before asking.
  return Closing() ? 0 : CallNative(message, wParam, lParam);
}

void RichEditPane::BeginSuppressEvents() {
  ++suppressCount_;
  if (rich_) Send(EM_SETEVENTMASK, 0, 0);
}

void RichEditPane::EndSuppressEvents() {
  // Two nested pairs count 1, 2, 1, 0, and only the last step puts the mask back; an End without
  // its Begin gives -1, which is reported and leaves the mask alone.
  --suppressCount_;
  if (!CheckCount(suppressCount_)) return;
  if (suppressCount_ == 0 && rich_) Send(EM_SETEVENTMASK, 0, kRichEditEventMask);
}

HBRUSH RichEditPane::ControlColorBrush(HDC dc) {
  if (!brush_) return nullptr;
  ::SetTextColor(dc, textColor_);
  ::SetBkColor(dc, backColor_);
  return brush_;
}

void RichEditPane::NotifyTextChanged() {
  runsStale_ = true;
  if (!listener_ || !LockChain()) return;
  listener_->TextChanged(this);
  UnlockChain();
}

// The notices the parent reflects here.
bool RichEditPane::OnCommand(uint16_t notifyCode, uint16_t, LPARAM lParam) {
  switch (notifyCode) {
    case EN_SETFOCUS: return OnSetFocusNotice(lParam);
    case EN_CHANGE:
      // An EDIT control has no event mask, so this test is what silences a plain pane; it also
      // skips marking the runs stale, which the pane's own changes must do themselves.
      if (suppressCount_ > 0) return false;
      if (!rich_) WatchSelection();
      NotifyTextChanged();
      return false;
    default: return false;
  }
}

bool RichEditPane::OnSetFocusNotice(LPARAM lParam) {
  SetWindowFocusPane(this);
  // When another pane holds the focus and lParam is not 0, the listener is not told.
  if (FocusedPane() != this && lParam) return true;
  if (listener_) listener_->GotFocus(this);
  return false;
}

bool RichEditPane::OnNotify(NMHDR* header, LRESULT*) {
  if (!header) return false;
  if (header->code == EN_SELCHANGE && listener_) {
    listener_->EnableMenuItems(this);
    listener_->SelectionChanged(this);
  } else if (header->code == EN_DROPFILES) {
    OnDropFiles(static_cast<HDROP>(reinterpret_cast<ENDROPFILES*>(header)->hDrop));
  }
  return false;
}

void RichEditPane::OnDropFiles(HDROP drop) {
  // The item is unlocked once DropObject returns, and DragFinish frees the drop's memory whether
  // or not an item came of it.
  if (RuntimeObject* item = DragItemFromDroppedFiles(this, drop)) {
    DropObject(0, 0, item);
    RuntimeUnlockObject(item);
  }
  DragFinish(drop);
}

RichEditPane* NewSingleLineRichEditPane(const RichEditPlacement& placement) {
  RichEditPane* pane = Configured(NewRichPane(placement, false, kSingleLineStyle), false);
  if (pane) pane->SetTabFlag(false);
  return pane;
}

RichEditPane* NewMultiLineRichEditPane(const RichEditPlacement& placement, bool hScroll, bool vScroll) {
  return Configured(NewRichPane(placement, false, MultiLineStyle(hScroll, vScroll)), true);
}

RichEditPane* NewStyledSingleLineRichEditPane(const RichEditPlacement& placement) {
  return Configured(NewRichPane(placement, true, kSingleLineStyle), false);
}

RichEditPane* NewStyledMultiLineRichEditPane(const RichEditPlacement& placement, bool hScroll, bool vScroll) {
  return Configured(NewRichPane(placement, true, MultiLineStyle(hScroll, vScroll)), true);
}

RichEditPane* NewTextFieldRichEditPane(const RichEditPlacement& p, int32_t alignment) {
  // Any alignment but 2 or 3 adds no bit, which means left. The "EDIT" class below makes the pane
  // plain, with a brush and the selection watcher.
  uint32_t style = ES_AUTOHSCROLL | (alignment == 2 ? ES_CENTER : alignment == 3 ? ES_RIGHT : 0);
  const TextStyle& textStyle = p.style ? *p.style : DefaultTextStyle();
  auto* pane = new (std::nothrow) RichEditPane(false, p.listener, textStyle, p.parent, p.listInWindow, p.panelIndex,
                                               MORVstring(), "EDIT", style, p.bordered ? WS_EX_CLIENTEDGE : 0,
                                               p.topLeft, p.bottomRight);
  if (!pane) return nullptr;
  pane->SetMultiline(false);
  pane->SetTabFlag(false);
  return pane;
}
