#include "app/shortcuts/TranslateShortcutKeys.h"

#include <commctrl.h>

#include <string>

#include "app/keyboard/KeyTranslation.h"
#include "app/loop/Focus.h"
#include "app/messages/ModifierState.h"
#include "app/messages/WindowProcedures.h"
#include "app/shortcuts/ShortcutRegistry.h"
#include "app/windows/WindowClasses.h"
#include "app/windows/WindowList.h"
#include "app/windows/WindowPane.h"
#include "app/windows/WindowSeams.h"
#include "controls/control/Control.h"
#include "controls/native/Win32Control.h"
#include "core/exceptions/Assert.h"

namespace {

bool Usable(SubPane* pane) {
  return pane && pane->IsEnabled() && pane->IsVisible() && IsShortcutWindowActive(RootWindowPane(pane));
}

bool RunMenuShortcut(const ShortcutEntry& entry) {
  UINT state = GetMenuState(reinterpret_cast<HMENU>(entry.extra), entry.target, MF_BYCOMMAND);
  return state != static_cast<UINT>(-1) && !(state & MF_GRAYED) && MenuCommand(static_cast<uint16_t>(entry.target));
}

bool RunButtonShortcut(const ShortcutEntry& entry) {
  Win32Control* button = ControlOfWindow(reinterpret_cast<HWND>(entry.target));
  if (!Usable(button)) return false;
  SetWindowFocusPane(button);
  button->OnCommand(0, 0, 0);
  return true;
}

// A tab already selected does not take its shortcut.
bool RunTabShortcut(const ShortcutEntry& entry) {
  Win32Control* tabs = ControlOfWindow(reinterpret_cast<HWND>(entry.target));
  int32_t tab = static_cast<int32_t>(entry.kind >> 16);
  if (!Usable(tabs) || SendMessageW(tabs->Window(), TCM_GETCURSEL, 0, 0) == tab) return false;
  SetWindowFocusPane(tabs);
  SendMessageW(tabs->Window(), TCM_SETCURSEL, tab, 0);
  NMHDR change = {tabs->Window(), static_cast<UINT_PTR>(GetDlgCtrlID(tabs->Window())), static_cast<UINT>(TCN_SELCHANGE)};
  LRESULT result = 0;
  tabs->OnNotify(&change, &result);
  return true;
}

bool RunPluginShortcut(const ShortcutEntry& entry) {
  SubPane* pane = ControlPane(reinterpret_cast<RuntimeObject*>(entry.target));
  if (!Usable(pane)) return false;
  SetWindowFocusPane(pane);
  pane->MouseDown(0, 0, 0);
  ReleaseMouseCapture();
  return true;
}

bool RunLabelShortcut(const ShortcutEntry& entry) {
  auto* label = reinterpret_cast<SubPane*>(entry.target);
  if (!label || !label->IsVisible() || !IsShortcutWindowActive(RootWindowPane(label))) return false;
  label->AcceleratorPressed();
  return true;
}

bool RunShortcut(const ShortcutEntry& entry) {
  switch (entry.kind & 0xFFFF) {
    case kShortcutMenuItem: return RunMenuShortcut(entry);
    case kShortcutButton: return RunButtonShortcut(entry);
    case kShortcutTab: return RunTabShortcut(entry);
    case kShortcutPlugin: return RunPluginShortcut(entry);
    case kShortcutLabel: return RunLabelShortcut(entry);
    default: return false;
  }
}

// Newest first; an entry whose action does not succeed lets older ones try.
bool RunFirstMatching(const MORVstring& text, bool controlsOnly) {
  for (ShortcutEntry* entry = ShortcutListHead(); entry; entry = entry->next) {
    if (controlsOnly && (entry->kind & 0xFFFF) == kShortcutMenuItem) continue;
    if (entry->keyText.EqualsNoCase(text) && RunShortcut(*entry)) return true;
  }
  return false;
}

void ShowAcceleratorsForAlt(WindowPane* window) {
  if (SendMessageW(window->Window(), WM_QUERYUISTATE, 0, 0) & UISF_HIDEACCEL)
    SendMessageW(window->Window(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEACCEL), 0);
}

// What a key does when no shortcut took it: the dialog keys.
struct KeyContext {
  MSG* message;
  const char* windowClass;
  uint32_t vk;
  uint16_t mods;
  WindowPane* window;
  SubPane* focus;
};

bool MoveFocus(const KeyContext& k, bool backwards) {
  SubPane* target = backwards ? k.window->PreviousFocusable(k.focus) : k.window->NextFocusable(k.focus);
  if (target) {
    target->FocusedByKeyboard();
    SetWindowFocusPane(target);
  }
  return true;
}

bool OnTab(const KeyContext& k) {
  if ((k.focus && k.focus->AcceptsTab()) || (k.mods & kModifierControl)) return false;
  if (k.mods & kModifierShift) return MoveFocus(k, true);
  if (k.focus && k.focus->IsTextEntry() && FocusedPane() == k.focus &&
      RootWindowPane(k.focus) == WindowPaneForWindow(k.message->hwnd) && k.focus->KeepsTabAsText())
    return false;
  return MoveFocus(k, false);
}

// The key went to a combo box whose list is open: the list takes Return and
// Escape.
bool ComboListOpen(const KeyContext& k) {
  HWND native = k.focus ? k.focus->GetNativeHandle() : nullptr;
  return native && lstrcmpiA(k.windowClass, "COMBOBOX") == 0 && SendMessageW(native, CB_GETDROPPEDSTATE, 0, 0);
}

// Return presses the default button but is never consumed.
bool OnReturn(const KeyContext& k) {
  SubPane* defaultButton = k.window->FindDefaultButton();
  if (k.focus && k.focus->IsTextEntry() && k.focus->GetNativeHandle() == k.message->hwnd &&
      k.focus->KeepsReturnAsText() && !(k.vk == kKeypadReturnKey && defaultButton))
    return false;
  if (ComboListOpen(k)) return false;
  if (k.focus && k.focus->PressButton()) return false;
  if (defaultButton) defaultButton->PressButton();
  return false;
}

bool OnEscape(const KeyContext& k) {
  if (ComboListOpen(k)) return false;
  SubPane* cancel = k.window->FindCancelButton();
  return cancel && cancel->PressButton();
}

bool DialogKey(const KeyContext& k) {
  switch (k.vk) {
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
      return k.focus && k.focus->ArrowKeysMoveFocus() && MoveFocus(k, k.vk == VK_LEFT || k.vk == VK_UP);
    case VK_TAB:
      return OnTab(k);
    case VK_RETURN:
    case kKeypadReturnKey:
      return OnReturn(k);
    case VK_ESCAPE:
      return OnEscape(k);
    default:
      return false;
  }
}

// Navigation keys go to the focused pane and then to the window first.
bool OfferToPanes(const KeyContext& k) {
  uint32_t character = static_cast<uint32_t>(VirtualKeyToKeyCode(k.vk, k.mods & kModifierShift));
  bool takeByWindow = true;
  if (k.focus && k.focus != k.window) {
    if (IsEditClassName(k.windowClass)) takeByWindow = false;
    bool textEntry = k.focus->IsTextEntry();
    if ((textEntry || lstrcmpiA(k.windowClass, "Edit") != 0) &&
        k.focus->KeyDown(character, static_cast<int32_t>(k.vk), k.mods))
      return true;
  }
  return takeByWindow && k.window && k.window->KeyDown(character, static_cast<int32_t>(k.vk), k.mods);
}

// A list box's cell editor is a text pane without a control of its own.
bool EscapeEndsCellEdit(const char* windowClass, uint16_t mods, SubPane* focus) {
  if (!focus || focus->RunControl() || !IsEditClassName(windowClass)) return false;
  uint32_t character = static_cast<uint32_t>(VirtualKeyToKeyCode(VK_ESCAPE, mods & kModifierShift));
  SubPane* list = focus->Parent();
  return list && list->CellEditorKeyDown(focus, character);
}

// Holds a pane in the pane-watcher list, which clears it when a handler
// destroys the pane.
class WatchedPane {
 public:
  explicit WatchedPane(SubPane* pane) { PaneWatchLink(&watch_, pane); }
  ~WatchedPane() { PaneWatchUnlink(&watch_); }
  WatchedPane(const WatchedPane&) = delete;
  WatchedPane& operator=(const WatchedPane&) = delete;
  SubPane* Get() const { return watch_.pane; }

