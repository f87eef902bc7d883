#include "app/menus/Win32MenuItemImp.h"

#include <unordered_map>
#include <vector>

#include "app/AppState.h"
#include "app/mdi/MdiFrame.h"
#include "app/shortcuts/ShortcutRegistry.h"
#include "app/windows/WindowList.h"
#include "app/windows/WindowPane.h"
#include "core/exceptions/Assert.h"
#include "core/exceptions/Raise.h"
#include "strings/encodings/WideText.h"

namespace {

constexpr int32_t kFirstCommandId = 1001;
constexpr int32_t kLastCommandId = 0xFFFF;  // WM_COMMAND carries 16 bits
constexpr int32_t kNoCommandId = -1;

int32_t gCounter = 0;
std::vector<bool> gLiveIds(kLastCommandId + 1);
// The implementation that holds each live id, so that a command finds its
// item without walking the whole bar.
std::unordered_map<int32_t, Win32MenuItemImp*> gImpsById;

int32_t LowestFreeId() {
  for (int32_t id = kFirstCommandId; id <= kLastCommandId; ++id)
    if (!gLiveIds[id]) return id;
  return kNoCommandId;
}

MENUITEMINFOW NewInfo(UINT mask) {
  MENUITEMINFOW info = {};
  info.cbSize = sizeof info;
  info.fMask = mask;
  return info;
}

bool DrawBarIfShown(WindowPane* pane, void* menu) {
  if (GetMenu(pane->Window()) == static_cast<HMENU>(menu)) DrawMenuBar(pane->Window());
  return true;
}

}  // namespace

int32_t NextMenuCommandId() {
  int32_t id = gCounter < kLastCommandId - 1000 ? ++gCounter + 1000 : LowestFreeId();
  if (id != kNoCommandId) gLiveIds[id] = true;
  return id;
}

void ReleaseMenuCommandId(int32_t id) {
  if (id >= kFirstCommandId && id <= kLastCommandId) gLiveIds[id] = false;
}

Win32MenuItemImp::Win32MenuItemImp(RuntimeObject* owner, bool isMenuBar)
    : MenuItemImp(owner), commandId_(kNoCommandId), isMenuBar_(isMenuBar), menu_(CreateMenu()) {
  TakeCommandId();
}

void Win32MenuItemImp::TakeCommandId() {
  commandId_ = NextMenuCommandId();
  if (commandId_ != kNoCommandId) gImpsById[commandId_] = this;
}

Win32MenuItemImp::~Win32MenuItemImp() {
  RemoveShortcut(kShortcutMenuItem, static_cast<uint32_t>(commandId_),
                 reinterpret_cast<uint32_t>(nativeParent_ ? nativeParent_->menu_ : menu_));
  ReleaseCommandId();
  if (iconBitmap_) DeleteObject(iconBitmap_);
  // The children's menus outlive this one: take them out before destroying it.
  while (GetMenuItemCount(menu_) > 0) RemoveMenu(menu_, 0, MF_BYPOSITION);
  DestroyMenu(menu_);
  for (int32_t i = 0; i < Count(); ++i) {
    Win32MenuItemImp* child = NativeImpOf(Child(i));
    if (child && child->nativeParent_ == this) {
      child->nativeParent_ = nullptr;
      child->ReleaseCommandId();
    }
  }
}

void Win32MenuItemImp::ReleaseCommandId() {
  if (commandId_ != kNoCommandId) gImpsById.erase(commandId_);
  ReleaseMenuCommandId(commandId_);
  commandId_ = kNoCommandId;
}

// Ids are unique among live items: the item of the id, when it lies below
// this one, is the one a walk of the tree would find.
RuntimeObject* Win32MenuItemImp::ItemByCommandId(int32_t id) {
  auto found = gImpsById.find(id);
  if (found == gImpsById.end()) return nullptr;
  for (Win32MenuItemImp* above = found->second->nativeParent_; above; above = above->nativeParent_) {
    if (above != this) continue;
    RuntimeLockObject(found->second->Owner());
    return found->second->Owner();
  }
  return nullptr;
}

int32_t Win32MenuItemImp::NativeHandle(int32_t kind, bool* supported) {
  *supported = kind == 1 || kind == 2;
  if (kind == 1) return reinterpret_cast<int32_t>(nativeParent_ ? nativeParent_->menu_ : menu_);
  return kind == 2 ? commandId_ : 0;
}

bool Win32MenuItemImp::ParentIsMenuBar() { return nativeParent_ && nativeParent_->isMenuBar_; }

MORVstring Win32MenuItemImp::CanonicalShortcut() const { return NormalizeShortcutText(CommandKey()); }

