#pragma once
// The native part of every control and window; the window layer and the controls meet here.
#include <windows.h>

#include <cstdint>

#include "app/panes/PaneArray.h"
#include "app/panes/RunControl.h"
#include "graphics/panes/DrawablePane.h"

struct RuntimeObject;
class WindowPane;

// A cursor that a pane shows; the mouse-cursor layer implements it.
class NativeCursor {
 public:
  virtual HCURSOR Handle() = 0;

 protected:
  ~NativeCursor() = default;
};

// The strings of an accepted-type list, newest first.
struct AcceptedType {
  AcceptedType* next;
  MORVstring name;
};

// The tooltip that shows a pane's help tag.
struct HelpTagRecord {
  HWND tooltip = nullptr;
  HWND toolWindow = nullptr;
  HWND toolParent = nullptr;
  MORVstring text;
};

// Children in z-order, bottom first.
struct ChildRecord {
  SubPane* parent = nullptr;
  PaneArray children;
};

// Notification codes of Notify.
enum PaneNotice : int32_t {
  kNoticeEnable = 5,
  kNoticeDisable = 6,
  kNoticeShow = 7,
  kNoticeHide = 8,
};

// A pane: a node of its window's pane tree with bounds in the window's
// content coordinates, optionally with a native child window of its own,
// bound to at most one control object (its run control). Its lock count
// keeps it alive: the first Release without a matching Lock destroys it.
class SubPane : public DrawablePane {
 public:
  // An empty class name makes no native window. listInWindow appends the pane
  // to its window pane's z-order list even when its parent is another pane.
  SubPane(SubPane* parent, bool listInWindow, int32_t panelIndex, const MORVstring& title,
          const char* windowClass, uint32_t style, uint32_t exStyle, bool visible,
          PackedPoint topLeft, PackedPoint bottomRight);
  ~SubPane() override;

  bool IsSubPane() override { return true; }
  bool MouseDown(int32_t x, int32_t y, uint16_t modifiers) override;
  bool DispatchMouseDown(int32_t x, int32_t y, uint16_t modifiers) override;
  void MouseMove(int32_t x, int32_t y) override;
  void Validate() override;
  void ValidateRect(const Rect16& rect) override;
  HDC AcquireDC(bool* mustRelease) override;
  void ReleaseDC(bool mustRelease) override;
  // Its window's own background, else the 3-D face colour.
  uint32_t ClearColor() override;

