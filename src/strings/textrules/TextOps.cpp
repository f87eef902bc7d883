/*
 * Compares, searches, case-maps and hashes texts, using ICU where quicker paths do not serve.
 * Localized comparisons and searches from a non-negative start try the quick search tables first,
 * then a collator borrowed from CachedCollator. ICU reports UTF-16 offsets while callers count
 * characters, so TextSearch converts between them with CharacterBreaks. The exports that take a
 * locale hold it for the whole call, while the options built from it are in use.
 */
#include "strings/textrules/TextOps.h"

#include <unicode/ucol.h>
#include <unicode/unorm.h>
#include <unicode/usearch.h>
#include <unicode/ustring.h>

#include <cstring>
#include <random>

#include "core/exceptions/Raise.h"
#include "pelm/core/PelmExceptions.h"
#include "pelm/locale/LocaleObject.h"
#include "strings/text/TextCharacters.h"
#include "strings/text/TextConversion.h"
#include "strings/textrules/TextCollators.h"
#include "strings/textrules/TextQuickSearch.h"

namespace {

// TextHash uppercases by this fixed locale, so a change of ICU's default locale cannot change the
// hash of a text.
constexpr const char* kPlainLocale = "en_US";

const UChar* AsUChars(const uint16_t* units) { return reinterpret_cast<const UChar*>(units); }
int32_t LengthOf(const Text& text) { return static_cast<int32_t>(text.Length()); }

int32_t Sign(int32_t value) { return (value > 0) - (value < 0); }

// Holds a locale object for the length of a call.
class LocaleHold {
 public:
  explicit LocaleHold(RuntimeObject* locale) : locale_(locale) { RuntimeLockObject(locale_); }
  ~LocaleHold() { RuntimeUnlockObject(locale_); }
  LocaleHold(const LocaleHold&) = delete;
  LocaleHold& operator=(const LocaleHold&) = delete;

 private:
  RuntimeObject* locale_;
};

// The result counts only when done is set. It stays false when no collator opens, and
// TextCompareWithOptions then compares by code units.
int32_t CollatedCompare(const Text& a, const Text& b, const TextCompareOptions& options,
                        bool* done) {
  int32_t sign = 0;
  if ((*done = TextQuickCompare(a, b, options, &sign))) return sign;
  UCollator* collator = CachedCollator(options.icuLocale, !options.caseSensitive);
  *done = collator != nullptr;
  if (!collator) return 0;
  return Sign(ucol_strcoll(collator, AsUChars(a.Units()), LengthOf(a), AsUChars(b.Units()),
                           LengthOf(b)));
}

// The character index of UTF-16 offset `target`, stepping from the current
// boundary whose index is `index`.
int32_t CharacterIndexAt(CharacterBreaks& breaks, int32_t boundary, int32_t target,
                         int32_t index) {
  // With boundaries at 0, 1, 3 and 4, going from boundary 0 and index 0 to target 3 takes two
  // steps and gives 2. A target inside a character, such as 2, also gives the index of the
  // boundary after it. At the end of the text Next turns negative and the index stays.
  while (boundary >= 0 && boundary < target) {
    boundary = breaks.Next();
    if (boundary >= 0) ++index;
  }
  return index;
}

using CaseMapping = int32_t (*)(UChar*, int32_t, const UChar*, int32_t, const char*, UErrorCode*);

Text MapCase(const Text& text, const char* icuLocale, CaseMapping mapping) {
  if (text.IsEmpty()) return Text();
  UErrorCode status = U_ZERO_ERROR;
  // Measures first, as mapping can change the length: a sharp s uppercases to "SS", one unit to
  // two. Without a destination ICU reports a buffer overflow, so the status is not tested here and
  // must be reset before the real pass.
  int32_t length = mapping(nullptr, 0, AsUChars(text.Units()), LengthOf(text), icuLocale, &status);
  if (length <= 0) return Text();
  Text mapped = Text::Adopt(NewTextBuffer(static_cast<uint32_t>(length), 0));
  if (mapped.IsEmpty()) return Text();
  status = U_ZERO_ERROR;
  int32_t written = mapping(reinterpret_cast<UChar*>(mapped.Buffer()->data), length + 1,
                            AsUChars(text.Units()), LengthOf(text), icuLocale, &status);
  if (U_FAILURE(status) || written != length) return Text();
  return mapped;
}

// Fits u_strToTitle to the CaseMapping signature; the null break iterator makes ICU open its own
// for the locale.
int32_t ToTitle(UChar* dest, int32_t capacity, const UChar* src, int32_t length,
                const char* locale, UErrorCode* status) {
  return u_strToTitle(dest, capacity, src, length, nullptr, locale, status);
}

// Cuts as many characters from one edge of the source as other has, then asks for equality. For
// "Hello" beginning with "he", the part is "He", which matches when case is ignored.
bool EdgeMatches(TextBuffer* source, TextBuffer* other, int32_t options, RuntimeObject* locale,
                 Text (*edge)(const Text&, int32_t)) {
  Text part = edge(Text(source), TextCharacterCount(other));
  return TextCompareWithOptions(part, Text(other), TextOptionsFor(locale, options & 1)) == 0;
}

// r must lie between 1 and 31, since a shift by 32 is undefined; the hash uses 13 and 15.
uint32_t Rotl(uint32_t x, int r) { return (x << r) | (x >> (32 - r)); }

uint32_t ProcessSeed() {
  static const uint32_t seed = std::random_device()();
  return seed;
}

}  // namespace

