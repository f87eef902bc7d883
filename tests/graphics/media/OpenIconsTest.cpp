#include <gtest/gtest.h>

#include "app/cursors/CursorHandle.h"
#include "app/cursors/MouseCursorObject.h"
#include "graphics/media/MediaTestSupport.h"
#include "media/movies/MovieFields.h"
#include "media/movies/MovieFiles.h"
#include "media/movies/MoviePlayer.h"
#include "support/CaseName.h"

namespace {

class OpenIcons : public MediaFileTest {
 protected:
  std::vector<ObjectRef> Open(const ObjectRef& item) { return IconPictures(item); }
};

// The colour a picture of the depth shows for the colour: the nearest of its
// table below 16 bits.
uint32_t ShownAtDepth(uint32_t color, int32_t depth) {
  ObjectRef picture(newPicture(1, 1, depth));
  ObjectRef graphics(pictureGraphicsGetter(picture.get()));
  graphicsForeColorSetter(graphics.get(), color);
  RuntimeGraphicsFillRect(graphics.get(), 0, 0, 1, 1);
  return PicturePixel(picture.get(), 0, 0);
}

// Each image keeps its colours (at its own depth), and its mask is white where its AND bits
// make it transparent: the top-left 4 x 4 of the small one, the left
// quarter of the large one.
TEST_F(OpenIcons, GivesEveryImageWithItsMask) {
  std::vector<ObjectRef> icons = Open(Fixture("two-sizes.ico"));
  ASSERT_EQ(icons.size(), 2u);
  struct {
    int32_t size, depth;
    bool (*clear)(int32_t x, int32_t y);
  } expected[] = {{16, 32, [](int32_t x, int32_t y) { return x < 4 && y < 4; }},
                  {32, 4, [](int32_t x, int32_t) { return x < 8; }}};
  for (size_t i = 0; i < icons.size(); ++i) {
    RuntimeObject* picture = icons[i].get();
    const auto& e = expected[i];
    ASSERT_EQ(pictureWidthGetter(picture), e.size);
    ASSERT_EQ(pictureHeightGetter(picture), e.size);
    EXPECT_EQ(PictureDepthGetter(picture), e.depth);
    ObjectRef mask(pictureMaskGetter(picture, false));
    ASSERT_TRUE(mask);
    for (int32_t y = 0; y < e.size; ++y)
      for (int32_t x = 0; x < e.size; ++x) {
        ASSERT_EQ(PicturePixel(mask.get(), x, y), e.clear(x, y) ? 0xFFFFFFu : 0u) << i << ": " << x << ", " << y;
        if (!e.clear(x, y))
          ASSERT_EQ(PicturePixel(picture, x, y), ShownAtDepth(QuadrantColor(x, y, e.size), e.depth)) << x << ", " << y;
      }
  }
}

// An image stored as a PNG file is decoded with its alpha as the mask.
TEST_F(OpenIcons, APngImageIsDecoded) {
  std::vector<ObjectRef> icons = Open(Fixture("png-entry.ico"));
  ASSERT_EQ(icons.size(), 1u);
  EXPECT_EQ(pictureWidthGetter(icons[0].get()), 16);
  EXPECT_EQ(PicturePixel(icons[0].get(), 12, 12), kQuadrantWhite);
  ObjectRef mask(pictureMaskGetter(icons[0].get(), false));
  ASSERT_TRUE(mask);
  EXPECT_EQ(PicturePixel(mask.get(), 0, 0), 0xFFFFFFu);
  EXPECT_EQ(PicturePixel(mask.get(), 8, 8), 0u);
}

struct BrokenCase {
  const char* name;
  size_t at;       // the byte changed, or where the file is cut
  std::string put;  // the bytes written there; empty: cut the file
};

class BrokenIconFile : public OpenIcons, public testing::WithParamInterface<BrokenCase> {};

// A file that is not a whole icon file gives no icons at all.
TEST_P(BrokenIconFile, GivesNoIcons) {
  std::string bytes = FixtureBytes("two-sizes.ico");
  const BrokenCase& c = GetParam();
  ASSERT_LT(c.at, bytes.size());
  if (c.put.empty())
    bytes.resize(c.at);
  else
    bytes.replace(c.at, c.put.size(), c.put);
  folder_.Write(L"broken.ico", bytes);
  EXPECT_TRUE(Open(Item(L"broken.ico")).empty());
}

const size_t kSecondEntry = 6 + 16;
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenIconFile,
    testing::Values(BrokenCase{"a cursor file", 2, std::string("\x02\x00", 2)},
                    BrokenCase{"reserved word set", 0, std::string("\x01\x00", 2)},
                    BrokenCase{"directory past the end", 4, std::string("\xFF\x00", 2)},
                    BrokenCase{"image offset past the end", kSecondEntry + 12, std::string("\x00\x00\x01\x00", 4)},
                    BrokenCase{"image under a header's size", kSecondEntry + 8, std::string("\x20\x00\x00\x00", 4)},
                    BrokenCase{"AND rows beyond the image", kSecondEntry + 8, std::string("\x00\x02\x00\x00", 4)},
                    BrokenCase{"header size beyond the image", 6 + 32, std::string("\x00\x10\x00\x00", 4)},
                    BrokenCase{"last image cut short", 1800, ""}),
    CaseName());

