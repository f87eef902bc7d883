#pragma once
// Window objects, message dialogs and the window procedures use top-level windows through this header.
#include <windows.h>

#include <cstdint>

#include "app/panes/SubPane.h"
#include "core/containers/SimpleVector.h"
#include "graphics/port/Rect16.h"

// The flags that shape a window's frame besides its frame type.
struct WindowFrameFlags {
  bool closeBox = false;
  bool resizable = false;
  bool maximizeBox = false;
  bool minimizeBox = false;
};

// Content-size limits; zero means no limit.
struct SizeLimits {
  int16_t minHeight = 0;
  int16_t minWidth = 0;
  int16_t maxHeight = 0;
  int16_t maxWidth = 0;

  bool Any() const { return minHeight || minWidth || maxHeight || maxWidth; }
};

struct NamedValue {
  MORVstring name;
  uint32_t value;
};

// The native top-level window behind an open window or message dialog. Its
// content is the client area below the toolbar band; the program's moves and
// resizes are requests that the next main-loop iteration applies. Subclasses
// override the notification operations to fire their events.
class WindowPane : public SubPane {
 public:
  // The two points are the content bounds in screen coordinates. The window
  // is created hidden and shown by the next ApplyAllPendingBounds.
  WindowPane(MORVstring title, int32_t frameType, const WindowFrameFlags& flags,
             PackedPoint topLeft, PackedPoint bottomRight);
  ~WindowPane() override;

  bool MouseDown(int32_t x, int32_t y, uint16_t modifiers) override;
  bool GetBackgroundColor(uint32_t* colorRef) override;
  // The band of a window that is its own root.
  int32_t ContentBand() override;
  void Activate() override;
  void Deactivate() override;
  bool IsWindow() override { return true; }
  bool KeyDown(uint32_t character, int32_t key, uint16_t modifiers) override { return false; }
  void Close() override;
  void RemoveChild(SubPane* child) override;
  bool MouseWheel(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY) override;
  void ThemeChanged() override;
  void SettingsChanged(WPARAM argument) override;

  virtual bool ShowContextualMenu(int32_t x, int32_t y) { return false; }
  virtual bool ShowAndBringToFront();
  virtual bool IsModalKind();
  virtual bool HasWindowObject() { return false; }
  virtual void MoveContentTo(int32_t left, int32_t top, bool notify);
  virtual void ResizeContent(int32_t width, int32_t height, bool notify);
  virtual void MoveFrame(int32_t left, int32_t top, int32_t width, int32_t height);
  virtual void GetFrame(int32_t* left, int32_t* top, int32_t* width, int32_t* height);
  virtual void MouseEntered() {}
  virtual void MouseExited() {}
  virtual void MouseMovedIn(int32_t x, int32_t y) {}
  virtual void Moved() {}
  // The new content bounds while the user drags the size.
  virtual void Resizing(PackedPoint topLeft, PackedPoint bottomRight);
  virtual void MoveChildInZOrder(SubPane* child, SubPane* after);
  virtual void Resized() {}
  // Leaves the caller's values where the window sets no limit.
  virtual void GetSizeLimits(SizeLimits* limits) {}
  virtual bool CloseRequested() { return false; }
  virtual void Minimized();
  virtual bool SetMinimized(bool minimized);
  virtual void Maximized();
  virtual bool SetMaximized(bool maximized);
  virtual void Restored();
  virtual SubPane* FocusTargetOnActivate();
  virtual SubPane* FindChildAt(int32_t x, int32_t y, bool visibleOnly);
  virtual SubPane* PreviousFocusable(SubPane* from);
  virtual SubPane* NextFocusable(SubPane* from);

