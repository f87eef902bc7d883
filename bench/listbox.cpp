#include <benchmark/benchmark.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/screens/Screens.h"
#include "app/views/WindowAccessors.h"
#include "app/views/WindowFields.h"
#include "app/views/WindowObject.h"
#include "app/windows/WindowClasses.h"
#include "controls/control/Control.h"
#include "graphics/drawing/GraphicsObject.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/surfaces/Drawable.h"
#include "listbox/object/ListboxExports.h"
#include "listbox/object/ListboxFields.h"
#include "listbox/pane/ListBoxPane.h"
#include "strings/classic/StringDerivations.h"
#include "strings/functions/ClassicStringArrays.h"
#include "strings/functions/ClassicStringFunctions.h"
#include "control_support.h"

QV_EXPORT void listInvalidateCell(RuntimeObject* list, int32_t row, int32_t column);

// A list box's row store and its text reader on 10,000 rows: appending rows
// one by one against appending the same Strings to a vector (10,000 and
// 100,000 of them), reading 10,000 lines of 5 fields as the list's text
// against Split of the same text at its line ends, and reading every cell
// back as one text against appending the same Strings' bytes to one buffer,
// sorting 10,000 rows by their text against std::sort of the same Strings
// with the same comparison, and closing a folder of 5,000 children, each a
// removal of its own, against emptying a list of 5,000 rows. The window
// stays hidden. Then a view of 40 rows painted into a 32-bit surface: after
// a scroll by one row, which moves the kept image and draws the row scrolled
// in, against a paint of the same view forced to draw every cell.
namespace {

constexpr int32_t kRows = 10000, kFields = 5;

RuntimeObject* gList;

void Layout(RuntimeObject* window) { WindowFieldsOf(window)->bounds = MakeRect16(50, 50, 350, 450); }

RuntimeClass* gListClass;

void AddList(RuntimeObject* window) {
  gList = RuntimeNewObject(gListClass);
  ControlFields* fields = ControlFieldsOf(gList);
  fields->bounds = MakeRect16(0, 0, 300, 400);
  fields->visible = fields->enabled = 1;
  listColumnCountSetter(gList, 0, kFields);
  listDefaultRowHeightSetter(gList, 0, 16);
  WindowAddControl(window, MORVstring("List", kEncodingASCII).Record(), gList);
}

RuntimeClass* ListClasses() {
  static RuntimeClass* window = [] {
    RegisterWindowClasses();
    constexpr uint32_t header = sizeof(RuntimeObject);
    MakeBenchClass("Screen", nullptr, {}, header + sizeof(ScreenFields));
    MakeBenchGraphicsClass();
    RuntimeClass* base = MakeBenchWindowBase();
    RuntimeClass* control = MakeBenchControlBase();
    RuntimeClass* rect = MakeBenchClass("RectControl", control, {"MouseMove", "KeyDown"}, control->size);
    gListClass = MakeBenchClass("Listbox", rect, {"Change"}, control->size + sizeof(ListboxFields));
    gListClass->initializer = listboxConstructor;
    gListClass->destructor = listboxDestructor;
    SetBenchHandler(gListClass, "CreatePane", reinterpret_cast<void*>(ListboxCreatePane));
    return MakeBenchWindowClass(base, Layout, AddList);
  }();
  return window;
}

struct OpenList {
  OpenList() {
    window = RuntimeNewObject(ListClasses());
    RuntimeCreateWindow(window);
    WindowDefaultConstructor(window);
  }
  ~OpenList() {
    RuntimeCloseWindow(window);
    RuntimeUnlockObject(gList);
    RuntimeUnlockObject(window);
  }
  RuntimeObject* window;
};

std::vector<MORVstring> RowTexts() {
  std::vector<MORVstring> rows;
  for (int32_t i = 0; i < kRows; ++i) rows.push_back(MORVstring(("row " + std::to_string(i)).c_str(), kEncodingUTF8));
  return rows;
}

// kRows lines of kFields Tab-separated fields, CR LF between lines.
MORVstring ListText() {
  std::string text;
  for (int32_t r = 0; r < kRows; ++r) {
    if (r) text += "\r\n";
    for (int32_t f = 0; f < kFields; ++f) text += (f ? "\t" : "") + std::string("cell") + std::to_string(r % 97);
  }
  return MORVstring(text.c_str(), kEncodingUTF8);
}

// The rows' Strings pushed on a vector, passes times over.
void FillAVector(benchmark::State& state, int32_t passes) {
  std::vector<MORVstring> texts = RowTexts();
  for (auto _ : state) {
    std::vector<MORVstring> rows;
    for (int32_t pass = 0; pass < passes; ++pass)
      for (const MORVstring& text : texts) rows.push_back(text);
    benchmark::DoNotOptimize(rows.data());
  }
}

// The rows added to the open list, passes times over, then emptied untimed.
void AddRows(benchmark::State& state, int32_t passes) {
  OpenList open;
  std::vector<MORVstring> texts = RowTexts();
  for (auto _ : state) {
    for (int32_t pass = 0; pass < passes; ++pass)
      for (const MORVstring& text : texts) RuntimeListAddRow(gList, text.Record());
    state.PauseTiming();
    RuntimeListEmpty(gList);
    state.ResumeTiming();
  }
}

void BM_FillAVectorOfTheRowsBaseline(benchmark::State& state) { FillAVector(state, 1); }
BENCHMARK(BM_FillAVectorOfTheRowsBaseline)->Unit(benchmark::kMillisecond);

void BM_AddTenThousandRows(benchmark::State& state) { AddRows(state, 1); }
BENCHMARK(BM_AddTenThousandRows)->Unit(benchmark::kMillisecond);

// Ten times the rows against ten times the pushes: what each row costs stays
// the same however many there are, so the two ratios match.
void BM_FillAVectorOfTenTimesTheRowsBaseline(benchmark::State& state) { FillAVector(state, 10); }
BENCHMARK(BM_FillAVectorOfTenTimesTheRowsBaseline)->Unit(benchmark::kMillisecond);

void BM_AddHundredThousandRows(benchmark::State& state) { AddRows(state, 10); }
BENCHMARK(BM_AddHundredThousandRows)->Unit(benchmark::kMillisecond);

void BM_SplitTheListTextBaseline(benchmark::State& state) {
  MORVstring text = ListText(), lineEnd("\r\n", kEncodingASCII);
  for (auto _ : state) {
    ArrayObject* lines = StringSplit(text.Record(), lineEnd.Record());
    benchmark::DoNotOptimize(lines);
    RuntimeUnlockObject(&lines->header);
  }
}
BENCHMARK(BM_SplitTheListTextBaseline)->Unit(benchmark::kMillisecond);

void BM_SetTheListText(benchmark::State& state) {
  OpenList open;
  MORVstring text = ListText();
  for (auto _ : state) listSetCell(gList, -1, -1, text.Record());
}
BENCHMARK(BM_SetTheListText)->Unit(benchmark::kMillisecond);

// The same cells' bytes appended to one buffer, made a String once.
void BM_ConcatenateTheCellsBaseline(benchmark::State& state) {
  std::vector<MORVstring> cells;
  for (int32_t r = 0; r < kRows; ++r)
    for (int32_t f = 0; f < kFields; ++f)
      cells.push_back(MORVstring(("cell" + std::to_string(r % 97)).c_str(), kEncodingUTF8));
  for (auto _ : state) {
    std::string bytes;
    for (int32_t i = 0; i < kRows * kFields; ++i) {
      if (i % kFields) bytes += '\t';
      else if (i) bytes += "\r\n";
      bytes.append(reinterpret_cast<const char*>(cells[i].DataPtr()), cells[i].ByteLength());
    }
    MORVstring all = MORVstring::FromBytes(bytes.data(), static_cast<uint32_t>(bytes.size()), kEncodingUTF8);
    benchmark::DoNotOptimize(all.Record());
  }
}
BENCHMARK(BM_ConcatenateTheCellsBaseline)->Unit(benchmark::kMillisecond);

void BM_GetEveryCell(benchmark::State& state) {
  OpenList open;
  MORVstring text = ListText();
  listSetCell(gList, -1, -1, text.Record());
  for (auto _ : state) {
    MORVstring all = MORVstring::Adopt(listGetCell(gList, -1, -1));
    benchmark::DoNotOptimize(all.Record());
  }
}
BENCHMARK(BM_GetEveryCell)->Unit(benchmark::kMillisecond);

// The rows in an order far from sorted, one line each.
std::vector<MORVstring> ShuffledTexts() {
  std::vector<MORVstring> rows;
  for (int32_t i = 0; i < kRows; ++i)
    rows.push_back(MORVstring(("Row " + std::to_string(i * 7919 % kRows)).c_str(), kEncodingUTF8));
  return rows;
}

MORVstring Lines(const std::vector<MORVstring>& rows) {
  std::string text;
  for (const MORVstring& row : rows) {
    if (!text.empty()) text += "\r\n";
    text.append(reinterpret_cast<const char*>(row.DataPtr()), row.ByteLength());
  }
  return MORVstring(text.c_str(), kEncodingUTF8);
}

void BM_SortTheStringsBaseline(benchmark::State& state) {
  std::vector<MORVstring> texts = ShuffledTexts();
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<MORVstring> rows = texts;
    state.ResumeTiming();
    std::sort(rows.begin(), rows.end(), [](const MORVstring& a, const MORVstring& b) {
      return RuntimeStringCompare(a.Record(), b.Record()) < 0;
    });
    benchmark::DoNotOptimize(rows.data());
  }
}
BENCHMARK(BM_SortTheStringsBaseline)->Unit(benchmark::kMillisecond);

