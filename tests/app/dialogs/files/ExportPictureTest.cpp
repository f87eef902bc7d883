#include <gtest/gtest.h>

#include "app/dialogs/files/DialogTestSupport.h"
#include "graphics/media/FolderItemPictures.h"
#include "graphics/media/MediaTestSupport.h"
#include "graphics/pictures/PictureTestSupport.h"
#include "support/DialogDriver.h"

QV_EXPORT bool exportPicture(RuntimeObject* picture);

namespace {

constexpr int kFileNameBoxId = 0x47c, kTypeBoxId = 0x470;

class ExportPicture : public MediaFileTest {
 protected:
  void SetUp() override {
    MediaFileTest::SetUp();
    MakeDialogClasses();
  }
};

TEST_F(ExportPicture, TheSaveDialogAsksForABitmapAndOkWritesIt) {
  ObjectRef picture = FilledPicture(6, 4, 32, 0x336699);
  std::wstring title, name, type;
  DialogDriver driver([&](HWND d) {
    title = DialogItemText(d, 0);
    name = DialogItemText(d, kFileNameBoxId);
    type = DialogItemText(d, kTypeBoxId);
    SetFileDialogText(d, kFileNameBoxId, folder_.Path(L"exported.bmp").c_str());
    PressDialogButton(d, IDOK);
  });
  EXPECT_TRUE(exportPicture(picture.get()));
  driver.Finish();
  EXPECT_EQ(title, L"Export Image As:");
  EXPECT_EQ(name, L"Untitled Image.bmp");
  EXPECT_EQ(type, L"Bitmap (*.bmp)");
  EXPECT_EQ(folder_.Read(L"exported.bmp").substr(0, 2), "BM");
  ObjectRef back(FolderItemOpenImage(Item(L"exported.bmp").get()));
  ASSERT_TRUE(back);
  EXPECT_EQ(pictureWidthGetter(back.get()), 6);
  EXPECT_EQ(PicturePixel(back.get(), 5, 3), 0x336699u);
}

TEST_F(ExportPicture, CancelSavesNothing) {
  ObjectRef picture = FilledPicture(6, 4, 32, 0x336699);
  DialogDriver driver([](HWND d) { PressDialogButton(d, IDCANCEL); });
  EXPECT_FALSE(exportPicture(picture.get()));
  driver.Finish();
  EXPECT_EQ(Raised(), "");
}

TEST_F(ExportPicture, NilRaisesWithoutADialog) {
  EXPECT_FALSE(exportPicture(nullptr));
  EXPECT_EQ(Raised(), "NilObjectException");
}

}  // namespace
