#include <benchmark/benchmark.h>
#include <windows.h>

#include <cstring>
#include <memory>
#include <string>

#include "core/objects/RuntimeClass.h"
#include "graphics/drawing/GraphicsObject.h"
#include "graphics/pictures/Picture.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/printing/PrinterPane.h"
#include "graphics/printing/PrinterSetup.h"
#include "graphics/printing/SetupStringText.h"

// Printing as compiled code drives it: small fills through a printer
// Graphics, whose exports ask on every call whether the job was cancelled,
// against the same fills through a picture's Graphics; and reading a setup
// string that holds both dialogs' data, through the reader and through the
// PrinterSetup export, against finding its CR LFs with memchr.
namespace {

RuntimeClass* MakeClass(const char* name, uint32_t fieldBytes, ObjectHook destructor) {
  RuntimeClass* cls = RuntimeNewClass(nullptr, 0, 0, 0, 0, 0, 0);
  cls->name = name;
  cls->size = sizeof(RuntimeObject) + fieldBytes;
  cls->destructor = destructor;
  return cls;
}

void EnsureClasses() {
  static bool made = [] {
    MakeClass("Picture", sizeof(PictureFields), RuntimePictureDestructor);
    MakeClass("Graphics", sizeof(GraphicsFields), RuntimeGraphicsDestructor);
    MakeClass("PrinterSetup", sizeof(PrinterSetupFields), PrinterSetupDestructor)->initializer =
        PrinterSetupConstructor;
    return true;
  }();
  (void)made;
}

struct Unlocker {
  void operator()(RuntimeObject* object) const { RuntimeUnlockObject(object); }
};
using Ref = std::unique_ptr<RuntimeObject, Unlocker>;

constexpr int32_t kSide = 512;
constexpr int kFills = 100000;

void FillRects(benchmark::State& state, RuntimeObject* graphics) {
  for (auto _ : state)
    for (int i = 0; i < kFills; ++i) RuntimeGraphicsFillRect(graphics, i % 500, i % 400, 8, 8);
  GdiFlush();
}

void BM_PictureFillRectBaseline(benchmark::State& state) {
  EnsureClasses();
  Ref picture(newPicture(kSide, kSide, 32));
  Ref graphics(pictureGraphicsGetter(picture.get()));
  FillRects(state, graphics.get());
}
BENCHMARK(BM_PictureFillRectBaseline)->Unit(benchmark::kMillisecond);

// A printer page over a memory DC: the pane of a job, without the job.
void BM_PrinterFillRect(benchmark::State& state) {
  EnsureClasses();
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, kSide, kSide);
  ReleaseDC(nullptr, screen);
  HGDIOBJ previous = SelectObject(dc, bitmap);
  {
    Ref graphics(ClassRefNewObject(GraphicsClassRef()));
    auto* page = new PrinterPane(Rect16{0, 0, kSide, kSide}, dc, nullptr, nullptr);
    GraphicsPort* port = page->NewGraphicsPort();
    port->SetPrinter(true);
    port->SetOwnsSurface(true);
    GraphicsFieldsOf(graphics.get())->port = port;
    FillRects(state, graphics.get());
  }
  SelectObject(dc, previous);
  DeleteObject(bitmap);
  DeleteDC(dc);
}
BENCHMARK(BM_PrinterFillRect)->Unit(benchmark::kMillisecond);

std::string Line(const std::string& key, const std::string& value) { return key + "=" + value + "\r\n"; }

std::string DevMode(const char* device, const std::string& extra) {
  DEVMODEA mode = {};
  std::strncpy(reinterpret_cast<char*>(mode.dmDeviceName), device, sizeof mode.dmDeviceName - 1);
  mode.dmSize = sizeof mode;
  mode.dmDriverExtra = static_cast<WORD>(extra.size());
  mode.dmFields = DM_ORIENTATION | DM_PRINTQUALITY | DM_YRESOLUTION;
  mode.dmPrintQuality = mode.dmYResolution = 300;
  return std::string(reinterpret_cast<const char*>(&mode), sizeof mode) + extra;
}

// What a PrinterSetup writes after both dialogs: every line of the text.
std::string BothDialogsText() {
  std::string names = Line("DriverName", "winspool") + Line("DeviceName", "QVPDF") + Line("OutputName", "CUPS:QVPDF");
  std::string page = DevMode("QVPDF", std::string(64, 'x')), print = DevMode("QVPDF", std::string(64, 'y'));
  std::string text = Line("DoNotAlterThis", "SetupString.2");
  for (const char* key : {"ActualHorizontalResolution", "ActualVerticalResolution", "MaxHorizontalResolution",
                          "MaxVerticalResolution"})
    text += Line(key, "300");
  for (const char* key : {"MarginLeft", "MarginRight", "MarginTop", "MarginBottom", "MinMarginLeft",
                          "MinMarginRight", "MinMarginTop", "MinMarginBottom"})
    text += Line(key, "2540");
  text += Line("PageSetupFlags", "10") + Line("DevModeStructureSizePS", std::to_string(page.size())) +
          Line("DevModeStructurePS", page) + names;
  text += Line("PrintSetupFlags", "2") + Line("FromPage", "2") + Line("ToPage", "5") + Line("MinPage", "0") +
          Line("MaxPage", "65535") + names;
  return text + Line("DevModeStructureSizePD", std::to_string(print.size())) + Line("DevModeStructurePD", print);
}

constexpr int kReads = 100000;

void BM_FindLineEndsBaseline(benchmark::State& state) {
  std::string text = BothDialogsText();
  for (auto _ : state)
    for (int i = 0; i < kReads; ++i) {
      const char* at = text.data();
      const char* end = at + text.size();
      int lines = 0;
      while (const void* cr = std::memchr(at, '\r', end - at)) {
        at = static_cast<const char*>(cr) + 1;
        lines += at < end && *at == '\n';
      }
      benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_FindLineEndsBaseline)->Unit(benchmark::kMillisecond);

void BM_ReadSetupString(benchmark::State& state) {
  std::string text = BothDialogsText();
  for (auto _ : state)
    for (int i = 0; i < kReads; ++i) {
      SetupStringValues values;
      benchmark::DoNotOptimize(ReadSetupString(reinterpret_cast<const uint8_t*>(text.data()), text.size(), &values));
    }
}
BENCHMARK(BM_ReadSetupString)->Unit(benchmark::kMillisecond);

// The same text through the export: blocks made and freed on every read.
void BM_SetSetupStringExport(benchmark::State& state) {
  EnsureClasses();
  std::string bytes = BothDialogsText();
  MORVstring text = MORVstring::FromBytes(bytes.data(), static_cast<uint32_t>(bytes.size()), 0xFFFF);
  Ref setup(ClassRefNewObject(PrinterSetupClassRef()));
  for (auto _ : state)
    for (int i = 0; i < kReads; ++i) printerSetupStringSetter(setup.get(), 0, text.Record());
}
BENCHMARK(BM_SetSetupStringExport)->Unit(benchmark::kMillisecond);

}  // namespace
