// Graphics.Clip on a picture's Graphics, read back pixel by pixel.
#include <gtest/gtest.h>

#include "graphics/pictures/PictureTestSupport.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/surfaces/Drawable.h"

namespace {

// A clip of a root keeps the whole rectangle asked for, even outside the
// surface; its Width and Height are the rectangle's.
TEST(GraphicsClip, OfTheRootKeepsTheRectangleAsAsked) {
  ObjectRef picture = FilledPicture(100, 100, 32, 0x00FFFFFF);
  ObjectRef root(pictureGraphicsGetter(picture.get()));
  ObjectRef clip(RuntimeGraphicsClip(root.get(), -10, -10, 50, 50));
  ASSERT_NE(clip, nullptr);
  GraphicsFields* fields = GraphicsFieldsOf(clip.get());
  EXPECT_EQ(fields->parent, root.get());
  EXPECT_EQ(Rect16({fields->clipTop, fields->clipLeft, fields->clipBottom, fields->clipRight}),
            MakeRect16(-10, -10, 40, 40));
  EXPECT_EQ(graphicsWidthGetter(clip.get()), 50);
  EXPECT_EQ(graphicsHeightGetter(clip.get()), 50);
  graphicsForeColorSetter(clip.get(), 0x00FF0000);
  RuntimeGraphicsFillRect(clip.get(), 0, 0, 200, 200);
  EXPECT_EQ(SurfacePixel(picture.get(), 0, 0), 0x00FF0000u);
  EXPECT_EQ(SurfacePixel(picture.get(), 39, 39), 0x00FF0000u);
  EXPECT_EQ(SurfacePixel(picture.get(), 40, 39), 0x00FFFFFFu);
  EXPECT_EQ(SurfacePixel(picture.get(), 39, 40), 0x00FFFFFFu);
}

// A clip of a clip is cut to its parent, and drawing at its (0, 0) lands
// where the rectangle asked for begins, also when that corner was cut off.
TEST(GraphicsClip, OfAClipIsCutToItsParentAndKeepsItsOrigin) {
  ObjectRef picture = FilledPicture(100, 100, 32, 0x00FFFFFF);
  ObjectRef root(pictureGraphicsGetter(picture.get()));
  ObjectRef outer(RuntimeGraphicsClip(root.get(), 20, 20, 40, 40));
  ObjectRef inner(RuntimeGraphicsClip(outer.get(), -5, -5, 20, 20));
  ASSERT_NE(inner, nullptr);
  GraphicsFields* fields = GraphicsFieldsOf(inner.get());
  EXPECT_EQ(Rect16({fields->clipTop, fields->clipLeft, fields->clipBottom, fields->clipRight}),
            MakeRect16(20, 20, 35, 35));
  EXPECT_EQ(graphicsWidthGetter(inner.get()), 20);
  graphicsForeColorSetter(inner.get(), 0x000000FF);
  RuntimeGraphicsFillRect(inner.get(), 5, 5, 1, 1);
  EXPECT_EQ(SurfacePixel(picture.get(), 20, 20), 0x000000FFu);
  EXPECT_EQ(SurfacePixel(picture.get(), 21, 21), 0x00FFFFFFu);
  graphicsForeColorSetter(inner.get(), 0x0000FF00);
  RuntimeGraphicsFillRect(inner.get(), 0, 0, 100, 100);
  EXPECT_EQ(SurfacePixel(picture.get(), 34, 34), 0x0000FF00u);
  EXPECT_EQ(SurfacePixel(picture.get(), 35, 34), 0x00FFFFFFu);
  EXPECT_EQ(SurfacePixel(picture.get(), 19, 20), 0x00FFFFFFu);
  ObjectRef past(RuntimeGraphicsClip(outer.get(), 50, 0, 10, 10));
  EXPECT_EQ(GraphicsFieldsOf(past.get())->clipRight - GraphicsFieldsOf(past.get())->clipLeft, 0);
}

// A clip holds its parent: the root's port lives until the last clip goes.
TEST(GraphicsClip, TheRootLivesUntilItsLastClipGoes) {
  ObjectRef picture = FilledPicture(10, 10, 32, 0x00FFFFFF);
  RuntimeObject* root = NewGraphicsObject(PictureImage(picture.get())->NewGraphicsPort());
  RuntimeObject* clip = RuntimeGraphicsClip(root, 0, 0, 5, 5);
  RuntimeObject* deeper = RuntimeGraphicsClip(clip, 1, 1, 2, 2);
  RuntimeUnlockObject(root);
  RuntimeUnlockObject(clip);
  graphicsForeColorSetter(deeper, 0x00FF0000);
  RuntimeGraphicsFillRect(deeper, 0, 0, 9, 9);
  EXPECT_EQ(SurfacePixel(picture.get(), 1, 1), 0x00FF0000u);
  EXPECT_EQ(SurfacePixel(picture.get(), 3, 3), 0x00FFFFFFu);
  EXPECT_EQ(root->refCount, 1);
  RuntimeUnlockObject(deeper);
}

}  // namespace
