/*
 * Drives real edit controls with a mask set and checks their text, caret and logged events. Text
 * is put in through the setter, characters are sent to the pane's window as WM_CHAR, and the
 * outcome is read back through the control's getters and the script log that the test class's
 * handlers fill. Because that log is shared, tests clear it just before the step they measure. The
 * cases cover typing, setting a mask over existing text, deleting and cutting, a refusal without a
 * handler, the reserved tilde, and the order of events for one typed character.
 */
#include "core/exceptions/Raise.h"
#include "strings/numbers/LocaleSeparators.h"
#include "support/CaseName.h"
#include "support/ClipboardTurn.h"
#include "textedit/editcontrols/EditControls.h"
#include "textedit/support/EditTestSupport.h"

namespace {

// SendMessageW returns after the window has handled the character, so each one meets the text its
// predecessor left. The low word of the last argument is a repeat count of one.
void Type(RuntimeObject* control, const std::wstring& text) {
  for (wchar_t c : text) SendMessageW(EditPaneOf(control)->Window(), WM_CHAR, c, 0x00010001);
}

std::string TextOf(RuntimeObject* control) { return Adopted(editTextGetter(control)); }

// Rows that expect a date separator ask for the one the control will use, so they hold under
// whatever locale the machine has. The separators not wanted are passed as null.
std::string DateSeparator() {
  MORVstring date;
  GetLocaleSeparators(nullptr, nullptr, &date, nullptr);
  return BytesOf(date);
}

// Keeps the ValidationError lines in their logged order, each ended by a newline, so that key and
// selection events don't matter to the typing table.
std::string Refusals() {
  std::string lines;
  for (const std::string& line : Script().log)
    if (line.find("ValidationError") != std::string::npos) lines += line + "\n";
  return lines;
}

// Typing into a field with a mask: the text and caret it ends with, and the
// ValidationError lines (the control's handler logs them).
struct TypedCase {
  const char* name;
  const char* mask;
  const char* before;  // the field's text before the mask is set
  std::wstring typed;
  std::string text;
  // Counted in characters, not bytes: the accented literal followed by "4" is three bytes of UTF-8
  // but leaves the caret at 2.
  int32_t caret;
  std::string log;
};

class TypingThroughAMask : public EditTest, public testing::WithParamInterface<TypedCase> {};

TEST_P(TypingThroughAMask, TheFieldTakesWhatFitsOrHearsOfTheRefusal) {
  const TypedCase& c = GetParam();
  Watchdog watchdog;
  EditWindow w(TheViewClasses().testEditField, [&](RuntimeObject* control) {
    editTextSetter(control, 0, Utf8(c.before).Record());
  });
  // The position lies far past every text in the table, so the control puts the caret at the end,
  // where typing continues the text.
  w.Pane()->SetSelection(100, 100);
  // Cleared before the mask is set, not after, because setting a mask can itself refuse the text:
  // "12" under "(###" must log its refusal here.
  ClearLog();
  EditMaskSetter(w.Control(), 0, Utf8(c.mask).Record());
  Type(w.Control(), c.typed);
  EXPECT_EQ(TextOf(w.Control()), c.text);
  EXPECT_EQ(editSelStartGetter(w.Control()), c.caret);
  EXPECT_EQ(editSelLengthGetter(w.Control()), 0);
  EXPECT_EQ(Refusals(), c.log);
}

// The number in a log line is the 1-based place where the match stopped: "12x" under "###" fails
// at 3. A refused character never enters the text, so later ones are tried without it. With the
// mask "\#" the field shows "#" at once; typing "1" tries "#1" and typing "#" tries "##", and both
// stop at 2.
INSTANTIATE_TEST_SUITE_P(
    Table, TypingThroughAMask,
    testing::Values(
        TypedCase{"DigitsRefuseALetter", "###", "", L"a", "", 0, "Edit ValidationError a 1\n"},
        TypedCase{"DigitsTakeDigits", "###", "", L"12", "12", 2, ""},
        TypedCase{"RefusalNamesWhereTheMatchStopped", "###", "", L"12x", "12", 2, "Edit ValidationError 12x 3\n"},
        TypedCase{"LiteralFirstThenDigits", "(###", "", L"12", "(12", 3, ""},
        TypedCase{"UpperCase", ">???", "", L"abc", "ABC", 3, ""},
        TypedCase{"DateSeparatorAfterTwoDigits", "##/##", "", L"12", "12" + DateSeparator(),
                  static_cast<int32_t>(2 + DateSeparator().size()), ""},
        TypedCase{"EscapedHashIsALiteralShownAtOnce", "\\#", "", L"1#", "#", 1,
                  "Edit ValidationError #1 2\nEdit ValidationError ## 2\n"},
        TypedCase{"OptionalDigitThenDigitRefusesALetter", "9#", "", L"a", "", 0, "Edit ValidationError a 1\n"},
        TypedCase{"LongerThanTheMask", "##", "", L"123", "12", 2, "Edit ValidationError 123 3\n"},
        TypedCase{"AccentedLiteralCountsAsOneCharacter", "\xC3\xA9##", "", L"4", "\xC3\xA9" "4", 2, ""},
        TypedCase{"SettingTheMaskKeepsATextThatDiffersOnlyInCase", ">???", "abc", L"", "abc", 3, ""},
        TypedCase{"SettingTheMaskFiltersTheText", "(###", "12", L"", "12", 2, "Edit ValidationError 12 1\n"}),
    CaseName());

// Literals are added when the mask is set on an empty field, but not when a field that already has
// its mask is emptied. After the emptying, "7" is therefore tried alone and stops at place 1,
// where the mask wants "(".
TEST_F(EditTest, TheLiteralFirstMaskShowsItsLiteralAndThenRefusesOneTypedIntoTheEmptyField) {
  Watchdog watchdog;
  EditWindow w(TheViewClasses().testEditField);
  Type(w.Control(), L"7");
  EXPECT_EQ(TextOf(w.Control()), "7") << "no mask yet: nothing is filtered";
  editTextSetter(w.Control(), 0, nullptr);
  EditMaskSetter(w.Control(), 0, Utf8("(###").Record());
  EXPECT_EQ(TextOf(w.Control()), "(");
  EXPECT_EQ(editSelStartGetter(w.Control()), 1);
  editTextSetter(w.Control(), 0, nullptr);
  ClearLog();
  Type(w.Control(), L"7");
  EXPECT_EQ(TextOf(w.Control()), "");
  EXPECT_EQ(LogText(), "Edit KeyDown 7\nEdit ValidationError 7 1\n");
}

// Typing "12" under this mask would add the separator, so a filter that treated a deletion like
// typing would put it straight back and it could not be removed. The clipboard is held for the
// whole test because Cut writes to it and other processes share it.
TEST_F(EditTest, DeletingDoesNotBringBackTheLiteralsAfterIt) {
  ClipboardTurn turn;
  ASSERT_TRUE(turn.Held());
  Watchdog watchdog;
  EditWindow w(TheViewClasses().testEditField, [](RuntimeObject* c) { editTextSetter(c, 0, Utf8("12/3").Record()); });
  EditMaskSetter(w.Control(), 0, Utf8("##/#").Record());
  w.Pane()->SetSelection(3, 4);
  w.Pane()->Clear();
  EXPECT_EQ(TextOf(w.Control()), "12/");
  // Selects just the separator, the last character now that the digit after it is gone.
  w.Pane()->SetSelection(2, 3);
  w.Pane()->Cut();
  EXPECT_EQ(TextOf(w.Control()), "12") << "the separator cut is not put back";
}

// Uses editField, not testEditField, since the case needs a class without a ValidationError
// handler. The refused text stays at each step, and a null mask reads back as an empty string.
TEST_F(EditTest, ANilMaskLeavesTheTextAndAWithoutHandlerRefusalChangesNothing) {
  Watchdog watchdog;
  EditWindow w(TheViewClasses().editField, [](RuntimeObject* c) { editTextSetter(c, 0, Utf8("abc").Record()); });
  EditMaskSetter(w.Control(), 0, Utf8("###").Record());
  EXPECT_EQ(TextOf(w.Control()), "abc") << "a text that does not fit stays as it was";
  Type(w.Control(), L"x");
  EXPECT_EQ(TextOf(w.Control()), "abc") << "refused with a beep: the class has no ValidationError handler";
  EditMaskSetter(w.Control(), 0, nullptr);
  EXPECT_EQ(TextOf(w.Control()), "abc");
  EXPECT_EQ(Adopted(EditFieldMaskGetter(w.Control())), "");
}

TEST_F(EditTest, ATildeInTheMaskRaisesWhenAChangeReachesIt) {
  Watchdog watchdog;
  EditWindow w(TheViewClasses().testEditField);
  EditMaskSetter(w.Control(), 0, Utf8("#~").Record());
  // Forgets earlier exceptions, so the count of one below belongs to the typing. The "1" passes
  // because the tilde still lies beyond the text; the "2" reaches it, raises, and is not taken.
  ClearLastRaisedException();
  Type(w.Control(), L"12");
  EXPECT_EQ(TextOf(w.Control()), "1");
  const RaisedException& raised = LastRaisedException();
  ASSERT_EQ(raised.count, 1u);
  EXPECT_STREQ(raised.className, "UnsupportedFormatException");
  EXPECT_STREQ(raised.message, "Invalid Mask.  The tilde character (~) is reserved for future use.");
}

}  // namespace

