#include "strings/textrules/TextQuickSearch.h"

#include <unicode/ucoleitr.h>
#include <unicode/uset.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include "strings/textrules/TextCollators.h"

namespace {

constexpr const char* kSearchLocale = "en_US";
constexpr uint16_t kTableSize = 0x180;
constexpr uint8_t kUnknown = 0;
constexpr uint8_t kInert = 1;  // no weight in common with printable ASCII
// Any other class is the printable ASCII character the unit weighs as.

bool IsPrintableAscii(uint32_t unit) { return unit >= 0x20 && unit <= 0x7E; }
bool IsControl(uint32_t unit) { return unit < 0x20 || (unit >= 0x7F && unit < 0xA0); }

// The collation elements of one unit; empty when ICU cannot give them.
std::vector<uint32_t> ElementsOf(UCollator* collator, UChar unit) {
  std::vector<uint32_t> elements;
  UErrorCode status = U_ZERO_ERROR;
  UCollationElements* it = ucol_openElements(collator, &unit, 1, &status);
  if (U_FAILURE(status)) return elements;
  for (int32_t e; (e = ucol_next(it, &status)) != UCOL_NULLORDER && U_SUCCESS(status);)
    elements.push_back(uint32_t(e));
  ucol_closeElements(it);
  if (U_FAILURE(status)) elements.clear();
  return elements;
}

bool IsContinuation(uint32_t element) { return (element & 0xC0) == 0xC0; }
uint32_t PrimaryOf(uint32_t element) { return element >> 16; }

struct Table {
  bool built = false;
  bool usable = false;
  bool comparable = false;
  uint8_t classes[kTableSize] = {};
  // Ranks of the units whose class is a printable ASCII character (0 for the
  // others): by primary weight, and for printable ASCII by every level of
  // the strength. Equal weights give equal ranks.
  uint8_t primaryRanks[kTableSize] = {};
  uint8_t fullRanks[0x7F] = {};
};

class TableBuilder {
 public:
  TableBuilder(UCollator* collator, bool primary) : collator_(collator), primary_(primary) {}

  // False when the collator weighs printable ASCII in a way the quick search
  // cannot follow; comparable false when only comparisons cannot.
  bool Build(Table& table) {
    uint8_t* classes = table.classes;
    if (!ReadAscii(classes)) return false;
    for (uint32_t unit = 0; unit < kTableSize; ++unit)
      if (!IsPrintableAscii(unit))
        classes[unit] = IsControl(unit) ? kUnknown : Classify(unit, classes);
    if (!ForgetContractions(classes)) return false;
    table.comparable = ComparesByWeights() && RankAscii(table);
    if (table.comparable) RankOthers(table);
    return true;
  }

 private:
  // Each printable ASCII character must be one element with a primary weight;
  // its class is the first character equal to it at this strength.
  bool ReadAscii(uint8_t* classes) {
    for (uint32_t a = 0x20; a <= 0x7E; ++a) {
      std::vector<uint32_t> elements = ElementsOf(collator_, UChar(a));
      if (elements.size() != 1 || IsContinuation(elements[0]) || PrimaryOf(elements[0]) == 0)
        return false;
      asciiElements_[a] = elements[0];
      classes[a] = uint8_t(a);
      for (uint32_t b = 0x20; b < a; ++b)
        if (Equal(UChar(a), UChar(b))) {
          classes[a] = classes[b];
          break;
        }
    }
    return true;
  }

  bool Equal(UChar a, UChar b) const { return ucol_strcoll(collator_, &a, 1, &b, 1) == UCOL_EQUAL; }

  // The ASCII character with this primary weight, or 0.
  uint32_t AsciiWithPrimary(uint32_t primary) const {
    for (uint32_t a = 0x20; a <= 0x7E; ++a)
      if (PrimaryOf(asciiElements_[a]) == primary) return a;
    return 0;
  }

  uint8_t Classify(uint32_t unit, const uint8_t* classes) const {
    std::vector<uint32_t> elements = ElementsOf(collator_, UChar(unit));
    uint32_t weighted = 0, sharedWith = 0;
    for (uint32_t element : elements) {
      if (IsContinuation(element)) return kUnknown;
      if (PrimaryOf(element) == 0) continue;
      ++weighted;
      if (uint32_t a = AsciiWithPrimary(PrimaryOf(element))) sharedWith = a;
    }
    if (weighted == 0) return kUnknown;  // ignorable at the primary level
    if (sharedWith == 0) return kInert;
    // At primary strength a letter with accents weighs as its base letter.
    if (primary_ && weighted == 1 && Equal(UChar(unit), UChar(sharedWith)))
      return classes[sharedWith];
    return kUnknown;
  }

