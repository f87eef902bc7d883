#include <benchmark/benchmark.h>
#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>
#undef interface

#include <string>

#include "app/dragdrop/ClipboardObject.h"
#include "app/dragdrop/ForeignData.h"

// One megabyte of text set, closed and read back through the Clipboard
// exports (UTF-8 to UTF-16 and ANSI, and back) against SetClipboardData and
// GetClipboardData of the same UTF-16 bytes; and the paths of a 1,000-file
// dropped-files block read by the bounds-checked parser against a bare
// DragQueryFileW loop over the same block.
namespace {

constexpr size_t kTextBytes = 1 << 20;
constexpr int kFiles = 1000;

RuntimeClass* ClipboardClass() {
  static RuntimeClass* made = [] {
    RuntimeClass* cls = RuntimeNewClass(nullptr, 0, 0, 0, 0, 0, 0);
    cls->name = "Clipboard";
    cls->size = sizeof(RuntimeObject) + sizeof(ClipboardFields);
    cls->initializer = ClipboardInitializer;
    cls->finalizer = ClipboardFinalizer;
    return cls;
  }();
  return made;
}

std::string SampleText() {
  std::string text;
  while (text.size() < kTextBytes) text += "Die Gr\xC3\xBC\xC3\x9F" "e des Caf\xC3\xA9s, line ";
  return text;
}

void BM_RawClipboardTextBaseline(benchmark::State& state) {
  std::wstring wide(kTextBytes, L'x');
  for (auto _ : state) {
    OpenClipboard(nullptr);
    EmptyClipboard();
    size_t bytes = (wide.size() + 1) * 2;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
    memcpy(GlobalLock(block), wide.c_str(), bytes);
    GlobalUnlock(block);
    SetClipboardData(CF_UNICODETEXT, block);
    CloseClipboard();
    OpenClipboard(nullptr);
    HANDLE back = GetClipboardData(CF_UNICODETEXT);
    std::wstring read(static_cast<const wchar_t*>(GlobalLock(back)));
    GlobalUnlock(back);
    CloseClipboard();
    benchmark::DoNotOptimize(read.size());
  }
}
BENCHMARK(BM_RawClipboardTextBaseline)->Unit(benchmark::kMillisecond);

void BM_ClipboardText(benchmark::State& state) {
  std::string sample = SampleText();
  MORVstring text = MORVstring::FromBytes(sample.data(), static_cast<uint32_t>(sample.size()), kEncodingUTF8);
  for (auto _ : state) {
    RuntimeObject* writer = RuntimeNewObject(ClipboardClass());
    clipboardSetText(writer, text.Record());
    RuntimeUnlockObject(writer);
    RuntimeObject* reader = RuntimeNewObject(ClipboardClass());
    MORVstring read = MORVstring::Adopt(clipboardTextGetter(reader));
    RuntimeUnlockObject(reader);
    benchmark::DoNotOptimize(read.ByteLength());
  }
}
BENCHMARK(BM_ClipboardText)->Unit(benchmark::kMillisecond);

HGLOBAL DroppedFilesBlock() {
  std::wstring list;
  for (int i = 0; i < kFiles; ++i) list += L"C:\\users\\someone\\documents\\file " + std::to_wstring(i) + L".txt" + L'\0';
  list += L'\0';
  DROPFILES header = {sizeof(DROPFILES), {0, 0}, FALSE, TRUE};
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof header + list.size() * 2);
  auto* bytes = static_cast<uint8_t*>(GlobalLock(block));
  memcpy(bytes, &header, sizeof header);
  memcpy(bytes + sizeof header, list.data(), list.size() * 2);
  GlobalUnlock(block);
  return block;
}

void BM_DragQueryFileLoopBaseline(benchmark::State& state) {
  HGLOBAL block = DroppedFilesBlock();
  wchar_t path[MAX_PATH];
  for (auto _ : state) {
    UINT count = DragQueryFileW(static_cast<HDROP>(block), 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) benchmark::DoNotOptimize(DragQueryFileW(static_cast<HDROP>(block), i, path, MAX_PATH));
  }
  GlobalFree(block);
}
BENCHMARK(BM_DragQueryFileLoopBaseline);

void BM_ParseDroppedFiles(benchmark::State& state) {
  HGLOBAL block = DroppedFilesBlock();
  for (auto _ : state) {
    const auto* bytes = static_cast<const uint8_t*>(GlobalLock(block));
    DroppedFiles files = ParseDroppedFiles(bytes, GlobalSize(block));
    GlobalUnlock(block);
    benchmark::DoNotOptimize(files.paths.size());
  }
  GlobalFree(block);
}
BENCHMARK(BM_ParseDroppedFiles);

}  // namespace
