#include <gtest/gtest.h>

#include "app/views/WindowAccessors.h"
#include "app/views/WindowObject.h"
#include "app/windows/WindowPane.h"
#include "app/windows/WindowTestSupport.h"
#include "controls/canvas/Canvas.h"
#include "controls/control/Control.h"
#include "controls/control/ControlProperties.h"
#include "support/PanePixels.h"
#include "support/ViewClasses.h"
#include "values/arrays/RuntimeArray.h"

namespace {

constexpr uint32_t kMagenta = 0xFF00FF, kBlue = 0x0000FF, kGreen = 0x00FF00;

// Each Paint of the canvas: the areas it got, and what the screen showed at
// the canvas's top-left while the handler ran.
struct PaintRecord {
  int32_t areas;
  COLORREF screenDuring;
};

// A canvas whose Paint fills its top-left 5 x 5 corner with magenta.
class CanvasPaintTest : public testing::Test {
 protected:
  void SetUp() override {
    TheViewClasses();
    ResetScript();
    Script().paint = [this](RuntimeObject* object, RuntimeObject* graphics, RuntimeObject* areas) {
      if (object != canvas_) return;
      paints_.push_back({RuntimeUBound(reinterpret_cast<ArrayObject*>(areas)) + 1, PanePixel(canvas_, 0, 0)});
      graphicsForeColorSetter(graphics, kMagenta);
      RuntimeGraphicsFillRect(graphics, 0, 0, 5, 5);
    };
  }
  void TearDown() override {
    if (window_) RuntimeCloseWindow(window_);
    RuntimeUnlockObject(canvas_);
    RuntimeUnlockObject(window_);
    DeliverQueued();
  }
  // A window with one canvas at (10, 10); `prepare` sets it up before it opens.
  void Open(int32_t width, int32_t height, const std::function<void(RuntimeObject*, RuntimeObject*)>& prepare) {
    Script().createControls = [&](RuntimeObject* window) {
      canvas_ = NewTestControl(TheViewClasses().testCanvas, "Pad", 10, 10, width, height);
      prepare(window, canvas_);
      WindowAddControl(window, Text("Pad").Record(), canvas_);
    };
    window_ = NewTestWindow("Doc", 100, 100, 200, 120);
    ApplyAllPendingBounds();
    ClearDelivered(paints_);
  }
  void Repaint(const RECT* area = nullptr) {
    HWND native = PaneWindow(canvas_);
    ::InvalidateRect(native, area, FALSE);
    UpdateWindow(native);
  }

  RuntimeObject* window_ = nullptr;
  RuntimeObject* canvas_ = nullptr;
  std::vector<PaintRecord> paints_;
};

COLORREF ColorRef(uint32_t rgb) { return RGB(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// An opaque canvas erases with the window's colour, or the button face
// without one, draws the backdrop, then Paint with no areas; the screen
// shows the drawing only after the handler.
TEST_F(CanvasPaintTest, AnOpaqueCanvasErasesDrawsTheBackdropThenPaintsOffScreen) {
  Watchdog watchdog;
  const struct {
    const char* name;
    bool backColor;
    COLORREF erase;
  } cases[] = {{"button face", false, GetSysColor(COLOR_BTNFACE)}, {"window colour", true, ColorRef(kBlue)}};
  for (const auto& c : cases) {
    Open(60, 40, [&](RuntimeObject* window, RuntimeObject* canvas) {
      CanvasDoubleBufferSetter(canvas, 0, 1);
      RuntimeObject* backdrop = FilledPicture(20, 10, kGreen);
      canvasBackdropSetter(canvas, 0, backdrop);
      RuntimeUnlockObject(backdrop);
      if (c.backColor) {
        windowBackColorSetter(window, 0, kBlue);
        windowHasBackColorSetter(window, 0, 1);
      }
    });
    HDC dc = GetDC(PaneWindow(canvas_));
    SetPixel(dc, 0, 0, RGB(1, 2, 3));
    ReleaseDC(PaneWindow(canvas_), dc);
    Repaint();
    ASSERT_EQ(paints_.size(), 1u) << c.name;
    EXPECT_EQ(paints_[0].areas, 0) << c.name;
    EXPECT_EQ(paints_[0].screenDuring, RGB(1, 2, 3)) << c.name;
    EXPECT_EQ(PanePixel(canvas_, 2, 2), ColorRef(kMagenta)) << c.name;
    EXPECT_EQ(PanePixel(canvas_, 15, 5), ColorRef(kGreen)) << c.name;
    EXPECT_EQ(PanePixel(canvas_, 30, 30), c.erase) << c.name;
    TearDown();
    window_ = canvas_ = nullptr;
  }
}

// A canvas that is not opaque paints straight on its window: it gets the
// update rectangle when that is smaller than the canvas, else no areas.
TEST_F(CanvasPaintTest, ATransparentCanvasGetsAtMostOneArea) {
  Watchdog watchdog;
  Open(60, 40, [](RuntimeObject*, RuntimeObject*) {});
  Repaint();
  RECT corner = {0, 0, 10, 10};
  Repaint(&corner);
  ASSERT_EQ(paints_.size(), 2u);
  EXPECT_EQ(paints_[0].areas, 0);
  EXPECT_EQ(paints_[1].areas, 1);
  EXPECT_EQ(PanePixel(canvas_, 2, 2), ColorRef(kMagenta));
}

TEST_F(CanvasPaintTest, ACanvasOfNoWidthFiresNoPaint) {
  Watchdog watchdog;
  Open(0, 40, [](RuntimeObject*, RuntimeObject* canvas) { CanvasDoubleBufferSetter(canvas, 0, 1); });
  Repaint();
  EXPECT_TRUE(paints_.empty());
}

// DrawInto a picture: the backdrop at the given place, then Paint in the
// canvas's own coordinates, kept inside the canvas; the bounds come back.
TEST_F(CanvasPaintTest, DrawIntoAPictureDrawsTheBackdropAndPaintInsideTheCanvas) {
  Watchdog watchdog;
  Open(30, 20, [](RuntimeObject*, RuntimeObject* canvas) {
    RuntimeObject* backdrop = FilledPicture(10, 10, kGreen);
    canvasBackdropSetter(canvas, 0, backdrop);
    RuntimeUnlockObject(backdrop);
  });
  RuntimeObject* picture = FilledPicture(60, 40, kBlue);
  RuntimeObject* g = pictureGraphicsGetter(picture);
  RuntimeControlDrawInto(canvas_, g, 20, 10);
  EXPECT_EQ(graphicsPixelGetter(g, 22, 12), kMagenta);  // Paint's corner at the canvas's (0, 0)
  EXPECT_EQ(graphicsPixelGetter(g, 27, 17), kGreen);    // the backdrop under it
  EXPECT_EQ(graphicsPixelGetter(g, 35, 15), kBlue);     // beyond the backdrop
  EXPECT_EQ(graphicsPixelGetter(g, 55, 35), kBlue);     // beyond the canvas
  EXPECT_EQ(ControlPane(canvas_)->Bounds(), MakeRect16(10, 10, 30, 40));
  ASSERT_EQ(paints_.size(), 1u);
  EXPECT_EQ(paints_[0].areas, 0);
  RuntimeUnlockObject(g);
  RuntimeUnlockObject(picture);
}

}  // namespace
