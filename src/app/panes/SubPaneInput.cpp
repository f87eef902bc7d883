#include "app/AppState.h"
#include "app/application/ApplicationFields.h"
#include "app/dragdrop/DragItem.h"
#include "app/loop/Focus.h"
#include "app/messages/ModifierState.h"
#include "app/panes/RunControl.h"
#include "app/panes/SubPane.h"
#include "app/windows/ViewDelegate.h"
#include "app/windows/WindowClasses.h"
#include "app/windows/WindowList.h"
#include "app/windows/WindowPane.h"
#include "core/exceptions/Assert.h"
#include "files/filetypes/FileTypes.h"
#include "files/objects/FolderItem.h"
#include "strings/classic/StringDerivations.h"
#include "strings/encodings/EncodingConversion.h"
#include "strings/encodings/WideText.h"

#include <commctrl.h>

namespace {

constexpr uint32_t kFirstNonAscii = 128;
constexpr int32_t kHelpTagWidth = 500;

// Adds the text unless an equal one is listed; new entries go first.
void AddAcceptedType(AcceptedType*& list, const MORVstring& text) {
  for (AcceptedType* entry = list; entry; entry = entry->next)
    if (entry->name.CompareExact(text) == 0) return;
  list = new AcceptedType{list, text};
}

// The one-character key text a delegate hears.
MORVstring KeyText(uint32_t character, bool up) {
  if (character >= kFirstNonAscii) return StringFromCodePoint(character);
  uint8_t byte = static_cast<uint8_t>(character);
  return MORVstring::FromBytes(&byte, 1, up ? kEncodingUTF8 : SystemEncodingCached());
}

// The list holds the entry's type: Mac data by its type name in any case,
// other entries by their four-character code.
bool ListsEntryType(const AcceptedType* list, const DragItemEntry& entry) {
  for (const AcceptedType* type = list; type; type = type->next) {
    if (entry.typeCode == kDragMacData ? type->name.EqualsNoCase(MORVstring(entry.typeName))
                                       : FourCharCodeFromString(type->name) == entry.typeCode)
      return true;
  }
  return false;
}

MORVstring FolderItemName(RuntimeObject* folderItem) {
  FolderItemImp* imp = folderItem ? FolderItemImpOf(folderItem) : nullptr;
  return imp ? imp->Name() : MORVstring();
}

}  // namespace

bool SubPane::MouseDown(int32_t x, int32_t y, uint16_t modifiers) {
  SubPane* inner = GetInnerPane();
  return inner != this && inner->MouseDown(x, y, modifiers);
}

bool SubPane::DispatchMouseDown(int32_t x, int32_t y, uint16_t modifiers) {
  for (int32_t i = Children().Count() - 1; i >= 0; --i) {
    SubPane* child = Children().At(i);
    if (child->IsVisible() && child->HitBounds().Contains(x, y) &&
        child->DispatchMouseDown(x, y, modifiers))
      return true;
  }
  return false;
}

void SubPane::MouseMove(int32_t x, int32_t y) {
  if (!IsWindow()) {
    x += Left();
    y += Top();
  }
  for (int32_t i = 0; i < Children().Count(); ++i) {
    SubPane* child = Children().At(i);
    if (child->MouseInside() && !(child->IsVisible() && child->Bounds().Contains(x, y))) {
      child->MouseExit();
      child->SetMouseInside(false);
    }
  }
  for (int32_t i = 0; i < Children().Count(); ++i) {
    SubPane* child = Children().At(i);
    if (!child->IsVisible() || !child->Bounds().Contains(x, y)) continue;
    if (!child->MouseInside()) {
      child->MouseEnter();
      child->SetMouseInside(true);
      if (child->Active()) child->ShowHelpTag();
    }
    child->MouseMove(x - child->Left(), y - child->Top());
  }
}

bool SubPane::MouseWheel(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY) {
  SubPane* inner = GetInnerPane();
  return inner != this && inner->MouseWheel(x, y, deltaX, deltaY);
}

