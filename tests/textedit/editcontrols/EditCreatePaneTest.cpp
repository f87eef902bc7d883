#include <memory>

#include "controls/control/ControlFields.h"
#include "textedit/editcontrols/EditControls.h"
#include "textedit/editcontrols/EditFields.h"
#include "textedit/support/EditTestSupport.h"

#include <commctrl.h>

namespace {

CHARFORMATW WholeFormat(RichEditPane* pane) {
  pane->SetSelection(0, -1);
  CHARFORMATW format = {};
  format.cbSize = sizeof format;
  SendMessageW(pane->Window(), EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
  return format;
}

TEST_F(EditTest, TheStoredTextArrivesWithoutEventsAndTheStatesWithIt) {
  Watchdog watchdog;
  Script().logSelection = true;
  for (RuntimeClass* cls : {TheViewClasses().testEditField, TheViewClasses().testTextField}) {
    ClearLog();
    EditWindow w(cls, [](RuntimeObject* control) {
      editTextSetter(control, 0, Utf8("stored").Record());
      ControlFieldsOf(control)->enabled = 0;
      ControlFieldsOf(control)->visible = 0;
    });
    RichEditPane* pane = w.Pane();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(Adopted(editTextGetter(w.Control())), "stored");
    EXPECT_FALSE(pane->IsEnabled());
    EXPECT_FALSE(IsWindowEnabled(pane->Window()));
    EXPECT_FALSE(pane->IsVisible());
    DeliverQueued();
    EXPECT_EQ(LogText().find("Change"), std::string::npos) << LogText();
  }
}

TEST_F(EditTest, AStyleSetterStoresAndWithAPaneReappliesTheWholeStyle) {
  Watchdog watchdog;
  EditWindow w(TheViewClasses().testEditField, [](RuntimeObject* control) {
    editTextFontSetter(control, 0, Utf8("Arial").Record());
    editTextSizeSetter(control, 0, 12);
    EditTextUnitSetter(control, 0, kTextUnitPoints);
  });
  RichEditPane* pane = w.Pane();
  pane->SetText(Utf8("words"));
  EXPECT_FALSE(WholeFormat(pane).dwEffects & CFE_BOLD) << "the control's plain style, not the bold System face";
  editBoldSetter(w.Control(), 0, 1);
  EXPECT_EQ(editBoldGetter(w.Control()), 1);
  CHARFORMATW format = WholeFormat(pane);
  EXPECT_TRUE(format.dwEffects & CFE_BOLD);
  EXPECT_STREQ(format.szFaceName, L"Arial");
  EXPECT_EQ(format.yHeight, 240);
  editItalicSetter(nullptr, 0, 1);
}

TEST_F(EditTest, SpellCheckWithAPaneLeavesTheStoredValue) {
  Watchdog watchdog;
  RuntimeObject* control = nullptr;
  {
    EditWindow w(TheViewClasses().testEditField, [](RuntimeObject* c) { EditSpellCheckSetter(c, 0, 1); });
    control = w.Control();
    RuntimeLockObject(control);
    EXPECT_EQ(EditSpellCheckGetter(control), 1);
    EditSpellCheckSetter(control, 0, 0);
    EXPECT_EQ(EditSpellCheckGetter(control), 0);
  }
  EXPECT_EQ(EditSpellCheckGetter(control), 1) << "the pane is gone, the stored value answers";
  RuntimeUnlockObject(control);
}

TEST_F(EditTest, ATextFieldShowsItsCueText) {
  Watchdog watchdog;
  EditWindow w(TheViewClasses().testTextField, [](RuntimeObject* c) {
    TextFieldCueTextSetter(c, 0, Utf8("Search").Record());
  });
  wchar_t cue[32] = L"";
  SendMessageW(w.Pane()->Window(), EM_GETCUEBANNER, reinterpret_cast<WPARAM>(cue), 32);
  EXPECT_STREQ(cue, L"Search");
  TextFieldCueTextSetter(w.Control(), 0, Utf8("Find").Record());
  SendMessageW(w.Pane()->Window(), EM_GETCUEBANNER, reinterpret_cast<WPARAM>(cue), 32);
  EXPECT_STREQ(cue, L"Find");
  EXPECT_EQ(Adopted(TextFieldCueTextGetter(w.Control())), "Find");
}

TEST_F(EditTest, CreationOnlyPropertiesChangeNothingOnceThePaneExists) {
  Watchdog watchdog;
  EditWindow w(TheViewClasses().testEditField);
  RichEditPane* pane = w.Pane();
  editMultiLineSetter(w.Control(), 0, 1);
  EditFieldStyledSetter(w.Control(), 1);
  editBorderSetter(w.Control(), 0, 1);
  EXPECT_EQ(editMultiLineGetter(w.Control()), 1);
  EXPECT_FALSE(pane->IsMultiline());
  EXPECT_FALSE(pane->IsStyled());
  EXPECT_FALSE(GetWindowLongW(pane->Window(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
}

}  // namespace
