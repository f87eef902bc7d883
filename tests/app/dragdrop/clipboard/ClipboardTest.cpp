/*
 * Checks the Clipboard object's exports against the real system clipboard, in both directions.
 * What a Clipboard object writes is read by a separate process, and blocks placed raw or by that
 * process are read back through a fresh object. The clipboard is shared by the whole desktop, so
 * each test holds a turn on it while it runs, and a writing object has to be finalized before
 * anyone else can open the clipboard. Tables of hand-built text and DIB blocks cover the formats,
 * depths and malformed sizes.
 */
#include "app/dragdrop/clipboard/ClipboardObject.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <climits>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "app/dragdrop/clipboard/ClipboardPeer.h"
#include "core/TestClasses.h"
#include "files/objects/FolderItemTestSupport.h"
#include "graphics/GraphicsTestClasses.h"
#include "graphics/pictures/Picture.h"
#include "graphics/surfaces/Drawable.h"
#include "graphics/vector/Shapes.h"
#include "support/CaseName.h"
#include "support/TestFolder.h"

namespace {

// Registers the class on the first call only; the fixture runs this before each test, ahead of the
// first Clip. The TestClasses object is never deleted, so the class outlives all the instances.
void EnsureClipboardClass() {
  static TestClasses* classes = new TestClasses;
  static bool made = [] {
    RuntimeClass* clip = classes->Make("Clipboard");
    clip->size = sizeof(RuntimeObject) + sizeof(ClipboardFields);
    clip->initializer = ClipboardInitializer;
    clip->destructor = ClipboardFinalizer;
    return true;
  }();
  (void)made;
  EnsureGraphicsClasses();
}

// A Clipboard object as compiled code holds one.
class Clip {
 public:
  Clip() : object_(ClassRefNewObject(ClipboardClassRef())) {}
  // Drops the test's reference. With no other holder the class destructor, ClipboardFinalizer,
  // runs, which is why tests end a writer's scope before they let another process read.
  ~Clip() { RuntimeUnlockObject(object_); }
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;
  RuntimeObject* get() const { return object_; }

 private:
  RuntimeObject* object_;
};

// Copies by byte length rather than to the first zero, since Mac data may hold zeros anywhere.
std::string Bytes(StringRecord* record) {
  MORVstring text = MORVstring::Adopt(record);
  return std::string(reinterpret_cast<const char*>(text.DataPtr()), text.ByteLength());
}

// Kept by the caller's full expression, so the exports borrow it.
MORVstring Utf8(const std::string& text) {
  // The explicit size keeps embedded zeros, so the same helper also carries binary data.
  return MORVstring::FromBytes(text.data(), static_cast<uint32_t>(text.size()), kEncodingUTF8);
}

// Replaces the clipboard's contents with one block written the way any program may.
void PutRaw(UINT format, const std::string& bytes) {
  // A failed assertion returns from this helper only; the calling test goes on with the clipboard
  // as it was.
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  // Callers pass at least one byte, as a movable block of size zero could not be locked and
  // filled.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  memcpy(GlobalLock(block), bytes.data(), bytes.size());
  GlobalUnlock(block);
  // Once this succeeds the system owns the block, so it is not freed here.
  EXPECT_TRUE(SetClipboardData(format, block));
  CloseClipboard();
}

// Converts to the system's ANSI code page. The length of -1 makes the count include the
// terminator, so "hi" comes back as 3 bytes; the caller therefore compares through c_str().
std::string Ansi(const std::wstring& text) {
  std::string out(text.size() * 2 + 1, '\0');
  int n = WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, &out[0], static_cast<int>(out.size()), nullptr, nullptr);
  out.resize(n);
  return out;
}

// The turn is a member, so it is taken before SetUp and given back only after the test body and
// its Clip objects are done. When it is not held, the assertion in SetUp keeps the body from
// running.
class ClipboardTest : public testing::Test {
 protected:
  void SetUp() override {
    EnsureClipboardClass();
    ASSERT_TRUE(turn_.Held());
  }

 private:
  ClipboardTurn turn_;
};