// Keys go to the delegate; a pane closed during the call counts as handled.
// The whole chain is held: a handler that closes the window must not take the
// parents away while this pane still climbs to them.
bool SubPane::OfferKeyToDelegate(StringRecord* key, bool up) {
  ViewDelegate* delegate = Delegate();
  if (!LockChain()) {
    StringRelease(key);
    return true;
  }
  bool handled = up ? delegate->KeyUp(key) : delegate->KeyDown(key);
  bool closed = UnlockChain();
  return handled || closed;
}

bool SubPane::KeyDown(uint32_t character, int32_t key, uint16_t modifiers) {
  if (!Delegate()) return false;
  return OfferKeyToDelegate(KeyText(character & 0xFF, false).Detach(), false);
}

bool SubPane::KeyDownUnicode(uint32_t character, int32_t key, uint16_t modifiers) {
  if (character < kFirstNonAscii) return KeyDown(character, key, modifiers);
  if (!Delegate()) return false;
  return OfferKeyToDelegate(KeyText(character, false).Detach(), false);
}

bool SubPane::KeyUp(uint32_t character, int32_t key, uint16_t modifiers) {
  if (!Delegate()) return false;
  return OfferKeyToDelegate(KeyText(character, true).Detach(), true);
}

bool SubPane::ChildKeyDown(uint32_t character, int32_t key, uint16_t modifiers) {
  SubPane* parent = GetParent();
  return parent && parent->ChildKeyDown(character, key, modifiers);
}

// Default and cancel buttons.

void SubPane::SetDefaultButton(SubPane* button) {
  for (int32_t i = 0; i < Children().Count(); ++i) Children().At(i)->SetDefaultButton(button);
}

SubPane* SubPane::FindDefaultButton() {
  for (int32_t i = 0; i < Children().Count(); ++i) {
    SubPane* found = Children().At(i)->FindDefaultButton();
    if (found && found->IsVisible() && found->EnabledFlag()) return found;
  }
  return nullptr;
}

SubPane* SubPane::FindCancelButton() {
  for (int32_t i = 0; i < Children().Count(); ++i) {
    SubPane* found = Children().At(i)->FindCancelButton();
    if (found && found->IsVisible() && found->EnabledFlag()) return found;
  }
  return nullptr;
}

// Focus order.

SubPane* SubPane::FindFirstFocusable(bool backwards) {
  int32_t count = Children().Count();
  for (int32_t n = 0; n < count; ++n) {
    SubPane* child = Children().At(backwards ? count - 1 - n : n);
    if (child->GetOwner() == this) continue;
    if (child->AcceptsFocus() && child->GetTabStop()) return child;
    if (SubPane* inside = child->FindFirstFocusable(backwards)) return inside;
  }
  return nullptr;
}

void SubPane::ApplyTabIndex(int32_t index) {
  SubPane* container = Parent() ? Parent() : RootWindowPane(this);
  if (!container || !QV_CHECK_TEXT(container->childRecord_.children.Remove(this), "found")) return;
  PaneArray& siblings = container->childRecord_.children;
  int32_t at = siblings.Count();
  for (int32_t i = 0; i < siblings.Count(); ++i) {
    SubPane* sibling = siblings.At(i);
    if (sibling->GetOwner() == container) continue;
    int32_t tabIndex = sibling->GetTabIndex();
    if (tabIndex != -1 && tabIndex >= index) {
      at = i;
      break;
    }
  }
  siblings.Insert(at, this);
}

void SetWindowFocusPane(SubPane* pane) {
  WindowPane* window = RootWindowPane(pane);
  if (!window || !pane->AcceptsFocus()) return;
  window->SetFocusPaneField(pane);
  if (window->Active()) FocusPane(pane);
}

// Cursor.

bool SubPane::AdjustCursor(int32_t x, int32_t y) {
  for (int32_t i = Children().Count() - 1; i >= 0; --i) {
    SubPane* child = Children().At(i);
    if (child->IsVisible() && child->HitBounds().Contains(x, y)) {
      if (child->AdjustCursor(x, y)) return true;
    }
  }
  if (!MouseCursor()) return false;
  SetCursor(MouseCursor()->Handle());
  return true;
}

