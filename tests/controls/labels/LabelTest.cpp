/*
 * Tests labels through their exports and their panes: mnemonics as shortcuts, alignment and line
 * breaks, disabled and transparent drawing, mouse events, tab panel backgrounds and data binding.
 * Most drawing tests draw a label into a TestPicture and search it for pixels of exactly one ink
 * colour, so they compare positions and not whole images. The fixture resets the shared test kinds
 * and turns both platform traits off around each test. A test that needs the themed look overrides
 * the traits itself.
 */
#include "controls/labels/LabelPane.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/loop/Focus.h"
#include "app/shortcuts/ShortcutRegistry.h"
#include "app/themes/PlatformTraits.h"
#include "app/themes/ThemedParts.h"
#include "app/themes/UxThemeBinding.h"
#include "app/views/WindowAccessors.h"
#include "app/windows/WindowTestSupport.h"
#include "controls/KindTestClasses.h"
#include "controls/binding/DataBinding.h"
#include "controls/control/Control.h"
#include "controls/control/ControlProperties.h"
#include "controls/labels/LabelExports.h"
#include "controls/labels/LabelFields.h"
#include "graphics/port/GraphicsPort.h"
#include "support/CaseName.h"
#include "support/ViewClasses.h"

namespace {

// The same colour as the 0xC00000 given to the text colour setter: a COLORREF keeps red in its
// lowest byte, while the setter and PixelImage take it in the highest of three.
constexpr COLORREF kInk = RGB(0xC0, 0, 0);

class LabelTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetKinds();
    // Both traits are off for the whole test, so drawing does not depend on the theme of the
    // system it runs on. The null in TearDown takes the override away again.
    PlatformTraits classic = {false, false};
    OverridePlatformTraits(&classic);
  }
  void TearDown() override {
    OverridePlatformTraits(nullptr);
    ResetKinds();
  }

  // A label with that caption in Arial 14, in the ink colour, opaque.
  static std::function<void(RuntimeObject*)> Caption(const char* text, int32_t align = 0, bool multiline = false) {
    // The copy holds the pointer and not the characters, so the text must outlive the returned
    // function. String literals do.
    return [=](RuntimeObject* label) {
      staticCaptionSetter(label, 0, Text(text).Record());
      staticTextFontSetter(label, Text("Arial").Record());
      staticTextSizeSetter(label, 0, 14.0f);
      staticTextColorSetter(label, 0xC00000);
      staticTextAlignSetter(label, 0, align);
      StaticTextMultilineSetter(label, 0, multiline);
    };
  }
  // The cast is not checked, so pass only controls whose pane is a LabelPane.
  static LabelPane* PaneOf(RuntimeObject* label) { return static_cast<LabelPane*>(ControlPane(label)); }

  // The label drawn into a picture of its size.
  static PixelImage Drawn(RuntimeObject* label) {
    // The size comes from the pane, so the label must already be in a window.
    SubPane* pane = ControlPane(label);
    TestPicture picture(pane->Width(), pane->Height());
    RuntimeControlDrawInto(label, picture.Graphics(), 0, 0);
    return picture.Image();
  }
  // Looks in columns x0 to x1 - 1 and rows y0 to y1 - 1 for an exact match. Blended pixels at the
  // edges of letters do not count. The ink is reordered first: RGB(0xC0, 0, 0) becomes 0xC00000,
  // the order At answers in.
  static bool HasInk(const PixelImage& image, int32_t x0, int32_t y0, int32_t x1, int32_t y1, COLORREF ink = kInk) {
    uint32_t rgb = (GetRValue(ink) << 16) | (GetGValue(ink) << 8) | GetBValue(ink);
    for (int32_t y = y0; y < y1; ++y)
      for (int32_t x = x0; x < x1; ++x)
        if (image.At(x, y) == rgb) return true;
    return false;
  }
  // The first and last columns with ink.
  static std::pair<int32_t, int32_t> InkColumns(const PixelImage& image) {
    // Both stay -1 when no column has ink, so a caller can test the first column before it works
    // out a width.
    int32_t first = -1, last = -1;
    for (int32_t x = 0; x < image.width; ++x)
      if (HasInk(image, x, 0, x + 1, image.height)) {
        if (first < 0) first = x;
        last = x;
      }
    return {first, last};
  }
  // The rows come in rising order, so front is the top of the text and back its bottom. A picture
  // without ink gives an empty list, which has neither.
  static std::vector<int32_t> InkRows(const PixelImage& image) {
    std::vector<int32_t> rows;
    for (int32_t y = 0; y < image.height; ++y)
      if (HasInk(image, 0, y, image.width, y + 1)) rows.push_back(y);
    return rows;
  }
  // Searches the global shortcut list for the label entry whose target is the pane's address as a
  // 32-bit number. The pane itself is not read, so the search also works for a pane that has
  // already been closed.
  static const ShortcutEntry* LabelShortcut(SubPane* pane) {
    for (const ShortcutEntry* entry = ShortcutListHead(); entry; entry = entry->next)
      if (entry->kind == kShortcutLabel && entry->target == reinterpret_cast<uint32_t>(pane)) return entry;
    return nullptr;
  }
  // The flag says that the cues are hidden, so showing them means clearing it.
  static void SetKeyboardCues(HWND window, bool shown) {
    SendMessageW(window, WM_CHANGEUISTATE, MAKEWPARAM(shown ? UIS_CLEAR : UIS_SET, UISF_HIDEACCEL), 0);
  }
};