 private:
  PaneWatch watch_;
};

bool TranslateForWindow(MSG* message, const char* windowClass, uint32_t vk, uint16_t mods,
                        const MORVstring& alternate) {
  WatchedPane window(WindowPaneForWindow(message->hwnd));
  WatchedPane focus(FocusedPane());
  auto context = [&] {
    return KeyContext{message, windowClass, vk, mods, static_cast<WindowPane*>(window.Get()), focus.Get()};
  };
  if (vk == VK_ESCAPE && EscapeEndsCellEdit(windowClass, mods, focus.Get())) return true;
  if (IsNavigationKey(vk)) {
    if (OfferToPanes(context())) return true;
    if (!WindowPaneForWindow(message->hwnd)) return false;
  }
  if (!alternate.IsEmpty() && RunFirstMatching(alternate, true)) return true;
  return window.Get() && DialogKey(context());
}

}  // namespace

bool TranslateShortcutKeys(MSG* message) {
  SubPane* focus = FocusedPane();
  if (focus && focus->PreTranslateKey(message)) return true;
  // Every message comes here: only key-downs go on, and only they need the class.
  if (message->message != WM_KEYDOWN && message->message != WM_SYSKEYDOWN) return false;
  char windowClass[256] = "";
  GetClassNameA(message->hwnd, windowClass, 255);
  uint16_t mods = CurrentModifierKeys();
  uint32_t vk = static_cast<uint32_t>(message->wParam);
  if (focus && focus->RawKeyDown(vk, mods)) return true;
  if (vk == 0xFF) return false;
  WindowPane* window = WindowPaneForWindow(message->hwnd);
  if (mods == 0 && IsMediaKey(vk)) return false;
  MORVstring keyText = ShortcutKeyText(mods, vk);
  if ((mods & kModifierAlt) && window) ShowAcceleratorsForAlt(window);
  SetModifierState(mods);
  MORVstring alternate;
  if (mods == 0 && focus && focus->ArrowKeysMoveFocus()) {
    char character = static_cast<char>(VirtualKeyToKeyCode(vk, false));
    alternate = MORVstring::FromBytes((std::string("Alt+") + character).data(), 5, kEncodingUTF8);
  }
  UpdateMenuEnabling(window && window->IsModalKind(), nullptr);
  if (RunFirstMatching(keyText, false)) return true;
  if (!WindowPaneForWindow(message->hwnd)) return false;
  if (vk == VK_RETURN && (message->lParam & (1 << 24))) vk = kKeypadReturnKey;
  return TranslateForWindow(message, windowClass, vk, mods, alternate);
}