TextCompareOptions TextOptionsFor(RuntimeObject* locale, bool caseSensitive) {
  return {locale != nullptr, IcuLocaleIdOf(locale), caseSensitive};
}

int32_t TextCompareWithOptions(const Text& a, const Text& b, const TextCompareOptions& options) {
  if (options.localized) {
    bool done = false;
    int32_t result = CollatedCompare(a, b, options, &done);
    if (done) return result;
  }
  return TextCompareUnits(a.Buffer(), b.Buffer(), options.caseSensitive);
}

TextMatchAt TextSearch(const Text& source, const Text& pattern, int32_t start,
                       const TextCompareOptions& options) {
  // Tested before the source, so an empty pattern matches even in an empty text. Loops over
  // matches must therefore rule it out beforehand.
  if (pattern.IsEmpty()) return {start, 0};
  if (source.IsEmpty()) return {-1, 0};
  // Find uses start directly as an index into the units, so a negative one must not reach it.
  if (start >= 0) {
    TextQuickSearch quick(source, pattern, options);
    if (quick.Serves()) return quick.Find(start);
  }
  CharacterBreaks breaks(source, options.icuLocale);
  if (!breaks.Ok()) return {-1, 0};
  breaks.First();
  // Turns the character index into a unit offset; a negative result means there is no such
  // position, hence no match.
  int32_t from = breaks.Advance(start);
  if (from < 0) return {-1, 0};
  UCollator* collator = CachedCollator(options.icuLocale, !options.caseSensitive);
  if (!collator) return {-1, 0};
  UErrorCode status = U_ZERO_ERROR;
  // The search sees only the source from this offset on, so its offsets need from added back. The
  // collator remains the cache's: closing the search does not close it.
  UStringSearch* search = usearch_openFromCollator(
      AsUChars(pattern.Units()), LengthOf(pattern), AsUChars(source.Units()) + from,
      LengthOf(source) - from, collator, nullptr, &status);
  int32_t offset = U_SUCCESS(status) ? usearch_first(search, &status) : USEARCH_DONE;
  int32_t matched = U_SUCCESS(status) && offset != USEARCH_DONE ? usearch_getMatchedLength(search) : 0;
  // Closed ahead of the failure test so that no return leaks it; the matched length has to be read
  // before this.
  usearch_close(search);
  if (U_FAILURE(status) || offset == USEARCH_DONE) return {-1, 0};
  // The second call continues where the first left the iterator, so their order matters. With one
  // unit per character, start 2, offset 3 and 2 matched units, the first walks from 2 to 5 and
  // gives index 5; the second walks from 5 to 7 and gives span 2.
  int32_t index = CharacterIndexAt(breaks, from, from + offset, start);
  int32_t span = CharacterIndexAt(breaks, breaks.Current(), from + offset + matched, 0);
  // A match inside one character still spans it, so searches move on.
  return {index, span > 0 ? span : 1};
}

Text TextLowercase(const Text& text, const char* icuLocale) {
  return MapCase(text, icuLocale, u_strToLower);
}

Text TextUppercase(const Text& text, const char* icuLocale) {
  return MapCase(text, icuLocale, u_strToUpper);
}

Text TextTitlecase(const Text& text, const char* icuLocale) {
  return MapCase(text, icuLocale, ToTitle);
}

bool HasCharacters(TextBuffer* argument, const char* function, const char* name) {
  if (TextCharacterCount(argument) > 0) return true;
  Text reason = TextFromFormat("The %s function's '%s' argument cannot be an empty text value",
                               function, name);
  RaiseFrameworkException(InvalidArgumentExceptionDecl(), 0, reason);
  // Raising returns here, so callers must test the result and leave by themselves.
  return false;
}

uint32_t MurmurHash3(const void* bytes, size_t length, uint32_t seed) {
  const auto* data = static_cast<const uint8_t*>(bytes);
  const uint32_t c1 = 0xcc9e2d51;
  const uint32_t c2 = 0x1b873593;
  uint32_t h = seed;
  size_t blocks = length / 4;
  for (size_t i = 0; i < blocks; ++i) {
    const uint8_t* p = data + i * 4;
    // Reading byte by byte needs no alignment and gives the same block on any byte order. The top
    // byte is widened first because shifting 0x80 or more by 24 would not fit an int.
    uint32_t k = p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t{p[3]} << 24);
    h ^= Rotl(k * c1, 15) * c2;
    h = Rotl(h, 13) * 5 + 0xe6546b64;
  }
  const uint8_t* tail = data + blocks * 4;
  uint32_t k = 0;
  // Takes the bytes left after the last full block. For a length of 7 that is three: the cases
  // fall through from 3 to 1, and the last one mixes them into h. A multiple of 4 skips the
  // switch.
  switch (length & 3) {
    case 3: k ^= uint32_t{tail[2]} << 16; [[fallthrough]];
    case 2: k ^= uint32_t{tail[1]} << 8; [[fallthrough]];
    case 1: k ^= tail[0]; h ^= Rotl(k * c1, 15) * c2;
  }
  h ^= static_cast<uint32_t>(length);
  h ^= h >> 16;
  h *= 0x85ebca6b;
  h ^= h >> 13;
  h *= 0xc2b2ae35;
  return h ^ (h >> 16);
}