TEST_F(ClipboardTest, AccentedTextReachesAnotherProcessAsWideAndAnsiAndComesBackAsUtf8) {
  const std::string text = "Gr\xC3\xBC\xC3\x9F" "e caf\xC3\xA9";  // Grüße café
  {
    // Finalizing closes the clipboard for the other process; the end of the scope then releases
    // the object itself.
    Clip clip;
    clipboardSetText(clip.get(), Utf8(text).Record());
    ClipboardFinalizer(clip.get());
  }
  std::string wide, ansi;
  ASSERT_TRUE(ReadInPeer("13", &wide));
  std::wstring expected = WideOf(text);
  // The block may be larger than what was written, so this is a lower bound. The two extra bytes
  // are the terminator, which the next comparison relies on to stop.
  ASSERT_GE(wide.size(), expected.size() * 2 + 2);
  EXPECT_EQ(std::wstring(reinterpret_cast<const wchar_t*>(wide.data())), expected);
  ASSERT_TRUE(ReadInPeer("1", &ansi));
  // Both sides are cut at their first zero, which drops the terminator and any slack after it.
  EXPECT_EQ(std::string(ansi.c_str()), Ansi(expected).c_str());

  // A second object reads, so the text must come from the clipboard and not from anything the
  // writer remembered.
  Clip reader;
  EXPECT_TRUE(clipboardTextAvailable(reader.get()));
  MORVstring back = MORVstring::Adopt(clipboardTextGetter(reader.get()));
  EXPECT_EQ(back.Encoding(), kEncodingUTF8);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(back.DataPtr()), back.ByteLength()), text);
}

TEST_F(ClipboardTest, WritesOnOneObjectAddFormatsAndOnlyItsFirstWriteEmpties) {
  // The length is given because the data starts with a zero byte, which would otherwise end it at
  // once.
  const std::string data("\x00\xFFmac\x80\x01", 7);
  {
    Clip clip;
    clipboardSetText(clip.get(), Utf8("first").Record());
    clipboardAddMacData(clip.get(), Utf8(data).Record(), Utf8("abcd").Record());
    ClipboardFinalizer(clip.get());
    // Reopened, the object adds: the Mac data stays beside the new text.
    clipboardSetText(clip.get(), Utf8("second").Record());
  }
  std::string peer;
  ASSERT_TRUE(ReadInPeer("abcd", &peer));
  // Only the first 7 bytes are compared, since a global block can be longer than the data put in
  // it.
  EXPECT_EQ(peer.substr(0, data.size()), data);
  Clip reader;
  EXPECT_TRUE(clipboardMacDataAvailable(reader.get(), Utf8("abcd").Record()));
  EXPECT_FALSE(clipboardMacDataAvailable(reader.get(), Utf8("wxyz").Record()));
  EXPECT_EQ(Bytes(clipboardMacData(reader.get(), Utf8("abcd").Detach())).substr(0, data.size()), data);
  EXPECT_EQ(Bytes(clipboardTextGetter(reader.get())), "second");
}

// Text blocks of other programs, bounded by the block whatever they hold.
struct WideTextCase {
  const char* name;
  std::string block;
  std::string text;  // UTF-8, empty for none
};

class ForeignClipboardText : public ClipboardTest, public testing::WithParamInterface<WideTextCase> {};

// An empty expected text also means that the format must be reported as unavailable, even though a
// block is there.
TEST_P(ForeignClipboardText, IsReadWithinItsBlock) {
  PutRaw(CF_UNICODETEXT, GetParam().block);
  Clip clip;
  EXPECT_EQ(clipboardTextAvailable(clip.get()), !GetParam().text.empty());
  EXPECT_EQ(Bytes(clipboardTextGetter(clip.get())), GetParam().text);
}

// Lengths are explicit because the literals hold zeros. "Terminated" has the units h, i, 0, x, and
// reading stops at the zero. "OddTrailingByte" has 5 bytes, so two whole units and no terminator:
// the block's size has to end the text and the odd byte is dropped.
INSTANTIATE_TEST_SUITE_P(
    Table, ForeignClipboardText,
    testing::Values(WideTextCase{"OnlyTerminator", std::string("\0\0", 2), ""},
                    WideTextCase{"Terminated", std::string("h\0i\0\0\0x\0", 8), "hi"},
                    WideTextCase{"OddTrailingByte", std::string("h\0i\0!", 5), "hi"}),
    CaseName());

