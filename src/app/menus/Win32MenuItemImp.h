#pragma once
// Menu items mirror their tree in native menus through this header.
#include <windows.h>

#include <cstdint>

#include "app/menus/MenuItemImp.h"

// Every item owns a native menu (a pop-up once it has children; a menu bar's
// own bar) and is one entry of its native parent's menu, found by its command
// id, or by its title where Windows gives pop-up entries no usable id.
class Win32MenuItemImp : public MenuItemImp {
 public:
  Win32MenuItemImp(RuntimeObject* owner, bool isMenuBar);
  ~Win32MenuItemImp() override;

  RuntimeObject* ItemByCommandId(int32_t id) override;
  int32_t NativeHandle(int32_t kind, bool* supported) override;
  void Enable() override;
  void Disable() override;
  void SetText(const MORVstring& text) override;
  void SetChecked(bool checked) override;
  void SetVisible(bool visible) override;
  void SetCommandKey(const MORVstring& key) override;
  void SetEnabledIcon(RuntimeObject* picture) override;
  void Append(RuntimeObject* child) override;
  void Insert(RuntimeObject* child, int32_t index) override;
  void RemoveIndex(int32_t index) override;
  void Remove(RuntimeObject* child) override;
  // A title of a menu bar.
  virtual bool ParentIsMenuBar();

  // Stores the window whose menu bar holds the tree, children first.
  void SetWindow(HWND window);
  // The entry's position in the menu that holds it, by its title; -1 for none.
  int32_t FindMenuItemByTitle(const MORVstring& title);
  // DrawMenuBar on the windows that show this menu.
  void RedrawMenuBar();

  HMENU Menu() const { return menu_; }
  HBITMAP IconBitmap() const { return iconBitmap_; }
  HWND OwnerWindow() const { return window_; }
  int32_t CommandId() const { return commandId_; }
  bool IsMenuBar() const { return isMenuBar_; }
  bool HasSubmenu() const { return hasSubmenu_; }
  Win32MenuItemImp* NativeParent() const { return nativeParent_; }
  // Text, a tab and the canonical shortcut when there is one.
  MORVstring Label() const;
  MORVstring CanonicalShortcut() const;

 private:
  void BecomePopUpHolder();
  void InsertNativeEntry(Win32MenuItemImp* child, int32_t index);
  void CarryStateInto(Win32MenuItemImp* child);
  // Applies the entry's info by command id, else by the position of `title`.
  bool SetEntryInfo(MENUITEMINFOW* info, const MORVstring& title);
  void ApplyIcon();
  void RegisterShortcut();
  void HideEntry();
  void TakeCommandId();
  void ReleaseCommandId();

  int32_t nativeCount_ = 0;
  HWND window_ = nullptr;
  HBITMAP iconBitmap_ = nullptr;
  int32_t commandId_;
  Win32MenuItemImp* nativeParent_ = nullptr;
  bool hasSubmenu_ = false;
  bool isMenuBar_;
  HMENU menu_;
};

inline Win32MenuItemImp* NativeImpOf(RuntimeObject* item) {
  return static_cast<Win32MenuItemImp*>(MenuImpOf(item));
}

// The next command id: 1001, 1002, ...; past 0xFFFF the lowest free one.
int32_t NextMenuCommandId();
void ReleaseMenuCommandId(int32_t id);