  // Units of a contraction weigh otherwise beside their partners: unknown.
  // A contraction of printable ASCII alone rules the table out.
  bool ForgetContractions(uint8_t* classes) const {
    UErrorCode status = U_ZERO_ERROR;
    USet* contractions = uset_openEmpty();
    ucol_getContractionsAndExpansions(collator_, contractions, nullptr, true, &status);
    bool usable = U_SUCCESS(status);
    constexpr int32_t kLongest = 256;
    UChar text[kLongest];
    for (int32_t i = 0, n = uset_getItemCount(contractions); usable && i < n; ++i) {
      UChar32 first, last;
      int32_t length = uset_getItem(contractions, i, &first, &last, text, kLongest, &status);
      if (U_FAILURE(status)) {
        usable = false;
        break;
      }
      bool allAscii = length > 0;
      for (int32_t k = 0; k < length; ++k) {
        if (IsPrintableAscii(text[k])) continue;
        allAscii = false;
        if (text[k] < kTableSize) classes[text[k]] = kUnknown;
      }
      if (allAscii) usable = false;
    }
    uset_close(contractions);
    return usable;
  }

  // Settings under which a text of such units compares level by level as its
  // units' weights do.
  bool ComparesByWeights() const {
    UErrorCode status = U_ZERO_ERROR;
    auto is = [&](UColAttribute attribute, UColAttributeValue value) {
      return ucol_getAttribute(collator_, attribute, &status) == value && U_SUCCESS(status);
    };
    return is(UCOL_STRENGTH, primary_ ? UCOL_PRIMARY : UCOL_TERTIARY) &&
           is(UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE) && is(UCOL_CASE_LEVEL, UCOL_OFF) &&
           is(UCOL_CASE_FIRST, UCOL_OFF) && is(UCOL_NUMERIC_COLLATION, UCOL_OFF) &&
           is(UCOL_FRENCH_COLLATION, UCOL_OFF);
  }

  int32_t Compare(uint32_t a, uint32_t b) const {
    UChar x = UChar(a), y = UChar(b);
    return ucol_strcoll(collator_, &x, 1, &y, 1);
  }

  // Printable ASCII ranked in the collator's order; false when two characters
  // of one primary weight differ at the secondary level, which ranks taken
  // unit by unit cannot order as ICU does.
  bool RankAscii(Table& table) const {
    uint32_t order[0x7F - 0x20];
    for (uint32_t a = 0x20; a <= 0x7E; ++a) order[a - 0x20] = a;
    std::stable_sort(std::begin(order), std::end(order),
                     [&](uint32_t a, uint32_t b) { return Compare(a, b) == UCOL_LESS; });
    uint8_t primaryRank = 0, fullRank = 0;
    for (uint32_t i = 0, before = 0; i < std::size(order); before = order[i++]) {
      uint32_t a = order[i];
      bool samePrimary = i && PrimaryOf(asciiElements_[a]) == PrimaryOf(asciiElements_[before]);
      if (samePrimary && ucol_secondaryOrder(int32_t(asciiElements_[a])) !=
                             ucol_secondaryOrder(int32_t(asciiElements_[before])))
        return false;
      if (!samePrimary) ++primaryRank;
      if (!i || Compare(before, a) != UCOL_EQUAL) ++fullRank;
      table.primaryRanks[a] = primaryRank;
      table.fullRanks[a] = fullRank;
    }
    return true;
  }

  // At primary strength a unit that weighs as a printable ASCII character
  // takes its rank; at other strengths only printable ASCII is ranked.
  void RankOthers(Table& table) const {
    if (!primary_) return;
    for (uint32_t unit = 0; unit < kTableSize; ++unit)
      if (!IsPrintableAscii(unit) && IsPrintableAscii(table.classes[unit]))
        table.primaryRanks[unit] = table.primaryRanks[table.classes[unit]];
  }

  UCollator* collator_;
  bool primary_;
  uint32_t asciiElements_[0x7F] = {};
};

const Table* TableFor(bool primary) {
  static Table tables[2];
  Table& table = tables[primary];
  if (!table.built) {
    table.built = true;
    UCollator* collator = CachedCollator(kSearchLocale, primary);
    table.usable = collator && TableBuilder(collator, primary).Build(table);
  }
  return table.usable ? &table : nullptr;
}

const uint8_t* ClassesFor(bool primary) {
  const Table* table = TableFor(primary);
  return table ? table->classes : nullptr;
}

// The quick search's locale, compared in line: the test runs on every call.
bool IsSearchLocale(const char* name) {
  const char* expected = kSearchLocale;
  while (*expected && *name == *expected) ++name, ++expected;
  return *name == *expected;
}

// Pieces of a replacement are mostly a few units long: those are copied in
// line, not by a call into the C library.
uint16_t* CopyUnits(uint16_t* to, const uint16_t* from, int32_t count) {
  if (count > 8) std::memcpy(to, from, size_t(count) * sizeof(uint16_t));
  else
    for (int32_t i = 0; i < count; ++i) to[i] = from[i];
  return to + count;
}

bool AllKnown(const uint8_t* classes, const uint16_t* units, int32_t length, bool ascii) {
  for (int32_t i = 0; i < length; ++i) {
    uint16_t unit = units[i];
    if (ascii ? !IsPrintableAscii(unit) : (unit >= kTableSize || classes[unit] == kUnknown))
      return false;
  }
  return true;
}

}  // namespace