namespace {

HCURSOR gPaneCursor = nullptr;

// The topmost visible pane of the window's list under the content point.
SubPane* PaneUnderPoint(WindowPane* window, int32_t x, int32_t y) {
  PaneArray& panes = window->ZOrder();
  for (int32_t i = panes.Count() - 1; i >= 0; --i) {
    SubPane* pane = panes.At(i);
    if (pane->IsVisible() && pane->Bounds().Contains(x, y)) return pane;
  }
  return nullptr;
}

bool ApplicationHasCursor() {
  RuntimeObject* app = ApplicationObject();
  return app && AsApplication(app)->mouseCursor;
}

}  // namespace

HCURSOR CurrentPaneCursor() { return gPaneCursor; }

void SubPaneSetMouseCursor(SubPane* pane, NativeCursor* cursor) {
  if (!pane) return;
  pane->SetMouseCursorField(cursor);
  WindowPane* window = RootWindowPane(pane);
  if (ApplicationHasCursor() || !window) return;
  POINT point = {};
  GetCursorPos(&point);
  int32_t y = point.y, x = point.x;
  ScreenToWindowContentPoint(window, &y, &x);
  SubPane* under = PaneUnderPoint(window, x, y);
  if (!under) return;
  NativeCursor* shown = under == pane ? cursor : under->MouseCursor();
  gPaneCursor = shown ? shown->Handle() : nullptr;
  SetCursor(gPaneCursor ? gPaneCursor : LoadCursorA(nullptr, IDC_ARROW));
}

// Drag and drop.

void SubPane::AcceptDragType(const MORVstring& type) { AddAcceptedType(dragTypes_, type); }
void SubPane::AcceptFileType(const MORVstring& name) { AddAcceptedType(fileTypes_, name); }

bool SubPane::AcceptsFile(const MORVstring& fileName) {
  for (AcceptedType* entry = fileTypes_; entry; entry = entry->next)
    if (entry->name.IsEmpty() || FileTypeListMatches(entry->name, fileName, 0)) return true;
  return false;
}

// A folder entry counts when the pane takes its file, and refuses the whole
// item when the pane takes no files; any other entry counts when its type is
// an accepted drag type.
bool SubPane::TakesDragItem(RuntimeObject* dragItem) {
  DragItemFields* fields = dragItem ? DragItemFieldsOf(dragItem) : nullptr;
  if (!fields || (!dragTypes_ && !fileTypes_)) return false;
  bool taken = false;
  for (DragItemEntryList* item = fields->firstItem; item; item = item->next) {
    for (uint32_t i = 0; i < item->entries.count; ++i) {
      const DragItemEntry& entry = item->entries.entries[i];
      if (entry.typeCode == kDragFolder && !fileTypes_) return false;
      if (entry.typeCode == kDragFolder) taken = taken || AcceptsFile(FolderItemName(entry.folderItem));
      else taken = taken || ListsEntryType(dragTypes_, entry);
    }
  }
  return taken;
}

SubPane* SubPane::FindDropTarget(int32_t screenX, int32_t screenY, RuntimeObject* dragItem) {
  int32_t y = screenY, x = screenX;
  ScreenToWindowContentPoint(this, &y, &x);
  for (int32_t i = Children().Count() - 1; i >= 0; --i) {
    SubPane* child = Children().At(i);
    if (child->Parent() != this || !child->IsVisible() || !child->Bounds().Contains(x, y)) continue;
    if (SubPane* target = child->FindDropTarget(screenX, screenY, dragItem)) return target;
  }
  return TakesDragItem(dragItem) ? this : nullptr;
}

void SubPane::DropObject(int32_t x, int32_t y, RuntimeObject* dragItem) {
  if (ViewDelegate* delegate = Delegate()) delegate->DropObject(this, x, y, dragItem);
}

bool SubPane::DragEnter(RuntimeObject* dragItem) {
  ViewDelegate* delegate = Delegate();
  return delegate && delegate->DragEnter(dragItem);
}

bool SubPane::DragOver(int32_t x, int32_t y, RuntimeObject* dragItem) {
  ViewDelegate* delegate = Delegate();
  return !delegate || !delegate->DragOver(x, y, dragItem);
}

