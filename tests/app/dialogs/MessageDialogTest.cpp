#include "app/dialogs/MessageDialog.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <initializer_list>
#include <string>

#include "app/MessageBoxAnswerer.h"
#include "app/dialogs/MsgBox.h"
#include "app/windows/WindowList.h"
#include "app/windows/WindowTestSupport.h"
#include "strings/classic/StringRecord.h"
#include "support/Framework.h"

namespace {

MORVstring Ascii(const char* text) { return MORVstring(text, kEncodingASCII); }

using MsgBoxFn = int32_t (*)(StringRecord*, int32_t, StringRecord*);

struct ButtonCase {
  int32_t code;
  int press;
  int32_t answer;
  std::initializer_list<int> shown;
  int defaultId;
};

// Every button set, its default-button bits and the codes the buttons answer.
TEST(MsgBoxExportTest, ButtonSetsDefaultsAndAnswers) {
  auto msgBox = Framework::Export<MsgBoxFn>("VB_RuntimeMsgBox");
  const ButtonCase cases[] = {
      {0, IDOK, 1, {IDOK}, IDOK},
      {1, IDCANCEL, 2, {IDOK, IDCANCEL}, IDOK},
      {1 + 0x100, IDOK, 1, {IDOK, IDCANCEL}, IDCANCEL},
      {2, IDABORT, 3, {IDABORT, IDRETRY, IDIGNORE}, IDRETRY},
      {2 + 0x100, IDRETRY, 4, {IDABORT, IDRETRY, IDIGNORE}, IDABORT},
      {2 + 0x200, IDIGNORE, 5, {IDABORT, IDRETRY, IDIGNORE}, IDIGNORE},
      {3 + 0x100, IDNO, 7, {IDYES, IDNO, IDCANCEL}, IDNO},
      {3 + 0x200, IDCANCEL, 2, {IDYES, IDNO, IDCANCEL}, IDCANCEL},
      {4 + 32, IDYES, 6, {IDYES, IDNO}, IDYES},
      {4 + 32, IDNO, 7, {IDYES, IDNO}, IDYES},
      {5, IDRETRY, 4, {IDRETRY, IDCANCEL}, IDRETRY},
  };
  for (const ButtonCase& c : cases) {
    int32_t answer;
    MessageBoxAnswerer answerer(c.press);
    answer = msgBox(Ascii("Question").Record(), c.code, Ascii("Title").Record());
    const MessageBoxAnswerer::Seen& seen = answerer.seen();
    ASSERT_TRUE(seen.found) << c.code;
    EXPECT_EQ(answer, c.answer) << c.code;
    int shown = 0;
    for (int id : c.shown) {
      EXPECT_TRUE(seen.buttons[id]) << c.code << " button " << id;
      ++shown;
    }
    int present = 0;
    for (bool b : seen.buttons) present += b;
    EXPECT_EQ(present, shown) << c.code;
    EXPECT_EQ(seen.defaultId, c.defaultId) << c.code;
    EXPECT_EQ(seen.title, L"Title");
    EXPECT_FALSE(seen.owned);
  }
}

TEST(MsgBoxExportTest, TwoLineEndsSplitMessageAndExplanation) {
  auto msgBox = Framework::Export<MsgBoxFn>("VB_RuntimeMsgBox");
  const struct {
    const char* message;
    const wchar_t* shown;
  } cases[] = {
      {"Title line\r\n\r\nMore text", L"Title line\r\n\r\nMore text"},
      {"One\r\nline", L"One\r\nline"},
      {"\r\n\r\nStarts split", L"\r\n\r\nStarts split"},
      {"Ends split\r\n\r\n", L"Ends split"},
  };
  for (const auto& c : cases) {
    MessageBoxAnswerer answerer(IDOK);
    EXPECT_EQ(msgBox(Ascii(c.message).Record(), 0, nullptr), 1);
    EXPECT_EQ(answerer.seen().text, c.shown) << c.message;
    EXPECT_EQ(answerer.seen().title, L"");
  }
}

TEST(MsgBoxExportTest, StatementFormShowsTheWholeMessage) {
  auto msgBox = Framework::Export<void (*)(StringRecord*)>("RuntimeMsgBox");
  MessageBoxAnswerer answerer(IDOK);
  const char text[] = "caf\xC3\xA9";
  msgBox(MORVstring(text, kEncodingUTF8).Record());
  ASSERT_TRUE(answerer.seen().found);
  EXPECT_EQ(answerer.seen().text, L"caf\u00E9");
  EXPECT_TRUE(answerer.seen().buttons[IDOK]);
}

class MsgBoxOwnerTest : public WindowTest {};

// The title is the caption of the window that would own a dialog.
TEST_F(MsgBoxOwnerTest, TitleIsTheOwnerWindowsCaptionAndTheBoxHasNoOwner) {
  Open<RecordingWindowPane> window(0, ContentRect(40, 60, 200, 100));
  ApplyAllPendingBounds();
  SetActiveWindow(window->Window());
  if (DialogOwnerWindow() != window->Window()) GTEST_SKIP() << "the window manager did not activate the test window";
  MessageBoxAnswerer answerer(IDOK);
  RuntimeMsgBox(Ascii("Saved").Record());
  EXPECT_EQ(answerer.seen().title, L"Test window");
  EXPECT_FALSE(answerer.seen().owned);
}

// A box that could not be shown answers as Escape would: by the cancel
// button's result, else the alternate's, else 0.
TEST(MsgBoxResultTest, AFailedBoxAnswersItsCancelOrAlternateResult) {
  const struct {
    int32_t code;
    int32_t failed;
    int32_t pressedAction;
  } cases[] = {
      {0, 0, 1}, {1, 2, 1}, {2, 3, 4}, {3, 2, 6}, {4, 7, 6}, {5, 2, 4}, {9, 0, 1},
  };
  for (const auto& c : cases) {
    MessageDialog dialog;
    MessageDialogInit(&dialog);
    int32_t action, cancel, alternate;
    ApplyMsgBoxButtonCode(&dialog, c.code, &action, &cancel, &alternate);
    EXPECT_EQ(MsgBoxResultOfRole(&dialog, kRoleUnknown, action, cancel, alternate), c.failed) << c.code;
    EXPECT_EQ(MsgBoxResultOfRole(&dialog, kRoleAction, action, cancel, alternate), c.pressedAction) << c.code;
    MessageDialogReleaseFields(&dialog);
  }
}

// What the record says before it becomes a system box.
TEST(MessageDialogTest, MsgBoxCodesSetTheRecord) {
  MessageDialog dialog;
  MessageDialogInit(&dialog);
  EXPECT_EQ(dialog.icon, 0);
  EXPECT_EQ(ComputeMessageBoxStyle(&dialog), static_cast<uint32_t>(MB_ICONINFORMATION));
  int32_t action = 0, cancel = 0, alternate = 0;
  ApplyMsgBoxButtonCode(&dialog, 2 + 16, &action, &cancel, &alternate);
  EXPECT_EQ(dialog.icon, 2);
  EXPECT_EQ(dialog.defaultButton, kRoleCancel);
  EXPECT_EQ(ComputeMessageBoxStyle(&dialog),
            static_cast<uint32_t>(MB_ICONHAND | MB_ABORTRETRYIGNORE | MB_DEFBUTTON2));
  EXPECT_EQ(action, 4);
  EXPECT_EQ(cancel, 3);
  EXPECT_EQ(alternate, 5);
  // Sets beyond 5 keep the buttons and give the initial codes.
  ApplyMsgBoxButtonCode(&dialog, 9 + 0x300, &action, &cancel, &alternate);
  EXPECT_EQ(action, 1);
  EXPECT_EQ(cancel, 2);
  EXPECT_EQ(dialog.icon, -1);
  EXPECT_EQ(ComputeMessageBoxStyle(&dialog), static_cast<uint32_t>(MB_YESNOCANCEL | MB_DEFBUTTON2));
  EXPECT_EQ(ButtonRoleFromMessageBoxResult(0), kRoleUnknown);
  EXPECT_EQ(ButtonRoleFromMessageBoxResult(IDIGNORE), kRoleAlternate);
  MessageDialogReleaseFields(&dialog);
}

}  // namespace
