/*
 * Checks the StyledText object of a styled text area: its runs, ranges and paragraphs are read
 * from the control and written back to it. Open makes a fresh window with the given text and keeps
 * its StyledText in text_; the tests then change either side and compare the runs as one line of
 * text from RunsOf. Changes of text are counted from the event log, and failures are read from the
 * last raised exception, both of which are emptied by reading. Later tests carry the formats
 * through RTF files and through printers that draw the area.
 */
#include <memory>

#include "core/exceptions/Raise.h"
#include "files/objects/FolderItem.h"
#include "files/objects/FolderItemTestSupport.h"
#include "graphics/drawing/GraphicsObject.h"
#include "graphics/pictures/Picture.h"
#include "pluginservices/PluginServices.h"
#include "support/AssertionWatcher.h"
#include "support/TestFolder.h"
#include "textedit/editcontrols/EditControls.h"
#include "textedit/editcontrols/EditFields.h"
#include "textedit/panes/RichEditLibrary.h"
#include "textedit/printing/ControlFormatter.h"
#include "textedit/printing/StyledTextPrinter.h"
#include "textedit/styled/StyledTextExports.h"
#include "textedit/styledata/StyledFiles.h"
#include "textedit/support/EditTestSupport.h"

QV_EXPORT void FolderItemOpenStyledEditField(RuntimeObject* item, RuntimeObject* editField);
QV_EXPORT void FolderItemSaveStyledEditField(RuntimeObject* item, RuntimeObject* editField);

