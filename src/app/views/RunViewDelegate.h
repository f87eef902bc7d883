#pragma once
// Control panes report keys, the wheel and drags to their control through this header.
#include "app/windows/ViewDelegate.h"

// The delegate of every control's pane: each report becomes the control's
// event. It holds a reference on the control and destroys itself when the
// pane detaches it.
class RunViewDelegate : public ViewDelegate {
 public:
  explicit RunViewDelegate(RuntimeObject* control);
  ~RunViewDelegate() override;
  RunViewDelegate(const RunViewDelegate&) = delete;
  RunViewDelegate& operator=(const RunViewDelegate&) = delete;

  void Detach(SubPane* pane) override;
  void DropObject(SubPane* pane, int32_t x, int32_t y, RuntimeObject* item) override;
  void ClipToVisible(SubPane* pane, Rect16* rect) override;
  bool DragEnter(RuntimeObject* item) override;
  void DragExit(RuntimeObject* item) override;
  bool DragOver(int32_t x, int32_t y, RuntimeObject* item) override;
  bool KeyDown(StringRecord* key) override;
  bool KeyUp(StringRecord* key) override;
  bool MouseWheel(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY) override;

 private:
  RuntimeObject* control_;
};