// Fields left at zero mean uncompressed rows and, for depths up to 8 bits, a full-size colour
// table. A negative height means the rows are stored top-down.
BITMAPINFOHEADER DibHeader(int32_t width, int32_t height, uint16_t bits) {
  BITMAPINFOHEADER header = {};
  header.biSize = sizeof header;
  header.biWidth = width;
  header.biHeight = height;
  header.biPlanes = 1;
  header.biBitCount = bits;
  return header;
}

// The byte count is the caller's and is not checked against the header, so a case can make a block
// too short for what its header promises.
std::string PackedDib(const BITMAPINFOHEADER& header, size_t bitsBytes) {
  std::string block(reinterpret_cast<const char*>(&header), sizeof header);
  block.append(bitsBytes, '\x40');
  return block;
}

TEST_F(ClipboardTest, APixelPictureGoesAsA24BitDibAndABottomUpDibReadsBackAtItsSize) {
  RuntimeObject* picture = newPicture(5, 3, 24);
  {
    Drawable* image = PictureFieldsOf(picture)->image;
    bool release = false;
    // AcquireDC sets the flag, and ReleaseDC must get the same value back.
    HDC dc = image->AcquireDC(&release);
    SetPixel(dc, 1, 1, RGB(200, 10, 30));
    image->ReleaseDC(release);
    Clip clip;
    PutRaw(CF_TEXT, "x");
    clipboardPictureSetter(clip.get(), 0, picture);
  }
  RuntimeUnlockObject(picture);
  std::string dib;
  ASSERT_TRUE(ReadInPeer("8", &dib));
  ASSERT_GE(dib.size(), sizeof(BITMAPINFOHEADER));
  const auto* header = reinterpret_cast<const BITMAPINFOHEADER*>(dib.data());
  EXPECT_EQ(header->biBitCount, 24);
  EXPECT_EQ(header->biWidth, 5);
  EXPECT_EQ(header->biHeight, 3);
  // Rows run bottom-up, 16 bytes each: pixel (1, 1) is in the middle row.
  const uint8_t* pixel = reinterpret_cast<const uint8_t*>(dib.data()) + sizeof *header + 16 + 3;
  // A row is 5 x 3 = 15 bytes, padded to 16. No colour table follows the header at 24 bits, so
  // skipping one row and one pixel lands on (1, 1).
  EXPECT_EQ((std::vector<int>{pixel[0], pixel[1], pixel[2]}), (std::vector<int>{30, 10, 200}));  // blue, green, red

  // Seven pixels take 21 bytes, padded to 24, for each of the 4 rows.
  PutRaw(CF_DIB, PackedDib(DibHeader(7, 4, 24), 4 * 24));
  Clip reader;
  EXPECT_TRUE(clipboardPictureAvailable(reader.get()));
  RuntimeObject* back = clipboardPictureGetter(reader.get());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(pictureWidthGetter(back), 7);
  EXPECT_EQ(pictureHeightGetter(back), 4);
  RuntimeUnlockObject(back);
}