void BM_SortTenThousandRows(benchmark::State& state) {
  OpenList open;
  MORVstring text = Lines(ShuffledTexts());
  listSortedColumnSetter(gList, 0, 0);
  for (auto _ : state) {
    state.PauseTiming();
    listSetCell(gList, -1, -1, text.Record());
    state.ResumeTiming();
    RuntimeListResort(gList);
  }
}
BENCHMARK(BM_SortTenThousandRows)->Unit(benchmark::kMillisecond);

constexpr int32_t kChildren = 5000;

void BM_EmptyFiveThousandRowsBaseline(benchmark::State& state) {
  OpenList open;
  std::vector<MORVstring> texts = RowTexts();
  for (auto _ : state) {
    state.PauseTiming();
    for (int32_t i = 0; i < kChildren; ++i) RuntimeListAddRow(gList, texts[i].Record());
    state.ResumeTiming();
    RuntimeListEmpty(gList);
  }
}
BENCHMARK(BM_EmptyFiveThousandRowsBaseline)->Unit(benchmark::kMillisecond);

void BM_CollapseAFolderOfFiveThousandChildren(benchmark::State& state) {
  OpenList open;
  listHierarchicalSetter(gList, 0, 1);
  std::vector<MORVstring> texts = RowTexts();
  MORVstring folder("folder", kEncodingASCII);
  for (auto _ : state) {
    state.PauseTiming();
    RuntimeListEmpty(gList);
    RuntimeListAddParent(gList, folder.Record());
    listSetExpanded(gList, 0, 1);
    for (int32_t i = 0; i < kChildren; ++i) RuntimeListInsertRow(gList, i + 1, texts[i].Record(), 1);
    state.ResumeTiming();
    listSetExpanded(gList, 0, 0);
  }
}
BENCHMARK(BM_CollapseAFolderOfFiveThousandChildren)->Unit(benchmark::kMillisecond);