TEST_F(OpenIcons, AMissingFileOrOneWithoutImagesGivesNone) {
  folder_.Write(L"empty.ico", std::string("\0\0\1\0\0\0", 6));
  EXPECT_TRUE(Open(Item(L"empty.ico")).empty());
  EXPECT_TRUE(Open(Item(L"missing.ico")).empty());
}

void EnsureMouseCursorClass() {
  static TestClasses* classes = new TestClasses;
  static RuntimeClass* cursor = [] {
    RuntimeClass* cls = classes->Make("MouseCursor");
    cls->size = sizeof(RuntimeObject) + sizeof(MouseCursorFields);
    cls->destructor = mouseCursorDestructor;
    return cls;
  }();
  (void)cursor;
}

TEST_F(MediaFileTest, ACursorFileOpensWithItsHotSpot) {
  EnsureMouseCursorClass();
  ObjectRef cursor(FolderItemOpenAsCursor(Fixture("hotspot.cur").get()));
  ASSERT_TRUE(cursor);
  CursorHandle* handle = reinterpret_cast<MouseCursorFields*>(cursor.get() + 1)->handle;
  ASSERT_TRUE(handle);
  ICONINFO info = {};
  ASSERT_TRUE(GetIconInfo(handle->Handle(), &info));
  EXPECT_FALSE(info.fIcon);
  EXPECT_EQ(info.xHotspot, 5u);
  EXPECT_EQ(info.yHotspot, 9u);
  if (info.hbmColor) DeleteObject(info.hbmColor);
  if (info.hbmMask) DeleteObject(info.hbmMask);
  EXPECT_EQ(FolderItemOpenAsCursor(Item(L"missing.cur").get()), nullptr);
}

// A Movie keeps a clone of its item's implementation, not the item.
TEST_F(MediaFileTest, AMovieHoldsACloneOfItsItem) {
  static TestClasses* classes = new TestClasses;
  static RuntimeClass* movieClass = [] {
    RuntimeClass* cls = classes->Make("Movie");
    cls->size = sizeof(RuntimeObject) + sizeof(MovieFields);
    cls->destructor = RuntimeMovieDestructor;
    return cls;
  }();
  (void)movieClass;
  folder_.Write(L"clip.avi", "RIFF....AVI ");
  ObjectRef item = Item(L"clip.avi");
  ObjectRef movie(FolderItemOpenMovie(item.get()));
  ASSERT_TRUE(movie);
  FolderItemImp* file = MovieFieldsOf(movie.get())->file;
  ASSERT_TRUE(file);
  EXPECT_NE(file, FolderItemImpOf(item.get()));
  EXPECT_EQ(BytesOf(file->AbsolutePath()), PathOf(item.get()));
  EXPECT_EQ(FolderItemOpenMovie(Item(L"missing.avi").get()), nullptr);
}

}  // namespace
