/*
 * Drives the exported StyledText, StyleRun, paragraph and range functions as a program would,
 * through runtime objects and string records. The fixture makes one StyledText for each test, and
 * its helpers build runs, spell the runs out as a string and check the last raised exception.
 * Objects the getters return belong to the test, which unlocks each of them. The tests cover
 * splitting and merging of runs, reads over mixed ranges, paragraph alignment, copying of runs,
 * and what nil objects and bad indexes give.
 */
#include "textedit/styled/StyledTextExports.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/exceptions/Raise.h"
#include "pluginservices/PluginServices.h"
#include "support/AssertionWatcher.h"
#include "support/CaseName.h"
#include "support/ViewClasses.h"
#include "textedit/styled/StyledTextBaseImp.h"
#include "textedit/styled/StyledTextObjects.h"

namespace {

// Adopts the record a getter returned, so the caller must not use that record again; the bytes are
// copied out before the local string goes.
std::string Take(StringRecord* record) {
  MORVstring s = MORVstring::Adopt(record);
  return std::string(reinterpret_cast<const char*>(s.DataPtr()), s.ByteLength());
}

class StyledTextTest : public testing::Test {
 protected:
  void SetUp() override {
    TheViewClasses();
    text_ = RuntimeNewObject(TheViewClasses().styledText);
    // The record of the last exception outlives a single test, so a leftover one would otherwise
    // answer the first Raised call.
    ClearLastRaisedException();
  }
  void TearDown() override { RuntimeUnlockObject(text_); }

  // A run the program made, with the given text and attributes.
  static RuntimeObject* NewRun(const char* text, bool bold = false, float size = 0, uint32_t color = 0,
                               const char* font = nullptr) {
    RuntimeObject* run = RuntimeNewObject(TheViewClasses().styleRun);
    StyleRunSetText(run, Text(text).Record());
    // Without a font name the setter is not called at all, which keeps "no font" apart from a font
    // with an empty name.
    if (font) StyleRunSetFont(run, Text(font).Record());
    StyleRunBoldSetter(run, bold);
    StyleRunSizeSetter(run, size);
    StyleRunTextColorSetter(run, static_cast<int32_t>(color));
    return run;
  }
  // Uses up the caller's reference: the run is unlocked here and must not be touched afterwards. A
  // test that still needs its run calls AppendStyledTextRun itself.
  void Append(RuntimeObject* run) {
    AppendStyledTextRun(text_, run);
    RuntimeUnlockObject(run);
  }
  void SetText(const char* value) { StyledTextSetter(text_, Text(value).Record()); }

  // The runs as "text" with "*" for bold, joined by "|".
  std::string Runs() {
    std::string runs;
    for (int32_t i = 0; i < StyledTextRunCountGetter(text_); ++i) {
      RuntimeObject* run = StyledTextRunGetter(text_, i);
      runs += (i ? "|" : "") + Take(StyleRunGetText(run)) + (StyleRunBoldGetter(run) ? "*" : "");
      RuntimeUnlockObject(run);
    }
    return runs;
  }
  // Clears the exception whatever the answer, so each call judges only what was raised since the
  // one before, and asking twice about one exception gives false the second time. The count is
  // tested first, so the class name is read only when there is one.
  bool Raised(const char* className) {
    bool raised = LastRaisedException().count > 0 && std::string(LastRaisedException().className) == className;
    ClearLastRaisedException();
    return raised;
  }