TEST_F(LabelTest, TheMnemonicIsAnAltShortcutOfThePaneThatARenamedCaptionTakesAway) {
  Watchdog watchdog;
  KindWindow window("Mnemonics", 300, 200);
  RuntimeObject* label = window.Add(TheKindClasses().label, "L", 10, 10, 100, 20, Caption("&File"));
  const ShortcutEntry* entry = LabelShortcut(PaneOf(label));
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(entry->keyText.EqualsCStringNoCase("Alt+F"));
  staticCaptionSetter(label, 0, Text("Save &as").Record());
  // Looked up again after the change of caption, because the entry found before may be gone from
  // the list.
  entry = LabelShortcut(PaneOf(label));
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(entry->keyText.EqualsCStringNoCase("Alt+A"));
  staticCaptionSetter(label, 0, Text("Edit").Record());
  EXPECT_EQ(LabelShortcut(PaneOf(label)), nullptr) << "a caption without a mnemonic leaves no key";
  // A doubled ampersand stands for a literal one and names no key.
  staticCaptionSetter(label, 0, Text("Fish && chips").Record());
  EXPECT_EQ(LabelShortcut(PaneOf(label)), nullptr);
  staticCaptionSetter(label, 0, Text("&Go").Record());
  // The address has to be fetched before the close. Afterwards it serves only for comparison with
  // the targets in the list.
  SubPane* pane = PaneOf(label);
  ControlClose(label);
  EXPECT_EQ(LabelShortcut(pane), nullptr) << "the closed label's key goes with it";
}

TEST_F(LabelTest, AcceleratorKeyFiresOnlyWhileTheLabelIsEnabled) {
  Watchdog watchdog;
  KindWindow window("Accelerator", 300, 200);
  RuntimeObject* label = window.Add(TheKindClasses().logLabel, "L", 10, 10, 100, 20, Caption("&File"));
  PaneOf(label)->AcceleratorPressed();
  controlEnabledSetter(label, 0, 0);
  PaneOf(label)->AcceleratorPressed();
  // Two presses leave one line: the second, made while the label was disabled, logged nothing.
  EXPECT_EQ(KindLogText(), "L AcceleratorKey\n");
}

