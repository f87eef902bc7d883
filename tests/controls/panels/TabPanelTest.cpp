/*
 * Checks a tab panel and its native tab control: how a definition becomes tabs, how clicks and
 * values choose the shown page, and how inserting or removing a tab moves captions, child pages
 * and shortcuts. Tests that use Define set gDefinition first, because PanelWindow calls Define
 * while it opens. Tab indexes and the value count from 0, child page numbers from 1. Page panel
 * functions are also called on the tab panel, since both work on the same pages.
 */
#include "controls/panels/TabPanel.h"

#include <commctrl.h>

#include "app/shortcuts/ShortcutRegistry.h"
#include "app/themes/PlatformTraits.h"
#include "controls/control/ControlProperties.h"
#include "controls/panels/PagePanel.h"
#include "controls/panels/PanelTestSupport.h"
#include "core/exceptions/Raise.h"
#include "support/CaseName.h"

namespace {

class TabPanelTest : public testing::Test {
 protected:
  void SetUp() override {
    TheViewClasses();
    EnsureScreenClass();
    ResetScript();
    ClearLastRaisedException();
  }
  // Reads state that outlives a single test, which is why SetUp clears it; an exception left by an
  // earlier test would otherwise show up here.
  static std::string Raised() { return LastRaisedException().count ? LastRaisedException().className : ""; }
};

// A global because Define must fit PanelWindow's plain function pointer and can take no further
// argument. It keeps the last test's text, so a test assigns it before building its window.
const char* gDefinition = "One\rTwo\rThree";
void Define(RuntimeObject* panel) { TabPanelTabDefinitionSetter(panel, 0, Text(gDefinition).Record()); }

const std::vector<PageChild> kOnePerTab = {{"A", 1}, {"B", 2}, {"C", 3}};

// The brackets make an empty caption visible: a tab without text between A and B reads "[A][][B]".
std::string Captions(RuntimeObject* panel) {
  std::string text;
  for (int32_t i = 0; i < PagePanelCountGetter(panel); ++i) {
    MORVstring caption = MORVstring::Adopt(tabPanelCaptionGetter(panel, i));
    // Built from pointer and byte length, so the text needs no terminator and multi-byte
    // characters are compared byte for byte.
    text += "[" + std::string(reinterpret_cast<const char*>(caption.DataPtr()), caption.ByteLength()) + "]";
  }
  return text;
}

struct DefinitionCase {
  const char* name;
  const char* definition;
  const char* captions;
};

class TabDefinition : public TabPanelTest, public testing::WithParamInterface<DefinitionCase> {};

// CR LF counts as one line ending, so "A\r\nB" gives two tabs, while two CRs leave an empty
// caption between them. An ending after the last line starts no further tab, and an empty
// definition makes none.
TEST_P(TabDefinition, MakesOneTabALine) {
  Watchdog watchdog;
  gDefinition = GetParam().definition;
  PanelWindow w(TheControlKindClasses().testTabPanel, {}, Define);
  EXPECT_EQ(Captions(w.Panel()), GetParam().captions);
}

INSTANTIATE_TEST_SUITE_P(Definitions, TabDefinition,
                         testing::Values(DefinitionCase{"CrLf", "A\r\nB", "[A][B]"},
                                         DefinitionCase{"CrCr", "A\r\rB", "[A][][B]"},
                                         DefinitionCase{"LfOnly", "A\nB\nC", "[A][B][C]"},
                                         DefinitionCase{"TrailingEnding", "A\r\nB\r\n", "[A][B]"},
                                         DefinitionCase{"Empty", "", ""},
                                         DefinitionCase{"Unicode", "Kl\xC3\xB6" "ße\rX", "[Kl\xC3\xB6" "ße][X]"}),
                         CaseName());

// A press and release on the middle of a tab, posted to the tab control.
void ClickTab(RuntimeObject* panel, int32_t index) {
  HWND tabs = ControlPane(panel)->Window();
  RECT r = {};
  // The tab control is asked for the rectangle because a tab's width depends on its caption and
  // font.
  SendMessageW(tabs, TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&r));
  LPARAM point = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  // Both messages are queued before either is delivered, so the release is already waiting if
  // handling the press tracks the mouse until the button comes up.
  PostMessageW(tabs, WM_LBUTTONDOWN, MK_LBUTTON, point);
  PostMessageW(tabs, WM_LBUTTONUP, 0, point);
  DeliverQueued();
}

