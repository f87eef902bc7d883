/*
 * Formats dates as text and reads them back through ICU, for one locale or for the raw one with
 * its fixed patterns. Each operation describes the format it needs as a key, and a shared cache
 * opens that format or hands back one opened before. Formatting uses the date's own zone, while
 * parsing uses the current zone and tries one format after another until one accepts the text. A
 * failed attempt is a null date, and only when all have failed does the caller get an error.
 */
#include "pelm/dates/DateFormatterImpICU.h"

#include "core/exceptions/Assert.h"
#include "core/loader/StartupRegistration.h"
#include "pelm/core/PelmExceptions.h"
#include "pelm/dates/DateImpFactory.h"
#include "pelm/locale/FormatCache.h"
#include "pelm/locale/IcuText.h"

namespace {

// The raw locale's patterns, longest first as its parse tries them.
struct DateFormatTexts {
  // Also the pattern in which the raw locale formats dates, whatever styles are asked for.
  Text seconds = Text::FromUtf8("yyyy-MM-dd HH:mm:ss");
  Text minutes = Text::FromUtf8("yyyy-MM-dd HH:mm");
  Text day = Text::FromUtf8("yyyy-MM-dd");
};
DateFormatTexts gDateFormatTexts QV_STARTUP(DateFormatTexts);

constexpr int32_t kStyleUnits = 256;
constexpr int32_t kPatternUnits = 1024;
// Tried from the longest to none. A date-only format could accept the start of a text that also
// holds a time, so the formats without a time must come after those with one.
const UDateFormatStyle kParseStyles[] = {UDAT_FULL, UDAT_LONG, UDAT_MEDIUM, UDAT_SHORT, UDAT_NONE};

// Lenient in the calendar's fields, white space and numbers; not in the
// partial literal and other-pattern matching ICU later added, which would
// read 10/06/2015 as the year 10 by the pattern yyyy-MM-dd.
void MakeLenient(UDateFormat* format) {
  UErrorCode status = U_ZERO_ERROR;
  udat_setLenient(format, true);
  udat_setBooleanAttribute(format, UDAT_PARSE_PARTIAL_LITERAL_MATCH, false, &status);
  udat_setBooleanAttribute(format, UDAT_PARSE_MULTIPLE_PATTERNS_FOR_MATCH, false, &status);
}

// In a pattern, quotes open and close literal text and '' stands for one
// quote, so a balanced pattern holds an even number of them. ICU takes an
// unbalanced one as literal text to the end.
bool QuotesBalanced(const Text& pattern) {
  // The pattern h 'o''clock' holds four quotes and passes; h 'o'clock' holds three and is refused.
  uint32_t quotes = 0;
  const uint16_t* units = pattern.Units();
  for (uint32_t i = 0; i < pattern.Length(); ++i) quotes += units[i] == u'\'';
  return quotes % 2 == 0;
}

// What a date format is opened for: styles, or UDAT_PATTERN for both with a
// pattern.
struct DateFormatKey {
  std::string locale;
  UDateFormatStyle dateStyle;
  UDateFormatStyle timeStyle;
  Text pattern;
  Text zone;
  // Part of the key because MakeLenient alters the cached format itself; without it, formatting
  // and parsing would share one object.
  bool lenient;

  bool operator==(const DateFormatKey& other) const {
    return dateStyle == other.dateStyle && timeStyle == other.timeStyle &&
           lenient == other.lenient && locale == other.locale && SameUnits(zone, other.zone) &&
           SameUnits(pattern, other.pattern);
  }
};

// One parse of every style pair of one locale fits.
FormatCache<DateFormatKey, DateFormatHolder, 32>& OpenFormats() {
  // Five date styles by five time styles make 25 formats, so a second parse in the same locale and
  // zone can find them all among the 32.
  static FormatCache<DateFormatKey, DateFormatHolder, 32> formats;
  return formats;
}

// The cache keeps ownership of the format, so callers use the pointer without closing it. They
// take null as the sign that it could not be opened.
UDateFormat* AcquireDateFormat(const DateFormatKey& key, UErrorCode* status) {
  return OpenFormats().Acquire(key, [&] {
    bool withPattern = key.dateStyle == UDAT_PATTERN;
    // ICU takes the time style before the date style, the reverse of the order in DateFormatKey. A
    // pattern is passed only when the date style is UDAT_PATTERN.
    DateFormatHolder format = IcuDateFormatOpen(
        key.timeStyle, key.dateStyle, key.locale.c_str(), key.zone.Units(),
        static_cast<int32_t>(key.zone.Length()), withPattern ? key.pattern.Units() : nullptr,
        withPattern ? static_cast<int32_t>(key.pattern.Length()) : 0, status);
    if (format && key.lenient) MakeLenient(format.Get());
    return format;
  });
}

// The program's numbers differ from ICU's own constants, so they must not be cast.
UDateFormatStyle IcuStyle(int32_t style) {
  switch (style) {
    case 0: return UDAT_SHORT;
    case 2: return UDAT_LONG;
    case 3: return UDAT_FULL;
    case 4: return UDAT_NONE;
    default: return UDAT_MEDIUM;
  }
}

// The whole text of the date in the format, whatever its length.
template <int32_t Reserved>
Text Formatted(UDateFormat* format, double millis, UErrorCode* status) {
  return IcuText<Reserved>(
      [&](UChar* units, int32_t capacity, UErrorCode* written) {
        return udat_format(format, millis, units, capacity, nullptr, written);
      },
      status);
}

ErrorOr<Text> InvalidArgument(const char* reason) {
  return ErrorOrFromException<Text>(InvalidArgumentExceptionDecl(), reason);
}

}  // namespace