TEST_F(LabelTest, TheMnemonicLetterIsUnderlinedOnlyWhileKeyboardCuesShow) {
  Watchdog watchdog;
  KindWindow window("Cues", 300, 200);
  RuntimeObject* marked = window.Add(TheKindClasses().label, "M", 10, 10, 120, 30, Caption("&File"));
  RuntimeObject* plain = window.Add(TheKindClasses().label, "P", 10, 50, 120, 30, Caption("File"));
  SetKeyboardCues(window.Handle(), true);
  PixelImage shown = Drawn(marked), unmarked = Drawn(plain);
  std::vector<int32_t> plainRows = InkRows(unmarked), shownRows = InkRows(shown);
  ASSERT_FALSE(plainRows.empty());
  // No letter of "File" reaches below the baseline, so ink lower than the plain label's last row
  // can only be the underline.
  EXPECT_GT(shownRows.back(), plainRows.back()) << "an underline below the letters";
  // A lone F in the same font, also drawn from the left edge, shows in which column the first
  // letter of "File" ends.
  RuntimeObject* letter = window.Add(TheKindClasses().label, "F", 10, 90, 120, 30, Caption("F"));
  int32_t letterEnd = InkColumns(Drawn(letter)).second;
  int32_t underlineEnd = 0;
  // Goes along the lowest ink row and keeps the last column found, which is where the underline
  // stops.
  for (int32_t x = 0; x < shown.width; ++x)
    if (HasInk(shown, x, shownRows.back(), x + 1, shownRows.back() + 1)) underlineEnd = x;
  EXPECT_LE(underlineEnd, letterEnd + 1) << "under the F only";
  SetKeyboardCues(window.Handle(), false);
  // Asks whether the hidden state was really kept. Where it was not, the comparison below would
  // fail for a reason outside the label.
  if (!(SendMessageW(window.Handle(), WM_QUERYUISTATE, 0, 0) & UISF_HIDEACCEL))
    GTEST_SKIP() << "this system keeps no keyboard-cue state for windows (WM_QUERYUISTATE answers 0)";
  // Whole pictures are compared, which works because both labels are 120 by 30 and differ only in
  // the marker.
  EXPECT_EQ(Drawn(marked).pixels, unmarked.pixels) << "the marker draws nothing";
}

struct AlignCase {
  const char* name;
  int32_t align;
  int32_t expectedFirst;  // -1 left edge, 0 centred, 1 right edge
};

// Uses the parameter interface alone, because LabelTest already brings in testing::Test and a
// second copy through TestWithParam would make the base ambiguous.
class LabelAlign : public LabelTest, public testing::WithParamInterface<AlignCase> {};

TEST_P(LabelAlign, PlacesTheLineAndAnyOtherValueDrawsLeft) {
  Watchdog watchdog;
  KindWindow window("Align", 300, 200);
  RuntimeObject* label =
      window.Add(TheKindClasses().label, "L", 10, 10, 200, 30, Caption("Hello", GetParam().align));
  auto [first, last] = InkColumns(Drawn(label));
  // Without ink the columns would be -1 and the width 1, which the left case would accept.
  ASSERT_GE(first, 0);
  int32_t width = last - first + 1;
  // The label is 200 wide. Text 30 wide counts as centred if it starts at 82 to 88, around (200 -
  // 30) / 2 = 85. The right case needs ink in column 197 or later, and the left case needs it to
  // start by column 2.
  switch (GetParam().expectedFirst) {
    case -1: EXPECT_LE(first, 2); break;
    case 0: EXPECT_NEAR(first, (200 - width) / 2, 3); break;
    default: EXPECT_GE(last, 200 - 3); break;
  }
}

INSTANTIATE_TEST_SUITE_P(Alignments, LabelAlign,
                         testing::Values(AlignCase{"Left", 0, -1}, AlignCase{"Centre", 1, 0},
                                         AlignCase{"Right", 2, 1}, AlignCase{"FiveDrawsLeft", 5, -1}),
                         CaseName());

