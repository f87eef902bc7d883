#include "strings/ClassicStringFunctions.h"

#include "strings/StringSearch.h"

StringRecord* StringLCase(StringRecord* str) { return Lowercase(str); }
StringRecord* StringUCase(StringRecord* str) { return Uppercase(str); }
StringRecord* StringTitleCase(StringRecord* str) { return Titlecase(str); }

// Both modes compare case-sensitively: mode 0 by bytes, any other by
// characters.
int32_t StringStrCompare(StringRecord* a, StringRecord* b, int32_t compareMode) {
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
  return Compare(a, b, true);
}

int32_t StringInStr(int32_t start, StringRecord* source, StringRecord* find) {
  return InStr(source, find, start);
}

int32_t StringExtendsInStr(StringRecord* source, int32_t start, StringRecord* find) {
  return InStr(source, find, start);
}

int32_t StringInStrB(int32_t start, StringRecord* source, StringRecord* find) {
  if (!source) return 0;
  return InStrB(source, find, start);
}

int32_t StringExtendsInStrB(StringRecord* source, int32_t start, StringRecord* find) {
  return InStrB(source, find, start);
}