namespace {

// A styled text area in points, so that sizes read back as given.
void StyledArea(RuntimeObject* control) {
  EditFields* f = EditFieldsOf(control);
  f->styled = f->multiLine = 1;
  EditTextUnitSetter(control, 0, kTextUnitPoints);
  editTextSizeSetter(control, 0, 12);
  editTextFontSetter(control, 0, Utf8("Arial").Record());
}

// Clears the exception as it answers, so a second call is false until something raises again. A
// test that wants the message must read it before calling this.
bool Raised(const char* className) {
  bool raised = LastRaisedException().count > 0 && std::string(LastRaisedException().className) == className;
  ClearLastRaisedException();
  return raised;
}

// Counts the changes since the log was last taken or cleared, because taking the lines empties it;
// lines of other events are dropped along with them.
int32_t TextChanges() {
  int32_t n = 0;
  for (const std::string& line : TakeLogLines()) n += line == "Edit TextChange";
  return n;
}

// A run the program made.
RuntimeObject* NewRun(const char* text, bool bold, float size, uint32_t color = 0, bool italic = false) {
  // The caller owns the new run and must unlock it, even after it has been inserted in a text.
  RuntimeObject* run = RuntimeNewObject(TheViewClasses().styleRun);
  StyleRunSetText(run, Utf8(text).Record());
  StyleRunSetFont(run, Utf8("Arial").Record());
  StyleRunBoldSetter(run, bold);
  StyleRunItalicSetter(run, italic);
  StyleRunSizeSetter(run, size);
  StyleRunTextColorSetter(run, static_cast<int32_t>(color));
  return run;
}

// The runs as "text" with "*" bold, "/" italic, "@size", "#colour" when not
// black, joined by "|".
std::string RunsOf(RuntimeObject* text) {
  std::string runs;
  for (int32_t i = 0; i < StyledTextRunCountGetter(text); ++i) {
    RuntimeObject* run = StyledTextRunGetter(text, i);
    // Each separator goes before a run, so the first has none; bold "bc" after "a" reads
    // "a@12|bc*@12". The size is cut to a whole number.
    runs += (i ? "|" : "") + Adopted(StyleRunGetText(run)) + (StyleRunBoldGetter(run) ? "*" : "") +
            (StyleRunItalicGetter(run) ? "/" : "") + "@" + std::to_string(int(StyleRunSizeGetter(run)));
    // Black is 0 and prints nothing. Other colours are padded to six digits, so blue gives
    // #0000FF.
    if (uint32_t color = static_cast<uint32_t>(StyleRunTextColorGetter(run))) {
      char hex[16];
      snprintf(hex, sizeof hex, "#%06X", color);
      runs += hex;
    }
    // The getter hands out a reference of its own for each run, which must be given back here.
    RuntimeUnlockObject(run);
  }
  return runs;
}

int32_t ParagraphAlignment(RuntimeObject* text, int32_t index) {
  RuntimeObject* paragraph = StyledTextParagraphGetter(text, index);
  int32_t alignment = ParagraphAlignmentGetter(paragraph);
  RuntimeUnlockObject(paragraph);
  return alignment;
}

class PaneStyledText : public EditTest {
 protected:
  void SetUp() override {
    EditTest::SetUp();
    ClearLastRaisedException();
  }
  // A test may call this more than once. The new window is built before the old one closes, and
  // the StyledText of the old one is released before the new one is fetched.
  void Open(const char* text, std::function<void(RuntimeObject*)> prepare = StyledArea) {
    window_ = std::make_unique<EditWindow>(TheViewClasses().testTextArea, std::move(prepare), 100);
    Pane()->SetText(Utf8(text));
    ReplaceCountedObject(&text_, nullptr);
    // The getter's reference is taken over as it is, with no further lock; ReplaceCountedObject
    // releases it later. It is nil when the area is not styled.
    text_ = StyledTextObjectGetter(window_->Control());
    // Drops the events of setting up, so that TextChanges counts only what the test itself causes.
    ClearLog();
  }
  void TearDown() override {
    ReplaceCountedObject(&text_, nullptr);
    window_.reset();
    // The chosen formatter holds for the whole process, so it is put back or the next test would
    // inherit it.
    ChooseBlockFormatter(BlockFormatterChoice::kAsk);
    EditTest::TearDown();
  }
  // Asks the window anew each time because Open replaces it; it must not be called once window_ is
  // reset.
  RichEditPane* Pane() const { return window_->Pane(); }
  std::unique_ptr<EditWindow> window_;
  RuntimeObject* text_ = nullptr;
  Watchdog watchdog_;
};

TEST_F(PaneStyledText, RunsFollowTheControlsFormatsAndAreCachedUntilAChange) {
  Open("");
  ASSERT_NE(text_, nullptr);
  EXPECT_EQ(StyledTextRunCountGetter(text_), 0) << "an empty area";
  Open("abcde");
  EXPECT_EQ(RunsOf(text_), "abcde@12");
  // This reference is held across the change below, to show that a run taken earlier outlives the
  // cache that gave it.
  RuntimeObject* first = StyledTextRunGetter(text_, 0);
  RuntimeObject* again = StyledTextRunGetter(text_, 0);
  EXPECT_EQ(first, again) << "the cached object itself";
  RuntimeUnlockObject(again);
  // The caret is put outside the range about to be formatted, so a selection left behind by the
  // formatting would show.
  Pane()->SetSelection(4, 4);
  // Ranges are a start and a length: 1 and 2 cover "bc", which splits the single run into three.
  StyledTextSetBold(text_, 1, 2, 1);
  EXPECT_EQ(RunsOf(text_), "a@12|bc*@12|de@12");
  EXPECT_EQ(Pane()->SelStart(), 4) << "the selection is given back";
  EXPECT_EQ(Adopted(StyleRunGetText(first)), "abcde") << "an old run stays valid, no longer describing the control";
  RuntimeUnlockObject(first);
  EXPECT_EQ(TextChanges(), 0);
}

TEST_F(PaneStyledText, RangesReadAndFormatTheControl) {
  Open("abcdef");
  StyledTextSetSize(text_, 0, 2, 10.5f);
  StyledTextSetColor(text_, 2, 2, 0xFF0000);
  StyledTextSetItalic(text_, 4, 2, 1);
  StyledTextSetFont(text_, 4, 2, Utf8("Times New Roman").Record());
  EXPECT_FLOAT_EQ(StyledTextGetSize(text_, 0, 2), 10.5f);
  EXPECT_EQ(RunsOf(text_), "ab@10|cd@12#FF0000|ef/@12") << "run sizes are whole numbers";
  EXPECT_EQ(StyledTextGetColor(text_, 2, 1), 0xFF0000u);
  Pane()->SetSelection(2, 3);
  // StyledText colours are 0xRRGGBB, so 0xFF0000 is red, while a Windows COLORREF of the same red
  // is 0x0000FF; the value is turned round on the way.
  EXPECT_EQ(Pane()->SelTextColor(), RGB(255, 0, 0)) << "the control keeps red in the low byte";
  // Start 3 and length 2 cover d and e, of which only e is italic and in the other face.
  EXPECT_FALSE(StyledTextGetItalic(text_, 3, 2)) << "partly italic reads false over the control";
  EXPECT_TRUE(StyledTextGetItalic(text_, 4, 2));
  EXPECT_EQ(Adopted(StyledTextGetFont(text_, 4, 1)), "Times New Roman");
  EXPECT_EQ(Adopted(StyledTextGetFont(text_, 3, 2)), "") << "mixed faces";
}

TEST_F(PaneStyledText, RunsGoInAtTheirIndexWithTheirOwnAttributesAndOneTextChange) {
  Open("aaabbb");
  StyledTextSetBold(text_, 3, 3, 1);
  ASSERT_EQ(StyledTextRunCountGetter(text_), 2);
  RuntimeObject* run = NewRun("XY", false, 20, 0x0000FF, true);
  // Index 1 counts runs, not characters: the text goes in at character 3, where the bold run
  // begins.
  InsertStyledTextRun(text_, run, 1);
  EXPECT_EQ(TextChanges(), 1);
  EXPECT_EQ(RunsOf(text_), "aaa@12|XY/@20#0000FF|bbb*@12");
  // The same run object is added twice and shows up as two separate runs, so the text takes its
  // content rather than the object.
  AppendStyledTextRun(text_, run);
  EXPECT_EQ(RunsOf(text_), "aaa@12|XY/@20#0000FF|bbb*@12|XY/@20#0000FF");
  RemoveStyledTextRun(text_, 0);
  // One change for the append and one for the removal, since the count above emptied the log.
  EXPECT_EQ(TextChanges(), 2);
  EXPECT_EQ(BytesOf(Pane()->GetText(kEncodingUTF8)), "XYbbbXY");
  RuntimeObject* range = TextRangeGetter(text_, 1);
  // With XY, bbb and XY left, run 1 starts after two characters and is three long.
  EXPECT_EQ(ValueObjectWord(range), 2);
  EXPECT_EQ(RangeLengthGetter(range), 3);
  RuntimeUnlockObject(range);
  RuntimeUnlockObject(run);
}

TEST_F(PaneStyledText, IndexesOutsideTheRunsAndNilRunsRaiseAndChangeNothing) {
  Open("ab");
  StyledTextSetBold(text_, 1, 1, 1);
  RuntimeObject* run = NewRun("x", false, 12);
  struct Case {
    // The text has runs 0 and 1, so 2 is the first bad index for reading or removing, while an
    // insertion still accepts 2 as the end and fails from 3.
    const char* what;
    std::function<void()> call;
    const char* exception;
  } cases[] = {
      {"Run(-1)", [&] { EXPECT_EQ(StyledTextRunGetter(text_, -1), nullptr); }, "OutOfBoundsException"},
      {"Run(2)", [&] { EXPECT_EQ(StyledTextRunGetter(text_, 2), nullptr); }, "OutOfBoundsException"},
      {"RangeOfRun(2)", [&] { EXPECT_EQ(TextRangeGetter(text_, 2), nullptr); }, "OutOfBoundsException"},
      {"RemoveRun(2)", [&] { RemoveStyledTextRun(text_, 2); }, "OutOfBoundsException"},
      {"InsertRun(3)", [&] { InsertStyledTextRun(text_, run, 3); }, "OutOfBoundsException"},
      {"InsertRun(-1)", [&] { InsertStyledTextRun(text_, run, -1); }, "OutOfBoundsException"},
      {"InsertRun(nil)", [&] { InsertStyledTextRun(text_, nullptr, 0); }, "NilObjectException"},
      {"AppendRun(nil)", [&] { AppendStyledTextRun(text_, nullptr); }, "NilObjectException"},
  };
  for (const Case& c : cases) {
    c.call();
    EXPECT_TRUE(Raised(c.exception)) << c.what;
    // Compared after each case, so a call that raised but had already altered the text is caught
    // at its own name.
    EXPECT_EQ(RunsOf(text_), "a@12|b*@12") << c.what;
  }
  InsertStyledTextRun(text_, run, 2);
  EXPECT_EQ(RunsOf(text_), "a@12|b*@12|x@12") << "the count appends";
  RuntimeUnlockObject(run);
}

TEST_F(PaneStyledText, SettingTheTextFiresATextChangePerRemovalAndOneForTheAppend) {
  Open("abc");
  StyledTextSetBold(text_, 1, 1, 1);
  StyledTextSetter(text_, Utf8("new").Record());
  // Bold on b makes three runs, so the old text goes in three removals and the new text comes in
  // one append: 3 + 1 = 4.
  EXPECT_EQ(TextChanges(), 4);
  EXPECT_EQ(RunsOf(text_), "new@12");
}

TEST_F(PaneStyledText, ACharacterOutsideTheBmpIsOneCharacterOfItsRun) {
  Open("a\xF0\x9F\x98\x80" "bc");
  // The emoji takes two UTF-16 units in the control but counts as one character here, so start 1
  // and length 2 cover it and b.
  StyledTextSetBold(text_, 1, 2, 1);
  EXPECT_EQ(RunsOf(text_), "a@12|\xF0\x9F\x98\x80" "b*@12|c@12");
  RuntimeObject* range = TextRangeGetter(text_, 2);
  // The run of c starts at 3, after a, the emoji and b; counted in UTF-16 units it would be 4.
  EXPECT_EQ(ValueObjectWord(range), 3);
  RuntimeUnlockObject(range);
  EXPECT_TRUE(StyledTextGetBold(text_, 2, 1));
  EXPECT_FALSE(StyledTextGetBold(text_, 3, 1));
}

TEST_F(PaneStyledText, ParagraphAlignmentsAreTheControlsOwn) {
  Open("one\rtwo");
  StyledTextSetAlignment(text_, 1, 3);
  EXPECT_EQ(ParagraphAlignment(text_, 1), 3);
  Pane()->SetRangeAlignment(0, 1, 2);
  EXPECT_EQ(Pane()->GetRangeAlignment(0, 1), 2);
  // The seven characters span both paragraphs, the first now aligned 2 and the second 3.
  int32_t mixed = Pane()->GetRangeAlignment(0, 7);
  EXPECT_TRUE(mixed >= 0 && mixed <= 3) << "the control's answer for a mixed range, not -1: " << mixed;
}

TEST_F(PaneStyledText, ThePropertyTakesCopiesOfRunsAndAlignmentsOnlyOnStyledAreas) {
  RuntimeObject* given = RuntimeNewObject(TheViewClasses().styledText);
  StyledTextSetter(given, Utf8("Hello ").Record());
  RuntimeObject* bold = NewRun("World", true, 14, 0x00FF00);
  AppendStyledTextRun(given, bold);
  // The text no longer needs the caller's reference to the run, which is given back before the
  // text is used.
  RuntimeUnlockObject(bold);
  StyledTextSetAlignment(given, 0, 2);
  Open("old");
  StyledTextObjectSetter(window_->Control(), 0, given);
  RuntimeObject* now = StyledTextObjectGetter(window_->Control());
  // The setter copies the content into the area's own StyledText, so the getter answers a
  // different object from the one given.
  EXPECT_NE(now, given);
  EXPECT_EQ(RunsOf(now), "Hello @12|World*@14#00FF00");
  EXPECT_EQ(ParagraphAlignment(now, 0), 2);
  RuntimeUnlockObject(now);

  Open("plain", [](RuntimeObject* control) { EditFieldsOf(control)->multiLine = 1; });
  EXPECT_EQ(text_, nullptr) << "a field that is not Styled has no StyledText";
  // Setting the property on a field that is not styled is ignored: the getter still answers nil
  // and the text stays.
  StyledTextObjectSetter(window_->Control(), 0, given);
  EXPECT_EQ(StyledTextObjectGetter(window_->Control()), nullptr);
  EXPECT_EQ(BytesOf(Pane()->GetText(kEncodingUTF8)), "plain");
  RuntimeUnlockObject(given);
}

TEST_F(PaneStyledText, AfterTheAreaClosesItsStyledTextAnswersNeutralValues) {
  Open("abc");
  StyledTextSetBold(text_, 0, 1, 1);
  // Closes the window while text_ still holds its reference, so the object outlives the control it
  // reads from.
  window_.reset();
  EXPECT_EQ(StyledTextRunCountGetter(text_), 0);
  EXPECT_FALSE(StyledTextGetBold(text_, 0, 1));
  EXPECT_EQ(Adopted(StyledTextGetter(text_)), "");
  // Nothing is left to compare after this; the call only has to return without touching the closed
  // control.
  StyledTextSetBold(text_, 0, 1, 1);
}

TEST_F(PaneStyledText, RtfKeepsRunsAndAlignmentsThroughFolderItems) {
  TestFolderItemClasses();
  TestFolder folder;
  Open("bold small\rred");
  StyledTextSetBold(text_, 0, 4, 1);
  // In "bold small" and "red" the word small starts at 5; the return is character 10, so red
  // starts at 11.
  StyledTextSetSize(text_, 5, 5, 9);
  StyledTextSetColor(text_, 11, 3, 0xFF0000);
  StyledTextSetAlignment(text_, 1, 3);
  std::string runs = RunsOf(text_);
  RuntimeObject* item = NewFolderItemForPath(Utf8(folder.Utf8(L"runs.rtf")), 0, false);
  FolderItemSaveStyledEditField(item, window_->Control());
  // Declared outside the block so that its reference is released after the window it belongs to
  // has closed.
  RuntimeObject* other = nullptr;
  {
    EditWindow to(TheViewClasses().testTextArea, StyledArea, 100);
    FolderItemOpenStyledEditField(item, to.Control());
    other = StyledTextObjectGetter(to.Control());
    EXPECT_EQ(RunsOf(other), runs);
    EXPECT_EQ(ParagraphAlignment(other, 1), 3);
    RuntimeObject* missing = NewFolderItemForPath(Utf8(folder.Utf8(L"none.rtf")), 0, false);
    FolderItemOpenStyledEditField(missing, to.Control());
    EXPECT_EQ(RunsOf(other), runs) << "a missing file leaves the text";
    RuntimeUnlockObject(missing);
  }
  RuntimeUnlockObject(other);
  RuntimeUnlockObject(item);
}

TEST_F(PaneStyledText, PrintersDrawTheAreaAndForgetItWhenItGoes) {
  // With both arguments nil it is the graphics that is reported, and the message is read before
  // Raised clears it.
  EXPECT_EQ(editStyleTextPrinter(nullptr, nullptr, 100), nullptr);
  EXPECT_STREQ(LastRaisedException().message, "Graphics cannot be Nil");
  EXPECT_TRUE(Raised("NilObjectException"));
  // Fixes the formatter, so the drawing does not depend on what the installed RichEdit can lay
  // out.
  ChooseBlockFormatter(BlockFormatterChoice::kStandIn);
  Open("red words");
  StyledTextSetColor(text_, 0, 9, 0xFF0000);
  RuntimeObject* picture = newPicture(200, 60, 32);
  RuntimeObject* graphics = pictureGraphicsGetter(picture);
  // The picture is filled with white first, so that red pixels can come only from the text.
  graphicsForeColorSetter(graphics, 0xFFFFFF);
  RuntimeGraphicsFillRect(graphics, 0, 0, 200, 60);
  RuntimeObject* printer = editStyleTextPrinter(window_->Control(), graphics, 180);
  ASSERT_NE(printer, nullptr);
  styledPrinterDrawBlock(printer, 10, 10, 40);
  EXPECT_TRUE(styledPrinterEOF(printer));
  // Only pixels of exactly 0xFF0000 count, after the top byte is masked off; blended edges of
  // letters do not, so the test asks for a modest number.
  int32_t red = 0;
  for (int32_t y = 0; y < 60; ++y)
    for (int32_t x = 0; x < 200; ++x) red += (graphicsPixelGetter(graphics, x, y) & 0xFFFFFF) == 0xFF0000;
  EXPECT_GT(red, 20);
  window_.reset();
  {
    // Drawing after the area has closed reports a failed assertion; the watcher collects it for
    // the check below.
    AssertionWatcher watcher;
    styledPrinterDrawBlock(printer, 10, 10, 40);
    std::vector<std::string> reports = watcher.Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("obj->mEditControl"), std::string::npos);
  }
  RuntimeUnlockObject(printer);
  RuntimeUnlockObject(graphics);
  RuntimeUnlockObject(picture);
}

TEST_F(PaneStyledText, TheProbeSettlesOnOneFormatterForTheProcess) {
  ChooseBlockFormatter(BlockFormatterChoice::kAsk);
  bool formats = ControlFormatsBlocks(RichEditClassName());
  // Asking once settles the choice, so after the probe it is one of the two formatters and no
  // longer kAsk.
  EXPECT_EQ(ChosenBlockFormatter(), formats ? BlockFormatterChoice::kControl : BlockFormatterChoice::kStandIn);
  if (!formats) GTEST_SKIP() << "Wine's RichEdit lays out nothing of a range (EM_FORMATRANGE is a stub)";
  Open("abc");
  RuntimeObject* picture = newPicture(100, 40, 32);
  RuntimeObject* graphics = pictureGraphicsGetter(picture);
  RuntimeObject* printer = editStyleTextPrinter(window_->Control(), graphics, 90);
  styledPrinterDrawBlock(printer, 0, 0, 40);
  EXPECT_TRUE(styledPrinterEOF(printer));
  RuntimeUnlockObject(printer);
  RuntimeUnlockObject(graphics);
  RuntimeUnlockObject(picture);
}

}  // namespace
