#include <benchmark/benchmark.h>
#include <windows.h>

#include "app/dialogs/MessageDialog.h"
#include "app/dialogs/MessageDialogPane.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/surfaces/DrawableBitmap.h"

// Laying out a message dialog with a long message and explanation, wrapped,
// through a port, against measuring the same texts with DrawTextW directly
// (the widths, the three captions and the two wrapped heights).
namespace {

const wchar_t kMessage[] =
    L"The document \"Quarterly report\" could not be saved because the disk is full or the folder "
    L"is read-only. Choose another folder or free some space, then try again.";
const wchar_t kExplanation[] =
    L"Unsaved changes stay in the open window until you close it. Closing it without saving loses "
    L"every change made since the last time it was saved, including the new charts and notes.";

MORVstring Text(const wchar_t* text) {
  MORVstring result;
  result.AssignUtf16(reinterpret_cast<const uint16_t*>(text), static_cast<uint32_t>(wcslen(text)));
  return result;
}

void BM_DrawTextMeasuresBaseline(benchmark::State& state) {
  NONCLIENTMETRICSW metrics = {};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  HFONT message = CreateFontIndirectW(&metrics.lfMessageFont);
  HFONT small = CreateFontIndirectW(&metrics.lfStatusFont);
  HDC dc = CreateCompatibleDC(nullptr);
  auto measure = [dc](HFONT font, const wchar_t* text, int32_t wrap, UINT flags) {
    RECT area = {0, 0, wrap, 0};
    SelectObject(dc, font);
    DrawTextW(dc, text, -1, &area, DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS | flags);
    return area;
  };
  for (auto _ : state) {
    benchmark::DoNotOptimize(measure(message, kMessage, 0, 0));
    benchmark::DoNotOptimize(measure(message, kExplanation, 0, 0));
    for (const wchar_t* caption : {L"Save", L"Cancel", L"Don't Save"})
      benchmark::DoNotOptimize(measure(message, caption, 0, 0));
    benchmark::DoNotOptimize(measure(message, kMessage, 444, DT_WORDBREAK));
    benchmark::DoNotOptimize(measure(small, kExplanation, 444, DT_WORDBREAK));
  }
  DeleteDC(dc);
  DeleteObject(message);
  DeleteObject(small);
}
BENCHMARK(BM_DrawTextMeasuresBaseline);

void BM_MessageDialogLayout(benchmark::State& state) {
  MessageDialog dialog;
  MessageDialogInit(&dialog);
  dialog.message = Text(kMessage);
  dialog.explanation = Text(kExplanation);
  dialog.actionCaption = MORVstring("Save", kEncodingASCII);
  dialog.cancelCaption = MORVstring("Cancel", kEncodingASCII);
  dialog.alternateCaption = MORVstring("Don't Save", kEncodingASCII);
  dialog.cancelVisible = dialog.alternateVisible = 1;
  DrawableBitmap surface(32, PackPoint(0, 0), PackPoint(8, 8));
  GraphicsPort* port = surface.NewGraphicsPort();
  for (auto _ : state) benchmark::DoNotOptimize(MeasureMessageDialog(port, &dialog, 1024));
  port->Release();
  MessageDialogReleaseFields(&dialog);
}
BENCHMARK(BM_MessageDialogLayout);

}  // namespace
