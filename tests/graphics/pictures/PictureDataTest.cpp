// Pictures to image bytes and back, by type identifier.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/exceptions/Raise.h"
#include "graphics/media/MediaIO.h"
#include "graphics/pictures/PictureTestSupport.h"
#include "support/CaseName.h"
#include "values/memoryblock/MemoryBlock.h"

namespace {

// Four bands of pure colours, which every format keeps, `band` pixels wide
// and 4 high: red, green, blue, white.
ObjectRef Bands(int32_t band = 2) {
  // The whole picture starts red and the three later fills leave only the first band showing it.
  // With `band` 2 the picture is 8 x 4: columns 0-1 red, 2-3 green, 4-5 blue, 6-7 white.
  ObjectRef picture = FilledPicture(4 * band, 4, 32, 0x00FF0000);
  FillPicture(picture.get(), 0x0000FF00, band, 0, band, 4);
  FillPicture(picture.get(), 0x000000FF, 2 * band, 0, band, 4);
  FillPicture(picture.get(), 0x00FFFFFF, 3 * band, 0, band, 4);
  return picture;
}

// Wine's ntdll exports wine_get_version and Windows' own does not. ntdll is loaded in every
// Windows process, so GetModuleHandleA is enough and nothing has to be freed.
bool UnderWine() { return GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr; }

ObjectRef Export(RuntimeObject* picture, const char* identifier, int32_t quality = -1) {
  MORVstring name(identifier, kEncodingASCII);
  return ObjectRef(PictureExportToData(picture, name.Record(), quality));
}

// The length is passed explicitly because image bytes contain zeros, which would end a plain C
// string early. The result is a copy, so it stays valid after the block goes.
std::string BytesOf(RuntimeObject* block) {
  MemoryBlockFields* fields = MemoryBlockFieldsOf(block);
  return std::string(reinterpret_cast<const char*>(fields->data), size_t(fields->size));
}

// Compares the three low bytes one by one and ignores the top byte. 0xFF0000 and 0xF00505 are near
// at tolerance 15 (differences 15, 5 and 5) but not at 14; tolerance 0 demands equal colours.
bool Near(uint32_t a, uint32_t b, int tolerance) {
  for (int shift = 0; shift < 24; shift += 8)
    if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance) return false;
  return true;
}

// A lossy format is compared in the middle of bands wide enough for its
// blocks, within a tolerance.
struct FormatCase {
  const char* name;
  const char* identifier;
  // Read as a C string, so it must hold no zero byte. "II", for example, is just the little-endian
  // mark that opens a TIFF.
  const char* signature;
  // A tolerance of 0 also makes the test compare every pixel; any other value makes it sample one
  // column per band.
  int32_t band, tolerance;
};

class PictureData : public testing::TestWithParam<FormatCase> {};

TEST_P(PictureData, ExportsTheFormatAndDecodesBack) {
  EnsurePictureTestClasses();
  int32_t band = GetParam().band;
  ObjectRef bands = Bands(band);
  MORVstring name(GetParam().identifier, kEncodingASCII);
  EXPECT_TRUE(PictureIsFormatSupported(name.Record()));
  ObjectRef data = Export(bands.get(), GetParam().identifier);
  ASSERT_NE(data, nullptr);
  std::string signature = GetParam().signature;
  EXPECT_EQ(BytesOf(data.get()).substr(0, signature.size()), signature);
  ObjectRef back(PictureFromMemoryBlock(data.get()));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(pictureWidthGetter(back.get()), 4 * band);
  EXPECT_EQ(pictureHeightGetter(back.get()), 4);
  // An opaque picture must not gain a mask on the way, not even through PNG, which can carry
  // alpha.
  EXPECT_EQ(pictureMaskGetter(back.get(), false), nullptr);
  // For the JPEG row, band 16 gives first 8 and step 16, so columns 8, 24, 40 and 56 are read, the
  // middle of each band and away from the blurred borders. The exact formats start at 0 and step
  // by 1.
  int32_t step = GetParam().tolerance ? band : 1, first = GetParam().tolerance ? band / 2 : 0;
  for (int32_t y = 0; y < 4; ++y)
    for (int32_t x = first; x < 4 * band; x += step) {
      uint32_t want = SurfacePixel(bands.get(), x, y), got = SurfacePixel(back.get(), x, y);
      EXPECT_TRUE(Near(got, want, GetParam().tolerance)) << x << "," << y << ": " << std::hex << got;
    }
}

