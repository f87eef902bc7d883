#include <gtest/gtest.h>

#include "graphics/vector/ShapeTestSupport.h"

namespace {

constexpr double kPi = 3.141592653589793;

class ShapeMovers : public testing::Test {
 protected:
  void SetUp() override { group = NewShapeOf(Group2DClassRef); }
  ObjectRef group;
};

TEST_F(ShapeMovers, MovingAGroupCarriesItsItemsAndSkipsNil) {
  ObjectRef a = NewRect(10, 0), b = NewRect(30, 4);
  Group2DAppend(group.get(), a.get());
  Group2DAppend(group.get(), nullptr);
  Group2DAppend(group.get(), b.get());
  Object2DXSetter(group.get(), 0, 5);
  Object2DYSetter(group.get(), 0, -1);
  EXPECT_EQ(Object2DXGetter(a.get()), 15);
  EXPECT_EQ(Object2DXGetter(b.get()), 35);
  EXPECT_EQ(Object2DYGetter(b.get()), 3);
  EXPECT_EQ(Object2DXGetter(group.get()), 5);
}

TEST_F(ShapeMovers, ScalingScalesDistancesAndScalesAndIgnoresZero) {
  ObjectRef a = NewRect(10, -4);
  Group2DAppend(group.get(), a.get());
  Object2DXSetter(group.get(), 0, 2);
  Object2DScaleSetter(group.get(), 0, 2);
  EXPECT_EQ(Object2DXGetter(a.get()), 22);  // 12 + (12 - 2)
  EXPECT_EQ(Object2DYGetter(a.get()), -8);
  EXPECT_EQ(Object2DScaleGetter(a.get()), 2);
  Object2DScaleSetter(group.get(), 0, 0);
  Object2DScaleSetter(group.get(), 0, -3);
  EXPECT_EQ(Object2DScaleGetter(group.get()), 2);
  EXPECT_EQ(Object2DXGetter(a.get()), 22);
  Object2DScaleSetter(a.get(), 0, 0);  // other kinds keep any value
  EXPECT_EQ(Object2DScaleGetter(a.get()), 0);
}

// A rotation turns the members' points about the group's point, through a
// nested group down to a curve's end and control points.
TEST_F(ShapeMovers, RotationTurnsMemberAndCurvePointsThroughNestedGroups) {
  ObjectRef inner = NewShapeOf(Group2DClassRef), curve = NewShapeOf(CurveShapeClassRef), rect = NewRect(10, 0);
  CurveSetControlX(curve.get(), 0, 10);
  Group2DAppend(inner.get(), curve.get());
  Group2DAppend(group.get(), inner.get());
  Group2DAppend(group.get(), rect.get());
  Object2DRotationSetter(group.get(), 0, kPi / 2);
  EXPECT_NEAR(Object2DXGetter(rect.get()), 0, 1e-9);
  EXPECT_NEAR(Object2DYGetter(rect.get()), 10, 1e-9);
  EXPECT_NEAR(Object2DRotationGetter(rect.get()), kPi / 2, 1e-12);
  EXPECT_NEAR(CurveShapeX2Getter(curve.get()), -100, 1e-9);
  EXPECT_NEAR(CurveShapeY2Getter(curve.get()), 100, 1e-9);
  EXPECT_NEAR(CurveGetControlY(curve.get(), 0), 10, 1e-9);
  EXPECT_NEAR(Object2DRotationGetter(curve.get()), kPi / 2, 1e-12);
  EXPECT_NEAR(Object2DRotationGetter(inner.get()), kPi / 2, 1e-12);
}

TEST_F(ShapeMovers, ACurveMovesAndScalesItsOtherPointsWithItsStart) {
  ObjectRef curve = NewShapeOf(CurveShapeClassRef);
  CurveSetControlX(curve.get(), 1, 50);
  Object2DXSetter(curve.get(), 0, 10);
  EXPECT_EQ(CurveShapeX2Getter(curve.get()), 110);
  EXPECT_EQ(CurveGetControlX(curve.get(), 1), 60);
  Object2DScaleSetter(curve.get(), 0, 0.5);
  EXPECT_EQ(CurveShapeX2Getter(curve.get()), 60);
  EXPECT_EQ(CurveShapeY2Getter(curve.get()), 50);
  Object2DScaleSetter(curve.get(), 0, 0);
  EXPECT_EQ(Object2DScaleGetter(curve.get()), 0.5);
}

// Holding itself, a group still returns from every mover.
TEST_F(ShapeMovers, AGroupThatContainsItselfReturns) {
  Group2DAppend(group.get(), group.get());
  Object2DXSetter(group.get(), 0, 3);
  Object2DScaleSetter(group.get(), 0, 2);
  Object2DRotationSetter(group.get(), 0, 1);
  EXPECT_EQ(Object2DXGetter(group.get()), 3);
  EXPECT_EQ(Object2DScaleGetter(group.get()), 2);
  EXPECT_EQ(Object2DRotationGetter(group.get()), 1);
  Group2DRemoveByIndex(group.get(), 0);
}

}  // namespace
