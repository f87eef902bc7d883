// The navigator bar drawn into a DIB and read back: its layout in the classic
// system colours exactly, each button state against reference images kept in
// the tree (classic and themed), and its caption's place, cut and colour.
#include "DataControlFixture.h"
#include "app/loop/Focus.h"
#include "app/windows/WindowTestSupport.h"
#include "app/themes/PlatformTraits.h"
#include "app/themes/UxThemeBinding.h"
#include "app/views/WindowAccessors.h"
#include "app/views/WindowObject.h"
#include "graphics/port/PortTestSupport.h"

namespace {

uint32_t Sys(int index) {
  COLORREF c = GetSysColor(index);
  return uint32_t{GetRValue(c)} << 16 | uint32_t{GetGValue(c)} << 8 | GetBValue(c);
}

// Themed drawing with the visual-styles library loaded, or classic.
struct Styles {
  explicit Styles(bool themed) : traits{themed, false} {
    LoadUxTheme();
    OverridePlatformTraits(&traits);
  }
  ~Styles() {
    OverridePlatformTraits(nullptr);
    ReleaseUxTheme();
  }
  PlatformTraits traits;
};

// The luminance-darkest pixel of the area, right and bottom exclusive.
uint32_t Darkest(const PixelImage& image, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  uint32_t darkest = 0xFFFFFF;
  auto weight = [](uint32_t c) { return 3 * (c >> 16 & 0xFF) + 6 * (c >> 8 & 0xFF) + (c & 0xFF); };
  for (int32_t y = top; y < bottom; ++y)
    for (int32_t x = left; x < right; ++x)
      if (weight(image.At(x, y)) < weight(darkest)) darkest = image.At(x, y);
  return darkest;
}

bool Holds(const PixelImage& image, const Rect16& r, uint32_t color) {
  for (int32_t y = r.top + 2; y < r.bottom - 2; ++y)
    for (int32_t x = r.left + 2; x < r.right - 2; ++x)
      if (image.At(x, y) == color) return true;
  return false;
}

// Images of one height stacked top to bottom.
PixelImage Stacked(const std::vector<PixelImage>& images) {
  PixelImage all{images[0].width, 0, {}};
  for (const PixelImage& image : images) {
    all.height += image.height;
    all.pixels.insert(all.pixels.end(), image.pixels.begin(), image.pixels.end());
  }
  return all;
}

struct NavigatorPaint : DataControlFixture {
  DataControlPane* OpenBar(int32_t width, int32_t height) {
    ControlFieldsOf(dataControl)->bounds = MakeRect16(0, 0, height, width);
    return Open({"name"}, {{TextValue("a")}, {TextValue("b")}, {TextValue("c")}});
  }
  PixelImage Drawn(DataControlPane* pane) {
    DibCanvas canvas(pane->Width(), pane->Height());
    pane->DrawInto(canvas.Port(), 0, 0);
    return canvas.Image();
  }
};

struct SizeCase {
  int32_t width, height, size;
};

TEST_F(NavigatorPaint, ClassicButtonsAndFrameFollowTheButtonSizeOfEachShape) {
  Styles classic(false);
  for (SizeCase c : {SizeCase{200, 20, 20}, SizeCase{300, 100, 35}, SizeCase{60, 40, 12}}) {
    ClosePane();
    DataControlPane* pane = OpenBar(c.width, c.height);
    ASSERT_TRUE(pane->IsVisible());
    PixelImage image = Drawn(pane);
    const int32_t s = c.size, w = c.width, h = c.height;
    SCOPED_TRACE(std::to_string(w) + " by " + std::to_string(h));
    for (int32_t left : {0, s, w - 2 * s, w - s}) EXPECT_EQ(image.At(left, 0), Sys(COLOR_BTNHIGHLIGHT)) << left;
    EXPECT_EQ(image.At(s - 1, h - 1), Sys(COLOR_WINDOWTEXT)) << "the first button's bottom right";
    EXPECT_EQ(image.At(w - 1, h - 1), Sys(COLOR_WINDOWTEXT)) << "the last button's";
    EXPECT_EQ(image.At(2 * s - 1, h / 2), Sys(COLOR_BTNSHADOW)) << "the frame overlaps the previous button";
    EXPECT_EQ(image.At(w / 2, h / 2), Sys(COLOR_WINDOW)) << "inside the frame";
    EXPECT_TRUE(Holds(image, pane->ButtonRect(NavigatorButton::First), 0x8C8C8C)) << "dead on the first row";
    EXPECT_FALSE(Holds(image, pane->ButtonRect(NavigatorButton::Previous), 0));
    EXPECT_TRUE(Holds(image, pane->ButtonRect(NavigatorButton::Next), 0));
  }
}

// The bar on its first row, disabled, with next held, and (themed) with last
// under the mouse; the references were made once and looked at.
TEST_F(NavigatorPaint, EachButtonStateMatchesItsReferenceClassicAndThemed) {
  for (bool themed : {false, true}) {
    Styles styles(themed);
    ClosePane();
    DataControlPane* pane = OpenBar(200, 20);
    std::vector<PixelImage> states = {Drawn(pane)};
    pane->MouseDown(165, 5, 0);
    states.push_back(Drawn(pane));
    ReleaseMouseCapture();
    pane->MouseUp(0, 0);
    if (themed) {
      pane->MouseMove(185, 5);
      states.push_back(Drawn(pane));
      pane->MouseExit();
    }
    pane->SetEnabled(false, false);
    states.push_back(Drawn(pane));
    const char* name = themed ? "navigator_themed" : "navigator_classic";
    EXPECT_TRUE(MatchesReferenceImage("database", name, Stacked(states), {themed ? 8 : 0, themed ? 8 : 0}));
  }
}

// A bar 300 by 24 in a window of its own, so that its baseline comes from a
// port on its window; the caption in Arial.
struct NavigatorCaption : NavigatorPaint {
  DataControlPane* OpenInWindow(int32_t size) {
    DataControlFontSetter(dataControl, 0, Str("Arial").Record());
    DataControlSizeSetter(dataControl, 0, static_cast<float>(size));
    ResetScript();
    Script().createControls = [this](RuntimeObject* window) {
      ControlFieldsOf(dataControl)->name = Str("Data").Detach();
      ControlFieldsOf(dataControl)->bounds = MakeRect16(0, 0, 24, 300);
      WindowAddControl(window, Str("Data").Record(), dataControl);
    };
    window = NewTestWindow("Navigator", 100, 100, 320, 60);
    fake.Script({"name"}, {{TextValue("a")}, {TextValue("b")}});
    DataControlPane* pane = OpenQuery("t", "select * from t");
    DataControlRunQuery(dataControl);
    pane->Activate();
    return pane;
  }
  ~NavigatorCaption() override {
    ControlFieldsOf(dataControl)->pane = nullptr;  // the window's, closed with it
    RuntimeCloseWindow(window);
    RuntimeUnlockObject(window);
  }
  RuntimeObject* window = nullptr;
};

// Wine smooths the caption's glyphs, so captions compare with a tolerance.
TEST_F(NavigatorCaption, CaptionsSitLeftCentredOrRightAndAreCutWithAnEllipsis) {
  Watchdog watchdog;
  Styles classic(false);
  DataControlPane* pane = OpenInWindow(12);
  ASSERT_NE(pane, nullptr);
  std::vector<PixelImage> captions;
  for (int16_t align : {0, 1, 2}) {
    DataControlAlignSetter(dataControl, 0, align);
    DataControlCaptionSetter(dataControl, 0, Str("People").Record());
    captions.push_back(Drawn(pane));
  }
  DataControlCaptionSetter(dataControl, 0, Str("Everyone who ever lived in the old town hall").Record());
  captions.push_back(Drawn(pane));
  EXPECT_TRUE(MatchesReferenceImage("database", "navigator_captions", Stacked(captions), {48, 12}));
  EXPECT_EQ(Darkest(captions[0], 50, 3, 250, 21), 0u) << "live: the TextColor itself";
}

TEST_F(NavigatorCaption, AGreyedCaptionsDarkestPixelIsTheGreyedTextColor) {
  Watchdog watchdog;
  Styles classic(false);
  DataControlColorSetter(dataControl, 0, 0x00204080);
  DataControlCaptionSetter(dataControl, 0, Str("People").Record());
  DataControlPane* pane = OpenInWindow(14);
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(Darkest(Drawn(pane), 50, 3, 250, 21), 0x204080u);
  pane->SetEnabled(false, false);
  // (c + 382.5) / 4 of 0x20, 0x40 and 0x80.
  EXPECT_EQ(Darkest(Drawn(pane), 50, 3, 250, 21), 0x676F7Fu);
  pane->SetEnabled(true, false);
  pane->Deactivate();
  EXPECT_EQ(Darkest(Drawn(pane), 50, 3, 250, 21), 0x676F7Fu) << "an inactive bar greys its caption too";
}

}  // namespace
