/*
 * Keeps one list's rows in display order, owns the records and deletes them even when handlers
 * change the table meanwhile. A removal marks its records on a stack shared by all stores, tells
 * the host, looks the records up again, takes them out, deletes them and unmarks them. A nested
 * removal leaves a marked record alone, and so does emptying the table. changes_ moves with the
 * table, so that callers can tell whether a remembered index still holds.
 */
#include "listbox/rows/RowStore.h"

#include <algorithm>

#include "core/exceptions/Assert.h"

namespace {

// Every list's rows whose deletion is under way, innermost last: handlers run
// by a removal may ask for the same removal again.
SimpleVector<ListRow*>& CondemnedRows() {
  static SimpleVector<ListRow*> rows;
  return rows;
}

}  // namespace

RowStore::~RowStore() { DeleteQuietly(); }

bool RowStore::Condemned(const ListRow* row) {
  SimpleVector<ListRow*>& condemned = CondemnedRows();
  for (uint32_t i = 0; i < condemned.Count(); ++i)
    if (condemned[i] == row) return true;
  return false;
}

ListRow* RowStore::Row(int32_t row) const {
  return row >= 0 && row < Count() ? rows_[static_cast<uint32_t>(row)] : nullptr;
}

bool RowStore::Insert(int32_t index, ListRow* row) {
  if (index < 0) index = 0;
  if (index > Count()) index = Count();
  // Moves even if the insert then fails, which merely outdates remembered positions. On false the
  // caller still owns row.
  ++changes_;
  if (!rows_.InsertAt(static_cast<uint32_t>(index), row)) return false;
  if (spares_.Count()) delete spares_.PopBack();
  return true;
}

int32_t RowStore::IndexOf(const ListRow* row, int32_t hint) const {
  if (Row(hint) == row) return hint;
  for (int32_t i = 0; i < Count(); ++i)
    if (rows_[static_cast<uint32_t>(i)] == row) return i;
  return -1;
}

void RowStore::Remove(int32_t row) {
  ListRow* record = Row(row);
  if (!record || Condemned(record)) return;
  SimpleVector<ListRow*>& condemned = CondemnedRows();
  condemned.Append(record);
  host_.RowsRemoving(row, 1);
  ++changes_;
  // Handlers may have moved the record or emptied the table, which gives -1; the delete below is
  // still due, as Empty passes over marked records.
  int32_t index = IndexOf(record, row);
  if (index >= 0) rows_.RemoveAt(static_cast<uint32_t>(index));
  host_.RowCountIs(Count());
  // Still marked here, because dropping its tag or pictures may run code that asks for this
  // removal again.
  delete record;
  if (QV_CHECK_TEXT(condemned.Count() > 0, "sCondemnedRows.size() > 0") &&
      QV_CHECK_TEXT(condemned[condemned.Count() - 1] == record, "sCondemnedRows.peek_back() == p"))
    condemned.PopBack();
}

bool RowStore::AnyCondemned(int32_t first, int32_t count) const {
  if (CondemnedRows().Count() == 0) return false;
  for (int32_t i = first; i < first + count; ++i)
    if (Condemned(rows_[static_cast<uint32_t>(i)])) return true;
  return false;
}

bool RowStore::TakeOutBlock(int32_t first, int32_t count, ListRow* const* records) {
  // Written as a subtraction so that first + count cannot overflow.
  if (first < 0 || first > Count() - count) return false;
  ListRow** rows = &rows_[0];
  if (!std::equal(records, records + count, rows + first)) return false;
  // Shifts the tail once: with 10 rows, first 2 and count 3, rows 5-9 move to 2-6 and the table is
  // cut to 7.
  std::copy(rows + first + count, rows + Count(), rows + first);
  rows_.Truncate(static_cast<uint32_t>(Count() - count));
  return true;
}