// A vector picture goes as an enhanced metafile of its size.
TEST_F(ClipboardTest, AVectorPictureReachesAnotherProcessAsAnEnhancedMetafile) {
  TestFolderItemClasses();
  // Depth 0 gives a picture that holds shapes in its objects group instead of pixels.
  RuntimeObject* picture = newPicture(40, 30, 0);
  // A filled rectangle from (10, 10) to (30, 20), without a border.
  RuntimeObject* rect = NewRectShape();
  auto* fields = ShapeFieldsAs<RectShapeFields>(rect);
  // The shape's x and y are its centre: 20 ± 10 gives 10 to 30 across, and 15 ± 5 gives 10 to 20
  // down.
  fields->shape.x = 20, fields->shape.y = 15, fields->width = 20, fields->height = 10;
  fields->shape.fillOpacity = 1, fields->shape.borderOpacity = 0;
  // The group takes over the test's reference, so the rectangle is not released separately.
  GroupAdopt(PictureFieldsOf(picture)->objects, rect);
  {
    Clip clip;
    PutRaw(CF_TEXT, "x");
    clipboardPictureSetter(clip.get(), 0, picture);
  }
  RuntimeUnlockObject(picture);
  std::string bytes;
  ASSERT_TRUE(ReadInPeer("14", &bytes));
  ASSERT_GE(bytes.size(), sizeof(ENHMETAHEADER));
  ENHMETAHEADER header;
  memcpy(&header, bytes.data(), sizeof header);
  EXPECT_EQ(header.iType, DWORD(EMR_HEADER));
  EXPECT_EQ(header.dSignature, DWORD(ENHMETA_SIGNATURE));
  HDC screen = GetDC(nullptr);
  int32_t millimetres = GetDeviceCaps(screen, HORZSIZE), pixels = GetDeviceCaps(screen, HORZRES);
  ReleaseDC(nullptr, screen);
  // The frame is in hundredths of a millimetre. On a screen 600 mm and 1920 pixels wide, 40 pixels
  // give 40 * 600 * 100 / 1920 = 1250; dividing last keeps the precision.
  EXPECT_EQ(header.rclFrame.right - header.rclFrame.left, 40 * millimetres * 100 / pixels);
  // The records' bounds, in pixels and inclusive, are the rectangle's.
  EXPECT_NEAR(header.rclBounds.left, 10, 1);
  EXPECT_NEAR(header.rclBounds.top, 10, 1);
  // Inclusive bounds put the edge at 30 on pixel 29, and one pixel of tolerance allows for
  // rounding.
  EXPECT_NEAR(header.rclBounds.right, 29, 1);
  EXPECT_NEAR(header.rclBounds.bottom, 19, 1);
}

// A 2 x 2 DIB of the depth, rows given top-down (packed, unpadded), stored
// bottom-up unless `topDown`; `table` holds its colours as 0x00RRGGBB.
std::string TwoByTwoDib(uint16_t bits, const std::vector<std::string>& rows, const std::vector<uint32_t>& table = {},
                        bool topDown = false, uint32_t compression = BI_RGB,
                        const std::vector<uint32_t>& masks = {}) {
  BITMAPINFOHEADER header = DibHeader(2, topDown ? -2 : 2, bits);
  header.biCompression = compression;
  // Zero when no table is given, as for the depths above 8 bits here.
  header.biClrUsed = static_cast<DWORD>(table.size());
  std::string block(reinterpret_cast<const char*>(&header), sizeof header);
  // Bit-field masks come straight after the 40-byte header, ahead of any colour table and the
  // rows.
  for (uint32_t value : masks) block.append(reinterpret_cast<const char*>(&value), 4);
  for (uint32_t colour : table) {
    // Table entries are stored blue, green, red, reserved: 0x336699 becomes 99 66 33 00.
    const char entry[4] = {char(colour & 0xFF), char(colour >> 8 & 0xFF), char(colour >> 16 & 0xFF), 0};
    block.append(entry, 4);
  }
  for (size_t i = 0; i < rows.size(); ++i) {
    // For bottom-up storage the last row goes first: with two rows, i = 0 takes rows[1].
    std::string row = rows[topDown ? i : rows.size() - 1 - i];
    // Rows are padded to a multiple of four bytes: 1 becomes 4, and 6 becomes 8.
    row.resize((row.size() + 3) / 4 * 4, '\0');
    block += row;
  }
  return block;
}

// A DIB on the clipboard from another process, read back as a picture.
struct DibDepthCase {
  const char* name;
  std::string dib;
  int32_t depth;
  std::vector<uint32_t> pixels;  // (0, 0), (1, 0), (0, 1), (1, 1) as 0x00RRGGBB
  bool masked;                   // the last pixel transparent through a mask
};

class ClipboardDibDepths : public ClipboardTest, public testing::WithParamInterface<DibDepthCase> {};