constexpr int32_t kShownRows = 40, kRowHeight = 16;

// The list made 40 rows high, filled, painted once into a surface of its own.
struct PaintedList : OpenList {
  PaintedList() {
    listSetCell(gList, -1, -1, ListText().Record());
    pane = ListboxPaneOf(gList);
    Rect16 list{};
    pane->SetBounds(MakeRect16(0, 0, kShownRows * kRowHeight, 400), false);
    pane->GetListRect(&list);
    pane->SetBounds(MakeRect16(0, 0, 2 * kShownRows * kRowHeight - list.Height(), 400), false);
    surface = NewDrawableBitmap(32, 400, 2 * kShownRows * kRowHeight);
    port = surface->NewGraphicsPort();
    pane->Paint(port, nullptr, 0);
    pane->Painter().Counts() = {};
  }
  ~PaintedList() {
    port->Release();
    surface->DropUse();
  }
  // Cells drawn per paint, to show what each case draws.
  void Report(benchmark::State& state) {
    state.counters["cells"] = pane->Painter().Counts().cells / static_cast<double>(state.iterations());
  }
  ListBoxPane* pane;
  Drawable* surface;
  GraphicsPort* port;
};

void BM_FullRepaintOfFortyRowsBaseline(benchmark::State& state) {
  PaintedList list;
  for (auto _ : state) {
    listInvalidateCell(gList, -1, -1);
    list.pane->Paint(list.port, nullptr, 0);
  }
  list.Report(state);
}
BENCHMARK(BM_FullRepaintOfFortyRowsBaseline)->Unit(benchmark::kMicrosecond);

void BM_RepaintAfterAOneRowScroll(benchmark::State& state) {
  PaintedList list;
  int32_t step = 1;
  for (auto _ : state) {
    int32_t top = list.pane->ScrollPosition();
    if (top + step < 0 || top + step > kRows - kShownRows) step = -step;
    list.pane->SetScrollPosition(top + step);
    list.pane->Paint(list.port, nullptr, 0);
  }
  list.Report(state);
}
BENCHMARK(BM_RepaintAfterAOneRowScroll)->Unit(benchmark::kMicrosecond);

}  // namespace
