/*
 * Checks how a column table turns width expressions into pixel widths, how dragged widths become
 * expressions again, and how resize limits and headings work. The tests run on a small subclass
 * that supplies a fixed list span and counts layout notifications. Columns are set up by storing
 * the count, setting the expressions and computing, after which the records can be read. The last
 * raised exception is shared state, so it is cleared before a refusal is tested.
 */
#include "listbox/columns/ColumnTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/exceptions/Raise.h"
#include "support/CaseName.h"

namespace {

MORVstring S(const char* text) { return MORVstring(text, kEncodingUTF8); }
std::string Text(const MORVstring& s) { return std::string(reinterpret_cast<const char*>(s.DataPtr()), s.ByteLength()); }

// A table over a list rectangle from x = 10 of the given width.
class Columns : public ColumnTable {
 public:
  explicit Columns(int32_t width) : ColumnTable(width), width_(width) {}
  void Resize(int32_t width) { width_ = width; }
  int32_t layoutChanges = 0;

 protected:
  // The span starts at 10 rather than 0, so a column position that left out the list's offset
  // would show: behind a first column of 150 pixels the second starts at 160.
  void ListSpan(int32_t& left, int32_t& right) override {
    left = 10;
    right = 10 + width_;
  }
  void ColumnLayoutChanged(int32_t) override { ++layoutChanges; }