// The identifiers differ in case on purpose, since lookup has to ignore it. JPEG alone needs wide
// bands: it codes 8 x 8 blocks, and 2-pixel bands would mix several colours in one block.
INSTANTIATE_TEST_SUITE_P(
    Table, PictureData,
    testing::Values(FormatCase{"Bmp", "com.microsoft.bmp", "BM", 2, 0},
                    FormatCase{"PngInCapitals", "PUBLIC.PNG", "\x89PNG", 2, 0},
                    FormatCase{"Jpeg", "Public.Jpeg", "\xFF\xD8", 16, 40},
                    FormatCase{"Gif", "com.compuserve.gif", "GIF8", 2, 0},
                    FormatCase{"Tiff", "public.tiff", "II", 2, 0}),
    CaseName());

// A PNG's alpha comes back as a mask of 255 minus alpha, the picture itself
// opaque; the mask picture's grey became that alpha on the way out.
TEST(PictureDataAlpha, APngsAlphaBecomesTheMask) {
  EnsurePictureTestClasses();
  ObjectRef picture = Bands();
  ObjectRef mask(pictureMaskGetter(picture.get(), true));
  // Grey 0x7F is 127, so the PNG stores alpha 255 - 127 = 128, and decoding gives 255 - 128 = 127
  // again. The rest of the mask stays black, which means opaque.
  FillPicture(mask.get(), 0x007F7F7F, 1, 1, 1, 1);
  ObjectRef png = Export(picture.get(), "public.png");
  ASSERT_NE(png, nullptr);
  ObjectRef back(PictureFromMemoryBlock(png.get()));
  ASSERT_NE(back, nullptr);
  ObjectRef backMask(pictureMaskGetter(back.get(), false));
  ASSERT_NE(backMask, nullptr);
  EXPECT_EQ(SurfacePixel(backMask.get(), 1, 1), 0x007F7F7Fu);
  EXPECT_EQ(SurfacePixel(backMask.get(), 0, 0), 0u);
  // The colour under the half-clear pixel comes back at full strength, so it was not scaled by its
  // alpha on either way.
  EXPECT_EQ(SurfacePixel(back.get(), 1, 1), 0x00FF0000u);
}

TEST(PictureDataAlpha, TransparentWhiteLeavesThePngClear) {
  EnsurePictureTestClasses();
  ObjectRef picture = Bands();
  pictureTransparentSetter(picture.get(), 0, 1);
  ObjectRef png = Export(picture.get(), "public.png");
  ObjectRef back(PictureFromMemoryBlock(png.get()));
  ObjectRef backMask(pictureMaskGetter(back.get(), false));
  ASSERT_NE(backMask, nullptr);
  // Column 7 lies in the white band, so Transparent gives it alpha 0 and the mask reads 255 there;
  // red column 0 stays opaque with mask 0.
  EXPECT_EQ(SurfacePixel(backMask.get(), 7, 0), 0x00FFFFFFu);
  EXPECT_EQ(SurfacePixel(backMask.get(), 0, 0), 0u);
}

TEST(PictureDataBytes, TruncatedOrForeignBytesGiveNil) {
  EnsurePictureTestClasses();
  ObjectRef bands = Bands();
  for (const char* identifier : {"public.png", "public.jpeg", "com.microsoft.bmp"}) {
    ObjectRef data = Export(bands.get(), identifier);
    ASSERT_NE(data, nullptr);
    std::string bytes = BytesOf(data.get());
    // Half a file still begins with the right signature, so recognising the type is not enough:
    // the decoder has to notice that data is missing.
    EXPECT_EQ(TheMediaIO().PictureFromBytes(bytes.data(), uint32_t(bytes.size() / 2)), nullptr) << identifier;
  }
  EXPECT_EQ(TheMediaIO().PictureFromBytes("not an image", 12), nullptr);
  // The length is not zero here, so the null pointer has to be caught by itself.
  EXPECT_EQ(TheMediaIO().PictureFromBytes(nullptr, 12), nullptr);
  MORVstring webp("public.webp", kEncodingASCII);
  EXPECT_FALSE(PictureIsFormatSupported(webp.Record()));
}

// A higher JPEG quality keeps the picture closer and makes more bytes.
TEST(PictureDataJpeg, QualityReachesTheEncoder) {
  EnsurePictureTestClasses();
  if (UnderWine()) GTEST_SKIP() << "Wine's JPEG encoder takes no quality parameter";
  ObjectRef bands = Bands(16);
  ObjectRef low = Export(bands.get(), "public.jpeg", 5), high = Export(bands.get(), "public.jpeg", 100);
  ASSERT_NE(low, nullptr);
  ASSERT_NE(high, nullptr);
  // The two sizes are compared with each other, as fixed byte counts would tie the test to one
  // encoder.
  EXPECT_LT(BytesOf(low.get()).size(), BytesOf(high.get()).size());
}

}  // namespace
