/*
 * Gives controls their place, state, parent, events and contextual menu, and takes them down
 * again. Which controls lie inside another is worked out from the window's map and the panes by
 * ControlsInside, and moving, showing, enabling and closing spread through it. Bounds are kept in
 * window coordinates, while the position getter and setter use places relative to a
 * ContainerControl. A control may be without a pane, so the visible and enabled setters store the
 * field first and tell the pane afterwards. ControlClose detaches a control from its pane and
 * window; the finalizer releases what the fields still hold.
 */
#include "controls/control/Control.h"

#include <vector>

#include "app/loop/Focus.h"
#include "app/messages/ModifierState.h"
#include "app/menus/MenuItemExports.h"
#include "app/menus/MenuPopUp.h"
#include "app/views/EventCalls.h"
#include "app/views/WindowAccessors.h"
#include "app/views/WindowFields.h"
#include "app/views/WindowControls.h"
#include "app/views/WindowObject.h"
#include "app/windows/WindowList.h"
#include "app/windows/WindowPane.h"
#include "app/windows/WindowSeams.h"
#include "app/panes/SubPane.h"
#include "core/containers/StringMap.h"
#include "core/exceptions/Assert.h"
#include "core/exceptions/Raise.h"

namespace {

// The order matters to ctlPosSetter: up to kTop is a move, from kWidth on a change of size.
constexpr int32_t kLeft = 0, kTop = 1, kWidth = 2, kHeight = 3;

// The map whose controls lie inside this control: its template window's for
// a ContainerControl host, else its own window's.
StringMap* CandidateMap(RuntimeObject* control, bool* everyControlCounts) {
  ControlFields* fields = ControlFieldsOf(control);
  *everyControlCounts = false;
  // Everything in a template window's map lies inside the host, so the caller can skip the pane
  // test.
  if (IsEmbeddedWindowControl(control)) {
    *everyControlCounts = true;
    WindowFields* templateWindow = WindowFieldsOf(CanvasFieldsOf(control)->templateWindow);
    return templateWindow ? templateWindow->controls : nullptr;
  }
  // This map also holds the control itself and its neighbours, which ControlsInside has to sort
  // out by pane.
  WindowFields* window = WindowFieldsOf(fields->window);
  return window ? window->controls : nullptr;
}

// The controls that lie inside the control's pane, in map order.
std::vector<RuntimeObject*> ControlsInside(RuntimeObject* control) {
  std::vector<RuntimeObject*> inside;
  bool every;
  StringMap* map = CandidateMap(control, &every);
  SubPane* pane = ControlPane(control);
  if (!map || !pane) return inside;
  for (const StringMapEntry* entry = map->First(); entry; entry = entry->nextInOrder) {
    auto* candidate = reinterpret_cast<RuntimeObject*>(entry->value);
    // The map can hold windows of ContainerControls as well as controls. Leaving out controls
    // without a pane lets NotifyChildControls use the pane of each result unchecked.
    if (candidate == control || !IsControl(candidate) || !ControlPane(candidate)) continue;
    if (every || pane->Contains(ControlPane(candidate), true)) inside.push_back(candidate);
  }
  // The list is separate from the map, so callers may remove entries while they walk it.
  return inside;
}

// Left and top are relative to the ContainerControl that the window is.
void ContainerOrigin(RuntimeObject* control, int32_t* left, int32_t* top) {
  *left = *top = 0;
  RuntimeObject* window = ControlFieldsOf(control)->window;
  // In a plain window the origin stays 0, 0, so relative and stored places are the same there.
  if (!IsContainerControl(window)) return;
  if (ControlFields* host = ControlFieldsOf(WindowFieldsOf(window)->hostControl)) {
    *left = host->bounds.left;
    *top = host->bounds.top;
  }
}

// Moves opposite edges by the same amount, so the size stays. MakeRect16 takes top, left, bottom,
// right, which is why dy comes first.
void ShiftBounds(Rect16* bounds, int32_t dx, int32_t dy) {
  *bounds = MakeRect16(bounds->top + dy, bounds->left + dx, bounds->bottom + dy, bounds->right + dx);
}

// Changes only the stored bounds and leaves the panes of the inner controls alone.
void ShiftDescendantControls(RuntimeObject* control, int32_t dx, int32_t dy) {
  for (RuntimeObject* inside : ControlsInside(control)) {
    ShiftBounds(&ControlFieldsOf(inside)->bounds, dx, dy);
    // The controls of a nested host are in its template window's map, which the walk over this
    // control's own map does not reach.
    if (IsEmbeddedWindowControl(inside)) ShiftDescendantControls(inside, dx, dy);
  }
}

// Removes the control's entries from its window's map; members of a control
// array after it move down one index. Gives the number of entries removed.
int32_t RemoveFromWindowMap(RuntimeObject* control) {
  ControlFields* fields = ControlFieldsOf(control);
  WindowFields* window = WindowFieldsOf(fields->window);
  StringMap* map = window ? window->controls : nullptr;
  if (!map) return 0;
  int32_t removed = 0;
  MORVstring name(fields->name);
  uint32_t value;
  if (fields->index == kNoControlIndex) {
    // The entry goes only if it still stands for this control; another control may be registered
    // under the name.
    if (map->Lookup(name, &value) && value == reinterpret_cast<uintptr_t>(control)) {
      map->Remove(name);
      ++removed;
    }
  } else {
    if (map->Lookup(ControlArrayKey(name, fields->index), &value) && value == reinterpret_cast<uintptr_t>(control)) {
      map->Remove(ControlArrayKey(name, fields->index));
      ++removed;
    }
    // Closes the gap in the array. With members 0 to 3 and index 1 removed, 2 becomes 1 and 3
    // becomes 2, and the walk ends as 4 is not found. Each member leaves its old key before it is
    // set under the new one, and its index field follows, since later lookups build the key from
    // that field.
    for (int32_t next = fields->index + 1; map->Lookup(ControlArrayKey(name, next), &value); ++next) {
      map->Remove(ControlArrayKey(name, next));
      auto* member = reinterpret_cast<RuntimeObject*>(value);
      if (ControlFields* memberFields = ControlFieldsOf(member)) memberFields->index = next - 1;
      map->Set(ControlArrayKey(name, next - 1), value);
    }
  }
  // Finds by value an entry whose key no longer matches name and index, for instance after
  // ControlIndexSetter, which changes the field alone.
  for (const StringMapEntry* entry = map->First(); entry; entry = entry->nextInOrder) {
    if (entry->value == reinterpret_cast<uintptr_t>(control)) {
      // Keeps its own hold on the key while the entry that carries it is removed. The walk ends
      // here, as the entry can't lead to the next one any more.
      MORVstring key = entry->key;
      map->Remove(key);
      return removed + 1;
    }
  }
  return removed;
}

void DropFocusOf(SubPane* pane) {
  // Closing a control leaves the focus alone when another pane has it.
  if (pane && FocusedPane() == pane) clearFocus();
}

// A host's template window moves and sizes with it.
void MoveTemplateWindow(RuntimeObject* host, int32_t selector, int32_t value) {
  // The value is used as the caller gave it, without the container origin that ctlPosSetter adds
  // for the host's own bounds.
  WindowFields* window = WindowFieldsOf(CanvasFieldsOf(host)->templateWindow);
  if (!QV_CHECK_TEXT(window, "view")) return;
  Rect16& bounds = window->bounds;
  switch (selector) {
    case kLeft: ShiftBounds(&bounds, value - bounds.left, 0); break;
    case kTop: ShiftBounds(&bounds, 0, value - bounds.top); break;
    case kWidth: bounds.right = Narrow16(bounds.left + value); break;
    case kHeight: bounds.bottom = Narrow16(bounds.top + value); break;
  }
}

// Needs a reference held by the caller, since the unlocks below may drop the last ones that the
// window's map had.
void CloseOne(RuntimeObject* control) {
  ControlFields* fields = ControlFieldsOf(control);
  DropFocusOf(fields->pane);
  // The handler runs while pane and window are still attached, so it can still work with both.
  FireControlEvent(control, ControlEvent::Close);
  if (SubPane* pane = fields->pane) {
    // The field is cleared before the pane is taken down, and the pane loses its control next, so
    // neither leads to the other during the closing.
    fields->pane = nullptr;
    pane->SetRunControl(nullptr);
    pane->ReleaseChildren();
    pane->SetVisible(false);
    pane->Close();
  }
  if (RuntimeObject* window = fields->window) {
    bool counted = WindowCountsItsControls(window);
    // A window that counts its controls holds one reference for each map entry, so there is one
    // unlock for each entry removed.
    for (int32_t removed = RemoveFromWindowMap(control); counted && removed > 0; --removed)
      RuntimeUnlockObject(control);
    // With no window the finalizer's call of RemoveFromWindowMap finds no map, so the members of
    // an array are not moved down a second time.
    fields->window = nullptr;
  }
}

// Each control after the controls inside it.
void CollectForClose(RuntimeObject* control, std::vector<RuntimeObject*>* list) {
  for (RuntimeObject* inside : ControlsInside(control))
    if (ControlFieldsOf(inside)->parent == control || !IsEmbeddedWindowControl(control))
      CollectForClose(inside, list);
  list->push_back(control);
}

}  // namespace

