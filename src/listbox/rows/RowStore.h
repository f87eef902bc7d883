#pragma once
// The list pane's rows in display order, with a deletion that survives the
// event handlers it runs; the pane and its exports use it through this header.
#include <cstdint>

#include "core/containers/SimpleVector.h"
#include "listbox/rows/ListRecords.h"

class RowStoreHost {
 public:
  virtual ~RowStoreHost() = default;
  // Before the rows leave the table: the selection layer adjusts and fires
  // its events, whose handlers may add or remove rows meanwhile.
  virtual void RowsRemoving(int32_t row, int32_t count) = 0;
  // The table's length after a removal.
  virtual void RowCountIs(int32_t count) = 0;
};

class RowStore {
 public:
  explicit RowStore(RowStoreHost& host) : host_(host) {}
  RowStore(const RowStore&) = delete;
  RowStore& operator=(const RowStore&) = delete;
  // Deletes the rows that no removal further up the stack holds.
  ~RowStore();

  int32_t Count() const { return static_cast<int32_t>(rows_.Count()); }
  // Moves with every change of the table (rows in, out or moved).
  uint32_t Changes() const { return changes_; }
  ListRow* Row(int32_t row) const;  // nil outside the table
  // At index (clamped to 0..count); false when memory ran out.
  bool Insert(int32_t index, ListRow* row);
  // Ignored while a removal of the same record is in progress.
  void Remove(int32_t row);
  // Rows first..first+count-1 as one removal: the host is told once, and
  // each record then goes from wherever a handler left it. False, with
  // nothing done, while a removal of one of them is in progress (or memory
  // ran out): the caller then removes them one by one.
  bool RemoveRows(int32_t first, int32_t count);
  // The records that hold no objects (no tag, no picture), whose deletion
  // nobody sees, are kept as spares: each row inserted afterwards deletes
  // one, so that the next row takes its memory instead of memory fresh from
  // the system; DropSpares deletes the rest.
  void RemoveAll();
  bool HasSpares() const { return spares_.Count() > 0; }
  void DropSpares();
  // Takes the record out of the table without telling the host, for a move
  // that puts it back; nil outside the table.
  ListRow* TakeOut(int32_t row);
  // The cell of (row, column), appended when create is set and it is missing.
  ListCell* FindCell(int32_t row, int32_t column, bool create) const;
  // Exchanges two blocks of rows, the first before the second and apart from
  // it, moving the rows between them; blocks outside the table are ignored.
  void ExchangeRowBlocks(int32_t start1, int32_t count1, int32_t start2, int32_t count2);
  // Rows start..start+count-1 take the rows that were at sources[0..count-1],
  // in one pass however far they move. Ignored unless the range lies in the
  // table and the sources name each of its rows once; false when memory ran
  // out, the rows unchanged.
  bool ArrangeRows(int32_t start, int32_t count, const int32_t* sources);
  // Deletes the rows and the spares without telling the host (the list is
  // closing).
  void DeleteQuietly();
  // Where the record is now (looked for at hint first); -1 once it is gone.
  int32_t IndexOf(const ListRow* row, int32_t hint) const;

 private:
  static bool Condemned(const ListRow* row);
  bool AnyCondemned(int32_t first, int32_t count) const;
  // Takes the records out where they are now; false when one moved.
  bool TakeOutBlock(int32_t first, int32_t count, ListRow* const* records);
  // Deletes the rows that no removal further up the stack holds, keeping
  // the plain ones as spares when asked.
  void Empty(bool keepSpares);

  RowStoreHost& host_;
  SimpleVector<ListRow*> rows_;
  SimpleVector<ListRow*> spares_;
  uint32_t changes_ = 0;
};
