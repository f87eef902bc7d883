/*
 * Sorts a list's rows by one column and keeps the same rows selected. SortListByColumn first
 * offers the job to the SortColumn event; if no handler takes it, SortRows runs SortGroups over a
 * ListRows adapter, which compares rows by the CompareRows event or by cell text. The selection is
 * remembered as record pointers before the first event, since row numbers change as rows move. A
 * handler can close the window, so the PaneHold is asked after each event whether the list may
 * still be worked on.
 */
#include "listbox/sorting/ListboxSort.h"

#include <algorithm>
#include <vector>

#include "app/panes/PaneHold.h"
#include "app/views/EventCalls.h"
#include "core/containers/SimpleVector.h"
#include "listbox/object/ListboxClass.h"
#include "listbox/pane/ListBoxPane.h"
#include "listbox/sorting/SortGroups.h"
#include "strings/functions/ClassicStringFunctions.h"

namespace {

// The lists whose rows are being moved by a sort just now.
std::vector<ListBoxPane*>& SortingLists() {
  static std::vector<ListBoxPane*> lists;
  return lists;
}

// Tells a nested call, made from a handler during the sort, that this list's rows are still in
// motion.
bool IsSorting(ListBoxPane* list) {
  const std::vector<ListBoxPane*>& lists = SortingLists();
  return std::find(lists.begin(), lists.end(), list) != lists.end();
}

int32_t Sign(int32_t value) { return value < 0 ? -1 : value > 0 ? 1 : 0; }

// Keeps references to the list and the hold, so both must outlive it. The CompareRows handler is
// looked up once, not at each comparison.
class ListRows : public SortedRows {
 public:
  ListRows(ListBoxPane& list, int32_t column, const PaneHold& hold)
      : list_(list),
        hold_(hold),
        column_(column),
        compareRows_(ListboxEventHandler(list.Owner(), ListboxEvent::CompareRows)) {}

  int32_t RowDepth(int32_t row) override {
    ListRow* record = list_.Rows().Row(row);
    return record ? record->depth : 0;
  }

  // Once a handler closed the window the sort only runs out on the held
  // rows, asking nothing more.
  int32_t CompareRows(int32_t row1, int32_t row2, int32_t direction) override {
    if (!hold_.Alive()) return 0;
    int32_t result = 0;
    if (AskHandler(compareRows_, list_.Owner(), row1, row2, column_, &result)) {
      // Ascending order takes the handler's answer as it is, 0 included. Sign cuts it to -1, 0 or
      // 1, so 5 becomes 1, or -1 when descending.
      if (direction > 0) return Sign(result);
      if (result != 0) return -Sign(result);  // a tie in descending order falls to the texts
    }
    // Turning the whole text order round also puts the rows without text last in descending order.
    int32_t order = TextOrder(row1, row2);
    return direction > 0 ? order : -order;
  }

  void ExchangeRowBlocks(int32_t start1, int32_t count1, int32_t start2, int32_t count2) override {
    list_.Rows().ExchangeRowBlocks(start1, count1, start2, count2);
  }

  // The rows of the groups in their new order, moved in one pass.
  bool ArrangeGroups(const SortGroup* groups, const int32_t* order, int32_t n) override {
    if (n <= 0) return true;
    // The groups lie one after another, so {4, 2}, {6, 1}, {7, 3} span 7 + 3 - 4 = 6 rows from row
    // 4.
    int32_t start = groups[0].first, count = groups[n - 1].first + groups[n - 1].count - start;
    SimpleVector<int32_t> sources;
    // Room for all the indices is made before any row moves, so a failure here leaves the rows
    // unchanged. With the groups above and order 2, 0, 1 the sources become 7, 8, 9, 4, 5, 6.
    if (!sources.SetCapacity(static_cast<uint32_t>(count))) return false;
    for (int32_t k = 0; k < n; ++k)
      for (int32_t row = 0; row < groups[order[k]].count; ++row) sources.Append(groups[order[k]].first + row);
    return list_.Rows().ArrangeRows(start, count, &sources[0]);
  }

 private:
  // Rows without text in the column come first.
  int32_t TextOrder(int32_t row1, int32_t row2) {
    ListCell* cell1 = list_.FindCell(row1, column_, false);
    ListCell* cell2 = list_.FindCell(row2, column_, false);
    bool empty1 = !cell1 || cell1->text.IsEmpty(), empty2 = !cell2 || cell2->text.IsEmpty();
    if (empty1 && empty2) return 0;
    if (empty1) return -1;
    if (empty2) return 1;
    // Two cells sharing one string record are equal without a comparison.
    if (cell1->text.Record() == cell2->text.Record()) return 0;
    return Sign(RuntimeStringCompare(cell1->text.Record(), cell2->text.Record()));
  }

  ListBoxPane& list_;
  const PaneHold& hold_;
  int32_t column_;
  void* compareRows_;
};

std::vector<ListRow*> SelectedRecords(ListBoxPane& list) {
  std::vector<ListRow*> records;
  for (const SelectionRange& range : list.Selection().Ranges())
    for (int32_t row = range.first; row < range.first + range.count; ++row)
      if (ListRow* record = list.Rows().Row(row)) records.push_back(record);
  // Ordered by address for the binary_search in Reselect.
  std::sort(records.begin(), records.end());
  return records;
}

// Deselecting fires nothing; each row selected again fires its own events.
void Reselect(ListBoxPane& list, const std::vector<ListRow*>& records, const PaneHold& hold) {
  list.NuListboxDeselectAll();
  // The records are compared by address and not read through. Selecting fires events, so the hold
  // is checked before each row.
  for (int32_t row = list.RowCount() - 1; row >= 0 && hold.Alive(); --row)
    if (std::binary_search(records.begin(), records.end(), list.Rows().Row(row))) list.SetRowSelected(row, true);
}

void SortRows(ListBoxPane& list, int32_t column, int32_t direction, const PaneHold& hold) {
  ListRows rows(list, column, hold);
  SortingLists().push_back(&list);
  SortGroups(rows, 0, list.Rows().Count(), direction);
  // Looked up again rather than popped, as a handler may have started sorting another list
  // meanwhile. Without this erase the list would refuse later sorts.
  SortingLists().erase(std::find(SortingLists().begin(), SortingLists().end(), &list));
}

}  // namespace

void SortListByColumn(ListBoxPane& list, int32_t column) {
  if (column < 0 || column >= ColumnTable::kMaxColumns || IsSorting(&list)) return;
  // An unsorted column or a bound list is just redrawn; the sort column isn't stored.
  if (list.SortDirection(column) == 0 || list.Bound()) {
    list.InvalidateColumn(column);
    return;
  }
  std::vector<ListRow*> selected = SelectedRecords(list);
  list.StoreSortColumn(column);
  // The sort column is already stored here, so an empty list remembers it too.
  if (list.RowCount() == 0) return;
  PaneHold hold(&list);
  bool handled = AskHandler(ListboxEventHandler(list.Owner(), ListboxEvent::SortColumn), list.Owner(), column);
  if (!hold.Alive()) return;
  int32_t direction = list.SortDirection(column);  // the handler may have changed it
  if (direction != 0) {
    // A handler that took the event has dealt with the order itself, so the rows aren't sorted
    // here, but the selection is still restored.
    if (!handled) SortRows(list, column, direction, hold);
    if (!hold.Alive()) return;
    if (!selected.empty()) Reselect(list, selected, hold);
  }
  if (hold.Alive()) list.InvalidateCell(-1, -1);
}