QV_EXPORT void RuntimeControlInitializer(RuntimeObject* control) {
  if (ControlFields* fields = ControlFieldsOf(control)) {
    // RemoveFromWindowMap tells a plain control from an array member by this mark.
    fields->index = kNoControlIndex;
    fields->tabIndex = -1;
  }
}

QV_EXPORT void RuntimeControlFinalizer(RuntimeObject* control) {
  ControlFields* fields = ControlFieldsOf(control);
  if (!fields) return;
  // Must come before the name and the window are cleared, as both are needed to find the entry.
  // The count is ignored: the object is already ending, so no reference is given back.
  RemoveFromWindowMap(control);
  StringRelease(fields->name);
  StringRelease(fields->helpTag);
  RuntimeUnlockObject(fields->mouseCursor);
  delete fields->menuHandlers;
  fields->name = fields->helpTag = nullptr;
  fields->mouseCursor = nullptr;
  fields->menuHandlers = nullptr;
  // The panes are only forgotten here; closing them is the work of ControlClose.
  fields->pane = fields->contentPane = nullptr;
  fields->window = nullptr;
}

QV_EXPORT void ControlClose(RuntimeObject* control) {
  if (!ControlFieldsOf(control)) return;
  DropFocusOf(ControlPane(control));
  std::vector<RuntimeObject*> list;
  if (IsEmbeddedWindowControl(control)) {
    RuntimeObject* templateWindow = CanvasFieldsOf(control)->templateWindow;
    if (QV_CHECK(templateWindow)) CollectWindowControls(templateWindow, &list);
  }
  CollectForClose(control, &list);
  // All entries are held before the first one closes, because a Close handler or an unlock in
  // CloseOne could otherwise free an object that is still to come in the list.
  for (RuntimeObject* entry : list) RuntimeLockObject(entry);
  // Runs from the back, so a control closes before the controls inside it, and a host before those
  // of its template window.
  for (size_t i = list.size(); i-- > 0;) CloseOne(list[i]);
  for (RuntimeObject* entry : list) RuntimeUnlockObject(entry);
}