bool RowStore::RemoveRows(int32_t first, int32_t count) {
  if (first < 0 || count <= 0 || first > Count() - count) return true;
  SimpleVector<ListRow*> records;
  SimpleVector<ListRow*>& condemned = CondemnedRows();
  uint32_t base = condemned.Count();
  // All the room is reserved before anything changes, so the appends below need no check and false
  // means nothing was done.
  if (AnyCondemned(first, count) || !records.SetCapacity(static_cast<uint32_t>(count)) ||
      !condemned.SetCapacity(base + static_cast<uint32_t>(count)))
    return false;
  for (int32_t i = first; i < first + count; ++i) {
    records.Append(rows_[static_cast<uint32_t>(i)]);
    condemned.Append(rows_[static_cast<uint32_t>(i)]);
  }
  host_.RowsRemoving(first, count);
  ++changes_;
  // This fails when a handler shifted the block; each record is then searched for by itself.
  if (!TakeOutBlock(first, count, &records[0]))
    for (int32_t k = 0; k < count; ++k) {
      int32_t index = IndexOf(records[static_cast<uint32_t>(k)], first);
      if (index >= 0) rows_.RemoveAt(static_cast<uint32_t>(index));
    }
  host_.RowCountIs(Count());
  for (int32_t k = 0; k < count; ++k) delete records[static_cast<uint32_t>(k)];
  // Last marked, first unmarked: nested removals have already taken their own marks off the top.
  for (int32_t k = count - 1; k >= 0; --k) {
    if (!QV_CHECK_TEXT(condemned.Count() > 0, "sCondemnedRows.size() > 0") ||
        !QV_CHECK_TEXT(condemned[condemned.Count() - 1] == records[static_cast<uint32_t>(k)],
                       "sCondemnedRows.peek_back() == p"))
      return true;
    condemned.PopBack();
  }
  return true;
}

void RowStore::ExchangeRowBlocks(int32_t start1, int32_t count1, int32_t start2, int32_t count2) {
  // A handler run during a sort may have removed rows meanwhile.
  if (start1 < 0 || count1 < 0 || count2 < 0 || start1 + count1 > start2 || start2 + count2 > Count()) return;
  if (count1 == 0 && count2 == 0) return;
  ++changes_;
  ListRow** rows = &rows_[0];
  if (count1 == count2) {
    std::swap_ranges(rows + start1, rows + start1 + count1, rows + start2);
    return;
  }
  // Second block to the front, then the rows between past the first block.
  std::rotate(rows + start1, rows + start2, rows + start2 + count2);
  // With A B C D and the blocks A and C D, the first rotation gives C D A B and this one C D B A.
  std::rotate(rows + start1 + count2, rows + start1 + count2 + count1, rows + start2 + count2);
}

bool RowStore::ArrangeRows(int32_t start, int32_t count, const int32_t* sources) {
  // A handler run during a sort may have removed rows meanwhile.
  if (start < 0 || count <= 0 || start > Count() - count) return true;
  SimpleVector<ListRow*> arranged;
  SimpleVector<bool> taken;
  if (!arranged.SetCapacity(static_cast<uint32_t>(count)) || !taken.SetCapacity(static_cast<uint32_t>(count)))
    return false;
  for (int32_t k = 0; k < count; ++k) taken.Append(false);
  // As many distinct sources as rows, all inside the range, must be a permutation, so no row is
  // lost or doubled. For start 2, the sources 4, 2, 3 put old row 4 first. The table stays
  // untouched until all have passed.
  for (int32_t k = 0; k < count; ++k) {
    int32_t source = sources[k] - start;
    if (source < 0 || source >= count || taken[static_cast<uint32_t>(source)]) return true;
    taken[static_cast<uint32_t>(source)] = true;
    arranged.Append(rows_[static_cast<uint32_t>(sources[k])]);
  }
  for (int32_t k = 0; k < count; ++k) rows_[static_cast<uint32_t>(start + k)] = arranged[static_cast<uint32_t>(k)];
  ++changes_;
  return true;
}

ListRow* RowStore::TakeOut(int32_t row) {
  ListRow* record = Row(row);
  if (record) rows_.RemoveAt(static_cast<uint32_t>(row));
  ++changes_;
  return record;
}

void RowStore::RemoveAll() {
  // The host hears of it while the rows are still in the table.
  host_.RowsRemoving(0, Count());
  Empty(true);
}

void RowStore::DropSpares() {
  while (spares_.Count()) delete spares_.PopBack();
  spares_.SetCapacity(0);
}

void RowStore::DeleteQuietly() {
  Empty(false);
  DropSpares();
}

void RowStore::Empty(bool keepSpares) {
  bool anyCondemned = CondemnedRows().Count() > 0;
  for (uint32_t i = 0; i < rows_.Count(); ++i) {
    ListRow* row = rows_[i];
    // The removal further up the stack will delete this one; deleting it here would free it twice.
    if (anyCondemned && Condemned(row)) continue;
    if (!keepSpares || row->HoldsObjects() || !spares_.Append(row)) delete row;
  }
  ++changes_;
  rows_.Truncate(0);
  rows_.SetCapacity(0);
}

ListCell* RowStore::FindCell(int32_t row, int32_t column, bool create) const {
  ListRow* record = Row(row);
  if (!record) return nullptr;
  // Nil even with create set when memory ran out.
  return create ? record->CellMade(column) : record->Cell(column);
}
