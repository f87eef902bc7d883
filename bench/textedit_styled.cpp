/*
 * Times how bold changes turn into style runs, first on bare text objects and then on a text
 * control in a hidden window. The bare-text benchmarks make and release an object in each
 * iteration, while the control ones set up one OpenArea before the loop. Setup passes the control
 * through the global gArea: AddArea stores it while the window is being built, and OpenArea reads
 * it afterwards. Class records sit in function-local statics, so whichever benchmark runs first
 * makes them for the rest.
 */
#include <benchmark/benchmark.h>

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
#include "textedit/panes/RichEditPane.h"
#include "textedit/styled/StyledTextExports.h"
#include "textedit/styled/StyledTextFields.h"
#include "control_support.h"
#include "richedit_support.h"

// A standalone StyledText of 10,000 characters given 10,000 alternating
// SetBold ranges of one character, then one RunCount (which merges what
// the changes left), against appending the same 10,000 runs, alternately
// plain and bold, then one RunCount; the same at 100,000 characters. And a
// styled TextArea of 10,000 characters (in lines of 80, in a hidden window)
// reading its run cache again after one bold change, against that control's
// GetText and its own RTF streamed out into memory; the same at 100,000
// characters.
namespace {

constexpr int kCharacters = 10000, kLongCharacters = 100000;

// Fits the two-argument constructor to the one-argument initializer slot, passing null as the
// second argument.
void StyleRunConstructor(RuntimeObject* run) { StyleRunQVConstructor(run, nullptr); }

// fieldBytes counts the fields alone and the object header is added here, whereas the sizes given
// to MakeBenchClass below already include the header.
RuntimeClass* MakeClass(const char* name, uint32_t fieldBytes) {
  RuntimeClass* cls = RuntimeNewClass(nullptr, 0, 0, 0, 0, 0, 0);
  cls->name = name;
  cls->size = sizeof(RuntimeObject) + fieldBytes;
  return cls;
}

RuntimeClass* StyledTextClass() {
  static RuntimeClass* text = [] {
    RuntimeClass* cls = MakeClass("StyledText", sizeof(StyledTextFields));
    cls->initializer = StyledTextClassInitializer;
    cls->finalizer = StyledTextClassFinalizer;
    // StyleRun is made in the same one-time step, so its record exists before the first text
    // object does.
    RuntimeClass* run = MakeClass("StyleRun", sizeof(StyleRunFields));
    run->initializer = StyleRunConstructor;
    run->destructor = StyleRunQVDestructor;
    return cls;
  }();
  return text;
}

void BM_Append10000RunsBaseline(benchmark::State& state) {
  RuntimeObject* runs[2];
  MORVstring letter("a", kEncodingUTF8);
  RuntimeObject* probe = RuntimeNewObject(StyledTextClass());
  StyledTextSetter(probe, letter.Record());
  // The single character is set plain, then bold, and run 0 is taken after each, so the index into
  // runs is the bold flag.
  for (int bold = 0; bold < 2; ++bold) {
    StyledTextSetBold(probe, 0, 1, static_cast<uint8_t>(bold));
    runs[bold] = StyledTextRunGetter(probe, 0);
  }
  RuntimeUnlockObject(probe);
  for (auto _ : state) {
    RuntimeObject* text = RuntimeNewObject(StyledTextClass());
    // Runs 0, 1, 2 go in as plain, bold, plain, so no two neighbours share a style that could be
    // merged.
    for (int i = 0; i < kCharacters; ++i) AppendStyledTextRun(text, runs[i % 2]);
    benchmark::DoNotOptimize(StyledTextRunCountGetter(text));
    RuntimeUnlockObject(text);
  }
  RuntimeUnlockObject(runs[0]);
  RuntimeUnlockObject(runs[1]);
}
BENCHMARK(BM_Append10000RunsBaseline)->UseRealTime()->Unit(benchmark::kMillisecond);

void SetBoldOnAlternatingRanges(benchmark::State& state, int count) {
  MORVstring characters(std::string(count, 'a').c_str(), kEncodingUTF8);
  for (auto _ : state) {
    // Every iteration needs text without earlier changes, so creating, filling and releasing it
    // are part of the measured time.
    RuntimeObject* text = RuntimeNewObject(StyledTextClass());
    StyledTextSetter(text, characters.Record());
    // Rising one-character ranges set 0 plain, 1 bold, 2 plain and so on, ending in the same
    // alternation that the append baseline builds directly.
    for (int i = 0; i < count; ++i) StyledTextSetBold(text, i, 1, static_cast<uint8_t>(i % 2));
    benchmark::DoNotOptimize(StyledTextRunCountGetter(text));
    RuntimeUnlockObject(text);
  }
}

void BM_SetBoldOn10000AlternatingRanges(benchmark::State& state) { SetBoldOnAlternatingRanges(state, kCharacters); }
BENCHMARK(BM_SetBoldOn10000AlternatingRanges)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_SetBoldOn100000AlternatingRanges(benchmark::State& state) { SetBoldOnAlternatingRanges(state, kLongCharacters); }
BENCHMARK(BM_SetBoldOn100000AlternatingRanges)->UseRealTime()->Unit(benchmark::kMillisecond);

// A hidden window holding one styled multi-line TextArea.
RuntimeObject* gArea;

// 450 - 50 and 650 - 50 give the 400 and 600 that AddArea uses for the control's bounds, so the
// two match in size.
void AreaLayout(RuntimeObject* window) { WindowFieldsOf(window)->bounds = MakeRect16(50, 50, 450, 650); }

void AddArea(RuntimeObject* window) {
  static RuntimeClass* area = [] {
    RuntimeClass* control = MakeBenchControlBase();
    RuntimeClass* rect = MakeBenchClass("RectControl", control, {"MouseMove"}, control->size);
    RuntimeClass* cls = MakeBenchClass("TextArea", rect, {"TextChange", "SelChange"}, control->size + sizeof(EditFields));
    cls->destructor = RuntimeEditDestructor;
    SetBenchHandler(cls, "CreatePane", reinterpret_cast<void*>(TextAreaCreatePane));
    return cls;
  }();
  gArea = RuntimeNewObject(area);
  ControlFields* fields = ControlFieldsOf(gArea);
  fields->bounds = MakeRect16(0, 0, 400, 600);
  fields->visible = fields->enabled = 1;
  EditFields* own = EditFieldsOf(gArea);
  // Set before WindowAddControl, so a pane created from that call on finds the control styled and
  // multi-line.
  own->styled = own->multiLine = 1;
  WindowAddControl(window, MORVstring("Area", kEncodingASCII).Record(), gArea);
}

RuntimeClass* AreaWindowClass() {
  static RuntimeClass* made = [] {
    StyledTextClass();
    RegisterWindowClasses();
    constexpr uint32_t header = sizeof(RuntimeObject);
    MakeBenchClass("Screen", nullptr, {}, header + sizeof(ScreenFields));
    MakeBenchGraphicsClass();
    RuntimeClass* base = MakeBenchWindowBase();
    return MakeBenchWindowClass(base, AreaLayout, AddArea);
  }();
  return made;
}

// Words in lines of 80 characters: as one paragraph, the text would be
// laid out again whole at each change, which the control takes longer for
// than for anything the run cache does.
struct OpenArea {
  explicit OpenArea(int characters) {
    window = RuntimeNewObject(AreaWindowClass());
    RuntimeCreateWindow(window);
    WindowDefaultConstructor(window);
    // This has to follow the window's construction, since AddArea sets gArea on the way. The cast
    // is unchecked and relies on the control having a rich edit pane.
    pane = static_cast<RichEditPane*>(ControlPane(gArea));
    // Six pieces of 13 characters make 78, then the two of "s\r" complete a line of 80. A count of
    // 10,000 ends exactly after 125 lines; resize trims the last piece for counts that fall inside
    // one.
    std::string words;
    while (words.size() < static_cast<size_t>(characters)) words += words.size() % 80 == 78 ? "s\r" : "styled words ";
    words.resize(characters);
    pane->SetText(MORVstring(words.c_str(), kEncodingUTF8));
    text = StyledTextObjectGetter(gArea);
  }
  // gArea is released here but keeps its old value, so it must not be used until the next OpenArea
  // has set it again.
  ~OpenArea() {
    RuntimeUnlockObject(text);
    RuntimeCloseWindow(window);
    RuntimeUnlockObject(gArea);
    RuntimeUnlockObject(window);
  }
  RuntimeObject* window;
  RichEditPane* pane;
  RuntimeObject* text;
};

void BM_TextAreaGetTextBaseline(benchmark::State& state) {
  OpenArea open(kCharacters);
  for (auto _ : state) benchmark::DoNotOptimize(open.pane->GetText(kEncodingUTF8));
}
BENCHMARK(BM_TextAreaGetTextBaseline)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_TextAreaStreamOutRtfBaseline(benchmark::State& state) {
  OpenArea open(kCharacters);
  for (auto _ : state) benchmark::DoNotOptimize(StreamOutRtf(open.pane->Window()));
}
BENCHMARK(BM_TextAreaStreamOutRtfBaseline)->UseRealTime()->Unit(benchmark::kMillisecond);

void RunCacheAfterOneChange(benchmark::State& state, int characters) {
  OpenArea open(characters);
  int32_t i = 0;
  for (auto _ : state) {
    // Steps of 37 scatter the positions: 0, 37, 74, and with 10,000 characters i = 271 gives 10027
    // % 10000 = 27. The count is read after each call, so changes never pile up before the cache
    // is used.
    StyledTextSetBold(open.text, (i * 37) % characters, 1, static_cast<uint8_t>(i % 2));
    benchmark::DoNotOptimize(StyledTextRunCountGetter(open.text));
    ++i;
  }
}

void BM_TextAreaRunCacheAfterOneChange(benchmark::State& state) { RunCacheAfterOneChange(state, kCharacters); }
BENCHMARK(BM_TextAreaRunCacheAfterOneChange)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_TextAreaRunCache100000AfterOneChange(benchmark::State& state) {
  RunCacheAfterOneChange(state, kLongCharacters);
}
BENCHMARK(BM_TextAreaRunCache100000AfterOneChange)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