void NotifyChildControls(RuntimeObject* control, int32_t code) {
  // The four codes are taken as one unbroken range from kNoticeEnable to kNoticeHide.
  if (code < kNoticeEnable || code > kNoticeHide) {
    AssertFailedFormat(__FILE__, __LINE__, "0", "", "Not prepared to deal with this action %d", code);
    return;
  }
  bool enabling = code == kNoticeEnable || code == kNoticeDisable;
  for (RuntimeObject* inside : ControlsInside(control)) {
    ControlFields* fields = ControlFieldsOf(inside);
    // A control that is switched off itself stays off when its container is switched on: on
    // kNoticeShow an inner control with visible 0 gets kNoticeHide, one with visible 1 gets
    // kNoticeShow. The fields don't change, so each control's own setting outlasts the hiding or
    // disabling of its container.
    bool own = enabling ? fields->enabled : fields->visible;
    int32_t negative = enabling ? kNoticeDisable : kNoticeHide;
    fields->pane->Notify(own ? code : negative);
    if (IsEmbeddedWindowControl(inside)) NotifyChildControls(inside, code);
  }
  if (code == kNoticeHide) {
    if (SubPane* content = ControlFieldsOf(control)->contentPane) content->Update(nullptr);
  }
}

void SetControlPanelIndex(RuntimeObject* control, int32_t index) {
  ControlFields* fields = ControlFieldsOf(control);
  if (!fields) return;
  fields->panelIndex = index;
  // The recursion goes through hosts too, so the controls of their template windows get the same
  // index.
  for (RuntimeObject* inside : ControlsInside(control)) SetControlPanelIndex(inside, index);
}

