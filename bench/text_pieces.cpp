#include <benchmark/benchmark.h>

#include "core/objects/RuntimeObject.h"
#include "strings/functions/ClassicStringArrays.h"
#include "strings/functions/ClassicStringFunctions.h"
#include "strings/text/TextValue.h"
#include "strings/textrules/TextSplitJoin.h"

// Text Split, Join and Replace on texts of a few characters, where the fixed
// cost of a call is what counts, against the classic functions on the same
// UTF-8 bytes.
namespace {

constexpr const char* kFields = "a,b,,c,K\xC3\xB6ln";
constexpr const char* kPhrase = "Ab, ab, K\xC3\xB6ln";

MORVstring Utf8(const char* text) { return MORVstring(text, kEncodingUTF8); }

void Release(ArrayObject* array) { RuntimeUnlockObject(&array->header); }

void BM_ClassicSplitJoinBaseline(benchmark::State& state) {
  MORVstring text = Utf8(kFields), comma = Utf8(",");
  for (auto _ : state) {
    ArrayObject* fields = StringSplit(text.Record(), comma.Record());
    MORVstring joined = MORVstring::Adopt(StringJoin(fields, comma.Record()));
    benchmark::DoNotOptimize(joined.Record());
    Release(fields);
  }
}
BENCHMARK(BM_ClassicSplitJoinBaseline);

void BM_TextSplitJoin(benchmark::State& state) {
  Text text = Text::FromUtf8(kFields), comma = Text::FromUtf8(",");
  for (auto _ : state) {
    ArrayObject* pieces = RuntimeTextSplit(text.Buffer(), comma.Buffer(), 0, nullptr);
    Text joined = Text::Adopt(RuntimeTextJoin(pieces, comma.Buffer()));
    benchmark::DoNotOptimize(joined.Buffer());
    Release(pieces);
  }
}
BENCHMARK(BM_TextSplitJoin);

// Classic Replace and ReplaceAll ignore case.
void BM_ClassicReplacePairBaseline(benchmark::State& state) {
  MORVstring text = Utf8(kPhrase), find = Utf8("AB"), with = Utf8("x");
  for (auto _ : state) {
    MORVstring first = MORVstring::Adopt(StringReplace(text.Record(), find.Record(), with.Record()));
    MORVstring every =
        MORVstring::Adopt(StringReplaceAll(text.Record(), find.Record(), with.Record()));
    benchmark::DoNotOptimize(first.Record());
    benchmark::DoNotOptimize(every.Record());
  }
}
BENCHMARK(BM_ClassicReplacePairBaseline);

void BM_TextReplacePair(benchmark::State& state) {
  Text text = Text::FromUtf8(kPhrase), find = Text::FromUtf8("AB"), with = Text::FromUtf8("x");
  for (auto _ : state) {
    Text first = Text::Adopt(RuntimeTextReplace(text.Buffer(), find.Buffer(), with.Buffer(), 0, nullptr));
    Text every =
        Text::Adopt(RuntimeTextReplaceAll(text.Buffer(), find.Buffer(), with.Buffer(), 0, nullptr));
    benchmark::DoNotOptimize(first.Buffer());
    benchmark::DoNotOptimize(every.Buffer());
  }
}
BENCHMARK(BM_TextReplacePair);

}  // namespace