// Uppercasing and then composing bring equal texts to the same units: "é" as one unit, or as "e"
// with a combining accent, is hashed as the single capital letter.
uint32_t TextHash(const Text& text) {
  Text upper = TextUppercase(text, kPlainLocale);
  UErrorCode status = U_ZERO_ERROR;
  const UChar* units = AsUChars(upper.Units());
  int32_t length = LengthOf(upper);
  UNormalizationCheckResult check = unorm_quickCheck(units, length, UNORM_NFC, &status);
  // Anything but a clear yes, including ICU's "maybe", goes through normalisation.
  if (U_SUCCESS(status) && check != UNORM_YES) {
    int32_t needed = unorm_normalize(units, length, UNORM_NFC, 0, nullptr, 0, &status);
    uint16_t* normal = needed > 0 ? NewZeroedUChars(static_cast<uint32_t>(needed)) : nullptr;
    status = U_ZERO_ERROR;
    if (normal && unorm_normalize(units, length, UNORM_NFC, 0, reinterpret_cast<UChar*>(normal),
                                  needed + 1, &status) == needed && U_SUCCESS(status)) {
      // The Text takes over the buffer here, so only the path where normalising failed reaches the
      // FreeUChars below; that path hashes the uppercased units as they are.
      Text normalized = Text::Adopt(TextAdoptUtf16(normal, static_cast<uint32_t>(needed), 0));
      return MurmurHash3(normalized.Units(), normalized.Length() * 2, ProcessSeed());
    }
    FreeUChars(normal);
  }
  return MurmurHash3(units, static_cast<size_t>(length) * 2, ProcessSeed());
}

QV_EXPORT int32_t RuntimeCompareTextWithOptions(TextBuffer* a, TextBuffer* b, int32_t options,
                                                RuntimeObject* locale) {
  LocaleHold hold(locale);
  // One shared buffer, or two nulls, is equal under any options, so no collator is needed.
  if (a == b) return 0;
  return TextCompareWithOptions(Text(a), Text(b), TextOptionsFor(locale, options & 1));
}

QV_EXPORT int32_t RuntimeTextIndexOf(TextBuffer* source, int32_t start, TextBuffer* other,
                                     int32_t options, RuntimeObject* locale) {
  LocaleHold hold(locale);
  if (!HasCharacters(other, "IndexOf", "other")) return -1;
  return TextSearch(Text(source), Text(other), start, TextOptionsFor(locale, options & 1)).index;
}

QV_EXPORT int32_t RuntimeTextFind(TextBuffer* source, TextBuffer* find, int32_t start) {
  // A start equal to the character count is allowed: with 3 characters, 3 passes and 4 raises.
  // Testing for a positive start first spares the common start of 0 a character count.
  if (start > 0 && start > TextCharacterCount(source)) {
    RaiseOutOfBoundsException();
    return -1;
  }
  return TextSearch(Text(source), Text(find), start, TextOptionsFor(nullptr, false)).index;
}

QV_EXPORT bool RuntimeTextBeginsWith(TextBuffer* source, TextBuffer* other, int32_t options,
                                     RuntimeObject* locale) {
  LocaleHold hold(locale);
  // The argument check runs first and short-circuits, so an empty other raises and gives false
  // without a comparison.
  return HasCharacters(other, "BeginsWith", "other") &&
         EdgeMatches(source, other, options, locale, TextLeftCharacters);
}

QV_EXPORT bool RuntimeTextEndsWith(TextBuffer* source, TextBuffer* other, int32_t options,
                                   RuntimeObject* locale) {
  LocaleHold hold(locale);
  return HasCharacters(other, "EndsWith", "other") &&
         EdgeMatches(source, other, options, locale, TextRightCharacters);
}

QV_EXPORT TextBuffer* RuntimeTextLCase(TextBuffer* text, RuntimeObject* locale) {
  LocaleHold hold(locale);
  // Case mapping uses only the locale name from the options, so the case-sensitivity passed here
  // has no effect.
  return TextLowercase(Text(text), TextOptionsFor(locale, false).icuLocale).Detach();
}

QV_EXPORT TextBuffer* RuntimeTextUCase(TextBuffer* text, RuntimeObject* locale) {
  LocaleHold hold(locale);
  return TextUppercase(Text(text), TextOptionsFor(locale, false).icuLocale).Detach();
}

QV_EXPORT TextBuffer* RuntimeTextTitleCase(TextBuffer* text, RuntimeObject* locale) {
  LocaleHold hold(locale);
  return TextTitlecase(Text(text), TextOptionsFor(locale, false).icuLocale).Detach();
}