void FireControlMouseEnter(RuntimeObject* control) {
  ControlFields* fields = ControlFieldsOf(control);
  if (SubPane* pane = fields->pane) {
    pane->ShowHelpTag();
    pane->MouseEnter();
  }
  FireRectControlEvent(control, RectControlEvent::MouseEnter);
  // Set after the event, so the field still has its former value while the handler runs;
  // FireControlMouseExit keeps the same order.
  fields->mouseInside = 1;
}

void FireControlMouseExit(RuntimeObject* control) {
  ControlFields* fields = ControlFieldsOf(control);
  if (SubPane* pane = fields->pane) pane->MouseExit();
  FireRectControlEvent(control, RectControlEvent::MouseExit);
  fields->mouseInside = 0;
}

void FireControlMouseMove(RuntimeObject* control, int32_t x, int32_t y) {
  ControlFields* fields = ControlFieldsOf(control);
  // The point comes in the coordinates of the bounds and is passed on relative to the control:
  // with left 20 and top 10, the point 50, 15 becomes 30, 5.
  int32_t localX = x - fields->bounds.left, localY = y - fields->bounds.top;
  if (SubPane* pane = fields->pane) pane->MouseMove(localX, localY);
  FireRectControlEvent(control, RectControlEvent::MouseMove, localX, localY);
}

