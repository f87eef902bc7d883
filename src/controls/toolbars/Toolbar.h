#pragma once
// Toolbars are made and fire their events through this header.
#include <windows.h>
#include <commctrl.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "controls/control/ControlFields.h"
#include "controls/toolbars/ToolbarFields.h"
#include "controls/native/Win32Control.h"
#include "core/Export.h"
#include "core/objects/ClassRef.h"

class ToolItemImp;
class ToolButtonItem;
class ToolControlItem;

enum class ToolbarEvent : int32_t { Action, DropDownMenuAction, Count };
ClassRef* ToolbarClassRef();
ClassRef* ToolButtonClassRef();
ClassRef* ToolControlClassRef();

// The native bar of a toolbar: a "ToolbarWindow32" in the window's content
// pane, as wide as the window and as high as its buttons, with the items in
// toolbar order (spacers among them, without a native button).
class ToolbarPane : public Win32Control {
 public:
  ToolbarPane(RuntimeObject* toolbar, SubPane* contentPane, int32_t panelIndex, const Rect16& bounds);
  ~ToolbarPane() override;
  // Once the pane has its parent: joins the window's toolbars and takes the
  // native bar's height.
  void JoinWindow();

  // The native bar takes its clicks itself.
  bool MouseDown(int32_t x, int32_t y, uint16_t modifiers) override { return false; }
  // The bar stays at the window's top, as wide as asked; it sets its height.
  void SetBounds(const Rect16& rect, bool repaint) override;
  void Invalidate(bool erase) override {}
  void ShowWindow(bool show) override;
  void DrawNativeInto(GraphicsPort* port) override {}
  bool OnCommand(uint16_t notifyCode, uint16_t id, LPARAM lParam) override;
  bool OnNotify(NMHDR* header, LRESULT* result) override;

  void AddToolItem(ToolItemImp* item) { InsertToolItem(ToolItemCount(), item); }
  int32_t ToolItemCount() const { return static_cast<int32_t>(items_.size()); }
  void InsertToolItem(int32_t index, ToolItemImp* item);
  // Nil outside 0 .. count - 1.
  ToolItemImp* ToolItemAt(int32_t index) const;
  void RemoveToolItem(int32_t index);
  void SetToolItemPushed(ToolItemImp* item, bool pushed);
  void FireToolbarAction(ToolItemImp* item);
  void FireDropDownMenuAction(ToolItemImp* item, RuntimeObject* entry);

 private:
  void InsertButton(int32_t nativeIndex, ToolButtonItem* button);
  void InsertControl(int32_t nativeIndex, ToolControlItem* item);
  // The icon's place in the image list, I_IMAGENONE without one.
  int32_t ImageOf(ToolButtonItem* button);
  void SizeAfterInsert();
  void LayoutToolbar();
  void RefreshToolTips();
  // True when a hosted control's slot moved.
  bool RefreshToolTip(HWND tips, ToolItemImp* item);
  ToolItemImp* ItemWithId(int32_t id) const;

  RuntimeObject* toolbar_;  // not counted
  std::vector<ToolItemImp*> items_;
  HIMAGELIST images_ = nullptr;
  int32_t iconWidth_ = 0, iconHeight_ = 0;
};

QV_EXPORT void ToolbarInitializer(RuntimeObject* toolbar);
QV_EXPORT void ToolbarFinalizer(RuntimeObject* toolbar);
QV_EXPORT void ToolbarCreatePane(RuntimeObject* toolbar);
QV_EXPORT void ToolbarAppendItem(RuntimeObject* toolbar, RuntimeObject* item);
QV_EXPORT void ToolbarInsertItem(RuntimeObject* toolbar, int32_t index, RuntimeObject* item);
QV_EXPORT RuntimeObject* ToolbarGetItem(RuntimeObject* toolbar, int32_t index);
QV_EXPORT int32_t ToolbarItemCount(RuntimeObject* toolbar);
QV_EXPORT void ToolbarRemoveItem(RuntimeObject* toolbar, int32_t index);
QV_EXPORT void ToolItemInitializer(RuntimeObject* item);
QV_EXPORT void ToolItemFinalizer(RuntimeObject* item);
// The ToolButton and _ToolControl hooks: the ToolItem's make the implementation.
QV_EXPORT void ToolButtonInitializer(RuntimeObject* item);
QV_EXPORT void ToolButtonFinalizer(RuntimeObject* item);
QV_EXPORT void ToolControlInitializer(RuntimeObject* item);
QV_EXPORT void ToolControlFinalizer(RuntimeObject* item);
QV_EXPORT StringRecord* ToolItemCaptionGetter(RuntimeObject* item);
QV_EXPORT StringRecord* ToolItemHelpTagGetter(RuntimeObject* item);
QV_EXPORT StringRecord* ToolItemNameGetter(RuntimeObject* item);
QV_EXPORT uint8_t ToolItemEnabledGetter(RuntimeObject* item);
QV_EXPORT RuntimeObject* ToolItemTagGetter(RuntimeObject* item);
QV_EXPORT void ToolItemCaptionSetter(RuntimeObject* item, StringRecord* caption);
QV_EXPORT void ToolItemHelpTagSetter(RuntimeObject* item, StringRecord* tag);
QV_EXPORT void ToolItemEnabledSetter(RuntimeObject* item, uint8_t enabled);
QV_EXPORT void ToolItemNameSetter(RuntimeObject* item, StringRecord* name);
QV_EXPORT void ToolItemTagSetter(RuntimeObject* item, RuntimeObject* tag);
QV_EXPORT int32_t ToolButtonStyleGetter(RuntimeObject* item);
QV_EXPORT uint8_t ToolButtonPushedGetter(RuntimeObject* item);
QV_EXPORT RuntimeObject* ToolButtonIconGetter(RuntimeObject* item);
QV_EXPORT RuntimeObject* ToolButtonDropDownMenuGetter(RuntimeObject* item);
QV_EXPORT void ToolButtonStyleSetter(RuntimeObject* item, int32_t style);
QV_EXPORT void ToolButtonIconSetter(RuntimeObject* item, RuntimeObject* icon);
QV_EXPORT void ToolButtonPushedSetter(RuntimeObject* item, uint8_t pushed);
QV_EXPORT void ToolButtonDropDownMenuSetter(RuntimeObject* item, RuntimeObject* menu);
QV_EXPORT RuntimeObject* ToolControlControlGetter(RuntimeObject* item);
QV_EXPORT void ToolControlControlSetter(RuntimeObject* item, RuntimeObject* control);
