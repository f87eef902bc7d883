/*
 * Checks mouse cursor objects by comparing what they hold with what Windows reports for the handle
 * behind them. The fixture registers the runtime classes first; each test then makes cursors
 * through a getter, the constructor or the resource manager, takes the handle with
 * MouseCursorHandle and reads its bitmaps and hot spot back through GetIconInfo. Two helpers do
 * that reading: one splits a monochrome cursor into its AND and XOR planes, the other builds a
 * picture, makes a cursor from it and returns colour and mask pixels. The hide and show test works
 * on the thread's display count instead.
 */
#include "app/cursors/MouseCursorObject.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "app/cursors/CursorPattern.h"
#include "app/cursors/MouseCursorHandle.h"
#include "core/TestClasses.h"
#include "core/resources/ResourceManager.h"
#include "graphics/GraphicsTestClasses.h"
#include "graphics/surfaces/Drawable.h"

// The standard getters the library exports besides the MouseCursor ones.
QV_EXPORT RuntimeObject* GetHandOpenCursor();
QV_EXPORT RuntimeObject* GetSplitterNorthSouthCursor();
QV_EXPORT RuntimeObject* GetInvisibleCursor();
QV_EXPORT RuntimeObject* GetWaitCursor();
QV_EXPORT RuntimeObject* GetShortcutCursor();