TEST_F(LabelTest, MultilineWrapsAndLineBreaksOtherwiseGoALineLowerEach) {
  Watchdog watchdog;
  KindWindow window("Lines", 300, 300);
  const char* words = "one two three four five six";
  RuntimeObject* wrapped = window.Add(TheKindClasses().label, "W", 10, 10, 60, 120, Caption(words, 0, true));
  RuntimeObject* single = window.Add(TheKindClasses().label, "S", 80, 10, 60, 120, Caption(words));
  std::vector<int32_t> wrappedRows = InkRows(Drawn(wrapped)), singleRows = InkRows(Drawn(single));
  ASSERT_FALSE(wrappedRows.empty());
  ASSERT_FALSE(singleRows.empty());
  EXPECT_GT(wrappedRows.back() - wrappedRows.front(), 40) << "several lines from the top";
  EXPECT_LT(singleRows.back() - singleRows.front(), 25) << "one line, cut at the edge";
  // The label is 120 high: a line of 20 pixels centred in it starts at (120 - 20) / 2 = 50, while
  // wrapped text starts at the top.
  EXPECT_GT(singleRows.front(), 40) << "and centred in the label";
  // The top of the second line: the first ink row after the widest gap.
  auto secondLineTop = [&](RuntimeObject* label) {
    std::vector<int32_t> rows = InkRows(Drawn(label));
    // Starts at the first step between two ink rows and moves on only to a wider one. For rows 52
    // to 60 and 70 to 80 the widest step is from 60 to 70, so the answer is 70. With a single row
    // the loop does not run, and the size check below keeps rows[1] from being read.
    size_t after = 1;
    for (size_t i = 1; i < rows.size(); ++i)
      if (rows[i] - rows[i - 1] > rows[after] - rows[after - 1]) after = i;
    EXPECT_GT(rows.front(), 40) << "the first line in the middle";
    return rows.size() > 1 ? rows[after] : 0;
  };
  RuntimeObject* next = window.Add(TheKindClasses().label, "N", 150, 10, 100, 120, Caption("one\rtwo"));
  RuntimeObject* skipped = window.Add(TheKindClasses().label, "B", 150, 140, 100, 120, Caption("one\r\n\ntwo"));
  // Both labels are 120 high and begin their first line in the middle, so the difference between
  // the second lines is the height of the extra empty line.
  EXPECT_GT(secondLineTop(skipped) - secondLineTop(next), 12)
      << "CR LF and LF are two breaks: the second line lies a line lower than after one break";
}

TEST_F(LabelTest, ADisabledLabelShowsAWhiteCopyOnePixelRightAndDownBehindGreyText) {
  Watchdog watchdog;
  KindWindow window("Emboss", 300, 200);
  RuntimeObject* label = window.Add(TheKindClasses().label, "L", 10, 10, 120, 30, Caption("Embossed"));
  controlEnabledSetter(label, 0, 0);
  PixelImage image = Drawn(label);
  COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
  // GetSysColor answers with red in the lowest byte, so the colour is reordered before it is
  // compared with At.
  uint32_t greyRgb = (GetRValue(grey) << 16) | (GetGValue(grey) << 8) | GetBValue(grey);
  int32_t greys = 0, whites = 0;
  // Both loops stop one short of the edge because the pixel to the right and below is read as
  // well.
  for (int32_t y = 0; y + 1 < image.height; ++y)
    for (int32_t x = 0; x + 1 < image.width; ++x) {
      if (image.At(x, y) != greyRgb) continue;
      ++greys;
      uint32_t below = image.At(x + 1, y + 1);
      // That neighbour is either part of the same grey letters or belongs to the white copy. Any
      // other colour means the copy is missing or shifted by another distance.
      EXPECT_TRUE(below == greyRgb || below == 0xFFFFFF) << x << "," << y;
      if (below == 0xFFFFFF) ++whites;
    }
  // The check in the loop would pass on a picture with no grey in it, so the counts make sure that
  // text and copy were both drawn.
  EXPECT_GT(greys, 20);
  EXPECT_GT(whites, 5);
  EXPECT_FALSE(HasInk(image, 0, 0, image.width, image.height)) << "no text colour while disabled";
}

