/*
 * Keeps the tree of panes, some with a native child window, and carries bounds, visibility,
 * enabling and activation down it. Bounds are content coordinates of the whole window, not of the
 * parent; native rectangles add the window's band height and are mapped to the nearest native
 * parent. Lifetime rests on a lock count: Close marks the pane, cuts its ties and releases it, and
 * the Release that takes the count below zero closes the children and deletes the pane. LockChain
 * and UnlockChain bracket calls that may close panes, and linked watch records learn of a pane's
 * destruction.
 */
#include "app/panes/SubPane.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "app/loop/Focus.h"
#include "app/panes/RunControl.h"
#include "app/windows/ViewDelegate.h"
#include "app/windows/WindowClasses.h"
#include "app/windows/WindowList.h"
#include "app/windows/WindowPane.h"
#include "core/AsciiCase.h"
#include "core/exceptions/Assert.h"
#include "graphics/panes/PaneObservers.h"
#include "graphics/port/ActivePort.h"
#include "strings/classic/StringDerivations.h"
#include "strings/encodings/WideText.h"


namespace {

// Head of a list of records that belong to whoever linked them; the list itself allocates nothing.
PaneWatch* gPaneWatches = nullptr;

// Room for the drop-down list of a combo box below its edit part.
constexpr int32_t kComboBoxListHeight = 420;

// "COMBOBOX" and "ComboBoxEx32" alike.
bool IsComboBoxClass(const char* windowClass) {
  // At most eight characters are copied, so the ninth stays zero and ends the string:
  // "ComboBoxEx32" is compared as "ComboBox".
  char prefix[9] = {};
  std::strncpy(prefix, windowClass, 8);
  return AsciiEqualIgnoringCase(prefix, "COMBOBOX");
}

// The content rectangle as a native RECT in the client coordinates of the
// window pane's window.
RECT ClientRectOf(const Rect16& rect, int32_t bandHeight) {
  // With a band of 20, a content rectangle from 10 to 30 lies at 30 to 50 in the client area.
  return RECT{rect.left, rect.top + bandHeight, rect.right, rect.bottom + bandHeight};
}

// The native window that a pane's own window lies in: the nearest pane from
// `pane` up that has one.
HWND NativeWindowFrom(SubPane* pane) {
  for (; pane; pane = pane->GetParent())
    if (HWND handle = pane->GetNativeHandle()) return handle;
  return nullptr;
}

// A content rectangle of `window` in the client coordinates of `nativeParent`.
RECT ContentToNativeRect(WindowPane* window, bool isWindow, HWND nativeParent, const Rect16& rect) {
  // The window pane's own rectangle is taken without the band offset; the panes inside it are
  // shifted down by it.
  RECT native = ClientRectOf(rect, window && !isWindow ? window->BandHeight() : 0);
  // Mapping is needed only when another native window lies between the pane and the window pane's
  // window. The RECT is passed as two points.
  if (window && nativeParent && nativeParent != window->Window())
    MapWindowPoints(window->Window(), nativeParent, reinterpret_cast<POINT*>(&native), 2);
  return native;
}

void DestroyTypeList(AcceptedType*& list) {
  while (AcceptedType* entry = list) {
    list = entry->next;
    delete entry;
  }
}

}  // namespace

SubPane::SubPane(SubPane* parent, bool listInWindow, int32_t panelIndex, const MORVstring& title,
                 const char* windowClass, uint32_t style, uint32_t exStyle, bool visible,
                 PackedPoint topLeft, PackedPoint bottomRight)
    : DrawablePane(topLeft, bottomRight), panelIndex_(panelIndex) {
  WindowPane* window = RootWindowPane(parent);
  // This runs before the pane joins the tree, so parent and window are handed over as arguments.
  // Without a class name the pane has no native window and is drawn on the window pane.
  if (windowClass && *windowClass)
    CreateNativeWindow(parent, window, title, windowClass, style, exStyle, visible);
  if (!parent) return;
  // When the parent answers false, the window pane takes the child instead.
  if (!parent->AddChild(this)) {
    parent = window;
    if (window) window->AddChild(this);
  }
  // The z-order list holds the window pane's direct children and those deeper panes that asked to
  // be listed.
  if (window && (parent == window || listInWindow)) window->ZOrder().Append(this);
  if (!listInWindow && parent) SetParentVisible(parent->parentVisible_);
}

