/*
 * Keeps one process-wide list of observers, without owning them, and calls each when a pane goes
 * away.
 */
#include "graphics/panes/PaneObservers.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<PaneObserver*>& Observers() {
  // Built on first use, so observers may register during static initialisation.
  static std::vector<PaneObserver*> observers;
  return observers;
}

}  // namespace

void AddPaneObserver(PaneObserver* observer) {
  std::vector<PaneObserver*>& observers = Observers();
  if (observer && std::find(observers.begin(), observers.end(), observer) == observers.end())
    observers.push_back(observer);
}

void RemovePaneObserver(PaneObserver* observer) {
  std::vector<PaneObserver*>& observers = Observers();
  observers.erase(std::remove(observers.begin(), observers.end(), observer), observers.end());
}

void TellPaneObservers(DrawablePane* pane) {
  // An observer may remove itself while it is told.
  std::vector<PaneObserver*> observers = Observers();
  // This walks the copy: an observer removed by another one is still called in this round.
  for (PaneObserver* observer : observers) observer->PaneGoingAway(pane);
}