namespace {

// The control of the pane's parent pane, where the menu chains climb.
RuntimeObject* ParentPaneControl(RuntimeObject* control) {
  // Follows the pane tree and not the parent field; nil at a pane that has no control ends the
  // climb.
  SubPane* pane = ControlPane(control);
  SubPane* parent = pane ? pane->Parent() : nullptr;
  return parent ? parent->RunControl() : nullptr;
}

// A window's chain: the window, then the windows it is embedded in.
template <typename... Args>
bool AskWindowChain(RuntimeObject* window, WindowEvent event, Args... args) {
  // Stops at the first window that takes the event; a window that is no ContainerControl is the
  // last one asked.
  for (; window; window = IsContainerControl(window) ? WindowFieldsOf(window)->containingWindow : nullptr)
    if (AskWindowEvent(window, event, args...)) return true;
  return false;
}

// From the control up through the controls of its parent panes; a host hands
// the chain to its template window, and without a taker the last control's
// window runs its own chain.
template <typename... Args>
bool AskControlChain(RuntimeObject* target, RectControlEvent event, WindowEvent windowEvent, Args... args) {
  // The target may be a window, which has no controls to climb through.
  if (!IsControl(target)) return AskWindowChain(target, windowEvent, args...);
  RuntimeObject* last = target;
  for (RuntimeObject* control = target; control; control = ParentPaneControl(control)) {
    last = control;
    // A host with a template window is not asked itself, and its parent panes are not climbed: the
    // answer of the window chain is final.
    if (RuntimeObject* templateWindow = IsEmbeddedWindowControl(control) ? CanvasFieldsOf(control)->templateWindow : nullptr)
      return AskWindowChain(templateWindow, windowEvent, args...);
    if (AskHandler(RectControlEventHandler(control, event), control, args...)) return true;
  }
  // Starts from the window of the outermost control reached, which need not be the target's own.
  return AskWindowChain(ControlFieldsOf(last)->window, windowEvent, args...);
}

// The base keeps no trailing separator; false when nothing is left to show.
bool TrimmedMenuHasItems(RuntimeObject* base) {
  int32_t count = RuntimeMenuItemCount(base);
  if (count <= 0) return false;
  RuntimeObject* last = RuntimeMenuItemItem(base, count - 1);
  if (!QV_CHECK(last)) return false;
  StringRecord* text = RuntimeMenuItemTextGetter(last);
  // The text getter's reference is adopted and so released with the temporary string; the item is
  // unlocked only after the comparison.
  bool separator = MORVstring::Adopt(text).EqualsCStringNoCase("-");
  RuntimeUnlockObject(last);
  // The lowered count is also the index of the last item. Three items ending in a separator lose
  // index 2 and leave 2; a separator alone leaves 0, and no menu is shown.
  if (separator) RuntimeMenuItemRemoveIndex(base, --count);
  return count > 0;
}

}  // namespace

// The construct chain builds the menu, which pops up where the click was; the
// chosen item goes to the action chain.
void ShowContextualMenu(RuntimeObject* target, int32_t x, int32_t y, bool* handled) {
  *handled = false;
  UpdateMenuEnabling(false, nullptr);
  RuntimeObject* base = NewContextualMenuBase();
  if (!base) return;
  *handled = AskControlChain(target, RectControlEvent::ConstructContextualMenu, WindowEvent::ConstructContextualMenu,
                             base, x, y);
  // The items decide whether the menu shows, not the answer: a handler that adds items but returns
  // false still gets its menu. The caller's flag tells only about the construct chain.
  if (TrimmedMenuHasItems(base)) {
    // The menu is placed by the screen point of the message; x and y serve the handlers alone.
    POINT at = MessageScreenPoint();
    if (RuntimeObject* chosen = TrackMenuChoice(base, at.x, at.y)) {
      // The chain starts again at the target, so the action may be taken by another object than
      // the one that built the menu.
      AskControlChain(target, RectControlEvent::ContextualMenuAction, WindowEvent::ContextualMenuAction, chosen);
      RuntimeUnlockObject(chosen);
    }
  }
  RuntimeUnlockObject(base);
}

