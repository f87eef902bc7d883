#include "app/loop/Focus.h"

#include <windows.h>

#include "app/windows/PaneCalls.h"

namespace {

SubPane* gFocused = nullptr;
SubPane* gCapture = nullptr;
SubPane* gCurrent = nullptr;

}  // namespace

SubPane* FocusedPane() { return gFocused; }
SubPane* CapturePane() { return gCapture; }
SubPane* CurrentPane() { return gCurrent; }
void SetCurrentPane(SubPane* pane) { gCurrent = pane; }

void FocusPane(SubPane* pane) {
  SubPane* target = pane ? PaneFocusOwner(pane) : nullptr;
  if (target == gFocused) return;
  SubPane* old = gFocused;
  gFocused = nullptr;
  if (old) {
    PaneLostFocus(old);
    if (gFocused) return;  // the handler moved the focus itself
  }
  if (!target) return;
  gFocused = target;
  SetFocus(PaneNativeWindow(target));
  PaneGotFocus(target);
}

QV_EXPORT void clearFocus() {
  if (SubPane* old = gFocused) {
    gFocused = nullptr;
    PaneLostFocus(old);
  }
  SetFocus(nullptr);
}

void SetMouseCapturePane(SubPane* pane) {
  SubPane* root = pane ? RootWindowPane(pane) : nullptr;
  if (root)
    SetCapture(PaneNativeWindow(root));
  else if (gCapture)
    ReleaseCapture();
  gCapture = pane;
}

void ReleaseMouseCapture() {
  if (!gCapture) return;
  ReleaseCapture();
  gCapture = nullptr;
}
