#pragma once
// The list pane keeps its selected rows through this header; the keyboard
// moves of the list are planned here too, apart from any window.
#include <cstdint>
#include <vector>

struct SelectionRange {
  int32_t first;
  int32_t count;
};

// Selected rows as disjoint ranges; their order carries no meaning.
class SelectionRanges {
 public:
  bool Contains(int32_t row) const;
  bool Empty() const { return ranges_.empty(); }
  int32_t SelectedCount() const;
  // The lowest and the highest selected row below rowCount; -1 for none.
  int32_t LowestBelow(int32_t rowCount) const;
  int32_t Highest() const;
  bool IsOnly(int32_t first, int32_t count) const;
  const std::vector<SelectionRange>& Ranges() const { return ranges_; }

  void Clear() { ranges_.clear(); }
  void SelectOnly(int32_t first, int32_t count);
  // A row next to a range (multiple mode) extends it; single mode keeps this row alone.
  void Add(int32_t row, bool multiple);
  void Remove(int32_t row, bool multiple);
  // Ranges at or after row move down; one spanning it is split there.
  void RowInserted(int32_t row);
  // Ranges after the rows move up, overlapping ones are cut; true when a selected row went.
  bool RowsRemoved(int32_t row, int32_t count);

 private:
  std::vector<SelectionRange> ranges_;
};

// The navigation keys as the list reads them.
enum ListKey : uint32_t { kKeyHome = 1, kKeyEnd = 4, kKeyPageUp = 0x0B, kKeyPageDown = 0x0C, kKeyLeft = 0x1C,
                          kKeyRight = 0x1D, kKeyUp = 0x1E, kKeyDown = 0x1F };
constexpr uint32_t kListModifierCommand = 0x100;
constexpr uint32_t kListModifierShift = 0x200;
constexpr uint32_t kListModifierControl = 0x1000;

// What the list sees when a key arrives.
struct KeyState {
  int32_t rowCount;
  int32_t visibleRows;
  int32_t topRow;  // the scroll position
  int32_t cursorRow;
  bool multiple;
  int32_t selectedCount;
  int32_t firstSelected;  // -1 none
  int32_t lastSelected;
};

enum class KeyAction : int32_t {
  NotHandled,
  Nothing,   // taken, no change
  SelectOnly,  // the selection becomes `row` alone (none when -1)
  AddRow,      // `row` joins the selection
};

// A key's effect: scroll first when scrollTo is not -1 (scrollToEnd for the
// bottom), then the selection change, then the cursor row.
struct KeyPlan {
  KeyAction action;
  int32_t row;
  bool scrollIntoView;
  int32_t scrollTo;
  bool scrollToEnd;
  int32_t cursorRow;
};

KeyPlan PlanListKey(uint32_t key, uint32_t modifiers, const KeyState& state);
