#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "graphics/media/FolderItemPictures.h"
#include "graphics/media/MediaTestSupport.h"
#include "graphics/vector/Shapes.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Vector pictures of the metafile fixtures, opened as compiled code opens them.
class MetafileImport : public MediaFileTest {
 protected:
  // The picture's shapes; the picture is kept for as long as the test runs.
  std::vector<RuntimeObject*> Shapes(const char* fixture, const std::wstring& as = L"") {
    picture_ = ObjectRef(FolderItemOpenVectorImage(Fixture(fixture, as).get()));
    std::vector<RuntimeObject*> shapes;
    if (!picture_) return shapes;
    PictureFields* fields = PictureFieldsOf(picture_.get());
    EXPECT_EQ(fields->image, nullptr);
    Group2DFields* group = Group2DFieldsOf(fields->objects);
    for (uint32_t i = 0; group && i < group->items.Count(); ++i) shapes.push_back(group->items[i]);
    return shapes;
  }
  static uint32_t Kind(RuntimeObject* shape) { return ShapeFieldsOf(shape)->kind; }
  static std::string Text(StringRecord* text) { return BytesOf(MORVstring(text)); }

  ObjectRef picture_;
};

TEST_F(MetafileImport, TheRectangleFileGivesOneRectShapeAndTheBoundsSize) {
  std::vector<RuntimeObject*> shapes = Shapes("rectangle.emf");
  ASSERT_EQ(shapes.size(), 1u);
  EXPECT_EQ(pictureWidthGetter(picture_.get()), 100);
  EXPECT_EQ(pictureHeightGetter(picture_.get()), 50);
  ASSERT_EQ(Kind(shapes[0]), kRectShapeKind);
  auto* rect = ShapeFieldsAs<RectShapeFields>(shapes[0]);
  EXPECT_EQ(rect->width, 100);
  EXPECT_EQ(rect->height, 50);
  EXPECT_EQ(rect->shape.x, 60);
  EXPECT_EQ(rect->shape.y, 45);
  EXPECT_EQ(rect->shape.fillColor, 0xFF0000u);
  EXPECT_EQ(rect->shape.fillOpacity, 1.0);
  EXPECT_EQ(rect->shape.borderOpacity, 0);
  EXPECT_EQ(rect->shape.borderWidth, 0);
}

// Polygons become figures of lines (every second edge; the outline joins
// them) shifted by half the pen; a stock pen selected later leaves the
// second pen in place for the rectangle.
TEST_F(MetafileImport, PensGiveBorderWidthsAndShiftThePoints) {
  std::vector<RuntimeObject*> shapes = Shapes("pens.emf");
  ASSERT_EQ(shapes.size(), 3u);
  struct {
    double width, shift, x, y;
    uint32_t color, lines;
    double x1, y1, x2, y2;  // the first line
  } expected[] = {{0.25, 0.125, 20, 15, 0x0000FF, 2, 0, 0, 40, 0}, {3, 1.5, 70, 20, 0x00FF00, 2, 50, 0, 90, 0}};
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(Kind(shapes[i]), kFigureShapeKind);
    Group2DFields* figure = Group2DFieldsOf(shapes[i]);
    const auto& e = expected[i];
    EXPECT_EQ(figure->shape.borderWidth, e.width);
    EXPECT_EQ(figure->shape.borderOpacity, 1.0);
    EXPECT_EQ(figure->shape.borderColor, e.color);
    EXPECT_EQ(figure->shape.fillOpacity, 0);
    EXPECT_EQ(figure->shape.x, e.x);
    EXPECT_EQ(figure->shape.y, e.y);
    ASSERT_EQ(figure->items.Count(), e.lines);
    auto* line = ShapeFieldsAs<CurveShapeFields>(figure->items[0]);
    EXPECT_EQ(line->order, 0);
    EXPECT_EQ(line->shape.x, e.x1 + e.shift);
    EXPECT_EQ(line->shape.y, e.y1 + e.shift);
    EXPECT_EQ(line->x2, e.x2 + e.shift);
    EXPECT_EQ(line->y2, e.y2 + e.shift);
  }
  // The triangle's second line closes it: from its third point to its first.
  auto* closing = ShapeFieldsAs<CurveShapeFields>(Group2DFieldsOf(shapes[0])->items[1]);
  EXPECT_EQ(closing->shape.x, 20.125);
  EXPECT_EQ(closing->y2, 0.125);
  ASSERT_EQ(Kind(shapes[2]), kRectShapeKind);
  EXPECT_EQ(ShapeFieldsOf(shapes[2])->borderWidth, 3);
  EXPECT_EQ(ShapeFieldsOf(shapes[2])->borderColor, 0x00FF00u);
}

