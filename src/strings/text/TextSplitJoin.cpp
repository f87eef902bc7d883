/*
 * Splits, joins and replaces text by walking it in characters, not in UTF-16 units. Splitting at a
 * separator and replacing share one pattern: TextSearch finds a match, TextSubstring takes the gap
 * before it, and the next search starts just behind the match until none is left; the tail is then
 * taken with a count of -1. The exports check their arguments, hold the locale while it is in use,
 * and hand results out with a reference the caller owns.
 */
#include "strings/text/TextSplitJoin.h"

#include "core/exceptions/Assert.h"
#include "strings/text/TextCharacters.h"
#include "strings/text/TextOps.h"
#include "values/arrays/ArrayElementOps.h"

namespace {

// One past the upper bound is the append position: an array with bound -1 gets its first piece at
// index 0.
void Append(ArrayObject* array, const Text& piece) {
  auto insert = ArraySlotAs<void(ArrayObject*, int32_t, TextBuffer*)>(array->ops->insert);
  insert(array, RuntimeUBound(array) + 1, piece.Buffer());
}

ArrayObject* NewTextArray() { return CreateArray(1, RuntimeArray::kText, -1); }

// Appends the pieces between matches of the separator; n separators give
// n + 1 pieces, empty ones kept.
void SplitAtSeparator(ArrayObject* pieces, const Text& source, const Text& separator,
                      const TextCompareOptions& options) {
  // Counts characters. Splitting "a,b" at "," matches at index 1, which appends "a" and moves
  // start to 2; the next search fails and the tail "b" is appended.
  int32_t start = 0;
  for (TextMatchAt at = TextSearch(source, separator, 0, options); at.index >= 0;
       at = TextSearch(source, separator, start, options)) {
    Append(pieces, TextSubstring(source, start, at.index - start, options.icuLocale));
    // The separator must not be empty: TextSearch would report a match of no characters at start,
    // and the loop would not advance.
    start = at.index + at.characters;
  }
  Append(pieces, TextSubstring(source, start, -1, options.icuLocale));
}

// The source with the first match, or every match, of find replaced. The
// part replaced is as long as what matched, which a match ignoring case or
// accents may make differ from find.
Text Replace(const Text& source, const Text& find, const Text& replacement,
             const TextCompareOptions& options, bool every) {
  if (source.IsEmpty() || find.IsEmpty()) return source;
  TextMatchAt at = TextSearch(source, find, 0, options);
  if (at.index < 0) return source;
  Text result;
  int32_t start = 0;
  // For a single replacement the step yields index -1, which ends the loop after one pass.
  for (; at.index >= 0; at = every ? TextSearch(source, find, start, options) : TextMatchAt{-1, 0}) {
    result = result + TextSubstring(source, start, at.index - start, options.icuLocale) +
             replacement;
    // The search goes on in the source, so inserted text is not searched again: replacing "a" by
    // "aa" in "aba" gives "aabaa".
    start = at.index + at.characters;
  }
  return result + TextSubstring(source, start, -1, options.icuLocale);
}

TextBuffer* ReplaceExport(TextBuffer* source, TextBuffer* find, TextBuffer* replacement,
                          int32_t options, RuntimeObject* locale, bool every) {
  RuntimeLockObject(locale);
  TextBuffer* result = nullptr;
  // HasCharacters returns false after raising, so the null result still passes through the unlock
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
  // An empty source gives an array without pieces, not one holding a single empty piece.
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
  // Two neighbouring boundaries enclose one character. For "e" followed by a combining accent they
  // are 0 and 2, so both units go into one piece.
  for (int32_t from = breaks.First(), to = breaks.Next(); to >= 0; from = to, to = breaks.Next()) {
    Text piece = Text::Adopt(TextFromUtf16(text.Units() + from, static_cast<uint32_t>(to - from)));
    // Presetting the cached count spares TextCharacterCount a break iterator for the piece.
    if (piece.Buffer()) piece.Buffer()->characterCount = 1;
    Append(pieces, piece);
  }
  return pieces;
}

QV_EXPORT TextBuffer* RuntimeTextJoin(ArrayObject* array, TextBuffer* separator) {
  if (!QV_CHECK(array)) return nullptr;
  if (!QV_CHECK(RuntimeUBound2Param(array, -1) == 1)) return nullptr;
  auto get = ArraySlotAs<TextBuffer*(ArrayObject*, int32_t)>(array->ops->get);
  int32_t upper = RuntimeUBound(array);
  Text joined;
  Text glue(separator);
  for (int32_t i = 0; i <= upper; ++i) {
    // Adopt treats the result of get as a reference already owned and releases it at the end of
    // each pass.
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
