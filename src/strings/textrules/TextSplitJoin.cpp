/*
 * Splits, joins and replaces text for the exported runtime calls. Splitting at a separator and
 * replacing share one walk: each search starts where the last match ended, the stretch between the
 * two is cut from the source, and a negative index ends the walk. Their search options come from
 * the locale object, which stays locked while they are in use. Splitting into characters follows
 * character breaks instead, and joining only concatenates.
 */
#include "strings/textrules/TextSplitJoin.h"

#include "core/exceptions/Assert.h"
#include "strings/text/TextCharacters.h"
#include "strings/textrules/TextOps.h"
#include "strings/textrules/TextQuickSearch.h"
#include "values/arrays/ArrayElementOps.h"

namespace {

void Append(ArrayObject* array, const Text& piece) {
  auto insert = ArraySlotAs<void(ArrayObject*, int32_t, TextBuffer*)>(array->ops->insert);
  insert(array, RuntimeUBound(array) + 1, piece.Buffer());
}

// The upper bound of -1 makes the array empty, so the first Append inserts at index 0.
ArrayObject* NewTextArray() { return CreateArray(1, RuntimeArray::kText, -1); }

// The matches of a pattern in a source and the pieces between them, by the
// quick search where it serves.
class Matches {
 public:
  // Source, pattern and options are kept by reference, so all three must outlive this object.
  Matches(const Text& source, const Text& pattern, const TextCompareOptions& options)
      : source_(source), pattern_(pattern), options_(options), quick_(source, pattern, options) {}

  TextMatchAt From(int32_t start) const {
    return quick_.Serves() ? quick_.Find(start) : TextSearch(source_, pattern_, start, options_);
  }
  Text Piece(int32_t start, int32_t count) const {
    return quick_.Serves() ? quick_.Slice(start, count)
                           : TextSubstring(source_, start, count, options_.icuLocale);
  }
  // Null where the matches take ICU's search.
  const TextQuickSearch* Quick() const { return quick_.Serves() ? &quick_ : nullptr; }

 private:
  const Text& source_;
  const Text& pattern_;
  const TextCompareOptions& options_;
  TextQuickSearch quick_;
};

// Appends the pieces between matches of the separator; n separators give
// n + 1 pieces, empty ones kept.
void SplitAtSeparator(ArrayObject* pieces, const Text& source, const Text& separator,
                      const TextCompareOptions& options) {
  Matches matches(source, separator, options);
  int32_t start = 0;
  // With "a,b," and ",", matches at 1 and 3 give "a" and "b" and move start to 2 and then 4. The
  // search from 4 finds nothing, and the closing Append adds the empty text after the last comma.
  for (TextMatchAt at = matches.From(0); at.index >= 0; at = matches.From(start)) {
    Append(pieces, matches.Piece(start, at.index - start));
    start = at.index + at.characters;
  }
  // A count of -1 takes everything from start to the end; without a match that is the whole
  // source.
  Append(pieces, matches.Piece(start, -1));
}

// The source with the first match, or every match, of find replaced. The
// part replaced is as long as what matched, which a match ignoring case or
// accents may make differ from find.
Text Replace(const Text& source, const Text& find, const Text& replacement,
             const TextCompareOptions& options, bool every) {
  // An empty find has no match to step past, so the source comes back unchanged.
  if (source.IsEmpty() || find.IsEmpty()) return source;
  Matches matches(source, find, options);
  if (const TextQuickSearch* quick = matches.Quick()) return quick->Replace(source, replacement, every);
  TextMatchAt at = matches.From(0);
  if (at.index < 0) return source;
  Text result;
  int32_t start = 0;
  // When only the first match is wanted, the made-up index of -1 ends the loop after one round.
  // Searches run on the source, not on the result, so a replacement that contains find is not
  // replaced again.
  for (; at.index >= 0; at = every ? matches.From(start) : TextMatchAt{-1, 0}) {
    result = result + matches.Piece(start, at.index - start) + replacement;
    start = at.index + at.characters;
  }
  return result + matches.Piece(start, -1);
}

TextBuffer* ReplaceExport(TextBuffer* source, TextBuffer* find, TextBuffer* replacement,
                          int32_t options, RuntimeObject* locale, bool every) {
  RuntimeLockObject(locale);
  TextBuffer* result = nullptr;
  // A find that fails this check leaves the result null, and control still reaches the unlock
  // below.
  if (HasCharacters(find, every ? "ReplaceAll" : "Replace", "find")) {
    result = Replace(Text(source), Text(find), Text(replacement),
                     TextOptionsFor(locale, options & 1), every)
                 .Detach();
  }
  RuntimeUnlockObject(locale);
  return result;
}

}  // namespace

