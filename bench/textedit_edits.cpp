#include <benchmark/benchmark.h>
#include <windows.h>

#include <string>

#include "app/screens/Screens.h"
#include "app/views/WindowAccessors.h"
#include "app/views/WindowFields.h"
#include "app/views/WindowObject.h"
#include "app/windows/WindowClasses.h"
#include "controls/control/Control.h"
#include "controls/control/ControlFields.h"
#include "graphics/drawing/GraphicsObject.h"
#include "textedit/editcontrols/EditControls.h"
#include "textedit/editcontrols/EditFields.h"
#include "textedit/panes/RichEditLibrary.h"
#include "textedit/panes/RichEditPane.h"
#include "control_support.h"
#include "richedit_support.h"

// The edit controls' two heavy roads, in a hidden window:
// - the style data of a styled text area of 10,000 characters (in lines of
//   eight words, bold every other ten), read with TextStyleData and given
//   back with SetTextAndStyle, against reading the same control's text and
//   against the control's own RTF streamed out of and into memory; the same
//   at 100,000 characters, against the same streams of that text;
// - 1,000 characters typed as WM_CHAR into an edit field of 1,000 characters
//   through its KeyDown handler, the listener's TextWillChange and a mask,
//   against the same characters typed into a RichEdit of the same class and
//   font without a listener. Each round first sets the 1,000 characters
//   again, in both cases.
namespace {

constexpr int kStyledCharacters = 10000, kLongStyledCharacters = 100000, kFieldCharacters = 1000, kTyped = 1000;

uint8_t KeyDownTakesNothing(RuntimeObject*, StringRecord*) { return 0; }

enum class Kind { kStyledArea, kMaskedField };
Kind gKind;
RuntimeClass* gEditClass;
RuntimeObject* gEdit;

void Layout(RuntimeObject* window) { WindowFieldsOf(window)->bounds = MakeRect16(50, 50, 450, 650); }

void CreateControls(RuntimeObject* window) {
  gEdit = RuntimeNewObject(gEditClass);
  ControlFields* fields = ControlFieldsOf(gEdit);
  fields->bounds = MakeRect16(10, 10, 390, 590);
  fields->visible = fields->enabled = 1;
  EditFields* own = EditFieldsOf(gEdit);
  own->lineSpacing = 1.0;
  own->styled = own->multiLine = gKind == Kind::kStyledArea;
  WindowAddControl(window, MORVstring("Edit", kEncodingASCII).Record(), gEdit);
}

RuntimeClass* EditClasses() {
  static RuntimeClass* window = [] {
    RegisterWindowClasses();
    constexpr uint32_t header = sizeof(RuntimeObject);
    MakeBenchClass("Screen", nullptr, {}, header + sizeof(ScreenFields));
    MakeBenchGraphicsClass();
    RuntimeClass* base = MakeBenchWindowBase();
    RuntimeClass* control = MakeBenchControlBase();
    RuntimeClass* rect = MakeBenchClass("RectControl", control, {"KeyDown", "KeyUp"}, control->size);
    RuntimeClass* edit = MakeBenchClass("EditField", rect,
                                        {"GotFocus", "LostFocus", "MouseDown", "MouseUp", "SelChange", "TextChange",
                                         "EnableMenuItems", "ValidationError"},
                                        control->size + sizeof(EditFields));
    edit->destructor = RuntimeEditDestructor;
    SetBenchHandler(edit, "CreatePane", reinterpret_cast<void*>(EditCreatePane));
    gEditClass = MakeBenchClass("BenchField", edit, {}, edit->size);
    SetBenchHandler(gEditClass, "KeyDown", reinterpret_cast<void*>(KeyDownTakesNothing));
    return MakeBenchWindowClass(base, Layout, CreateControls);
  }();
  return window;
}

struct OpenEdit {
  explicit OpenEdit(Kind kind) {
    gKind = kind;
    window = RuntimeNewObject(EditClasses());
    RuntimeCreateWindow(window);
    WindowDefaultConstructor(window);
    pane = EditPaneOf(gEdit);
  }
  ~OpenEdit() {
    RuntimeCloseWindow(window);
    RuntimeUnlockObject(gEdit);
    RuntimeUnlockObject(window);
  }
  RuntimeObject* window;
  RichEditPane* pane;
};

MORVstring Letters(int count) { return MORVstring(std::string(count, 'a').c_str(), kEncodingUTF8); }

// Ten-letter words, a line end after every eighth.
MORVstring Lines(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += i % 80 == 79 ? '\r' : i % 10 == 9 ? ' ' : 'a';
  return MORVstring(text.c_str(), kEncodingUTF8);
}

// A styled area of so many characters in lines of eight words, bold every
// other ten characters.
struct StyledArea : OpenEdit {
  explicit StyledArea(int characters) : OpenEdit(Kind::kStyledArea) {
    editTextSetter(gEdit, 0, Lines(characters).Record());
    for (int at = 0; at < characters; at += 20) {
      pane->SetSelection(at, at + 10);
      pane->SetSelBold(true);
    }
  }
};

void BM_GetText10000Baseline(benchmark::State& state) {
  StyledArea area(kStyledCharacters);
  for (auto _ : state) RuntimeUnlockString(editTextGetter(gEdit));
}
BENCHMARK(BM_GetText10000Baseline)->UseRealTime()->Unit(benchmark::kMillisecond);

void StreamOutBaseline(benchmark::State& state, int characters) {
  StyledArea area(characters);
  for (auto _ : state) benchmark::DoNotOptimize(StreamOutRtf(area.pane->Window()));
}

void BM_StreamOutRtf10000Baseline(benchmark::State& state) { StreamOutBaseline(state, kStyledCharacters); }
BENCHMARK(BM_StreamOutRtf10000Baseline)->UseRealTime()->Unit(benchmark::kMillisecond);

void ReadStyleData(benchmark::State& state, int characters) {
  StyledArea area(characters);
  for (auto _ : state) RuntimeUnlockString(editTextStyleDataGetter(gEdit));
}

void BM_TextStyleData10000(benchmark::State& state) { ReadStyleData(state, kStyledCharacters); }
BENCHMARK(BM_TextStyleData10000)->UseRealTime()->Unit(benchmark::kMillisecond);

// The control's own stream grows faster than its text under Wine.
void BM_StreamOutRtf100000Baseline(benchmark::State& state) { StreamOutBaseline(state, kLongStyledCharacters); }
BENCHMARK(BM_StreamOutRtf100000Baseline)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_TextStyleData100000(benchmark::State& state) { ReadStyleData(state, kLongStyledCharacters); }
BENCHMARK(BM_TextStyleData100000)->UseRealTime()->Unit(benchmark::kMillisecond);

void StreamInBaseline(benchmark::State& state, int characters) {
  StyledArea area(characters);
  std::string rtf = StreamOutRtf(area.pane->Window());
  for (auto _ : state) StreamInRtf(area.pane->Window(), rtf);
}

void BM_StreamInRtf10000Baseline(benchmark::State& state) { StreamInBaseline(state, kStyledCharacters); }
BENCHMARK(BM_StreamInRtf10000Baseline)->UseRealTime()->Unit(benchmark::kMillisecond);

void WriteTextAndStyle(benchmark::State& state, int characters) {
  StyledArea area(characters);
  MORVstring text = MORVstring::Adopt(editTextGetter(gEdit));
  MORVstring data = MORVstring::Adopt(editTextStyleDataGetter(gEdit));
  for (auto _ : state) editSetTextAndStyle(gEdit, text.Record(), data.Record());
}

void BM_SetTextAndStyle10000(benchmark::State& state) { WriteTextAndStyle(state, kStyledCharacters); }
BENCHMARK(BM_SetTextAndStyle10000)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_StreamInRtf100000Baseline(benchmark::State& state) { StreamInBaseline(state, kLongStyledCharacters); }
BENCHMARK(BM_StreamInRtf100000Baseline)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_SetTextAndStyle100000(benchmark::State& state) { WriteTextAndStyle(state, kLongStyledCharacters); }
BENCHMARK(BM_SetTextAndStyle100000)->UseRealTime()->Unit(benchmark::kMillisecond);

// The bare control is shown and writes in the field's font, which takes it
// twice as long to lay out as the system font it starts with.
void BM_Type1000IntoARichEditBaseline(benchmark::State& state) {
  OpenEdit open(Kind::kMaskedField);
  HWND bare = CreateWindowExA(0, RichEditClassName(), "", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 10, 10, 580, 24,
                              GetParent(open.pane->Window()), nullptr, GetModuleHandleW(nullptr), nullptr);
  SendMessageW(bare, WM_SETFONT, reinterpret_cast<WPARAM>(open.pane->Font()), 0);
  CHARFORMATW format = {};
  format.cbSize = sizeof format;
  SendMessageW(open.pane->Window(), EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
  SendMessageW(bare, EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
  const std::wstring start(kFieldCharacters, L'a');
  for (auto _ : state) {
    SetWindowTextW(bare, start.c_str());
    SendMessageW(bare, EM_SETSEL, kFieldCharacters, kFieldCharacters);
    for (int i = 0; i < kTyped; ++i) SendMessageW(bare, WM_CHAR, 'b', 0x00300001);
  }
  benchmark::DoNotOptimize(GetWindowTextLengthW(bare));
  DestroyWindow(bare);
}
BENCHMARK(BM_Type1000IntoARichEditBaseline)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_Type1000ThroughKeyDownAndAMask(benchmark::State& state) {
  OpenEdit open(Kind::kMaskedField);
  EditMaskSetter(gEdit, 0, MORVstring(std::string(kFieldCharacters + kTyped, '&').c_str(), kEncodingUTF8).Record());
  MORVstring start = Letters(kFieldCharacters);
  for (auto _ : state) {
    editTextSetter(gEdit, 0, start.Record());
    open.pane->SetSelection(kFieldCharacters, kFieldCharacters);
    for (int i = 0; i < kTyped; ++i) SendMessageW(open.pane->Window(), WM_CHAR, 'b', 0x00300001);
  }
  benchmark::DoNotOptimize(open.pane->TextLength());
}
BENCHMARK(BM_Type1000ThroughKeyDownAndAMask)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
