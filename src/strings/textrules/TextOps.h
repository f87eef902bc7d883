#pragma once
#include <cstddef>
#include <cstdint>

#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "strings/text/TextValue.h"

// How texts are compared and searched: with a locale, by its collator (case
// and accents ignored together); without one, by code units, while searches
// and case mapping still follow "en_US".
struct TextCompareOptions {
  bool localized;
  const char* icuLocale;  // null: ICU's default locale
  bool caseSensitive;
};

// The options of a Locale argument (nil: no locale) and an options word whose
// bit 0 asks for case-sensitivity.
TextCompareOptions TextOptionsFor(RuntimeObject* locale, bool caseSensitive);

int32_t TextCompareWithOptions(const Text& a, const Text& b, const TextCompareOptions& options);

// A match: its character index (-1: none) and how many characters it spans,
// which a match ignoring case or accents may make differ from the pattern's.
struct TextMatchAt {
  int32_t index;
  int32_t characters;
};
// The first match at or after character `start`; an empty pattern matches at
// start with no characters.
TextMatchAt TextSearch(const Text& source, const Text& pattern, int32_t start,
                       const TextCompareOptions& options);

Text TextLowercase(const Text& text, const char* icuLocale);
Text TextUppercase(const Text& text, const char* icuLocale);
Text TextTitlecase(const Text& text, const char* icuLocale);

// MurmurHash3 (x86, 32 bits) with the process's seed.
uint32_t MurmurHash3(const void* bytes, size_t length, uint32_t seed);
// Equal for texts that differ only in case or in normalisation; the seed is
// drawn once per process, so hashes are never stored.
uint32_t TextHash(const Text& text);

// True when the argument holds a character; else raises InvalidArgumentException
// naming the function and its argument.
bool HasCharacters(TextBuffer* argument, const char* function, const char* name);

QV_EXPORT int32_t RuntimeCompareTextWithOptions(TextBuffer* a, TextBuffer* b, int32_t options,
                                                RuntimeObject* locale);
QV_EXPORT int32_t RuntimeTextIndexOf(TextBuffer* source, int32_t start, TextBuffer* other,
                                     int32_t options, RuntimeObject* locale);
QV_EXPORT int32_t RuntimeTextFind(TextBuffer* source, TextBuffer* find, int32_t start);
QV_EXPORT bool RuntimeTextBeginsWith(TextBuffer* source, TextBuffer* other, int32_t options,
                                     RuntimeObject* locale);
QV_EXPORT bool RuntimeTextEndsWith(TextBuffer* source, TextBuffer* other, int32_t options,
                                   RuntimeObject* locale);
QV_EXPORT TextBuffer* RuntimeTextLCase(TextBuffer* text, RuntimeObject* locale);
QV_EXPORT TextBuffer* RuntimeTextUCase(TextBuffer* text, RuntimeObject* locale);
QV_EXPORT TextBuffer* RuntimeTextTitleCase(TextBuffer* text, RuntimeObject* locale);
