#include <benchmark/benchmark.h>

#include <unicode/ustring.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "strings/text/TextConversion.h"

// Conversions of 1 MB between classic strings and Text against one direct
// ICU conversion of the same text.
namespace {

std::string MegabyteOfUtf8() {
  std::string text;
  while (text.size() < (1u << 20)) text += "caf\xC3\xA9 na\xC3\xAFve text ";
  return text;
}

const std::string& Utf8() {
  static const std::string text = MegabyteOfUtf8();
  return text;
}

void BM_IcuFromUtf8Baseline(benchmark::State& state) {
  std::vector<UChar> units(Utf8().size() + 1);
  for (auto _ : state) {
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    u_strFromUTF8(units.data(), int32_t(units.size()), &length, Utf8().data(),
                  int32_t(Utf8().size()), &status);
    benchmark::DoNotOptimize(length);
  }
}
BENCHMARK(BM_IcuFromUtf8Baseline);

void BM_TextFromString(benchmark::State& state) {
  MORVstring s = MORVstring::FromBytes(Utf8().data(), uint32_t(Utf8().size()), kEncodingUTF8);
  for (auto _ : state) benchmark::DoNotOptimize(TextFromString(s));
}
BENCHMARK(BM_TextFromString);

void BM_IcuToUtf8Baseline(benchmark::State& state) {
  Text text = TextFromString(
      MORVstring::FromBytes(Utf8().data(), uint32_t(Utf8().size()), kEncodingUTF8));
  std::vector<char> bytes(Utf8().size() + 1);
  for (auto _ : state) {
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    u_strToUTF8(bytes.data(), int32_t(bytes.size()), &length,
                reinterpret_cast<const UChar*>(text.Units()), int32_t(text.Length()), &status);
    benchmark::DoNotOptimize(length);
  }
}
BENCHMARK(BM_IcuToUtf8Baseline);

// The same conversion into a block made for it and freed, as a new string
// is: what the export does by its nature.
void BM_IcuToFreshUtf8Baseline(benchmark::State& state) {
  Text text = TextFromString(
      MORVstring::FromBytes(Utf8().data(), uint32_t(Utf8().size()), kEncodingUTF8));
  for (auto _ : state) {
    auto* bytes = static_cast<char*>(std::malloc(Utf8().size() + 1));
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    u_strToUTF8(bytes, int32_t(Utf8().size() + 1), &length,
                reinterpret_cast<const UChar*>(text.Units()), int32_t(text.Length()), &status);
    benchmark::DoNotOptimize(bytes);
    std::free(bytes);
  }
}
BENCHMARK(BM_IcuToFreshUtf8Baseline);

void BM_RuntimeStringFromText(benchmark::State& state) {
  Text text = TextFromString(
      MORVstring::FromBytes(Utf8().data(), uint32_t(Utf8().size()), kEncodingUTF8));
  for (auto _ : state) {
    StringRecord* s = RuntimeStringFromText(text.Buffer());
    benchmark::DoNotOptimize(s);
    RuntimeUnlockString(s);
  }
}
BENCHMARK(BM_RuntimeStringFromText);

}  // namespace
