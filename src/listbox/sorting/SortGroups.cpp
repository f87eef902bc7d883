#include "listbox/sorting/SortGroups.h"

#include <cstring>
#include <new>
#include <utility>

#include "core/containers/SimpleVector.h"
#include "strings/functions/SortByCallbacks.h"

namespace {

// One level being sorted: its rows, how far its groups are noted, and the
// groups themselves. Levels wait on a stack of their own, not on the call
// stack, so a deep folder chain cannot exhaust it.
struct Level {
  Level* outer;
  int32_t end;
  int32_t cursor;
  int32_t depth;
  SimpleVector<SortGroup> groups;
};

// The sort orders the level's group indices; the rows stay where they are
// until the order is known, so each group's first row still names its head.
struct LevelSort {
  SortedRows* rows;
  const SortGroup* groups;
  int32_t* order;
  int32_t direction;
};

int32_t CompareGroups(int32_t i, int32_t j, void* context) {
  auto* sort = static_cast<LevelSort*>(context);
  return sort->rows->CompareRows(sort->groups[sort->order[i]].first, sort->groups[sort->order[j]].first,
                                 sort->direction);
}

void SwapGroups(int32_t i, int32_t j, void* context) {
  auto* sort = static_cast<LevelSort*>(context);
  std::swap(sort->order[i], sort->order[j]);
}

// The partition's chains of neighbour swaps, as one move of the indices.
void RotateGroups(int32_t from, int32_t to, void* context) {
  int32_t* order = static_cast<LevelSort*>(context)->order;
  int32_t moving = order[from];
  if (from < to)
    std::memmove(order + from, order + from + 1, sizeof(int32_t) * static_cast<size_t>(to - from));
  else
    std::memmove(order + to + 1, order + to, sizeof(int32_t) * static_cast<size_t>(from - to));
  order[to] = moving;
}

// 0..n-1; false when memory ran out.
bool Identity(SimpleVector<int32_t>& order, int32_t n) {
  if (!order.SetCapacity(static_cast<uint32_t>(n))) return false;
  for (int32_t i = 0; i < n; ++i) order.Append(i);
  return true;
}

Level* NewLevel(SortedRows& rows, Level* outer, int32_t start, int32_t count) {
  return new (std::nothrow) Level{outer, start + count, start, rows.RowDepth(start), SimpleVector<SortGroup>()};
}

// The rows after the cursor that are deeper than the level, within it.
int32_t SubtreeSize(SortedRows& rows, const Level& level) {
  int32_t n = 0;
  while (level.cursor + 1 + n < level.end && rows.RowDepth(level.cursor + 1 + n) > level.depth) ++n;
  return n;
}

bool SortLevel(SortedRows& rows, Level& level, int32_t direction) {
  int32_t n = static_cast<int32_t>(level.groups.Count());
  if (direction == 0 || n < 2) return true;
  SimpleVector<int32_t> order;
  if (!Identity(order, n)) return false;
  LevelSort sort{&rows, &level.groups[0], &order[0], direction};
  SortByCallbacks(n, CompareGroups, SwapGroups, RotateGroups, &sort);
  return rows.ArrangeGroups(&level.groups[0], &order[0], n);
}

}  // namespace

bool SortedRows::ArrangeGroups(const SortGroup* groups, const int32_t* order, int32_t n) {
  SimpleVector<SortGroup> placed;  // the groups as they lie now
  SimpleVector<int32_t> at;        // which group lies at each place
  if (!placed.SetCapacity(static_cast<uint32_t>(n)) || !Identity(at, n)) return false;
  for (int32_t g = 0; g < n; ++g) placed.Append(groups[g]);
  for (int32_t k = 0; k < n; ++k) {
    int32_t p = k;
    while (p < n && at[p] != order[k]) ++p;
    if (p == n) continue;
    SwapSortGroups(*this, &placed[0], k, p);
    std::swap(at[k], at[p]);
  }
  return true;
}

void SwapSortGroups(SortedRows& rows, SortGroup* groups, int32_t i, int32_t j) {
  if (i == j) return;
  if (i > j) {
    int32_t k = i;
    i = j;
    j = k;
  }
  SortGroup& low = groups[i];
  SortGroup& high = groups[j];
  rows.ExchangeRowBlocks(low.first, low.count, high.first, high.count);
  if (low.count == high.count) return;
  int32_t count = low.count;
  low.count = high.count;
  high.count = count;
  for (int32_t g = i + 1; g <= j; ++g) groups[g].first = groups[g - 1].first + groups[g - 1].count;
}

bool SortGroups(SortedRows& rows, int32_t start, int32_t count, int32_t direction) {
  if (count <= 0) return true;
  Level* top = NewLevel(rows, nullptr, start, count);
  if (!top) return false;
  bool complete = true;
  while (top) {
    if (top->cursor < top->end) {
      int32_t n = SubtreeSize(rows, *top);
      int32_t head = top->cursor;
      if (!top->groups.Append(SortGroup{head, n + 1})) complete = false;
      top->cursor += n + 1;
      if (n > 0) {
        Level* children = NewLevel(rows, top, head + 1, n);
        if (children)
          top = children;
        else
          complete = false;
      }
      continue;
    }
    // Every child level of this one is sorted: its groups can move now.
    if (complete && !SortLevel(rows, *top, direction)) complete = false;
    Level* outer = top->outer;
    delete top;
    top = outer;
  }
  return complete;
}