namespace {

// What one typed character makes the field report, through a mask that takes
// it as typed, changes its case, adds a literal after it, or refuses it.
struct ReportedCase {
  const char* name;
  const char* mask;
  const char* before;
  wchar_t typed;
  std::string text;
  std::string log;
};

class TypedIntoAMask : public EditTest, public testing::WithParamInterface<ReportedCase> {};

TEST_P(TypedIntoAMask, ReportsTheChangeAsTheWholeTextSetAgain) {
  const ReportedCase& c = GetParam();
  Watchdog watchdog;
  EditWindow w(TheViewClasses().testEditField, [&](RuntimeObject* control) {
    editTextSetter(control, 0, Utf8(c.before).Record());
  });
  EditMaskSetter(w.Control(), 0, Utf8(c.mask).Record());
  w.Pane()->SetSelection(100, 100);
  // Events left over from the setup are delivered before selection logging is turned on and the
  // log cleared; otherwise they would appear among those of the typed character.
  DeliverQueued();
  Script().logSelection = true;
  ClearLog();
  SendMessageW(w.Pane()->Window(), WM_CHAR, c.typed, 0x00010001);
  DeliverQueued();
  EXPECT_EQ(TextOf(w.Control()), c.text);
  EXPECT_EQ(LogTextWithoutFocusMoves(), c.log) << "another program may take the front window and the focus";
}

// The three accepted rows expect the same events, whether the mask kept the character, changed its
// case or added a literal, with a single TextChange in each. A refusal logs the key and the error,
// with no change of selection or text.
INSTANTIATE_TEST_SUITE_P(
    Table, TypedIntoAMask,
    testing::Values(ReportedCase{"AsTyped", "&&&&&&", "abc", L'd', "abcd",
                                 "Edit KeyDown d\nEdit EnableMenuItems\nEdit SelChange\nEdit TextChange\nEdit SelChange\nEdit SelChange\n"},
                    ReportedCase{"CaseChanged", ">???", "AB", L'c', "ABC",
                                 "Edit KeyDown c\nEdit EnableMenuItems\nEdit SelChange\nEdit TextChange\nEdit SelChange\nEdit SelChange\n"},
                    ReportedCase{"LiteralAdded", "##-##", "1", L'2', "12-",
                                 "Edit KeyDown 2\nEdit EnableMenuItems\nEdit SelChange\nEdit TextChange\nEdit SelChange\nEdit SelChange\n"},
                    ReportedCase{"Refused", "###", "12", L'x', "12",
                                 "Edit KeyDown x\nEdit ValidationError 12x 3\n"}),
    CaseName());

}  // namespace
