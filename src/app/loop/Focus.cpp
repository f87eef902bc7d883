/*
 * Keeps one focused pane and one capturing pane and matches the system's focus and capture to
 * them.
 */
#include "app/loop/Focus.h"

#include <windows.h>

#include "app/windows/WindowList.h"
#include "app/windows/WindowPane.h"

namespace {

SubPane* gFocused = nullptr;
SubPane* gCapture = nullptr;

}  // namespace

SubPane* FocusedPane() { return gFocused; }
SubPane* CapturePane() { return gCapture; }

void FocusPane(SubPane* pane) {
  SubPane* target = pane ? pane->GetOwner() : nullptr;
  if (target == gFocused) return;
  SubPane* old = gFocused;
  // Cleared before the handler runs, so a pane found here afterwards was set by the handler and is
  // left in place.
  gFocused = nullptr;
  if (old) {
    old->LostFocus();
    if (gFocused) return;  // the handler moved the focus itself
  }
  if (!target) return;
  // Set before SetFocus, which sends its window messages before it returns.
  gFocused = target;
  SetFocus(target->GetNativeHandle());
  target->GotFocus();
}

QV_EXPORT void clearFocus() {
  if (SubPane* old = gFocused) {
    gFocused = nullptr;
    old->LostFocus();
  }
  SetFocus(nullptr);
}

void SetMouseCapturePane(SubPane* pane) {
  // Windows captures for a whole window; the pane itself is remembered below.
  if (WindowPane* root = RootWindowPane(pane))
    SetCapture(root->Window());
  else if (gCapture)
    ReleaseCapture();
  gCapture = pane;
}

void ReleaseMouseCapture() {
  if (!gCapture) return;
  ReleaseCapture();
  gCapture = nullptr;
}
