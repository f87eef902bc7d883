#include <benchmark/benchmark.h>
#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>
#undef interface

#include <string>
#include <vector>

#include "app/dragdrop/DragItem.h"
#include "app/dragdrop/clipboard/ClipboardObject.h"
#include "app/dragdrop/droptarget/WindowDropTarget.h"
#include "app/dragdrop/foreign/ForeignData.h"
#include "app/windows/WindowClasses.h"
#include "app/windows/WindowPane.h"

// One megabyte of text set, closed and read back through the Clipboard
// exports (UTF-8 to UTF-16 and ANSI, and back) against SetClipboardData and
// GetClipboardData of the same UTF-16 bytes; and the paths of a 1,000-file
// dropped-files block read by the bounds-checked parser against a bare
// DragQueryFileW loop over the same block (and the same walk unchecked); and a window's DragOver per
// pointer move, a text drag over a window of 200 panes against one of a
// single pane.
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

// The parser's own work without its bounds: each path's place and length
// found with wcslen. DragQueryFileW walks the list from its start for every
// path asked, so the loop above grows with the square of the paths.
void BM_WalkTheFileListBaseline(benchmark::State& state) {
  HGLOBAL block = DroppedFilesBlock();
  for (auto _ : state) {
    const auto* bytes = static_cast<const uint8_t*>(GlobalLock(block));
    std::vector<DroppedPath> paths;
    uint32_t at = reinterpret_cast<const DROPFILES*>(bytes)->pFiles;
    while (size_t units = wcslen(reinterpret_cast<const wchar_t*>(bytes + at))) {
      paths.push_back({at, static_cast<uint32_t>(units)});
      at += static_cast<uint32_t>((units + 1) * sizeof(wchar_t));
    }
    GlobalUnlock(block);
    benchmark::DoNotOptimize(paths.size());
  }
  GlobalFree(block);
}
BENCHMARK(BM_WalkTheFileListBaseline);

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

RuntimeClass* DragItemClass() {
  static RuntimeClass* made = [] {
    RuntimeClass* cls = RuntimeNewClass(nullptr, 0, 0, 0, 0, 0, 0);
    cls->name = "DragItem";
    cls->size = sizeof(RuntimeObject) + sizeof(DragItemFields);
    cls->initializer = DragItemInitializer;
    cls->destructor = DragItemFinalizer;
    return cls;
  }();
  return made;
}

// The clipboard holding a text, as another program's data object.
IDataObject* TextOnTheClipboard() {
  OpenClipboard(nullptr);
  EmptyClipboard();
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 6);
  memcpy(GlobalLock(block), "hello", 6);
  GlobalUnlock(block);
  SetClipboardData(CF_TEXT, block);
  CloseClipboard();
  IDataObject* data = nullptr;
  OleGetClipboard(&data);
  return data;
}

// Panes of 18 x 18 in rows of 20; the first one, tried last, takes text and
// lies under the pointer.
void DragOverPanes(benchmark::State& state, int count) {
  RegisterWindowClasses();
  DragItemClass();
  WindowPane* window = new WindowPane(MORVstring("Bench", kEncodingASCII), 0, {}, PackPoint(100, 100),
                                      PackPoint(300, 500));
  for (int i = 0; i < count; ++i) {
    int16_t top = static_cast<int16_t>(i / 20 * 20), left = static_cast<int16_t>(i % 20 * 20);
    SubPane* pane = new SubPane(window, false, 0, MORVstring(), "", 0, 0, true, PackPoint(top, left),
                                PackPoint(top + 18, left + 18));
    if (i == 0) pane->AcceptDragType(MORVstring("TEXT", kEncodingASCII));
  }
  WindowDropTarget* target = new WindowDropTarget(window);
  IDataObject* data = TextOnTheClipboard();
  POINT point = {9, 9};
  ClientToScreen(window->Window(), &point);
  POINTL at = {point.x, point.y};
  DWORD effect = DROPEFFECT_COPY;
  target->DragEnter(data, 0, at, &effect);
  for (auto _ : state) {
    at.x ^= 1;
    effect = DROPEFFECT_COPY;
    target->DragOver(0, at, &effect);
    benchmark::DoNotOptimize(effect);
  }
  if (effect != DROPEFFECT_COPY) state.SkipWithError("the pane under the pointer refused the drag");
  target->DragLeave();
  target->Release();
  if (data) data->Release();
  window->Close();
}

void BM_DragOverOnePaneBaseline(benchmark::State& state) { DragOverPanes(state, 1); }
BENCHMARK(BM_DragOverOnePaneBaseline);

void BM_DragOver200Panes(benchmark::State& state) { DragOverPanes(state, 200); }
BENCHMARK(BM_DragOver200Panes);

}  // namespace
