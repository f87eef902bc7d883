/*
 * Routes clicks and wheel turns to the children and works out the focus order. A higher index in
 * zOrder_ is nearer the top, so hit tests count down. The focus search goes through a container's
 * siblings, then climbs through the parents up to this window, and wraps round when it finds
 * nothing.
 */
#include "app/loop/Focus.h"
#include "app/windows/WindowClasses.h"
#include "app/windows/WindowPane.h"

// Hit testing walks the z-order list from the top; the focus order walks the
// children lists.

bool WindowPane::MouseDown(int32_t x, int32_t y, uint16_t modifiers) {
  for (int32_t i = zOrder_.Count() - 1; i >= 0 && !Closing(); --i) {
    // The index counts down until it fits the shortened list: if the handler at 4 leaves two
    // panes, 3 and 2 are skipped and the walk resumes at 1.
    if (i >= zOrder_.Count()) continue;  // a handler took panes away
    SubPane* candidate = zOrder_.At(i);
    if (!candidate->IsVisible() || !candidate->HitBounds().Contains(x, y)) continue;
    if (!candidate->LockChain()) continue;
    bool handled = candidate->MouseDown(x, y, modifiers);
    bool closed = candidate->UnlockChain();
    // A pane that closed during its own handler counts as having taken the click, and is not asked
    // anything more.
    if (closed || handled) return true;
    if (!candidate->ClickFallsThrough()) return true;
  }
  return false;
}

bool WindowPane::MouseWheel(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY) {
  for (int32_t i = zOrder_.Count() - 1; i >= 0; --i) {
    SubPane* candidate = zOrder_.At(i);
    if (candidate->IsVisible() && candidate->HitBounds().Contains(x, y) &&
        candidate->MouseWheel(x, y, deltaX, deltaY))
      return true;
  }
  return false;
}

SubPane* WindowPane::FindChildAt(int32_t x, int32_t y, bool visibleOnly) {
  for (int32_t i = zOrder_.Count() - 1; i >= 0; --i) {
    SubPane* candidate = zOrder_.At(i);
    if ((!visibleOnly || candidate->IsVisible()) && candidate->HitBounds().Contains(x, y))
      return candidate;
  }
  return nullptr;
}

void WindowPane::MoveChildInZOrder(SubPane* child, SubPane* after) {
  // Removed first, so that the index of the other pane is already right for the insertion: moving
  // A after C in A, B, C gives B, C, A. Without a pane to follow, the child goes to the bottom.
  zOrder_.Remove(child);
  if (!after) {
    zOrder_.Insert(0, child);
    return;
  }
  int32_t index = zOrder_.IndexOf(after);
  if (index >= 0) zOrder_.Insert(index + 1, child);
}

void WindowPane::RemoveChild(SubPane* child) {
  SubPane::RemoveChild(child);
  if (child->Closing()) zOrder_.Remove(child);
  if (toolbars_.Remove(child) && !Closing()) LayoutWindowToolbars();
}

namespace {

bool TakesFocus(SubPane* pane) { return pane->AcceptsFocus() && pane->GetTabStop(); }

// The first focusable pane at or inside the siblings after (or before) the
// position, in the container's children order.
SubPane* FocusableAmongSiblings(SubPane* container, SubPane* position, bool backwards) {
  const PaneArray& siblings = container->Children();
  int32_t step = backwards ? -1 : 1;
  for (int32_t i = siblings.IndexOf(position) + step; i >= 0 && i < siblings.Count(); i += step) {
    SubPane* sibling = siblings.At(i);
    if (sibling->GetOwner() == container) continue;
    if (TakesFocus(sibling)) return sibling;
    if (SubPane* inside = sibling->FindFirstFocusable(backwards)) return inside;
  }
  return nullptr;
}

}  // namespace

SubPane* WindowPane::FindFocusableInOrder(SubPane* from, bool backwards) {
  if (!from) return nullptr;
  // It is the owner that is looked up among its parent's children, so the search starts there and
  // not at the pane itself.
  SubPane* position = from->GetOwner();
  for (SubPane* container = position->GetParent(); container;) {
    if (SubPane* found = FocusableAmongSiblings(container, position, backwards)) return found;
    if (container == this) break;
    // Going backwards, a container comes just before its children, so it is next once the earlier
    // ones are used up. Going forwards it was already passed.
    if (backwards && TakesFocus(container)) return container;
    position = container->GetOwner();
    container = position->GetParent();
  }
  return nullptr;
}

SubPane* WindowPane::NextFocusable(SubPane* from) {
  SubPane* next = FindFocusableInOrder(from, false);
  return next ? next : FindFirstFocusable(false);
}

SubPane* WindowPane::PreviousFocusable(SubPane* from) {
  SubPane* previous = FindFocusableInOrder(from, true);
  if (!previous) previous = FindFirstFocusable(true);
  // The backward search can answer a container that takes focus itself; its last focusable pane
  // inside comes later in the order and is preferred. Stops rather than lead back to the starting
  // pane.
  while (previous) {
    SubPane* deeper = previous->FindFirstFocusable(true);
    if (!deeper || deeper == from) break;
    previous = deeper;
  }
  return previous;
}

SubPane* WindowPane::FocusTargetOnActivate() {
  if (focusPane_ && focusPane_->IsVisible()) return focusPane_;
  // A hidden focus pane is forgotten; the first focusable pane takes over, or the window itself.
  focusPane_ = nullptr;
  SubPane* next = NextFocusable(nullptr);
  return next ? next : this;
}

void WindowPane::UpdateDefaultButton() {
  SubPane* candidate = FindDefaultButton();
  if (SubPane* focused = FocusedPane()) {
    SubPane* inner = focused->GetInnerPane() ? focused->GetInnerPane() : focused;
    HWND button = inner->GetNativeHandle();
    // The low four bits hold the button type. BS_PUSHBUTTON is 0, which other window classes can
    // match too, so the class is checked as well.
    LONG kind = GetWindowLongW(button, GWL_STYLE) & 0xF;
    if (WindowClassIs(button, "BUTTON") && (kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON))
      candidate = inner;
  }
  SetDefaultButton(candidate);
  defaultButton_ = candidate;
}
