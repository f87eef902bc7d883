/*
 * Saves pictures through the folder item calls and the media service, then checks the files by
 * their bytes, by opening them again or by playing them back. Pixel pictures carry four coloured
 * quadrants, and the largest channel gap to those quadrants tells whether a format kept them: 0
 * for the lossless ones, a tolerance for JPEG. Vector pictures are checked by the pixels of the
 * bitmap they are drawn into or by the boxes their shapes cover before and after. Refused saves
 * are checked by the raised exception, which stays until it is cleared, so tests that expect
 * several clear it between steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "graphics/media/FolderItemPictures.h"
#include "graphics/media/MediaIO.h"
#include "graphics/media/MediaTestSupport.h"
#include "graphics/pictures/PictureTestSupport.h"
#include "graphics/vector/Shapes.h"
#include "media/movies/MovieFiles.h"
#include "support/CaseName.h"
#include "values/memoryblock/MemoryBlock.h"

namespace {

// The quadrants drawn into a new 32-bit picture of the size.
ObjectRef QuadrantsPicture(int32_t size = 16) {
  // Red fills the whole picture and the next three fills leave it only in the top left quadrant:
  // for size 16, green starts at (8, 0), blue at (0, 8) and white at (8, 8), each 8 by 8. The size
  // has to be even; with 5 the halves would be 2 and the last row and column would stay red.
  ObjectRef picture = FilledPicture(size, size, 32, kQuadrantRed);
  FillPicture(picture.get(), kQuadrantGreen, size / 2, 0, size / 2, size / 2);
  FillPicture(picture.get(), kQuadrantBlue, 0, size / 2, size / 2, size / 2);
  FillPicture(picture.get(), kQuadrantWhite, size / 2, size / 2, size / 2, size / 2);
  return picture;
}

// The largest gap to the quadrants; a lossy format blurs the quadrants'
// edges, so it is compared `margin` pixels away from them.
int32_t WorstGap(RuntimeObject* picture, int32_t size = 16, int32_t margin = 0) {
  // The margin is kept from the two centre lines only, not from the picture's outer edge. With
  // size 32 and margin 4 the columns and rows 13 to 19 are left out, while 12 and 20 still count;
  // with margin 0 every pixel is compared.
  int32_t worst = 0, half = size / 2;
  for (int32_t y = 0; y < size; ++y)
    for (int32_t x = 0; x < size; ++x)
      if (std::abs(x - half) >= margin && std::abs(y - half) >= margin)
        worst = std::max(worst, ChannelGap(PicturePixel(picture, x, y), QuadrantColor(x, y, size)));
  return worst;
}

// JPEG: 32 x 32, compared inside its 8 x 8 blocks' middles.
constexpr int32_t kLossySize = 32, kLossyMargin = 4, kLossyTolerance = 40;

// One file format as the save call takes it, shared by two suites; SavedResolution reads only the
// format number in its test body.
struct EncoderCase {
  const char* name;
  int32_t format;
  // The first bytes of the file, compared over std::strlen of this text, so it must end before the
  // format's first zero byte. "GIF8" leaves open which of the two GIF versions is written.
  const char* signature;
  // Chooses the larger picture, the margin and the tolerance; a format without it must come back
  // exactly.
  bool lossy;
};

class SaveWithEncoder : public MediaFileTest, public testing::WithParamInterface<EncoderCase> {};

TEST_P(SaveWithEncoder, WritesAFileThatOpensBack) {
  const EncoderCase& c = GetParam();
  int32_t size = c.lossy ? kLossySize : 16;
  ObjectRef picture = QuadrantsPicture(size);
  // The extension names no format and these formats leave it alone, so the file is read back under
  // the same name and nothing in that name helps the opener.
  ObjectRef item = Item(L"saved.pic");
  ASSERT_TRUE(FolderItemSaveAsPicture(item.get(), picture.get(), c.format, -1));
  EXPECT_EQ(folder_.Read(L"saved.pic").substr(0, std::strlen(c.signature)), c.signature);
  ObjectRef back(FolderItemOpenImage(item.get()));
  ASSERT_TRUE(back);
  EXPECT_EQ(pictureWidthGetter(back.get()), size);
  EXPECT_LE(WorstGap(back.get(), size, c.lossy ? kLossyMargin : 0), c.lossy ? kLossyTolerance : 0);
}

// GIF counts as lossless here because the quadrants have only four colours, which fit its palette.
INSTANTIATE_TEST_SUITE_P(Table, SaveWithEncoder,
                         testing::Values(EncoderCase{"BMP", 0, "BM", false}, EncoderCase{"PNG", 150, "\x89PNG", false},
                                         EncoderCase{"JPEG", 151, "\xFF\xD8", true},
                                         EncoderCase{"GIF", 402, "GIF8", false}, EncoderCase{"TIFF", 403, "II", false}),
                         CaseName());

// A GIF holds a palette: a masked picture of a few colours comes back
// exactly, its transparent pixels through its mask; one of more colours than
// a palette holds comes back near them.
TEST_F(MediaFileTest, AGifHoldsThePicturesColoursAndItsTransparentPixels) {
  ObjectRef few = QuadrantsPicture();
  // True asks for a mask that can be drawn on; the reads after opening pass false, so a picture
  // that came back without a mask shows up as nil.
  ObjectRef mask(pictureMaskGetter(few.get(), true));
  // White in a mask hides the pixel. The block covers x and y from 2 to 4, nine pixels inside the
  // red quadrant.
  FillPicture(mask.get(), kQuadrantWhite, 2, 2, 3, 3);
  ObjectRef fewItem = Item(L"few.gif");
  ASSERT_TRUE(FolderItemSaveAsPicture(fewItem.get(), few.get(), 402, -1));
  ObjectRef fewBack(FolderItemOpenImage(fewItem.get()));
  ASSERT_TRUE(fewBack);
  ObjectRef backMask(pictureMaskGetter(fewBack.get(), false));
  ASSERT_TRUE(backMask);
  for (int32_t y = 0; y < 16; ++y)
    for (int32_t x = 0; x < 16; ++x) {
      bool hidden = x >= 2 && x < 5 && y >= 2 && y < 5;
      ASSERT_EQ(PicturePixel(backMask.get(), x, y), hidden ? kQuadrantWhite : 0u) << x << ", " << y;
      // The colour under a hidden pixel is not compared: a GIF marks transparency with a palette
      // index, which takes the place of the pixel's colour.
      if (!hidden) ASSERT_EQ(PicturePixel(fewBack.get(), x, y), QuadrantColor(x, y)) << x << ", " << y;
    }

  // 32 x 32 pixels of 1,024 colours: red across, green down.
  ObjectRef many(newPicture(32, 32, 32));
  // Each pixel has its own colour, in steps of 8 with blue fixed: (31, 2) becomes 0xF81080. That
  // makes four times the 256 entries a GIF palette can hold, so the encoder has to merge colours.
  for (int32_t y = 0; y < 32; ++y)
    for (int32_t x = 0; x < 32; ++x) FillPicture(many.get(), uint32_t(x * 8) << 16 | uint32_t(y * 8) << 8 | 0x80, x, y, 1, 1);
  ObjectRef manyItem = Item(L"many.gif");
  ASSERT_TRUE(FolderItemSaveAsPicture(manyItem.get(), many.get(), 402, -1));
  ObjectRef manyBack(FolderItemOpenImage(manyItem.get()));
  ASSERT_TRUE(manyBack);
  // Nothing was hidden in this picture, so no mask may appear; a colour must not be taken for the
  // transparent one.
  EXPECT_EQ(pictureMaskGetter(manyBack.get(), false), nullptr);
  int32_t worst = 0;
  for (int32_t y = 0; y < 32; ++y)
    for (int32_t x = 0; x < 32; ++x)
      worst = std::max(worst, ChannelGap(PicturePixel(manyBack.get(), x, y), PicturePixel(many.get(), x, y)));
  // A gap of 16 is two steps of the gradient.
  EXPECT_LE(worst, 16);
}

// A picture's resolution goes into every file format that keeps one and
// comes back with the file, opened from it or from its bytes.
class SavedResolution : public MediaFileTest, public testing::WithParamInterface<EncoderCase> {};

TEST_P(SavedResolution, ComesBackFromTheFile) {
  ObjectRef picture = QuadrantsPicture();
  // The two directions get different values so that an exchange of them would show.
  PictureHResSetter(picture.get(), 0, 150);
  PictureVResSetter(picture.get(), 0, 300);
  ObjectRef item = Item(L"dense.pic");
  ASSERT_TRUE(FolderItemSaveAsPicture(item.get(), picture.get(), GetParam().format, -1));
  ObjectRef opened(FolderItemOpenImage(item.get()));
  std::string bytes = folder_.Read(L"dense.pic");
  ObjectRef decoded(TheMediaIO().PictureFromBytes(bytes.data(), uint32_t(bytes.size())));
  for (RuntimeObject* back : {opened.get(), decoded.get()}) {
    ASSERT_TRUE(back);
    // BMP and PNG keep whole pixels per metre, so the way back has to round: 300 per inch is
    // 11811.02 per metre, and 11811 gives 299.9994 per inch, which must read as 300.
    EXPECT_EQ(PictureHResGetter(back), 150);
    EXPECT_EQ(PictureVResGetter(back), 300);
  }
}

// GIF is not in this table because its format has no field for pixels per inch.
INSTANTIATE_TEST_SUITE_P(Table, SavedResolution,
                         testing::Values(EncoderCase{"BMP", 0, "BM", false}, EncoderCase{"PNG", 150, "\x89PNG", false},
                                         EncoderCase{"JPEG", 151, "\xFF\xD8", true},
                                         EncoderCase{"TIFF", 403, "II", false}),
                         CaseName());

// A Windows metafile of a pixel picture plays back as its pixels.
TEST_F(MediaFileTest, FormatThreeHundredWritesAWindowsMetafile) {
  ObjectRef picture = QuadrantsPicture();
  ObjectRef item = Item(L"drawn.pic");
  ASSERT_TRUE(FolderItemSaveAsPicture(item.get(), picture.get(), 300, -1));
  // The save replaces the .pic extension and updates the item itself, so the item's path leads to
  // the file that was written.
  EXPECT_EQ(PathOf(item.get()), folder_.Utf8(L"drawn.wmf"));
  HMETAFILE metafile = GetMetaFileW(folder_.Path(L"drawn.wmf").c_str());
  ASSERT_TRUE(metafile);
  ObjectRef played(newPicture(16, 16, 32));
  bool mustRelease;
  Drawable* surface = PictureImage(played.get());
  // AcquireDC sets mustRelease, and the same value goes back to ReleaseDC. The DC is returned
  // before WorstGap reads the pixels.
  HDC dc = surface->AcquireDC(&mustRelease);
  EXPECT_TRUE(PlayMetaFile(dc, metafile));
  surface->ReleaseDC(mustRelease);
  DeleteMetaFile(metafile);
  EXPECT_EQ(WorstGap(played.get()), 0);
}

// An enhanced metafile of a pixel picture opens again as one pixmap of it.
TEST_F(MediaFileTest, FormatOneWritesAnEnhancedMetafileThatImportsBack) {
  ObjectRef picture = QuadrantsPicture();
  ObjectRef item = Item(L"drawn.EMF");
  ASSERT_TRUE(FolderItemSaveAsPicture(item.get(), picture.get(), 1, -1));
  // An extension that already fits in any letter case is kept as it was typed, not rewritten in
  // lower case.
  EXPECT_EQ(PathOf(item.get()), folder_.Utf8(L"drawn.EMF"));
  ObjectRef back(FolderItemOpenVectorImage(item.get()));
  ASSERT_TRUE(back);
  Group2DFields* group = Group2DFieldsOf(PictureFieldsOf(back.get())->objects);
  // This stops the test unless there is exactly one item, because the lines below index the first
  // one.
  ASSERT_EQ(group->items.Count(), 1u);
  ASSERT_EQ(ShapeFieldsOf(group->items[0])->kind, kPixmapShapeKind);
  // The image is borrowed from the opened picture, so `back` has to stay alive while it is
  // compared.
  RuntimeObject* image = ShapeFieldsAs<PixmapShapeFields>(group->items[0])->image;
  ASSERT_TRUE(image);
  EXPECT_EQ(pictureWidthGetter(image), 16);
  EXPECT_EQ(WorstGap(image), 0);
}

// Format 2 of a vector picture is an enhanced metafile, and the item takes
// its extension.
TEST_F(MediaFileTest, FormatTwoOfAVectorPictureIsAnEnhancedMetafile) {
  // A depth of 0 makes a vector picture, which holds a group of shapes instead of pixels.
  ObjectRef picture(newPicture(40, 30, 0));
  ObjectRef item = Item(L"vector.bmp");
  ASSERT_TRUE(FolderItemSaveAsPicture(item.get(), picture.get(), 2, -1));
  EXPECT_EQ(PathOf(item.get()), folder_.Utf8(L"vector.emf"));
  HENHMETAFILE metafile = GetEnhMetaFileW(folder_.Path(L"vector.emf").c_str());
  EXPECT_TRUE(metafile);
  if (metafile) DeleteEnhMetaFile(metafile);
  // The new extension is chosen before anything is written, or the old file is gone by now; either
  // way no file may stay under the first name.
  EXPECT_FALSE(folder_.Exists(L"vector.bmp"));
}

// A vector picture saved as a BMP is drawn into a 32-bit bitmap: top-down,
// opaque, 2834 pixels per metre at 72 dpi.
TEST_F(MediaFileTest, ABmpOfAVectorPictureIsDrawnAt72Dpi) {
  ObjectRef picture(newPicture(40, 30, 0));
  // A red rectangle from (10, 5) to (30, 15) over the white page.
  RuntimeObject* rect = NewRectShape();
  auto* fields = ShapeFieldsAs<RectShapeFields>(rect);
  // x and y are the centre of the shape: 20 - 20 / 2 = 10 is the left edge and 10 - 10 / 2 = 5 the
  // top.
  fields->shape.x = 20, fields->shape.y = 10, fields->width = 20, fields->height = 10;
  fields->shape.fillColor = 0xFF0000, fields->shape.fillOpacity = 1, fields->shape.borderOpacity = 0;
  // The shape is held by a plain pointer and handed to the picture's group, so the test does not
  // release it.
  GroupAdopt(PictureFieldsOf(picture.get())->objects, rect);
  ObjectRef item = Item(L"vector.pic");
  ASSERT_TRUE(FolderItemSaveAsPicture(item.get(), picture.get(), 4, -1));
  EXPECT_EQ(PathOf(item.get()), folder_.Utf8(L"vector.bmp"));
  std::string bytes = folder_.Read(L"vector.bmp");
  // File header, info header and 1,200 pixels of four bytes make 4,854 bytes; rows of 32-bit
  // pixels need no padding.
  ASSERT_EQ(bytes.size(), 14u + 40 + 40 * 30 * 4);
  BITMAPFILEHEADER file;
  BITMAPINFOHEADER info;
  // The headers are copied out because the string's buffer gives no promise of the alignment the
  // structs need.
  std::memcpy(&file, bytes.data(), sizeof file);
  std::memcpy(&info, bytes.data() + sizeof file, sizeof info);
  EXPECT_EQ(file.bfType, 0x4D42);
  EXPECT_EQ(file.bfSize, bytes.size());
  EXPECT_EQ(file.bfOffBits, 54u);
  EXPECT_EQ(info.biWidth, 40);
  // A negative height marks the rows as stored from the top down, which the pixel lookup below
  // relies on.
  EXPECT_EQ(info.biHeight, -30);
  EXPECT_EQ(info.biBitCount, 32);
  // 72 / 0.0254 is 2834.65, cut off rather than rounded up.
  EXPECT_EQ(info.biXPelsPerMeter, 2834);
  EXPECT_EQ(info.biYPelsPerMeter, 2834);
  // The fourth byte of the first pixel is its opacity.
  EXPECT_EQ(uint8_t(bytes[54 + 3]), 255);
  auto pixel = [&](int32_t x, int32_t y) {
    // Bytes lie in the order blue, green, red, opacity. Pixel (12, 6) starts at 54 + (6 * 40 + 12)
    // * 4 = 1062.
    const char* at = bytes.data() + 54 + (y * 40 + x) * 4;
    return uint32_t(uint8_t(at[2])) << 16 | uint32_t(uint8_t(at[1])) << 8 | uint8_t(at[0]);
  };
  // Two points lie inside the rectangle, one to its left and one below it. Rows in the wrong order
  // would show: row 10 would then hold row 19, which is white.
  EXPECT_EQ(pixel(20, 10), kQuadrantRed);
  EXPECT_EQ(pixel(12, 6), kQuadrantRed);
  EXPECT_EQ(pixel(5, 10), kQuadrantWhite);
  EXPECT_EQ(pixel(20, 20), kQuadrantWhite);
}

// The box a shape covers: a rectangle-based shape's own, a group's or
// figure's the union of its items' (a line's its two ends).
struct Box {
  // The limits start inside out, so the first point added sets all four; a box that gets no point
  // stays inside out and matches no real one.
  double left = 1e300, top = 1e300, right = -1e300, bottom = -1e300;
  void Add(double x, double y) {
    left = std::min(left, x), top = std::min(top, y), right = std::max(right, x), bottom = std::max(bottom, y);
  }
};

// Widens the box by the shape and goes down into groups by recursion. A kind outside the three
// branches adds nothing.
void AddToBox(RuntimeObject* shape, Box* box) {
  Object2DFields* fields = ShapeFieldsOf(shape);
  if (IsRectBasedKind(fields->kind)) {
    auto* rect = ShapeFieldsAs<RectShapeFields>(shape);
    box->Add(fields->x - rect->width / 2, fields->y - rect->height / 2);
    box->Add(fields->x + rect->width / 2, fields->y + rect->height / 2);
  } else if (fields->kind == kCurveShapeKind) {
    box->Add(fields->x, fields->y);
    // Only the end points count, so the box is exact for straight lines but not for a bulging
    // curve.
    box->Add(ShapeFieldsAs<CurveShapeFields>(shape)->x2, ShapeFieldsAs<CurveShapeFields>(shape)->y2);
  } else if (IsGroupKind(fields->kind)) {
    // Items are added with their own coordinates as they stand; the group's x and y are not added
    // to them.
    Group2DFields* group = Group2DFieldsOf(shape);
    for (uint32_t i = 0; i < group->items.Count(); ++i) AddToBox(group->items[i], box);
  }
}

// Shapes saved as an enhanced metafile open again as shapes over the same
// boxes, within the half pixel a pen or a rounded coordinate moves them.
TEST_F(MediaFileTest, ShapesSavedAsAMetafileOpenBackOverTheSameBoxes) {
  ObjectRef picture(newPicture(120, 80, 0));
  RuntimeObject* objects = PictureFieldsOf(picture.get())->objects;
  ASSERT_TRUE(objects);
  struct {
    RuntimeObject* (*make)();
    double x, y, width, height;
  } shapes[] = {{NewRectShape, 30, 20, 40, 20}, {NewOvalShape, 80, 50, 30, 40}};
  // Boxes worked out from the shapes before saving: the rectangle covers 10 to 50 by 10 to 30, the
  // oval 65 to 95 by 30 to 70.
  std::vector<Box> boxes;
  for (const auto& s : shapes) {
    RuntimeObject* shape = s.make();
    auto* rect = ShapeFieldsAs<RectShapeFields>(shape);
    rect->shape.x = s.x, rect->shape.y = s.y, rect->width = s.width, rect->height = s.height;
    rect->shape.fillColor = 0x3366CC, rect->shape.fillOpacity = 1, rect->shape.borderOpacity = 0;
    boxes.emplace_back();
    // The pointer into the vector is used at once, since the next emplace_back may move the boxes.
    AddToBox(shape, &boxes.back());
    GroupAdopt(objects, shape);
  }
  ObjectRef item = Item(L"shapes.emf");
  ASSERT_TRUE(FolderItemSaveAsPicture(item.get(), picture.get(), 2, -1));
  ObjectRef back(FolderItemOpenVectorImage(item.get()));
  ASSERT_TRUE(back);
  Group2DFields* group = Group2DFieldsOf(PictureFieldsOf(back.get())->objects);
  // Shapes and boxes are paired by index, so the order of drawing has to survive as well as the
  // count.
  ASSERT_EQ(group->items.Count(), boxes.size());
  for (uint32_t i = 0; i < boxes.size(); ++i) {
    Box box;
    // Only the boxes are compared, not the kinds, so an oval may come back as a figure of curves.
    AddToBox(group->items[i], &box);
    EXPECT_NEAR(box.left, boxes[i].left, 1) << i;
    EXPECT_NEAR(box.top, boxes[i].top, 1) << i;
    EXPECT_NEAR(box.right, boxes[i].right, 1) << i;
    EXPECT_NEAR(box.bottom, boxes[i].bottom, 1) << i;
  }
}

TEST_F(MediaFileTest, FormatsNothingSavesAreRefusedWithTheirNumber) {
  ObjectRef vector(newPicture(40, 30, 0));
  ObjectRef item = Item(L"refused.png");
  EXPECT_FALSE(FolderItemSaveAsPicture(item.get(), vector.get(), 150, -1));
  EXPECT_EQ(Raised(), "UnsupportedFormatException");
  EXPECT_EQ(RaisedMessage(), "SaveAsPicture doesn't support format 150 in Windows.");
  // Without this the exception of the refused PNG would still be there and could be taken for that
  // of the next call.
  ClearLastRaisedException();
  EXPECT_FALSE(FolderItemSaveAsJPEG(item.get(), vector.get()));
  EXPECT_EQ(Raised(), "UnsupportedOperationException");
  EXPECT_EQ(RaisedMessage(), "Failed to save JPEG because the OS does not support this feature");
  ClearLastRaisedException();
  EXPECT_FALSE(FolderItemSaveAsPicture(item.get(), nullptr, 150, -1));
  EXPECT_EQ(Raised(), "NilObjectException");
  // One check covers the three refused calls above, since they all name the same item.
  EXPECT_FALSE(folder_.Exists(L"refused.png"));
  // A drawing of no size saves nothing and raises nothing.
  ClearLastRaisedException();
  ObjectRef empty(newPicture(0, 0, 0));
  // The temporary item lives until the whole statement ends, so its pointer holds for the length
  // of the call.
  EXPECT_FALSE(FolderItemSaveAsPicture(Item(L"empty.bmp").get(), empty.get(), 4, -1));
  EXPECT_EQ(Raised(), "");
  EXPECT_FALSE(folder_.Exists(L"empty.bmp"));
}

// A folder item inside a virtual volume as far as the media service asks.
class VolumeFile : public FolderItemImp {
 public:
  FolderItemImp* Clone() override { return new VolumeFile; }
  bool IsInVirtualVolume() override { return true; }
  // The file claims to exist, so a refusal cannot be put down to a missing file.
  bool Exists() override { return true; }
};

TEST_F(MediaFileTest, NothingOpensFromOrSavesToAVirtualVolume) {
  VolumeFile file;
  ObjectRef picture = QuadrantsPicture();
  const char* kOpen = "Cannot open this from a Virtual Volume";
  // The call under test is an argument and so has run, and raised, before this body looks at the
  // exception. Clearing it at the end makes each call answer for its own.
  auto refused = [&](bool nothing, const char* message) {
    EXPECT_TRUE(nothing);
    EXPECT_EQ(Raised(), "UnsupportedOperationException");
    EXPECT_EQ(RaisedMessage(), message);
    ClearLastRaisedException();
  };
  refused(TheMediaIO().OpenAsPicture(&file, true) == nullptr, kOpen);
  refused(TheMediaIO().OpenRasterPicture(&file) == nullptr, kOpen);
  refused(TheMediaIO().OpenAsCursor(&file) == nullptr, kOpen);
  refused(OpenMovieFile(&file) == nullptr, kOpen);
  SimpleVector<RuntimeObject*> icons;
  // The icons come back through a list instead of a return value, so an empty list stands for
  // nothing opened.
  TheMediaIO().OpenAsIcons(&file, &icons);
  refused(icons.Count() == 0, kOpen);
  refused(!TheMediaIO().SaveAsPicture(&file, picture.get(), 150, -1), "Cannot save this to a Virtual Volume");
  refused(!TheMediaIO().SaveAsJPEG(&file, picture.get()), "Cannot save this to a Virtual Volume");
}

// A JPEG field holds the bytes of a JPEG file of the picture, which decode
// back near it.
TEST_F(MediaFileTest, JpegFilesAndJpegFieldsAgree) {
  ObjectRef picture = QuadrantsPicture(kLossySize);
  ObjectRef saved = Item(L"saved.jpg");
  ASSERT_TRUE(FolderItemSaveAsJPEG(saved.get(), picture.get()));
  ObjectRef field(PictureJpegData(picture.get()));
  ASSERT_TRUE(field);
  // These are the block's own bytes, not a copy; `field` must outlive the decoding below.
  MemoryBlockFields* bytes = MemoryBlockFieldsOf(field.get());
  // The length is given because JPEG data contains zero bytes. Equality byte for byte means both
  // routes must encode with the same settings.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes->data), size_t(bytes->size)), folder_.Read(L"saved.jpg"));
  ObjectRef fromField(TheMediaIO().PictureFromBytes(bytes->data, uint32_t(bytes->size)));
  ASSERT_TRUE(fromField);
  EXPECT_LE(WorstGap(fromField.get(), kLossySize, kLossyMargin), kLossyTolerance);
}

}  // namespace
