#include "app/dragdrop/clipboard/ClipboardObject.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <climits>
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
  ~Clip() { RuntimeUnlockObject(object_); }
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;
  RuntimeObject* get() const { return object_; }

 private:
  RuntimeObject* object_;
};

std::string Bytes(StringRecord* record) {
  MORVstring text = MORVstring::Adopt(record);
  return std::string(reinterpret_cast<const char*>(text.DataPtr()), text.ByteLength());
}

// Kept by the caller's full expression, so the exports borrow it.
MORVstring Utf8(const std::string& text) {
  return MORVstring::FromBytes(text.data(), static_cast<uint32_t>(text.size()), kEncodingUTF8);
}

// Replaces the clipboard's contents with one block written the way any program may.
void PutRaw(UINT format, const std::string& bytes) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  memcpy(GlobalLock(block), bytes.data(), bytes.size());
  GlobalUnlock(block);
  EXPECT_TRUE(SetClipboardData(format, block));
  CloseClipboard();
}

std::string Ansi(const std::wstring& text) {
  std::string out(text.size() * 2 + 1, '\0');
  int n = WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, &out[0], static_cast<int>(out.size()), nullptr, nullptr);
  out.resize(n);
  return out;
}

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
    Clip clip;
    clipboardSetText(clip.get(), Utf8(text).Record());
    ClipboardFinalizer(clip.get());
  }
  std::string wide, ansi;
  ASSERT_TRUE(ReadInPeer("13", &wide));
  std::wstring expected = WideOf(text);
  ASSERT_GE(wide.size(), expected.size() * 2 + 2);
  EXPECT_EQ(std::wstring(reinterpret_cast<const wchar_t*>(wide.data())), expected);
  ASSERT_TRUE(ReadInPeer("1", &ansi));
  EXPECT_EQ(std::string(ansi.c_str()), Ansi(expected).c_str());

  Clip reader;
  EXPECT_TRUE(clipboardTextAvailable(reader.get()));
  MORVstring back = MORVstring::Adopt(clipboardTextGetter(reader.get()));
  EXPECT_EQ(back.Encoding(), kEncodingUTF8);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(back.DataPtr()), back.ByteLength()), text);
}

TEST_F(ClipboardTest, WritesOnOneObjectAddFormatsAndOnlyItsFirstWriteEmpties) {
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

TEST_P(ForeignClipboardText, IsReadWithinItsBlock) {
  PutRaw(CF_UNICODETEXT, GetParam().block);
  Clip clip;
  EXPECT_EQ(clipboardTextAvailable(clip.get()), !GetParam().text.empty());
  EXPECT_EQ(Bytes(clipboardTextGetter(clip.get())), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ForeignClipboardText,
    testing::Values(WideTextCase{"OnlyTerminator", std::string("\0\0", 2), ""},
                    WideTextCase{"Terminated", std::string("h\0i\0\0\0x\0", 8), "hi"},
                    WideTextCase{"OddTrailingByte", std::string("h\0i\0!", 5), "hi"}),
    CaseName());

BITMAPINFOHEADER DibHeader(int32_t width, int32_t height, uint16_t bits) {
  BITMAPINFOHEADER header = {};
  header.biSize = sizeof header;
  header.biWidth = width;
  header.biHeight = height;
  header.biPlanes = 1;
  header.biBitCount = bits;
  return header;
}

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
  EXPECT_EQ((std::vector<int>{pixel[0], pixel[1], pixel[2]}), (std::vector<int>{30, 10, 200}));  // blue, green, red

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
  RuntimeObject* picture = newPicture(40, 30, 0);
  // A filled rectangle from (10, 10) to (30, 20), without a border.
  RuntimeObject* rect = NewRectShape();
  auto* fields = ShapeFieldsAs<RectShapeFields>(rect);
  fields->shape.x = 20, fields->shape.y = 15, fields->width = 20, fields->height = 10;
  fields->shape.fillOpacity = 1, fields->shape.borderOpacity = 0;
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
  EXPECT_EQ(header.rclFrame.right - header.rclFrame.left, 40 * millimetres * 100 / pixels);
  // The records' bounds, in pixels and inclusive, are the rectangle's.
  EXPECT_NEAR(header.rclBounds.left, 10, 1);
  EXPECT_NEAR(header.rclBounds.top, 10, 1);
  EXPECT_NEAR(header.rclBounds.right, 29, 1);
  EXPECT_NEAR(header.rclBounds.bottom, 19, 1);
}

struct BadDibCase {
  const char* name;
  std::string block;
};

class MalformedClipboardDib : public ClipboardTest, public testing::WithParamInterface<BadDibCase> {};

TEST_P(MalformedClipboardDib, GivesNoPicture) {
  PutRaw(CF_DIB, GetParam().block);
  Clip clip;
  EXPECT_EQ(clipboardPictureGetter(clip.get()), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MalformedClipboardDib,
    testing::Values(BadDibCase{"RowsPastTheBlock", PackedDib(DibHeader(8, 8, 24), 8 * 24 - 1)},
                    BadDibCase{"HeightIntMin", PackedDib(DibHeader(1, INT_MIN, 24), 64)},
                    BadDibCase{"UnsupportedBitCount", PackedDib(DibHeader(2, 2, 7), 64)},
                    BadDibCase{"ColourTablePastTheBlock", PackedDib(DibHeader(1, 1, 8), 100)},
                    BadDibCase{"ShorterThanItsHeader", PackedDib(DibHeader(1, 1, 24), 0).substr(0, 30)}),
    CaseName());

TEST_F(ClipboardTest, ANilObjectNeverOpensTheClipboard) {
  PutRaw(CF_UNICODETEXT, std::string("k\0\0\0", 4));
  EXPECT_EQ(clipboardTextGetter(nullptr), nullptr);
  EXPECT_FALSE(clipboardTextAvailable(nullptr));
  EXPECT_EQ(clipboardPictureGetter(nullptr), nullptr);
  clipboardSetText(nullptr, Utf8("lost").Record());
  clipboardPictureSetter(nullptr, 0, nullptr);
  // Still closed: another opener succeeds and the text is untouched.
  Clip reader;
  EXPECT_EQ(Bytes(clipboardTextGetter(reader.get())), "k");
}

}  // namespace
