#include "listbox/rows/RowStore.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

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
  for (int32_t i = 0; i < count; ++i) rows.Insert(rows.Count(), new NamedRow(i));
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
  rows.Insert(1000, new NamedRow(10));
  rows.Insert(-5, new NamedRow(11));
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
  host.handler = [&] { rows.Insert(0, new NamedRow(9)); };  // row 2 moves to index 3
  rows.Remove(2);
  EXPECT_EQ(gDeleted[2], 1);
  EXPECT_EQ(NameAt(rows, 3), 3);

  host.handler = [&] { rows.RemoveAll(); };
  rows.Remove(1);
  EXPECT_EQ(rows.Count(), 0);
  EXPECT_EQ(host.rowCount, 0);
  for (int32_t name : {0, 1, 2, 3, 9}) EXPECT_EQ(gDeleted[name], 1) << name;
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
