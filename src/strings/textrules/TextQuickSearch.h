#pragma once

#include <cstdint>

#include "strings/text/TextValue.h"
#include "strings/textrules/TextOps.h"

// The "en_US" collator's string search without ICU, where a table says what
// ICU would find: a pattern of printable ASCII in a text whose every unit is a
// character the table knows. The table is read from the collator itself on
// first use, per strength, over the units below U+0180: each known unit weighs
// as one printable ASCII character does at that strength (case, and at
// primary strength accents, aside), or shares no primary weight with any, so
// it never takes part in a match of such a pattern. Controls, ignorables,
// units that expand into several weights or share one otherwise, and units of
// contractions stay unknown, and a text holding one is searched by ICU. Known
// units are each one character, so characters are units.
class TextQuickSearch {
 public:
  TextQuickSearch(const Text& source, const Text& pattern, const TextCompareOptions& options);

  bool Serves() const { return classes_ != nullptr; }
  // What TextSearch gives from character start (0 or more).
  TextMatchAt Find(int32_t start) const;
  // What TextSubstring gives of the source.
  Text Slice(int32_t start, int32_t count) const;
  // The source (the text this search was made for) with its first match, or
  // every match, replaced, written once into a buffer of the final length.
  Text Replace(const Text& source, const Text& replacement, bool every) const;

 private:
  const uint8_t* classes_ = nullptr;
  const uint16_t* source_ = nullptr;
  int32_t sourceLength_ = 0;
  const uint16_t* pattern_ = nullptr;
  int32_t patternLength_ = 0;
};

// The sign ucol_strcoll gives for two texts under the "en_US" collator at the
// strength the options select, worked out from the same table where it knows
// every unit of both texts as weighing as a printable ASCII character (at
// primary strength accented letters too; at tertiary strength printable
// ASCII alone): texts compare rank by rank, a proper prefix first, and at
// tertiary strength texts of equal primary weights by the first unit that
// differs at a lower level. False, with the sign untouched, where ICU must
// answer.
bool TextQuickCompare(const Text& a, const Text& b, const TextCompareOptions& options,
                      int32_t* sign);