SubPane::~SubPane() {
  // Clearing the records is how a PaneHold learns that its pane is gone and must not be unlocked.
  for (PaneWatch* watch = gPaneWatches; watch; watch = watch->next)
    if (watch->pane == this) watch->pane = nullptr;
  if (FocusedPane() == this) clearFocus();
  if (CurrentPane() == this) SetCurrentPane(nullptr);
  QV_CHECK_TEXT(this != FocusedPane(), "this != GetFocusPane()");
  QV_CHECK_TEXT(this != CurrentPane(), "this != currentPane");
  QV_CHECK_TEXT(lockCount_ <= 0, "mLockCount <= 0");
  // Children still listed must not climb to a deleted parent.
  for (int32_t i = 0; i < Children().Count(); ++i) Children().At(i)->childRecord_.parent = nullptr;
  DestroyTypeList(dragTypes_);
  DestroyTypeList(fileTypes_);
  if (window_) {
    // DestroyWindow sends messages before it returns. With the stored pointer cleared first, they
    // cannot reach a half-destroyed pane through it.
    if (IsFrameworkPaneWindow(window_)) SetWindowLongPtrW(window_, 0, 0);
    DestroyWindow(window_);
    window_ = nullptr;
  }
}

RECT SubPane::NativeParentRect(const Rect16& contentRect) {
  WindowPane* window = RootWindowPane(this);
  return ContentToNativeRect(window, window == this, NativeWindowFrom(Parent()), contentRect);
}

void SubPane::CreateNativeWindow(SubPane* parent, WindowPane* window, const MORVstring& title,
                                 const char* windowClass, uint32_t style, uint32_t exStyle,
                                 bool visible) {
  HWND nativeParent = NativeWindowFrom(parent);
  RECT rect = ContentToNativeRect(window, false, nativeParent, Bounds());
  // A combo box is created with a height that includes its drop-down list, so an edit part 24 high
  // asks for 444.
  if (IsComboBoxClass(windowClass)) rect.bottom += kComboBoxListHeight;
  style |= WS_CHILD;
  // A pane without a parent, or under a hidden one, starts with its native window hidden.
  if (visible && parent && parent->IsVisible()) style |= WS_VISIBLE;
  std::wstring className(windowClass, windowClass + std::strlen(windowClass));
  window_ = CreateWindowExW(exStyle, className.c_str(), WideOf(title).c_str(), style, rect.left,
                            rect.top, rect.right - rect.left, rect.bottom - rect.top, nativeParent,
                            nullptr, WindowInstance(), nullptr);
  // Messages sent during CreateWindowExW, such as WM_CREATE, arrive before this pointer is stored.
  if (window_ && IsFrameworkPaneWindow(window_))
    SetWindowLongPtrW(window_, 0, reinterpret_cast<LONG_PTR>(this));
}

// Tree and lifetime.

bool SubPane::LockChain() {
  // On false nothing was locked, so the caller must not call UnlockChain.
  if (closing_) return false;
  for (SubPane* pane = this; pane; pane = pane->GetParent()) pane->Lock();
  return true;
}

bool SubPane::UnlockChain() {
  bool closed = closing_;
  for (SubPane* pane = this; pane;) {
    // The parent is read first, because Release may delete the pane.
    SubPane* parent = pane->GetParent();
    if (pane->Release()) closed = true;
    pane = parent;
  }
  return closed;
}

SubPane* SubPane::GetParent() {
  // A pane owned by another answers with its owner's parent, so a climb steps over the owner.
  SubPane* owner = GetOwner();
  if (!QV_CHECK_MSG(owner, "No owner")) return nullptr;
  return owner->childRecord_.parent;
}

void SubPane::SetRunControl(RuntimeObject* control) {
  // A bound control must be unbound with null, as Close does, before another one is set.
  QV_CHECK_TEXT(!runControl_ || !control, "!mRunControl || !newControl");
  runControl_ = control;
}

bool SubPane::Contains(SubPane* pane, bool deep) {
  const PaneArray& children = Children();
  for (int32_t i = children.Count() - 1; i >= 0; --i) {
    SubPane* child = children.At(i);
    if (child == pane || (deep && child->Contains(pane, true))) return true;
  }
  return false;
}

void SubPane::Activate() {
  // The descent stops at a pane that is already active; its children are not visited.
  if (closing_ || active_) return;
  active_ = true;
  for (int32_t i = 0; i < Children().Count(); ++i) Children().At(i)->Activate();
}

void SubPane::Deactivate() {
  if (closing_ || !active_) return;
  active_ = false;
  for (int32_t i = 0; i < Children().Count(); ++i) Children().At(i)->Deactivate();
}

