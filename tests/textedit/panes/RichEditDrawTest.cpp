#include "controls/control/ControlProperties.h"
#include "support/PanePixels.h"
#include "support/ReferenceImage.h"
#include "textedit/editcontrols/EditControls.h"
#include "textedit/editcontrols/EditFields.h"
#include "textedit/support/EditTestSupport.h"

namespace {

constexpr uint32_t kMagenta = 0xFF00FF, kWhite = 0xFFFFFF, kGrey = 0x888888;

// A disabled, bordered field drawn into a picture: the edit frame, the fill
// of its back colour inside it and its text in grey.
TEST_F(EditTest, ADisabledFieldDrawsItsFrameFillAndGreyTextIntoAPicture) {
  Watchdog watchdog;
  EditWindow w(TheViewClasses().testEditField, [](RuntimeObject* c) {
    EditFieldsOf(c)->border = 1;
    editBackColorSetter(c, kWhite);
    editTextFontSetter(c, 0, Utf8("Arial").Record());
    editTextSizeSetter(c, 0, 12);
    editTextSetter(c, 0, Utf8("Greyed out").Record());
    ControlFieldsOf(c)->enabled = 0;
  });
  constexpr int32_t kWidth = 220, kHeight = 44;
  RuntimeObject* picture = FilledPicture(kWidth, kHeight, kMagenta);
  RuntimeObject* g = pictureGraphicsGetter(picture);
  RuntimeControlDrawInto(w.Control(), g, 10, 10);
  auto pixel = [&](int32_t x, int32_t y) { return graphicsPixelGetter(g, x, y) & 0xFFFFFF; };
  EXPECT_EQ(pixel(5, 5), kMagenta) << "outside the field";
  EXPECT_NE(pixel(10, 20), kMagenta) << "the frame's left edge";
  EXPECT_NE(pixel(10, 20), kWhite);
  EXPECT_EQ(pixel(205, 20), kWhite) << "the fill right of the text";
  int32_t grey = 0;
  for (int32_t y = 12; y < 32; ++y)
    for (int32_t x = 12; x < 120; ++x) grey += pixel(x, y) == kGrey;
  EXPECT_GT(grey, 10) << "the text is drawn in 0x888888";
  PixelImage image{kWidth, kHeight, {}};
  for (int32_t y = 0; y < kHeight; ++y)
    for (int32_t x = 0; x < kWidth; ++x) image.pixels.push_back(pixel(x, y));
  // The antialiased edges of the glyphs may differ a little between font
  // renderers; the frame, the fill and the glyphs' cores may not.
  EXPECT_TRUE(MatchesReferenceImage("textedit", "disabled_field", image, {32, 24}));
  RuntimeUnlockObject(g);
  RuntimeUnlockObject(picture);
}

}  // namespace
