/*
 * Sets text-library operations beside direct ICU or std::to_chars work on the same input, so the
 * gap between them shows what the library adds. The shared inputs live in function-local statics
 * that are built at first use and only read afterwards. Texts that an operation returns are
 * adopted by a Text inside the loop, which puts their release in the measured time.
 */
#include <benchmark/benchmark.h>
#include <unicode/ubrk.h>
#include <unicode/ucol.h>

#include <charconv>
#include <string>

#include "strings/numbertext/IntegerText.h"
#include "strings/text/TextCharacters.h"
#include "strings/textrules/TextOps.h"

// Text operations against the ICU or standard-library work beneath them:
// slicing by characters, collation and number text.
namespace {

constexpr int kCharacters = 100000;

// 100,000 characters, some of them a letter with a combining mark.
const Text& LongText() {
  static const Text text = [] {
    std::u16string units;
    for (int i = 0; i < kCharacters; ++i) {
      units += static_cast<char16_t>(u'a' + i % 26);
      // A combining acute follows the letters at i = 0, 10, 20 and so on. These 10,000 marks make
      // 110,000 UTF-16 units for 100,000 characters, so a unit index cannot stand in for a
      // character index.
      if (i % 10 == 0) units += u'\u0301';
    }
    return Text::Adopt(TextFromUtf16(reinterpret_cast<const uint16_t*>(units.data()),
                                     static_cast<uint32_t>(units.size())));
  }();
  return text;
}

void BM_BreakIteratorPassBaseline(benchmark::State& state) {
  const Text& text = LongText();
  for (auto _ : state) {
    UErrorCode status = U_ZERO_ERROR;
    // The iterator is opened and closed in every iteration, so its setup counts towards the
    // baseline.
    UBreakIterator* it = ubrk_open(UBRK_CHARACTER, nullptr, reinterpret_cast<const UChar*>(text.Units()),
                                   static_cast<int32_t>(text.Length()), &status);
    int32_t count = 0;
    // ubrk_first rests on offset 0 and each ubrk_next moves past one whole character, a letter
    // with its mark included, so count ends at 100,000.
    for (ubrk_first(it); ubrk_next(it) != UBRK_DONE;) ++count;
    ubrk_close(it);
    benchmark::DoNotOptimize(count);
  }
}
BENCHMARK(BM_BreakIteratorPassBaseline);

// The middle slice: the walk to its start and through it covers the text.
void BM_Mid3AcrossTheText(benchmark::State& state) {
  const Text& text = LongText();
  for (auto _ : state) {
    Text slice = Text::Adopt(RuntimeTextMid3(text.Buffer(), kCharacters / 2, kCharacters / 2));
    benchmark::DoNotOptimize(slice.Buffer());
  }
}
BENCHMARK(BM_Mid3AcrossTheText);

const Text& Resume() {
  // The bytes C3 A9 are é in UTF-8. Each A9 escape stops there because the next character, s or a
  // space, is not a hex digit.
  static const Text text = Text::FromUtf8("r\xC3\xA9sum\xC3\xA9 of the week");
  return text;
}
const Text& ResumeUpper() {
  static const Text text = Text::FromUtf8("RESUME OF THE WEEK");
  return text;
}

void BM_CachedCollatorBaseline(benchmark::State& state) {
  UErrorCode status = U_ZERO_ERROR;
  UCollator* collator = ucol_open("en_US", &status);
  // Primary strength ignores case and accents, so the two texts compare equal and no early
  // difference cuts the comparison short.
  ucol_setStrength(collator, UCOL_PRIMARY);
  const Text& a = Resume();
  const Text& b = ResumeUpper();
  for (auto _ : state) {
    benchmark::DoNotOptimize(ucol_strcoll(collator, reinterpret_cast<const UChar*>(a.Units()),
                                          static_cast<int32_t>(a.Length()),
                                          reinterpret_cast<const UChar*>(b.Units()),
                                          static_cast<int32_t>(b.Length())));
  }
  ucol_close(collator);
}
BENCHMARK(BM_CachedCollatorBaseline);

void BM_LocaleComparison(benchmark::State& state) {
  TextCompareOptions options{true, "en_US", false};
  for (auto _ : state) {
    benchmark::DoNotOptimize(TextCompareWithOptions(Resume(), ResumeUpper(), options));
  }
}
BENCHMARK(BM_LocaleComparison);

void BM_ToCharsIntegerBaseline(benchmark::State& state) {
  // The longest int64_t takes 20 characters with its sign, and to_chars adds no terminator.
  char digits[24];
  int64_t value = -1234567890123;
  for (auto _ : state) {
    auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    benchmark::DoNotOptimize(end);
  }
}
BENCHMARK(BM_ToCharsIntegerBaseline);

void BM_Int64ToText(benchmark::State& state) {
  for (auto _ : state) {
    Text text = Text::Adopt(Int64ToText(-1234567890123, nullptr));
    benchmark::DoNotOptimize(text.Buffer());
  }
}
BENCHMARK(BM_Int64ToText);

void BM_Int64FromText(benchmark::State& state) {
  // Built once outside the loop, so only the parsing is timed.
  Text text = Text::FromUtf8("-1234567890123");
  for (auto _ : state) benchmark::DoNotOptimize(Int64FromText(text.Buffer(), nullptr));
}
BENCHMARK(BM_Int64FromText);

void BM_ToCharsDoubleBaseline(benchmark::State& state) {
  char digits[64];
  for (auto _ : state) {
    // Fixed notation with 6 decimals writes 1234.567800, which is 11 characters.
    auto end = std::to_chars(digits, digits + sizeof digits, 1234.5678, std::chars_format::fixed, 6).ptr;
    benchmark::DoNotOptimize(end);
  }
}
BENCHMARK(BM_ToCharsDoubleBaseline);

void BM_DoubleToText(benchmark::State& state) {
  for (auto _ : state) {
    Text text = Text::Adopt(Double_ToText(1234.5678, nullptr));
    benchmark::DoNotOptimize(text.Buffer());
  }
}
BENCHMARK(BM_DoubleToText);

}  // namespace
