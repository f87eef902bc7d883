/*
 * Checks menu item icons and the painting of owner-drawn entries by reading pixels back. The icon
 * test assigns a picture of known colours, then looks at the stored copy, the disabled version
 * derived from it, its mask and the bitmap in the Win32 menu. The drawing tests have DrawMenuItem
 * paint into a memory bitmap held by DrawnEntry and count pixels in the system colours, so no menu
 * has to open. Getters hand out references, which the tests release themselves.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>

#include "app/menus/MenuItemExports.h"
#include "app/menus/MenuOwnerDraw.h"
#include "app/menus/Win32MenuItemImp.h"
#include "graphics/drawing/GraphicsObject.h"
#include "graphics/pictures/Picture.h"
#include "support/ViewClasses.h"

namespace {

constexpr uint32_t kRed = 0xFF0000, kWhite = 0xFFFFFF;

// The caller owns the returned picture; the graphics object is released here. With whiteCorner,
// the pixel at 0,0 turns white and the other pixels keep the colour.
RuntimeObject* FilledPicture(uint32_t colour, bool whiteCorner) {
  RuntimeObject* picture = newPicture(16, 16, 32);
  RuntimeObject* g = pictureGraphicsGetter(picture);
  graphicsForeColorSetter(g, colour);
  RuntimeGraphicsFillRect(g, 0, 0, 16, 16);
  if (whiteCorner) graphicsPixelSetter(g, 0, 0, kWhite);
  RuntimeUnlockObject(g);
  return picture;
}

uint32_t PixelOf(RuntimeObject* picture, int32_t x, int32_t y) {
  RuntimeObject* g = pictureGraphicsGetter(picture);
  uint32_t pixel = graphicsPixelGetter(g, x, y);
  RuntimeUnlockObject(g);
  return pixel;
}

// Compares the three 8-bit channels one by one and allows a difference of 8 in each. Against
// 0xFF8080, 0xFF8785 passes with differences of 0, 7 and 5, while 0xFF8980 fails because its green
// is 9 off. The casts to int allow negative differences.
bool Near(uint32_t colour, uint32_t expected) {
  for (int shift = 0; shift < 24; shift += 8)
    if (std::abs(static_cast<int>((colour >> shift) & 0xFF) - static_cast<int>((expected >> shift) & 0xFF)) > 8)
      return false;
  return true;
}

class MenuIconsTest : public testing::Test {
 protected:
  void SetUp() override {
    menu_ = NewTestItem(TheViewClasses().menuItem, "File");
    item_ = NewTestItem(TheViewClasses().menuItem, "Open", "FileOpen", menu_);
  }
  void TearDown() override {
    RuntimeUnlockObject(item_);
    RuntimeUnlockObject(menu_);
  }
  RuntimeObject* menu_;
  RuntimeObject* item_;
};

TEST_F(MenuIconsTest, AnIconIsCopiedAndGetsAWashedDisabledCopy) {
  RuntimeObject* red = FilledPicture(kRed, true);
  // Set before the assignment, because the setter stores a copy; a flag set later on red would not
  // reach that copy.
  PictureFieldsOf(red)->transparent = 1;
  RuntimeMenuItemEnabledIconSetter(item_, 0, red);
  RuntimeObject* stored = RuntimeMenuItemEnabledIconGetter(item_);
  EXPECT_NE(stored, red);  // the framework's own copy
  EXPECT_EQ(PixelOf(stored, 5, 5), kRed);
  HBITMAP first = NativeImpOf(item_)->IconBitmap();
  EXPECT_NE(first, nullptr);
  MENUITEMINFOW info = {sizeof info, MIIM_BITMAP};
  // TRUE makes 0 a position rather than a command id: item_ is the first entry of menu_.
  GetMenuItemInfoW(NativeImpOf(menu_)->Menu(), 0, TRUE, &info);
  EXPECT_EQ(info.hbmpItem, first);

  RuntimeObject* disabled = RuntimeMenuItemDisabledIconGetter(item_);
  ASSERT_NE(disabled, nullptr);
  // The wash is expected to mix the colour half and half with white: red stays 0xFF, while green
  // and blue rise from 0 to about 0x80. Rounding may differ, hence Near.
  EXPECT_TRUE(Near(PixelOf(disabled, 5, 5), 0xFF8080)) << std::hex << PixelOf(disabled, 5, 5);
  RuntimeObject* mask = pictureMaskGetter(disabled, false);
  ASSERT_NE(mask, nullptr);
  EXPECT_EQ(PixelOf(mask, 0, 0), kWhite);  // pure white is transparent
  EXPECT_NE(PixelOf(mask, 5, 5), kWhite);

  // The stored picture again: no new copy, a new bitmap.
  RuntimeMenuItemEnabledIconSetter(item_, 0, stored);
  RuntimeObject* again = RuntimeMenuItemEnabledIconGetter(item_);
  EXPECT_EQ(again, stored);
  // A null icon clears the enabled picture, the disabled one and the bitmap together.
  RuntimeMenuItemEnabledIconSetter(item_, 0, nullptr);
  EXPECT_EQ(RuntimeMenuItemEnabledIconGetter(item_), nullptr);
  EXPECT_EQ(RuntimeMenuItemDisabledIconGetter(item_), nullptr);
  EXPECT_EQ(NativeImpOf(item_)->IconBitmap(), nullptr);
  // again and stored are one object, but two getter calls handed it out, so it is released twice.
  for (RuntimeObject* o : {again, mask, disabled, stored, red}) RuntimeUnlockObject(o);
}

// Owner-drawn entries, drawn on a bitmap as the menu would have them drawn.
class DrawnEntry {
 public:
  DrawnEntry() {
    HDC screen = GetDC(nullptr);
    dc_ = CreateCompatibleDC(screen);
    // Made from the screen DC on purpose: a new memory DC holds a monochrome bitmap, and one
    // compatible with it would lose the system colours.
    bitmap_ = CreateCompatibleBitmap(screen, kWidth, kHeight);
    ReleaseDC(nullptr, screen);
    previous_ = SelectObject(dc_, bitmap_);
  }
  ~DrawnEntry() {
    // A bitmap can't be deleted while it is selected into a DC, so the previous one goes back
    // first.
    SelectObject(dc_, previous_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  void Draw(Win32MenuItemImp* imp, UINT state) {
    // The item data is the one field here that tells DrawMenuItem which item to paint; ids and
    // window stay 0.
    DRAWITEMSTRUCT item = {ODT_MENU, 0, 0, ODA_DRAWENTIRE, state, nullptr, dc_, {0, 0, kWidth, kHeight},
                           reinterpret_cast<ULONG_PTR>(imp)};
    EXPECT_TRUE(DrawMenuItem(&item));
  }
  int Count(int32_t row, COLORREF colour) {
    int n = 0;
    for (int32_t x = 0; x < kWidth; ++x) n += GetPixel(dc_, x, row) == colour;
    return n;
  }
  // Pixels of the colour left of x = width.
  int CountLeftOf(int32_t width, COLORREF colour) {
    int n = 0;
    for (int32_t y = 0; y < kHeight; ++y)
      for (int32_t x = 0; x < width; ++x) n += GetPixel(dc_, x, y) == colour;
    return n;
  }
  int CountAll(COLORREF colour) {
    int n = 0;
    for (int32_t y = 0; y < kHeight; ++y) n += Count(y, colour);
    return n;
  }
  static constexpr int32_t kWidth = 120, kHeight = 20;

 private:
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ previous_;
};

TEST_F(MenuIconsTest, OwnerDrawnSeparatorsAndDisabledTextArePaintedAsTheMenuWould) {
  RuntimeObject* separator = NewTestItem(TheViewClasses().menuItem, "-");
  MEASUREITEMSTRUCT measure = {ODT_MENU, 0, 0, 0, 0, reinterpret_cast<ULONG_PTR>(NativeImpOf(separator))};
  MeasureMenuItem(&measure);
  // A separator takes half a menu row, rounded down: 9 for a row of 19.
  EXPECT_EQ(measure.itemHeight, static_cast<UINT>(GetSystemMetrics(SM_CYMENU) / 2));
  DrawnEntry line;
  line.Draw(NativeImpOf(separator), 0);
  // The top row is pure background. The middle row, 10 of 20, must have fewer than 120 background
  // pixels, since the line crosses it.
  EXPECT_EQ(line.Count(0, GetSysColor(COLOR_MENU)), DrawnEntry::kWidth);
  EXPECT_LT(line.Count(DrawnEntry::kHeight / 2, GetSysColor(COLOR_MENU)), DrawnEntry::kWidth);

  RuntimeMenuItemTextSetter(item_, 0, Text("WWWW").Record());
  DrawnEntry text;
  text.Draw(NativeImpOf(item_), ODS_GRAYED);
  EXPECT_GT(text.CountAll(GetSysColor(COLOR_GRAYTEXT)), 0);
  EXPECT_GT(text.CountAll(GetSysColor(COLOR_3DHILIGHT)), 0);  // the raised copy below right
  DrawnEntry selected;
  selected.Draw(NativeImpOf(item_), ODS_GRAYED | ODS_SELECTED);
  // A selected entry is drawn without the raised copy, even when it is disabled.
  EXPECT_EQ(selected.CountAll(GetSysColor(COLOR_3DHILIGHT)), 0);
  RuntimeUnlockObject(separator);
}

// A checked owner-drawn entry shows the system's check in its icon box, in
// the colour of its text.
TEST_F(MenuIconsTest, ACheckedOwnerDrawnEntryShowsTheCheckInItsIconBox) {
  int32_t box = GetSystemMetrics(SM_CXMENUCHECK);
  DrawnEntry plain, checked, selected, disabled;
  plain.Draw(NativeImpOf(item_), 0);
  checked.Draw(NativeImpOf(item_), ODS_CHECKED);
  selected.Draw(NativeImpOf(item_), ODS_CHECKED | ODS_SELECTED);
  disabled.Draw(NativeImpOf(item_), ODS_CHECKED | ODS_GRAYED);
  // Unchecked, the box is plain background, 300 pixels for a box 15 wide. The entry's text
  // therefore starts to its right, and what is counted below comes from the check alone.
  EXPECT_EQ(plain.CountLeftOf(box, GetSysColor(COLOR_MENU)), box * DrawnEntry::kHeight);
  EXPECT_GT(checked.CountLeftOf(box, GetSysColor(COLOR_MENUTEXT)), 4);
  // More than half of the box must stay background, so a box filled with the text colour would not
  // pass as a check.
  EXPECT_GT(checked.CountLeftOf(box, GetSysColor(COLOR_MENU)), box * DrawnEntry::kHeight / 2);
  EXPECT_GT(selected.CountLeftOf(box, GetSysColor(COLOR_HIGHLIGHTTEXT)), 4);
  EXPECT_GT(disabled.CountLeftOf(box, GetSysColor(COLOR_GRAYTEXT)), 4);
}

}  // namespace
