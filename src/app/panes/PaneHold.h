#pragma once
// Keeps a pane and its parents alive across a call into the application
// that may close it or its window; the pane's owners check Alive() before
// touching it. A window that closes meanwhile frees its panes when the hold
// ends, so nothing may touch the pane after a hold that was not Alive().
#include "app/panes/SubPane.h"

// True when the pane or a pane above it, up to its window, is closing.
inline bool PaneChainClosing(SubPane* pane) {
  for (; pane; pane = pane->GetParent())
    if (pane->Closing()) return true;
  return false;
}

class PaneHold {
 public:
  explicit PaneHold(SubPane* pane) : pane_(pane) {
    PaneWatchLink(&watch_, pane);
    locked_ = pane->LockChain();
  }
  ~PaneHold() { End(); }
  PaneHold(const PaneHold&) = delete;
  PaneHold& operator=(const PaneHold&) = delete;
  // False when the pane was closing already, so that nothing was locked.
  bool Locked() const { return locked_; }
  // False once the pane or a pane above it was closed or destroyed.
  bool Alive() const { return locked_ && watch_.pane && !PaneChainClosing(pane_); }
  // Ends the hold early: true when the pane did not stay alive, and then it
  // may be gone.
  bool End() {
    if (ended_) return closed_;
    ended_ = true;
    closed_ = !Alive();
    if (watch_.pane && locked_ && pane_->UnlockChain()) closed_ = true;
    PaneWatchUnlink(&watch_);
    return closed_;
  }

 private:
  SubPane* pane_;
  PaneWatch watch_{};
  bool locked_;
  bool ended_ = false;
  bool closed_ = false;
};

// Runs `call` with the pane held: true when the pane or a pane above it
// closed meanwhile, and then the pane may be gone. A pane already closing is
// not called at all and counts as closed.
template <typename Call>
bool ClosedAround(SubPane* pane, Call call) {
  PaneHold hold(pane);
  if (!hold.Locked()) return true;
  call();
  return hold.End();
}
