/*
 * Sends pictures through the database field and record accessors and checks the bytes or pixels
 * that come out. Solid test pictures are painted through GDI, exported to an image format where a
 * test needs raw bytes, and served by the fake engine as a column value. Edits are checked in the
 * record set's pending list, while record columns are tested with no engine at all. Comparisons
 * are exact for PNG and approximate for JPEG, which loses detail.
 */
#include <gtest/gtest.h>

#include <windows.h>

// Before the fake engine's Text(), which hides the class of that name.
#include "files/objects/FolderItemTestSupport.h"

#include "FakeEngine.h"
#include "core/loader/ShutdownHook.h"
#include "database/recordsets/RecordSet.h"
#include "graphics/GraphicsTestClasses.h"
#include "graphics/pictures/Picture.h"
#include "graphics/surfaces/DrawableBitmap.h"
#include "values/memoryblock/MemoryBlock.h"

extern "C" {
DatabaseField* cursorGetFieldByIndex(RecordSet*, int32_t);
void cursorEdit(RecordSet*);
RuntimeObject* cursorFieldJPEGGetter(DatabaseField*);
void cursorFieldJPEGSetter(DatabaseField*, int32_t, RuntimeObject*);
RuntimeObject* DatabaseFieldPictureGetter(DatabaseField*);
void DatabaseFieldPictureSetter(DatabaseField*, StringRecord*, int32_t, RuntimeObject*);
RuntimeObject* getDatabaseRecordJPEGColumn(DatabaseRecord*, StringRecord*);
void setDatabaseRecordJPEGColumn(DatabaseRecord*, StringRecord*, RuntimeObject*);
void DatabaseRecordPictureColumnSetter(DatabaseRecord*, StringRecord*, StringRecord*, int32_t, RuntimeObject*);
StringRecord* getDatabaseRecordColumn(DatabaseRecord*, StringRecord*);
int32_t GetDatabaseRecordFieldType(DatabaseRecord*, int32_t);
}