TEST_P(ClipboardDibDepths, GiveAPictureOfTheDibsDepthAndColours) {
  const DibDepthCase& c = GetParam();
  // Stops the test here when the peer fails, since the clipboard would not hold this case's DIB.
  ASSERT_TRUE(PutInPeer("8", c.dib));
  Clip clip;
  ASSERT_TRUE(clipboardPictureAvailable(clip.get()));
  RuntimeObject* picture = clipboardPictureGetter(clip.get());
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(PictureDepthGetter(picture), c.depth);
  EXPECT_EQ(pictureWidthGetter(picture), 2);
  EXPECT_EQ(pictureHeightGetter(picture), 2);
  RuntimeObject* graphics = pictureGraphicsGetter(picture);
  // The index walks the pixels row by row: 2 is (0, 1) and 3 is (1, 1). The top byte is cut off
  // before comparing, so only the colour counts.
  for (int32_t i = 0; i < 4; ++i)
    EXPECT_EQ(graphicsPixelGetter(graphics, i % 2, i / 2) & 0xFFFFFF, c.pixels[size_t(i)]) << i;
  RuntimeUnlockObject(graphics);
  // A picture without a mask must give null here, which is how the unmasked cases are told apart.
  RuntimeObject* mask = pictureMaskGetter(picture, false);
  ASSERT_EQ(mask != nullptr, c.masked);
  if (mask) {
    RuntimeObject* maskGraphics = pictureGraphicsGetter(mask);
    // Black in the mask is opaque and white is transparent, so the first pixel shows and the last
    // does not.
    EXPECT_EQ(graphicsPixelGetter(maskGraphics, 0, 0) & 0xFFFFFF, 0u);
    EXPECT_EQ(graphicsPixelGetter(maskGraphics, 1, 1) & 0xFFFFFF, 0xFFFFFFu);
    RuntimeUnlockObject(maskGraphics);
    RuntimeUnlockObject(mask);
  }
  RuntimeUnlockObject(picture);
}

constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF, kBlack = 0;

// The tables differ from the surfaces' own, so the DIB's table must be read:
// 1 bit black first; 4 bits the surface's sixteen colours from the last; 8
// bits four colours used, all in the surface's colour cube.
std::vector<uint32_t> ReversedSixteen() {
  // After the reversal index 0 is black and index 15 white, so a reader that used the surface's
  // own order would get visibly different colours.
  const uint32_t own[16] = {0xFFFFFF, 0xFCF305, 0xFF6402, 0xDD0806, 0xF20884, 0x4600A5, 0x0000D4, 0x02ABEA,
                            0x1FB714, 0x006411, 0x562C05, 0x90713A, 0xC0C0C0, 0x808080, 0x404040, 0x000000};
  return std::vector<uint32_t>(std::rbegin(own), std::rend(own));
}

// Takes ints so that values above 0x7F can be written without a narrowing error, and keeps zero
// bytes.
std::string Raw(std::initializer_list<int> values) {
  std::string bytes;
  for (int value : values) bytes.push_back(static_cast<char>(value));
  return bytes;
}

