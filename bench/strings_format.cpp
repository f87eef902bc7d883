#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "strings/numbers/FormatEngine.h"
#include "strings/numbers/NumberStrings.h"
#include "strings/functions/StringFields.h"
#include "strings/functions/StringReplace.h"
#include "strings/search/StringSearch.h"

// Classic string searches, replacement, splitting and number texts, each
// against the standard library doing the same work.
namespace {

constexpr size_t kMegabyte = 1 << 20;
constexpr int kHits = 100000;

MORVstring Ascii(const std::string& text) {
  return MORVstring::FromBytes(text.data(), static_cast<uint32_t>(text.size()), kEncodingASCII);
}

// A megabyte of near-misses with the pattern at the very end.
std::string Haystack(const std::string& pattern) {
  std::string text;
  while (text.size() + pattern.size() < kMegabyte) text += "abcdefghijklmnopqrstuvwxyz0123456789";
  text.resize(kMegabyte - pattern.size());
  return text + pattern;
}

const std::string kPattern = "needle";

void BM_SearchBaseline(benchmark::State& state) {
  std::string text = Haystack(kPattern);
  for (auto _ : state)
    benchmark::DoNotOptimize(std::search(text.begin(), text.end(), kPattern.begin(), kPattern.end()));
}
BENCHMARK(BM_SearchBaseline);

void BM_InStrB(benchmark::State& state) {
  MORVstring text = Ascii(Haystack(kPattern)), find = Ascii(kPattern);
  for (auto _ : state) benchmark::DoNotOptimize(InStrB(text.Record(), find.Record(), 1));
}
BENCHMARK(BM_InStrB);

void BM_InStr(benchmark::State& state) {
  MORVstring text = Ascii(Haystack(kPattern)), find = Ascii("NEEDLE");
  for (auto _ : state) benchmark::DoNotOptimize(InStr(text.Record(), find.Record(), 1));
}
BENCHMARK(BM_InStr);

std::string Separated(char separator) {
  std::string text;
  for (int i = 0; i < kHits; ++i) (text += "field") += separator;
  return text;
}

void BM_ReplaceAllBaseline(benchmark::State& state) {
  std::string text = Separated(',');
  for (auto _ : state) {
    std::string out;
    out.reserve(text.size() + kHits * 2);
    size_t from = 0;
    for (size_t at; (at = text.find(',', from)) != std::string::npos; from = at + 1)
      out.append(text, from, at - from).append(";;;");
    out.append(text, from, std::string::npos);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_ReplaceAllBaseline);

void BM_ReplaceAll(benchmark::State& state) {
  MORVstring text = Ascii(Separated(',')), find = Ascii(","), with = Ascii(";;;");
  for (auto _ : state)
    MORVstring::Adopt(ReplaceAll(text.Record(), find.Record(), with.Record()));
}
BENCHMARK(BM_ReplaceAll);

void BM_ReplaceAllCased(benchmark::State& state) {
  MORVstring text = Ascii(Separated('x')), find = Ascii("X"), with = Ascii(";;;");
  for (auto _ : state)
    MORVstring::Adopt(ReplaceAll(text.Record(), find.Record(), with.Record()));
}
BENCHMARK(BM_ReplaceAllCased);

void BM_SplitBaseline(benchmark::State& state) {
  std::string text = Separated(',');
  for (auto _ : state) {
    std::vector<std::string> fields;
    size_t from = 0;
    for (size_t at; (at = text.find(',', from)) != std::string::npos; from = at + 1)
      fields.emplace_back(text, from, at - from);
    fields.emplace_back(text, from, std::string::npos);
    benchmark::DoNotOptimize(fields.data());
  }
}
BENCHMARK(BM_SplitBaseline);

void BM_Split(benchmark::State& state) {
  MORVstring text = Ascii(Separated(',')), delimiter = Ascii(",");
  for (auto _ : state) {
    SimpleVector<StringRecord*> fields;
    SplitToVector(fields, false, text, delimiter);
    ReleaseFields(fields);
  }
}
BENCHMARK(BM_Split);

constexpr int kNumbers = 1000000;

double NumberAt(int i) { return i * 1.37 + 0.25; }

void BM_NumberTextBaseline(benchmark::State& state) {
  char buffer[64];
  for (auto _ : state)
    for (int i = 0; i < kNumbers; ++i)
      benchmark::DoNotOptimize(std::to_chars(buffer, buffer + sizeof buffer, NumberAt(i),
                                             std::chars_format::fixed, 2));
}
BENCHMARK(BM_NumberTextBaseline)->Unit(benchmark::kMillisecond);

void BM_StrDouble(benchmark::State& state) {
  for (auto _ : state)
    for (int i = 0; i < kNumbers; ++i)
      MORVstring::Adopt(StringStrDouble(NumberAt(i)));
}
BENCHMARK(BM_StrDouble)->Unit(benchmark::kMillisecond);

void BM_FormatNumber(benchmark::State& state) {
  MORVstring picture = Ascii("#,##0.00");
  for (auto _ : state)
    for (int i = 0; i < kNumbers; ++i) FormatNumber(false, picture, NumberAt(i));
}
BENCHMARK(BM_FormatNumber)->Unit(benchmark::kMillisecond);

const char kShortDecimal[] = "1234.5678";

void BM_FromCharsBaseline(benchmark::State& state) {
  for (auto _ : state) {
    double value = 0;
    std::from_chars(kShortDecimal, kShortDecimal + sizeof kShortDecimal - 1, value);
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(BM_FromCharsBaseline);

void BM_ValShortDecimal(benchmark::State& state) {
  MORVstring text = Ascii(kShortDecimal);
  for (auto _ : state) benchmark::DoNotOptimize(StringVal(text.Record()));
}
BENCHMARK(BM_ValShortDecimal);

}  // namespace