TEST_F(TabPanelTest, AClickedTabShowsItsPageOnlyAndFiresChange) {
  Watchdog watchdog;
  gDefinition = "One\rTwo\rThree";
  PanelWindow w(TheControlKindClasses().testTabPanel, kOnePerTab, Define);
  EXPECT_EQ(w.Shown(), "A");
  TakeLog();
  ClickTab(w.Panel(), 1);
  EXPECT_EQ(tabPanelValueGetter(w.Panel()), 1);
  EXPECT_EQ(w.Shown(), "B");
  std::string log = TakeLog();
  // The click logs a mouse event as well as the change, so the log is searched for each instead of
  // being compared whole.
  EXPECT_NE(log.find("Panel MouseDown"), std::string::npos) << log;
  EXPECT_NE(log.find("Panel Change\n"), std::string::npos) << log;
}

TEST_F(TabPanelTest, ValueSelectsATabAndRaisesOutsideTheTabs) {
  Watchdog watchdog;
  gDefinition = "One\rTwo\rThree";
  PanelWindow w(TheControlKindClasses().testTabPanel, kOnePerTab, Define);
  TakeLog();
  tabPanelValueSetter(w.Panel(), 0, 2);
  EXPECT_EQ(w.Shown(), "C");
  EXPECT_EQ(TakeLog(), "Panel Change\n");
  // The tabs have indexes 0 to 2, so 3 is the first value past the end. The exception is cleared
  // on each round, or a value that raised nothing would pass on the one before it.
  for (int32_t value : {3, 4, -1}) {
    ClearLastRaisedException();
    tabPanelValueSetter(w.Panel(), 0, value);
    EXPECT_EQ(Raised(), "OutOfBoundsException") << value;
  }
  EXPECT_EQ(TakeLog(), "");
  EXPECT_EQ(tabPanelValueGetter(w.Panel()), 2);
  // Here 9 becomes 2 instead of raising, and Change is logged although tab 2 was already selected.
  PagePanelValueSetter(w.Panel(), 0, 9);
  EXPECT_EQ(tabPanelValueGetter(w.Panel()), 2) << "the page panel's entry clamps";
  EXPECT_EQ(TakeLog(), "Panel Change\n");
}

TEST_F(TabPanelTest, RemovingTheSelectedTabClosesItsControlsAndSelectsTheNext) {
  Watchdog watchdog;
  gDefinition = "One\rTwo\rThree";
  PanelWindow w(TheControlKindClasses().testTabPanel, kOnePerTab, Define);
  tabPanelValueSetter(w.Panel(), 0, 1);
  TakeLog();
  // Closes B and moves C from page 3 to 2. "Three" slides into index 1, so the value stays the
  // same while the shown page changes.
  TabPanelRemoveTab(w.Panel(), 1);
  EXPECT_EQ(TakeLog(), "B Close\nPanel Change\n");
  EXPECT_EQ(Captions(w.Panel()), "[One][Three]");
  EXPECT_EQ(tabPanelValueGetter(w.Panel()), 1);
  EXPECT_EQ(ControlTabPanelIndexGetter(w.Control("C")), 2);
  EXPECT_EQ(w.Shown(), "C");
  TabPanelRemoveTab(w.Panel(), 1);
  EXPECT_EQ(tabPanelValueGetter(w.Panel()), 0) << "after the last tab, the one before it";
  EXPECT_EQ(w.Shown(), "A");
  // Only "One" is left, so index 1 no longer exists.
  TabPanelRemoveTab(w.Panel(), 1);
  EXPECT_EQ(Raised(), "OutOfBoundsException");
}