QV_EXPORT ArrayObject* RuntimeTextSplit(TextBuffer* source, TextBuffer* separator,
                                        int32_t options, RuntimeObject* locale) {
  if (!HasCharacters(separator, "Split", "separator")) return nullptr;
  ArrayObject* pieces = NewTextArray();
  // An empty source gives an array without elements, not one empty piece. This return comes before
  // the lock, so it owes no unlock.
  if (!pieces || TextCharacterCount(source) == 0) return pieces;
  RuntimeLockObject(locale);
  SplitAtSeparator(pieces, Text(source), Text(separator), TextOptionsFor(locale, options & 1));
  RuntimeUnlockObject(locale);
  return pieces;
}

QV_EXPORT ArrayObject* RuntimeTextSplitChars(TextBuffer* buffer) {
  ArrayObject* pieces = NewTextArray();
  Text text(buffer);
  if (!pieces || text.IsEmpty()) return pieces;
  CharacterBreaks breaks(text, nullptr);
  if (!breaks.Ok()) return pieces;
  // Each pair of neighbouring breaks bounds one character in UTF-16 units: breaks at 0, 2 and 3
  // give a piece of two units and one of one.
  for (int32_t from = breaks.First(), to = breaks.Next(); to >= 0; from = to, to = breaks.Next()) {
    Text piece = Text::Adopt(TextFromUtf16(text.Units() + from, static_cast<uint32_t>(to - from)));
    // The piece lies between adjacent breaks, so its count is known to be 1 and is stored without
    // counting.
    if (piece.Buffer()) piece.Buffer()->characterCount = 1;
    Append(pieces, piece);
  }
  return pieces;
}

QV_EXPORT TextBuffer* RuntimeTextJoin(ArrayObject* array, TextBuffer* separator) {
  if (!QV_CHECK(array)) return nullptr;
  // Only one-dimensional arrays are joined; others give null.
  if (!QV_CHECK(RuntimeUBound2Param(array, -1) == 1)) return nullptr;
  auto get = ArraySlotAs<TextBuffer*(ArrayObject*, int32_t)>(array->ops->get);
  // For an empty array this is -1, so the loop is skipped and the joined text stays empty.
  int32_t upper = RuntimeUBound(array);
  Text joined;
  Text glue(separator);
  for (int32_t i = 0; i <= upper; ++i) {
    Text item = Text::Adopt(get(array, i));
    if (item.IsEmpty()) continue;
    joined = joined + item;
    if (i < upper) joined = joined + glue;
  }
  return joined.Detach();
}

QV_EXPORT TextBuffer* RuntimeTextReplace(TextBuffer* source, TextBuffer* find,
                                         TextBuffer* replacement, int32_t options,
                                         RuntimeObject* locale) {
  return ReplaceExport(source, find, replacement, options, locale, false);
}

QV_EXPORT TextBuffer* RuntimeTextReplaceAll(TextBuffer* source, TextBuffer* find,
                                            TextBuffer* replacement, int32_t options,
                                            RuntimeObject* locale) {
  return ReplaceExport(source, find, replacement, options, locale, true);
}
