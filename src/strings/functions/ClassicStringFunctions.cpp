/*
 * Exported entry points that put the language's argument order and null handling in front of the
 * shared search, replace, field and trim routines. Most are thin forwards; the comparisons settle
 * null arguments themselves, and the field counts pass through the consuming native versions.
 */
#include "strings/functions/ClassicStringFunctions.h"

#include "strings/functions/StringFields.h"
#include "strings/functions/StringReplace.h"
#include "strings/search/StringSearch.h"

StringRecord* StringLCase(StringRecord* str) { return Lowercase(str); }
StringRecord* StringUCase(StringRecord* str) { return Uppercase(str); }
StringRecord* StringTitleCase(StringRecord* str) { return Titlecase(str); }

// Both modes compare case-sensitively: mode 0 by bytes, any other by
// characters.
int32_t StringStrCompare(StringRecord* a, StringRecord* b, int32_t compareMode) {
  // Identical pointers, two nulls included, are equal. After that null orders before any record,
  // so the comparison below gets two non-null records.
  if (a == b) return 0;
  if (!a) return -1;
  if (!b) return 1;
  return compareMode == 0 ? CompareB(a, b) : Compare(a, b, false);
}

// The language's comparison operators ignore case.
int32_t RuntimeStringCompare(StringRecord* a, StringRecord* b) {
  if (a == b) return 0;
  if (!a) return -1;
  if (!b) return 1;
  // The last argument turns on ignoring case; StringStrCompare passes false.
  return Compare(a, b, true);
}

int32_t StringInStr(int32_t start, StringRecord* source, StringRecord* find) {
  return InStr(source, find, start);
}

// Same search as StringInStr, with the source placed before the start position.
int32_t StringExtendsInStr(StringRecord* source, int32_t start, StringRecord* find) {
  return InStr(source, find, start);
}

int32_t StringInStrB(int32_t start, StringRecord* source, StringRecord* find) {
  // A null source is reported as not found without starting a search.
  if (!source) return 0;
  return InStrB(source, find, start);
}

int32_t StringExtendsInStrB(StringRecord* source, int32_t start, StringRecord* find) {
  return InStrB(source, find, start);
}

StringRecord* StringReplace(StringRecord* source, StringRecord* find, StringRecord* replacement) {
  // A null source returns null at once, whatever find and replacement are.
  return source ? Replace(source, find, replacement) : nullptr;
}

StringRecord* StringReplaceAll(StringRecord* source, StringRecord* find,
                               StringRecord* replacement) {
  return source ? ReplaceAll(source, find, replacement) : nullptr;
}

StringRecord* StringReplaceB(StringRecord* source, StringRecord* find, StringRecord* replacement) {
  return source ? ReplaceB(source, find, replacement) : nullptr;
}

StringRecord* StringReplaceAllB(StringRecord* source, StringRecord* find,
                                StringRecord* replacement) {
  return source ? ReplaceAllB(source, find, replacement) : nullptr;
}

int32_t StringCountFields(StringRecord* s, StringRecord* separator) {
  // countFields consumes both arguments, so each gets an extra count first; without it the
  // caller's borrowed records would lose one.
  return countFields(StringRetain(s), StringRetain(separator));
}

int32_t StringCountFieldsB(StringRecord* s, StringRecord* separator) {
  return countFieldsB(StringRetain(s), StringRetain(separator));
}

StringRecord* StringNthField(StringRecord* s, StringRecord* separator, int32_t index) {
  return NthField(s, separator, index);
}

StringRecord* StringNthFieldB(StringRecord* s, StringRecord* separator, int32_t index) {
  return NthFieldB(s, separator, index);
}

// The two flags choose the ends to trim: leading, then trailing.
StringRecord* runLTrim(StringRecord* str) { return Trim(str, true, false); }
StringRecord* runRTrim(StringRecord* str) { return Trim(str, false, true); }
StringRecord* runTrim(StringRecord* str) { return Trim(str, true, true); }

int32_t countFields(StringRecord* s, StringRecord* separator) {
  // Adopting takes over the caller's counts, and both are released on return.
  MORVstring text = MORVstring::Adopt(s), delimiter = MORVstring::Adopt(separator);
  return CountFields(text.Record(), delimiter.Record());
}

int32_t countFieldsB(StringRecord* s, StringRecord* separator) {
  MORVstring text = MORVstring::Adopt(s), delimiter = MORVstring::Adopt(separator);
  return CountFieldsB(text.Record(), delimiter.Record());
}

void* RuntimeTextFromOldString(StringRecord* s) { return nullptr; }