// One bit: 0x40 starts with bits 0, 1, so black then white. Four bits: 0x05 is entries 0 and 5,
// and entry 5 of the reversed table is 0x562C05. Sixteen bits without masks are 5-5-5, so red is
// 0x7C00, stored 00 7C; with the masks given it is 0xF800. At 32 bits a single zero alpha among
// 0xFF values makes that pixel transparent, but alpha that is zero throughout counts as unused and
// gives no mask.
INSTANTIATE_TEST_SUITE_P(
    Table, ClipboardDibDepths,
    testing::Values(
        DibDepthCase{"OneBit", TwoByTwoDib(1, {Raw({0x40}), Raw({0x80})}, {kBlack, kWhite}), 1,
                     {kBlack, kWhite, kWhite, kBlack}, false},
        DibDepthCase{"FourBits", TwoByTwoDib(4, {Raw({0x05}), Raw({0xAF})}, ReversedSixteen()), 4,
                     {0x000000, 0x562C05, 0x4600A5, 0xFFFFFF}, false},
        DibDepthCase{"EightBitsOfFourColoursUsed",
                     TwoByTwoDib(8, {Raw({0, 1}), Raw({2, 3})}, {0x336699, kRed, kGreen, kBlue}), 8,
                     {0x336699, kRed, kGreen, kBlue}, false},
        DibDepthCase{"SixteenBitsTopDown",
                     TwoByTwoDib(16, {Raw({0x00, 0x7C, 0xE0, 0x03}), Raw({0x1F, 0x00, 0xFF, 0x7F})}, {}, true),
                     16, {kRed, kGreen, kBlue, kWhite}, false},
        DibDepthCase{"SixteenBitsFiveSixFive",
                     TwoByTwoDib(16, {Raw({0x00, 0xF8, 0xE0, 0x07}), Raw({0x1F, 0x00, 0xFF, 0xFF})}, {}, false,
                                 BI_BITFIELDS, {0xF800, 0x07E0, 0x001F}),
                     16, {kRed, kGreen, kBlue, kWhite}, false},
        DibDepthCase{"TwentyFourBits",
                     TwoByTwoDib(24, {Raw({0x30, 0x20, 0x10, 0x60, 0x50, 0x40}),
                                      Raw({0x90, 0x80, 0x70, 0xC0, 0xB0, 0xA0})}),
                     24, {0x102030, 0x405060, 0x708090, 0xA0B0C0}, false},
        DibDepthCase{"ThirtyTwoBitsWithAlpha",
                     TwoByTwoDib(32, {Raw({0x30, 0x20, 0x10, 0xFF, 0x60, 0x50, 0x40, 0xFF}),
                                      Raw({0x90, 0x80, 0x70, 0xFF, 0xC0, 0xB0, 0xA0, 0x00})}),
                     32, {0x102030, 0x405060, 0x708090, 0xA0B0C0}, true},
        DibDepthCase{"ThirtyTwoBitsWithoutAlpha",
                     TwoByTwoDib(32, {Raw({0x30, 0x20, 0x10, 0, 0x60, 0x50, 0x40, 0}),
                                      Raw({0x90, 0x80, 0x70, 0, 0xC0, 0xB0, 0xA0, 0})}),
                     32, {0x102030, 0x405060, 0x708090, 0xA0B0C0}, false}),
    CaseName());

struct BadDibCase {
  const char* name;
  std::string block;
};

class MalformedClipboardDib : public ClipboardTest, public testing::WithParamInterface<BadDibCase> {};

// Checks only the getter: whatever the header claims, an unusable block must end in null and not
// in a partly filled picture.
TEST_P(MalformedClipboardDib, GivesNoPicture) {
  PutRaw(CF_DIB, GetParam().block);
  Clip clip;
  EXPECT_EQ(clipboardPictureGetter(clip.get()), nullptr);
}

// Eight rows of 24 bytes need 192, one more than given. INT_MIN has no positive counterpart in 32
// bits, so it cannot simply be negated as a top-down height. An 8-bit DIB with no colour count has
// 256 entries, 1024 bytes, where only 100 follow the header. The last block stops at 30 of the
// header's 40 bytes.
INSTANTIATE_TEST_SUITE_P(
    Table, MalformedClipboardDib,
    testing::Values(BadDibCase{"RowsPastTheBlock", PackedDib(DibHeader(8, 8, 24), 8 * 24 - 1)},
                    BadDibCase{"HeightIntMin", PackedDib(DibHeader(1, INT_MIN, 24), 64)},
                    BadDibCase{"UnsupportedBitCount", PackedDib(DibHeader(2, 2, 7), 64)},
                    BadDibCase{"ColourTablePastTheBlock", PackedDib(DibHeader(1, 1, 8), 100)},
                    BadDibCase{"ShorterThanItsHeader", PackedDib(DibHeader(1, 1, 24), 0).substr(0, 30)}),
    CaseName());

TEST_F(ClipboardTest, ANilObjectNeverOpensTheClipboard) {
  // One letter and its terminator, which the last check expects to find again.
  PutRaw(CF_UNICODETEXT, std::string("k\0\0\0", 4));
  EXPECT_EQ(clipboardTextGetter(nullptr), nullptr);
  EXPECT_FALSE(clipboardTextAvailable(nullptr));
  EXPECT_EQ(clipboardPictureGetter(nullptr), nullptr);
  // The setters are the risky calls here: a first write empties the clipboard, so a nil object
  // that got that far would lose the text.
  clipboardSetText(nullptr, Utf8("lost").Record());
  clipboardPictureSetter(nullptr, 0, nullptr);
  // Still closed: another opener succeeds and the text is untouched.
  Clip reader;
  EXPECT_EQ(Bytes(clipboardTextGetter(reader.get())), "k");
}

}  // namespace
