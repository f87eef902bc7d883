#include <gtest/gtest.h>

#include "graphics/vector/ShapeTestSupport.h"
#include "support/CaseName.h"

namespace {

constexpr double kPi = 3.141592653589793;

struct HitCase {
  const char* name;
  ClassRef* (*classRef)();
  void (*shape)(RuntimeObject*);  // sets the shape up after its defaults
  double x, y;
  bool inside;
};

void Plain(RuntimeObject*) {}
void Quarter(RuntimeObject* s) { Object2DRotationSetter(s, 0, kPi / 4); }
void Wide(RuntimeObject* s) { RectShapeHeightSetter(s, 0, 50); }
void Halved(RuntimeObject* s) { Object2DScaleSetter(s, 0, 0.5); }
void Backwards(RuntimeObject* s) {  // from 0 back to -pi/2: the upper right quarter (y up is negative)
  ArcShapeArcAngleSetter(s, 0, -kPi / 2);
}
void Corners(RuntimeObject* s) {
  RoundRectShapeCornerWidthSetter(s, 0, 40);
  RoundRectShapeCornerHeightSetter(s, 0, 20);
}

// 100 x 100 shapes at (0, 0) unless the case sets them up otherwise.
const HitCase kHits[] = {
    {"Rect inside", RectShapeClassRef, Plain, 49.9, 0, true},
    {"Rect edge", RectShapeClassRef, Plain, 50, 0, false},
    {"Rect top edge", RectShapeClassRef, Plain, 0, -50, false},
    {"Rect rotated corner", RectShapeClassRef, Quarter, 60, 0, true},
    {"Rect rotated side", RectShapeClassRef, Quarter, 40, 40, false},
    {"Rect scaled", RectShapeClassRef, Halved, 26, 0, false},
    {"Pixmap is a box", PixmapShapeClassRef, Plain, 1, 1, false},
    {"Oval inside", OvalShapeClassRef, Plain, 35, 35, true},
    {"Oval corner", OvalShapeClassRef, Plain, 36, 36, false},
    {"Wide oval inside", OvalShapeClassRef, Wide, 40, 14, true},
    {"Wide oval outside", OvalShapeClassRef, Wide, 40, 16, false},
    {"Arc in sweep", ArcShapeClassRef, Plain, 10, 10, true},
    {"Arc outside sweep", ArcShapeClassRef, Plain, -10, 10, false},
    {"Arc backwards in sweep", ArcShapeClassRef, Backwards, 10, -10, true},
    {"Arc backwards outside", ArcShapeClassRef, Backwards, 10, 10, false},
    {"Round rect side", RoundRectShapeClassRef, Corners, 49, 0, true},
    {"Round rect corner cut", RoundRectShapeClassRef, Corners, 49, 49, false},
    {"Round rect in corner", RoundRectShapeClassRef, Corners, 40, 45, true},
    {"Round rect without corners", RoundRectShapeClassRef, Plain, 49, 49, true},
    {"String has no hit test", StringShapeClassRef, Plain, 0, 0, false},
};

class ShapeHits : public testing::TestWithParam<HitCase> {};

TEST_P(ShapeHits, FollowTheShapesOutline) {
  ObjectRef shape = NewShapeOf(GetParam().classRef);
  GetParam().shape(shape.get());
  EXPECT_EQ(RectShapeContains(shape.get(), GetParam().x, GetParam().y), GetParam().inside);
}

INSTANTIATE_TEST_SUITE_P(Table, ShapeHits, testing::ValuesIn(kHits), CaseName());

TEST(ShapeHitTest, PointsAreTakenRelativeToThePosition) {
  ObjectRef rect = NewRect(200, 100, 10, 10);
  EXPECT_TRUE(RectShapeContains(rect.get(), 204, 96));
  EXPECT_FALSE(RectShapeContains(rect.get(), 4, -4));
}

}  // namespace
