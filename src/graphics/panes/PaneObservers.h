#pragma once
// Code that keeps pointers to panes learns of their end through this header.

class DrawablePane;

// Told when a pane closes and again when it is destroyed.
class PaneObserver {
 public:
  virtual void PaneGoingAway(DrawablePane* pane) = 0;

 protected:
  ~PaneObserver() = default;
};

// An observer is added once; removing one that is absent does nothing.
void AddPaneObserver(PaneObserver* observer);
void RemovePaneObserver(PaneObserver* observer);
// Every observer, in the order added.
void TellPaneObservers(DrawablePane* pane);
