#pragma once
// Tab panels are made and worked through this header; the list box and labels ask it about tab pages.
#include <windows.h>

#include <cstdint>

#include "controls/control/TextStyleExports.h"
#include "controls/native/Win32Control.h"
#include "controls/panels/PanelFields.h"
#include "core/Export.h"
#include "core/objects/ClassRef.h"

enum class TabPanelEvent : int32_t { GotFocus, LostFocus, MouseDown, MouseDrag, MouseUp, Count };
ClassRef* TabPanelClassRef();
void* TabPanelEventHandler(RuntimeObject* panel, TabPanelEvent event);
bool IsTabPanelControl(RuntimeObject* object);

// Carries the tab control's notifications to the control's events; made by
// CreatePane and owned by the control.
class TabPanelListener {
 public:
  explicit TabPanelListener(RuntimeObject* control) : control_(control) {}
  virtual ~TabPanelListener() = default;
  TabPanelListener(const TabPanelListener&) = delete;
  TabPanelListener& operator=(const TabPanelListener&) = delete;

  // The selected tab's controls show, the others hide, then Change fires.
  virtual void Change(SubPane* pane);
  virtual void GotFocus(SubPane* pane);
  virtual void LostFocus(SubPane* pane);
  // Points in window content coordinates; true when the handler took the
  // mouse or closed the pane.
  virtual bool MouseDown(SubPane* pane, int32_t x, int32_t y, uint16_t modifiers);

  RuntimeObject* Control() const { return control_; }

 private:
  RuntimeObject* control_;  // not counted
};

// The pane of a tab panel: a "SysTabControl32" window that shows the
// children whose panel index is the selected tab + 1. Each caption's
// mnemonic selects its tab with Alt.
class TabPanelPane : public Win32Control {
 public:
  TabPanelPane(TabPanelListener* listener, RuntimeObject* control, SubPane* parent, int32_t panelIndex,
               const TextStyle& style, PackedPoint topLeft, PackedPoint bottomRight);
  ~TabPanelPane() override;

  bool MouseDown(int32_t x, int32_t y, uint16_t modifiers) override;
  void MouseDrag(int32_t x, int32_t y) override;
  void MouseUp(int32_t x, int32_t y) override;
  bool ArrowKeysMoveFocus() override { return false; }
  void LostFocus() override;
  void GotFocus() override;
  bool AcceptsFocus() override { return IsEnabled() && IsVisible(); }
  void SetParentVisible(bool visible) override;
  void ShowWindow(bool show) override;
  bool IsTabPanel() override { return true; }
  int32_t ShownPage() override { return Selection() + 1; }
  void SetBoundsAndLayout(const Rect16& rect, bool live) override;
  void DrawNativeInto(GraphicsPort* port) override;
  bool OnNotify(NMHDR* header, LRESULT* result) override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  // Indices out of range are ignored.
  virtual void InsertTab(int32_t index, const MORVstring& caption);
  virtual void RemoveTab(int32_t index);
  virtual void SetTabCaption(int32_t index, const MORVstring& caption);
  // Empty for an index out of range.
  virtual MORVstring GetTabCaption(int32_t index);
  virtual int32_t TabCount();
  // x and y local to the control; -1 off the tabs.
  virtual int32_t TabClickedOn(int32_t x, int32_t y);

  void AppendTab(const MORVstring& caption);
  // TCM_SETCURSEL, then the listener's Change.
  void Select(int32_t index);
  int32_t Selection();
  // The height of the tab row in the pane's text style.
  int32_t TabRowHeight();
  TabPanelListener* Listener() const { return listener_; }
  void ForgetListener() { listener_ = nullptr; }
  RuntimeObject* Control() const { return control_; }

 private:
  // The tab's Alt shortcut follows its caption.
  void RegisterMnemonic(int32_t index, const MORVstring& caption);
  // After a removal: the tabs from index on took new places.
  void RefreshMnemonicsFrom(int32_t index);
  void InvalidateEdges(const Rect16& old, const Rect16& now);

  TabPanelListener* listener_;  // the control's
  RuntimeObject* control_;      // not counted
  int32_t mnemonicSlots_ = 0;   // the tab indices whose shortcut may be registered
};

// The control's tab panel pane; nil for other controls or without a pane.
TabPanelPane* TabPaneOf(RuntimeObject* panel);

QV_EXPORT void TabPanelCreatePane(RuntimeObject* panel);
QV_EXPORT void tabPanelDestructor(RuntimeObject* panel);
QV_EXPORT void TabPanelTabDefinitionSetter(RuntimeObject* panel, int32_t unused, StringRecord* definition);
QV_EXPORT int32_t tabPanelValueGetter(RuntimeObject* panel);
QV_EXPORT void tabPanelValueSetter(RuntimeObject* panel, int32_t unused, int32_t value);
QV_EXPORT StringRecord* tabPanelCaptionGetter(RuntimeObject* panel, int32_t index);
QV_EXPORT void tabPanelCaptionSetter(RuntimeObject* panel, int32_t index, StringRecord* caption);
QV_EXPORT void TabPanelAppendTab(RuntimeObject* panel, StringRecord* caption);
QV_EXPORT void TabPanelInsertTab(RuntimeObject* panel, int32_t index, StringRecord* caption);
QV_EXPORT void TabPanelRemoveTab(RuntimeObject* panel, int32_t index);
QV_EXPORT int32_t TabPanelTabClickedOn(RuntimeObject* panel, int32_t x, int32_t y);
QV_EXPORT uint8_t TabPanelSmallTabsGetter(RuntimeObject* panel);
QV_EXPORT void TabPanelSmallTabsSetter(RuntimeObject* panel, int32_t unused, uint8_t value);
QV_TEXT_FONT_GETTER_DECLARATION(TabPanel)
QV_TEXT_STYLE_DECLARATIONS(TabPanel, tabPanel, TabPanel)
