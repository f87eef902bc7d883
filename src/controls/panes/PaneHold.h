#pragma once
// Keeps a pane and its parents alive across a call into the application
// that may close it; the pane's owners check Alive() before touching it.
#include "controls/panes/SubPane.h"

class PaneHold {
 public:
  explicit PaneHold(SubPane* pane) : pane_(pane) {
    PaneWatchLink(&watch_, pane);
    locked_ = pane->LockChain();
  }
  ~PaneHold() {
    if (watch_.pane && locked_) pane_->UnlockChain();
    PaneWatchUnlink(&watch_);
  }
  PaneHold(const PaneHold&) = delete;
  PaneHold& operator=(const PaneHold&) = delete;
  // False once the pane was closed or destroyed.
  bool Alive() const { return watch_.pane && !pane_->Closing(); }

 private:
  SubPane* pane_;
  PaneWatch watch_{};
  bool locked_;
};
