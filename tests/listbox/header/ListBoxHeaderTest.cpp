#include "listbox/header/ListBoxHeaderPane.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/loop/Focus.h"
#include "app/loop/MouseTracking.h"
#include "app/themes/PlatformTraits.h"
#include "app/themes/UxThemeBinding.h"
#include "app/windows/WindowTestSupport.h"
#include "graphics/port/PortTestSupport.h"
#include "listbox/object/ListboxExports.h"
#include "listbox/pane/ListBoxPane.h"
#include "listbox/support/ListboxTestSupport.h"
#include "support/CaseName.h"
#include "support/MouseGesture.h"

namespace {

// Two absolute columns of 80 and 60 pixels under a header, resizable.
std::function<void(RuntimeObject*)> HeadedList(const char* widths = "80,60") {
  return [=](RuntimeObject* list) {
    listColumnCountSetter(list, 0, 2);
    listHasHeadingSetter(list, 0, 1);
    ListColumnsResizeableSetter(list, 1);
    listColumnWidthsSetter(list, 0, Utf8(widths).Record());
    RuntimeListInitialValueSetter(list, 0, Utf8("Name\tSize\nb\t2\na\t10\nc\t1").Record());
  };
}

class HeaderTest : public testing::Test {
 protected:
  void SetUp() override { ResetListLog(); }
  void TearDown() override { ResetListLog(); }
  static ListBoxHeaderPane* Header(const ListWindow& window) {
    ListBoxHeaderPane* header = window.Pane()->HeaderPane();
    EXPECT_NE(header, nullptr);
    return header;
  }
  static int32_t MiddleY(ListBoxHeaderPane* header) { return (header->Top() + header->Bounds().bottom) / 2; }
  static void Press(ListBoxHeaderPane* header, int32_t column) {
    Rect16 cell = header->ColumnHeaderRect(column);
    int32_t x = (cell.left + cell.right) / 2;
    EXPECT_TRUE(header->MouseDown(x, MiddleY(header), 0));
    header->MouseUp(x, MiddleY(header));
  }
};

TEST_F(HeaderTest, TheSortedColumnTogglesAndAnotherKeepsItsDirection) {
  ListWindow window(200, 120, HeadedList());
  RuntimeObject* list = window.List();
  ListBoxHeaderPane* header = Header(window);
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->SortedColumn(), 0);  // opening pressed the sorted column
  EXPECT_EQ(ColumnTexts(list, 0), "a b c");
  ResetListLog();
  Press(header, 0);
  EXPECT_EQ(ColumnTexts(list, 0), "c b a");
  EXPECT_EQ(listColumnSortDirectionGetter(list, 0), -1);
  Press(header, 0);
  EXPECT_EQ(ColumnTexts(list, 0), "a b c");
  listColumnSortDirectionSetter(list, 1, -1);
  Press(header, 1);
  EXPECT_EQ(ColumnTexts(list, 1), "2 10 1");  // descending as texts
  EXPECT_EQ(listColumnSortDirectionGetter(list, 1), -1);
  EXPECT_EQ(header->SortedColumn(), 1);
  EXPECT_EQ(ListLogText(), "HeaderPressed 0\nHeaderPressed 0\nHeaderPressed 1\n");
}

struct GrabCase {
  const char* name;
  int32_t fromRightEdge;  // of column 0
  bool resizing;
  int32_t active;
};

class Grabs : public HeaderTest, public testing::WithParamInterface<GrabCase> {};

TEST_P(Grabs, ThreePixelsEitherSideOfTheEdgeGrabTheDivider) {
  ListWindow window(200, 120, HeadedList());
  ListBoxHeaderPane* header = Header(window);
  ASSERT_NE(header, nullptr);
  int32_t x = header->ColumnHeaderRect(0).right + GetParam().fromRightEdge;
  EXPECT_TRUE(header->MouseDown(x, MiddleY(header), 0));
  EXPECT_EQ(header->Resizing(), GetParam().resizing);
  EXPECT_EQ(header->Pressed(), !GetParam().resizing);
  EXPECT_EQ(header->ActiveColumn(), GetParam().active);
  header->MouseUp(x, header->Bounds().bottom + 40);
  EXPECT_EQ(header->ActiveColumn(), -1);
}