void SubPane::DragExit(RuntimeObject* dragItem) {
  if (ViewDelegate* delegate = Delegate()) delegate->DragExit(dragItem);
}

// Control mouse events.

bool SubPane::WantsMouseEnterExit() {
  return RunControl() && (RunControlHandles(RunControl(), ControlMouseEvent::Enter) ||
                          RunControlHandles(RunControl(), ControlMouseEvent::Exit));
}

bool SubPane::WantsMouseMove() {
  return RunControl() && RunControlHandles(RunControl(), ControlMouseEvent::Move);
}

bool SubPane::FireControlMouse(ControlMouseEvent event, int32_t x, int32_t y) {
  if (!RunControl() || !LockChain()) return false;
  switch (event) {
    case ControlMouseEvent::Enter: MouseEnter(); break;
    case ControlMouseEvent::Exit: MouseExit(); break;
    case ControlMouseEvent::Move: MouseMove(x, y); break;
  }
  if (RunControl()) FireRunControlMouse(RunControl(), event, x, y);
  UnlockChain();
  return true;
}

bool SubPane::FireMouseEnter() { return FireControlMouse(ControlMouseEvent::Enter, 0, 0); }
bool SubPane::FireMouseExit() { return FireControlMouse(ControlMouseEvent::Exit, 0, 0); }
bool SubPane::FireMouseMove(int32_t x, int32_t y) {
  return FireControlMouse(ControlMouseEvent::Move, x, y);
}

bool SubPane::FireMouseWheel(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY) {
  if (!LockChain()) return false;
  bool handled = MouseWheel(x, y, deltaX, deltaY);
  if (!handled && RunControl() && !Closing())
    handled = FireRunControlWheel(RunControl(), x, y, deltaX, deltaY);
  return UnlockChain() || handled;
}

// Help tags.

void SetControlHelpTag(HelpTagRecord* record, HWND window, const MORVstring& text) {
  record->text = text;
  if (record->tooltip) {
    TOOLINFOW tool = {};
    tool.cbSize = sizeof tool;
    tool.hwnd = record->toolParent;
    tool.uId = reinterpret_cast<UINT_PTR>(record->toolWindow);
    SendMessageW(record->tooltip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    DestroyWindow(record->tooltip);
    record->tooltip = nullptr;
  }
  if (text.IsEmpty()) return;
  record->toolWindow = window;
  record->toolParent = ::GetParent(window);
  record->tooltip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, L"", WS_POPUP | TTS_ALWAYSTIP,
                                    CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                    window, nullptr, WindowInstance(), nullptr);
  std::wstring tip = WideOf(text);
  TOOLINFOW tool = {};
  tool.cbSize = sizeof tool;
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = record->toolParent;
  tool.uId = reinterpret_cast<UINT_PTR>(window);
  GetClientRect(window, &tool.rect);
  tool.lpszText = tip.data();
  SendMessageW(record->tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  SetWindowPos(record->tooltip, HWND_TOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
  SendMessageW(record->tooltip, TTM_SETMAXTIPWIDTH, 0, kHelpTagWidth);
}

void SubPane::SetHelpTag(const MORVstring& text) { SetControlHelpTag(&helpTag_, Window(), text); }

void SubPane::ShowHelpTag() {
  if (helpTag_.toolWindow && !helpTag_.text.IsEmpty())
    SetControlHelpTag(&helpTag_, helpTag_.toolWindow, MORVstring(helpTag_.text));
}

// Points and modifiers.

void ScreenToWindowContentPoint(SubPane* pane, int32_t* vertical, int32_t* horizontal) {
  WindowPane* window = RootWindowPane(pane);
  if (!window) return;
  POINT point = {*horizontal, *vertical};
  ScreenToClient(window->Window(), &point);
  *horizontal = point.x;
  *vertical = point.y - window->BandHeight();
}

uint16_t MouseKeyModifiers(WPARAM keyFlags) {
  uint16_t modifiers = 0;
  if (keyFlags & MK_CONTROL) modifiers |= kModifierControl;
  if (keyFlags & MK_SHIFT) modifiers |= kModifierShift;
  if (GetKeyState(VK_MENU) & 0x8000) modifiers |= kModifierAlt;
  return modifiers;
}
