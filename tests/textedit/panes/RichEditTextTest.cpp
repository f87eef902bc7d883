/*
 * Checks the text operations of an edit pane: limits, replacing the selection, clipboard work,
 * mixed formats, colours when disabled, and sizes in twips. The fixture opens one EditWindow per
 * test on the class under test and closes it before the base teardown. Changes are made through
 * the pane and checked in its text, in the event log, or by messages sent straight to the control.
 * A listener that refuses changes stands in for the pane's own where a test needs to see what is
 * offered.
 */
#include <memory>

#include "controls/control/Control.h"
#include "graphics/text/FontCache.h"
#include "support/CaseName.h"
#include "support/ClipboardTurn.h"
#include "textedit/editcontrols/EditControls.h"
#include "textedit/editcontrols/EditFields.h"
#include "textedit/support/EditTestSupport.h"

namespace {

std::string TextOf(RichEditPane* pane) { return BytesOf(pane->GetText(kEncodingUTF8)); }

// Answers an empty string when the clipboard cannot be opened or holds no Unicode text. The text
// is copied before the block is unlocked, and the block is not freed because it belongs to the
// clipboard.
std::wstring ClipboardUnits() {
  std::wstring text;
  if (!OpenClipboard(nullptr)) return text;
  if (HANDLE block = GetClipboardData(CF_UNICODETEXT)) {
    text = static_cast<const wchar_t*>(GlobalLock(block));
    GlobalUnlock(block);
  }
  CloseClipboard();
  return text;
}

// A listener that takes over every change without making it.
class RefusingListener : public TextEditListener {
 public:
  // Answering true tells the pane that the change has been dealt with, so the pane leaves the text
  // alone. Each offer is kept as start+length, such as 0+4.
  bool TextWillChange(RichEditPane*, int32_t start, int32_t length, int32_t, MORVstring, int32_t) override {
    offers.push_back(std::to_string(start) + "+" + std::to_string(length));
    return true;
  }
  std::vector<std::string> offers;
};

class TextOperations : public EditTest {
 protected:
  RichEditPane* Pane() const { return window_->Pane(); }
  void Open(RuntimeClass* cls, std::function<void(RuntimeObject*)> prepare = nullptr, int32_t height = 24) {
    window_ = std::make_unique<EditWindow>(cls, std::move(prepare), height);
  }
  void TearDown() override {
    window_.reset();
    EditTest::TearDown();
  }
  std::unique_ptr<EditWindow> window_;
  Watchdog watchdog_;
};

TEST_F(TextOperations, TheLimitCutsSetTextAndTheInsertedTextAlone) {
  Open(TheViewClasses().testEditField);
  Pane()->SetLimitText(5);
  Pane()->SetText(Utf8("abcdefgh"));
  EXPECT_EQ(TextOf(Pane()), "abcde");
  Pane()->SetText(Utf8("ab"));
  Pane()->SetSelection(1, 1);
  Pane()->SetSelText(Utf8("1234567"));
  // The limit applies to the inserted text by itself, so the result has seven characters although
  // the limit is 5.
  EXPECT_EQ(TextOf(Pane()), "a12345b") << "7 characters are cut to 5, whatever the whole text's length";
  Pane()->SetLimitText(0);
  // A limit of 0 removes the limit: the pane reads back -1, while the control itself is given a
  // large number.
  EXPECT_EQ(Pane()->TextLimit(), -1);
  EXPECT_EQ(SendMessageW(Pane()->Window(), EM_GETLIMITTEXT, 0, 0), 1000000);
  Pane()->SetText(Utf8("abcdefgh"));
  EXPECT_EQ(TextOf(Pane()), "abcdefgh");
}

TEST_F(TextOperations, SetSelTextReportsItsChangeOnce) {
  Open(TheViewClasses().testEditField);
  Script().logSelection = true;
  Pane()->SetText(Utf8("hello"));
  Pane()->SetSelection(1, 2);
  ClearLog();
  Pane()->SetSelText(Utf8("XY"));
  // Delivers what is still queued, so that a late or second event would be in the log before it is
  // compared.
  DeliverQueued();
  EXPECT_EQ(TextOf(Pane()), "hXYllo");
  EXPECT_EQ(LogText(), "Edit TextChange\nEdit SelChange\n");
}

TEST_F(TextOperations, PasteInsertsWhatFitsUnderTheLimitAsPlainText) {
  // The clipboard is shared by the whole desktop, so the turn is held to the end of the test to
  // keep others from changing it in between.
  ClipboardTurn turn;
  ASSERT_TRUE(turn.Held());
  Open(TheViewClasses().testEditField);
  Pane()->SetText(Utf8("abc"));
  Pane()->SetLimitText(5);
  Pane()->SetSelection(1, 2);
  PutClipboardText(L"WXYZ");
  Pane()->Paste();
  // The selected b is replaced and gives its room back, so three of the four characters fit.
  EXPECT_EQ(TextOf(Pane()), "aWXYc") << "room for 5 - 3 + 1 characters";
  Pane()->SetLimitText(0);
  Pane()->SetSelection(0, 0);
  Pane()->Paste();
  EXPECT_EQ(TextOf(Pane()), "WXYZaWXYc");
}

TEST_F(TextOperations, ARefusedCutKeepsTheTextButCopiesIt) {
  ClipboardTurn turn;
  ASSERT_TRUE(turn.Held());
  Open(TheViewClasses().testEditField);
  RefusingListener refusing;
  TextEditListener* own = Pane()->GetListener();
  Pane()->SetListener(&refusing);
  Pane()->SetText(Utf8("keep me"));
  Pane()->SetSelection(0, 4);
  // A known text goes on the clipboard first, so finding "keep" there afterwards proves that the
  // refused cut still copied.
  PutClipboardText(L"before");
  Pane()->Cut();
  EXPECT_EQ(TextOf(Pane()), "keep me");
  EXPECT_EQ(ClipboardUnits(), L"keep");
  Pane()->Clear();
  EXPECT_EQ(TextOf(Pane()), "keep me");
  // One offer from Cut and one from Clear; SetText went through without asking the listener.
  EXPECT_EQ(refusing.offers, (std::vector<std::string>{"0+4", "0+4"}));
  // The refusing listener is a local that ends before the window closes in TearDown, so the pane
  // must get its own one back first.
  Pane()->SetListener(own);
  Pane()->Cut();
  EXPECT_EQ(TextOf(Pane()), " me") << "the edit field's own listener lets a change without a mask through";
}

TEST_F(TextOperations, MixedSelectionsAnswerFalseMinusOneAndZero) {
  Open(TheViewClasses().testTextArea, [](RuntimeObject* control) {
    EditFieldsOf(control)->styled = 1;
    EditFieldsOf(control)->multiLine = 1;
  }, 100);
  RichEditPane* pane = Pane();
  pane->SetText(Utf8("ab\rcd"));
  pane->SetSelection(0, 1);
  pane->SetSelBold(true);
  pane->SetSelTextSize(20);
  // Alignment belongs to the paragraph, so selecting just a also aligns b.
  pane->SetSelAlignment(2);
  EXPECT_TRUE(pane->SelBold());
  EXPECT_EQ(pane->SelTextSize(), 20);
  EXPECT_EQ(pane->SelAlignment(), 2);
  // Five positions take in both paragraphs, so weight, size and alignment are all mixed.
  pane->SetSelection(0, 5);
  EXPECT_FALSE(pane->SelBold());
  EXPECT_EQ(pane->SelTextSize(), 0);
  EXPECT_EQ(pane->SelAlignment(), -1);
  pane->SetSelection(3, 5);
  EXPECT_FALSE(pane->SelBold());
  EXPECT_EQ(pane->SelAlignment(), 1) << "a paragraph aligned by default reads as left";
}

TEST_F(TextOperations, DisablingGreysADefaultPaneAndEnablingRestoresIt) {
  Open(TheViewClasses().testEditField, [](RuntimeObject* control) {
    EditFieldsOf(control)->backColor = 0x00FFFFFF;  // the window colour of the test display
    EditFieldsOf(control)->textColor = 0x00123456;
  });
  RichEditPane* pane = Pane();
  ASSERT_EQ(pane->BackColor(), GetSysColor(COLOR_WINDOW)) << "the case needs the system window colour";
  pane->SetText(Utf8("text"));
  // The control has no message to read its background, but setting one returns the previous
  // colour; black is set for a moment and the old colour put back.
  auto background = [&] {
    COLORREF previous = static_cast<COLORREF>(SendMessageW(pane->Window(), EM_SETBKGNDCOLOR, 0, 0));
    SendMessageW(pane->Window(), EM_SETBKGNDCOLOR, 0, previous);
    return previous;
  };
  // Selects the whole text to read its colour and leaves it selected.
  auto textColour = [&] {
    pane->SetSelection(0, -1);
    return pane->SelTextColor();
  };
  controlEnabledSetter(window_->Control(), 0, 0);
  EXPECT_EQ(background(), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(textColour(), GetSysColor(COLOR_GRAYTEXT));
  controlEnabledSetter(window_->Control(), 0, 1);
  EXPECT_EQ(background(), GetSysColor(COLOR_WINDOW));
  // The field holds 0xRRGGBB, so 0x123456 comes back as red 0x12, green 0x34 and blue 0x56.
  EXPECT_EQ(textColour(), RGB(0x12, 0x34, 0x56));
}

// Twips of a size in each text unit, and back.
struct TwipsCase {
  const char* name;
  uint8_t unit;
  float size;
  int32_t twips;  // pixels: by the screen's resolution
  float back;     // TwipsToTextSize of twips
};

class TwipsPerUnit : public TextOperations, public testing::WithParamInterface<TwipsCase> {};

// Vertical dots per inch of the screen; the device context is released again as GetDC requires.
int32_t ScreenDpi() {
  HDC screen = GetDC(nullptr);
  int32_t dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}

TEST_P(TwipsPerUnit, SizesBecomeTwipsTruncatedAndComeBack) {
  const TwipsCase& c = GetParam();
  Open(TheViewClasses().testEditField, [&](RuntimeObject* control) { EditFieldsOf(control)->style.textUnit = c.unit; });
  // For pixels the table's value is not used: at 96 dots per inch, 16 pixels are 16 * 1440 / 96 =
  // 240 twips.
  int32_t twips = c.unit == kTextUnitPixels ? static_cast<int32_t>(c.size * 1440 / ScreenDpi()) : c.twips;
  EXPECT_EQ(Pane()->TextSizeToTwips(c.size), twips);
  EXPECT_FLOAT_EQ(Pane()->TwipsToTextSize(twips), c.back);
}

// 10 mm is 566.9 twips, cut to 566, which comes back as 9.98. The default unit takes 15 twips:
// 16.7 gives 250.5, cut to 250, and 250 / 15 comes back cut to 16.
INSTANTIATE_TEST_SUITE_P(Table, TwipsPerUnit,
                         testing::Values(TwipsCase{"Points", kTextUnitPoints, 12, 240, 12},
                                         TwipsCase{"Inches", kTextUnitInches, 0.5f, 720, 0.5f},
                                         TwipsCase{"Millimetres", kTextUnitMillimetres, 10, 566, 9.9836111f},
                                         TwipsCase{"Pixels", kTextUnitPixels, 16, 0, 16},
                                         TwipsCase{"DefaultUnit", kTextUnitDefault, 16.7f, 250, 16}),
                         CaseName());

TEST_F(TextOperations, SizeZeroIsThePlatformsDefaultSize) {
  Open(TheViewClasses().testEditField);
  // Size 0 is resolved to a real size first and then takes the default unit's factor of 15.
  EXPECT_EQ(Pane()->TextSizeToTwips(0), static_cast<int32_t>(ResolveFontSize(0) * 15));
}

}  // namespace