namespace {

// Gives back one reference when a Ref goes out of scope. unique_ptr skips the deleter for null, so
// a getter that returns nil can be held in a Ref too.
struct Unlocker {
  void operator()(RuntimeObject* object) const { RuntimeUnlockObject(object); }
};
using Ref = std::unique_ptr<RuntimeObject, Unlocker>;

// The cast is unchecked, so the picture's image must be a DrawableBitmap.
HBITMAP BitmapOf(RuntimeObject* picture) { return static_cast<DrawableBitmap*>(PictureImage(picture))->Bitmap(); }

// A 4 x 3 picture of one colour (0x00RRGGBB); folder items are there for the
// temporary files that pictures are encoded through.
Ref SolidPicture(uint32_t colour) {
  EnsureGraphicsClasses();
  TestFolderItemClasses();
  Ref picture(newPicture(4, 3, 32));
  std::vector<uint32_t> pixels(12, colour);
  BITMAPINFO info = {};
  // The negative height makes the rows run top-down, so the first array element is the top-left
  // pixel. At 32 bits a row needs no padding, and 4 x 3 pixels fill the 12 elements exactly.
  info.bmiHeader = {sizeof info.bmiHeader, 4, -3, 1, 32, BI_RGB};
  HDC screen = GetDC(nullptr);
  SetDIBits(screen, BitmapOf(picture.get()), 0, 3, pixels.data(), &info, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  return picture;
}

// The picture's top-left pixel as 0x00RRGGBB.
uint32_t FirstPixel(RuntimeObject* picture) {
  uint32_t pixels[12] = {};
  BITMAPINFO info = {};
  info.bmiHeader = {sizeof info.bmiHeader, 4, -3, 1, 32, BI_RGB};
  HDC screen = GetDC(nullptr);
  GetDIBits(screen, BitmapOf(picture), 0, 3, pixels, &info, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  // Drops the fourth byte, which carries no colour in this format.
  return pixels[0] & 0xFFFFFF;
}

// Compares channel by channel and allows a difference of up to 24, for colours that went through
// JPEG. 0x808080 is near 0x989898 (24 apart) but not near 0x999999 (25 apart).
bool Near(uint32_t a, uint32_t b) {
  for (int shift = 0; shift < 24; shift += 8)
    if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 24) return false;
  return true;
}

std::string Prefix(const MORVstring& bytes, size_t n) { return Text(bytes).substr(0, n); }

// The bytes of the picture's export in the type identifier's format.
std::string Exported(RuntimeObject* picture, const char* identifier) {
  Ref data(PictureExportToData(picture, Str(identifier).Record(), -1));
  MemoryBlockFields* fields = data ? MemoryBlockFieldsOf(data.get()) : nullptr;
  // Copies the bytes while data still holds the memory block. A failed export gives an empty
  // string, so the caller's check on the leading bytes fails instead of a null being read.
  return fields ? std::string(reinterpret_cast<const char*>(fields->data), size_t(fields->size)) : std::string();
}

struct PictureValues : testing::Test {
  PictureValues() { database = fake.Open(); }
  ~PictureValues() override {
    // Field, record set and database go in the reverse order of their creation, and the shutdown
    // hooks run once all three references are given back. The fake member is destroyed after this
    // body, so its callbacks still work here.
    RuntimeUnlockObject(&field->header);
    RuntimeUnlockObject(&recordSet->header);
    RuntimeUnlockObject(&database->header);
    RunShutdownHooks();
  }
  // Serves one row with one column and takes its field. The old pointers are overwritten without
  // being released, so a test that selects twice must unlock the first pair itself.
  void Select(FakeValue value) {
    fake.Script({"image"}, {{value}});
    recordSet = fake.Select(database, "select image");
    field = cursorGetFieldByIndex(recordSet, 1);
  }
  FakeEngine fake;
  Database* database;
  RecordSet* recordSet = nullptr;
  DatabaseField* field = nullptr;
};

// PNG is lossless, so the red that went in must come back exactly. Size and colour together show
// that the blob was really decoded.
TEST_F(PictureValues, ABlobOfAnyImageFormatReadsAsAPicture) {
  std::string png = Exported(SolidPicture(0xFF0000).get(), "public.png");
  ASSERT_EQ(png.substr(0, 4), "\x89PNG");
  Select({kDBBinary, png});
  Ref picture(DatabaseFieldPictureGetter(field));
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(pictureWidthGetter(picture.get()), 4);
  EXPECT_EQ(pictureHeightGetter(picture.get()), 3);
  EXPECT_EQ(FirstPixel(picture.get()), 0xFF0000u);
}

// A 3 x 3 red PNG whose centre is blue at alpha 128.
std::string TranslucentPng() {
  const char* hex =
      "89504e470d0a1a0a0000000d49484452000000030000000308060000005628b5bf0000001749444154789c63f8cfc0f01f8619c004"
      "c3ff063807860152eb117077df7ac60000000049454e44ae426082";
  std::string bytes;
  // Each pair of hex digits makes one byte: "89" becomes 0x89. The test of both characters ends
  // the loop at the terminator.
  for (const char* p = hex; p[0] && p[1]; p += 2) bytes.push_back(static_cast<char>(std::stoi(std::string(p, 2), nullptr, 16)));
  return bytes;
}

// The field's picture is opaque; its alpha comes as a mask of 255 - alpha.
TEST_F(PictureValues, AnImagesAlphaBecomesThePicturesMask) {
  // Needed here because this test never calls SolidPicture, which otherwise sets up the graphics
  // classes.
  EnsureGraphicsClasses();
  Select({kDBBinary, TranslucentPng()});
  Ref picture(DatabaseFieldPictureGetter(field));
  ASSERT_NE(picture, nullptr);
  Ref mask(pictureMaskGetter(picture.get(), false));
  ASSERT_NE(mask, nullptr);
  // The corner is fully opaque, so its mask value is 255 - 255 = 0, which is black.
  EXPECT_EQ(FirstPixel(mask.get()), 0u);
  uint32_t pixels[9] = {};
  BITMAPINFO info = {};
  info.bmiHeader = {sizeof info.bmiHeader, 3, -3, 1, 32, BI_RGB};
  HDC screen = GetDC(nullptr);
  GetDIBits(screen, BitmapOf(mask.get()), 0, 3, pixels, &info, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  // Element 4 is row 1, column 1 of the 3 x 3 mask, its centre. Alpha 128 gives 255 - 128 = 127,
  // or 0x7F in each channel.
  EXPECT_EQ(pixels[4] & 0xFFFFFF, 0x7F7F7Fu);
}

TEST_F(PictureValues, BytesThatAreNoImageAndOtherCodesReadAsNil) {
  Select(TextValue("not an image"));
  EXPECT_EQ(cursorFieldJPEGGetter(field), nullptr);
  // Gives back the first field and record set before Select replaces the pointers. The fixture's
  // destructor releases the second pair.
  RuntimeUnlockObject(&field->header);
  RuntimeUnlockObject(&recordSet->header);
  Select(Int32Value(7));
  EXPECT_EQ(DatabaseFieldPictureGetter(field), nullptr);
}

// Writes the same column three times, as JPEG, as BMP and as nil. Each write replaces the pending
// value, so the list still has a single entry at the end.
TEST_F(PictureValues, EditsHoldJPEGOrTheNamedFormatAndNilIsANull) {
  Select({kDBBinary, ""});
  cursorEdit(recordSet);
  cursorFieldJPEGSetter(field, 0, SolidPicture(0x0000FF).get());
  ASSERT_NE(recordSet->pending, nullptr);
  // FF D8 is the marker that starts a JPEG stream, as BM starts a bitmap file below.
  EXPECT_EQ(Prefix(MORVstring(recordSet->pending->value), 2), "\xFF\xD8");
  EXPECT_EQ(recordSet->pending->type, kDBOpen);
  // The engine's own value is empty, so a picture here can only come from the pending edit.
  Ref back(cursorFieldJPEGGetter(field));
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(Near(FirstPixel(back.get()), 0x0000FF)) << std::hex << FirstPixel(back.get());
  DatabaseFieldPictureSetter(field, Str("com.microsoft.bmp").Record(), -1, SolidPicture(0x00FF00).get());
  EXPECT_EQ(Prefix(MORVstring(recordSet->pending->value), 2), "BM");
  cursorFieldJPEGSetter(field, 0, nullptr);
  // Nil stays in the list as an entry with a null value. That is different from having no entry,
  // which would leave the column unchanged.
  EXPECT_EQ(recordSet->pending->value, nullptr);
  EXPECT_EQ(recordSet->pending->next, nullptr);
}

TEST(PictureColumns, RecordsKeepTheEncodedBytesAsText) {
  // No FakeEngine is built in this test, so the classes its constructor would install are
  // installed by hand.
  InstallVariantClasses();
  InstallDatabaseClasses();
  DatabaseRecord* record = NewDatabaseRecord();
  setDatabaseRecordJPEGColumn(record, Str("photo").Record(), SolidPicture(0x808080).get());
  DatabaseRecordPictureColumnSetter(record, Str("icon").Record(), Str("public.png").Record(), -1,
                                    SolidPicture(0xFF0000).get());
  setDatabaseRecordJPEGColumn(record, Str("none").Record(), nullptr);
  // Index 0 is the column added last, "none", so a nil picture is stored with the text type as
  // well.
  EXPECT_EQ(GetDatabaseRecordFieldType(record, 0), kDBString);
  EXPECT_EQ(Prefix(MORVstring::Adopt(getDatabaseRecordColumn(record, Str("icon").Record())), 4), "\x89PNG");
  // The column was set as "photo", so this also checks that the lookup ignores case.
  Ref photo(getDatabaseRecordJPEGColumn(record, Str("PHOTO").Record()));
  ASSERT_NE(photo, nullptr);
  EXPECT_TRUE(Near(FirstPixel(photo.get()), 0x808080));
  EXPECT_EQ(getDatabaseRecordJPEGColumn(record, Str("none").Record()), nullptr);
  RuntimeUnlockObject(&record->header);
}

}  // namespace
