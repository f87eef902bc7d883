/*
 * Formats one date and a run of integers through the runtime's Locale objects and through ICU
 * directly, so that a pair differs by the cost of the layer in between. TheFixture builds the
 * locale, zone and date on first use, and the benchmarks that need them share them. Both halves of
 * a pair turn each result into a Text, so that cost is counted on both sides.
 */
#include <benchmark/benchmark.h>
#include <unicode/udat.h>
#include <unicode/unum.h>

#include "core/objects/ObjectGlue.h"
#include "core/objects/RuntimeClass.h"
#include "pelm/dates/DateObjects.h"
#include "pelm/locale/LocaleObject.h"
#include "strings/numbertext/IntegerText.h"

// Date text and number text through Locale objects against ICU formatting on
// one open format of the same locale, styles and zone.
namespace {

constexpr int kCalls = 100000;
constexpr char16_t kZone[] = u"America/New_York";

RuntimeObject* NewOf(const char* className) {
  // Runs once, before the first object is made. The classes are created and named before the
  // declarations are bound, because the mClassPtr read below has to be set by then.
  static const bool bound = [] {
    for (const char* name : {"pelm.Core.Date", "pelm.Core.TimeZone", "pelm.Core.Locale"}) {
      RuntimeClass* cls = RuntimeNewClass(nullptr, 0, 0, 0, 0, 0, 0);
      cls->name = name;
      cls->size = sizeof(RuntimeObject);
    }
    BindGlueDeclarations();
    return true;
  }();
  (void)bound;
  // className has to be one of the three names listed above, since the declaration found is used
  // without a check.
  return RuntimeNewObject(FindGlueDeclNamed(className)->mClassPtr);
}

struct Fixture {
  RuntimeObject* locale = NewOf("pelm.Core.Locale");
  RuntimeObject* zone = NewOf("pelm.Core.TimeZone");
  RuntimeObject* date = NewOf("pelm.Core.Date");
  // The member initializers have already allocated the three objects when this body runs. The zone
  // has to be constructed before the date, which is given it.
  Fixture() {
    PelmLocaleCtor(locale, Text::FromUtf8("en_US").Buffer());
    // 16 is the length of "America/New_York" in UTF-16 units, without the terminator: 7 + 1 + 8.
    Text zoneName = Text::Adopt(TextFromUtf16(reinterpret_cast<const uint16_t*>(kZone), 16));
    TimeZone_ConstructorFromName(zone, zoneName.Buffer());
    // This is 10 June 2015, 14:03:05 in New York. Daylight time is four hours behind UTC then, so
    // the instant is 18:03:05 UTC.
    Date_ConstructorFromComponents(date, 2015, 6, 10, 14, 3, 5, 0, zone);
  }
};

Fixture& TheFixture() {
  static Fixture fixture;
  return fixture;
}

void BM_UdatFormatBaseline(benchmark::State& state) {
  UErrorCode status = U_ZERO_ERROR;
  // The first style is for the time and the second for the date. The -1 says that the zone name
  // ends at its terminator, and the null pattern leaves the choice to the styles.
  UDateFormat* format = udat_open(UDAT_MEDIUM, UDAT_MEDIUM, "en_US",
                                  reinterpret_cast<const UChar*>(kZone), -1, nullptr, 0, &status);
  // ICU counts dates in milliseconds since 1970, so the seconds are multiplied by 1000.
  double millis = Date_SecondsFrom1970(TheFixture().date) * 1000.0;
  for (auto _ : state) {
    for (int i = 0; i < kCalls; ++i) {
      UChar units[256];
      // The returned length counts the units without a terminator, which is the count
      // TextFromUtf16 needs.
      int32_t length = udat_format(format, millis, units, 256, nullptr, &status);
      Text text = Text::Adopt(TextFromUtf16(reinterpret_cast<const uint16_t*>(units),
                                            static_cast<uint32_t>(length)));
      benchmark::DoNotOptimize(text.Buffer());
    }
  }
  udat_close(format);
}
BENCHMARK(BM_UdatFormatBaseline)->Unit(benchmark::kMillisecond);

void BM_DateToTextByStyles(benchmark::State& state) {
  Fixture& fixture = TheFixture();
  for (auto _ : state) {
    for (int i = 0; i < kCalls; ++i) {
      // Adopt takes over the reference that Date_ToText returns, so each text is let go at the end
      // of its turn.
      Text text = Text::Adopt(Date_ToText(fixture.date, fixture.locale, 1, 1));
      benchmark::DoNotOptimize(text.Buffer());
    }
  }
}
BENCHMARK(BM_DateToTextByStyles)->Unit(benchmark::kMillisecond);

void BM_UnumFormatInt64Baseline(benchmark::State& state) {
  UErrorCode status = U_ZERO_ERROR;
  UNumberFormat* format = unum_open(UNUM_DECIMAL, nullptr, 0, "en_US", nullptr, &status);
  for (auto _ : state) {
    for (int i = 0; i < kCalls; ++i) {
      // Grouping makes the first number "-1,234,567". The last, for i = 99999, is "-1,334,566",
      // also 10 units, so 32 are enough.
      UChar units[32];
      int32_t length = unum_formatInt64(format, -1234567 - i, units, 32, nullptr, &status);
      Text text = Text::Adopt(TextFromUtf16(reinterpret_cast<const uint16_t*>(units),
                                            static_cast<uint32_t>(length)));
      benchmark::DoNotOptimize(text.Buffer());
    }
  }
  unum_close(format);
}
BENCHMARK(BM_UnumFormatInt64Baseline)->Unit(benchmark::kMillisecond);

void BM_Int64ToTextThroughALocale(benchmark::State& state) {
  RuntimeObject* locale = TheFixture().locale;
  for (auto _ : state) {
    for (int i = 0; i < kCalls; ++i) {
      // The same numbers as in the baseline. They change with i, so no two turns of a pass format
      // the same value.
      Text text = Text::Adopt(Int64ToText(-1234567 - i, locale));
      benchmark::DoNotOptimize(text.Buffer());
    }
  }
}
BENCHMARK(BM_Int64ToTextThroughALocale)->Unit(benchmark::kMillisecond);

}  // namespace
