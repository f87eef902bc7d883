#pragma once
#include <cstddef>
#include <cstdint>

#include "core/containers/SimpleVector.h"
#include "strings/classic/StringRecord.h"

// Fields, replacement, splitting, joining and trimming of classic strings.
// The character forms find delimiters ignoring case; the B forms compare bytes
// exactly. Arguments are borrowed; string results carry one count for the
// caller; positions are 1-based.

// Successive non-overlapping occurrences of a delimiter, as byte spans of s.
class DelimiterScanner {
 public:
  // delimiter is brought to s's encoding unless exact; exact compares bytes.
  DelimiterScanner(const StringRecord* s, const StringRecord* delimiter, bool exact);
  // The next occurrence after the previous one; false when none is left.
  bool Next(size_t* offset, size_t* length);
  const MORVstring& Delimiter() const { return delimiter_; }

 private:
  MORVstring s_;
  MORVstring delimiter_;
  bool bytes_;          // plain byte search
  bool utf8_;           // UTF-8 (or ASCII) text and delimiter, searched ignoring case
  int32_t start_ = 1;   // where the next search starts, in the search's units
  bool units16_;        // UTF-16 positions count 16-bit units
};

int32_t CountFields(const StringRecord* s, const StringRecord* delimiter);
int32_t CountFieldsB(const StringRecord* s, const StringRecord* delimiter);
StringRecord* NthField(const StringRecord* s, const StringRecord* delimiter, int32_t n);
StringRecord* NthFieldB(const StringRecord* s, const StringRecord* delimiter, int32_t n);

// The callback gets each field for the call only; it adds a count to keep one.
using SplitCallback = void (*)(void* context, StringRecord* field);
void Split(const StringRecord* s, const StringRecord* delimiter, SplitCallback callback,
           void* context);
void SplitB(const StringRecord* s, const StringRecord* delimiter, SplitCallback callback,
            void* context);
// Clears the vector (releasing what it holds) and fills it with the fields,
// each holding one count. An empty delimiter gives one field per character.
void SplitToVector(SimpleVector<StringRecord*>& fields, bool byteMode, MORVstring s,
                   MORVstring delimiter);
// The fields of s (as UTF-8) cut at one code point.
void SplitOnCodePoint(uint32_t code, SimpleVector<MORVstring>& fields, MORVstring s);
void ReleaseFields(SimpleVector<StringRecord*>& fields);

// Without Unicode white space at the chosen ends; s's own encoding is kept.
StringRecord* Trim(StringRecord* s, bool leading, bool trailing);