QV_EXPORT void ControlParentSetter(RuntimeObject* control, int32_t, RuntimeObject* parent) {
  ControlFields* fields = ControlFieldsOf(control);
  // Without a pane the call does nothing, and the parent field keeps its value.
  if (!fields || !fields->pane) return;
  SubPane* parentPane = ControlPane(parent);
  // A nil parent, or one without a pane, puts the control back on its content pane, or on the
  // window's root pane if it has none.
  if (!parentPane) {
    WindowPane* root = RootWindowPane(fields->pane);
    SubPane* content = fields->contentPane ? fields->contentPane : root;
    if (content && fields->pane->Parent() != content) fields->pane->SetParent(content);
    fields->parent = nullptr;
    // No parent control can hold these states back now, so the control's own settings apply again.
    if (fields->enabled) fields->pane->Notify(kNoticeEnable);
    if (fields->visible) fields->pane->Notify(kNoticeShow);
    return;
  }
  // The outermost windows are compared, so parent and control may belong to different
  // ContainerControls of one window. On a mismatch the old parent stays.
  if (TopLevelWindowOf(ControlFieldsOf(parent)->window) != TopLevelWindowOf(fields->window)) {
    RaiseExceptionNamed("InvalidParentException", 0, nullptr);
    return;
  }
  fields->parent = parent;
  fields->pane->SetParent(parentPane);
  ControlFields* parentFields = ControlFieldsOf(parent);
  // The controls inside take on the new parent's state, but only if this control is on itself;
  // otherwise its own setting keeps them off.
  if (fields->enabled) NotifyChildControls(control, parentFields->enabled ? kNoticeEnable : kNoticeDisable);
  if (fields->visible) NotifyChildControls(control, parentFields->visible ? kNoticeShow : kNoticeHide);
}

QV_EXPORT RuntimeObject* ControlParentGetter(RuntimeObject* control) {
  ControlFields* fields = ControlFieldsOf(control);
  if (!fields || !fields->pane || !fields->window) return nullptr;
  // Read from the pane tree, so a control directly on a pane without a control gives nil. The
  // caller gets a counted reference.
  SubPane* parent = fields->pane->Parent();
  RuntimeObject* owner = parent ? parent->RunControl() : nullptr;
  RuntimeLockObject(owner);
  return owner;
}

QV_EXPORT void ControlInitialParentSetter(RuntimeObject* control, int32_t, StringRecord* name) {
  ControlFields* fields = ControlFieldsOf(control);
  WindowFields* window = fields ? WindowFieldsOf(fields->window) : nullptr;
  uint32_t value;
  // An unknown name leaves the parent as it was. Only the field is set here; ControlParentPane
  // later turns it into a pane.
  if (!window || !window->controls || !window->controls->Lookup(MORVstring(name), &value)) return;
  auto* found = reinterpret_cast<RuntimeObject*>(value);
  if (IsControl(found))
    fields->parent = found;
  else if (IsContainerControl(found))
    fields->parent = WindowFieldsOf(found)->hostControl;
}

QV_EXPORT void RuntimeSetFocus(RuntimeObject* control) {
  if (SubPane* pane = ControlPane(control)) SetWindowFocusPane(pane);
}

QV_EXPORT uint8_t ControlVisibleGetter(RuntimeObject* control) {
  ControlFields* fields = ControlFieldsOf(control);
  if (!fields) return 0;
  // The pane's flag wins when there is a pane; the field answers for a control without one.
  return fields->pane ? fields->pane->VisibleFlag() : fields->visible;
}

QV_EXPORT void ControlVisibleSetter(RuntimeObject* control, int32_t, uint8_t visible) {
  ControlFields* fields = ControlFieldsOf(control);
  if (!fields) return;
  // Stored even without a pane, so the setting is there for NotifyChildControls and for a later
  // pane.
  fields->visible = visible ? 1 : 0;
  if (!fields->pane) return;
  int32_t code = visible ? kNoticeShow : kNoticeHide;
  fields->pane->Notify(code);
  NotifyChildControls(control, code);
}

QV_EXPORT uint8_t controlEnabledGetter(RuntimeObject* control) {
  ControlFields* fields = ControlFieldsOf(control);
  // Gives the control's own setting, which stays 1 while a disabled parent keeps its pane
  // disabled.
  return fields ? fields->enabled : 0;
}

QV_EXPORT void controlEnabledSetter(RuntimeObject* control, int32_t, uint8_t enabled) {
  ControlFields* fields = ControlFieldsOf(control);
  if (!fields) return;
  fields->enabled = enabled ? 1 : 0;
  if (!fields->pane) return;
  int32_t code = enabled ? kNoticeEnable : kNoticeDisable;
  fields->pane->Notify(code);
  NotifyChildControls(control, code);
}