TEST_F(TabPanelTest, InsertingATabMovesTheCaptionsAndTheLaterPages) {
  Watchdog watchdog;
  gDefinition = "One\rTwo";
  PanelWindow w(TheControlKindClasses().testTabPanel, {{"A", 1}, {"B", 2}}, Define);
  tabPanelValueSetter(w.Panel(), 0, 1);
  // The value 1 stood for "Two" with B. After the insertion at 0 it stands for "One", whose canvas
  // A has moved to page 2, so A is shown.
  TabPanelInsertTab(w.Panel(), 0, Text("New").Record());
  EXPECT_EQ(Captions(w.Panel()), "[New][One][Two]");
  EXPECT_EQ(ControlTabPanelIndexGetter(w.Control("A")), 2);
  EXPECT_EQ(ControlTabPanelIndexGetter(w.Control("B")), 3);
  EXPECT_EQ(tabPanelValueGetter(w.Panel()), 1) << "the selection index stays";
  EXPECT_EQ(w.Shown(), "A");
  PagePanelAppendPage(w.Panel());
  EXPECT_EQ(Captions(w.Panel()), "[New][One][Two][]");
  // There are four tabs, so 5 lies beyond even the position after the last one.
  TabPanelInsertTab(w.Panel(), 5, Text("Far").Record());
  EXPECT_EQ(Raised(), "OutOfBoundsException");
}

TEST_F(TabPanelTest, TabClickedOnFindsTheTabUnderAPointOfTheRow) {
  Watchdog watchdog;
  gDefinition = "One\rTwo";
  PanelWindow w(TheControlKindClasses().testTabPanel, {}, Define);
  HWND tabs = ControlPane(w.Panel())->Window();
  RECT second = {};
  SendMessageW(tabs, TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&second));
  // The x comes from the control's own tab rectangle, as the widths are not fixed; y 5 falls
  // inside the tab row.
  EXPECT_EQ(TabPanelTabClickedOn(w.Panel(), (second.left + second.right) / 2, 5), 1);
  EXPECT_EQ(TabPanelTabClickedOn(w.Panel(), 3, 5), 0);
  EXPECT_EQ(TabPanelTabClickedOn(w.Panel(), second.right + 40, 5), -1) << "right of the tabs";
  EXPECT_EQ(TabPanelTabClickedOn(w.Panel(), 3, 100), -1) << "below the tab row";
}

// The tab shortcuts registered for the tab control, "index=key" in tab order.
std::string TabShortcuts(HWND tabs) {
  // Entries are filed by tab index, so the result does not depend on the order of the shortcut
  // list. Eight slots cover the four tabs used here; an index of 8 or more is left out.
  std::vector<std::string> found(8);
  for (ShortcutEntry* entry = ShortcutListHead(); entry; entry = entry->next) {
    // The low 16 bits of kind tell the sort of shortcut and the high 16 bits the tab index. The
    // target is compared with the window handle as a 32-bit number, which leaves out the tabs of
    // other controls.
    if ((entry->kind & 0xFFFF) != kShortcutTab || entry->target != reinterpret_cast<uint32_t>(tabs)) continue;
    uint32_t index = entry->kind >> 16;
    if (index < found.size())
      found[index] = std::string(reinterpret_cast<const char*>(entry->keyText.DataPtr()), entry->keyText.ByteLength());
  }
  std::string text;
  for (size_t i = 0; i < found.size(); ++i)
    if (!found[i].empty()) text += std::to_string(i) + "=" + found[i] + " ";
  return text;
}

TEST_F(TabPanelTest, CaptionMnemonicsRegisterAltShortcutsThatFollowTheTabs) {
  Watchdog watchdog;
  // "&One" gives Alt+O and "Th&ree" gives Alt+R. In "T&&wo" the doubled sign is a literal
  // ampersand, so tab 1 has no key. "F&our" asks for Alt+O again, and both tabs keep their
  // entries.
  gDefinition = "&One\rT&&wo\rTh&ree\rF&our";
  // Declared outside the block so that the list can still be searched after the window is gone; by
  // then the handle serves only as a number to compare.
  HWND tabs;
  {
    PanelWindow w(TheControlKindClasses().testTabPanel, {}, Define);
    tabs = ControlPane(w.Panel())->Window();
    EXPECT_EQ(TabShortcuts(tabs), "0=Alt+O 2=Alt+R 3=Alt+O ");
    tabPanelCaptionSetter(w.Panel(), 3, Text("Plain").Record());
    EXPECT_EQ(TabShortcuts(tabs), "0=Alt+O 2=Alt+R ") << "a caption without mnemonic drops the old one";
    // Removing tab 0 drops its Alt+O, and Alt+R moves from index 2 to 1 with its tab.
    TabPanelRemoveTab(w.Panel(), 0);
    EXPECT_EQ(TabShortcuts(tabs), "1=Alt+R ") << "the removed tab's key is gone, the others moved";
  }
  EXPECT_EQ(TabShortcuts(tabs), "") << "the tab control's end removes them all";
}

