// The list painted into a DIB and read back: which rows and cells a paint
// draws again, grid lines and borders, highlight colours, the focus ring,
// the classic frame and the background event, then reference images of
// cell contents and the themed frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/themes/PlatformTraits.h"
#include "app/themes/UxThemeBinding.h"
#include "core/exceptions/Raise.h"
#include "app/application/ApplicationFields.h"
#include "graphics/drawing/GraphicsObject.h"
#include "graphics/pictures/Picture.h"
#include "graphics/port/PortTestSupport.h"
#include "listbox/object/ListboxExports.h"
#include "listbox/object/ListboxFields.h"
#include "listbox/pane/ListBoxPane.h"
#include "listbox/support/ListboxTestSupport.h"
#include "support/ViewClasses.h"

// Row -1 with column -1 drops all the kept pixels, which is how these tests force a full repaint.
// An index below -1 raises an exception instead.
QV_EXPORT void listInvalidateCell(RuntimeObject* list, int32_t row, int32_t column);
// The caller keeps its own reference to the picture: the picture test unlocks it right after this
// call and the list still draws it.
QV_EXPORT void listSetRowPicture(RuntimeObject* list, int32_t row, RuntimeObject* picture);

namespace {

// With this height, row n of an unscrolled list starts at r.top + n * 16, which the pixel
// positions below rely on.
constexpr int32_t kRowHeight = 16;
constexpr int32_t kCanvasWidth = 260, kCanvasHeight = 200;

// A COLORREF has red in its low byte, while the images read back are 0xRRGGBB. So 0x00C8D0D4
// becomes 0xD4D0C8.
uint32_t Rgb(COLORREF c) { return uint32_t{GetRValue(c)} << 16 | uint32_t{GetGValue(c)} << 8 | GetBValue(c); }
// Read at run time, so the expected colours follow the desktop the tests run on.
uint32_t Sys(int index) { return Rgb(GetSysColor(index)); }

// Themed or classic drawing for the scope.
struct Styles {
  // The override is a pointer to this object's own member, so the object has to stay alive and in
  // place for as long as anything is drawn under it.
  explicit Styles(bool themed) : traits{themed, false} {
    LoadUxTheme();
    OverridePlatformTraits(&traits);
  }
  // The override is cleared before `traits` goes away. Scopes do not stack: the end of an inner
  // Styles clears the outer one's override too, so drawing that needs the outer one comes before
  // the inner scope.
  ~Styles() {
    OverridePlatformTraits(nullptr);
    ReleaseUxTheme();
  }
  PlatformTraits traits;
};

// Rows "r<i>" Tab "c<i>" in two columns of 80 pixels, rows 16 high, no
// border; `more` adjusts the fields before the pane is made.
std::function<void(RuntimeObject*)> TwoColumns(int32_t rows, std::function<void(ListboxFields*)> more = nullptr) {
  // Captures by value, because the function it returns runs after `rows` and `more` have gone out
  // of scope.
  return [=](RuntimeObject* list) {
    std::string text;
    for (int32_t r = 0; r < rows; ++r) text += "r" + std::to_string(r) + "\tc" + std::to_string(r) + "\n";
    listDefaultRowHeightSetter(list, 0, kRowHeight);
    listColumnCountSetter(list, 0, 2);
    listColumnWidthsSetter(list, 0, Utf8("80,80").Record());
    ListboxFieldsOf(list)->border = 0;
    // Runs after the border was cleared, so the frame tests can set it back to 1 here.
    if (more) more(ListboxFieldsOf(list));
    RuntimeListInitialValueSetter(list, 0, Utf8(text.c_str()).Record());
  };
}

class ListDrawing : public testing::Test {
 protected:
  void SetUp() override {
    ResetListLog();
    ClearLastRaisedException();
  }
  // The canvas is filled with one fixed colour before each paint. A pixel the paint fails to cover
  // then shows that colour instead of what an earlier paint left there, and two whole images can
  // be compared pixel for pixel.
  static PixelImage Painted(ListBoxPane* pane, DibCanvas& canvas) {
    canvas.Fill(0x123456);
    pane->Paint(canvas.Port(), nullptr, 0);
    return canvas.Image();
  }
  // The area the rows are drawn in, inside any frame: with the classic border its left edge is 2
  // pixels right of the pane's bounds.
  static Rect16 ListRect(ListBoxPane* pane) {
    Rect16 r{};
    pane->GetListRect(&r);
    return r;
  }
};

TEST_F(ListDrawing, AScrollByOneRowDrawsOnlyTheExposedRowsAndMatchesAFullRepaint) {
  ListWindow window(200, 120, TwoColumns(30));
  ListBoxPane* pane = window.Pane();
  DibCanvas canvas(kCanvasWidth, kCanvasHeight);
  // The first paint draws every visible cell and leaves the image that the later paints reuse.
  Painted(pane, canvas);
  ListDrawCounts& counts = pane->Painter().Counts();
  // `counts` refers to the painter's own running totals, so it is zeroed before each paint whose
  // work is measured.
  counts = {};
  Painted(pane, canvas);
  EXPECT_EQ(counts.cells, 0) << "an unchanged list only copies its image";
  // The painter reports depth 0 when its offscreen image is turned off, so 32 shows that there is
  // an image to move before the scroll is measured.
  ASSERT_EQ(pane->Painter().ImageDepth(), 32);

  pane->SetScrollPosition(1);
  counts = {};
  PixelImage scrolled = Painted(pane, canvas);
  Rect16 r = ListRect(pane);
  // A list 120 pixels high shows 7 whole rows and 8 pixels of an eighth, so `partial` is 1 and the
  // scroll should draw 2 rows, or 4 cells. The cut row is not kept as valid, so it is drawn again
  // as soon as anything has to be.
  int32_t whole = r.Height() / kRowHeight, partial = r.Height() % kRowHeight != 0;
  EXPECT_EQ(counts.rows, 1 + partial) << "the row scrolled in, and a row cut by the bottom edge";
  EXPECT_EQ(counts.cells, 2 * (1 + partial));

  // Without this the next paint would only copy the moved image, and comparing the two would prove
  // nothing.
  listInvalidateCell(window.List(), -1, -1);
  counts = {};
  PixelImage full = Painted(pane, canvas);
  EXPECT_EQ(counts.rows, whole + partial) << "every visible cell";
  EXPECT_EQ(counts.cells, 2 * (whole + partial));
  EXPECT_TRUE(scrolled.pixels == full.pixels) << "the moved image is what a full repaint draws";
}

// Scrolled left and right by pixels, and drawn without an image at all:
// each looks as a full repaint of the same view does.
TEST_F(ListDrawing, AHorizontalScrollAndThePaintPortFallbackDrawWhatAFullRepaintDraws) {
  // The columns add up to 320 pixels in a list 200 wide, so there are 120 pixels to scroll and
  // each of the positions below can be reached.
  ListWindow window(200, 120, [](RuntimeObject* list) {
    TwoColumns(30)(list);
    listColumnCountSetter(list, 0, 3);
    listColumnWidthsSetter(list, 0, Utf8("60,60,200").Record());
  });
  ListBoxPane* pane = window.Pane();
  DibCanvas canvas(kCanvasWidth, kCanvasHeight);
  Painted(pane, canvas);
  for (int32_t x : {30, 10, 70}) {  // the first two keep the middle column valid
    // Looks at the block the previous paint left, before the scroll moves it. Scrolled to 10, the
    // columns span -10 to 50, 50 to 110 and 110 to 310, so the middle one is the only whole column
    // that can be carried over.
    ASSERT_TRUE(pane->Painter().Block().HasColumns() || x == 70);
    pane->SetHorizontalScroll(x);
    PixelImage moved = Painted(pane, canvas);
    // Makes the second image a full repaint, and gives the next round a fresh image to scroll
    // from.
    listInvalidateCell(window.List(), -1, -1);
    EXPECT_TRUE(moved.pixels == Painted(pane, canvas).pixels) << "scrolled to " << x;
  }
  // Taken at the same scroll position as the direct drawing that follows, so the way of drawing is
  // the only difference between the two.
  PixelImage kept = Painted(pane, canvas);
  pane->Painter().SetUseOffscreen(false);
  PixelImage direct = Painted(pane, canvas);
  EXPECT_EQ(pane->Painter().ImageDepth(), 0);
  EXPECT_TRUE(kept.pixels == direct.pixels);
}

// DrawInto moves the pane for the call: the image follows it there and back.
TEST_F(ListDrawing, DrawnIntoAnotherPlaceTheListLooksTheSame) {
  ListWindow window(200, 120, TwoColumns(3));
  ListBoxPane* pane = window.Pane();
  // The extra 100 pixels each way make room for a 200 by 120 list drawn at 90, 60.
  DibCanvas canvas(kCanvasWidth + 100, kCanvasHeight + 100);
  PixelImage here = Painted(pane, canvas);
  // Wipes the first drawing, so the samples below cannot match pixels left over from it.
  canvas.Fill(0x123456);
  pane->DrawInto(canvas.Port(), 90, 60);
  PixelImage there = canvas.Image();
  const Rect16& b = pane->Bounds();
  // Samples every 7th line and 5th column. 7 shares no factor with the row height of 16, so the
  // samples fall at varying heights within the rows. Paint draws at the pane's bounds and DrawInto
  // at the given point, hence the two origins.
  for (int32_t y = 0; y < b.Height(); y += 7)
    for (int32_t x = 0; x < b.Width(); x += 5)
      ASSERT_EQ(there.At(90 + x, 60 + y), here.At(b.left + x, b.top + y)) << x << ", " << y;
  EXPECT_TRUE(Painted(pane, canvas).pixels == here.pixels) << "and back in its own place";
}

TEST_F(ListDrawing, ACellChangeRedrawsOnlyOutsideTheShrunkenBlock) {
  ListWindow window(200, 120, TwoColumns(30));
  ListBoxPane* pane = window.Pane();
  DibCanvas canvas(kCanvasWidth, kCanvasHeight);
  Painted(pane, canvas);
  ListDrawCounts& counts = pane->Painter().Counts();
  counts = {};
  // The kept pixels form one rectangle of whole rows and columns, so a change to a single cell
  // costs more than that cell. With 7 whole rows, row 0 is dropped and rows 1 to 6 stay valid; the
  // next paint draws row 0 and the cut eighth row, 4 cells in all.
  listSetCell(window.List(), 0, 1, Utf8("changed").Record());
  PixelImage partly = Painted(pane, canvas);
  Rect16 r = ListRect(pane);
  int32_t partial = r.Height() % kRowHeight != 0;
  EXPECT_EQ(counts.cells, 2 * (1 + partial)) << "row 0 is the smaller side of the block; the cut row is never in it";
  listInvalidateCell(window.List(), -1, -1);
  EXPECT_TRUE(partly.pixels == Painted(pane, canvas).pixels);
}

TEST_F(ListDrawing, IndicesBelowMinusOneAreOutOfBounds) {
  ListWindow window(200, 120, TwoColumns(3));
  // Each pair has one index below -1 and the other in range, so each index is shown to be checked
  // by itself.
  for (auto [row, column] : {std::pair{-2, 0}, std::pair{0, -2}}) {
    // The count is cleared in each round, so that 1 means this call raised and not the one before.
    ClearLastRaisedException();
    listInvalidateCell(window.List(), row, column);
    EXPECT_EQ(LastRaisedException().count, 1) << row << ", " << column;
  }
  ClearLastRaisedException();
  listInvalidateCell(window.List(), -1, 5);
  EXPECT_EQ(LastRaisedException().count, 0) << "a column past the list is only outside the block";
}

TEST_F(ListDrawing, RowsBelowTheLastShowEmptyCellsWithGridLines) {
  ListWindow window(200, 120, TwoColumns(2, [](ListboxFields* f) {
    f->gridLinesHorizontal = 3;
    f->gridLinesVertical = 3;
  }));
  DibCanvas canvas(kCanvasWidth, kCanvasHeight);
  PixelImage image = Painted(window.Pane(), canvas);
  Rect16 r = ListRect(window.Pane());
  // The top of row 3, at r.top + 48, in a list with only two rows of text. Its bottom line is the
  // last pixel row of the cell, r.top + 63, and the first column's right line is the last of its
  // 80 pixels, r.left + 79.
  int32_t fourth = r.top + 3 * kRowHeight;
  EXPECT_EQ(image.At(r.left + 40, fourth + kRowHeight - 1), 0u) << "the empty row's bottom line";
  EXPECT_EQ(image.At(r.left + 79, fourth + 5), 0u) << "the first column's right line";
  EXPECT_EQ(image.At(r.left + 40, fourth + 5), Sys(COLOR_WINDOW));
  EXPECT_NE(image.At(r.left + 40, r.top), 0u) << "no top line on row 0";
}

// Black pixels of the row's line at y between x0 and x1 (exclusive).
std::string Blacks(const PixelImage& image, int32_t y, int32_t x0, int32_t x1) {
  std::string map;
  for (int32_t x = x0; x < x1; ++x) map += image.At(x, y) == 0 ? '#' : '.';
  return map;
}

TEST_F(ListDrawing, TouchingBordersTakeTheThickerStyleAndUnsetOnesTheGridLines) {
  ListWindow window(200, 120, TwoColumns(2, [](ListboxFields* f) { f->gridLinesVertical = 3; }));
  ListBoxPane* pane = window.Pane();
  // The two cells share one edge and ask for different styles on it. The borders are written
  // straight into the cell records, so the list has to be told through listInvalidateCell that its
  // image is out of date.
  pane->FindCell(0, 0, true)->borderRight = 4;
  pane->FindCell(0, 1, true)->borderLeft = 3;
  listInvalidateCell(window.List(), -1, -1);
  DibCanvas canvas(kCanvasWidth, kCanvasHeight);
  PixelImage image = Painted(pane, canvas);
  Rect16 r = ListRect(pane);
  int32_t edge = r.left + 80;
  EXPECT_EQ(Blacks(image, r.top + 3, edge - 3, edge + 3), "..##..") << "4 beside 3: two pixels";
  // Row 1 has no border of its own on either side, so style 3 from gridLinesVertical applies and
  // blackens one pixel, the last of the first column.
  EXPECT_EQ(Blacks(image, r.top + kRowHeight + 3, edge - 3, edge + 3), "..#...") << "0 on both: thin grid line";
}

TEST_F(ListDrawing, SelectedRowsAreGreyUnfocusedAndTheHighlightColourFocused) {
  ListWindow window(200, 120, TwoColumns(3));
  ListBoxPane* pane = window.Pane();
  listSelectionSetter(window.List(), 0, 1);
  DibCanvas canvas(kCanvasWidth, kCanvasHeight);
  Rect16 r = ListRect(pane);
  // 60 pixels in lies right of the short text "r1" and left of the column edge at 80, so the
  // sample shows nothing but background.
  int32_t x = r.left + 60, y = r.top + kRowHeight + 2;
  EXPECT_EQ(Painted(pane, canvas).At(x, y), 0xD4D0C8u) << "COLORREF 0xC8D0D4";
  // Calls the pane's own focus method, so the test does not depend on the window having the
  // keyboard focus.
  pane->GotFocus();
  EXPECT_EQ(Painted(pane, canvas).At(x, y), Sys(COLOR_HIGHLIGHT));
  EXPECT_EQ(Painted(pane, canvas).At(x, y - kRowHeight), Sys(COLOR_WINDOW)) << "an unselected row";
}

TEST_F(ListDrawing, TheFocusRingDrawnTwiceLeavesTheRowAsWithoutFocus) {
  ListWindow window(200, 120, TwoColumns(3, [](ListboxFields* f) { f->useFocusRing = 1; }));
  ListBoxPane* pane = window.Pane();
  DibCanvas canvas(kCanvasWidth, kCanvasHeight);
  pane->GotFocus();
  PixelImage ringed = Painted(pane, canvas);
  Rect16 row{};
  ASSERT_TRUE(pane->RowRect(0, &row));
  // This takes the painted ring away only if drawing a ring undoes an equal one and RowRect
  // returns the very rectangle the paint used. A difference of one pixel would leave parts of both
  // rings behind.
  canvas.Port()->DrawFocusRing(row);
  PixelImage twice = canvas.Image();
  pane->LostFocus();
  PixelImage plain = Painted(pane, canvas);
  EXPECT_FALSE(ringed.pixels == plain.pixels) << "the ring shows on the cursor row";
  EXPECT_TRUE(twice.pixels == plain.pixels) << "a second ring takes it away";
}

TEST_F(ListDrawing, TheClassicFrameIsSunkenTwoPixelsDeep) {
  // Declared before the window, so it is destroyed after it and the classic style holds for the
  // window's whole life.
  Styles classic(false);
  ListWindow window(200, 120, TwoColumns(3, [](ListboxFields* f) { f->border = 1; }));
  ListBoxPane* pane = window.Pane();
  DibCanvas canvas(kCanvasWidth, kCanvasHeight);
  PixelImage image = Painted(pane, canvas);
  // Right and bottom are exclusive, so the outer line lies at b.right - 1 and the inner one at
  // b.right - 2. The samples are taken 50 pixels along each side, away from the corners.
  const Rect16& b = pane->Bounds();
  int32_t midY = b.top + 50, midX = b.left + 50;
  EXPECT_EQ(image.At(b.left, midY), Sys(COLOR_BTNSHADOW));
  EXPECT_EQ(image.At(b.left + 1, midY), Sys(COLOR_3DDKSHADOW));
  EXPECT_EQ(image.At(b.right - 1, midY), Sys(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(image.At(b.right - 2, midY), Sys(COLOR_3DLIGHT));
  EXPECT_EQ(image.At(midX, b.top), Sys(COLOR_BTNSHADOW));
  EXPECT_EQ(image.At(midX, b.top + 1), Sys(COLOR_3DDKSHADOW));
  EXPECT_EQ(image.At(midX, b.bottom - 1), Sys(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(image.At(midX, b.bottom - 2), Sys(COLOR_3DLIGHT));
  EXPECT_EQ(ListRect(pane).left, b.left + 2) << "the classic inset";
}

// A global, because the handler is installed as a plain function pointer and cannot carry the
// test's state.
bool gBackgroundHandled = false;
// Fills more than an 80 by 16 cell needs, so the whole cell turns red. The answer says whether the
// handler has dealt with the background: false lets the list paint the selection over it.
uint8_t PaintRed(RuntimeObject*, RuntimeObject* g, int32_t, int32_t) {
  graphicsForeColorSetter(g, 0x00FF0000);
  RuntimeGraphicsFillRect(g, 0, 0, 200, 100);
  return gBackgroundHandled;
}

// The handler on the test class for the scope (panes read it when made).
struct BackgroundHandler {
  BackgroundHandler() {
    // The cast drops the signature, so PaintRed has to keep the parameters the event passes.
    SetTestHandler(TheListClasses().listbox, "CellBackgroundPaint", reinterpret_cast<void*>(PaintRed));
  }
  ~BackgroundHandler() { SetTestHandler(TheListClasses().listbox, "CellBackgroundPaint", nullptr); }
};

TEST_F(ListDrawing, ABackgroundHandlerThatDeclinesIsPaintedOverOnSelectedRows) {
  // Has to come before the windows, since a pane made earlier would not know the handler.
  BackgroundHandler handler;
  for (bool handled : {false, true}) {
    gBackgroundHandled = handled;
    ListWindow window(200, 120, TwoColumns(3));
    ListBoxPane* pane = window.Pane();
    listSelectionSetter(window.List(), 0, 0);
    DibCanvas canvas(kCanvasWidth, kCanvasHeight);
    PixelImage image = Painted(pane, canvas);
    Rect16 r = ListRect(pane);
    EXPECT_EQ(image.At(r.left + 60, r.top + 2), handled ? 0xFF0000u : 0xD4D0C8u) << handled;
    EXPECT_EQ(image.At(r.left + 60, r.top + kRowHeight + 2), 0xFF0000u) << "unselected rows keep it";
  }
}

// Starts at -1, so the 0 the test expects can only come from a call to the handler.
int32_t gTextX = -1;
bool gTextHandled = false;
// Draws nothing itself: when it answers true the cell stays without text, which the pixel count
// can tell.
uint8_t TakeText(RuntimeObject*, RuntimeObject*, int32_t, int32_t, int32_t x, int32_t) {
  gTextX = x;
  return gTextHandled;
}

struct TextHandler {
  TextHandler() { SetTestHandler(TheListClasses().listbox, "CellTextPaint", reinterpret_cast<void*>(TakeText)); }
  ~TextHandler() { SetTestHandler(TheListClasses().listbox, "CellTextPaint", nullptr); }
};

// Pixels of the text colour in the row's first cell, right of x.
int32_t TextPixels(const PixelImage& image, const Rect16& r, int32_t x) {
  int32_t count = 0;
  for (int32_t y = r.top; y < r.top + kRowHeight; ++y)
    for (int32_t px = x; px < r.left + 78; ++px) count += image.At(px, y) == Sys(COLOR_WINDOWTEXT);
  return count;
}

// A row picture sits centred on 8 pixels right of the text start and moves
// the text 20 pixels on; a text handler gets that x and, answering true,
// keeps the text from being drawn.
TEST_F(ListDrawing, APictureMovesTheTextAndATextHandlerThatTakesItDrawsNone) {
  TextHandler handler;
  for (bool handled : {false, true}) {
    gTextHandled = handled;
    ListWindow window(200, 120, TwoColumns(2));
    ListBoxPane* pane = window.Pane();
    RuntimeObject* picture = newPicture(10, 10, 32);
    RuntimeObject* g = pictureGraphicsGetter(picture);
    graphicsForeColorSetter(g, 0x00FF0000);
    RuntimeGraphicsFillRect(g, 0, 0, 10, 10);
    RuntimeUnlockObject(g);
    listSetRowPicture(window.List(), 0, picture);
    // The list holds its own reference by now, so the test gives up the one newPicture returned.
    RuntimeUnlockObject(picture);
    DibCanvas canvas(kCanvasWidth, kCanvasHeight);
    PixelImage image = Painted(pane, canvas);
    Rect16 r = ListRect(pane);
    // The text would start 4 pixels into the cell, so the picture is centred on 12 and covers 7 to
    // 16. The sample at 6 is the first pixel outside it.
    EXPECT_EQ(image.At(r.left + 4 + 8, r.top + kRowHeight / 2), 0xFF0000u) << "the picture";
    EXPECT_EQ(image.At(r.left + 4 + 8 - 6, r.top + kRowHeight / 2), Sys(COLOR_WINDOW)) << "10 pixels wide";
    EXPECT_EQ(gTextX, 0) << "x counts from the text rectangle, which starts after the picture";
    // The text now starts at 4 + 20 = 24, so counting from there leaves the picture out.
    EXPECT_EQ(TextPixels(image, r, r.left + 24) > 0, !handled) << handled;
  }
}

// Images of one width stacked top to bottom.
PixelImage Stacked(const std::vector<PixelImage>& images) {
  PixelImage all{images[0].width, 0, {}};
  for (const PixelImage& image : images) {
    all.height += image.height;
    all.pixels.insert(all.pixels.end(), image.pixels.begin(), image.pixels.end());
  }
  return all;
}

// Check boxes in three states, decimal numbers aligned at their separators
// 30 pixels in from the right, a text cut at its CR, folders open and shut
// with a selected child's text highlight, and the frame classic and themed.
// Made once and looked at; the tolerance covers glyph edges. With
// App.UseGDIPlus on, the list and the canvas draw through GDI+ ports, against
// the same reference.
class ListDrawingPorts : public ListDrawing, public testing::WithParamInterface<bool> {};

// A test application whose UseGDIPlus is as asked, for the test's length.
class GdiPlusApp {
 public:
  // The setting has to be in place before any window or canvas is made, so the test declares this
  // object first.
  explicit GdiPlusApp(bool on) : app_(RegisterTestApplication()) { AsApplication(app_)->useGDIPlus = on; }
  ~GdiPlusApp() { UnregisterTestApplication(app_); }
  GdiPlusApp(const GdiPlusApp&) = delete;
  GdiPlusApp& operator=(const GdiPlusApp&) = delete;

 private:
  // Unregistered once, in the destructor, which is why copying is ruled out.
  RuntimeObject* app_;
};

TEST_P(ListDrawingPorts, CellContentsAndFramesMatchTheirReference) {
  GdiPlusApp app(GetParam());
  Styles classic(false);
  std::vector<PixelImage> images;
  {
    ListWindow window(220, 80, [](RuntimeObject* list) {
      TwoColumns(3)(list);
      listColumnCountSetter(list, 0, 3);
      listColumnWidthsSetter(list, 0, Utf8("60,60,100").Record());
      // Type 2 gives the middle column its check boxes; the loop below puts rows 0 to 2 into
      // states 0 to 2.
      ListboxFieldsOf(list)->columnTypes[1] = 2;
      ListboxFieldsOf(list)->gridLinesVertical = 2;
      ListboxFieldsOf(list)->gridLinesHorizontal = 2;
    });
    ListBoxPane* pane = window.Pane();
    for (int32_t r = 0; r < 3; ++r) ListCellStateSetter(window.List(), r, 1, r);
    const char* numbers[] = {"1.5", "12.25", "123.125"};
    for (int32_t r = 0; r < 3; ++r) listSetCell(window.List(), r, 2, Utf8(numbers[r]).Record());
    pane->SetColumnAlignment(2, 4);
    // Moves the separators 30 pixels left of the column's right end, which leaves room for the
    // digits after them.
    pane->SetColumnAlignmentOffset(2, -30);
    listSetCell(window.List(), 1, 0, Utf8("a\rb").Record());
    DibCanvas canvas(kCanvasWidth, 110);
    images.push_back(Painted(pane, canvas));
  }
  {
    ListWindow window(220, 80, [](RuntimeObject* list) {
      listDefaultRowHeightSetter(list, 0, 18);
      listHierarchicalSetter(list, 0, 1);
      ListboxFieldsOf(list)->border = 1;
    });
    RuntimeListAddParent(window.List(), Utf8("shut folder").Record());
    RuntimeListAddParent(window.List(), Utf8("open folder").Record());
    // Marks the folder as open directly in its record, without going through an expansion, so the
    // child row has to be inserted by hand below it.
    window.Pane()->RowRecord(1)->expandState = kExpandedFolder;
    RuntimeListInsertRow(window.List(), 2, Utf8("child").Record(), 1);
    listSelectionSetter(window.List(), 0, 2);
    DibCanvas canvas(kCanvasWidth, 110);
    images.push_back(Painted(window.Pane(), canvas));
  }
  {
    // The themed image comes last, because the end of this scope clears the classic override as
    // well.
    Styles themed(true);
    ListWindow window(220, 80, TwoColumns(2, [](ListboxFields* f) { f->border = 1; }));
    DibCanvas canvas(kCanvasWidth, 110);
    images.push_back(Painted(window.Pane(), canvas));
  }
  EXPECT_TRUE(MatchesReferenceImage("listbox", "list_cells_and_frames", Stacked(images), {16, 24}));
}

INSTANTIATE_TEST_SUITE_P(Ports, ListDrawingPorts, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "GdiPlus" : "Gdi"; });

}  // namespace
