// Picture and metafile files against the platform calls they stand on: a
// 4096 x 4096 32-bit PNG opened as a picture (GDI+ decodes it, its rows are
// copied and its alpha split off into a mask) against GDI+ decoding and
// locking the same pixels; a metafile of 10,000 rectangles and polygons
// imported as shapes against enumerating its records with a callback that
// does nothing.
#include <benchmark/benchmark.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "core/objects/ObjectGlue.h"
#include "core/objects/RuntimeClass.h"
#include "files/objects/FolderItem.h"
#include "files/objects/FolderItemExports.h"
#include "graphics/gdiplus/GdiPlus.h"
#include "graphics/media/FolderItemPictures.h"
#include "graphics/pictures/Picture.h"
#include "graphics/vector/Shapes.h"
#include "strings/encodings/WideText.h"

namespace {

constexpr int32_t kSide = 4096;
constexpr int kShapes = 10000;

void MakeClasses() {
  static bool made = [] {
    auto make = [](const char* name, uint32_t fields, ObjectHook destructor) {
      RuntimeClass* cls = RuntimeNewClass(nullptr, 0, 0, 0, 0, 0, 0);
      cls->name = name;
      cls->size = sizeof(RuntimeObject) + fields;
      cls->destructor = destructor;
    };
    make("FolderItem", 0, nullptr);
    make("Picture", sizeof(PictureFields), RuntimePictureDestructor);
    make("Group2D", sizeof(Group2DFields), Group2DDestructor);
    make("FigureShape", sizeof(Group2DFields), Group2DDestructor);
    make("RectShape", sizeof(RectShapeFields), nullptr);
    make("CurveShape", sizeof(CurveShapeFields), nullptr);
    BindGlueDeclarations();
    return true;
  }();
  (void)made;
}

std::wstring TempPath(const wchar_t* name) {
  wchar_t temp[MAX_PATH + 1];
  return std::wstring(temp, GetTempPathW(MAX_PATH, temp)) + L"qvbench-" + std::to_wstring(GetCurrentProcessId()) +
         L"-" + name;
}

// A file made once and removed when the process ends.
class BenchFile {
 public:
  explicit BenchFile(const wchar_t* name) : path_(TempPath(name)) {}
  ~BenchFile() { DeleteFileW(path_.c_str()); }
  const std::wstring& Path() const { return path_; }