Text DateFormatterImpICU::FormatWithStyles(PelmDateImpICU& date, int32_t dateStyle,
                                           int32_t timeStyle) {
  // The raw locale ignores both styles, so even None gives the full date and time. A failure comes
  // back as empty text.
  if (IsRaw()) {
    ErrorOr<Text> text = FormatWithPattern(date, gDateFormatTexts.seconds);
    return text.Valid() ? std::move(text.ValueRef()) : Text();
  }
  UErrorCode status = U_ZERO_ERROR;
  // The zone is in the key, so dates in different zones use different formats, each opened for its
  // own zone.
  UDateFormat* format = AcquireDateFormat(
      {icuLocale_, IcuStyle(dateStyle), IcuStyle(timeStyle), Text(), date.IcuZone(), false},
      &status);
  if (!QV_CHECK_TEXT(format, "U_SUCCESS(status)")) return Text();
  Text text = Formatted<kStyleUnits>(format, date.Millis(), &status);
  QV_CHECK_TEXT(U_SUCCESS(status), "U_SUCCESS(status)");
  return text;
}

ErrorOr<Text> DateFormatterImpICU::FormatWithPattern(PelmDateImpICU& date, const Text& pattern) {
  // Tested before the cache is asked, since ICU would open a format for such a pattern without an
  // error.
  if (!QuotesBalanced(pattern)) return InvalidArgument("Bad format");
  UErrorCode status = U_ZERO_ERROR;
  UDateFormat* format = AcquireDateFormat(
      {icuLocale_, UDAT_PATTERN, UDAT_PATTERN, pattern, date.IcuZone(), false}, &status);
  if (!format) return InvalidArgument("Bad format");
  Text text = Formatted<kPatternUnits>(format, date.Millis(), &status);
  if (U_FAILURE(status)) return InvalidArgument("Unable to format date/time");
  return ErrorOrFromValue(std::move(text));
}

// Makes one attempt, starting with a fresh status so that an earlier failure does not carry over.
// Null covers both a format that did not open and a text that did not match.
DateImpPtr DateFormatterImpICU::ParseWith(const Text& text, UDateFormatStyle dateStyle,
                                          UDateFormatStyle timeStyle, const Text& pattern,
                                          const SharedZone& zone) {
  UErrorCode status = U_ZERO_ERROR;
  UDateFormat* format =
      AcquireDateFormat({icuLocale_, dateStyle, timeStyle, pattern, zone->IcuZone(), true}, &status);
  if (!format) return nullptr;
  // Without a position argument the parse starts at the first unit, and text left over after a
  // match is not an error.
  double millis = udat_parse(format, reinterpret_cast<const UChar*>(text.Units()),
                             static_cast<int32_t>(text.Length()), nullptr, &status);
  if (U_FAILURE(status)) return nullptr;
  // The date is given the same zone the text was read in, so its fields agree with what was
  // written.
  return DateImpFactory::FromMillis(millis, zone);
}

// For 2015-06-10 14:30 the first pattern fails for want of seconds and the second matches. Were
// the day pattern tried first, it would match too and lose the time.
DateImpPtr DateFormatterImpICU::ParseRaw(const Text& text, const SharedZone& zone) {
  for (const Text* pattern :
       {&gDateFormatTexts.seconds, &gDateFormatTexts.minutes, &gDateFormatTexts.day}) {
    if (DateImpPtr date = ParseWith(text, UDAT_PATTERN, UDAT_PATTERN, *pattern, zone)) return date;
  }
  return nullptr;
}

// The first match wins. Each date style goes through every time style before the next is tried, so
// an unreadable text costs 25 attempts.
DateImpPtr DateFormatterImpICU::ParseByStyles(const Text& text, const SharedZone& zone) {
  for (UDateFormatStyle dateStyle : kParseStyles) {
    for (UDateFormatStyle timeStyle : kParseStyles) {
      if (DateImpPtr date = ParseWith(text, dateStyle, timeStyle, Text(), zone)) return date;
    }
  }
  return nullptr;
}

ErrorOr<DateImpPtr> DateFormatterImpICU::Parse(const Text& text) {
  SharedZone zone = DateImpFactory::CurrentZone();
  DateImpPtr date;
  // Without a current zone nothing is tried, and the caller gets the same error as for an
  // unreadable text.
  if (zone) date = IsRaw() ? ParseRaw(text, zone) : ParseByStyles(text, zone);
  if (date) return ErrorOrFromValue(std::move(date));
  return ErrorOrFromMessage<DateImpPtr>(
      IsRaw() ? "Parse error: date needs to be in the format of YYYY-MM-DD HH:MM or YYYY-MM-DD"
              : "Date is not in an accepted format for parsing");
}