bool SubPane::AddChild(SubPane* pane) {
  // Only links the two; SetParent takes the pane out of its old parent beforehand.
  childRecord_.children.Append(pane);
  pane->childRecord_.parent = this;
  return true;
}

bool SubPane::VisitLeafPanes(bool (*callback)(SubPane*, void*), void* data) {
  // A pane without children is itself the leaf. The first false from the callback ends the whole
  // walk.
  if (!Children().Count()) return callback(this, data);
  for (int32_t i = 0; i < Children().Count(); ++i)
    if (!Children().At(i)->VisitLeafPanes(callback, data)) return false;
  return true;
}

bool SubPane::Release() {
  // From a count of 0, Close brings it to -1 and the pane goes at once. With one lock held it goes
  // from 1 to 0, the pane stays in memory marked as closing, and the matching unlock deletes it.
  --lockCount_;
  bool destroy = lockCount_ < 0;
  if (destroy) {
    for (int32_t i = Children().Count() - 1; i >= 0; --i) {
      // Closing one child may take others with it, so the index is checked again against the
      // shrunken list.
      if (i < Children().Count()) Children().At(i)->Close();
    }
  }
  // A closing pane that is still locked leaves the lists now, though its object lives on until the
  // last lock goes.
  if (destroy || closing_) Detach();
  if (destroy) delete this;
  return destroy;
}

void SubPane::Detach() {
  WindowPane* window = RootWindowPane(this);
  // The parent stays recorded, so that an unlock of the chain still climbs.
  if (SubPane* parent = childRecord_.parent) parent->RemoveChild(this);
  if (window && window != this) window->ZOrder().Remove(this);
}

void SubPane::DropFocusIfHeld() {
  if (FocusedPane() == this) clearFocus();
}

void SubPane::Close() {
  // Set before anything else is told, so that code run from the calls below finds the pane closing
  // and LockChain refuses it.
  closing_ = true;
  TellPaneObservers(this);
  if (CapturePane() == this) ReleaseMouseCapture();
  DropFocusIfHeld();
  if (CurrentPane() == this) EndCurrentGraphicsPort();
  if (WindowPane* window = RootWindowPane(this)) window->ForgetPane(this);
  if (ViewDelegate* delegate = Delegate()) delegate->Detach(this);
  SetRunControl(nullptr);
  // Must stay last, since it may delete this pane.
  Release();
}

