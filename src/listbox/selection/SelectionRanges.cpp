/*
 * Keeps a list's selected rows as {first, count} ranges and plans what the navigation keys do to
 * such a selection. The ranges are disjoint but unordered, and two may touch without being joined,
 * so the queries scan them all and the edits put new pieces wherever it is easiest. The edits
 * don't look at the row count; callers report inserted and removed rows so that the ranges keep
 * naming the same rows. The key planning changes nothing: PlanListKey turns a KeyState snapshot
 * into a KeyPlan for the caller to carry out.
 */
#include "listbox/selection/SelectionRanges.h"

#include <algorithm>

bool SelectionRanges::Contains(int32_t row) const {
  for (const SelectionRange& range : ranges_)
    if (row >= range.first && row - range.first < range.count) return true;
  return false;
}

// The plain sum is right only while no two ranges overlap.
int32_t SelectionRanges::SelectedCount() const {
  int32_t count = 0;
  for (const SelectionRange& range : ranges_) count += range.count;
  return count;
}

// Looking at first alone is enough, as a range's lowest row is its first. A range starting at or
// past rowCount is passed over.
int32_t SelectionRanges::LowestBelow(int32_t rowCount) const {
  int32_t lowest = -1;
  for (const SelectionRange& range : ranges_)
    if (range.first < rowCount && (lowest < 0 || range.first < lowest)) lowest = range.first;
  return lowest;
}

// Takes no row count, unlike LowestBelow. A range {4, 3} ends at row 6.
int32_t SelectionRanges::Highest() const {
  int32_t highest = -1;
  for (const SelectionRange& range : ranges_) highest = std::max(highest, range.first + range.count - 1);
  return highest;
}

// Compares with a single stored range, so rows 2 to 5 held as {2, 2} and {4, 2} don't match (2,
// 4).
bool SelectionRanges::IsOnly(int32_t first, int32_t count) const {
  return ranges_.size() == 1 && ranges_[0].first == first && ranges_[0].count == count;
}

void SelectionRanges::SelectOnly(int32_t first, int32_t count) {
  ranges_.clear();
  // A count of zero or less leaves nothing selected, so no empty range is stored.
  if (count > 0) ranges_.push_back({first, count});
}

// In multiple mode row must not be selected yet: it isn't looked up first, and a second copy would
// break the disjointness SelectedCount needs.
void SelectionRanges::Add(int32_t row, bool multiple) {
  if (!multiple) {
    SelectOnly(row, 1);
    return;
  }
  for (SelectionRange& range : ranges_) {
    if (range.first == row + 1) {
      range.first = row;
      ++range.count;
      return;
    }
    // The first range that touches row takes it. With {2, 2} and {5, 1}, adding 4 gives {2, 3}
    // beside {5, 1}, still two ranges.
    if (range.first + range.count == row) {
      ++range.count;
      return;
    }
  }
  ranges_.insert(ranges_.begin(), {row, 1});
}

// Single mode clears everything whatever row is; in multiple mode an unselected row changes
// nothing.
void SelectionRanges::Remove(int32_t row, bool multiple) {
  if (!multiple) {
    ranges_.clear();
    return;
  }
  for (size_t i = 0; i < ranges_.size(); ++i) {
    SelectionRange& range = ranges_[i];
    if (row < range.first || row - range.first >= range.count) continue;
    // The tail is worked out before count is cut. Removing 4 from {2, 5} leaves {2, 2} and the
    // tail {5, 2}.
    SelectionRange after{row + 1, range.first + range.count - row - 1};
    range.count = row - range.first;
    if (range.count == 0) ranges_.erase(ranges_.begin() + i);
    // The erase and this insert may move the elements, so range must not be used from here on.
    if (after.count > 0) ranges_.insert(ranges_.begin(), after);
    return;
  }
}

void SelectionRanges::RowInserted(int32_t row) {
  std::vector<SelectionRange> split;
  for (SelectionRange& range : ranges_) {
    if (range.first >= row) {
      ++range.first;
    } else if (range.first + range.count > row) {
      // Inserting at 4 into {2, 5} leaves {2, 2} and adds {5, 3}: old rows 4 to 6 are now 5 to 7,
      // and the new row 4 is unselected. The pieces wait in split because inserting into ranges_
      // would upset the loop.
      split.push_back({row + 1, range.first + range.count - row});
      range.count = row - range.first;
    }
  }
  ranges_.insert(ranges_.begin(), split.begin(), split.end());
}