  RuntimeObject* text_ = nullptr;
};

TEST_F(StyledTextTest, StartsWithOneEmptyRunAndTheTextBecomesOneDefaultRun) {
  EXPECT_EQ(StyledTextRunCountGetter(text_), 1);
  // An empty text is answered as a null record, not as a record of length 0.
  EXPECT_EQ(StyledTextGetter(text_), nullptr);
  // Two runs of different style, so that setting the text has to remove both the extra run and the
  // attributes.
  Append(NewRun("old", true, 12, 0xFF, "Arial"));
  Append(NewRun("er"));
  SetText("K\xc3\xb6ln");
  ASSERT_EQ(StyledTextRunCountGetter(text_), 1);
  RuntimeObject* run = StyledTextRunGetter(text_, 0);
  EXPECT_EQ(Take(StyleRunGetText(run)), "K\xc3\xb6ln");
  EXPECT_EQ(StyleRunGetFont(run), nullptr);
  EXPECT_FALSE(StyleRunBoldGetter(run));
  EXPECT_EQ(StyleRunSizeGetter(run), 0.0f);
  EXPECT_EQ(StyleRunTextColorGetter(run), 0);
  RuntimeUnlockObject(run);
  EXPECT_EQ(Take(StyledTextGetter(text_)), "K\xc3\xb6ln");
}

TEST_F(StyledTextTest, BoldSplitsARunRepeatsNothingAndMergesOnTheNextRead) {
  SetText("abcd");
  StyledTextSetBold(text_, 1, 2, 1);
  EXPECT_EQ(Runs(), "a|bc*|d");
  StyledTextSetBold(text_, 1, 2, 1);
  EXPECT_EQ(Runs(), "a|bc*|d");
  // "d" now has the same attributes as "bc", so the two are one run when the count is next read.
  StyledTextSetBold(text_, 3, 1, 1);
  EXPECT_EQ(Runs(), "a|bcd*");
  // Only 1 is true, as compiled code passes it.
  StyledTextSetBold(text_, 0, 4, 2);
  EXPECT_EQ(Runs(), "abcd");
}

// "ab" bold, 10 points, red, Arial; "cd" plain, 12 points, blue, Times; "ef"
// as "cd" in "TIMES".
struct MixedCase {
  const char* name;
  int32_t start, length;
  bool bold;
  // -1 stands for sizes that differ within the range, 0 for a range that is not valid.
  double size;
  uint32_t color;
  const char* font;
};

// StyledTextTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class MixedReads : public StyledTextTest, public testing::WithParamInterface<MixedCase> {};

TEST_P(MixedReads, AnswerTheCommonValueOrTheMixedOne) {
  Append(NewRun("ab", true, 10, 0xFF0000, "Arial"));
  Append(NewRun("cd", false, 12, 0x0000FF, "Times"));
  Append(NewRun("ef", false, 12, 0x0000FF, "TIMES"));
  const MixedCase& c = GetParam();
  EXPECT_EQ(StyledTextGetBold(text_, c.start, c.length), c.bold);
  EXPECT_EQ(StyledTextGetSize(text_, c.start, c.length), c.size);
  EXPECT_EQ(StyledTextGetColor(text_, c.start, c.length), c.color);
  EXPECT_EQ(Take(StyledTextGetFont(text_, c.start, c.length)), c.font);
}

// Bold is true as soon as one run in the range is bold, while size, colour and font need
// agreement. Range 1+2 holds "b" and "c": bold gives true, sizes 10 and 12 give -1, the colours
// give 0xFFFFFFFF and the fonts an empty name. Font names are compared without case, and the
// spelling of the first run is returned.
INSTANTIATE_TEST_SUITE_P(Table, MixedReads,
                         testing::Values(MixedCase{"bold run", 0, 2, true, 10, 0xFF0000, "Arial"},
                                         MixedCase{"partly bold", 1, 2, true, -1, 0xFFFFFFFF, ""},
                                         MixedCase{"fonts differing in case only", 2, 4, false, 12, 0xFF, "Times"},
                                         MixedCase{"whole text", 0, 6, true, -1, 0xFFFFFFFF, ""},
                                         MixedCase{"negative range", -1, 3, false, 0, 0, ""}),
                         CaseName());

TEST_F(StyledTextTest, RangesBeyondTheTextChangeNothingAndPastTheEndOnlyItsCharacters) {
  SetText("abcd");
  // Position 4 is just behind the last character, so even the nearest start past the text must not
  // split off or change a run.
  StyledTextSetSize(text_, 4, 2, 20);
  StyledTextSetColor(text_, 9, 1, 0xFF);
  StyledTextSetFont(text_, 5, 1, Text("Arial").Record());
  EXPECT_EQ(StyledTextRunCountGetter(text_), 1);
  // Only positions 2 and 3 exist, so the length of 10 is cut to 2 and the text becomes "ab" and
  // "cd".
  StyledTextSetItalic(text_, 2, 10, 1);
  EXPECT_EQ(StyledTextRunCountGetter(text_), 2);
  EXPECT_TRUE(StyledTextGetItalic(text_, 2, 2));
  EXPECT_FALSE(StyledTextGetItalic(text_, 0, 2));
  EXPECT_EQ(Take(StyledTextGetter(text_)), "abcd");
}

TEST_F(StyledTextTest, ParagraphsCarryTheAlignmentOfTheirRuns) {
  // The line ends are at 2, 3 and 6, so the paragraphs are 0 to 2, 4 to 6 and 7 to 9, and the
  // empty line is not counted. Making "c" bold leaves the runs "ab\r\r", "c" and "d\ref".
  SetText("ab\r\rcd\ref");
  StyledTextSetBold(text_, 4, 1, 1);  // "c" bold: paragraph 1 spans three runs
  EXPECT_EQ(StyledTextParagraphCountGetter(text_), 3);
  StyledTextSetAlignment(text_, 1, 2);
  RuntimeObject* paragraph = StyledTextParagraphGetter(text_, 1);
  EXPECT_EQ(ValueObjectWord(paragraph), 4u);  // RangeStartPosGetter
  EXPECT_EQ(RangeLengthGetter(paragraph), 2);
  EXPECT_EQ(RangeEndPosGetter(paragraph), 6);
  EXPECT_EQ(ParagraphAlignmentGetter(paragraph), 2);
  // The end is worked out from start and length at each read: 1 + 3 gives 4.
  RangeStartPosSetter(paragraph, 1);
  RangeLengthSetter(paragraph, 3);
  EXPECT_EQ(RangeEndPosGetter(paragraph), 4);
  RuntimeUnlockObject(paragraph);
  // Every run touching the paragraph took the code, the last one reaching
  // into paragraph 2; the pieces of a later split start at 0.
  paragraph = StyledTextParagraphGetter(text_, 9);
  // Index 9 is past the last paragraph and gives the last one, which starts at 7.
  EXPECT_EQ(ValueObjectWord(paragraph), 7u);
  EXPECT_EQ(ParagraphAlignmentGetter(paragraph), 2);
  RuntimeUnlockObject(paragraph);
  // Splits "d\ref" into "d\re" and "f", and both pieces lose the alignment that the whole run had.
  StyledTextSetItalic(text_, 8, 1, 1);
  paragraph = StyledTextParagraphGetter(text_, 2);
  EXPECT_EQ(ParagraphAlignmentGetter(paragraph), 0);
  RuntimeUnlockObject(paragraph);
  paragraph = StyledTextParagraphGetter(text_, 1);
  // The run "c" was not split and still has 2, which is the answer for the paragraph although its
  // "d" now lies in a piece with 0.
  EXPECT_EQ(ParagraphAlignmentGetter(paragraph), 2);
  RuntimeUnlockObject(paragraph);
  SetText("");
  EXPECT_EQ(StyledTextParagraphCountGetter(text_), 0);
  // With no paragraph at all there is no last one to fall back on, so the result is null.
  EXPECT_EQ(StyledTextParagraphGetter(text_, 0), nullptr);
}

TEST_F(StyledTextTest, RunsGoInAndOutAsCopies) {
  RuntimeObject* mine = NewRun("ab", true);
  // Calls the export directly because Append would unlock the run, which is changed and inserted
  // again below.
  AppendStyledTextRun(text_, mine);
  StyleRunSetText(mine, Text("changed").Record());
  StyleRunBoldSetter(mine, 0);
  RuntimeObject* copy = StyledTextRunGetter(text_, 0);
  EXPECT_NE(copy, mine);
  StyleRunSetText(copy, Text("also changed").Record());
  RuntimeUnlockObject(copy);
  EXPECT_EQ(Runs(), "ab*");
  // Index 1 is after the run appended, whatever the StyledText began with.
  InsertStyledTextRun(text_, mine, 1);
  RuntimeUnlockObject(mine);
  EXPECT_EQ(Runs(), "ab*|changed");
  RuntimeObject* range = TextRangeGetter(text_, 1);
  // "ab" takes positions 0 and 1, so "changed" starts at 2 with its seven characters.
  EXPECT_EQ(ValueObjectWord(range), 2u);
  EXPECT_EQ(RangeLengthGetter(range), 7);
  RuntimeUnlockObject(range);
  RemoveStyledTextRun(text_, 0);
  EXPECT_EQ(Runs(), "changed");
}

TEST_F(StyledTextTest, NilRunsAndIndexesOutsideTheRunsRaiseAndChangeNothing) {
  SetText("abcd");
  // Leaves two runs, "ab" and "cd". Reading and removing accept indexes 0 and 1; inserting also
  // accepts 2, which appends.
  StyledTextSetBold(text_, 2, 2, 1);
  InsertStyledTextRun(text_, nullptr, 0);
  EXPECT_TRUE(Raised("NilObjectException"));
  AppendStyledTextRun(text_, nullptr);
  EXPECT_TRUE(Raised("NilObjectException"));
  RuntimeObject* run = NewRun("x");
  // Getters must return null besides raising, so their lambdas check that; the others have no
  // result and return true. They capture by reference, so the run must stay locked until the loop
  // has ended.
  const std::vector<std::pair<const char*, std::function<bool()>>> calls = {
      {"Run -1", [&] { return StyledTextRunGetter(text_, -1) == nullptr; }},
      {"Run 2", [&] { return StyledTextRunGetter(text_, 2) == nullptr; }},
      {"Range 2", [&] { return TextRangeGetter(text_, 2) == nullptr; }},
      {"Range -1", [&] { return TextRangeGetter(text_, -1) == nullptr; }},
      {"Insert 3", [&] { InsertStyledTextRun(text_, run, 3); return true; }},
      {"Insert -1", [&] { InsertStyledTextRun(text_, run, -1); return true; }},
      {"Remove 2", [&] { RemoveStyledTextRun(text_, 2); return true; }},
  };
  for (const auto& [name, call] : calls) {
    EXPECT_TRUE(call()) << name;
    EXPECT_TRUE(Raised("OutOfBoundsException")) << name;
  }
  EXPECT_EQ(Runs(), "ab|cd*");
  InsertStyledTextRun(text_, run, 2);
  EXPECT_FALSE(Raised("OutOfBoundsException"));
  EXPECT_EQ(Runs(), "ab|cd*|x");
  RuntimeUnlockObject(run);
}

TEST_F(StyledTextTest, NilObjectsAreReportedAndAnswerNeutralValues) {
  // Has to exist before the first nil call, since the reports are counted and matched by position.
  AssertionWatcher watcher;
  EXPECT_EQ(StyledTextRunCountGetter(nullptr), 0);
  EXPECT_FALSE(StyledTextGetBold(nullptr, 0, 1));
  StyledTextSetter(nullptr, Text("x").Record());
  EXPECT_EQ(StyleRunGetText(nullptr), nullptr);
  EXPECT_EQ(RangeEndPosGetter(nullptr), 0);
  StyledTextClassFinalizer(nullptr);
  // The one-field accessors share bodies that answer nil quietly.
  EXPECT_EQ(StyleRunTextColorGetter(nullptr), 0);
  EXPECT_EQ(RangeLengthGetter(nullptr), 0);
  std::vector<std::string> reports = watcher.Reports();
  // Stops the test on another count, because the loop below uses the report's index to read the
  // six conditions.
  ASSERT_EQ(reports.size(), 6u);
  // In the order of the first six calls above; moving a call means moving its entry.
  const char* conditions[] = {"std", "std", "std", "srd", "data", "obj"};
  for (size_t i = 0; i < reports.size(); ++i) {
    EXPECT_NE(reports[i].find("Common\\QVStyledText"), std::string::npos) << reports[i];
    EXPECT_NE(reports[i].find(conditions[i]), std::string::npos) << reports[i];
  }
}

TEST_F(StyledTextTest, AnObjectOverAnotherInterfaceLeavesItAndAnswersNeutralValuesWithoutIt) {
  StyledTextBaseImp pane;
  // The pane is a local of the test and is declared first, so it outlives the object that works on
  // it.
  RuntimeObject* over = NewStyledTextOver(&pane);
  StyledTextSetter(over, Text("shown").Record());
  // Detach gives up the temporary string's record, which Take then adopts.
  EXPECT_EQ(Take(pane.WholeText().Detach()), "shown");
  StyledTextDropImp(over);
  EXPECT_EQ(StyledTextRunCountGetter(over), 0);
  EXPECT_EQ(StyledTextGetter(over), nullptr);
  RuntimeUnlockObject(over);
  // Dropping the interface and unlocking the object leave the pane usable, with its one run.
  EXPECT_EQ(pane.RunCount(), 1);
}

}  // namespace
