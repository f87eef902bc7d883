/*
 * Wraps the classic string operations for native callers that hold MORVstring values, mapping
 * 1-based search results to 0-based ones and adopting returned records so their counts are
 * released. On top of splitting and joining it removes "&" markers from captions and reads key and
 * value lists. SplitIntoVector feeds the caption code, and NthFieldNoCase feeds the list reader.
 */
#include "strings/functions/ClassicNativeFunctions.h"

#include <new>

#include "strings/functions/StringFields.h"
#include "strings/classic/StringOps.h"
#include "strings/functions/StringReplace.h"
#include "strings/search/StringSearch.h"

int32_t FindNoCaseIndex(MORVstring s, MORVstring find, bool bytePositions) {
  // An empty s gives -1 even when find is empty too.
  if (s.IsEmpty()) return -1;
  return InStrNoCase(1, s.Record(), find.Record(), bytePositions) - 1;
}

int32_t FindBytesIndex(int32_t start, MORVstring s, MORVstring find) {
  // The search counts from 1: start 0 is passed as 1, a hit at 3 returns 2, and a miss, 0, returns
  // -1.
  return InStrB(s.Record(), find.Record(), start + 1) - 1;
}

bool ContainsNoCase(MORVstring s, MORVstring find) {
  if (s.IsEmpty()) return find.IsEmpty();
  return find.IsEmpty() || InStrNoCase(1, s.Record(), find.Record(), true) > 0;
}

MORVstring ReplaceNoCase(MORVstring s, MORVstring find, MORVstring replacement) {
  return MORVstring::Adopt(Replace(s.Record(), find.Record(), replacement.Record()));
}

MORVstring ReplaceAllNoCase(MORVstring s, MORVstring find, MORVstring replacement) {
  return MORVstring::Adopt(ReplaceAll(s.Record(), find.Record(), replacement.Record()));
}

MORVstring ReplaceAllBytes(MORVstring s, MORVstring find, MORVstring replacement) {
  return MORVstring::Adopt(ReplaceAllB(s.Record(), find.Record(), replacement.Record()));
}

MORVstring NthFieldNoCase(MORVstring s, MORVstring separator, int32_t index) {
  return MORVstring::Adopt(NthField(s.Record(), separator.Record(), index));
}

void SplitIntoVector(SimpleVector<MORVstring>& fields, MORVstring s, MORVstring separator) {
  fields.SetCapacity(0);
  SimpleVector<StringRecord*> records;
  SplitToVector(records, false, s, separator);
  // Each MORVstring takes its own count, so the counts held by records must still be released
  // below.
  for (uint32_t i = 0; i < records.Count(); ++i) fields.Append(MORVstring(records[i]));
  ReleaseFields(records);
}

namespace {

StringRecord* HandleItem(void* handles, int32_t index) {
  return static_cast<MORVstring*>(handles)[index].RetainGet();
}

}  // namespace

// Splits at "&" and joins the pieces without a delimiter. An empty piece after the first marks a
// doubled "&": "A&&B" splits into "A", "" and "B", the middle becomes "&", and the result is
// "A&B". "&File" gives "File" with the code of "F" as accelerator.
void StripMnemonicMarkers(MORVstring& caption, int32_t* accelerator) {
  if (accelerator) *accelerator = 0;
  if (caption.IsEmpty()) return;
  SimpleVector<MORVstring> fields;
  SplitIntoVector(fields, caption, MORVstring("&", kEncodingASCII));
  uint32_t n = fields.Count();
  for (uint32_t i = 1; i < n;) {
    if (!fields[i].IsEmpty()) {
      if (accelerator) *accelerator = GetStringOps()->Asc(fields[i].Record());
      ++i;
    } else {
      fields[i] = MORVstring("&", kEncodingASCII);
      // Skips the piece after a doubled "&" as well, since it is plain text and must not set the
      // accelerator.
      i += 2;
    }
  }
  // With no pieces there is no element 0 to point at; Join then gets a last index of -1.
  MORVstring* items = n ? &fields[0] : nullptr;
  caption = MORVstring::Adopt(Join(HandleItem, items, static_cast<int32_t>(n) - 1, nullptr));
}

MORVstring CaptionWithoutMnemonics(MORVstring caption, int32_t* accelerator) {
  StripMnemonicMarkers(caption, accelerator);
  return caption;
}

int32_t SplitKeyValuePairs(MORVstring** keys, MORVstring** values, MORVstring s,
                           MORVstring kvSeparator, MORVstring pairSeparator) {
  int32_t n = CountFields(s.Record(), pairSeparator.Record());
  if (n <= 1) return 0;
  *keys = new (std::nothrow) MORVstring[n];
  *values = new (std::nothrow) MORVstring[n];
  if (!*keys || !*values) {
    // Deleting null does nothing, so this frees whichever array was allocated.
    delete[] *keys;
    delete[] *values;
    *keys = *values = nullptr;
    return 0;
  }
  int32_t count = n, j = 0;
  for (int32_t i = 1; i <= n; ++i) {
    MORVstring field = NthFieldNoCase(s, pairSeparator, i);
    // Entries that are empty or lack the separator are dropped and later pairs close the gap:
    // "a=1;;b=2" allocates three slots, fills 0 and 1 and returns 2.
    if (field.IsEmpty() || kvSeparator.IsEmpty() ||
        CountFields(field.Record(), kvSeparator.Record()) <= 1) {
      --count;
      continue;
    }
    (*keys)[j] = NthFieldNoCase(field, kvSeparator, 1);
    (*values)[j] = NthFieldNoCase(field, kvSeparator, 2);
    ++j;
  }
  return count;
}