MORVstring Win32MenuItemImp::Label() const {
  MORVstring shortcut = CanonicalShortcut();
  if (shortcut.IsEmpty()) return Text();
  MORVstring tab = MORVstring::FromBytes("\t", 1, kEncodingASCII);
  return MORVstring::Adopt(RuntimeAddString(RuntimeAddString(Text().Record(), tab.Record()), shortcut.Record()));
}

void Win32MenuItemImp::Enable() {
  MenuItemImp::Enable();
  if (nativeParent_) EnableMenuItem(nativeParent_->menu_, commandId_, MF_BYCOMMAND | MF_ENABLED);
}

// Menu-bar titles only carry the flag: a grayed title could not be opened.
void Win32MenuItemImp::Disable() {
  MenuItemImp::Disable();
  if (nativeParent_ && !ParentIsMenuBar())
    EnableMenuItem(nativeParent_->menu_, commandId_, MF_BYCOMMAND | MF_GRAYED);
}

void Win32MenuItemImp::SetChecked(bool checked) {
  MenuItemImp::SetChecked(checked);
  if (nativeParent_)
    CheckMenuItem(nativeParent_->menu_, commandId_, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

void Win32MenuItemImp::RegisterShortcut() {
  MORVstring shortcut = CanonicalShortcut();
  uint32_t menu = reinterpret_cast<uint32_t>(nativeParent_->menu_);
  if (shortcut.IsEmpty())
    RemoveShortcut(kShortcutMenuItem, static_cast<uint32_t>(commandId_), menu);
  else
    AddShortcut(kShortcutMenuItem, static_cast<uint32_t>(commandId_), menu, shortcut);
}

void Win32MenuItemImp::SetCommandKey(const MORVstring& key) {
  MenuItemImp::SetCommandKey(key);
  if (!nativeParent_ || IsSeparator()) return;
  RegisterShortcut();
  SetText(Text());
}

bool Win32MenuItemImp::SetEntryInfo(MENUITEMINFOW* info, const MORVstring& title) {
  if (SetMenuItemInfoW(nativeParent_->menu_, commandId_, FALSE, info)) return true;
  int32_t position = FindMenuItemByTitle(title);
  return position >= 0 && SetMenuItemInfoW(nativeParent_->menu_, position, TRUE, info);
}

void Win32MenuItemImp::SetText(const MORVstring& text) {
  MORVstring old = Text();
  MenuItemImp::SetText(text);
  if (!Visible() || !nativeParent_) return;
  std::wstring label = WideOf(Label());
  MENUITEMINFOW info = NewInfo(MIIM_TYPE);
  info.fType = IsSeparator() ? MFT_SEPARATOR : MFT_STRING;
  info.dwTypeData = IsSeparator() ? nullptr : label.data();
  info.cch = static_cast<UINT>(label.size());
  if (!ParentIsMenuBar() && !hasSubmenu_) {
    SetMenuItemInfoW(nativeParent_->menu_, commandId_, FALSE, &info);
  } else {
    int32_t position = FindMenuItemByTitle(old);
    if (position >= 0) SetMenuItemInfoW(nativeParent_->menu_, position, TRUE, &info);
    nativeParent_->RedrawMenuBar();
  }
  if (EnabledIcon()) SetEnabledIcon(EnabledIcon());
}

// A hidden item keeps its entry as an owner-drawn one that measures 0 by 0.
void Win32MenuItemImp::HideEntry() {
  MENUITEMINFOW info = NewInfo(MIIM_TYPE | MIIM_DATA);
  info.fType = MFT_OWNERDRAW;
  info.dwItemData = reinterpret_cast<ULONG_PTR>(this);
  SetEntryInfo(&info, Text());
  nativeParent_->RedrawMenuBar();
}

void Win32MenuItemImp::SetVisible(bool visible) {
  if (Visible() == visible) return;
  MenuItemImp::SetVisible(visible);
  if (visible)
    SetText(Text());
  else if (nativeParent_)
    HideEntry();
}

void Win32MenuItemImp::SetWindow(HWND window) {
  for (int32_t i = 0; i < Count(); ++i)
    if (Win32MenuItemImp* child = NativeImpOf(Child(i))) child->SetWindow(window);
  window_ = window;
}

int32_t Win32MenuItemImp::FindMenuItemByTitle(const MORVstring& title) {
  HMENU menu = nativeParent_ ? nativeParent_->menu_ : GetMenu(window_);
  if (!menu) return -1;
  std::wstring wanted = WideOf(title);
  wchar_t buffer[256];
  for (int32_t i = 0, n = GetMenuItemCount(menu); i < n; ++i) {
    int length = GetMenuStringW(menu, i, buffer, 255, MF_BYPOSITION);
    if (length >= 0 && wanted == std::wstring(buffer, length)) return i;
  }
  return -1;
}

// Only a menu bar is ever some window's menu, so only a bar's change walks
// the windows.
void Win32MenuItemImp::RedrawMenuBar() {
  if (!isMenuBar_) return;
  if (MdiActive()) {
    if (GetMenu(MDIFrameWindow()) == menu_) DrawMenuBar(MDIFrameWindow());
    return;
  }
  VisitWindowPanes(DrawBarIfShown, menu_);
  HWND front = GetForegroundWindow();
  if (GetMenu(front) == menu_) DrawMenuBar(front);
}

// The first child turns the item's own menu into a pop-up, in place when it
// already sits in a menu; a menu bar keeps its bar.
void Win32MenuItemImp::BecomePopUpHolder() {
  hasSubmenu_ = true;
  if (isMenuBar_ && !nativeParent_) return;
  HMENU parentMenu = nativeParent_ ? nativeParent_->menu_ : nullptr;
  int32_t position = 0;
  for (int32_t i = 0, n = parentMenu ? GetMenuItemCount(parentMenu) : 0; i < n; ++i)
    if (GetMenuItemID(parentMenu, i) == static_cast<UINT>(commandId_)) {
      position = i;
      break;
    }
  if (parentMenu) DeleteMenu(parentMenu, position, MF_BYPOSITION);
  DestroyMenu(menu_);
  menu_ = CreatePopupMenu();
  if (parentMenu)
    InsertMenuW(parentMenu, position, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(menu_),
                WideOf(Text()).c_str());
}

void Win32MenuItemImp::CarryStateInto(Win32MenuItemImp* child) {
  if (child->EnabledIcon()) child->SetEnabledIcon(child->EnabledIcon());
  if (!child->Enabled()) child->Disable();
  if (child->Checked()) child->SetChecked(true);
  if (!child->Visible()) child->HideEntry();
}

void Win32MenuItemImp::InsertNativeEntry(Win32MenuItemImp* child, int32_t index) {
  child->nativeParent_ = this;
  child->SetWindow(window_);
  UINT type = child->IsSeparator() ? MF_SEPARATOR : MF_STRING;
  if (child->hasSubmenu_) type |= MF_POPUP;
  ++nativeCount_;
  if (!child->IsSeparator()) child->RegisterShortcut();
  UINT_PTR entry = child->hasSubmenu_ ? reinterpret_cast<UINT_PTR>(child->menu_)
                                      : static_cast<UINT_PTR>(child->commandId_);
  InsertMenuW(menu_, index, type | MF_BYPOSITION, entry, WideOf(child->Label()).c_str());
  CarryStateInto(child);
}

void Win32MenuItemImp::Insert(RuntimeObject* child, int32_t index) {
  Win32MenuItemImp* imp = NativeImpOf(child);
  if (index > Count()) index = Count();
  InsertChild(child, index);
  if (!imp) return;
  if (imp->commandId_ == kNoCommandId) imp->TakeCommandId();
  if (!hasSubmenu_) BecomePopUpHolder();
  InsertNativeEntry(imp, index);
  RedrawMenuBar();
}

void Win32MenuItemImp::Append(RuntimeObject* child) { Insert(child, nativeCount_); }

void Win32MenuItemImp::RemoveIndex(int32_t index) {
  if (index < 0 || index >= Count()) return RaiseOutOfBoundsException();
  Remove(Child(index));
}

// A pop-up entry is taken out without destroying its menu, which the child
// keeps for a later insertion.
void Win32MenuItemImp::Remove(RuntimeObject* child) {
  Win32MenuItemImp* imp = NativeImpOf(child);
  if (!QV_CHECK_TEXT(child, "kid") || !imp) return;
  RemoveShortcut(kShortcutMenuItem, static_cast<uint32_t>(imp->commandId_), reinterpret_cast<uint32_t>(menu_));
  bool removed;
  if (imp->hasSubmenu_) {
    int32_t position = imp->nativeParent_ == this ? imp->FindMenuItemByTitle(imp->Text()) : -1;
    removed = position >= 0 && RemoveMenu(menu_, position, MF_BYPOSITION);
  } else {
    removed = DeleteMenu(menu_, imp->commandId_, MF_BYCOMMAND);
  }
  RedrawMenuBar();
  if (!removed) return;
  imp->ReleaseCommandId();
  imp->nativeParent_ = nullptr;
  --nativeCount_;
  RemoveChildEntries(child);
}
