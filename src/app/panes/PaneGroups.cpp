/*
 * Unchecks a pane's group, which is found from bounds instead of being stored. One pass over the
 * siblings picks the container, a second locks and collects the members, and only then are
 * receivers run, on the collected list and not on the live child list.
 */
#include "app/panes/PaneGroups.h"

#include <vector>

#include "app/panes/SubPane.h"

namespace {

// Touching edges count, so two panes with equal bounds enclose each other.
bool Encloses(const Rect16& outer, const Rect16& inner) {
  return outer.left <= inner.left && outer.right >= inner.right && outer.top <= inner.top &&
         outer.bottom >= inner.bottom;
}

// Both sides must shrink: 100 by 40 replaces 120 by 50, but 100 by 50 does not.
bool Smaller(const Rect16& candidate, const Rect16& current) {
  return candidate.right - candidate.left < current.right - current.left &&
         candidate.bottom - candidate.top < current.bottom - current.top;
}

}  // namespace

void GroupUncheckSiblings(SubPane* pane) {
  SubPane* parent = pane ? pane->Parent() : nullptr;
  if (!parent) return;
  const PaneArray& siblings = parent->Children();
  auto considered = [pane](SubPane* sibling) {
    return sibling != pane && sibling->PanelIndex() == pane->PanelIndex();
  };
  SubPane* container = nullptr;
  for (int32_t i = 0; i < siblings.Count(); ++i) {
    SubPane* sibling = siblings.At(i);
    if (!considered(sibling) || !Encloses(sibling->Bounds(), pane->Bounds())) continue;
    if (!container || Smaller(sibling->Bounds(), container->Bounds())) container = sibling;
  }
  // Unchecking runs the program's receivers, which may close panes: the
  // group is taken first, each member kept alive until all were told.
  std::vector<SubPane*> group;
  for (int32_t i = 0; i < siblings.Count(); ++i) {
    SubPane* sibling = siblings.At(i);
    if (considered(sibling) && (!container || Encloses(container->Bounds(), sibling->Bounds()))) {
      sibling->Lock();
      group.push_back(sibling);
    }
  }
  for (SubPane* member : group)
    if (!member->Closing()) member->GroupUncheck();
  // A member closed meanwhile is destroyed here if this was the last lock on it.
  for (SubPane* member : group) member->Release();
}