INSTANTIATE_TEST_SUITE_P(Table, Grabs,
                         testing::Values(GrabCase{"four left is the heading", -4, false, 0},
                                         GrabCase{"three left is the divider", -3, true, 0},
                                         GrabCase{"two right is the divider", 2, true, 0},
                                         GrabCase{"three right is the next heading", 3, false, 1}),
                         CaseName());

// Over the header, the list lets the header set the cursor; below it only
// while a divider is being dragged, when the header decides for the rows too.
TEST_F(HeaderTest, TheListAsksTheHeaderForTheCursorAboveItsRowsOrWhileResizing) {
  ListWindow window(300, 200, HeadedList());
  ListBoxPane* pane = window.Pane();
  ListBoxHeaderPane* header = Header(window);
  Rect16 rows{};
  pane->GetListRect(&rows);
  const int32_t divider = header->ColumnHeaderRect(0).right;
  SetCursor(nullptr);
  EXPECT_TRUE(pane->AdjustCursor(divider, MiddleY(header)));
  EXPECT_EQ(GetCursor(), HeaderResizeCursor(kResizeCursor));
  EXPECT_FALSE(pane->AdjustCursor(divider, rows.top + 5)) << "the rows have no cursor of their own";
  pane->Mouse().SetResizeTracking(true);
  EXPECT_TRUE(pane->AdjustCursor(divider, rows.top + 5)) << "a divider being dragged";
  pane->Mouse().SetResizeTracking(false);
}

// Shown again, the list lays its columns out for its width and draws anew.
TEST_F(HeaderTest, ShowingTheListLaysItsColumnsOutAgainAndDropsItsImage) {
  ListWindow window(300, 200, HeadedList());
  ListBoxPane* pane = window.Pane();
  UpdateWindow(pane->Window());
  ASSERT_GT(pane->Painter().ImageDepth(), 0);
  pane->ShowWindow(false);
  pane->Record(0).width = 5;
  pane->ShowWindow(true);
  EXPECT_EQ(pane->Record(0).width, 80);
  EXPECT_EQ(pane->Painter().ImageDepth(), 0);
}

TEST_F(HeaderTest, AHeadingOfAnotherTypeCannotBePressedButItsDividerDrags) {
  ListWindow window(200, 120, HeadedList());
  ListBoxHeaderPane* header = Header(window);
  ASSERT_NE(header, nullptr);
  ListSetHeaderType(window.List(), 0, 1);
  Rect16 cell = header->ColumnHeaderRect(0);
  EXPECT_FALSE(header->MouseDown((cell.left + cell.right) / 2, MiddleY(header), 0));
  EXPECT_EQ(header->ActiveColumn(), -1);
  ASSERT_TRUE(header->MouseDown(cell.right, MiddleY(header), 0));
  header->MouseDrag(cell.right + 10, MiddleY(header));
  header->MouseUp(cell.right + 15, MiddleY(header));  // released past where the drag last was
  EXPECT_EQ(window.Pane()->Record(0).width, 95);
  EXPECT_EQ(header->ColumnHeaderRect(1).left, cell.right + 15);
  EXPECT_EQ(ListLogText(), "HeaderPressed 0\n");  // only the opening's
}

TEST_F(HeaderTest, ReleasingOutsideTheHeadingOnlyRedraws) {
  ListWindow window(200, 120, HeadedList());
  RuntimeObject* list = window.List();
  ListBoxHeaderPane* header = Header(window);
  ASSERT_NE(header, nullptr);
  ResetListLog();
  Rect16 cell = header->ColumnHeaderRect(1);
  ASSERT_TRUE(header->MouseDown((cell.left + cell.right) / 2, MiddleY(header), 0));
  header->MouseDrag(cell.left - 20, MiddleY(header));
  EXPECT_FALSE(header->Pressed());
  header->MouseUp(cell.left - 20, MiddleY(header));
  EXPECT_EQ(ListLogText(), "");
  EXPECT_EQ(ColumnTexts(list, 0), "a b c");
  EXPECT_EQ(header->SortedColumn(), 0);
  EXPECT_EQ(header->ActiveColumn(), -1);
}

