/*
 * Exercises the property getters and setters of the vector shape classes on objects made through
 * their class references. Tables drive the defaults and the refused curve values; the remaining
 * tests set a property, then read it back through the getter or straight from the shape's fields.
 * Reference counts are checked as exact numbers, so the order in which handles are made and
 * dropped matters in those tests. Refusals are seen through the last raised exception, which has
 * to be cleared before the call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

#include "core/exceptions/Raise.h"
#include "graphics/vector/ShapeTestSupport.h"
#include "support/CaseName.h"
#include "support/Framework.h"

namespace {

constexpr double kPi = 3.141592653589793;

struct DefaultCase {
  const char* name;
  ClassRef* (*classRef)();
  // Getters return integers, floating-point numbers or flags; std::function converts each result
  // to double, so one table can hold them all.
  std::function<double(RuntimeObject*)> read;
  double expected;
};

// What a new shape of each class answers, as compiled code reads it; the
// getters shared with other classes' fields are among them.
const DefaultCase kDefaults[] = {
    {"Rect width", RectShapeClassRef, RectShapeWidthGetter, 100},
    {"Rect height", RectShapeClassRef, RectShapeHeightGetter, 100},
    {"Rect x", RectShapeClassRef, Object2DXGetter, 0},
    {"Rect scale", RectShapeClassRef, Object2DScaleGetter, 1},
    {"Rect fill", RectShapeClassRef, Object2DFillGetter, 100},
    {"Rect border", RectShapeClassRef, Object2DBorderGetter, 0},
    {"Rect border width", RectShapeClassRef, Object2DBorderWidthGetter, 1},
    {"Rect fill colour", RectShapeClassRef, Object2DFillColorGetter, 0},
    {"Rect border colour", RectShapeClassRef, Object2DBorderColorGetter, 0},
    {"Round rect corner", RoundRectShapeClassRef, RoundRectShapeCornerWidthGetter, 0},
    {"Round rect width", RoundRectShapeClassRef, RectShapeWidthGetter, 100},
    {"Oval segments", OvalShapeClassRef, OvalShapeSegmentsGetter, 0},
    {"Arc start", ArcShapeClassRef, ArcShapeStartAngleGetter, 0},
    {"Arc sweep", ArcShapeClassRef, ArcShapeArcAngleGetter, kPi / 2},
    {"Arc width", ArcShapeClassRef, RectShapeWidthGetter, 100},
    {"Pixmap width", PixmapShapeClassRef, RectShapeWidthGetter, 0},
    {"Pixmap source top", PixmapShapeClassRef, PixmapShapeSourceTopGetter, 0},
    {"Pixmap source width", PixmapShapeClassRef, PixmapShapeSourceWidthGetter, 0},
    {"String size", StringShapeClassRef, StringShapeTextSizeGetter, 12},
    {"String horizontal alignment", StringShapeClassRef, OvalShapeSegmentsGetter, 2},
    {"String vertical alignment", StringShapeClassRef, StringShapeVerticalAlignmentGetter, 3},
    {"String bold", StringShapeClassRef, StringShapeBoldGetter, 0},
    {"Curve end x", CurveShapeClassRef, CurveShapeX2Getter, 100},
    {"Curve end y", CurveShapeClassRef, CurveShapeY2Getter, 100},
    {"Curve fill", CurveShapeClassRef, Object2DFillGetter, 0},
    {"Curve border", CurveShapeClassRef, Object2DBorderGetter, 100},
    {"Curve order", CurveShapeClassRef, CurveShapeOrderGetter, 0},
    {"Group scale", Group2DClassRef, Object2DScaleGetter, 1},
    {"Figure fill", FigureShapeClassRef, Object2DFillGetter, 100},
};

class ShapeDefaults : public testing::TestWithParam<DefaultCase> {};

TEST_P(ShapeDefaults, AreTheClasss) {
  ObjectRef shape = NewShapeOf(GetParam().classRef);
  ASSERT_NE(shape, nullptr);
  EXPECT_DOUBLE_EQ(GetParam().read(shape.get()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, ShapeDefaults, testing::ValuesIn(kDefaults), CaseName());

class ShapeProperties : public testing::Test {
 protected:
  // Runs before each test of the fixture; a plain TEST that needs these classes has to make the
  // call itself, as the one on missing initializers does.
  void SetUp() override { EnsurePictureTestClasses(); }
};

// The getters whose fields lie at the same offset share one body in the DLL.
TEST(ShapeExports, SharedGettersAreOneBodyUnderTwoNames) {
  using Getter = int32_t (*)(RuntimeObject*);
  // The addresses are looked up by exported name, so equality here means that two names lead to
  // the same code.
  Getter alignment = Framework::Export<Getter>("StringShapeHorizontalAlignmentGetter");
  ASSERT_NE(alignment, nullptr);
  EXPECT_EQ(alignment, Framework::Export<Getter>("OvalShapeSegmentsGetter"));
  EXPECT_EQ(Framework::Export<Getter>("FigureShapeDestructor"), Framework::Export<Getter>("Group2DDestructor"));
}

TEST(ShapeClasses, ConstructorsSetTheKindOverTheBasesAndFontSystem) {
  struct {
    ClassRef* (*classRef)();
    uint32_t kind;
  } kinds[] = {{Object2DClassRef, kObject2DKind},     {RectShapeClassRef, kRectShapeKind},
               {RoundRectShapeClassRef, kRoundRectShapeKind}, {OvalShapeClassRef, kOvalShapeKind},
               {ArcShapeClassRef, kArcShapeKind},     {PixmapShapeClassRef, kPixmapShapeKind},
               {StringShapeClassRef, kStringShapeKind}, {CurveShapeClassRef, kCurveShapeKind},
               {Group2DClassRef, kGroup2DKind},       {FigureShapeClassRef, kFigureShapeKind}};
  // The temporary reference lives until the end of the full expression, so the shape is still
  // there while its kind is read.
  for (auto& k : kinds) EXPECT_EQ(ShapeKind(NewShapeOf(k.classRef).get()), k.kind);
  ObjectRef text = NewShapeOf(StringShapeClassRef);
  MORVstring font = MORVstring::Adopt(StringShapeTextFontGetter(text.get()));
  EXPECT_TRUE(font.EqualsCStringNoCase("System"));
  EXPECT_EQ(StringShapeTextGetter(text.get()), nullptr);
}

// The library's own shapes are whole even when a class runs no constructor.
TEST(ShapeClasses, TheLibrarysShapesAreConstructedWithoutInitializers) {
  EnsurePictureTestClasses();
  RuntimeClass* cls = ResolveClassRef(CurveShapeClassRef());
  ObjectHook initializer = cls->initializer;
  // With the initializer taken away, the values checked below can come only from NewCurveShape
  // itself. The class is shared, so the initializer is put back before the checks.
  cls->initializer = nullptr;
  ObjectRef curve(NewCurveShape());
  cls->initializer = initializer;
  EXPECT_EQ(ShapeKind(curve.get()), kCurveShapeKind);
  EXPECT_EQ(CurveShapeX2Getter(curve.get()), 100);
  EXPECT_EQ(Object2DBorderGetter(curve.get()), 100);
}

TEST_F(ShapeProperties, StoreFillAndBorderAsFractions) {
  ObjectRef rect = NewShapeOf(RectShapeClassRef);
  Object2DFillSetter(rect.get(), 0, 50);
  Object2DBorderSetter(rect.get(), 0, 25);
  EXPECT_DOUBLE_EQ(Object2DFillGetter(rect.get()), 50);
  // The setter takes percent and the field holds a fraction: 50 is stored as 0.5, and the getter
  // turns it back into 50.
  EXPECT_DOUBLE_EQ(ShapeFieldsOf(rect.get())->fillOpacity, 0.5);
  EXPECT_DOUBLE_EQ(ShapeFieldsOf(rect.get())->borderOpacity, 0.25);
}

TEST_F(ShapeProperties, StartAngleIsKeptWithinOneTurn) {
  ObjectRef arc = NewShapeOf(ArcShapeClassRef);
  // Whole turns of 2 pi are added or removed: -pi/2 + 2 pi = 3 pi/2, and 5 pi - 4 pi = pi, while
  // 1.0 already lies within the turn. The tolerance allows for rounding in that reduction.
  for (auto [given, stored] : {std::pair{-kPi / 2, 3 * kPi / 2}, {5 * kPi, kPi}, {1.0, 1.0}}) {
    ArcStartAngleSetter(arc.get(), 0, given);
    EXPECT_NEAR(ArcShapeStartAngleGetter(arc.get()), stored, 1e-12) << given;
  }
}

// Counted properties hold one reference and give the caller one more.
TEST_F(ShapeProperties, TextAndImageHoldTheirReferences) {
  ObjectRef text = NewShapeOf(StringShapeClassRef);
  MORVstring hello("hello", kEncodingASCII);
  StringShapeTextSetter(text.get(), 0, hello.Record());
  EXPECT_EQ(hello.Record()->usageCount, 2u);
  MORVstring read = MORVstring::Adopt(StringShapeTextGetter(text.get()));
  EXPECT_EQ(read.Record(), hello.Record());
  // Three references exist at this point: hello, the shape's and read. Destroying the shape must
  // give back its own.
  text.reset();
  EXPECT_EQ(hello.Record()->usageCount, 2u);  // hello and read

  ObjectRef picture(newPicture(4, 4, 32));
  ObjectRef pixmap = NewShapeOf(PixmapShapeClassRef);
  PixmapShapeImageSetter(pixmap.get(), 0, picture.get());
  EXPECT_EQ(picture->refCount, 2);
  ObjectRef same(PixmapShapeImageGetter(pixmap.get()));
  EXPECT_EQ(picture->refCount, 3);
  // Setting null releases the shape's reference, so the count falls from 3 to the two held by
  // picture and same.
  PixmapShapeImageSetter(pixmap.get(), 0, nullptr);
  EXPECT_EQ(picture->refCount, 2);
}

TEST_F(ShapeProperties, APixmapMadeWithAPictureTakesItsWholeSize) {
  ObjectRef picture(newPicture(30, 20, 24));
  ObjectRef pixmap = NewShapeOf(PixmapShapeClassRef);
  PixmapShapeImageCtor(pixmap.get(), picture.get());
  EXPECT_EQ(PixmapShapeSourceWidthGetter(pixmap.get()), 30);
  EXPECT_EQ(PixmapShapeSourceHeightGetter(pixmap.get()), 20);
  EXPECT_EQ(RectShapeWidthGetter(pixmap.get()), 30);
  EXPECT_EQ(RectShapeHeightGetter(pixmap.get()), 20);
  // A picture of depth 0 is not taken as an image: the pixmap ends with width 0 and no picture.
  // The count of 1 on the first picture shows that running the constructor again also released the
  // image held before.
  ObjectRef vector(newPicture(30, 20, 0));
  PixmapShapeImageCtor(pixmap.get(), vector.get());
  EXPECT_EQ(RectShapeWidthGetter(pixmap.get()), 0);
  EXPECT_EQ(PixmapShapeImageGetter(pixmap.get()), nullptr);
  EXPECT_EQ(picture->refCount, 1);
}

// Out of range: OutOfBoundsException, and the shape as it was.
struct RefusalCase {
  const char* name;
  std::function<void(RuntimeObject*)> call;
};

// The values lie just beyond the accepted ends: order 2 is accepted and 3 is not, and control
// points 0 and 1 exist while -1 and 2 do not. A refused read also answers 0.
const RefusalCase kRefusals[] = {
    {"Order 3", [](RuntimeObject* c) { CurveOrderSetter(c, 0, 3); }},
    {"Order -1", [](RuntimeObject* c) { CurveOrderSetter(c, 0, -1); }},
    {"Control x 2", [](RuntimeObject* c) { CurveSetControlX(c, 2, 5); }},
    {"Control y -1", [](RuntimeObject* c) { CurveSetControlY(c, -1, 5); }},
    {"Read control 2", [](RuntimeObject* c) { EXPECT_EQ(CurveGetControlX(c, 2), 0); }},
};

class CurveRefusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(CurveRefusals, RaiseAndChangeNothing) {
  ObjectRef curve = NewShapeOf(CurveShapeClassRef);
  // Order 2 and control x 7 differ from a new curve's state, so a refusal that reset the shape
  // would show as well as one that stored the bad value.
  CurveOrderSetter(curve.get(), 0, 2);
  CurveSetControlX(curve.get(), 1, 7);
  CurveShapeFields before = *ShapeFieldsAs<CurveShapeFields>(curve.get());
  ClearLastRaisedException();
  GetParam().call(curve.get());
  EXPECT_STREQ(LastRaisedException().className, "OutOfBoundsException");
  // Comparing the whole field block catches a write to any field, not just to the one the refused
  // call names.
  EXPECT_EQ(std::memcmp(&before, ShapeFieldsAs<CurveShapeFields>(curve.get()), sizeof before), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, CurveRefusals, testing::ValuesIn(kRefusals), CaseName());

TEST_F(ShapeProperties, ControlPointsAreKeptApart) {
  ObjectRef curve = NewShapeOf(CurveShapeClassRef);
  // The curve still has order 0 here; both control points can be set and read regardless of it.
  CurveSetControlX(curve.get(), 0, 1);
  CurveSetControlY(curve.get(), 0, 2);
  CurveSetControlX(curve.get(), 1, 3);
  CurveSetControlY(curve.get(), 1, 4);
  // Each coordinate gets its own decimal digit: 1 + 10 x 2 + 100 x 3 + 1000 x 4 = 4321. Two
  // swapped or overlapping fields would change the digits, so one comparison covers all four.
  EXPECT_EQ(CurveGetControlX(curve.get(), 0) + 10 * CurveGetControlY(curve.get(), 0) +
                100 * CurveGetControlX(curve.get(), 1) + 1000 * CurveGetControlY(curve.get(), 1),
            4321);
}

}  // namespace