TEST_F(LabelTest, AnOpaqueLabelFillsWithTheWindowsBackColourOrButtonFaceAndATransparentOneDoesNot) {
  Watchdog watchdog;
  KindWindow window("Background", 300, 200);
  RuntimeObject* opaque = window.Add(TheKindClasses().label, "O", 10, 10, 100, 20, Caption(""));
  PixelImage face = Drawn(opaque);
  COLORREF button = GetSysColor(COLOR_BTNFACE);
  EXPECT_EQ(face.At(5, 5), static_cast<uint32_t>((GetRValue(button) << 16) | (GetGValue(button) << 8) | GetBValue(button)))
      << "an empty caption shows only the background";
  // Nothing is set on the label here: the next drawing must pick up the window's new colour by
  // itself.
  windowBackColorSetter(window.Window(), 0, 0x00FF00);
  windowHasBackColorSetter(window.Window(), 0, 1);
  EXPECT_EQ(Drawn(opaque).At(5, 5), 0x00FF00u);
  RuntimeObject* clear = window.Add(TheKindClasses().label, "T", 10, 40, 100, 20, [](RuntimeObject* label) {
    // Caption returns a function, which is called here first to give the label its text before it
    // is made transparent.
    Caption("Through")(label);
    StaticTextTransparentSetter(label, 1);
  });
  PixelImage through = Drawn(clear);
  // The pixel is in the corner, away from the line centred in the label's height, so it shows the
  // background and not a letter.
  EXPECT_EQ(through.At(1, 1), TestPicture::kBackground) << "the picture shows through";
  EXPECT_TRUE(HasInk(through, 0, 0, through.width, through.height));
}

TEST_F(LabelTest, MouseDragAndMouseUpFireOnlyAfterMouseDownAnsweredTrue) {
  Watchdog watchdog;
  KindWindow window("Mouse", 300, 200);
  RuntimeObject* label = window.Add(TheKindClasses().logLabel, "L", 10, 10, 100, 20, Caption("Drag"));
  LabelPane* pane = PaneOf(label);
  // With no script set the handler answers false, so the drag and release after it must leave no
  // line in the log.
  EXPECT_FALSE(pane->MouseDown(20, 15, 0));
  pane->MouseDrag(21, 15);
  pane->MouseUp(22, 15);
  Kinds().mouseDown = [](RuntimeObject*, int32_t, int32_t) { return true; };
  EXPECT_TRUE(pane->MouseDown(30, 16, 0));
  EXPECT_EQ(CapturePane(), pane);
  pane->MouseDrag(31, 17);
  pane->MouseUp(32, 18);
  // The press came from a direct call and not from a real button, so the test gives the capture
  // back itself.
  ReleaseMouseCapture();
  EXPECT_EQ(KindLogText(), "L MouseDown 10,5\nL MouseDown 20,6\nL MouseDrag 21,7\nL MouseUp 22,8\n");
  controlEnabledSetter(label, 0, 0);
  EXPECT_FALSE(pane->MouseDown(30, 16, 0)) << "a disabled label takes no press";
}

TEST_F(LabelTest, PropertiesWithoutAPaneAreStoredAndReadBack) {
  // The control is not added to a window, so it has no pane and the setters can only store.
  RuntimeObject* label = NewTestControl(TheKindClasses().label, "Loose", 0, 0, 10, 10);
  staticSelectableSetter(label, 1);
  EXPECT_EQ(staticSelectableGetter(label), 1);
  staticTextAlignSetter(label, 0, 0x18002);
  // The low half of 0x18002 is 0x8002, or 32770. Read as a signed 16-bit number that is 32770 -
  // 65536 = -32766.
  EXPECT_EQ(LabelTextAlignGetter(label), -32766) << "the low 16 bits, sign-extended";
  LabelBoldSetter(label, 0, 1);
  StaticTextUnitSetter(label, 2);
  staticTextSizeSetter(label, 0, 12.5f);
  EXPECT_EQ(LabelBoldGetter(label), 1);
  EXPECT_EQ(StaticTextUnitGetter(label), 2);
  EXPECT_EQ(LabelTextSizeGetter(label), 12.5f);
  RuntimeUnlockObject(label);
}