  // Tree and lifetime.
  // False, locking nothing, when the pane is closing.
  virtual bool LockChain();
  // True when the pane was closing or some release destroyed a pane.
  virtual bool UnlockChain();
  virtual SubPane* GetOwner() { return this; }
  virtual SubPane* GetInnerPane() { return this; }
  virtual SubPane* GetParent();
  virtual void SetRunControl(RuntimeObject* control);
  virtual bool Contains(SubPane* pane, bool deep);
  virtual bool ArrowKeysMoveFocus() { return true; }
  virtual void Activate();
  virtual void Deactivate();
  virtual void DropObject(int32_t x, int32_t y, RuntimeObject* dragItem);
  virtual bool IsWindow() { return false; }
  virtual void SetDefaultButton(SubPane* button);
  virtual void LostFocus() {}
  virtual void GotFocus() {}
  virtual bool AcceptsFocus() { return false; }
  virtual void SetBounds(const Rect16& rect, bool repaint);
  // Keys: true when handled.
  virtual bool KeyDown(uint32_t character, int32_t key, uint16_t modifiers);
  virtual bool ChildKeyDown(uint32_t character, int32_t key, uint16_t modifiers);
  virtual bool RawKeyDown(uint32_t virtualKey, int32_t keyCode) { return false; }
  virtual bool KeyUp(uint32_t character, int32_t key, uint16_t modifiers);
  virtual bool KeyDownUnicode(uint32_t character, int32_t key, uint16_t modifiers);
  virtual void FocusedByKeyboard() {}
  // A label's accelerator key was pressed.
  virtual void AcceleratorPressed() {}
  virtual bool Notify(int32_t code);
  virtual void FocusIdle() {}
  virtual void GroupUncheck() {}
  virtual void Update(const Rect16* rect);
  virtual void Redraw(const Rect16* rect, bool erase);
  virtual bool AdjustCursor(int32_t x, int32_t y);
  virtual void Invalidate(bool erase);
  virtual void InvalidateRect(const Rect16* rect, bool erase);
  virtual void EnableMenuItems();
  // The parent's answer; false without parent.
  virtual bool MenuQuery(RuntimeObject* item);
  virtual bool MenuItemAction(RuntimeObject* item);
  virtual void Close();
  virtual bool GetTextBaseline(int32_t* y) { return false; }
  virtual void SetEnabled(bool enabled, bool redraw);
  virtual void SetVisible(bool visible);
  virtual void SetParentVisible(bool visible);
  virtual void ShowWindow(bool show);
  virtual SubPane* FindDefaultButton();
  virtual SubPane* FindCancelButton();
  virtual bool PressButton() { return false; }
  // Stops at the first false answer and returns it.
  virtual bool VisitLeafPanes(bool (*callback)(SubPane* pane, void* data), void* data);
  virtual void AcceptDragType(const MORVstring& type);
  virtual void AcceptFileType(const MORVstring& name);
  virtual bool IsDragAccepted() { return dragAccepted_; }
  virtual void SetDragAccepted(bool accepted) { dragAccepted_ = accepted; }
  virtual bool GetInvalidateRect(Rect16* rect) { return false; }
  // Plugin controls answer it with their bounds; no caller in the library.
  virtual bool QueryRect(Rect16* rect) { return false; }
  virtual void GetBounds(Rect16* rect) { *rect = Bounds(); }
  virtual void DrawInto(GraphicsPort* port, int32_t x, int32_t y);
  virtual void PaintInto(GraphicsPort* port);
  virtual void Lock() { ++lockCount_; }
  // True when the pane was destroyed.
  virtual bool Release();
  virtual void SetHelpTag(const MORVstring& text);
  virtual bool AddChild(SubPane* pane);
  virtual void RemoveChild(SubPane* pane) { childRecord_.children.Remove(pane); }
  virtual void SetPanelIndex(int32_t index);
  virtual bool ContainsFocusable(SubPane* except);
  virtual void ReleaseChildren();
  // True: the drop stays possible.
  virtual bool DragOver(int32_t x, int32_t y, RuntimeObject* dragItem);
  virtual bool DragDetect();
  virtual bool IsPagePanel() { return false; }
  virtual bool IsTabPanel() { return false; }
  virtual bool IsInsideTabPanel();
  virtual SubPane* FindDropTarget(int32_t screenX, int32_t screenY, RuntimeObject* dragItem);
  // True: refused.
  virtual bool DragEnter(RuntimeObject* dragItem);
  virtual void DragExit(RuntimeObject* dragItem);
  // live: the user is still dragging the window's size.
  virtual void SetBoundsAndLayout(const Rect16& rect, bool live);
  virtual void SetParent(SubPane* newParent);
  virtual bool MouseWheel(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY);
  virtual bool AcceptsTab() { return false; }
  // Rectangles to redraw, in content coordinates; none means everything.
  virtual void Paint(GraphicsPort* port, const Rect16* rects, int32_t count) {}
  virtual HWND GetNativeHandle() { return window_; }
  virtual bool ClickFallsThrough() { return true; }
  virtual int32_t GetTabIndex();
  virtual void ApplyTabIndex(int32_t index);
  virtual void SetTabStop(bool tabStop) { tabStop_ = tabStop; }
  virtual bool GetTabStop() { return tabStop_; }
  virtual SubPane* FindFirstFocusable(bool backwards);
  virtual bool IsEnabled();
  virtual bool IsVisible();
  // Stores the bounds and moves nothing: for a pane whose window another
  // window places (a control carried in a toolbar).
  void AdoptBounds(const Rect16& bounds) { StoreBounds(bounds); }
  // Whether this pane and every parent have their own Visible set, whatever
  // pages of page and tab panels show.
  bool VisibleApartFromPages();
  virtual bool WantsMouseEnterExit();
  virtual bool WantsMouseMove();
  virtual bool IsTransparent() { return transparent_; }
  virtual void SetTransparent(bool transparent) { transparent_ = transparent; }
  virtual bool FireMouseEnter();
  virtual bool FireMouseExit();
  virtual bool FireMouseMove(int32_t x, int32_t y);
  virtual bool FireMouseWheel(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY);
  virtual void Scroll(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t dx,
                      int32_t dy);
  virtual HBRUSH GetControlBrush(HDC dc);
  virtual bool PreTranslateMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                   LRESULT* result) {
    return false;
  }
  // True swallows the key message before translation.
  virtual bool PreTranslateKey(MSG* message) { return false; }
  // (dx, dy) turns content coordinates into the native window's client ones.
  virtual void HandlePaint(int32_t dx, int32_t dy);
  virtual void ShowHelpTag();
  virtual bool AcceptsFile(const MORVstring& fileName);
  virtual void ThemeChanged() {}
  virtual void SettingsChanged(WPARAM argument) {}
  // Text entry: the pane of an EditField, TextField or TextArea, or a list
  // box's cell editor; whether it keeps Tab and Return as text (a text
  // area); its background brush with the colours set on the device
  // context, nil when it has none.
  virtual bool IsTextEntry() { return false; }
  virtual bool KeepsTabAsText() { return false; }
  virtual bool KeepsReturnAsText() { return false; }
  virtual HBRUSH TextEntryColorBrush(HDC dc) { return nullptr; }
  // A key for the cell editor the pane has open, as that editor takes it
  // (Escape ends the edit); false when `editor` is not its open editor or
  // the key went unhandled.
  virtual bool CellEditorKeyDown(SubPane* editor, uint32_t character) { return false; }
  // The 1-based page that a page or tab panel shows; 0 for other panes.
  virtual int32_t ShownPage() { return 0; }

  RuntimeObject* RunControl() const { return runControl_; }
  HWND Window() const { return window_; }
  SubPane* Parent() const { return childRecord_.parent; }
  const PaneArray& Children() const { return childRecord_.children; }
  bool Closing() const { return closing_; }
  bool Active() const { return active_; }
  bool VisibleFlag() const { return visible_; }
  bool EnabledFlag() const { return enabled_; }
  bool ParentVisibleFlag() const { return parentVisible_; }
  int32_t PanelIndex() const { return panelIndex_; }
  int32_t LockCount() const { return lockCount_; }
  void SetAutoDeactivate(bool autoDeactivate) { autoDeactivate_ = autoDeactivate; }
  NativeCursor* MouseCursor() const { return mouseCursor_; }
  void SetMouseCursorField(NativeCursor* cursor) { mouseCursor_ = cursor; }
  const HelpTagRecord& HelpTag() const { return helpTag_; }
  // The hit-test rectangle: the bounds, narrowed by the delegate.
  Rect16 HitBounds();
  // The pane's content rectangle in the client coordinates of its native
  // parent window.
  RECT NativeParentRect(const Rect16& contentRect);

 protected:
  // For the window pane, which makes its own native window.
  void SetNativeWindow(HWND window) { window_ = window; }
  void SetClosing() { closing_ = true; }
  void SetActiveFlag(bool active) { active_ = active; }
  // The visible children into the port, each clipped to its bounds.
  void PaintChildrenInto(GraphicsPort* port);
  // Detaches the pane from its parent and its window's z-order list.
  void Detach();
  // Drops the keyboard focus when this pane holds it.
  void DropFocusIfHeld();
  // The pane's own part of SetParentVisible, its children left alone: the
  // flag, the focus and the window.
  void StoreParentVisible(bool visible);

 private:
  void CreateNativeWindow(SubPane* parent, WindowPane* window, const MORVstring& title,
                          const char* windowClass, uint32_t style, uint32_t exStyle, bool visible);
  void InvalidateOnWindowPane(const Rect16& contentRect, bool erase);
  void InvalidateMovedArea(const Rect16& oldRect, const Rect16& newRect);
  void InvalidateResizeStrips(const Rect16& oldRect);
  void InvalidateOwnArea();
  void ResolvePendingShow(bool visible);
  bool FireControlMouse(ControlMouseEvent event, int32_t x, int32_t y);
  // Whether the item's entries are of types the pane accepts.
  bool TakesDragItem(RuntimeObject* dragItem);
  bool OfferKeyToDelegate(StringRecord* key, bool up);

  int32_t lockCount_ = 0;
  RuntimeObject* runControl_ = nullptr;
  bool dragAccepted_ = false;
  bool pendingShow_ = false;
  bool tabStop_ = true;
  bool transparent_ = true;
  int32_t panelIndex_;
  bool visible_ = true;
  bool parentVisible_ = true;
  bool enabled_ = true;
  bool active_ = false;
  bool closing_ = false;
  bool autoDeactivate_ = true;
  NativeCursor* mouseCursor_ = nullptr;
  AcceptedType* dragTypes_ = nullptr;
  AcceptedType* fileTypes_ = nullptr;
  ChildRecord childRecord_;
  HWND window_ = nullptr;
  HDC paintDC_ = nullptr;
  HDC ownDC_ = nullptr;
  int32_t ownDCCount_ = 0;
  HelpTagRecord helpTag_;
};