 private:
  int32_t width_;
};

std::vector<int32_t> Widths(const Columns& columns) {
  std::vector<int32_t> widths;
  for (int32_t c = 0; c < columns.ColumnCount(); ++c) widths.push_back(columns.Record(c).width);
  return widths;
}

// Stores the count before the expressions and computes once after them. A refused expression is
// recorded as a test failure, but the remaining ones are still set.
Columns& WithExpressions(Columns& columns, std::vector<const char*> expressions) {
  columns.StoreColumnCount(static_cast<int32_t>(expressions.size()));
  for (size_t c = 0; c < expressions.size(); ++c)
    EXPECT_TRUE(columns.SetWidthExpression(static_cast<int32_t>(c), S(expressions[c])));
  columns.ComputeColumnWidths();
  return columns;
}

struct WidthCase {
  const char* name;
  int32_t listWidth;
  std::vector<const char*> expressions;
  std::vector<int32_t> widths;
  // Expected width of the record after the last column: the list width less the columns that have
  // no star. For 80 and * in 300 that is 300 - 80 = 220, even though the star column fills the
  // same space.
  int32_t filler;
};

class ColumnWidths : public testing::TestWithParam<WidthCase> {};

TEST_P(ColumnWidths, AllocateTheListWidth) {
  const WidthCase& c = GetParam();
  Columns columns(c.listWidth);
  WithExpressions(columns, c.expressions);
  EXPECT_EQ(Widths(columns), c.widths);
  if (columns.ColumnCount() < ColumnTable::kMaxColumns)
    EXPECT_EQ(columns.Record(columns.ColumnCount()).width, c.filler);
}

// Shares are cut to whole pixels. 1* of 301 with a total weight of 3 gives 100 and the last star
// column takes the remaining 201; 50% of 301 gives 150 and leaves 151.
INSTANTIATE_TEST_SUITE_P(
    Table, ColumnWidths,
    testing::Values(WidthCase{"empty and star weigh one", 300, {"", "*", ""}, {100, 100, 100}, 300},
                    WidthCase{"weights keep the rest for the last", 301, {"1*", "2*"}, {100, 201}, 301},
                    WidthCase{"percent of the list", 301, {"50%"}, {150}, 151},
                    WidthCase{"absolute then star", 300, {"80", "*"}, {80, 220}, 220},
                    WidthCase{"negative reads as zero", 300, {"-40", "40"}, {0, 40}, 260},
                    WidthCase{"too narrow gives a negative filler", 100, {"80", "80", "*"}, {80, 80, 0}, -60}),
    CaseName());

TEST(ColumnTable, UnrecognisedExpressionsRaiseAndKeepTheOldOne) {
  Columns columns(300);
  ASSERT_TRUE(columns.SetWidthExpression(0, S("80")));
  ClearLastRaisedException();
  EXPECT_FALSE(columns.SetWidthExpression(0, S("abc")));
  EXPECT_STREQ(LastRaisedException().className, "UnsupportedFormatException");
  EXPECT_STREQ(LastRaisedException().message, "Unrecognized expression 'abc'");
  EXPECT_EQ(Text(columns.GetWidthExpression(0)), "80");

  // Member pointers put both limit setters through the same steps. A star is valid for a width but
  // not for a limit, and the refusal leaves the starting expressions 0 and -1 in place.
  struct { bool (ColumnTable::*set)(int32_t, const MORVstring&); const char* message; } limits[] = {
      {&ColumnTable::SetMinWidthExpression, "MinWidthExpression doesn't support the Asterisk ('*') format."},
      {&ColumnTable::SetMaxWidthExpression, "MaxWidthExpression doesn't support the Asterisk ('*') format."}};
  for (auto& limit : limits) {
    ClearLastRaisedException();
    EXPECT_FALSE((columns.*limit.set)(0, S("2*")));
    EXPECT_STREQ(LastRaisedException().message, limit.message);
  }
  EXPECT_EQ(Text(columns.GetMinWidthExpression(0)), "0");
  EXPECT_EQ(Text(columns.GetMaxWidthExpression(0)), "-1");
  // A negative maximum is accepted, but the record holds -1 whatever the negative number was.
  EXPECT_TRUE(columns.SetMaxWidthExpression(0, S("-5")));
  EXPECT_EQ(columns.Record(0).maxWidth, -1);
}

TEST(ColumnTable, DraggedWidthsReadBackAsExpressions) {
  Columns stars(300);
  WithExpressions(stars, {"1*", "2*"});
  // The columns start at 100 and 200. Widening the first to 150 leaves 150 for the second, so the
  // weights 1 and 2 become equal and both read back as 1*.
  stars.SetActualColumnWidth(0, 150, true);
  EXPECT_EQ(Text(stars.GetWidthExpression(0)), "1*");
  EXPECT_EQ(Text(stars.GetWidthExpression(1)), "1*");
  EXPECT_EQ(stars.Record(1).width, 150);
  EXPECT_EQ(stars.Record(1).left, 160);
  EXPECT_EQ(stars.layoutChanges, 1);

  stars.SetActualColumnWidth(1, 40, true);  // the last star column does not resize
  EXPECT_EQ(stars.Record(1).width, 150);
  EXPECT_EQ(stars.layoutChanges, 1);

  Columns plain(300);
  WithExpressions(plain, {"80", "25%"});
  plain.SetActualColumnWidth(0, 120, false);
  // 75 of 300 pixels reads back as 25%: a dragged column keeps the kind of expression it had.
  plain.SetActualColumnWidth(1, 75, false);
  EXPECT_EQ(Text(plain.GetWidthExpression(0)), "120");
  EXPECT_EQ(Text(plain.GetWidthExpression(1)), "25%");
  EXPECT_EQ(plain.layoutChanges, 0);
}

TEST(ColumnTable, ResizeClampsToTheLimitsOfBothColumns) {
  Columns columns(300);
  WithExpressions(columns, {"1*", "1*"});
  ASSERT_TRUE(columns.SetMinWidthExpression(0, S("40")));
  ASSERT_TRUE(columns.SetMinWidthExpression(1, S("30")));
  columns.ComputeColumnWidths();
  int32_t width = 20;
  EXPECT_EQ(columns.ConstrainColumnResize(0, width, 100), WidthLimit::Lower);
  EXPECT_EQ(width, 40);
  // The width is passed by reference and corrected in place. Both columns are 150 wide, so 290
  // would leave the second only 10 of its minimum 30; the width comes back as 271.
  width = 290;  // the next column would fall below its minimum
  EXPECT_EQ(columns.ConstrainColumnResize(0, width, 200), WidthLimit::Upper);
  EXPECT_EQ(width, 150 - 30 + 150 + 1);
  width = 100;
  EXPECT_EQ(columns.ConstrainColumnResize(0, width, 200), WidthLimit::None);
  EXPECT_EQ(width, 100);
}

TEST(ColumnTable, HeadingsDefaultToTheirIndexAndSplitAtTabs) {
  Columns columns(300);
  columns.StoreColumnCount(3);
  EXPECT_EQ(Text(columns.GetHeading(-1)), "0\t1\t2");
  // Index -1 addresses all headings at once. The text splits at tabs and ends at the line break,
  // and the empty part between the two tabs makes column 1 fall back to its index.
  columns.SetHeading(-1, S("Name\t\tSize\r\nignored"));
  EXPECT_EQ(Text(columns.GetHeading(1)), "1");
  EXPECT_EQ(Text(columns.GetHeading(2)), "Size");
  columns.SetHeading(0, S(""));
  EXPECT_EQ(Text(columns.GetHeading(0)), "0");
  EXPECT_EQ(Text(columns.GetHeading(64)), "");

  // With the column count left as constructed, the tab is kept as part of the one heading.
  Columns single(300);
  single.SetHeading(-1, S("a\tb"));
  EXPECT_EQ(Text(single.GetHeading(0)), "a\tb");
}

}  // namespace