 private:
  std::wstring path_;
};

// Every pixel differs from its neighbours, and a tenth are translucent.
const BenchFile& BigPng() {
  static BenchFile file(L"big.png");
  static bool written = [] {
    EnsureGdiPlusStarted();
    std::vector<uint32_t> pixels(size_t(kSide) * kSide);
    for (size_t i = 0; i < pixels.size(); ++i)
      pixels[i] = (i % 10 ? 0xFF000000u : 0x80000000u) | uint32_t(i * 2654435761u >> 8);
    GpBitmap* bitmap = nullptr;
    gdip::GdipCreateBitmapFromScan0(kSide, kSide, kSide * 4, PixelFormat32bppARGB,
                                    reinterpret_cast<BYTE*>(pixels.data()), &bitmap);
    UINT count = 0, bytes = 0;
    gdip::GdipGetImageEncodersSize(&count, &bytes);
    std::unique_ptr<uint8_t[]> storage(new uint8_t[bytes]);
    auto* encoders = reinterpret_cast<Gdiplus::ImageCodecInfo*>(storage.get());
    gdip::GdipGetImageEncoders(count, bytes, encoders);
    for (UINT i = 0; i < count; ++i)
      if (std::wstring(encoders[i].MimeType) == L"image/png")
        gdip::GdipSaveImageToFile(bitmap, file.Path().c_str(), &encoders[i].Clsid, nullptr);
    gdip::GdipDisposeImage(bitmap);
    return true;
  }();
  (void)written;
  return file;
}

// Half rectangles, half triangles, each with a pen and a brush selected.
const BenchFile& BigMetafile() {
  static BenchFile file(L"shapes.emf");
  static bool written = [] {
    HDC dc = CreateEnhMetaFileW(nullptr, file.Path().c_str(), nullptr, nullptr);
    HPEN pen = CreatePen(PS_SOLID, 2, RGB(0, 0, 255));
    HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
    SelectObject(dc, pen);
    SelectObject(dc, brush);
    for (int i = 0; i < kShapes / 2; ++i) {
      int x = i % 100 * 10, y = i / 100 * 10;
      Rectangle(dc, x, y, x + 8, y + 8);
      POINT triangle[] = {{x, y}, {x + 8, y}, {x + 4, y + 8}};
      Polygon(dc, triangle, 3);
    }
    DeleteEnhMetaFile(CloseEnhMetaFile(dc));
    DeleteObject(pen);
    DeleteObject(brush);
    return true;
  }();
  (void)written;
  return file;
}

RuntimeObject* ItemOf(const BenchFile& file) {
  MakeClasses();
  return FolderItemForWin32Path(Utf8FromWide(file.Path().c_str()));
}

void BM_GdiPlusDecodeAndLockBaseline(benchmark::State& state) {
  const std::wstring& path = BigPng().Path();
  for (auto _ : state) {
    GpBitmap* bitmap = nullptr;
    gdip::GdipCreateBitmapFromFileICM(path.c_str(), &bitmap);
    Gdiplus::GpRect rect(0, 0, kSide, kSide);
    Gdiplus::BitmapData data = {};
    gdip::GdipBitmapLockBits(bitmap, &rect, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &data);
    benchmark::DoNotOptimize(static_cast<const uint8_t*>(data.Scan0)[kSide * 4 - 1]);
    gdip::GdipBitmapUnlockBits(bitmap, &data);
    gdip::GdipDisposeImage(bitmap);
  }
}
BENCHMARK(BM_GdiPlusDecodeAndLockBaseline)->Unit(benchmark::kMillisecond);

void BM_OpenImageOf4096SquarePng(benchmark::State& state) {
  RuntimeObject* item = ItemOf(BigPng());
  for (auto _ : state) {
    RuntimeObject* picture = FolderItemOpenImage(item);
    if (!picture) return state.SkipWithError("the PNG did not open");
    RuntimeUnlockObject(picture);
  }
  RuntimeUnlockObject(item);
}
BENCHMARK(BM_OpenImageOf4096SquarePng)->Unit(benchmark::kMillisecond);

int CALLBACK IgnoreRecord(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM data) {
  *reinterpret_cast<uint32_t*>(data) += record->iType;
  return 1;
}

void BM_EnumerateMetafileBaseline(benchmark::State& state) {
  const std::wstring& path = BigMetafile().Path();
  for (auto _ : state) {
    HENHMETAFILE metafile = GetEnhMetaFileW(path.c_str());
    ENHMETAHEADER header = {};
    GetEnhMetaFileHeader(metafile, sizeof header, &header);
    RECT bounds = {header.rclBounds.left, header.rclBounds.top, header.rclBounds.right, header.rclBounds.bottom};
    uint32_t sum = 0;
    HDC screen = GetDC(nullptr);
    EnumEnhMetaFile(screen, metafile, IgnoreRecord, &sum, &bounds);
    ReleaseDC(nullptr, screen);
    benchmark::DoNotOptimize(sum);
    DeleteEnhMetaFile(metafile);
  }
}
BENCHMARK(BM_EnumerateMetafileBaseline)->Unit(benchmark::kMillisecond);

// The shapes are made and, when the picture goes, dropped.
void BM_ImportMetafileOf10000Shapes(benchmark::State& state) {
  RuntimeObject* item = ItemOf(BigMetafile());
  for (auto _ : state) {
    RuntimeObject* picture = FolderItemOpenVectorImage(item);
    if (!picture || Group2DItemCount(PictureFieldsOf(picture)->objects) != kShapes)
      return state.SkipWithError("the metafile did not import");
    RuntimeUnlockObject(picture);
  }
  RuntimeUnlockObject(item);
}
BENCHMARK(BM_ImportMetafileOf10000Shapes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