TEST_F(HeaderTest, TheHeadingUnderTheMouseIsHotUntilItLeaves) {
  ListWindow window(200, 120, HeadedList());
  ListBoxHeaderPane* header = Header(window);
  ASSERT_NE(header, nullptr);
  // Moves come relative to the header, the cells are in window coordinates.
  auto move = [header](int32_t x) { header->MouseMove(x - header->Left(), header->Bounds().Height() / 2); };
  Rect16 cell = header->ColumnHeaderRect(1);
  move((cell.left + cell.right) / 2);
  EXPECT_EQ(header->HotColumn(), 1);
  move(header->ColumnHeaderRect(2).right - 2);  // the filler
  EXPECT_EQ(header->HotColumn(), -1);
  move(cell.left + 5);
  EXPECT_EQ(header->HotColumn(), 1);
  header->MouseExit();
  EXPECT_EQ(header->HotColumn(), -1);
}

struct CursorCase {
  const char* name;
  int32_t minimum, maximum;  // -1: the column's width
  int32_t cursor;
};

class Cursors : public HeaderTest, public testing::WithParamInterface<CursorCase> {};

TEST_P(Cursors, FollowTheWidthLimits) {
  ListWindow window(200, 120, HeadedList());
  ListBoxHeaderPane* header = Header(window);
  ASSERT_NE(header, nullptr);
  ListColumnRecord& record = window.Pane()->Record(0);
  record.minWidth = GetParam().minimum < 0 ? record.width : GetParam().minimum;
  record.maxWidth = GetParam().maximum < 0 ? record.width : GetParam().maximum;
  HCURSOR expected = HeaderResizeCursor(GetParam().cursor);
  ASSERT_NE(expected, nullptr);  // the library's resources hold the cursor
  EXPECT_EQ(header->HeaderCursorAt(header->ColumnHeaderRect(0).right, MiddleY(header)), expected);
  EXPECT_EQ(header->HeaderCursorAt(header->ColumnHeaderRect(0).left + 10, MiddleY(header)), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Table, Cursors,
                         testing::Values(CursorCase{"free", 10, 500, kResizeCursor},
                                         CursorCase{"at the minimum", -1, 500, kResizeAtMinimumCursor},
                                         CursorCase{"at the maximum", 10, -1, kResizeAtMaximumCursor}),
                         CaseName());

// The themed triangle has a colour of its own; a heading that needs the
// room draws none.
int32_t TrianglePixels(ListBoxHeaderPane* header, int32_t column) {
  UpdateWindow(header->Window());
  Rect16 cell = header->ColumnHeaderRect(column);
  HDC dc = GetDC(header->Window());
  int32_t count = 0;
  for (int32_t x = cell.right - 16; x < cell.right - 6; ++x)
    for (int32_t y = 0; y < header->Bounds().Height(); ++y)
      count += GetPixel(dc, x - header->Left(), y) == RGB(0x98, 0xA7, 0xAB);
  ReleaseDC(header->Window(), dc);
  return count;
}

// Classic drawing for the scope, whatever the prefix's theme.
struct ClassicTraits {
  PlatformTraits traits{false, true};
  ClassicTraits() { OverridePlatformTraits(&traits); }
  ~ClassicTraits() { OverridePlatformTraits(nullptr); }
};

// The visual-styles library as start-up loads it.
class ThemedHeaderTest : public HeaderTest {
 protected:
  void SetUp() override {
    HeaderTest::SetUp();
    LoadUxTheme();
    ForgetPlatformTraits();
  }
  void TearDown() override {
    ReleaseUxTheme();
    ForgetPlatformTraits();
    HeaderTest::TearDown();
  }
};

TEST_F(ThemedHeaderTest, AHeadingTooWideForItsCellLosesTheTriangle) {
  if (!Platform().visualStyles) GTEST_SKIP() << "no visual-styles theme is active in this prefix";
  ListWindow window(200, 120, HeadedList());
  ListBoxHeaderPane* header = Header(window);
  ASSERT_NE(header, nullptr);
  DeliverQueued();
  EXPECT_GT(TrianglePixels(header, 0), 4);
  listSetHeading(window.List(), 0, Utf8("A heading far too wide").Record());
  header->Invalidate(true);
  DeliverQueued();
  EXPECT_EQ(TrianglePixels(header, 0), 0);
}

// The header painted into `canvas` with its top-left at (0, y).
void PaintHeaderAt(ListBoxHeaderPane* header, DibCanvas& canvas, int32_t y) {
  canvas.Port()->SetOrigin(header->Left(), header->Top() - y);
  header->Paint(canvas.Port(), nullptr, 0);
}

// The sorted column's triangle (up ascending when themed, down descending
// when classic), a heading cut with "..." and a right-aligned one, themed
// above classic. Made once and looked at; a pixel may stray 16 per channel
// and 24 pixels may differ, for the theme's shading and the text's edges.
TEST_F(ThemedHeaderTest, ThemedAndClassicHeadingsMatchTheirReference) {
  if (!Platform().visualStyles) GTEST_SKIP() << "no visual-styles theme is active in this prefix";
  ListWindow window(260, 120, [](RuntimeObject* list) {
    listColumnCountSetter(list, 0, 3);
    listHasHeadingSetter(list, 0, 1);
    listColumnWidthsSetter(list, 0, Utf8("90,60,70").Record());
    RuntimeListInitialValueSetter(list, 0, Utf8("Name\tA heading far too wide\tSize\nb\tx\t2\na\ty\t1").Record());
    listColumnAlignmentSetter(list, 2, 3);
  });
  ListBoxHeaderPane* header = Header(window);
  ASSERT_NE(header, nullptr);
  int32_t height = header->Bounds().Height();
  DibCanvas canvas(header->Bounds().Width(), 2 * height);
  canvas.Fill(0x123456);
  PaintHeaderAt(header, canvas, 0);
  ClassicTraits classic;
  listColumnSortDirectionSetter(window.List(), 0, -1);
  PaintHeaderAt(header, canvas, height);
  EXPECT_TRUE(MatchesReferenceImage("listbox", "header_themed_and_classic", canvas.Image(), {16, 24}));
}

COLORREF HeaderPixel(ListBoxHeaderPane* header, int32_t x, int32_t y) {
  UpdateWindow(header->Window());
  HDC dc = GetDC(header->Window());
  COLORREF pixel = GetPixel(dc, x - header->Left(), y - header->Top());
  ReleaseDC(header->Window(), dc);
  return pixel;
}

// Classic cells: the sorted one down (shadow fill, black frame), the other
// up (face fill, the outer frame's highlight divided by 3).
TEST_F(HeaderTest, WithoutThemesTheSortedCellIsDrawnDown) {
  ClassicTraits classic;
  ListWindow window(200, 120, HeadedList());
  ListBoxHeaderPane* header = Header(window);
  ASSERT_NE(header, nullptr);
  header->Invalidate(true);
  DeliverQueued();
  Rect16 sorted = header->ColumnHeaderRect(0), other = header->ColumnHeaderRect(1);
  COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
  EXPECT_EQ(HeaderPixel(header, sorted.left + 2, sorted.top + 2), GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(HeaderPixel(header, sorted.left, sorted.top), RGB(0, 0, 0));
  EXPECT_EQ(HeaderPixel(header, other.left + 2, other.top + 2), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(HeaderPixel(header, other.left, other.top),
            RGB(GetRValue(light) / 3, GetGValue(light) / 3, GetBValue(light) / 3));
}

// The leftmost pixel of the text colour in the cell, as a distance from its right edge.
int32_t TextReach(ListBoxHeaderPane* header, int32_t column) {
  UpdateWindow(header->Window());
  Rect16 cell = header->ColumnHeaderRect(column);
  HDC dc = GetDC(header->Window());
  int32_t reach = 0;
  for (int32_t x = cell.left + 2; x < cell.right - 2 && !reach; ++x)
    for (int32_t y = cell.top + 2; y < cell.bottom - 2; ++y)
      if (GetPixel(dc, x - header->Left(), y - header->Top()) == GetSysColor(COLOR_BTNTEXT)) {
        reach = cell.right - x;
        break;
      }
  ReleaseDC(header->Window(), dc);
  return reach;
}

TEST_F(HeaderTest, ARightAlignedHeadingLeavesTheSortedColumnsTriangleRoom) {
  ClassicTraits classic;
  ListWindow window(200, 120, HeadedList("80,80"));
  ListBoxHeaderPane* header = Header(window);
  ASSERT_NE(header, nullptr);
  listSetHeading(window.List(), -1, Utf8("Ab\tAb").Record());
  listColumnAlignmentSetter(window.List(), 0, 3);
  listColumnAlignmentSetter(window.List(), 1, 3);
  header->Invalidate(true);
  DeliverQueued();
  int32_t sorted = TextReach(header, 0), other = TextReach(header, 1);
  ASSERT_GT(other, 5);
  EXPECT_EQ(sorted - other, 15);
}

// The header window's top-left on the screen.
std::string ScreenPlace(ListBoxHeaderPane* header) {
  POINT origin = {};
  ClientToScreen(header->Window(), &origin);
  return std::to_string(origin.x) + "," + std::to_string(origin.y);
}

// The gesture from one header point to another (the same point for a click),
// run by real input while this thread pumps and tracks the pointer as the
// main loop does. Says what a failure needs to tell its cause: the input the
// loop took, where the header was before and after, and when the capture
// ended with which button state (the one read now and the one this thread
// took).
std::string HeaderGestureBetween(ListBoxHeaderPane* header, POINT from, POINT to) {
  DragGesture gesture{{from.x - header->Left(), from.y - header->Top()}, {to.x - header->Left(), to.y - header->Top()},
                      false};
  ClientToScreen(header->Window(), &gesture.from);
  ClientToScreen(header->Window(), &gesture.to);
  DeliverForTimerRounds(GetDoubleClickTime(), 1);  // past the double-click time of an earlier gesture
  std::string seen = "header at " + ScreenPlace(header) + "; ";
  bool captured = false;
  auto deliverAndTrack = [&] {
    bool delivered = DeliverOne();
    POINT cursor{};
    GetCursorPos(&cursor);
    TrackMouse(cursor.x, cursor.y);
    if (captured != (CapturePane() == header)) {
      captured = !captured;
      seen += std::string(captured ? "captured" : "capture ended") + " at " + std::to_string(cursor.x) + "," +
              std::to_string(cursor.y) + " button " + ((GetAsyncKeyState(VK_LBUTTON) & 0x8000) ? "down" : "up") +
              " taken " + ((GetKeyState(VK_LBUTTON) & 0x8000) ? "down" : "up") + "; ";
    }
    return delivered;
  };
  EXPECT_TRUE(gesture.Perform([] { return true; }, deliverAndTrack));
  deliverAndTrack();
  return seen + "from " + std::to_string(gesture.from.x) + "," + std::to_string(gesture.from.y) + " to " +
         std::to_string(gesture.to.x) + "," + std::to_string(gesture.to.y) + " the loop took: " + gesture.taken +
         "; header then at " + ScreenPlace(header);
}

using ListboxRealHeader = HeaderTest;

TEST_F(ListboxRealHeader, ADividerDragResizesAndAClickOnTheSortedHeadingReversesIt) {
  if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "moves the real pointer: runs alone, as its own test entry";
  Watchdog watchdog(60000);
  ListWindow window(200, 120, HeadedList());
  ListBoxHeaderPane* header = Header(window);
  ASSERT_NE(header, nullptr);
  SetForegroundWindow(GetAncestor(header->Window(), GA_ROOT));
  DeliverQueued();
  ResetListLog();
  Rect16 name = header->ColumnHeaderRect(0);
  POINT divider = {name.right - 1, MiddleY(header)};
  std::string seen = HeaderGestureBetween(header, divider, {divider.x + 20, divider.y});
  EXPECT_EQ(window.Pane()->Record(0).width, divider.x + 20 - window.Pane()->Record(0).left)  // the width follows x
      << "divider at " << divider.x << "," << divider.y << "; " << seen;
  EXPECT_EQ(ListLogText(), "") << seen;
  Rect16 wider = header->ColumnHeaderRect(0);
  POINT middle = {(wider.left + wider.right) / 2, MiddleY(header)};
  seen = HeaderGestureBetween(header, middle, middle);
  EXPECT_EQ(ColumnTexts(window.List(), 0), "c b a") << seen;
  EXPECT_EQ(ListLogText(), "HeaderPressed 0\n") << seen;
}

}  // namespace