QV_EXPORT int32_t ctlPosGetter(RuntimeObject* control, int32_t selector) {
  ControlFields* fields = ControlFieldsOf(control);
  if (!fields) return 0;
  int32_t originLeft, originTop;
  ContainerOrigin(control, &originLeft, &originTop);
  switch (selector) {
    // With the host at left 100, a control stored at 130 reads as 30.
    case kLeft: return fields->bounds.left - originLeft;
    case kTop: return fields->bounds.top - originTop;
    case kWidth: return fields->bounds.Width();
    case kHeight: return fields->bounds.Height();
    default: return 0;
  }
}

QV_EXPORT void ctlPosSetter(RuntimeObject* control, int32_t selector, int32_t value) {
  ControlFields* fields = ControlFieldsOf(control);
  if (!fields || selector < kLeft || selector > kHeight) return;
  int32_t originLeft, originTop;
  ContainerOrigin(control, &originLeft, &originTop);
  // The old bounds give the distance for the inner controls and show at the end whether anything
  // changed.
  Rect16 old = fields->bounds;
  Rect16& bounds = fields->bounds;
  if (IsEmbeddedWindowControl(control)) MoveTemplateWindow(control, selector, value);
  switch (selector) {
    // The reverse of the getter: with the host at 100 and the control at 120, setting 30 shifts by
    // 30 + 100 - 120 = 10, to 130.
    case kLeft: ShiftBounds(&bounds, value + originLeft - bounds.left, 0); break;
    case kTop: ShiftBounds(&bounds, 0, value + originTop - bounds.top); break;
    case kWidth: bounds.right = Narrow16(bounds.left + value); break;
    case kHeight: bounds.bottom = Narrow16(bounds.top + value); break;
  }
  // Inner controls keep their bounds in window coordinates too, so they must move by the same
  // distance: from 30 to 50 shifts each by 20.
  if (selector <= kTop)
    ShiftDescendantControls(control, int32_t{bounds.left} - old.left, int32_t{bounds.top} - old.top);
  if (bounds == old || !fields->pane) return;
  // Only a change of size goes through the layout; a mere move sets the bounds alone.
  if (selector >= kWidth)
    fields->pane->SetBoundsAndLayout(bounds, false);
  else
    fields->pane->SetBounds(bounds, false);
}

// Left and top are relative to the outermost window: each embedding window on
// the chain adds its host's place.
QV_EXPORT void RuntimeControlMove(RuntimeObject* control, int32_t left, int32_t top, int32_t width,
                                  int32_t height) {
  ControlFields* fields = ControlFieldsOf(control);
  if (!fields) return;
  // The template window takes the whole move, and the host's own bounds are not touched here.
  if (IsEmbeddedWindowControl(control)) {
    if (RuntimeObject* templateWindow = CanvasFieldsOf(control)->templateWindow)
      WindowMove(templateWindow, left, top, width, height);
    return;
  }
  for (RuntimeObject* window = fields->window; IsContainerControl(window);
       window = WindowFieldsOf(window)->containingWindow) {
    ControlFields* host = ControlFieldsOf(WindowFieldsOf(window)->hostControl);
    if (!host) break;
    // With a host at 100, 50 in a plain window, a control placed at 10, 5 is stored at 110, 55.
    left += host->bounds.left;
    top += host->bounds.top;
  }
  // Needed after the new bounds are stored, both for the shift of the inner controls and to see
  // whether the size changed.
  Rect16 old = fields->bounds;
  fields->bounds = MakeRect16(top, left, top + height, left + width);
  ShiftDescendantControls(control, left - old.left, 0);
  ShiftDescendantControls(control, 0, top - old.top);
  if (!fields->pane) return;
  if (width == old.Width() && height == old.Height())
    fields->pane->SetBounds(fields->bounds, false);
  else
    fields->pane->SetBoundsAndLayout(fields->bounds, false);
}

