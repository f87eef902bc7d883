/*
 * Drives a page panel through its exported functions and checks which page's canvases are visible,
 * which events are logged and how page numbers shift. Nearly every test opens a PanelWindow,
 * performs an operation and reads the state back; one uses a panel that was never put in a window.
 * The panel's value counts pages from 0 while a child's page number counts from 1, so value 1
 * shows the controls of page 2.
 */
#include "controls/panels/PagePanel.h"

#include "controls/control/ControlProperties.h"
#include "controls/panels/PanelTestSupport.h"
#include "core/exceptions/Raise.h"
#include "support/CaseName.h"

namespace {

class PagePanelTest : public testing::Test {
 protected:
  void SetUp() override {
    TheViewClasses();
    EnsureScreenClass();
    ResetScript();
    ClearLastRaisedException();
  }
  // Gives an empty string when nothing was raised since the last clear, so comparing with ""
  // states that the calls raised nothing.
  static std::string Raised() { return LastRaisedException().count ? LastRaisedException().className : ""; }
};

// Passed to PanelWindow as its prepare step, so the count is already stored when the window makes
// the pane.
void ThreePages(RuntimeObject* panel) { PagePanelPanelCountSetter(panel, 0, 3); }

const std::vector<PageChild> kOnePerPage = {{"A", 1}, {"B", 2}, {"C", 3}};

TEST_F(PagePanelTest, ShowsTheControlsOfItsCurrentPageOnly) {
  Watchdog watchdog;
  PanelWindow w(TheControlKindClasses().testPagePanel, kOnePerPage, ThreePages);
  EXPECT_EQ(w.Shown(), "A");
  // Drops what opening the window logged, so the comparison below sees only the event of the value
  // change.
  TakeLog();
  PagePanelValueSetter(w.Panel(), 0, 1);
  EXPECT_EQ(w.Shown(), "B");
  EXPECT_EQ(PagePanelValueGetter(w.Panel()), 1);
  EXPECT_EQ(TakeLog(), "Panel Change\n");
  ControlVisibleSetter(w.Panel(), 0, 0);
  EXPECT_EQ(w.Shown(), "");
  ControlVisibleSetter(w.Panel(), 0, 1);
  EXPECT_EQ(w.Shown(), "B") << "showing the panel again shows its page only";
}

struct ValueCase {
  const char* name;
  int32_t pages;
  int32_t value;
  int32_t shownValue;  // what the getter reads afterwards
  int32_t stored;      // the Value field: the page chosen, or the value when there is none
  const char* log;
};

class PagePanelValue : public PagePanelTest, public testing::WithParamInterface<ValueCase> {};

// With three pages, -5 becomes 0 and 7 becomes 2; Change is logged even for -5, where the first
// page was already showing. With no pages the getter reads 0, the field keeps the raw 2 and no
// event comes.
TEST_P(PagePanelValue, IsClampedIntoThePages) {
  Watchdog watchdog;
  // PanelWindow takes a plain function pointer, so the lambda below cannot capture; a static local
  // is reachable without a capture. It is assigned separately because a static's initializer would
  // run for the first case only.
  static int32_t pages;
  pages = GetParam().pages;
  PanelWindow w(TheControlKindClasses().testPagePanel, kOnePerPage,
                [](RuntimeObject* panel) { PagePanelPanelCountSetter(panel, 0, pages); });
  TakeLog();
  PagePanelValueSetter(w.Panel(), 0, GetParam().value);
  EXPECT_EQ(PagePanelValueGetter(w.Panel()), GetParam().shownValue);
  EXPECT_EQ(PagePanelFieldsOf(w.Panel())->value, GetParam().stored);
  EXPECT_EQ(TakeLog(), GetParam().log);
}

INSTANTIATE_TEST_SUITE_P(Values, PagePanelValue,
                         testing::Values(ValueCase{"Negative", 3, -5, 0, 0, "Panel Change\n"},
                                         ValueCase{"PastTheLast", 3, 7, 2, 2, "Panel Change\n"},
                                         ValueCase{"InRange", 3, 1, 1, 1, "Panel Change\n"},
                                         ValueCase{"NoPagesOnlyStores", 0, 2, 0, 2, ""}),
                         CaseName());

TEST_F(PagePanelTest, InsertingAPageMovesTheLaterPagesUpAndKeepsThePageNumber) {
  Watchdog watchdog;
  PanelWindow w(TheControlKindClasses().testPagePanel, kOnePerPage, ThreePages);
  PagePanelValueSetter(w.Panel(), 0, 1);
  // Inserting at 1 leaves A on page 1 and pushes B from 2 to 3 and C from 3 to 4. The value stays
  // 1, which now means the new page.
  PagePanelInsertPage(w.Panel(), 1);
  EXPECT_EQ(PagePanelCountGetter(w.Panel()), 4);
  EXPECT_EQ(ControlTabPanelIndexGetter(w.Control("A")), 1);
  EXPECT_EQ(ControlTabPanelIndexGetter(w.Control("B")), 3);
  EXPECT_EQ(ControlTabPanelIndexGetter(w.Control("C")), 4);
  EXPECT_EQ(w.Shown(), "") << "the new, empty page is the current one";
  PagePanelInsertPage(w.Panel(), 0);
  EXPECT_EQ(w.Shown(), "A") << "the page before the current one moved into its place";
  // Five pages exist by now, so position 9 is out of range: the call raises and the count stays at
  // five.
  PagePanelInsertPage(w.Panel(), 9);
  EXPECT_EQ(Raised(), "OutOfBoundsException");
  EXPECT_EQ(PagePanelCountGetter(w.Panel()), 5);
}

TEST_F(PagePanelTest, RemovingTheCurrentPageClosesItsControlsAndShowsTheNextOne) {
  Watchdog watchdog;
  PanelWindow w(TheControlKindClasses().testPagePanel, {{"A", 1}, {"B", 2}, {"B2", 2}, {"C", 3}}, ThreePages);
  PagePanelValueSetter(w.Panel(), 0, 1);
  TakeLog();
  // The index is 0-based, so 1 removes page 2 with both B and B2. C moves from page 3 to 2 and the
  // value stays 1, yet Change is logged because another page is now shown.
  PagePanelRemovePage(w.Panel(), 1);
  EXPECT_EQ(TakeLog(), "B2 Close\nB Close\nPanel Change\n") << "the last of the page first";
  EXPECT_EQ(ControlPane(w.Control("B")), nullptr);
  EXPECT_EQ(ControlTabPanelIndexGetter(w.Control("C")), 2);
  EXPECT_EQ(PagePanelValueGetter(w.Panel()), 1);
  EXPECT_EQ(w.Shown(), "C");
  EXPECT_EQ(PagePanelCountGetter(w.Panel()), 2);
  // Two pages remain, with indexes 0 and 1, so 2 is the first index out of range.
  PagePanelRemovePage(w.Panel(), 2);
  EXPECT_EQ(Raised(), "OutOfBoundsException");
  EXPECT_EQ(PagePanelCountGetter(w.Panel()), 2);
}

TEST_F(PagePanelTest, WithoutAPaneTheOperationsDoNothing) {
  RuntimeObject* panel = NewTestControl(TheControlKindClasses().testPagePanel, "Loose", 0, 0, 10, 10);
  // Without a pane the setter still stores its number: the field reads 2 to the end, while the
  // count getter reports 0. The three page operations neither alter that field nor raise.
  PagePanelPanelCountSetter(panel, 0, 2);
  PagePanelAppendPage(panel);
  PagePanelInsertPage(panel, 0);
  PagePanelRemovePage(panel, 0);
  EXPECT_EQ(Raised(), "");
  EXPECT_EQ(PagePanelCountGetter(panel), 0);
  EXPECT_EQ(PagePanelValueGetter(panel), 0);
  EXPECT_EQ(PagePanelFieldsOf(panel)->panelCount, 2);
  RuntimeUnlockObject(panel);
}

// Points of the window's client area that wait for a repaint.
bool Invalid(HWND window, int32_t x, int32_t y) {
  // GetUpdateRgn copies into a region that must already exist, hence the empty one. FALSE keeps
  // the query from erasing the background, so asking does not change what is being measured.
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  GetUpdateRgn(window, region, FALSE);
  bool inside = PtInRegion(region, x, y);
  DeleteObject(region);
  return inside;
}

TEST_F(PagePanelTest, AMoveRepaintsTheAreaItLeftOnTheWindow) {
  Watchdog watchdog;
  PanelWindow w(TheControlKindClasses().testPagePanel, kOnePerPage, ThreePages);
  SubPane* pane = ControlPane(w.Panel());
  HWND window = WindowToWindowPtr(w.Window());
  // Clears the repaint areas left from opening the window, so those found below come from the move
  // alone.
  ValidateRect(window, nullptr);
  // The panel opened at (10, 10), so moving its corner to (20, 20) uncovers a strip 10 wide at the
  // left and one 10 high at the top. The points (15, 100) and (100, 15) lie in them; x 250 is
  // beyond both the old and the new right edge.
  pane->SetBoundsAndLayout(MakeRect16(20, 20, 170, 220), false);
  EXPECT_TRUE(Invalid(window, 15, 100)) << "the strip left of the new left edge";
  EXPECT_TRUE(Invalid(window, 100, 15)) << "the strip above the new top";
  EXPECT_FALSE(Invalid(window, 250, 100)) << "nothing right of the panel";
}

}  // namespace
