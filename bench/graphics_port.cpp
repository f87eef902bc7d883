#include <benchmark/benchmark.h>
#include <windows.h>

#include "graphics/port/GraphicsPort.h"
#include "graphics/surfaces/Drawable.h"
#include "graphics/text/FontCache.h"

// Text and lines through a GDI port on a 512 x 512 DIB against the same GDI
// calls made directly.
namespace {

constexpr int64_t kCalls = 100000;
constexpr wchar_t kText[] = L"Hello, world";

// A 512 x 512 32-bit surface and a port on it, drawing black.
struct Canvas {
  Canvas() : surface(NewDrawableBitmap(32, 512, 512)), port(surface->NewGraphicsPort()) {
    port->SetTextFont(MORVstring("Arial", kEncodingASCII));
    port->SetTextSize(13);
  }
  ~Canvas() {
    port->Release();
    surface->DropUse();
  }
  HDC DC() const { return static_cast<HDC>(port->Handle(kHandleDC)); }
  Drawable* surface;
  GraphicsPort* port;
};

void BM_DrawTextOneFontBaseline(benchmark::State& state) {
  Canvas canvas;
  HDC dc = canvas.DC();
  HFONT font = CreateFontW(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Arial");
  HGDIOBJ previous = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  int32_t i = 0;
  for (auto _ : state) {
    RECT area = {(i * 7) % 400, (i * 13) % 480, 30000, 30000};
    DrawTextW(dc, kText, 12, &area, DT_NOPREFIX | DT_NOCLIP);
    ++i;
  }
  SelectObject(dc, previous);
  DeleteObject(font);
}
BENCHMARK(BM_DrawTextOneFontBaseline)->Iterations(kCalls);

// Each call switches between plain and bold. The two fonts stay alive as
// the controls showing them would keep them, so the cache makes each once
// and every switch is a look-up.
void BM_DrawStringAlternatingTwoStyles(benchmark::State& state) {
  Canvas canvas;
  MORVstring text("Hello, world", kEncodingASCII);
  TextStyle plain = PlainTextStyle("Arial", 13, kTextUnitDefault), bold = plain;
  bold.bold = 1;
  uint32_t madeBefore = FontsMadeByCache();
  HFONT keptPlain = AcquireFontHandle(&plain), keptBold = AcquireFontHandle(&bold);
  int32_t i = 0;
  for (auto _ : state) {
    canvas.port->SetStyleBits(i & 1 ? kStyleBold : 0);
    canvas.port->DrawString(text, (i * 7) % 400, 20 + (i * 13) % 480, 0);
    ++i;
  }
  uint32_t made = FontsMadeByCache() - madeBefore;
  state.counters["CreateFontW"] = made;
  if (made != 2) state.SkipWithError("the fonts were made more than once");
  ReleaseFontHandle(keptPlain);
  ReleaseFontHandle(keptBold);
}
BENCHMARK(BM_DrawStringAlternatingTwoStyles)->Iterations(kCalls);

void BM_MoveToLineToBaseline(benchmark::State& state) {
  Canvas canvas;
  HDC dc = canvas.DC();
  HPEN pen = CreatePen(PS_SOLID, 1, 0);
  HGDIOBJ previous = SelectObject(dc, pen);
  int32_t i = 0;
  for (auto _ : state) {
    int32_t x = (i * 7) % 500, y = (i * 13) % 500;
    MoveToEx(dc, x, y, nullptr);
    LineTo(dc, x + 6, y + 3);
    ++i;
  }
  SelectObject(dc, previous);
  DeleteObject(pen);
}
BENCHMARK(BM_MoveToLineToBaseline);

// The port makes its pen for each line, as every GDI port operation does.
void BM_PortLineTo(benchmark::State& state) {
  Canvas canvas;
  int32_t i = 0;
  for (auto _ : state) {
    int32_t x = (i * 7) % 500, y = (i * 13) % 500;
    canvas.port->MoveTo(x, y);
    canvas.port->LineTo(x + 5, y + 2);
    ++i;
  }
}
BENCHMARK(BM_PortLineTo);

}  // namespace