QV_EXPORT int32_t ControlIndexGetter(RuntimeObject* control) {
  ControlFields* fields = ControlFieldsOf(control);
  return fields ? fields->index : 0;
}

QV_EXPORT void ControlIndexSetter(RuntimeObject* control, int32_t, int32_t index) {
  // Changes only the field; the key in the window's map stays, which RemoveFromWindowMap allows
  // for by searching by value.
  if (ControlFields* fields = ControlFieldsOf(control)) fields->index = index;
}

QV_EXPORT RuntimeObject* controlWindowGetter(RuntimeObject* control) {
  ControlFields* fields = ControlFieldsOf(control);
  RuntimeObject* window = fields ? fields->window : nullptr;
  RuntimeLockObject(window);
  return window;
}

QV_EXPORT void ControlAddMenuHandler(RuntimeObject* control, StringRecord* name, void* handler) {
  ControlFields* fields = ControlFieldsOf(control);
  // A missing control or name is reported, while a nil handler is passed over silently.
  if (!QV_CHECK_TEXT(fields, "self") || !QV_CHECK(name) || !handler) return;
  // The map is made for the first handler and belongs to the control, whose finalizer deletes it.
  if (!fields->menuHandlers) fields->menuHandlers = new StringMap;
  fields->menuHandlers->Set(MORVstring(name), reinterpret_cast<uintptr_t>(handler));
}

QV_EXPORT void RuntimeControlInvalidate(RuntimeObject* control, uint8_t erase) {
  ControlFields* fields = ControlFieldsOf(control);
  // Both tests are needed: the field holds the control's own setting, and the pane can be hidden
  // although that is on.
  if (fields && fields->visible && fields->pane && fields->pane->IsVisible()) fields->pane->Invalidate(erase);
}

QV_EXPORT void RuntimeControlRefresh(RuntimeObject* control, uint8_t erase) {
  ControlFields* fields = ControlFieldsOf(control);
  if (!fields || !fields->visible || !fields->pane || !fields->pane->IsVisible()) return;
  fields->pane->Invalidate(erase);
  // Unlike RuntimeControlInvalidate, this also updates the pane over the control's bounds within
  // the call.
  fields->pane->Update(&fields->bounds);
}

QV_EXPORT void RuntimeControlInvalidateRect(RuntimeObject* control, int32_t x, int32_t y,
                                            int32_t width, int32_t height, uint8_t erase) {
  SubPane* pane = ControlPane(control);
  if (!pane) return;
  // x and y count from the pane's corner. With the pane at top 40, left 20, the area 5, 3 of size
  // 10 by 8 gives top 43, left 25, bottom 51, right 35.
  Rect16 rect = MakeRect16(pane->Top() + y, pane->Left() + x, pane->Top() + y + height,
                           pane->Left() + x + width);
  pane->InvalidateRect(&rect, erase);
}

QV_EXPORT void RuntimeControlRefreshRect(RuntimeObject* control, int32_t x, int32_t y, int32_t width,
                                         int32_t height, uint8_t erase) {
  SubPane* pane = ControlPane(control);
  if (!pane) return;
  Rect16 rect = MakeRect16(pane->Top() + y, pane->Left() + x, pane->Top() + y + height,
                           pane->Left() + x + width);
  pane->InvalidateRect(&rect, erase);
  // The same rectangle is updated at once, which is the difference from
  // RuntimeControlInvalidateRect.
  pane->Update(&rect);
}

SubPane* ControlParentPane(RuntimeObject* control) {
  ControlFields* fields = ControlFieldsOf(control);
  ControlFields* parent = fields ? ControlFieldsOf(fields->parent) : nullptr;
  // Goes by the stored parent and not the pane tree, so it also answers for a control that has no
  // pane yet. A parent without a pane gives the content pane.
  if (parent && parent->pane) return parent->pane;
  return fields ? fields->contentPane : nullptr;
}
