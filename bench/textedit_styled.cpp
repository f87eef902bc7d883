#include <benchmark/benchmark.h>

#include <string>

#include "textedit/styled/StyledTextExports.h"
#include "textedit/styled/StyledTextFields.h"

// A standalone StyledText of 10,000 characters given 10,000 alternating
// SetBold ranges of one character, then one RunCount (which merges what
// the changes left), against appending the same 10,000 runs, alternately
// plain and bold, then one RunCount.
namespace {

constexpr int kCharacters = 10000;

void StyleRunConstructor(RuntimeObject* run) { StyleRunQVConstructor(run, nullptr); }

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
  for (int bold = 0; bold < 2; ++bold) {
    StyledTextSetBold(probe, 0, 1, static_cast<uint8_t>(bold));
    runs[bold] = StyledTextRunGetter(probe, 0);
  }
  RuntimeUnlockObject(probe);
  for (auto _ : state) {
    RuntimeObject* text = RuntimeNewObject(StyledTextClass());
    for (int i = 0; i < kCharacters; ++i) AppendStyledTextRun(text, runs[i % 2]);
    benchmark::DoNotOptimize(StyledTextRunCountGetter(text));
    RuntimeUnlockObject(text);
  }
  RuntimeUnlockObject(runs[0]);
  RuntimeUnlockObject(runs[1]);
}
BENCHMARK(BM_Append10000RunsBaseline)->Unit(benchmark::kMillisecond);

void BM_SetBoldOn10000AlternatingRanges(benchmark::State& state) {
  MORVstring characters(std::string(kCharacters, 'a').c_str(), kEncodingUTF8);
  for (auto _ : state) {
    RuntimeObject* text = RuntimeNewObject(StyledTextClass());
    StyledTextSetter(text, characters.Record());
    for (int i = 0; i < kCharacters; ++i) StyledTextSetBold(text, i, 1, static_cast<uint8_t>(i % 2));
    benchmark::DoNotOptimize(StyledTextRunCountGetter(text));
    RuntimeUnlockObject(text);
  }
}
BENCHMARK(BM_SetBoldOn10000AlternatingRanges)->Unit(benchmark::kMillisecond);

}  // namespace