bool SelectionRanges::RowsRemoved(int32_t row, int32_t count) {
  bool removedSelected = false;
  int32_t end = row + count;
  std::vector<SelectionRange> kept;
  for (const SelectionRange& range : ranges_) {
    int32_t first = range.first, last = range.first + range.count;  // [first, last)
    if (last <= row) {
      kept.push_back(range);
    } else if (first >= end) {
      kept.push_back({first - count, range.count});
    } else {
      removedSelected = true;
      if (first < row) kept.push_back({first, row - first});
      // What lies past the removed rows closes up to row. Removing 4 and 5 from {2, 6} keeps {2,
      // 2} and {4, 2}.
      if (last > end) kept.push_back({row, last - end});
    }
  }
  ranges_ = kept;
  return removedSelected;
}

namespace {

KeyPlan Select(int32_t row, int32_t cursor, bool scroll = true) {
  return {KeyAction::SelectOnly, row, scroll, -1, false, cursor};
}

KeyPlan PageUp(const KeyState& s) {
  int32_t top = s.topRow;
  if (s.cursorRow > top) return Select(top, top, false);
  // The old top row becomes the last visible one: top 20 with 10 visible rows gives 11.
  int32_t newTop = std::max(top - s.visibleRows + 1, 0);
  KeyPlan plan = Select(newTop, newTop);
  plan.scrollTo = newTop;
  return plan;
}

KeyPlan PageDown(const KeyState& s) {
  int32_t bottom = s.topRow + s.visibleRows - 1;
  int32_t lastRow = s.rowCount - 1;
  // Above the bottom row the cursor first goes to the bottom of the page, without scrolling; a
  // short list stops it at its last row.
  if (s.cursorRow < bottom) {
    int32_t row = std::min(bottom, lastRow);
    return Select(row, row, false);
  }
  int32_t newTop = std::min(bottom, lastRow);
  // The old bottom row becomes the top. With 10 visible rows and bottom 9, the target is 18, or
  // the last row if that comes sooner.
  int32_t target = newTop + s.visibleRows - 1 < lastRow ? newTop + s.visibleRows - 1 : lastRow;
  KeyPlan plan = Select(target, target);
  plan.scrollTo = newTop;
  return plan;
}

// Up (step -1) and Down (step 1).
KeyPlan Step(const KeyState& s, int32_t step, bool shift) {
  int32_t edge = step < 0 ? s.firstSelected : s.lastSelected;
  int32_t next = edge + step;
  if (s.multiple && shift) {
    if (s.selectedCount > 0 && next >= 0 && next < s.rowCount) return {KeyAction::AddRow, next, true, -1, false, next};
    return {KeyAction::Nothing, -1, false, -1, false, s.cursorRow};
  }
  // Without Shift, several selected rows first shrink to the one at the edge in the key's
  // direction; the next press moves on.
  if (s.selectedCount > 1) return Select(edge, edge);
  if (s.selectedCount == 1) {
    if (next >= 0 && next < s.rowCount) return Select(next, next);
    return {KeyAction::Nothing, -1, false, -1, false, edge};
  }
  // With nothing selected, both Up and Down start at row 0.
  if (s.rowCount > 0) return Select(0, 0);
  return {KeyAction::Nothing, -1, false, -1, false, s.cursorRow};
}

}  // namespace

KeyPlan PlanListKey(uint32_t key, uint32_t modifiers, const KeyState& s) {
  KeyPlan none{KeyAction::NotHandled, -1, false, -1, false, s.cursorRow};
  if (modifiers & kListModifierCommand) return none;
  bool shift = (modifiers & kListModifierShift) != 0;
  switch (key) {
    case kKeyHome: {
      // An empty list gives row -1, which selects none.
      KeyPlan plan = Select(s.rowCount > 0 ? 0 : -1, 0, false);
      plan.scrollTo = 0;
      return plan;
    }
    case kKeyEnd: {
      KeyPlan plan = Select(s.rowCount - 1, s.rowCount - 1, false);
      plan.scrollToEnd = true;
      return plan;
    }
    case kKeyPageUp: return PageUp(s);
    case kKeyPageDown: return PageDown(s);
    case kKeyUp: return Step(s, -1, shift);
    case kKeyDown: return Step(s, 1, shift);
    case kKeyLeft:
    case kKeyRight: return {KeyAction::Nothing, -1, false, -1, false, s.cursorRow};
    default: return none;
  }
}
