/*
 * Checks the services that turn raw bytes and DIBs into pictures, lend a picture's native image,
 * hand out its mask and draw it into a device context. Each service is resolved by name through
 * PluginService and called through one of the aliases below. GuardedBytes supplies input that
 * faults when read too far, and Pixels reads a finished picture back for comparison. A description
 * that was locked is unlocked before the next lock on the same picture, and the pictures are
 * released by the test that asked for them.
 */
#include "controls/plugins/services/ControlPluginServices.h"

#include <cstring>
#include <vector>

#include "controls/plugins/services/PluginServiceTable.h"
#include "graphics/drawing/GraphicsObject.h"
#include "graphics/pictures/Picture.h"
#include "graphics/surfaces/Drawable.h"
#include "support/CaseName.h"
#include "support/ViewClasses.h"

namespace {

using FromBuffer = RuntimeObject* (*)(int32_t, int32_t, int32_t, const uint8_t*, int32_t);
using FromDib = RuntimeObject* (*)(HGLOBAL, bool);
using Lock = void (*)(RuntimeObject*, PluginPictureDescription*);
using LockKind = bool (*)(RuntimeObject*, PluginPictureDescription*, uint32_t);
using Unlock = void (*)(RuntimeObject*);
using Mask = RuntimeObject* (*)(RuntimeObject*, bool);
using Draw = int32_t (*)(HDC, RuntimeObject*, int32_t, int32_t);

// Bytes that end where an inaccessible page begins, so that reading one byte
// past them faults.
class GuardedBytes {
 public:
  explicit GuardedBytes(const std::vector<uint8_t>& bytes) {
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    // The size is rounded up to whole pages and one more page is added as the barrier. With
    // 4096-byte pages, 12 bytes give a span of 4096; the data then starts at offset 4084 and ends
    // exactly where the barrier begins.
    size_t page = info.dwPageSize, span = (bytes.size() + page - 1) / page * page;
    base_ = static_cast<uint8_t*>(VirtualAlloc(nullptr, span + page, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
    // VirtualProtect fails without a place to store the old protection, so the variable is needed
    // though its value is not used.
    DWORD old = 0;
    VirtualProtect(base_ + span, page, PAGE_NOACCESS, &old);
    data_ = base_ + span - bytes.size();
    std::memcpy(data_, bytes.data(), bytes.size());
  }
  // MEM_RELEASE takes size 0 and the address VirtualAlloc returned, which is why base_ is kept
  // next to data_.
  ~GuardedBytes() { VirtualFree(base_, 0, MEM_RELEASE); }
  // Two copies would release the same pages twice.
  GuardedBytes(const GuardedBytes&) = delete;
  GuardedBytes& operator=(const GuardedBytes&) = delete;
  const uint8_t* Data() const { return data_; }

 private:
  uint8_t* base_ = nullptr;
  uint8_t* data_ = nullptr;
};

// 0xRRGGBB of every pixel, rows top first.
std::vector<uint32_t> Pixels(RuntimeObject* picture) {
  std::vector<uint32_t> pixels;
  // The getter hands over a reference, released once the loops are done. The pixel at (x, y) ends
  // up at index y * width + x.
  RuntimeObject* graphics = pictureGraphicsGetter(picture);
  for (int32_t y = 0; y < pictureHeightGetter(picture); ++y)
    for (int32_t x = 0; x < pictureWidthGetter(picture); ++x) pixels.push_back(graphicsPixelGetter(graphics, x, y));
  RuntimeUnlockObject(graphics);
  return pixels;
}

struct BufferCase {
  const char* name;
  int32_t format;
  int32_t rowBytes;
  std::vector<uint8_t> bytes;  // exactly what may be read: two rows of two pixels
};

// Top left, top right, bottom left, bottom right. With four different colours, rows in the wrong
// order or red and blue exchanged give a different list.
const std::vector<uint32_t> kRedGreenBlueWhite = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};

class PictureFromBuffer : public testing::TestWithParam<BufferCase> {};

TEST_P(PictureFromBuffer, TakesEachLayoutAndReadsNoFurtherThanItsRows) {
  TheViewClasses();
  const BufferCase& c = GetParam();
  GuardedBytes source(c.bytes);
  RuntimeObject* picture = PluginService<FromBuffer>("MORVBuildPictureFromBuffer")(2, 2, c.format, source.Data(),
                                                                                   c.rowBytes);
  ASSERT_NE(picture, nullptr);
  // The picture has 32 bits per pixel whatever the layout of the source.
  EXPECT_EQ(PictureDepthGetter(picture), 32);
  EXPECT_EQ(Pixels(picture), kRedGreenBlueWhite);
  RuntimeUnlockObject(picture);
}

// Every case describes the same four pixels. In RGBWithWideRowBytes the stated row is 64 bytes but
// the second one starts at byte 6, and stepping by 64 would run into the barrier page. In
// BGRXPadded the second row starts at byte 11 and ends at 11 + 8 = 19, so asking for a full 22
// bytes would fault as well.
INSTANTIATE_TEST_SUITE_P(
    Layouts, PictureFromBuffer,
    testing::Values(
        BufferCase{"RGB", 1, 6, {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255}},
        // Packed rows: a row size above the packed one does not move the rows.
        BufferCase{"RGBWithWideRowBytes", 1, 64, {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255}},
        BufferCase{"BGR", 2, 6, {0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255}},
        BufferCase{"XRGB", 3, 8, {9, 255, 0, 0, 9, 0, 255, 0, 9, 0, 0, 255, 9, 255, 255, 255}},
        BufferCase{"BGRX", 4, 8, {0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0, 255, 255, 255, 0}},
        // The bytes past 4 x width of each row are skipped; the last row ends at its pixels.
        BufferCase{"BGRXPadded", 4, 11, {0, 0, 255, 0, 0, 255, 0, 0, 7, 7, 7, 255, 0, 0, 0, 255, 255, 255, 0}}),
    CaseName());

TEST(PictureFromBufferRefusals, GiveNil) {
  TheViewClasses();
  // Large enough for every two-row case, so those refusals come from the arguments. Two pixels
  // need 6 bytes a row in BGR and 8 in BGRX, one more than the short rows give. The 40000-pixel
  // case states a fitting row of 120000 bytes, which leaves its width as the reason, and must be
  // refused before any pixel is read.
  const uint8_t bytes[64] = {};
  auto build = PluginService<FromBuffer>("MORVBuildPictureFromBuffer");
  struct Case {
    const char* name;
    int32_t width, height, format;
    const uint8_t* pixels;
    int32_t rowBytes;
  } cases[] = {
      {"no pixels", 2, 2, 1, nullptr, 6},   {"no width", 0, 2, 1, bytes, 6},
      {"no height", 2, 0, 1, bytes, 6},     {"format 0", 2, 2, 0, bytes, 8},
      {"format 5", 2, 2, 5, bytes, 8},      {"BGR rows too short", 2, 2, 2, bytes, 5},
      {"BGRX rows too short", 2, 2, 4, bytes, 7}, {"negative row bytes", 2, 2, 3, bytes, -8},
      {"too wide for a surface", 40000, 1, 1, bytes, 120000},
  };
  for (const Case& c : cases) {
    RuntimeObject* picture = build(c.width, c.height, c.format, c.pixels, c.rowBytes);
    EXPECT_EQ(picture, nullptr) << c.name;
    // Has nothing to release when the refusal works; it frees the picture if a case wrongly
    // produces one.
    RuntimeUnlockObject(picture);
  }
}

// A packed 24-bit DIB of two by two pixels, bottom row first, in a block of
// the given size.
HGLOBAL PackedDib(size_t blockSize) {
  // A movable block has no fixed address, so it is locked for writing and unlocked before the
  // handle is returned. The caller owns the handle.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, blockSize);
  auto* bytes = static_cast<uint8_t*>(GlobalLock(block));
  std::memset(bytes, 0, blockSize);
  BITMAPINFOHEADER header = {};
  header.biSize = sizeof header;
  header.biWidth = 2;
  header.biHeight = 2;
  header.biPlanes = 1;
  header.biBitCount = 24;
  std::memcpy(bytes, &header, sizeof header);
  // Bottom row blue, white; top row red, green; each padded to eight bytes.
  const uint8_t rows[] = {255, 0, 0, 255, 255, 255, 0, 0, 0, 0, 255, 0, 255, 0, 0, 0};
  // Copies only what fits: with 8 bytes after the header just the bottom row goes in. The block
  // must be no smaller than the header, because the subtraction is unsigned and would wrap.
  std::memcpy(bytes + sizeof header, rows, std::min(sizeof rows, blockSize - sizeof header));
  GlobalUnlock(block);
  return block;
}

TEST(PictureFromDib, MakesAPictureOfAWholeBlockOnly) {
  TheViewClasses();
  auto build = PluginService<FromDib>("MORVBuildPictureFromDIB");
  EXPECT_EQ(build(nullptr, true), nullptr);
  HGLOBAL whole = PackedDib(sizeof(BITMAPINFOHEADER) + 16);
  // With false the block stays the caller's, so it is still valid below and is freed by the test.
  RuntimeObject* picture = build(whole, false);
  ASSERT_NE(picture, nullptr);
  // The DIB stores its bottom row first, while the expected list starts with red and green from
  // the top row.
  EXPECT_EQ(Pixels(picture), (std::vector<uint32_t>{0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF}));
  EXPECT_NE(GlobalSize(whole), 0u) << "kept when not to be freed";
  RuntimeUnlockObject(picture);
  GlobalFree(whole);
  // The header promises two rows of eight bytes; the block holds one.
  HGLOBAL cut = PackedDib(sizeof(BITMAPINFOHEADER) + 8);
  // The header asks for 16 bytes of pixels and only 8 are there, so the block is refused, not read
  // past its end.
  EXPECT_EQ(build(cut, false), nullptr);
  GlobalFree(cut);
}

TEST(PictureDescription, LendsTheNativeImageOfTheWantedKind) {
  TheViewClasses();
  RuntimeObject* picture = newPicture(4, 3, 32);
  pictureTransparentSetter(picture, 0, 1);
  auto lockKind = PluginService<LockKind>("MORVLockPictureDescription");
  auto unlock = PluginService<Unlock>("unlockPictureDescription");
  PluginPictureDescription description = {};
  ASSERT_TRUE(lockKind(picture, &description, kNativeBitmap));
  EXPECT_EQ(description.imageKind, kNativeBitmap);
  BITMAP bitmap = {};
  // GetObjectA fills the structure only for a live GDI object, which shows that the lent handle is
  // a real bitmap.
  ASSERT_NE(GetObjectA(description.imageHandle, sizeof bitmap, &bitmap), 0);
  EXPECT_EQ(bitmap.bmWidth, 4);
  EXPECT_EQ(description.imageWidth, 4);
  EXPECT_EQ(description.imageHeight, 3);
  EXPECT_EQ(description.surfaceKind, kDrawableBitmapKind);
  EXPECT_EQ(description.transparent, 1);
  unlock(picture);

  PluginPictureDescription untouched = {};
  // A recognisable filling, so that comparing the bytes shows whether a refused call wrote
  // anything into the description.
  std::memset(&untouched, 0x77, sizeof untouched);
  PluginPictureDescription refused = untouched;
  EXPECT_FALSE(lockKind(picture, &refused, kNativeGdiPlusBitmap)) << "a DIB section lends no GDI+ bitmap";
  EXPECT_EQ(std::memcmp(&refused, &untouched, sizeof refused), 0);

  ASSERT_TRUE(lockKind(picture, &description, 0)) << "kind 0 takes what the surface lends";
  EXPECT_EQ(description.imageKind, kNativePackedDib);
  // At least, because GlobalSize may report more than was asked for. The pixels take 4 bytes x 4
  // wide x 3 high = 48 bytes.
  EXPECT_GE(GlobalSize(description.imageHandle), sizeof(BITMAPINFOHEADER) + 4 * 4 * 3);
  unlock(picture);

  PluginService<Lock>("lockPictureDescription")(picture, &description);
  EXPECT_EQ(description.imageKind, kNativePackedDib);
  unlock(picture);
  unlock(picture);  // nothing lent: the surface keeps its own use
  // The picture can still be read after the surplus unlock, and its first pixel is the white of a
  // new picture.
  EXPECT_EQ(Pixels(picture)[0], 0xFFFFFFu);

  // Depth 0 makes a picture without pixels of its own. Both lock services must then leave the
  // description as it was; one comparison covers the two calls.
  RuntimeObject* vector = newPicture(4, 3, 0);
  refused = untouched;
  EXPECT_FALSE(lockKind(vector, &refused, 0));
  PluginService<Lock>("lockPictureDescription")(vector, &refused);
  EXPECT_EQ(std::memcmp(&refused, &untouched, sizeof refused), 0) << "a vector picture has no surface";
  RuntimeUnlockObject(vector);
  RuntimeUnlockObject(picture);
}

TEST(PictureMask, IsMadeOnlyWhenAskedTo) {
  TheViewClasses();
  RuntimeObject* picture = newPicture(4, 4, 32);
  auto mask = PluginService<Mask>("MORVGetPictureMask");
  EXPECT_EQ(mask(picture, false), nullptr);
  RuntimeObject* made = mask(picture, true);
  ASSERT_NE(made, nullptr);
  // The same object comes back, with a reference for each call, so it is unlocked twice below.
  RuntimeObject* stored = mask(picture, false);
  EXPECT_EQ(stored, made);
  RuntimeUnlockObject(stored);
  RuntimeUnlockObject(made);
  // The Unlock alias is reused because this service has the same signature.
  PluginService<Unlock>("MORVPictureClearCache")(picture);
  PluginService<Unlock>("MORVPictureClearCache")(nullptr);
  RuntimeUnlockObject(picture);
}

TEST(DrawPicturePrimitive, DrawsTheWholePictureAtThePoint) {
  TheViewClasses();
  const uint8_t rgb[] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};
  RuntimeObject* picture = PluginService<FromBuffer>("MORVBuildPictureFromBuffer")(2, 2, 1, rgb, 6);
  ASSERT_NE(picture, nullptr);
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 8, 8);
  ReleaseDC(nullptr, screen);
  HGDIOBJ previous = SelectObject(dc, bitmap);
  // Black around the picture lets (5, 5) and (2, 4) show that nothing is painted outside it, and
  // sets off its white pixel too.
  PatBlt(dc, 0, 0, 8, 8, BLACKNESS);
  auto draw = PluginService<Draw>("drawPicturePrimitive");
  // The two by two picture covers x 3 to 4 and y 4 to 5. The result is 1 when drawn and 0 for a
  // null picture.
  EXPECT_EQ(draw(dc, picture, 3, 4), 1);
  EXPECT_EQ(GetPixel(dc, 3, 4), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(dc, 4, 4), RGB(0, 255, 0));
  EXPECT_EQ(GetPixel(dc, 3, 5), RGB(0, 0, 255));
  EXPECT_EQ(GetPixel(dc, 4, 5), RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(dc, 5, 5), RGB(0, 0, 0));
  EXPECT_EQ(GetPixel(dc, 2, 4), RGB(0, 0, 0));
  EXPECT_EQ(draw(dc, nullptr, 0, 0), 0);
  SelectObject(dc, previous);
  DeleteObject(bitmap);
  DeleteDC(dc);
  RuntimeUnlockObject(picture);
}

}  // namespace