TEST_F(LabelTest, ItsBaselineSitsAtTheAscentOfTheCentredLine) {
  Watchdog watchdog;
  KindWindow window("Baseline", 300, 200);
  RuntimeObject* label = window.Add(TheKindClasses().label, "L", 10, 10, 100, 40, Caption("Base"));
  int32_t baseline = 0;
  ASSERT_TRUE(PaneOf(label)->GetTextBaseline(&baseline));
  std::vector<int32_t> rows = InkRows(Drawn(label));
  ASSERT_FALSE(rows.empty());
  // No letter of "Base" goes below the baseline, so the row after the last ink is where the
  // letters stand. Two pixels are allowed for rounding.
  EXPECT_NEAR(baseline, rows.back() + 1, 2) << "the letters stand on it";
}

// A bare pane answering as a tab panel: only its place and its theme count here.
class StandInTabPanel : public SubPane {
 public:
  // The corners are packed with the vertical part first: top and left, then bottom and right.
  StandInTabPanel(SubPane* parent, const Rect16& r)
      : SubPane(parent, true, 0, MORVstring(), "QV_Pane", 0, 0, true, PackPoint(r.top, r.left),
                PackPoint(r.bottom, r.right)) {}
  bool IsTabPanel() override { return true; }
};

TEST_F(LabelTest, InsideATabPanelTheBackgroundIsButtonFaceOrTheThemedPage) {
  Watchdog watchdog;
  KindWindow window("Tabs", 300, 200);
  windowBackColorSetter(window.Window(), 0, 0x00FF00);
  windowHasBackColorSetter(window.Window(), 0, 1);
  // The anchor label is there only to reach the window's content pane, which becomes the parent of
  // the panes built by hand below.
  SubPane* content = ControlFieldsOf(window.Add(TheKindClasses().label, "Anchor", 0, 0, 1, 1))->contentPane;
  auto* panel = new StandInTabPanel(content, MakeRect16(10, 10, 190, 290));
  panel->SetParent(content);
  // A plain pane between the tab panel and the label, so the label has to look past its direct
  // parent to find the panel.
  auto* inner = new SubPane(panel, true, 0, MORVstring(), "QV_Pane", 0, 0, true, PackPoint(60, 20),
                            PackPoint(180, 280));
  inner->SetParent(panel);
  RuntimeObject* label = NewTestControl(TheKindClasses().label, "L", 30, 80, 100, 20);
  Caption("")(label);
  // The pane is built by hand to match the control's bounds: left 30 and top 80, with 100 by 20
  // added, gives right 130 and bottom 100. The control was not added to the window, so the test
  // also has to close the pane itself.
  auto* pane = new LabelPane(label, inner, 0, PackPoint(80, 30), PackPoint(100, 130));
  pane->SetParent(inner);
  pane->SetTransparent(false);
  TestPicture classic(100, 20);
  pane->DrawInto(classic.Port(), 0, 0);
  EXPECT_EQ(classic.At(50, 10), GetSysColor(COLOR_BTNFACE)) << "not the window's colour";
  LoadUxTheme();
  PlatformTraits themed = {true, false};
  OverridePlatformTraits(&themed);
  // Null when the theme function is not there or opens nothing for tabs. The expected colour is
  // then not worked out and the themed check is skipped.
  HTHEME probe = UxTheme().openThemeData ? UxTheme().openThemeData(panel->Window(), L"Tab") : nullptr;
  COLORREF page = 0;
  if (probe) {
    // The page below the row of tabs, where the label lies in it.
    TestPicture expected(100, 20);
    HDC dc = static_cast<HDC>(expected.Port()->Handle(kHandleDC));
    SIZE item = {};
    GetThemePartSizeOrOne(probe, dc, &item);
    UxTheme().closeThemeData(probe);
    int32_t strip = item.cy + 2;
    // The panel's page in the label's coordinates. The label starts 30 - 10 = 20 to the right of
    // the panel and 80 - 10 = 70 below its top, so the panel begins at (-20, -70). It is 280 wide
    // and 180 high, so it ends at 260 and 110. The height of the row of tabs is taken off at the
    // top.
    DrawThemedPart(panel->Window(), L"Tab", dc, 9, 1, RECT{-20, -70 + strip, 260, 110});
    page = expected.At(50, 10);
  }
  TestPicture themedPicture(100, 20);
  pane->DrawInto(themedPicture.Port(), 0, 0);
  ReleaseUxTheme();
  // Closed from the inside out, each pane before its parent. This stands before the skip below,
  // because GTEST_SKIP returns and would leave the panes open.
  pane->Close();
  inner->Close();
  panel->Close();
  RuntimeUnlockObject(label);
  if (!probe) GTEST_SKIP() << "this system opens no theme for tabs";
  EXPECT_EQ(themedPicture.At(50, 10), page) << "the tab panel's page drawn behind the label";
}