  void SetTitle(MORVstring title);
  // 0x00RRGGBB; repaints only when the colour changes.
  void SetBackColor(uint32_t color);
  // The caller repaints.
  void ClearBackColor() { hasBackColor_ = false; }
  // The client rectangle on the screen, its top moved down by the band.
  Rect16 GetContentBounds();
  void SyncBoundsFromWindow();
  void ApplyPendingBounds();
  // Shows the native window when it should be on screen and is not.
  void ApplyPendingShow();
  // Clears the on-screen flag and hides the native window.
  void TakeOffScreen();
  // The native window shows at the next iteration.
  void MarkOnScreen() { onScreen_ = true; }
  void LayoutWindowToolbars();
  void UpdateDefaultButton();
  bool ShowWithHost(WindowPane* host, int32_t unused);
  void RestoreWindow();
  // Runs main-loop iterations while the window should be on screen.
  void RunModalLoop();
  // Names compare without regard to case.
  void SetNamedValue(MORVstring name, uint32_t value);
  bool GetNamedValue(MORVstring name, uint32_t* value);

  int32_t FrameType() const { return frameType_; }
  bool IsMdiChild() const { return mdiChild_; }
  // The MDI child's window, given to it while it is being created.
  void AdoptMdiChildWindow(HWND window) { SetNativeWindow(window); }
  // Content and frame coordinates are this window's: the MDI client for an
  // MDI child, the screen (nil) otherwise.
  HWND CoordinateParent() const { return mdiChild_ ? ::GetParent(Window()) : nullptr; }
  int32_t BandHeight() const { return bandHeight_; }
  PaneArray& ZOrder() { return zOrder_; }
  PaneArray& Toolbars() { return toolbars_; }
  WindowPane* NextWindowPane() const { return nextWindowPane_; }
  void SetNextWindowPane(WindowPane* next) { nextWindowPane_ = next; }
  WindowPane*& NextLink() { return nextWindowPane_; }
  WindowPane* HostPane() const { return hostPane_; }
  bool ShouldBeOnScreen() const { return onScreen_; }
  bool IsMaximizedFlag() const { return maximized_; }
  bool IsMinimizedFlag() const { return minimized_; }
  bool HasBackColor() const { return hasBackColor_; }
  uint32_t BackColorRef() const { return backColorRef_; }
  SubPane* FocusPaneField() const { return focusPane_; }
  void SetFocusPaneField(SubPane* pane) { focusPane_ = pane; }
  SubPane* DefaultButton() const { return defaultButton_; }
  // Forgets a pane that is closing as the focus pane or default button.
  void ForgetPane(SubPane* pane) {
    if (focusPane_ == pane) focusPane_ = nullptr;
    if (defaultButton_ == pane) defaultButton_ = nullptr;
  }
  bool MovePending() const { return movePending_; }
  bool ResizePending() const { return resizePending_; }
  Rect16 RequestedBounds() const { return requested_; }

 private:
  void BuildNativeWindow(const MORVstring& title, const WindowFrameFlags& flags);
  void SetSystemMenuStates(const WindowFrameFlags& flags);
  // Starts the requested bounds from the window when nothing is pending.
  void BeginRequest(bool keepSize);
  void MoveChildrenBelowBand();
  SubPane* FindFocusableInOrder(SubPane* from, bool backwards);
  bool NamedValueIndex(const MORVstring& name, uint32_t* index);

  bool maximized_ = false;
  bool minimized_ = false;
  int32_t bandHeight_ = 0;
  PaneArray toolbars_;
  WindowPane* nextWindowPane_ = nullptr;
  WindowPane* hostPane_ = nullptr;
  int32_t frameType_;
  bool mdiChild_ = false;
  bool onScreen_ = true;
  bool resizeNotify_ = false;
  bool moveNotify_ = false;
  bool hasBackColor_ = false;
  uint32_t backColorRef_ = 0xFFFFFF;
  SubPane* focusPane_ = nullptr;
  SubPane* defaultButton_ = nullptr;
  SimpleVector<NamedValue> namedValues_;
  PaneArray zOrder_;
  bool movePending_ = false;
  bool resizePending_ = false;
  Rect16 requested_;
  void* dropTarget_ = nullptr;
};

// ApplyPendingBounds and the show check for every window pane; once per
// main-loop iteration.
void ApplyAllPendingBounds();
// True when SPI_GETDRAGFULLWINDOWS answers on; a failed query counts as off.
bool FullWindowDragging();