TextQuickSearch::TextQuickSearch(const Text& source, const Text& pattern,
                                 const TextCompareOptions& options) {
  if (!options.icuLocale || !IsSearchLocale(options.icuLocale)) return;
  const uint8_t* classes = ClassesFor(!options.caseSensitive);
  if (!classes) return;
  auto sourceLength = static_cast<int32_t>(source.Length());
  auto patternLength = static_cast<int32_t>(pattern.Length());
  if (patternLength == 0 || !AllKnown(classes, pattern.Units(), patternLength, true) ||
      !AllKnown(classes, source.Units(), sourceLength, false))
    return;
  classes_ = classes;
  source_ = source.Units();
  sourceLength_ = sourceLength;
  pattern_ = pattern.Units();
  patternLength_ = patternLength;
}

Text TextQuickSearch::Slice(int32_t start, int32_t count) const {
  if (start < 0 || start >= sourceLength_ || count == 0) return Text();
  int32_t rest = sourceLength_ - start;
  int32_t length = count < 0 || count > rest ? rest : count;
  Text slice = Text::Adopt(TextFromUtf16(source_ + start, static_cast<uint32_t>(length)));
  if (slice.Buffer()) slice.Buffer()->characterCount = length;
  return slice;
}

TextMatchAt TextQuickSearch::Find(int32_t start) const {
  const uint8_t first = classes_[pattern_[0]];
  for (int32_t at = start; at <= sourceLength_ - patternLength_; ++at) {
    if (classes_[source_[at]] != first) continue;
    int32_t k = 1;
    while (k < patternLength_ && classes_[source_[at + k]] == classes_[pattern_[k]]) ++k;
    if (k == patternLength_) return {at, patternLength_};
  }
  return {-1, 0};
}

Text TextQuickSearch::Replace(const Text& source, const Text& replacement, bool every) const {
  // Counted first, so the result is one buffer however many matches there are.
  int32_t matches = 0;
  for (TextMatchAt at = Find(0); at.index >= 0; at = Find(at.index + patternLength_))
    if (++matches == 1 && !every) break;
  if (matches == 0) return source;
  uint64_t length = uint64_t(sourceLength_) - uint64_t(matches) * uint32_t(patternLength_) +
                    uint64_t(matches) * replacement.Length();
  TextBuffer* result = length < UINT32_MAX ? NewTextBuffer(uint32_t(length), 0) : nullptr;
  if (!result) return Text();
  uint16_t* out = result->data;
  int32_t start = 0;
  for (int32_t n = 0; n < matches; ++n) {
    int32_t at = Find(start).index;
    out = CopyUnits(out, source_ + start, at - start);
    out = CopyUnits(out, replacement.Units(), int32_t(replacement.Length()));
    start = at + patternLength_;
  }
  CopyUnits(out, source_ + start, sourceLength_ - start);
  return Text::Adopt(result);
}

bool TextQuickCompare(const Text& a, const Text& b, const TextCompareOptions& options,
                      int32_t* sign) {
  if (!options.icuLocale || !IsSearchLocale(options.icuLocale)) return false;
  bool primary = !options.caseSensitive;
  const Table* table = TableFor(primary);
  if (!table || !table->comparable) return false;
  const uint8_t* ranks = table->primaryRanks;
  auto rankOf = [ranks](uint16_t unit) -> uint32_t { return unit < kTableSize ? ranks[unit] : 0; };
  const uint16_t* x = a.Units();
  const uint16_t* y = b.Units();
  auto n = int32_t(a.Length()), m = int32_t(b.Length());
  int32_t common = n < m ? n : m, result = 0;
  // Every unit of both texts must be ranked, also past the first difference.
  for (int32_t i = 0; i < common; ++i) {
    uint32_t p = rankOf(x[i]), q = rankOf(y[i]);
    if (!p || !q) return false;
    if (!result && p != q) result = p < q ? -1 : 1;
  }
  const uint16_t* rest = n > m ? x : y;
  for (int32_t i = common, longest = n > m ? n : m; i < longest; ++i)
    if (!rankOf(rest[i])) return false;
  if (!result) result = (n > m) - (n < m);
  // Equal primary weights throughout: the texts are as long and their units
  // pair up, so the first unit that differs at a lower level decides.
  for (int32_t i = 0; !result && !primary && i < n; ++i)
    if (x[i] != y[i]) {
      uint8_t p = table->fullRanks[x[i]], q = table->fullRanks[y[i]];
      if (p != q) result = p < q ? -1 : 1;
    }
  *sign = result;
  return true;
}
