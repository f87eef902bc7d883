#include <benchmark/benchmark.h>
#include <windows.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "core/objects/RuntimeClass.h"
#include "graphics/gdiplus/GDIPlusGraphicsPort.h"
#include "graphics/plotting/PixmapRotation.h"
#include "graphics/plotting/ShapePlotter.h"
#include "graphics/surfaces/Drawable.h"
#include "graphics/vector/ShapeAccessors.h"
#include "graphics/vector/Shapes.h"
#include "values/arrays/RuntimeArray.h"

// Plotting rectangles with thick borders against drawing the polygons the
// plotter makes of them, turning a 512 x 512 surface against copying it, and
// GDI+ fills in one colour against fills whose colour changes every time.
namespace {

constexpr int32_t kShapes = 10000;

// A port that records the points of every polygon asked of it, as the
// plotter's tests do; with `kept` set it also keeps a copy of each polygon.
class PolygonPort : public GraphicsPort {
 public:
  explicit PolygonPort(std::vector<ArrayObject*>* kept = nullptr) : GraphicsPort(nullptr), kept_(kept) {}
  void DrawPolygon(ArrayObject* points, bool) override {
    ++polygons;
    int32_t upper = RuntimeUBound(points);
    const auto* elements = static_cast<const int32_t*>(points->data);
    recorded_.assign(elements + 1, elements + upper + 1);
    benchmark::DoNotOptimize(recorded_.data());
    if (!kept_) return;
    ArrayObject* copy = CreateArray(1, RuntimeArray::kInteger, upper);
    std::memcpy(copy->data, points->data, sizeof(int32_t) * (upper + 1));
    kept_->push_back(copy);
  }
  int64_t polygons = 0;

 private:
  std::vector<ArrayObject*>* kept_;
  std::vector<int32_t> recorded_;
};

// kShapes 40 x 30 rectangles with a border 4 wide, filled and bordered.
struct Rectangles {
  Rectangles() {
    RuntimeClass* cls = RuntimeNewClass(nullptr, 0, 0, 0, 0, 0, 0);
    cls->name = "RectShape";
    cls->size = sizeof(RuntimeObject) + sizeof(RectShapeFields);
    for (int32_t i = 0; i < kShapes; ++i) {
      RuntimeObject* rect = NewRectShape();
      Object2DXSetter(rect, 0, 30 + (i * 7) % 400);
      Object2DYSetter(rect, 0, 30 + (i * 13) % 400);
      RectShapeWidthSetter(rect, 0, 40);
      RectShapeHeightSetter(rect, 0, 30);
      Object2DBorderSetter(rect, 0, 100);
      Object2DBorderWidthSetter(rect, 0, 4);
      shapes.push_back(rect);
    }
  }
  std::vector<RuntimeObject*> shapes;
};

Rectangles& TheRectangles() {
  static Rectangles* rectangles = new Rectangles;
  return *rectangles;
}

void BM_DrawPolygonsOfTheRectanglesBaseline(benchmark::State& state) {
  std::vector<ArrayObject*> polygons;
  PolygonPort capture(&polygons);
  for (RuntimeObject* rect : TheRectangles().shapes) ShapePlotter(&capture, 0, 0).PlotShape(rect, 1);
  PolygonPort port;
  for (auto _ : state)
    for (ArrayObject* points : polygons) port.DrawPolygon(points, true);
  state.counters["polygons"] = static_cast<double>(polygons.size());
  for (ArrayObject* points : polygons) RuntimeUnlockObject(&points->header);
}
BENCHMARK(BM_DrawPolygonsOfTheRectanglesBaseline)->Unit(benchmark::kMillisecond);

void BM_Plot10000RectShapesWithBands(benchmark::State& state) {
  PolygonPort port;
  for (auto _ : state)
    for (RuntimeObject* rect : TheRectangles().shapes) ShapePlotter(&port, 0, 0).PlotShape(rect, 1);
  state.counters["polygons"] = static_cast<double>(port.polygons) / state.iterations();
}
BENCHMARK(BM_Plot10000RectShapesWithBands)->Unit(benchmark::kMillisecond);

// Two 512 x 512 32-bit surfaces of a pattern.
struct TwoSurfaces {
  TwoSurfaces() : from(NewDrawableBitmap(32, 512, 512)), to(NewDrawableBitmap(32, 512, 512)) {
    int32_t depth, rowBytes;
    from->GetBits(&depth, &fromBits, &rowBytes);
    to->GetBits(&depth, &toBits, &rowBytes);
    bytes = static_cast<size_t>(rowBytes) * 512;
    for (size_t i = 0; i < bytes; ++i) fromBits[i] = static_cast<uint8_t>(i * 31);
  }
  ~TwoSurfaces() {
    from->DropUse();
    to->DropUse();
  }
  Drawable *from, *to;
  uint8_t *fromBits = nullptr, *toBits = nullptr;
  size_t bytes = 0;
};

void BM_CopyA512SquareBaseline(benchmark::State& state) {
  TwoSurfaces surfaces;
  for (auto _ : state) {
    std::memcpy(surfaces.toBits, surfaces.fromBits, surfaces.bytes);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CopyA512SquareBaseline);

void BM_RotatePixMap512At30Degrees(benchmark::State& state) {
  TwoSurfaces surfaces;
  for (auto _ : state)
    if (RotatePixMap(surfaces.from, surfaces.to, 0, 30 * 3.141592653589793 / 180) != kRotated)
      state.SkipWithError("the surfaces were not turned");
}
BENCHMARK(BM_RotatePixMap512At30Degrees);

// kShapes fills of 20 x 20 through a GDI+ port on a 512 x 512 DIB, in one
// colour or in two taken in turn.
void FillRects(benchmark::State& state, bool alternate) {
  Drawable* surface = NewDrawableBitmap(32, 512, 512);
  auto* port = new GDIPlusGraphicsPort(surface);
  port->SetOpacity(0.75f);
  port->SetForeColor(PortColorFromRGBA(0x00336699));
  for (auto _ : state) {
    for (int32_t i = 0; i < kShapes; ++i) {
      if (alternate) port->SetForeColor(PortColorFromRGBA(i & 1 ? 0x00993366 : 0x00336699));
      int32_t x = (i * 7) % 480, y = (i * 13) % 480;
      port->FillRect(MakeRect16(y, x, y + 20, x + 20));
    }
    port->EndDrawing();
  }
  port->Release();
  surface->DropUse();
}

void BM_GdiPlusFillRectOneColourBaseline(benchmark::State& state) { FillRects(state, false); }
BENCHMARK(BM_GdiPlusFillRectOneColourBaseline)->Unit(benchmark::kMillisecond);

void BM_GdiPlusFillRectAlternatingColours(benchmark::State& state) { FillRects(state, true); }
BENCHMARK(BM_GdiPlusFillRectAlternatingColours)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
