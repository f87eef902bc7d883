/*
 * Times work on the pixels of square pictures: a plain copy as the yardstick, two transforms
 * through a table, a seed fill, and drawing with and without a mask. Surface makes a picture
 * together with its pixel surface, and InvertingMap supplies the table for both transforms. All
 * setup is done before the timing loops, with the classes registered ahead of the first picture.
 */
#include <benchmark/benchmark.h>
#include <windows.h>

#include <cstring>
#include <memory>

#include "core/objects/RuntimeClass.h"
#include "graphics/drawing/GraphicsObject.h"
#include "graphics/pictures/Picture.h"
#include "graphics/pictures/RGBSurface.h"
#include "values/arrays/RuntimeArray.h"

// Picture pixels through the exports as compiled code calls them: the
// per-channel transform against copying the same bytes, the seed fill
// against one transform pass, and a picture drawn through its mask (the
// software blend) against the same picture drawn without one.
namespace {

// fieldBytes is only what follows the common header; the header's size is added here, so callers
// must not include it.
void MakeClass(const char* name, uint32_t fieldBytes, ObjectHook destructor) {
  RuntimeClass* cls = RuntimeNewClass(nullptr, 0, 0, 0, 0, 0, 0);
  cls->name = name;
  cls->size = sizeof(RuntimeObject) + fieldBytes;
  cls->destructor = destructor;
}

void EnsureClasses() {
  static bool made = [] {
    MakeClass("Picture", sizeof(PictureFields), RuntimePictureDestructor);
    MakeClass("Graphics", sizeof(GraphicsFields), RuntimeGraphicsDestructor);
    MakeClass("RGBSurface", sizeof(RGBSurfaceFields), RGBSurfaceDestructor);
    return true;
  }();
  (void)made;
}

// Runtime objects are counted, so a Ref gives up one reference where a plain unique_ptr would
// delete. It must be handed a reference that it may own.
struct Unlocker {
  void operator()(RuntimeObject* object) const { RuntimeUnlockObject(object); }
};
using Ref = std::unique_ptr<RuntimeObject, Unlocker>;

// A square picture of the side at 32 bits with its RGBSurface.
struct Surface {
  explicit Surface(int32_t side) {
    EnsureClasses();
    picture.reset(newPicture(side, side, 32));
    surface.reset(pictureRGBSurfaceGetter(picture.get(), 0));
  }
  // Members are destroyed in reverse order, so the surface is let go before the picture it came
  // from.
  Ref picture, surface;
};

ArrayObject* InvertingMap() {
  // 255 is the highest index, not the count, so the array has the 256 entries that the loop fills.
  ArrayObject* map = CreateArray(1, RuntimeArray::kInteger, 255);
  auto* entries = static_cast<int32_t*>(map->data);
  // 0 becomes 255 and 100 becomes 155. A second pass turns 155 back into 100, so repeated passes
  // swap between two images and do not drift towards one colour.
  for (int32_t i = 0; i < 256; ++i) entries[i] = 255 - i;
  return map;
}

constexpr int32_t kTransformSide = 2048;

void BM_MemcpyBaseline(benchmark::State& state) {
  // 2048 * 2048 pixels of 4 bytes make 16777216 bytes, the size of the picture at 32 bits that
  // BM_TransformRGB works on.
  size_t bytes = size_t(kTransformSide) * kTransformSide * 4;
  std::unique_ptr<uint8_t[]> from(new uint8_t[bytes]()), to(new uint8_t[bytes]);
  for (auto _ : state) {
    std::memcpy(to.get(), from.get(), bytes);
    // Makes the compiler treat the copied bytes as read, so it cannot drop the memcpy.
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MemcpyBaseline)->Unit(benchmark::kMillisecond);

void BM_TransformRGB(benchmark::State& state) {
  Surface surface(kTransformSide);
  ArrayObject* map = InvertingMap();
  for (auto _ : state) rgbSurfaceTransformRGB(surface.surface.get(), map, map, map);
  // The array is a runtime object too and is unlocked through its header; no Ref holds it, so this
  // has to be done by hand.
  RuntimeUnlockObject(&map->header);
}
BENCHMARK(BM_TransformRGB)->Unit(benchmark::kMillisecond);

constexpr int32_t kFillSide = 1024;

void BM_TransformPassBaseline(benchmark::State& state) {
  Surface surface(kFillSide);
  ArrayObject* map = InvertingMap();
  for (auto _ : state) rgbSurfaceTransform(surface.surface.get(), map);
  RuntimeUnlockObject(&map->header);
}
BENCHMARK(BM_TransformPassBaseline)->Unit(benchmark::kMillisecond);

// Each pass fills the whole single-colour picture with the other colour.
void BM_SeedFill(benchmark::State& state) {
  Surface surface(kFillSide);
  uint32_t colors[2] = {0x00102030, 0x00FFFFFF};
  int pass = 0;
  // Even passes use the first colour and odd passes the second. Filling with the colour already
  // there would change no pixel, so the alternation keeps each pass at full work.
  for (auto _ : state) rgbSurfaceSeedFill(surface.surface.get(), 0, 0, colors[pass++ & 1]);
}
BENCHMARK(BM_SeedFill)->Unit(benchmark::kMillisecond);

constexpr int32_t kDrawSide = 512;

void DrawPicture(benchmark::State& state, bool masked) {
  Surface source(kDrawSide), target(kDrawSide);
  // The Ref is gone at the end of this statement; asking for the mask is what counts, and the
  // masked draw relies on the picture keeping it.
  if (masked) Ref mask(pictureMaskGetter(source.picture.get(), true));
  // Declared after the surfaces, so the graphics object is released before the picture it draws
  // into.
  Ref graphics(pictureGraphicsGetter(target.picture.get()));
  for (auto _ : state)
    RuntimeGraphicsDrawPicture(graphics.get(), source.picture.get(), 0, 0, -10000, -10000, 0, 0, -10000, -10000);
  // GDI may hold back drawing calls in a batch for the thread; the flush finishes them before the
  // pictures are released.
  GdiFlush();
}

void BM_DrawPictureBaseline(benchmark::State& state) { DrawPicture(state, false); }
BENCHMARK(BM_DrawPictureBaseline)->Unit(benchmark::kMillisecond);

void BM_DrawPictureMasked(benchmark::State& state) { DrawPicture(state, true); }
BENCHMARK(BM_DrawPictureMasked)->Unit(benchmark::kMillisecond);

}  // namespace