void SubPane::SetParent(SubPane* newParent) {
  if (!QV_CHECK(newParent)) return;
  SubPane* oldParent = childRecord_.parent;
  if (newParent == this || newParent == oldParent) return;
  if (oldParent) oldParent->RemoveChild(this);
  newParent->AddChild(this);
  if (window_) {
    // Worked out after AddChild, so the rectangle is already in the coordinates of the new native
    // parent. The window is hidden while it moves there.
    RECT rect = NativeParentRect(Bounds());
    bool visible = IsVisible();
    if (visible) ::ShowWindow(window_, SW_HIDE);
    MoveWindow(window_, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, FALSE);
    ::SetParent(window_, NativeWindowFrom(newParent));
    SetWindowPos(window_, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
    if (visible) ::ShowWindow(window_, SW_SHOWNORMAL);
  }
  // The subtree takes over the new parent's page visibility.
  SetParentVisible(newParent->parentVisible_);
}

void SubPane::ReleaseChildren() {
  WindowPane* window = RootWindowPane(this);
  // The pane must be in the z-order list. It is taken out while its children move up to its
  // parent, then put back at its old index, or at the end if the list has become shorter.
  int32_t index = window ? window->ZOrder().IndexOf(this) : -1;
  if (!QV_CHECK_TEXT(index != -1, "index != -1")) return;
  window->ZOrder().RemoveAt(index);
  SubPane* inner = GetInnerPane();
  SubPane* parent = childRecord_.parent;
  for (int32_t i = Children().Count() - 1; i >= 0; --i) {
    SubPane* child = Children().At(i);
    // The inner pane is part of this one and stays; without a parent there is nowhere to move the
    // others.
    if (child == inner || !parent) continue;
    child->SetParent(parent);
    RemoveChild(child);
  }
  window->ZOrder().Insert(std::min(index, window->ZOrder().Count()), this);
}

bool SubPane::ContainsFocusable(SubPane* except) {
  if (this != except && AcceptsFocus()) return true;
  for (int32_t i = 0; i < Children().Count(); ++i) {
    SubPane* child = Children().At(i);
    // Below this pane, the exception is skipped with its whole branch. If it is the pane asked,
    // only its own answer is left out and its children still count.
    if (child != except && (child->AcceptsFocus() || child->ContainsFocusable(except))) return true;
  }
  return false;
}

void SubPane::EnableMenuItems() {
  if (SubPane* parent = GetParent()) parent->EnableMenuItems();
}

bool SubPane::MenuQuery(RuntimeObject* item) {
  // The question climbs until a pane answers true; past the topmost pane it ends as false.
  SubPane* parent = GetParent();
  return parent && parent->MenuQuery(item);
}

bool SubPane::MenuItemAction(RuntimeObject* item) {
  SubPane* parent = GetParent();
  return parent && parent->MenuItemAction(item);
}

bool SubPane::IsInsideTabPanel() {
  for (SubPane* pane = GetParent(); pane; pane = pane->GetParent())
    if (pane->IsTabPanel()) return true;
  return false;
}

bool SubPane::DragDetect() {
  POINT cursor;
  GetCursorPos(&cursor);
  // Waits until the mouse leaves the drag rectangle around the point or the button is released.
  return ::DragDetect(window_, cursor);
}

int32_t SubPane::GetTabIndex() { return runControl_ ? RunControlTabIndex(runControl_) : -1; }

bool SubPane::IsEnabled() {
  if (!enabled_) return false;
  SubPane* parent = GetParent();
  return !parent || parent->IsEnabled();
}

bool SubPane::IsVisible() {
  if (!visible_ || !parentVisible_) return false;
  SubPane* parent = GetParent();
  return !parent || parent->IsVisible();
}

bool SubPane::VisibleApartFromPages() {
  // Leaves parentVisible_ out, so a pane on a page that is not shown can still count as visible
  // here.
  for (SubPane* pane = this; pane; pane = pane->GetParent())
    if (!pane->visible_) return false;
  return true;
}

// Geometry.

Rect16 SubPane::HitBounds() {
  Rect16 rect = Bounds();
  if (ViewDelegate* delegate = Delegate()) delegate->ClipToVisible(this, &rect);
  return rect;
}

void SubPane::SetBounds(const Rect16& rect, bool repaint) {
  Rect16 old = Bounds();
  if (rect == old) return;
  SetCurrentPane(this);
  if (IsVisible()) InvalidateMovedArea(old, rect);
  StoreBounds(rect);
  if (runControl_) RunControlStoreBounds(runControl_, rect);
  if (window_) {
    RECT native = NativeParentRect(rect);
    MoveWindow(window_, native.left, native.top, native.right - native.left,
               native.bottom - native.top, repaint);
  }
  // Children are moved by the shift of the top left corner; a change of size does not touch them
  // here. If left goes from 10 to 30, a child at 12 goes to 32.
  int32_t dy = int32_t{rect.top} - old.top, dx = int32_t{rect.left} - old.left;
  for (int32_t i = 0; i < Children().Count(); ++i) {
    SubPane* child = Children().At(i);
    const Rect16& b = child->Bounds();
    child->SetBounds(MakeRect16(b.top + dy, b.left + dx, b.bottom + dy, b.right + dx), repaint);
  }
}

void SubPane::InvalidateMovedArea(const Rect16& oldRect, const Rect16& newRect) {
  WindowPane* window = RootWindowPane(this);
  if (!window || !window->Window()) return;
  int32_t band = window->BandHeight();
  RECT a = ClientRectOf(oldRect, band), b = ClientRectOf(newRect, band);
  HRGN region = CreateRectRgnIndirect(&a);
  HRGN other = CreateRectRgnIndirect(&b);
  // XOR keeps what just one of the rectangles covers: moving a pane from 0..100 to 20..120
  // repaints 0..20 and 100..120.
  CombineRgn(region, region, other, RGN_XOR);
  for (SubPane* ancestor = GetParent(); ancestor; ancestor = ancestor->GetParent()) {
    RECT clip = ClientRectOf(ancestor->Bounds(), ancestor == window ? 0 : band);
    SetRectRgn(other, clip.left, clip.top, clip.right, clip.bottom);
    // Parts outside an ancestor's bounds are cut away, since the pane does not show there.
    CombineRgn(region, region, other, RGN_AND);
  }
  InvalidateRgn(window->Window(), region, TRUE);
  DeleteObject(other);
  DeleteObject(region);
}

void SubPane::SetBoundsAndLayout(const Rect16& rect, bool live) {
  Rect16 old = Bounds();
  // Moves the children along first; the layout that follows then adds the change in size for those
  // locked to the right or bottom.
  SetBounds(rect, false);
  LayoutLockedChildren(this, live);
  if (!IsVisible()) return;
  InvalidateResizeStrips(old);
  InvalidateOwnArea();
}

void SubPane::InvalidateResizeStrips(const Rect16& old) {
  const Rect16& now = Bounds();
  // Growing from a right edge of 100 to 130 gives a strip from 100 to 130, and shrinking back
  // gives the same one. An edge that did not move gives an empty strip, which
  // InvalidateOnWindowPane drops.
  int32_t bottom = std::max(old.bottom, now.bottom), right = std::max(old.right, now.right);
  InvalidateOnWindowPane(MakeRect16(now.top, std::min(old.right, now.right), bottom, right), true);
  InvalidateOnWindowPane(MakeRect16(std::min(old.bottom, now.bottom), now.left, bottom, right), true);
}

void SubPane::InvalidateOwnArea() {
  if (!window_) return;
  HRGN region = CreateRectRgn(0, 0, Width(), Height());
  HRGN child = CreateRectRgn(0, 0, 0, 0);
  for (int32_t i = 0; i < Children().Count(); ++i) {
    SubPane* pane = Children().At(i);
    // Panes owned by this one are its own parts, so their area stays in the region.
    if (!pane->IsVisible() || pane->GetOwner() == this) continue;
    const Rect16& b = pane->Bounds();
    SetRectRgn(child, b.left - Left(), b.top - Top(), b.right - Left(), b.bottom - Top());
    // For a child lying inside the pane, XOR takes its area out, so the pane's repaint leaves it
    // alone.
    CombineRgn(region, region, child, RGN_XOR);
  }
  InvalidateRgn(window_, region, FALSE);
  DeleteObject(child);
  DeleteObject(region);
}

void SubPane::InvalidateOnWindowPane(const Rect16& contentRect, bool erase) {
  WindowPane* window = RootWindowPane(this);
  if (!window || !window->Window() || contentRect.Width() <= 0 || contentRect.Height() <= 0) return;
  RECT rect = ClientRectOf(contentRect, window->BandHeight());
  ::InvalidateRect(window->Window(), &rect, erase);
}

void LayoutLockedChildren(SubPane* pane, bool live) {
  // Measured from the saved bounds. If the pane grows from 200 to 250, a child at 150..190 locked
  // only to the right moves to 200..240; locked to the left as well, it stretches to 150..240.
  int32_t dW = pane->Width() - pane->SavedBounds().Width();
  int32_t dH = pane->Height() - pane->SavedBounds().Height();
  for (int32_t i = 0; i < pane->Children().Count(); ++i) {
    SubPane* child = pane->Children().At(i);
    ControlLocks locks;
    if (!child->RunControl() || !RunControlLocks(child->RunControl(), &locks)) continue;
    if (!locks.right && !locks.bottom) continue;
    Rect16 b = child->Bounds();
    int32_t top = b.top, left = b.left, bottom = b.bottom, right = b.right;
    if (locks.right) {
      right += dW;
      if (!locks.left) left += dW;
    }
    if (locks.bottom) {
      bottom += dH;
      if (!locks.top) top += dH;
    }
    Rect16 moved = MakeRect16(top, left, bottom, right);
    RunControlStoreBounds(child->RunControl(), moved);
    child->SetBoundsAndLayout(moved, live);
  }
  // The present size becomes the new base; without this the next layout would add the same
  // difference again.
  pane->KeepSavedBounds();
}

// Visibility, enabling, panels.

void SubPane::ResolvePendingShow(bool visible) {
  SubPane* parent = GetParent();
  if (!pendingShow_) return;
  // The show stays pending while the page or a parent is hidden; a pane without a parent is
  // settled at once.
  if (parent && !(parentVisible_ && visible && parent->IsVisible())) return;
  pendingShow_ = false;
  ShowWindow(visible);
}

void SubPane::SetVisible(bool visible) {
  // Repeating the present state still matters, because it carries out a show put off under a
  // hidden parent.
  if (visible == visible_) {
    ResolvePendingShow(visible);
    return;
  }
  visible_ = visible;
  SubPane* parent = GetParent();
  if (visible && parent && !parent->IsVisible()) {
    pendingShow_ = true;
    return;
  }
  if (!parentVisible_) {
    // A pane with a panel index above 0 waits for its page to be shown; others take the new state
    // as their page visibility.
    if (panelIndex_ > 0) return;
    parentVisible_ = visible;
  }
  if (!visible) DropFocusIfHeld();
  for (int32_t i = 0; i < Children().Count(); ++i) {
    SubPane* child = Children().At(i);
    // Children with a control of their own keep their own setting; the rest are parts that follow
    // the pane.
    if (!child->RunControl()) child->SetVisible(visible);
  }
  ShowWindow(visible);
}

void SubPane::SetParentVisible(bool visible) {
  for (int32_t i = 0; i < Children().Count(); ++i) Children().At(i)->SetParentVisible(visible);
  StoreParentVisible(visible);
}

void SubPane::StoreParentVisible(bool visible) {
  if (visible == parentVisible_) return;
  if (visible_ && !visible) DropFocusIfHeld();
  parentVisible_ = visible;
  // A pane hidden by its own flag stays hidden when its page appears.
  if (visible_) ShowWindow(visible);
}

void SubPane::ShowWindow(bool show) {
  if (!show) DropFocusIfHeld();
  if (!window_) {
    // Without a native window the pane is drawn on the window pane, whose area must be repainted
    // either way.
    InvalidateOnWindowPane(Bounds(), true);
    return;
  }
  if (show) {
    ::ShowWindow(window_, SW_SHOW);
    return;
  }
  // Must be read before hiding; a window that was not on screen leaves nothing to repaint.
  bool wasVisible = IsWindowVisible(window_);
  ::ShowWindow(window_, SW_HIDE);
  if (wasVisible) InvalidateOnWindowPane(Bounds(), true);
}

void SubPane::SetEnabled(bool enabled, bool redraw) {
  if (enabled == enabled_) return;
  SubPane* parent = GetParent();
  // Enabling under a disabled parent is dropped and not remembered, unlike a show in SetVisible.
  if (enabled && parent && !parent->IsEnabled()) return;
  enabled_ = enabled;
  for (int32_t i = 0; i < Children().Count(); ++i) {
    SubPane* child = Children().At(i);
    if (!child->RunControl()) child->SetEnabled(enabled, redraw);
  }
  if (redraw) Invalidate(true);
  if (enabled) return;
  WindowPane* window = RootWindowPane(this);
  // A disabled pane may remain neither the window's recorded focus pane nor the focused one.
  if (window && window->FocusPaneField() == this) window->SetFocusPaneField(nullptr);
  DropFocusIfHeld();
}

bool SubPane::Notify(int32_t code) {
  switch (code) {
    case kNoticeEnable: SetEnabled(true, true); break;
    case kNoticeDisable: SetEnabled(false, true); break;
    case kNoticeShow: SetVisible(true); break;
    case kNoticeHide: SetVisible(false); break;
    default: break;
  }
  // An unknown code changes nothing in this pane but still travels down.
  for (int32_t i = 0; i < Children().Count(); ++i) {
    SubPane* child = Children().At(i);
    if (!child->RunControl()) child->Notify(code);
  }
  return false;
}

void SubPane::SetPanelIndex(int32_t index) {
  panelIndex_ = index;
  // Panes inside a page or tab panel carry indices of that panel's own pages, so the new index is
  // not passed into it.
  if (!IsPagePanel() && !IsTabPanel()) {
    for (int32_t i = 0; i < Children().Count(); ++i) {
      SubPane* owner = Children().At(i)->GetOwner();
      // A child owned by another pane passes the index to that owner, provided the owner lies
      // directly in this pane.
      if (owner->GetParent() == this) owner->SetPanelIndex(index);
    }
  }
  // The nearest panel above decides: the pane shows when its index is the shown page. With no
  // panel above, page visibility stays as it was.
  for (SubPane* pane = GetParent(); pane; pane = pane->GetParent()) {
    if (pane->IsTabPanel() || pane->IsPagePanel()) {
      SetParentVisible(index == pane->ShownPage());
      return;
    }
  }
}

// Pane-watch records.

void PaneWatchLink(PaneWatch* watch, SubPane* pane) {
  // The record must stay at its address until it is unlinked, since the list points straight at
  // it.
  watch->pane = pane;
  watch->next = gPaneWatches;
  gPaneWatches = watch;
}

void PaneWatchUnlink(PaneWatch* watch) {
  // Walking the links themselves lets the head be removed like any other record; one that is not
  // listed changes nothing.
  for (PaneWatch** link = &gPaneWatches; *link; link = &(*link)->next) {
    if (*link == watch) {
      *link = watch->next;
      return;
    }
  }
}
