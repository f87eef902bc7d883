/*
 * Checks what a new pane holds, what it passes on to a port made for it, and how it handles
 * erasing, a second delegate and its own destruction. The current pane, the active port and the
 * observers are shared by the whole process. The destruction test therefore takes its observer, a
 * local object, off the list again before it ends.
 */
#include "graphics/panes/DrawablePane.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/windows/ViewDelegate.h"
#include "graphics/panes/PaneObservers.h"
#include "graphics/port/ActivePort.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/port/PortTestSupport.h"
#include "support/AssertionWatcher.h"

namespace {

MORVstring Ascii(const char* text) { return MORVstring(text, kEncodingASCII); }

TEST(DrawablePane, ANewPaneHasItsCornersAndNoTextAttributes) {
  // The corners go in as top, left, bottom, right: the width is 50 - 10 = 40 and the height 25 - 5
  // = 20.
  BarePane pane(5, 10, 25, 50);
  EXPECT_EQ(pane.Width(), 40);
  EXPECT_EQ(pane.Height(), 20);
  EXPECT_EQ(pane.SavedBounds(), pane.Bounds());
  EXPECT_EQ(pane.TextSize(), 12.0f);
  EXPECT_TRUE(pane.TextFont().IsEmpty());
  EXPECT_EQ(pane.TextStyleBits(), 0);
  EXPECT_EQ(pane.TextUnit(), 0);
  // It starts as true so that the false below proves the call wrote it. The qualified name calls
  // the base version directly, past any override.
  bool mustRelease = true;
  EXPECT_EQ(pane.DrawablePane::AcquireDC(&mustRelease), nullptr);
  EXPECT_FALSE(mustRelease);
}

TEST(DrawablePane, ANewPortStartsWithThePanesText) {
  BarePane pane;
  pane.SetTextFont(Ascii("Courier"));
  pane.SetTextSize(9.5f);
  pane.SetTextStyleBits(kStyleItalic);
  pane.SetTextUnit(kTextUnitPoints);
  GraphicsPort* port = pane.NewGraphicsPort();
  ASSERT_NE(port, nullptr);
  EXPECT_EQ(port->Surface(), &pane);
  EXPECT_TRUE(port->TextFont().EqualsCStringNoCase("Courier"));
  EXPECT_EQ(port->TextSize(), 9.5f);
  EXPECT_EQ(port->StyleBits(), kStyleItalic);
  EXPECT_EQ(port->TextUnit(), kTextUnitPoints);
  port->Release();
}

TEST(DrawablePane, EraseAllClearsTheBounds) {
  DibCanvas canvas(12, 8);
  canvas.Fill(0x336699);
  canvas.Surface()->EraseAll();
  EXPECT_EQ(InkOn(canvas.Image(), 0xFFFFFF).count, 0) << "a surface clears to white";
}

TEST(DrawablePane, ASecondDelegateIsReportedAndTakesThePlace) {
  BarePane pane;
  ViewDelegate first, second;
  pane.SetDelegate(&first);
  // The watcher starts after the first delegate is set, so the single report belongs to the
  // second.
  AssertionWatcher watcher;
  pane.SetDelegate(&second);
  ASSERT_EQ(watcher.Reports().size(), 1u);
  EXPECT_NE(watcher.Reports()[0].find("Common\\ClassLib\\pane: 344\nFailure Condition: not mDelegate"),
            std::string::npos)
      << watcher.Reports()[0];
  EXPECT_EQ(pane.Delegate(), &second);
}

class GoingAway : public PaneObserver {
 public:
  void PaneGoingAway(DrawablePane* pane) override { seen.push_back(pane); }
  std::vector<DrawablePane*> seen;
};

// Destroying the pane that is drawn on ends the drawing, and observers hear of it.
TEST(DrawablePane, DestructionEndsItsDrawingAndTellsTheObservers) {
  GoingAway observer;
  AddPaneObserver(&observer);
  Drawable* surface = NewDrawableBitmap(32, 4, 4);
  GraphicsPort* port = surface->NewGraphicsPort();
  port->BeginDrawing();
  EXPECT_EQ(CurrentPane(), surface);
  // This drops the last use while the port is still drawing on the surface.
  surface->DropUse();
  EXPECT_EQ(CurrentPane(), nullptr);
  EXPECT_EQ(ActiveGraphicsPort(), nullptr);
  RemovePaneObserver(&observer);
  // The surface is gone by now; its pointer serves only as an address to compare.
  EXPECT_EQ(observer.seen, (std::vector<DrawablePane*>{static_cast<DrawablePane*>(surface)}));
  // The port outlives its surface, so it is detached first and then released by the test.
  port->DetachSurface();
  port->Release();
}

}  // namespace
