#include <gtest/gtest.h>

#include "core/exceptions/Raise.h"
#include "graphics/vector/ShapeTestSupport.h"

namespace {

class ShapeGroups : public testing::Test {
 protected:
  void SetUp() override {
    group = NewShapeOf(Group2DClassRef);
    ClearLastRaisedException();
  }
  ObjectRef group;
};

TEST_F(ShapeGroups, InsertAtCountAppendsAndBeyondRaises) {
  ObjectRef a = NewRect(0, 0), b = NewRect(1, 1), c = NewRect(2, 2);
  Group2DAppend(group.get(), a.get());
  Group2DInsert(group.get(), 0, b.get());
  Group2DInsert(group.get(), 2, c.get());
  EXPECT_EQ(LastRaisedException().count, 0u);
  Group2DInsert(group.get(), 4, c.get());
  EXPECT_STREQ(LastRaisedException().className, "OutOfBoundsException");
  ASSERT_EQ(Group2DCount(group.get()), 3);
  RuntimeObject* order[] = {b.get(), a.get(), c.get()};
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(ObjectRef(Group2DGetItem(group.get(), i)).get(), order[i]) << i;
  EXPECT_EQ(c->refCount, 2);
}

TEST_F(ShapeGroups, IndexesOutsideTheItemsRaiseAndChangeNothing) {
  ObjectRef a = NewRect(0, 0), b = NewRect(0, 0);
  Group2DAppend(group.get(), a.get());
  for (int32_t index : {-1, 1}) {
    ClearLastRaisedException();
    EXPECT_EQ(Group2DGetItem(group.get(), index), nullptr);
    Group2DSetItem(group.get(), index, b.get());
    Group2DRemoveByIndex(group.get(), index);
    EXPECT_EQ(LastRaisedException().count, 3u) << index;
    EXPECT_STREQ(LastRaisedException().className, "OutOfBoundsException");
  }
  EXPECT_EQ(Group2DCount(group.get()), 1);
  EXPECT_EQ(b->refCount, 1);
  Group2DSetItem(group.get(), 0, b.get());
  EXPECT_EQ(a->refCount, 1);
  EXPECT_EQ(b->refCount, 2);
}

TEST_F(ShapeGroups, RemovingAnObjectTakesOnlyItsFirstEntry) {
  ObjectRef a = NewRect(0, 0), b = NewRect(0, 0);
  for (RuntimeObject* item : {a.get(), b.get(), a.get()}) Group2DAppend(group.get(), item);
  Group2DRemoveByObject(group.get(), a.get());
  ASSERT_EQ(Group2DCount(group.get()), 2);
  EXPECT_EQ(ObjectRef(Group2DGetItem(group.get(), 0)).get(), b.get());
  EXPECT_EQ(ObjectRef(Group2DGetItem(group.get(), 1)).get(), a.get());
  EXPECT_EQ(a->refCount, 2);
  ObjectRef absent = NewRect(0, 0);
  Group2DRemoveByObject(group.get(), absent.get());
  EXPECT_EQ(Group2DCount(group.get()), 2);
}

TEST_F(ShapeGroups, DestroyingTheGroupGivesBackItsItems) {
  ObjectRef a = NewRect(0, 0);
  Group2DAppend(group.get(), a.get());
  Group2DAppend(group.get(), nullptr);
  Group2DAppend(group.get(), a.get());
  EXPECT_EQ(a->refCount, 3);
  group.reset();
  EXPECT_EQ(a->refCount, 1);
}

TEST_F(ShapeGroups, FiguresMakeCurvesOfEachOrder) {
  ObjectRef figure = NewShapeOf(FigureShapeClassRef);
  FigureShapeAddLine(figure.get(), 0, 0, 10, 0);
  FigureShapeAddQuad(figure.get(), 10, 0, 10, 10, 20, 5);
  FigureShapeAddCubic(figure.get(), 10, 10, 0, 10, 5, 20, 2.5f, 15);
  ASSERT_EQ(Group2DCount(figure.get()), 3);
  for (int32_t i = 0; i < 3; ++i) {
    ObjectRef curve(Group2DGetItem(figure.get(), i));
    EXPECT_EQ(ShapeKind(curve.get()), kCurveShapeKind);
    EXPECT_EQ(CurveShapeOrderGetter(curve.get()), i);
    EXPECT_EQ(curve->refCount, 2);
  }
  ObjectRef cubic(Group2DGetItem(figure.get(), 2));
  EXPECT_EQ(Object2DXGetter(cubic.get()), 10);
  EXPECT_EQ(CurveShapeY2Getter(cubic.get()), 10);
  EXPECT_EQ(CurveGetControlX(cubic.get(), 1), 2.5);
  EXPECT_EQ(CurveGetControlY(cubic.get(), 1), 15);
}

TEST(ShapeMethods, NilRaisesNilObjectException) {
  ClearLastRaisedException();
  Group2DAppend(nullptr, nullptr);
  EXPECT_EQ(Group2DCount(nullptr), 0);
  EXPECT_FALSE(RectShapeContains(nullptr, 0, 0));
  FigureShapeAddLine(nullptr, 0, 0, 1, 1);
  EXPECT_EQ(LastRaisedException().count, 4u);
  EXPECT_STREQ(LastRaisedException().className, "NilObjectException");
}

}  // namespace
