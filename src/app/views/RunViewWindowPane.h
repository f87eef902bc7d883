#pragma once
// Window objects build and reach their native windows through this header.
#include <cstdint>

#include "app/windows/WindowPane.h"

struct RuntimeObject;

// The window pane of a Window object: it turns the native window's
// notifications into the window's events. It holds a reference on the window
// until it closes, and every view pane is on one list, newest first.
class RunViewWindowPane : public WindowPane {
 public:
  // Builds the native window and runs the window's CreateControls,
  // AddMenuHandlers and SetupBindings; the pane is the window's own.
  static RunViewWindowPane* Build(RuntimeObject* window, int32_t frameType);
  ~RunViewWindowPane() override;

  bool MouseDown(int32_t x, int32_t y, uint16_t modifiers) override;
  bool DispatchMouseDown(int32_t x, int32_t y, uint16_t modifiers) override;
  void MouseDrag(int32_t x, int32_t y) override;
  void MouseMove(int32_t x, int32_t y) override;
  void MouseUp(int32_t x, int32_t y) override;
  void Activate() override;
  void Deactivate() override;
  void DropObject(int32_t x, int32_t y, RuntimeObject* dragItem) override;
  bool KeyDown(uint32_t character, int32_t key, uint16_t modifiers) override;
  bool KeyUp(uint32_t character, int32_t key, uint16_t modifiers) override;
  bool KeyDownUnicode(uint32_t character, int32_t key, uint16_t modifiers) override;
  void Close() override;
  bool DragOver(int32_t x, int32_t y, RuntimeObject* dragItem) override;
  bool DragEnter(RuntimeObject* dragItem) override;
  void DragExit(RuntimeObject* dragItem) override;
  bool MouseWheel(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY) override;
  void Paint(GraphicsPort* port, const Rect16* rects, int32_t count) override;
  bool WantsMouseEnterExit() override;
  bool WantsMouseMove() override;
  bool FireMouseEnter() override;
  bool FireMouseExit() override;
  bool FireMouseMove(int32_t x, int32_t y) override;
  bool FireMouseWheel(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY) override;

  bool ShowContextualMenu(int32_t x, int32_t y) override;
  bool HasWindowObject() override { return true; }
  void MouseEntered() override;
  void MouseExited() override;
  void MouseMovedIn(int32_t x, int32_t y) override;
  void Moved() override;
  void Resizing(PackedPoint topLeft, PackedPoint bottomRight) override;
  void Resized() override;
  void GetSizeLimits(SizeLimits* limits) override;
  bool CloseRequested() override;
  void Minimized() override;
  void Maximized() override;
  void Restored() override;

  // The window whose events this pane fires; nil after close.
  RuntimeObject* WindowObject() const { return window_; }
  RunViewWindowPane* NextViewPane() const { return nextViewPane_; }
  RunViewWindowPane*& NextViewPaneLink() { return nextViewPane_; }

 private:
  RunViewWindowPane(RuntimeObject* window, int32_t frameType);
  void BuildContents();
  void TrackControls(int32_t x, int32_t y);
  bool OfferWheelToChildren(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY, bool* handled);
  void ExitHoveredControls();
  void FireStateHandler(void* handler);
  void CloseControlsAndFireClose();
  void ReleaseWindowAfterClose();

  RuntimeObject* window_;
  RunViewWindowPane* nextViewPane_ = nullptr;
  void* minimizeHandler_ = nullptr;
  void* maximizeHandler_ = nullptr;
  void* restoreHandler_ = nullptr;
  bool closeStarted_ = false;
};

// Every open view pane, newest first.
RunViewWindowPane* ViewPaneListHead();