namespace {

// Registers the classes once per process, through the initializer of a static, however many tests
// call it. The TestClasses object is never deleted, so the classes stay valid while objects of
// them exist.
void EnsureCursorClasses() {
  static TestClasses* classes = new TestClasses;
  static bool made = [] {
    RuntimeClass* cursor = classes->Make("MouseCursor");
    // An instance is the object header with the fields directly behind it, so the size has to
    // cover both.
    cursor->size = sizeof(RuntimeObject) + sizeof(MouseCursorFields);
    cursor->destructor = mouseCursorDestructor;
    classes->Make("_Cursors");
    return true;
  }();
  (void)made;
  EnsureGraphicsClasses();
}

class MouseCursorTest : public testing::Test {
 protected:
  // Runs before each test, so the cursor classes are registered before a test makes its first
  // cursor.
  void SetUp() override { EnsureCursorClasses(); }
};

// The cursor's planes and hot spot as the system reports them.
struct CursorShape {
  POINT hotSpot;
  // One bit per pixel and 32 pixels per row give 4 bytes per row, so row r starts at byte r * 4.
  // Both stay empty for a colour cursor.
  std::vector<uint8_t> andPlane, xorPlane;  // monochrome cursors only
  bool monochrome;
};

// Reads a cursor back through GetIconInfo, which hands out new bitmaps that the caller must
// delete; the cursor itself is left alone.
CursorShape ShapeOf(HCURSOR cursor) {
  CursorShape shape = {};
  ICONINFO info;
  EXPECT_TRUE(GetIconInfo(cursor, &info));
  shape.hotSpot = {static_cast<LONG>(info.xHotspot), static_cast<LONG>(info.yHotspot)};
  // Without a colour bitmap the mask is twice the cursor's height: the AND plane in the upper
  // half, the XOR plane in the lower. That is why one read fetches both and the buffer is then cut
  // in the middle.
  shape.monochrome = info.hbmColor == nullptr;
  if (shape.monochrome) {
    std::vector<uint8_t> both(2 * kCursorPlaneBytes);
    EXPECT_EQ(GetBitmapBits(info.hbmMask, static_cast<LONG>(both.size()), both.data()),
              static_cast<LONG>(both.size()));
    shape.andPlane.assign(both.begin(), both.begin() + kCursorPlaneBytes);
    shape.xorPlane.assign(both.begin() + kCursorPlaneBytes, both.end());
  }
  // Both bitmaps are copies made for this call; without the deletes each look at a cursor would
  // leak GDI handles.
  DeleteObject(info.hbmMask);
  if (info.hbmColor) DeleteObject(info.hbmColor);
  return shape;
}

// A standard getter answers the same object again, while the arrow getter makes a new one per
// call; both kinds stand for the shared system cursor of their id.
TEST_F(MouseCursorTest, StandardGettersKeepOneObjectAndArrowMakesANewOne) {
  RuntimeObject* wait = GetWaitCursor();
  RuntimeObject* again = GetWaitCursor();
  EXPECT_EQ(again, wait);
  EXPECT_EQ(MouseCursorHandle(wait), LoadCursorA(nullptr, IDC_WAIT));
  RuntimeObject* arrow = getArrowCursor();
  RuntimeObject* second = getArrowCursor();
  EXPECT_NE(second, arrow);
  EXPECT_EQ(MouseCursorHandle(arrow), LoadCursorA(nullptr, IDC_ARROW));
  EXPECT_EQ(MouseCursorHandle(getIBeamCursor()), LoadCursorA(nullptr, IDC_IBEAM));
  // A shared system cursor outlives the objects over it.
  RuntimeUnlockObject(arrow);
  RuntimeUnlockObject(second);
  // GetIconInfo fails for a destroyed cursor, so its success shows that releasing both arrow
  // objects left the system's arrow alive.
  ICONINFO info;
  ASSERT_TRUE(GetIconInfo(LoadCursorA(nullptr, IDC_ARROW), &info));
  DeleteObject(info.hbmMask);
  if (info.hbmColor) DeleteObject(info.hbmColor);
  // The shortcut getter does answer an object, but one without a cursor handle.
  RuntimeObject* shortcut = GetShortcutCursor();
  ASSERT_NE(shortcut, nullptr);
  EXPECT_EQ(MouseCursorHandle(shortcut), nullptr);
  RuntimeObject* cursors = GetCursorsClass();
  ASSERT_NE(cursors, nullptr);
  EXPECT_EQ(GetCursorsClass(), cursors);
}

// The pattern's pixels land in the top-left corner of a 32 x 32 cursor with
// the hot spot at (h, v): black, white and transparent as image and mask say.
TEST_F(MouseCursorTest, PatternCursorsHaveTheirPlanesAndHotSpot) {
  struct Case {
    RuntimeObject* (*getter)();
    POINT hotSpot;
    int row;
    // The expected bytes follow from AND = ~mask and XOR = mask & ~image. For the open hand that
    // is ~0x1b = 0xE4 and 0x1b & ~0x1a = 0x01; for the splitter ~0xff = 0x00 and 0xff & ~0x01 =
    // 0xFE. A pixel with AND 1 and XOR 0 is transparent, as in the invisible cursor.
    uint8_t andLeft, xorLeft;  // the row's first byte in each plane
  };
  // Open hand row 1: image 0x1a, mask 0x1b; splitter row 6: image 0x01, mask 0xff.
  const Case cases[] = {{GetHandOpenCursor, {8, 9}, 1, 0xE4, 0x01},
                        {GetSplitterNorthSouthCursor, {8, 8}, 6, 0x00, 0xFE},
                        {GetInvisibleCursor, {0, 0}, 0, 0xFF, 0x00}};
  for (const Case& c : cases) {
    RuntimeObject* cursor = c.getter();
    CursorShape shape = ShapeOf(MouseCursorHandle(cursor));
    // The plane checks below index into vectors that are filled for monochrome cursors only, so
    // the test must stop here for a colour one.
    ASSERT_TRUE(shape.monochrome);
    EXPECT_EQ(shape.hotSpot.x, c.hotSpot.x);
    EXPECT_EQ(shape.hotSpot.y, c.hotSpot.y);
    EXPECT_EQ(shape.andPlane[c.row * 4], c.andLeft);
    EXPECT_EQ(shape.xorPlane[c.row * 4], c.xorLeft);
    // Outside the pattern's corner everything is transparent.
    EXPECT_EQ(shape.andPlane[c.row * 4 + 2], 0xFF);
    // Row 20 lies below the 16 rows of the pattern, and byte 2 of a row, checked above, starts at
    // column 16, right of it.
    EXPECT_EQ(shape.andPlane[20 * 4], 0xFF);
    EXPECT_EQ(shape.xorPlane[20 * 4], 0x00);
    RuntimeUnlockObject(cursor);
  }
}

// The colour and mask bitmaps of a cursor made from a picture.
struct PictureShape {
  POINT hotSpot;
  std::vector<uint32_t> colour, mask;
};

// With `masked`, the picture's mask is white (transparent) in its left half.
PictureShape PictureCursorShape(int32_t depth, COLORREF fill, bool masked) {
  // The cursor is built from an 8 x 8 picture with the hot spot (3, 5), two different numbers so
  // that swapped coordinates would show.
  RuntimeObject* picture = newPicture(8, 8, depth);
  if (masked) {
    RuntimeObject* mask = pictureMaskGetter(picture, true);
    RuntimeObject* g = pictureGraphicsGetter(mask);
    // White in the mask means transparent. The fill covers columns 0 to 3 over the full height of
    // 8.
    graphicsForeColorSetter(g, 0x00FFFFFF);
    RuntimeGraphicsFillRect(g, 0, 0, 4, 8);
    RuntimeUnlockObject(g);
    RuntimeUnlockObject(mask);
  }
  HDC dc = GetDC(nullptr);
  bool release;
  HDC surface = PictureFieldsOf(picture)->image->AcquireDC(&release);
  RECT all = {0, 0, 8, 8};
  HBRUSH brush = CreateSolidBrush(fill);
  FillRect(surface, &all, brush);
  DeleteObject(brush);
  // The fill is done and the device context handed back before the constructor reads the picture.
  PictureFieldsOf(picture)->image->ReleaseDC(release);
  RuntimeObject* cursor = NewMouseCursor(nullptr);
  mouseCursorConstructor(cursor, picture, 3, 5);
  ICONINFO info;
  PictureShape shape = {};
  EXPECT_TRUE(GetIconInfo(MouseCursorHandle(cursor), &info));
  shape.hotSpot = {static_cast<LONG>(info.xHotspot), static_cast<LONG>(info.yHotspot)};
  BITMAPINFO format = {};
  // The negative height asks for rows from the top down, so pixel (x, y) is element y * 8 + x of
  // both vectors. With 32 bits per pixel GetDIBits converts colour and mask to the same layout,
  // whatever depth the bitmaps have.
  format.bmiHeader = {sizeof(BITMAPINFOHEADER), 8, -8, 1, 32, BI_RGB};
  shape.colour.resize(64);
  shape.mask.resize(64);
  EXPECT_TRUE(info.hbmColor && GetDIBits(dc, info.hbmColor, 0, 8, shape.colour.data(), &format, DIB_RGB_COLORS));
  EXPECT_TRUE(GetDIBits(dc, info.hbmMask, 0, 8, shape.mask.data(), &format, DIB_RGB_COLORS));
  DeleteObject(info.hbmMask);
  if (info.hbmColor) DeleteObject(info.hbmColor);
  ReleaseDC(nullptr, dc);
  RuntimeUnlockObject(cursor);
  RuntimeUnlockObject(picture);
  return shape;
}

// The picture's mask decides what is clear; without one every pixel shows,
// at any depth.
TEST_F(MouseCursorTest, PictureMaskDecidesTransparency) {
  for (int32_t depth : {24, 32}) {
    PictureShape opaque = PictureCursorShape(depth, RGB(200, 0, 0), false);
    EXPECT_EQ(opaque.hotSpot.x, 3);
    EXPECT_EQ(opaque.hotSpot.y, 5);
    for (int i = 0; i < 64; ++i) {
      EXPECT_EQ(opaque.mask[i] & 0xFFFFFF, 0u) << depth << ":" << i;
      // RGB(200, 0, 0) keeps red in the low byte, but a 32-bit DIB pixel holds it in bits 16 to
      // 23: 200 is 0xC8, so the pixel reads 0xC80000. The top byte is masked off, as it is no part
      // of the colour.
      EXPECT_EQ(opaque.colour[i] & 0xFFFFFF, 0xC80000u) << depth << ":" << i;
    }
  }
  PictureShape masked = PictureCursorShape(32, RGB(200, 0, 0), true);
  for (int i = 0; i < 64; ++i) {
    // Columns 0 to 3 of each row are the white half of the mask. Their colour must also be 0,
    // since a clear pixel's colour is still combined with the screen.
    bool clear = i % 8 < 4;
    EXPECT_EQ(masked.mask[i] & 0xFFFFFF, clear ? 0xFFFFFFu : 0u) << i;
    EXPECT_EQ(masked.colour[i] & 0xFFFFFF, clear ? 0u : 0xC80000u) << i;
  }
}

// A nil cursor, a nil picture and a nil name are each accepted; a cursor constructed over a nil
// picture keeps a null handle.
TEST_F(MouseCursorTest, NilArgumentsChangeNothing) {
  mouseCursorConstructor(nullptr, nullptr, 0, 0);
  RuntimeObject* cursor = NewMouseCursor(nullptr);
  mouseCursorConstructor(cursor, nullptr, 0, 0);
  EXPECT_EQ(MouseCursorHandle(cursor), nullptr);
  mouseCursorDestructor(nullptr);
  EXPECT_EQ(RuntimeGetCursorByNameFromResourceManager(nullptr), nullptr);
  RuntimeUnlockObject(cursor);
}

// ShowCursor returns the count after its change, so the count before it is one less. The second
// call undoes the first and leaves the count as it was found.
int DisplayCount() {
  int count = ShowCursor(TRUE) - 1;
  ShowCursor(FALSE);
  return count;
}

TEST_F(MouseCursorTest, HidesAndShowsNest) {
  int start = DisplayCount();
  HideMouseCursor();
  HideMouseCursor();
  ShowMouseCursor();
  // Two hides and one show leave the count one below the start; a second show is needed to bring
  // it back.
  EXPECT_EQ(DisplayCount(), start - 1);
  ShowMouseCursor();
  EXPECT_EQ(DisplayCount(), start);
}

// Resources keep their hot-spot words big-endian; by name they have type 5,
// by id 'CURS'; a record shorter than 68 bytes is no cursor.
TEST_F(MouseCursorTest, ResourceCursorsByNameAndId) {
  // The records below carry a plain pointer to these bytes and are not removed from the manager
  // again, so the bytes live as long as the process. Layout: 32 bytes of image, 32 of mask, then
  // the words v and h.
  static uint8_t record[kCursorRecordSize + 4] = {};
  for (int row = 0; row < 16; ++row) {
    record[2 * row] = 0xF0;       // image
    record[32 + 2 * row] = 0xFF;  // mask
  }
  record[64] = 0, record[65] = 6;  // v
  record[66] = 0, record[67] = 2;  // h
  ResourceManager& resources = TheResourceManager();
  ResourceRecord named;
  named.type = 5, named.name = "Pointer", named.byName = true;
  named.data = record, named.size = kCursorRecordSize;
  ResourceRecord numbered;
  numbered.type = FourCharCode("CURS"), numbered.id = 300;
  numbered.data = record, numbered.size = kCursorRecordSize;
  ResourceRecord shortOne = numbered;
  shortOne.id = 301, shortOne.size = kCursorRecordSize - 1;
  ASSERT_TRUE(resources.ResourceAdd(named) && resources.ResourceAdd(numbered) &&
              resources.ResourceAdd(shortOne));
  // The name was added as "Pointer" and is asked for as "pointer", so the lookup has to ignore
  // case.
  for (RuntimeObject* cursor : {RuntimeGetCursorByNameFromResourceManager("pointer"),
                                RuntimeGetCursorFromResourceManager(300)}) {
    ASSERT_NE(cursor, nullptr);
    CursorShape shape = ShapeOf(MouseCursorHandle(cursor));
    EXPECT_EQ(shape.hotSpot.x, 2);
    EXPECT_EQ(shape.hotSpot.y, 6);
    EXPECT_EQ(shape.andPlane[0], 0x00);
    // Image 0xF0 under mask 0xFF gives XOR 0xFF & ~0xF0 = 0x0F: four black pixels, then four white
    // ones.
    EXPECT_EQ(shape.xorPlane[0], 0x0F);
    RuntimeUnlockObject(cursor);
  }
  // 301 exists but is one byte short, 302 was not added; both answer null, just as an unknown name
  // does.
  EXPECT_EQ(RuntimeGetCursorFromResourceManager(301), nullptr);
  EXPECT_EQ(RuntimeGetCursorFromResourceManager(302), nullptr);
  EXPECT_EQ(RuntimeGetCursorByNameFromResourceManager("Missing"), nullptr);
}

}  // namespace