// Captions in their styles, aligned, disabled and wrapped, in one picture.
TEST_F(LabelTest, TextMatchesItsReferenceImage) {
  Watchdog watchdog;
  KindWindow window("Reference", 400, 300);
  TestPicture picture(240, 150);
  struct Row {
    const char* text;
    int32_t align, width;
    bool multiline, bold, enabled;
  };
  int32_t top = 0;
  for (const Row& row : {Row{"&Plain caption", 0, 240, false, false, true},
                         Row{"Bold, centred", 1, 240, false, true, true}, Row{"Right", 2, 240, false, false, true},
                         Row{"Disabled", 0, 240, false, false, false},
                         Row{"Wrapped over the width of the label", 1, 150, true, false, true}}) {
    // The rows fill the picture exactly: the first four start at 0, 26, 52 and 78, and the wrapped
    // one at 104 ends at 104 + 46 = 150, the picture's height.
    int32_t height = row.multiline ? 46 : 24;
    RuntimeObject* label =
        window.Add(TheKindClasses().label, "L", 10, 10, row.width, height, [&](RuntimeObject* control) {
      Caption(row.text, row.align, row.multiline)(control);
      LabelBoldSetter(control, 0, row.bold);
    });
    if (!row.enabled) controlEnabledSetter(label, 0, 0);
    // The cues must show before the drawing, since the first caption has a mnemonic whose
    // underline belongs in the picture.
    SetKeyboardCues(window.Handle(), true);
    RuntimeControlDrawInto(label, picture.Graphics(), 0, top);
    top += height + 2;
  }
  EXPECT_TRUE(MatchesReferenceImage("controls", "label_text", picture.Image(), {48, 40}));
}

}  // namespace

namespace {

// What a DataControl reads and writes of a bound label: its caption and DataField.
TEST_F(LabelTest, ItsBoundKindShowsAndClearsTheCaption) {
  Watchdog watchdog;
  KindWindow window("Bound", 300, 200);
  RuntimeObject* label = window.Add(TheKindClasses().label, "L", 10, 10, 100, 20, Caption("&Old"));
  StaticTextDataFieldSetter(label, 0, Text("Name").Record());
  BoundControlKind* kind = BoundControlKindOf(static_cast<int32_t>(BoundKind::Label));
  ASSERT_NE(kind, nullptr);
  EXPECT_TRUE(kind->DataField(label).EqualsCStringNoCase("Name"));
  // The shown text goes through the same parsing as a caption: it replaces "&Old" in the control
  // and in the pane, and its ampersand marks a new mnemonic.
  kind->ShowText(label, Text("&Smith"));
  EXPECT_TRUE(kind->Text(label).EqualsCStringNoCase("&Smith"));
  EXPECT_TRUE(PaneOf(label)->Text().EqualsCStringNoCase("&Smith"));
  ASSERT_NE(LabelShortcut(PaneOf(label)), nullptr);
  EXPECT_TRUE(LabelShortcut(PaneOf(label))->keyText.EqualsCStringNoCase("Alt+S")) << "the shown text's mnemonic";
  kind->Clear(label);
  EXPECT_TRUE(kind->Text(label).IsEmpty());
  // Clearing takes the shortcut away as well as the text, so Alt+S no longer leads to this label.
  EXPECT_EQ(LabelShortcut(PaneOf(label)), nullptr);
}

}  // namespace
