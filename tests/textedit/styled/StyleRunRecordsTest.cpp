#include "textedit/styled/StyleRunRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "strings/classic/StringDerivations.h"
#include "support/AssertionWatcher.h"
#include "support/CaseName.h"

namespace {

std::string Bytes(const MORVstring& s) { return std::string(reinterpret_cast<const char*>(s.DataPtr()), s.ByteLength()); }

StyleRunValue Plain(const char* text) {
  StyleRunValue run;
  run.text = MORVstring(text, kEncodingUTF8);
  return run;
}

StyleChange Bold(bool value = true) {
  StyleChange change{kAttributeBold};
  change.flag = value;
  return change;
}

// The records as "text:start+length" with a "*" for bold and "@n" for an
// alignment, in order, as they stand.
std::string Shape(const StyleRunRecords& records) {
  std::string shape;
  for (int32_t i = 0; i < records.RecordCount(); ++i) {
    const StyleRunRecord& r = records.Record(i);
    if (i) shape += " ";
    shape += Bytes(r.run.text) + (r.run.bold ? "*" : "") + ":" + std::to_string(r.start) + "+" +
             std::to_string(r.length) + (r.alignment ? "@" + std::to_string(r.alignment) : "");
  }
  return shape;
}

// Those runs, as they are, in place of the empty run a new list starts with.
void Fill(StyleRunRecords& records, std::initializer_list<StyleRunValue> runs) {
  records.RemoveRun(0);
  for (const StyleRunValue& run : runs) records.AppendRun(run);
  ASSERT_EQ(records.RecordCount(), static_cast<int32_t>(runs.size()));
}

TEST(StyleRunRecords, BoldInsideARunSplitsItIntoThreeAndMergesBackLazily) {
  StyleRunRecords records;
  Fill(records, {Plain("abcd")});
  records.SetAttribute(1, 2, Bold());
  EXPECT_EQ(Shape(records), "a:0+1 bc*:1+2 d:3+1");
  records.SetAttribute(1, 2, Bold());
  EXPECT_EQ(Shape(records), "a:0+1 bc*:1+2 d:3+1");
  // Past the end only the characters there are change; runs merge at the read.
  records.SetAttribute(3, 2, Bold());
  EXPECT_EQ(Shape(records), "a:0+1 bc*:1+2 d*:3+1");
  EXPECT_EQ(records.RunCount(), 2);
  EXPECT_EQ(Shape(records), "a:0+1 bcd*:1+3");
}

TEST(StyleRunRecords, RangesThatHoldNoCharacterChangeNothing) {
  for (int32_t start : {4, 5, 100, -1}) {
    StyleRunRecords records;
    Fill(records, {Plain("abcd")});
    records.SetAttribute(start, 3, Bold());
    records.SetAttribute(2, 0, Bold());
    EXPECT_EQ(records.RunCount(), 1) << start;
    EXPECT_EQ(Shape(records), "abcd:0+4") << start;
  }
}

TEST(StyleRunRecords, AnEmptyTextTakesTheAttributeOnItsOneRun) {
  StyleRunRecords records;
  records.SetAttribute(0, 5, Bold());
  EXPECT_EQ(Shape(records), "*:0+0");
  EXPECT_TRUE(records.GetFlag(0, 0, kAttributeBold, nullptr));
}

struct FindCase {
  const char* name;
  int64_t start, length;
  int32_t first, last;
};

class FindRecords : public testing::TestWithParam<FindCase> {};

// Over "abcd" and "efgh" in two runs: a start on the boundary belongs to the
// later run unless the end lies in the earlier one too.
TEST_P(FindRecords, FollowsTheWalkOverClosedIntervals) {
  StyleRunRecords records;
  StyleRunValue bold = Plain("efgh");
  bold.bold = 1;
  Fill(records, {Plain("abcd"), bold});
  const FindCase& c = GetParam();
  RecordSpan span = records.Find(c.start, c.length);
  EXPECT_EQ(span.first, c.first);
  EXPECT_EQ(span.last, c.last);
}

INSTANTIATE_TEST_SUITE_P(Table, FindRecords,
                         testing::Values(FindCase{"inside the first", 1, 2, 0, 0},
                                         FindCase{"to the boundary", 1, 3, 0, 0},
                                         FindCase{"across the boundary", 2, 4, 0, 1},
                                         FindCase{"from the boundary", 4, 2, 1, 1},
                                         FindCase{"empty on the boundary", 4, 0, 0, 0},
                                         FindCase{"running past the end", 6, 5, 1, 1},
                                         FindCase{"starting past the end", 9, 1, 0, 1},
                                         FindCase{"negative start", -1, 2, 0, -1},
                                         FindCase{"negative length", 1, -2, 0, -1},
                                         FindCase{"beyond 32 bits", 0x7FFFFFFF, 0x7FFFFFFF, 0, 1}),
                         CaseName());

// Each search may start from where the one before it began: whichever
// record that was, every range finds the same records, empty runs and
// boundaries included.
TEST(StyleRunRecords, ASearchFindsTheSameRecordsWhereverTheOneBeforeBegan) {
  StyleRunRecords records;
  StyleRunValue bold = Plain("efgh");
  bold.bold = 1;
  Fill(records, {Plain("abcd"), Plain(""), bold, Plain("ij"), Plain(""), Plain("k")});
  const int32_t n = records.RecordCount();
  for (int64_t start = 0; start <= 13; ++start) {
    for (int64_t length = 0; length <= 13 - start; ++length) {
      std::vector<std::pair<int32_t, int32_t>> found;
      for (int32_t before = 0; before < n; ++before) {
        const StyleRunRecord& r = records.Record(before);
        records.Find(r.start, r.length);
        RecordSpan span = records.Find(start, length);
        found.emplace_back(span.first, span.last);
      }
      for (int32_t before = 1; before < n; ++before)
        EXPECT_EQ(found[before], found[0]) << start << "+" << length << " after a search at record " << before;
    }
  }
}

TEST(StyleRunRecords, NormalizingDropsEmptyRunsAndJoinsTheNeighboursAroundThem) {
  StyleRunRecords records;
  StyleRunValue bold = Plain("");
  bold.bold = 1;
  Fill(records, {Plain("ab"), Plain(""), bold, Plain("cd"), bold});
  records.Normalize();
  // The empty runs between "ab" and "cd" go and the two join; so does an
  // empty last run of another style.
  EXPECT_EQ(Shape(records), "abcd:0+4");
  // A zero-length range inside a run leaves an empty piece until the next read.
  records.SetAttribute(2, 0, Bold());
  EXPECT_EQ(records.RunCount(), 1);
  // A run inserted before the empty run a new list starts with leaves no
  // empty run behind it; a list of empty runs keeps its last.
  StyleRunRecords fresh;
  StyleRunValue boldX = Plain("x");
  boldX.bold = 1;
  ASSERT_TRUE(fresh.InsertRun(0, boldX));
  EXPECT_EQ(fresh.RunCount(), 1);
  EXPECT_EQ(Shape(fresh), "x*:0+1");
  fresh.RemoveRun(0);
  fresh.AppendRun(Plain(""));
  fresh.AppendRun(bold);
  EXPECT_EQ(fresh.RunCount(), 1);
  EXPECT_EQ(Shape(fresh), "*:0+0");
}

TEST(StyleRunRecords, SplitPiecesStartWithoutAlignmentAndWholeRunsKeepIt) {
  StyleRunRecords records;
  Fill(records, {Plain("abcd"), Plain("\rxy")});
  records.SetAlignment(0, 7, 3);
  records.SetAttribute(0, 7, Bold());
  EXPECT_EQ(Shape(records), "abcd\rxy*:0+7@3");
  records.SetAttribute(0, 4, Bold(false));
  EXPECT_EQ(Shape(records), "abcd:0+4 \rxy*:4+3");
  records.SetAlignment(5, 1, 2);
  EXPECT_EQ(records.GetAlignment(4, 3), 2);
  EXPECT_EQ(records.GetAlignment(0, 4), 0);
}

TEST(StyleRunRecords, IndexesAreThoseOfTheNormalizedRunsAndOutsideOnesChangeNothing) {
  StyleRunRecords records;
  records.AppendRun(Plain("ab"));
  // The empty run the list began with is gone before the index is read.
  ASSERT_TRUE(records.InsertRun(1, Plain("cd")));
  StyleRunValue bold = Plain("ef");
  bold.bold = 1;
  ASSERT_TRUE(records.InsertRun(0, bold));
  EXPECT_EQ(Shape(records), "ef*:0+2 abcd:2+4");
  EXPECT_FALSE(records.InsertRun(3, Plain("x")));
  EXPECT_FALSE(records.InsertRun(-1, Plain("x")));
  EXPECT_FALSE(records.RemoveRun(2));
  EXPECT_FALSE(records.RemoveRun(-1));
  int32_t start = -1, length = -1;
  EXPECT_FALSE(records.RangeOfRun(2, &start, &length));
  EXPECT_EQ(records.Run(2), nullptr);
  EXPECT_EQ(Shape(records), "ef*:0+2 abcd:2+4");
  ASSERT_TRUE(records.RangeOfRun(1, &start, &length));
  EXPECT_EQ(start, 2);
  EXPECT_EQ(length, 4);
  ASSERT_TRUE(records.RemoveRun(0));
  EXPECT_EQ(Shape(records), "abcd:0+4");
}

TEST(StyleRunRecords, RunsOfOtherEncodingsAreCutByCharactersAndJoinedConverted) {
  StyleRunRecords records;
  StyleRunValue wide;
  const char16_t units[] = u"\u00e9t\u00e9";
  wide.text = MORVstring::FromBytes(units, 6, kEncodingUTF16);
  Fill(records, {Plain("K\xc3\xb6ln "), wide});
  records.SetAttribute(6, 1, Bold());
  ASSERT_EQ(records.RunCount(), 3);
  EXPECT_EQ(records.Run(1)->text.Encoding(), kEncodingUTF16);
  EXPECT_EQ(Bytes(records.Run(1)->text), std::string("t\0", 2));
  records.SetAttribute(1, 5, Bold());
  ASSERT_EQ(records.RunCount(), 3);
  EXPECT_EQ(Bytes(StringToUtf8(records.Run(1)->text)), "\xc3\xb6ln \xc3\xa9t");
  EXPECT_EQ(Bytes(StringToUtf8(records.WholeText())), "K\xc3\xb6ln \xc3\xa9t\xc3\xa9");
}

TEST(StyleRunRecords, UnknownAttributesAreReportedAndChangeNothing) {
  AssertionWatcher watcher;
  StyleRunRecords records;
  Fill(records, {Plain("abcd")});
  records.SetAttribute(1, 2, StyleChange{6});
  bool mixed = true;
  EXPECT_FALSE(records.GetFlag(0, 4, kAttributeSize, &mixed));
  EXPECT_FALSE(mixed);
  EXPECT_EQ(Shape(records), "abcd:0+4");
  std::vector<std::string> reports = watcher.Reports();
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_NE(reports[0].find("Trying to set a range with an unknown attribute."), std::string::npos);
  EXPECT_NE(reports[1].find("Trying to get a boolean range on a non-boolean attribute"), std::string::npos);
}

}  // namespace