// Font heights of both signs, wide text and ANSI text with a byte above 127.
TEST_F(MetafileImport, TextKeepsItsCharactersAndFont) {
  std::vector<RuntimeObject*> shapes = Shapes("text.emf");
  ASSERT_EQ(shapes.size(), 2u);
  auto* wide = ShapeFieldsAs<StringShapeFields>(shapes[0]);
  auto* ansi = ShapeFieldsAs<StringShapeFields>(shapes[1]);
  ASSERT_EQ(Kind(shapes[0]), kStringShapeKind);
  EXPECT_EQ(Text(wide->text), "Hi");
  EXPECT_EQ(wide->textSize, 16);
  EXPECT_TRUE(wide->bold && wide->italic && !wide->underline);
  EXPECT_EQ(Text(wide->textFont), "Liberation Sans");
  EXPECT_EQ(wide->shape.x, 5);
  EXPECT_EQ(wide->shape.y, 20);
  EXPECT_EQ(wide->shape.fillColor, 0x0000FFu);
  EXPECT_EQ(Text(ansi->text), "Caf\xC3\xA9!");
  EXPECT_EQ(ansi->textSize, -16);
  EXPECT_FALSE(ansi->bold || ansi->italic);
  EXPECT_EQ(Text(ansi->textFont), "Liberation Serif");
  EXPECT_EQ(ansi->horizontalAlignment, 2);
  EXPECT_EQ(ansi->verticalAlignment, 3);
}

TEST_F(MetafileImport, OvalsRoundedRectanglesPiesAndLines) {
  std::vector<RuntimeObject*> shapes = Shapes("shapes.emf");
  ASSERT_EQ(shapes.size(), 4u);
  ASSERT_EQ(Kind(shapes[0]), kOvalShapeKind);
  EXPECT_EQ(ShapeFieldsAs<OvalShapeFields>(shapes[0])->rect.width, 40);
  ASSERT_EQ(Kind(shapes[1]), kRoundRectShapeKind);
  auto* round = ShapeFieldsAs<RoundRectShapeFields>(shapes[1]);
  EXPECT_EQ(round->cornerWidth, 8);
  EXPECT_EQ(round->cornerHeight, 6);
  EXPECT_EQ(round->rect.shape.x, 70);
  // From the right of the box's centre round to its top: a quarter turn back.
  ASSERT_EQ(Kind(shapes[2]), kArcShapeKind);
  auto* pie = ShapeFieldsAs<ArcShapeFields>(shapes[2]);
  EXPECT_EQ(pie->startAngle, 0);
  EXPECT_DOUBLE_EQ(pie->arcAngle, -kPi / 2);
  EXPECT_EQ(pie->oval.rect.shape.fillColor, 0x00FF00u);
  ASSERT_EQ(Kind(shapes[3]), kCurveShapeKind);
  auto* line = ShapeFieldsAs<CurveShapeFields>(shapes[3]);
  EXPECT_EQ(line->shape.x, 5);
  EXPECT_EQ(line->shape.y, 90);
  EXPECT_EQ(line->x2, 85);
  EXPECT_EQ(line->y2, 95);
  EXPECT_EQ(line->shape.fillOpacity, 0);
}

// The DIB is put together from the record's own offsets, so bits kept apart
// from their header are read; the image sits at the drawing's origin.
TEST_F(MetafileImport, BitmapRecordsBecomePixmapsOfTheirDibs) {
  std::vector<RuntimeObject*> shapes = Shapes("bitmaps.emf");
  ASSERT_EQ(shapes.size(), 2u);
  const uint32_t firstPixels[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(Kind(shapes[i]), kPixmapShapeKind);
    auto* pixmap = ShapeFieldsAs<PixmapShapeFields>(shapes[i]);
    EXPECT_EQ(pixmap->rect.width, 2);
    EXPECT_EQ(pixmap->rect.shape.x, 1);
    EXPECT_EQ(pixmap->rect.shape.y, 1);
    EXPECT_EQ(pixmap->sourceWidth, 2);
    EXPECT_EQ(pixmap->rect.shape.fillOpacity, 1.0);
    ASSERT_TRUE(pixmap->image);
    for (int32_t p = 0; p < 4; ++p)
      EXPECT_EQ(PicturePixel(pixmap->image, p % 2, p / 2), i == 0 ? firstPixels[p] : 0x0000FFu) << i << ": " << p;
  }
}

// Records that claim more than they hold are skipped, and a pen made beyond
// the handle table can never be selected.
TEST_F(MetafileImport, RecordsThatDoNotFitAreSkipped) {
  std::vector<RuntimeObject*> shapes = Shapes("malformed.emf");
  ASSERT_EQ(shapes.size(), 1u);
  ASSERT_EQ(Kind(shapes[0]), kRectShapeKind);
  EXPECT_EQ(ShapeFieldsOf(shapes[0])->borderWidth, 0);
  EXPECT_EQ(ShapeFieldsAs<RectShapeFields>(shapes[0])->width, 30);
}

TEST_F(MetafileImport, TheExtensionDecidesInAnyCase) {
  EXPECT_EQ(Shapes("rectangle.emf", L"UPPER.EMF").size(), 1u);
  EXPECT_TRUE(picture_);
  // A metafile under another name is no vector picture, and no image either.
  Shapes("rectangle.emf", L"renamed.wmf");
  EXPECT_FALSE(picture_);
  Shapes("rectangle.emf", L"renamed.pic");
  EXPECT_FALSE(picture_);
  // The plain image route never imports.
  EXPECT_EQ(FolderItemOpenImage(Fixture("rectangle.emf", L"plain.emf").get()), nullptr);
}

}  // namespace
