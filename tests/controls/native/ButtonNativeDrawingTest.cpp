/*
 * Draws ten push buttons, check boxes and radio buttons into one white picture and checks the
 * pixels. Buttons9 lists the controls, and the fixture's Draw builds them on a window, draws each
 * into the picture and reads the result back as a PixelImage. One test compares the classic frames
 * with what DrawFrameControl paints on a canvas of the same size; the other compares whole
 * pictures, classic and themed, with stored references. Positions in the list are picture
 * positions, and the table of frames and the references depend on them.
 */
#include <gtest/gtest.h>

#include "app/themes/PlatformTraits.h"
#include "app/themes/UxThemeBinding.h"
#include "app/views/WindowAccessors.h"
#include "app/views/WindowObject.h"
#include "app/windows/WindowTestSupport.h"
#include "controls/ButtonTestClasses.h"
#include "controls/checkbox/CheckBoxExports.h"
#include "controls/pushbutton/PushButtonExports.h"
#include "controls/radiobutton/RadioButtonExports.h"
#include "controls/control/Control.h"
#include "controls/control/ControlProperties.h"
#include "graphics/drawing/GraphicsObject.h"
#include "graphics/pictures/Picture.h"
#include "support/DibCanvas.h"
#include "support/ReferenceImage.h"

namespace {

// One button drawn into the picture at its place.
struct Drawn {
  const char* name;
  RuntimeClass* cls;
  const char* caption;
  int32_t x, y, width, height;
  // An empty function is allowed and means the control is drawn as it was made, with only its
  // caption set.
  std::function<void(RuntimeObject*)> prepare;  // before the pane
};

// Large enough for the whole list: the rightmost button ends at x 290 + 85 = 375 and the lowest at
// y 75 + 24 = 99.
constexpr int32_t kPictureWidth = 380, kPictureHeight = 110;

std::vector<Drawn> Buttons9() {
  const ButtonClasses& c = TheButtonClasses();
  // Holds no state, so the last check box can capture it by copy and still call it after this
  // function has returned.
  auto disable = [](RuntimeObject* control) { controlEnabledSetter(control, 0, 0); };
  return {
      {"Default", c.logButton, "OK", 5, 5, 80, 24, [](RuntimeObject* b) { pushButtonDefaultSetter(b, 0, 1); }},
      {"Save", c.logButton, "&Save", 95, 5, 80, 24, nullptr},
      {"Off", c.logButton, "Off", 185, 5, 80, 24, disable},
      {"Unchecked", c.logCheckBox, "&Agree", 5, 40, 90, 20, nullptr},
      {"Checked", c.logCheckBox, "On", 100, 40, 90, 20, [](RuntimeObject* b) { CheckBoxStateSetter(b, 0, 1); }},
      {"Mixed", c.logCheckBox, "A && B", 195, 40, 90, 20, [](RuntimeObject* b) { CheckBoxStateSetter(b, 0, 2); }},
      {"BoxOff", c.logCheckBox, "Off", 290, 40, 85, 20,
       [disable](RuntimeObject* b) {
         // Checked and then disabled, so the expected classic frame carries both DFCS_CHECKED and
         // DFCS_INACTIVE.
         CheckBoxStateSetter(b, 0, 1);
         disable(b);
       }},
      {"Radio", c.logRadio, "&Radio", 5, 75, 90, 24, nullptr},
      {"RadioOn", c.logRadio, "On", 100, 75, 90, 24, [](RuntimeObject* b) { radioValueSetter(b, 0, 1); }},
      {"RadioOff", c.logRadio, "Off", 195, 75, 90, 24, disable},
  };
}

class ButtonDrawing : public testing::Test {
 protected:
  void SetUp() override {
    TheViewClasses();
    EnsureScreenClass();
    ResetScript();
    LoadUxTheme();
  }
  void TearDown() override {
    // Draw leaves its override in place when it returns, so it is lifted here before another test
    // runs.
    OverridePlatformTraits(nullptr);
    ReleaseUxTheme();
  }

