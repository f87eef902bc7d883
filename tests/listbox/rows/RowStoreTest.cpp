#include "listbox/rows/RowStore.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace {

std::map<int32_t, int32_t> gDeleted;  // row name -> deletions

class NamedRow : public ListRow {
 public:
  explicit NamedRow(int32_t name) : ListRow(nullptr, 0, kPlainRow), name(name) {}
  ~NamedRow() override { ++gDeleted[name]; }
  int32_t name;
};

// The selection layer's stand-in: its "handler" runs while rows are removed.
class Host : public RowStoreHost {
 public:
  void RowsRemoving(int32_t row, int32_t count) override {
    ++removals;
    if (handler) {
      auto run = handler;
      handler = nullptr;
      run();
    }
  }
  void RowCountIs(int32_t count) override { rowCount = count; }
  std::function<void()> handler;
  int32_t removals = 0;
  int32_t rowCount = -1;
};

void Fill(RowStore& rows, int32_t count) {
  for (int32_t i = 0; i < count; ++i) rows.Insert(rows.Count(), new (std::nothrow) NamedRow(i));
}

int32_t NameAt(const RowStore& rows, int32_t row) { return static_cast<NamedRow*>(rows.Row(row))->name; }

class RowStoreTest : public testing::Test {
 protected:
  void SetUp() override { gDeleted.clear(); }
  Host host;
};

TEST_F(RowStoreTest, InsertClampsTheIndex) {
  RowStore rows(host);
  Fill(rows, 3);
  rows.Insert(1000, new (std::nothrow) NamedRow(10));
  rows.Insert(-5, new (std::nothrow) NamedRow(11));
  EXPECT_EQ(NameAt(rows, 0), 11);
  EXPECT_EQ(NameAt(rows, 4), 10);
  EXPECT_EQ(rows.Row(5), nullptr);
}

TEST_F(RowStoreTest, AHandlerRemovingTheRowBeingRemovedDeletesItOnce) {
  RowStore rows(host);
  Fill(rows, 4);
  host.handler = [&] { rows.Remove(1); };
  rows.Remove(1);
  EXPECT_EQ(gDeleted[1], 1);
  EXPECT_EQ(rows.Count(), 3);
  EXPECT_EQ(host.rowCount, 3);
  EXPECT_EQ(NameAt(rows, 1), 2);
}

TEST_F(RowStoreTest, AHandlerMovingOrEmptyingTheListLeavesEachRowDeletedOnce) {
  RowStore rows(host);
  Fill(rows, 4);
  host.handler = [&] { rows.Insert(0, new (std::nothrow) NamedRow(9)); };  // row 2 moves to index 3
  rows.Remove(2);
  EXPECT_EQ(gDeleted[2], 1);
  EXPECT_EQ(NameAt(rows, 3), 3);

  host.handler = [&] { rows.RemoveAll(); };
  rows.Remove(1);
  EXPECT_EQ(rows.Count(), 0);
  EXPECT_EQ(host.rowCount, 0);
  rows.DropSpares();
  for (int32_t name : {0, 1, 2, 3, 9}) EXPECT_EQ(gDeleted[name], 1) << name;
}

// An emptied table's plain rows go one for each row inserted, the rest when
// dropped, and with the table.
TEST_F(RowStoreTest, AnEmptiedTablesRowsGoOneForEachRowInsertedThenTheRest) {
  auto deletions = [] {
    std::string names;
    for (const auto& [name, count] : gDeleted) names += std::to_string(name) + "x" + std::to_string(count) + " ";
    return names;
  };
  {
    RowStore rows(host);
    Fill(rows, 4);
    rows.RemoveAll();
    EXPECT_EQ(deletions(), "");
    rows.Insert(0, new (std::nothrow) NamedRow(7));
    EXPECT_EQ(deletions(), "3x1 ");
    rows.DropSpares();
    EXPECT_EQ(deletions(), "0x1 1x1 2x1 3x1 ");
    rows.Insert(1, new (std::nothrow) NamedRow(8));
    rows.RemoveAll();
  }
  EXPECT_EQ(deletions(), "0x1 1x1 2x1 3x1 7x1 8x1 ");
}

std::string Names(const RowStore& rows) {
  std::string names;
  for (int32_t row = 0; row < rows.Count(); ++row) names += std::to_string(NameAt(rows, row));
  return names;
}

// One removal for the block, however its rows moved meanwhile; inside a
// removal of one of them nothing is done, and the caller goes row by row.
TEST_F(RowStoreTest, ABlockGoesAsOneRemovalFromWhereverAHandlerLeftItsRows) {
  RowStore rows(host);
  Fill(rows, 6);
  EXPECT_TRUE(rows.RemoveRows(1, 2));
  EXPECT_EQ(Names(rows), "0345");
  EXPECT_EQ(host.removals, 1);
  EXPECT_EQ(host.rowCount, 4);

  host.handler = [&] { rows.Insert(0, new (std::nothrow) NamedRow(7)); };
  EXPECT_TRUE(rows.RemoveRows(1, 2));  // "3" and "4", now at 2 and 3
  EXPECT_EQ(Names(rows), "705");

  host.handler = [&] { EXPECT_FALSE(rows.RemoveRows(0, 2)); };
  rows.Remove(1);
  EXPECT_EQ(Names(rows), "75");
  for (int32_t name : {0, 1, 2, 3, 4, 5, 7}) EXPECT_EQ(gDeleted[name], name == 5 || name == 7 ? 0 : 1) << name;
}

// Sources that repeat a row, leave the range or a range past the table would
// lose or double records: those arrangements change nothing.
TEST_F(RowStoreTest, ArrangeRowsMovesEveryRowOfTheRangeOnceOrNone) {
  RowStore rows(host);
  Fill(rows, 5);
  const int32_t moved[] = {3, 1, 2}, repeated[] = {1, 1, 2}, outside[] = {0, 1, 2};
  EXPECT_TRUE(rows.ArrangeRows(1, 3, moved));
  EXPECT_EQ(Names(rows), "03124");
  EXPECT_TRUE(rows.ArrangeRows(1, 3, repeated));
  EXPECT_TRUE(rows.ArrangeRows(1, 3, outside));
  EXPECT_TRUE(rows.ArrangeRows(3, 3, moved));
  EXPECT_EQ(Names(rows), "03124");
  EXPECT_TRUE(gDeleted.empty());
}

TEST_F(RowStoreTest, CellsAreMadeOnceAndAppended) {
  RowStore rows(host);
  Fill(rows, 1);
  ListCell* second = rows.FindCell(0, 2, true);
  ListCell* first = rows.FindCell(0, 0, true);
  EXPECT_EQ(rows.FindCell(0, 2, true), second);
  EXPECT_EQ(rows.Row(0)->cells, second);
  EXPECT_EQ(second->next, first);
  EXPECT_EQ(rows.FindCell(0, 1, false), nullptr);
  EXPECT_EQ(rows.FindCell(1, 0, true), nullptr);
}

}  // namespace