// Records that keep a pane in view across calls that may destroy it: the
// pane word is cleared when the pane is destroyed.
struct PaneWatch {
  PaneWatch* next;
  SubPane* pane;
};
void PaneWatchLink(PaneWatch* watch, SubPane* pane);
void PaneWatchUnlink(PaneWatch* watch);

// The screen point (vertical first) in the content coordinates of the pane's
// window.
void ScreenToWindowContentPoint(SubPane* pane, int32_t* vertical, int32_t* horizontal);
// Stores the pane's cursor and shows the cursor of the pane now under the
// pointer, unless the application has a cursor of its own.
void SubPaneSetMouseCursor(SubPane* pane, NativeCursor* cursor);
// What the last SubPaneSetMouseCursor showed; nil for the arrow.
HCURSOR CurrentPaneCursor();
// Makes the pane its window's focus pane when it accepts focus, and gives it
// the keyboard focus at once when that window is active.
void SetWindowFocusPane(SubPane* pane);
// The modifier bits of a mouse message's key flags.
uint16_t MouseKeyModifiers(WPARAM keyFlags);
// Replaces the record's help tag; an empty text removes its tooltip.
void SetControlHelpTag(HelpTagRecord* record, HWND window, const MORVstring& text);
// Moves the children locked to the right or bottom edge by the pane's change
// of size since the last layout.
void LayoutLockedChildren(SubPane* pane, bool live);
