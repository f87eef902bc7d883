#include "support/CaseName.h"
#include "textedit/editcontrols/EditControls.h"
#include "textedit/editcontrols/EditFieldListener.h"
#include "textedit/editcontrols/EditFields.h"
#include "textedit/support/EditTestSupport.h"

namespace {

std::string TextOf(RichEditPane* pane) { return BytesOf(pane->GetText(kEncodingUTF8)); }

void Type(RichEditPane* pane, wchar_t character) { SendMessageW(pane->Window(), WM_CHAR, character, 0x00010001); }

TEST_F(EditTest, AKeyDownThatAnswersTrueKeepsTheCharacterOut) {
  Watchdog watchdog;
  EditWindow w(TheViewClasses().testEditField);
  Script().keyDown = [](RuntimeObject*, StringRecord* key) { return MORVstring(key).EqualsCStringNoCase("x"); };
  Type(w.Pane(), L'a');
  Type(w.Pane(), L'x');
  Type(w.Pane(), L'b');
  EXPECT_EQ(TextOf(w.Pane()), "ab");
  EXPECT_EQ(LogText(), "Edit KeyDown a\nEdit TextChange\nEdit KeyDown x\nEdit KeyDown b\nEdit TextChange\n");
}

TEST_F(EditTest, TypingIntoAReadOnlyFieldChangesNothingAndOffersNoChange) {
  Watchdog watchdog;
  EditWindow w(TheViewClasses().testEditField, [](RuntimeObject* c) {
    editTextSetter(c, 0, Utf8("kept").Record());
    editReadOnlySetter(c, 0, 1);
    EditMaskSetter(c, 0, Utf8("#").Record());
  });
  Type(w.Pane(), L'a');
  EXPECT_EQ(TextOf(w.Pane()), "kept");
  EXPECT_EQ(LogText(), "Edit KeyDown a\n") << "no ValidationError: the mask was never asked";
}

TEST_F(EditTest, BackspaceAndReturnAreNotOfferedAsTypedCharacters) {
  Watchdog watchdog;
  EditWindow w(TheViewClasses().testEditField, [](RuntimeObject* c) {
    editTextSetter(c, 0, Utf8("12").Record());
    EditMaskSetter(c, 0, Utf8("##").Record());
  });
  w.Pane()->SetSelection(2, 2);
  ClearLog();
  // As the message loop delivers the keys: the control deletes on the key,
  // then gets the character.
  SendMessageW(w.Pane()->Window(), WM_KEYDOWN, VK_BACK, 0x000E0001);
  Type(w.Pane(), L'\b');
  Type(w.Pane(), L'\r');
  EXPECT_EQ(TextOf(w.Pane()), "1") << "the control deletes; the mask never refuses a deletion";
  EXPECT_EQ(LogText(), "Edit TextChange\n");
}

// Editing and function keys reach KeyDown by their character code; other
// keys come as typed characters instead.
struct KeyCase {
  const char* name;
  int32_t key;
  uint32_t character;
  bool offered;
};

class KeyDownChar : public EditTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(KeyDownChar, EditingKeysReachKeyDownByTheirCharacter) {
  const KeyCase& c = GetParam();
  Watchdog watchdog;
  EditWindow w(TheViewClasses().testEditField);
  std::string logged;
  Script().keyDown = [&](RuntimeObject*, StringRecord* key) {
    logged = BytesOf(MORVstring(key));
    return true;
  };
  EXPECT_EQ(w.Pane()->KeyDown(c.character, c.key, 0), c.offered);
  EXPECT_EQ(logged, c.offered ? std::string(1, static_cast<char>(c.character)) : "");
}

INSTANTIATE_TEST_SUITE_P(Table, KeyDownChar,
                         testing::Values(KeyCase{"Backspace", 8, 8, true}, KeyCase{"Tab", 9, 9, true},
                                         KeyCase{"Return", 13, 13, true}, KeyCase{"PageUp", 33, 0x0B, true},
                                         KeyCase{"Left", 37, 0x1C, true}, KeyCase{"Down", 40, 0x1F, true},
                                         KeyCase{"Insert", 45, 0x05, true}, KeyCase{"Delete", 46, 0x7F, true},
                                         KeyCase{"F1", 112, 0x10, true}, KeyCase{"F24", 135, 0x10, true},
                                         KeyCase{"KeypadReturn", 151, 3, true}, KeyCase{"LetterA", 65, 'a', false},
                                         KeyCase{"Escape", 27, 27, false}, KeyCase{"F25", 136, 0x10, false}),
                         CaseName());

TEST_F(EditTest, ACharacterCodeAbove127IsOneByteOfUndeterminedEncoding) {
  Watchdog watchdog;
  EditWindow w(TheViewClasses().testEditField);
  MORVstring seen;
  Script().keyDown = [&](RuntimeObject*, StringRecord* key) {
    seen = MORVstring(key);
    return false;
  };
  EditFieldsOf(w.Control())->listener->KeyDownChar(w.Pane(), 0xE9, 0, 0);
  EXPECT_EQ(BytesOf(seen), "\xE9");
  EXPECT_EQ(seen.Encoding(), kEncodingUndetermined);
  EditFieldsOf(w.Control())->listener->KeyDownChar(w.Pane(), 'q', 0, 0);
  EXPECT_EQ(seen.Encoding(), kEncodingASCII);
}

TEST_F(EditTest, TabInASingleLineFieldLeavesTheCaretAtTheStart) {
  Watchdog watchdog;
  EditWindow w(TheViewClasses().testEditField, [](RuntimeObject* c) { editTextSetter(c, 0, Utf8("abc").Record()); });
  w.Pane()->SetSelection(2, 3);
  EXPECT_FALSE(w.Pane()->KeyDown(9, VK_TAB, 0));
  EXPECT_EQ(w.Pane()->SelStart(), 0);
  EXPECT_EQ(w.Pane()->SelEnd(), 0);
}

TEST_F(EditTest, KeyboardEntrySelectsAllUnlessTheListenerTakesIt) {
  Watchdog watchdog;
  for (bool multiLine : {false, true}) {
    EditWindow w(TheViewClasses().testEditField, [&](RuntimeObject* c) {
      editTextSetter(c, 0, Utf8("abcdef").Record());
      editMultiLineSetter(c, 0, multiLine);
    });
    w.Pane()->SetSelection(1, 2);
    w.Pane()->FocusedByKeyboard();
    EXPECT_EQ(w.Pane()->SelStart(), multiLine ? 1 : 0);
    EXPECT_EQ(w.Pane()->SelEnd(), multiLine ? 2 : 6);
  }
  EditWindow formatted(TheViewClasses().testEditField, [](RuntimeObject* c) {
    editTextSetter(c, 0, Utf8("12.5").Record());
    EditFieldFormatSetter(c, Utf8("#.00").Record());
  });
  formatted.Pane()->SetSelection(1, 2);
  formatted.Pane()->FocusedByKeyboard();
  EXPECT_EQ(formatted.Pane()->SelStart(), 1) << "the listener selects the whole Text once the field has the focus";
  EXPECT_EQ(EditFieldsOf(formatted.Control())->savedSelEnd, 4);
}

}  // namespace