TEST_F(TabPanelTest, StyleSettersStoreAndGiveTheTabControlItsFont) {
  Watchdog watchdog;
  gDefinition = "One";
  PanelWindow w(TheControlKindClasses().testTabPanel, {}, Define);
  tabPanelTextSizeSetter(w.Panel(), 0, 20.0f);
  tabPanelBoldSetter(w.Panel(), 0, 1);
  EXPECT_EQ(TabPanelTextSizeGetter(w.Panel()), 20.0f);
  EXPECT_EQ(TabPanelBoldGetter(w.Panel()), 1);
  // The style is followed through three places: the getters above, the pane's own style, and the
  // font the native control reports.
  auto* pane = static_cast<TabPanelPane*>(ControlPane(w.Panel()));
  EXPECT_EQ(pane->Style().size, 20.0f);
  EXPECT_EQ(pane->Style().bold, 1);
  LOGFONTW font = {};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(pane->Window(), WM_GETFONT, 0, 0)), sizeof font, &font);
  // Any weight from bold upwards passes, since the font that is really chosen may be heavier.
  EXPECT_GE(font.lfWeight, FW_BOLD);
}

// A tab panel on the second page of a page panel, with a canvas on each tab.
void CreateNestedPanels(RuntimeObject* window) {
  const ControlKindClasses& k = TheControlKindClasses();
  RuntimeObject* pages = NewTestControl(k.testPagePanel, "Pages", 10, 10, 260, 180);
  PagePanelPanelCountSetter(pages, 0, 2);
  // Each panel is added before the controls that name it as parent. The creation references to
  // both panels are kept until the end, because the children's parent fields are set from these
  // pointers.
  WindowAddControl(window, Text("Pages").Record(), pages);
  RuntimeObject* tabs = NewTestControl(k.testTabPanel, "Tabs", 20, 20, 220, 150);
  TabPanelTabDefinitionSetter(tabs, 0, Text("X\rY").Record());
  ControlFieldsOf(tabs)->parent = pages;
  // Page 2 of the outer panel, which starts on its first page, so the tab panel begins hidden.
  ControlFieldsOf(tabs)->panelIndex = 2;
  WindowAddControl(window, Text("Tabs").Record(), tabs);
  for (int32_t tab = 1; tab <= 2; ++tab) {
    const char* name = tab == 1 ? "J" : "K";
    RuntimeObject* canvas = NewTestControl(TheViewClasses().testCanvas, name, 30 + 40 * tab, 80, 30, 30);
    ControlFieldsOf(canvas)->parent = tabs;
    ControlFieldsOf(canvas)->panelIndex = tab;
    WindowAddControl(window, Text(name).Record(), canvas);
    RuntimeUnlockObject(canvas);
  }
  RuntimeUnlockObject(tabs);
  RuntimeUnlockObject(pages);
}

// Expects the name of a control that is in the window and has a pane, as neither is checked.
bool ShownOnScreen(RuntimeObject* window, const char* name) {
  SubPane* pane = ControlPane(RuntimeControlFetch(window, Text(name).Record()));
  return pane->IsVisible() && IsWindowVisible(pane->Window());
}

TEST_F(TabPanelTest, ANestedPanelStartsOnItsSelectedTab) {
  Watchdog watchdog;
  Script().createControls = CreateNestedPanels;
  RuntimeObject* window = NewTestWindow("Nested", 100, 100, 300, 220);
  ApplyAllPendingBounds();
  DeliverQueued();
  RuntimeObject* pages = RuntimeControlFetch(window, Text("Pages").Record());
  EXPECT_FALSE(ShownOnScreen(window, "Tabs"));
  EXPECT_FALSE(ShownOnScreen(window, "J"));
  // Value 1 brings up page 2 with the tab panel on it. J, on the selected first tab, must appear
  // with it, while K must not become visible merely because its parent did.
  PagePanelValueSetter(pages, 0, 1);
  EXPECT_TRUE(ShownOnScreen(window, "Tabs"));
  EXPECT_TRUE(ShownOnScreen(window, "J"));
  EXPECT_FALSE(ShownOnScreen(window, "K")) << "the second tab is not selected";
  RuntimeCloseWindow(window);
  RuntimeUnlockObject(window);
}

}  // namespace
