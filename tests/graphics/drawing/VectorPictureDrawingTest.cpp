#include <gtest/gtest.h>

#include "graphics/port/GraphicsPort.h"
#include "graphics/port/PortTestSupport.h"
#include "graphics/vector/ShapeTestSupport.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kRed = 0xFF0000;  // the only colour drawn

// A vector picture of 50 x 40 holding one red rectangle, and a white picture
// to draw it on.
class VectorPictureDrawing : public testing::Test {
 protected:
  VectorPictureDrawing() : target(FilledPicture(100, 80, 32, kWhite)), vector(newPicture(50, 40, 0)) {}
  void Holds(double x, double y, double side) {
    ObjectRef rect = NewRect(x, y, side, side);
    Object2DFillColorSetter(rect.get(), 0, kRed);
    ObjectRef group(pictureGroup2DGetter(vector.get()));
    Group2DAppend(group.get(), rect.get());
  }
  // Where the target is not white.
  InkArea Red() { return InkOn(PicturePixels(target.get()), kWhite); }
  ObjectRef target, vector;  // the target first: making it makes the classes
};

TEST_F(VectorPictureDrawing, ShapesAreClippedToTheDestinationAndTheClipComesBack) {
  Holds(25, 20, 200);
  DrawWhole(target.get(), vector.get(), 10, 10);
  EXPECT_EQ(Red(), (InkArea{10, 10, 60, 50, 50 * 40}));
  ObjectRef g(pictureGraphicsGetter(target.get()));
  EXPECT_FALSE(GraphicsFieldsOf(g.get())->port->HasClipRegion());
}

// The group's point (sx, sy) lands at the destination's corner, unscaled.
TEST_F(VectorPictureDrawing, TheSourcePointLandsAtTheDestination) {
  Holds(25, 20, 4);
  ObjectRef g(pictureGraphicsGetter(target.get()));
  RuntimeGraphicsDrawPicture(g.get(), vector.get(), 0, 0, 50, 40, 20, 15, -10000, -10000);
  // A GDI polygon takes in its outline: the 4 x 4 square covers 5 x 5 pixels.
  EXPECT_EQ(Red(), (InkArea{3, 3, 8, 8, 25}));
  RuntimeGraphicsDrawPicture(g.get(), vector.get(), 60, 0, 0, 40, 0, 0, -10000, -10000);
  EXPECT_EQ(Red().count, 25);  // no width, nothing drawn
}

}  // namespace