  // Every button drawn into a white picture with visual styles on or off.
  PixelImage Draw(bool themed) {
    PlatformTraits traits = {themed, false};
    OverridePlatformTraits(&traits);
    std::vector<Drawn> buttons = Buttons9();
    std::vector<RuntimeObject*> controls;
    for (const Drawn& d : buttons) {
      // Placed apart on the window, so that radio buttons make no group.
      RuntimeObject* control = NewTestControl(d.cls, d.name, d.x, d.y + 200, d.width, d.height);
      // The control is not in the vector yet, so size() + 1 numbers the controls from 1 to 10 in
      // list order.
      ControlPanelIndexSetter(control, 0, static_cast<int32_t>(controls.size()) + 1);
      // Each kind has its own caption setter, chosen by class. A new kind in the list needs a line
      // here, or it is drawn without its caption.
      if (d.cls == TheButtonClasses().logButton) pushButtonTitleSetter(control, 0, Text(d.caption).Record());
      if (d.cls == TheButtonClasses().logCheckBox) checkBoxTitleSetter(control, 0, Text(d.caption).Record());
      if (d.cls == TheButtonClasses().logRadio) radioTitleSetter(control, 0, Text(d.caption).Record());
      if (d.prepare) d.prepare(control);
      controls.push_back(control);
    }
    // Captures the local vectors by reference, so the window has to be created further down in
    // this same call, while they still exist.
    Script().createControls = [&](RuntimeObject* window) {
      for (size_t i = 0; i < buttons.size(); ++i) WindowAddControl(window, Text(buttons[i].name).Record(), controls[i]);
    };
    RuntimeObject* window = NewTestWindow("Drawn", 50, 50, 400, 340);
    ApplyAllPendingBounds();
    RuntimeObject* picture = newPicture(kPictureWidth, kPictureHeight, 32);
    RuntimeObject* g = pictureGraphicsGetter(picture);
    // The fill uses the current fore colour, so white has to be set first.
    graphicsForeColorSetter(g, 0xFFFFFF);
    RuntimeGraphicsFillRect(g, 0, 0, kPictureWidth, kPictureHeight);
    // Here the 200 added for the window is left out: the first radio button sits at y 275 on the
    // window but is drawn at y 75 in the picture.
    for (size_t i = 0; i < buttons.size(); ++i) RuntimeControlDrawInto(controls[i], g, buttons[i].x, buttons[i].y);
    PixelImage image;
    image.width = kPictureWidth;
    image.height = kPictureHeight;
    // Pixels are appended row by row, so (x, y) lands at index y * 380 + x; (5, 5) is entry 1905.
    // The mask drops the top byte and leaves 0xRRGGBB.
    for (int32_t y = 0; y < kPictureHeight; ++y)
      for (int32_t x = 0; x < kPictureWidth; ++x) image.pixels.push_back(graphicsPixelGetter(g, x, y) & 0xFFFFFF);
    RuntimeUnlockObject(g);
    RuntimeUnlockObject(picture);
    RuntimeCloseWindow(window);
    RuntimeUnlockObject(window);
    for (RuntimeObject* control : controls) RuntimeUnlockObject(control);
    return image;
  }
};

// The picture keeps red in the high byte and a COLORREF keeps it in the low one, so 0x123456
// becomes 0x563412. Without the swap the comparison with the canvas would fail on coloured pixels.
COLORREF At(const PixelImage& image, int32_t x, int32_t y) {
  uint32_t pixel = image.At(x, y);
  return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

// The classic frames are the system's own: each matches DrawFrameControl
// with the state the button has, pixel for pixel, where no caption lies.
TEST_F(ButtonDrawing, ClassicFramesAreTheSystemsInTheirStates) {
  Watchdog watchdog;
  PixelImage image = Draw(false);
  struct Frame {
    int32_t x, y, width, height;
    UINT state;
  };
  // Push buttons use their full bounds. Boxes and circles are 13 by 13, one pixel in from the
  // control's left and centred in its height: 40 + (20 - 13) / 2 = 43 for check boxes, 75 + (24 -
  // 13) / 2 = 80 for radio buttons. The default button at 5,5 is expected to have the plain push
  // frame.
  const Frame frames[] = {
      {5, 5, 80, 24, DFCS_BUTTONPUSH},
      {185, 5, 80, 24, DFCS_BUTTONPUSH | DFCS_INACTIVE},
      {6, 43, 13, 13, DFCS_BUTTONCHECK},
      {101, 43, 13, 13, DFCS_BUTTONCHECK | DFCS_CHECKED},
      {196, 43, 13, 13, DFCS_BUTTON3STATE | DFCS_CHECKED},
      {291, 43, 13, 13, DFCS_BUTTONCHECK | DFCS_CHECKED | DFCS_INACTIVE},
      {6, 80, 13, 13, DFCS_BUTTONRADIO},
      {101, 80, 13, 13, DFCS_BUTTONRADIO | DFCS_CHECKED},
      {196, 80, 13, 13, DFCS_BUTTONRADIO | DFCS_INACTIVE},
  };
  for (const Frame& f : frames) {
    SCOPED_TRACE(testing::Message() << "frame at " << f.x << "," << f.y);
    // Drawn at the same place, so that the halftone of a mixed box lines up.
    DibCanvas expected(kPictureWidth, kPictureHeight);
    RECT at = {f.x, f.y, f.x + f.width, f.y + f.height};
    // White like the picture, so that corners a round radio frame leaves unpainted compare equal.
    FillRect(expected.Dc(), &at, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    DrawFrameControl(expected.Dc(), &at, DFC_BUTTON, f.state);
    int32_t differing = 0;
    for (int32_t y = f.y; y < at.bottom; ++y)
      for (int32_t x = f.x; x < at.right; ++x) {
        // A push button has its caption inside, so only a band three pixels wide is compared: for
        // the one at x 5 and 80 wide, x 5 to 7 and 82 to 84, and likewise at top and bottom.
        bool edge = x < f.x + 3 || y < f.y + 3 || x >= at.right - 3 || y >= at.bottom - 3;
        // A width of 13 marks a box or circle, which holds no caption and is compared whole.
        if ((f.width == 13 || edge) && At(image, x, y) != expected.At(x, y)) ++differing;
      }
    EXPECT_EQ(differing, 0);
  }
}

TEST_F(ButtonDrawing, EachKindMatchesItsReferenceClassicAndThemed) {
  Watchdog watchdog;
  // Compared before the theme is probed, so the classic picture is checked even where the rest is
  // skipped.
  EXPECT_TRUE(MatchesReferenceImage("controls", "buttons_classic", Draw(false), {24, 30}));
  // The handle only shows whether a button theme can be opened, and is closed again before the
  // themed drawing.
  HTHEME probe = UxTheme().openThemeData(nullptr, L"Button");
  if (!probe) GTEST_SKIP() << "this system opens no theme for buttons";
  UxTheme().closeThemeData(probe);
  EXPECT_TRUE(MatchesReferenceImage("controls", "buttons_themed", Draw(true), {24, 30}));
}

}  // namespace
