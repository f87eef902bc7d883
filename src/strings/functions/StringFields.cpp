/*
 * Cuts classic strings into fields, counts or picks fields, and trims white space.
 * DelimiterScanner is the common core: it picks a search method once, then each Next call yields
 * the byte range of the following delimiter, and the fields are the stretches between those
 * ranges. SplitToVector collects fields as counted records that ReleaseFields must give back, and
 * the callback and MORVstring forms are built on it. Character mode ignores case and converts the
 * delimiter to the source's encoding; byte mode compares raw bytes.
 */
#include "strings/functions/StringFields.h"

#include "strings/classic/CharModel.h"
#include "strings/classic/StringDerivations.h"
#include "strings/classic/StringOps.h"
#include "strings/encodings/CodePageTables.h"
#include "strings/encodings/EncodingConversion.h"
#include "strings/encodings/Utf8.h"
#include "strings/search/StringSearch.h"
#include "strings/textrules/TextSearch.h"
#include "strings/textrules/UnicodeCase.h"

namespace {

// Wraps a caller's record with a count of its own, so the caller's count is untouched when the
// wrapper goes away.
MORVstring Borrowed(const StringRecord* s) { return MORVstring(const_cast<StringRecord*>(s)); }

// Delimiter and source must share an encoding before their bytes can be compared. An empty or
// already matching delimiter is returned unconverted.
MORVstring InEncodingOf(const MORVstring& s, const StringRecord* other) {
  MORVstring converted = Borrowed(other);
  if (converted.IsEmpty() || converted.Encoding() == s.Encoding()) return converted;
  return ConvertStringEncoding(s.Encoding(), converted);
}

// Both tables must map a byte to itself: a lower-case letter passes the lower table but fails the
// upper one.
bool BytesAreCaseless(const MORVstring& d, const CodePageTableSet* tables) {
  const uint8_t* p = d.DataPtr();
  for (uint32_t i = 0; i < d.ByteLength(); ++i)
    if (tables->upper[p[i]] != p[i] || tables->lower[p[i]] != p[i]) return false;
  return true;
}

// Delimiters without cased characters are found by the (faster) byte search.
bool CanSearchBytes(const MORVstring& s, const MORVstring& d) {
  TextEncodingCode e = s.Encoding();
  if (e == kEncodingUTF8 || e == kEncodingASCII) return Utf8IsCaseless(d.DataPtr(), d.ByteLength());
  // A byte search could match UTF-16 across two neighbouring units, at an odd offset.
  if (e == kEncodingUTF16 || e == kEncodingUndetermined) return false;
  const CodePageTableSet* tables = CodePageTables(e);
  // In double-byte code pages a trail byte can equal a delimiter byte, so those go to the
  // character search.
  return tables && !tables->doubleByte && BytesAreCaseless(d, tables);
}

// Takes a half-open range: from 2 to 5 is three bytes at offset 2.
MORVstring FieldAt(const MORVstring& s, size_t from, size_t to) {
  return StringMidBytes(s, static_cast<int32_t>(from), static_cast<int32_t>(to - from));
}

void AppendField(SimpleVector<StringRecord*>& fields, MORVstring field) {
  StringRecord* record = field.Detach();
  // Detach handed the count over, so if the vector cannot grow it has to be released here.
  if (!fields.Append(record)) StringRelease(record);
}

void SplitByCharacters(SimpleVector<StringRecord*>& fields, const MORVstring& s,
                       TextEncodingCode e) {
  const uint8_t* text = s.DataPtr();
  size_t n = s.ByteLength();
  if (e == kEncodingUTF8) {
    for (const uint8_t* p = text; p < text + n;) {
      const uint8_t* start = p;
      Utf8AdvanceChars(p, text + n, 1);
      AppendField(fields, MORVstring::FromBytes(start, static_cast<uint32_t>(p - start), e));
    }
    return;
  }
  if (e == kEncodingUTF16) {
    // Steps by whole two-byte units; with five bytes, units start at 0 and 2 and the last byte
    // forms no field.
    for (size_t i = 0; i + 1 < n; i += 2) AppendField(fields, MORVstring::FromBytes(text + i, 2, e));
    return;
  }
  const CodePageTableSet* tables = CodePageTables(e);
  // Without a double-byte table, one byte is one character.
  if (!tables || !tables->doubleByte) {
    for (size_t i = 0; i < n; ++i) AppendField(fields, MORVstring::FromBytes(text + i, 1, e));
    return;
  }
  StringOps* ops = GetStringOps();
  // Character positions count from 1, and the first empty result means the end has been passed.
  for (int32_t i = 1;; ++i) {
    MORVstring field = MORVstring::Adopt(ops->Mid(s.Record(), i, 1));
    if (field.IsEmpty()) return;
    AppendField(fields, field);
  }
}

// Tab through carriage return, and the space.
bool IsAsciiSpace(uint32_t c) { return (c >= 0x09 && c <= 0x0D) || c == 0x20; }

// Byte offsets of the text without white space at the chosen ends.
void WhiteSpaceBounds(const MORVstring& w, bool leading, bool trailing, size_t* a, size_t* b) {
  const uint8_t* text = w.DataPtr();
  size_t n = w.ByteLength();
  *a = 0;
  *b = n;
  TextEncodingCode e = w.Encoding();
  if (e == kEncodingUTF16) {
    // Builds a unit from its low byte first.
    auto unit = [&](size_t i) { return static_cast<uint32_t>(text[i] | (text[i + 1] << 8)); };
    // A stray odd byte at the end is not a unit: it stays unless trimmed past.
    size_t units = n & ~static_cast<size_t>(1);
    size_t end = units;
    while (leading && *a < units && IsUnicodeWhitespace(unit(*a))) *a += 2;
    while (trailing && end > *a && IsUnicodeWhitespace(unit(end - 2))) end -= 2;
    *b = end == units ? n : end;
    // When the leading scan consumes everything, the range becomes a == n, b == 0, which Trim
    // reads as empty.
    if (*a == n) *b = 0;
    return;
  }
  if (e == kEncodingUTF8) {
    const uint8_t* p = text;
    while (leading && p < text + n) {
      const uint8_t* next = p;
      if (!IsUnicodeWhitespace(Utf8DecodeNext(next, text + n))) break;
      p = next;
    }
    *a = static_cast<size_t>(p - text);
    const uint8_t* q = text + n;
    // Stops at p, so the end never moves before the trimmed start.
    while (trailing && q > p) {
      const uint8_t* prev = q;
      Utf8RetreatChars(prev, text, 1);
      if (!IsUnicodeWhitespace(Utf8DecodeAt(prev, q))) break;
      q = prev;
    }
    *b = *a == n ? 0 : static_cast<size_t>(q - text);
    return;
  }
  while (leading && *a < n && IsAsciiSpace(text[*a])) ++*a;
  while (trailing && *b > *a && IsAsciiSpace(text[*b - 1])) --*b;
  if (*a == n) *b = 0;
}

struct CallbackContext {
  SplitCallback callback;
  void* context;
};

// The whole split finishes before the first callback. Fields are only lent to the callback and
// released afterwards, so one that keeps a field needs its own count.
void SplitThroughCallback(bool byteMode, const StringRecord* s, const StringRecord* delimiter,
                          SplitCallback callback, void* context) {
  SimpleVector<StringRecord*> fields;
  SplitToVector(fields, byteMode, Borrowed(s), Borrowed(delimiter));
  for (uint32_t i = 0; i < fields.Count(); ++i) callback(context, fields[i]);
  ReleaseFields(fields);
}

bool IsUtf8OrAscii(TextEncodingCode e) { return e == kEncodingUTF8 || e == kEncodingASCII; }

}  // namespace

// Chooses one of three searches: raw bytes, direct UTF-8, or the general one when bytes_ and utf8_
// are both false. The initializers read members set before them, so the class must declare the
// members in this same order.
DelimiterScanner::DelimiterScanner(const StringRecord* s, const StringRecord* delimiter, bool exact)
    : s_(Borrowed(s)),
      delimiter_(exact ? Borrowed(delimiter) : InEncodingOf(s_, delimiter)),
      bytes_(exact || CanSearchBytes(s_, delimiter_)),
      utf8_(!bytes_ && IsUtf8OrAscii(s_.Encoding()) && IsUtf8OrAscii(delimiter_.Encoding())),
      units16_(!bytes_ && s_.Encoding() == kEncodingUTF16) {}

// Reports the next delimiter as a byte offset and length, and moves start_ past it. An empty
// source or delimiter gives no match.
bool DelimiterScanner::Next(size_t* offset, size_t* length) {
  if (s_.IsEmpty() || delimiter_.IsEmpty()) return false;
  size_t n = s_.ByteLength();
  if (bytes_) {
    size_t found = FindBytesAt(s_.DataPtr(), n, delimiter_.DataPtr(), delimiter_.ByteLength(),
                               static_cast<size_t>(start_ - 1));
    // The byte search signals a miss by returning the source length.
    if (found == n) return false;
    *offset = found;
    *length = delimiter_.ByteLength();
  } else {
    // UTF-8 is searched directly; other encodings find their own search.
    TextMatch m = utf8_ ? Utf8FindNoCase(s_.DataPtr(), n, delimiter_.DataPtr(),
                                         delimiter_.ByteLength(), start_, true)
                        : FindNoCase(start_, s_.Record(), delimiter_.Record(), true);
    if (m.position <= 0) return false;
    *offset = m.offset;
    *length = m.length;
  }
  size_t end = *offset + *length;
  // start_ counts from 1, in two-byte units for UTF-16 and in bytes otherwise: a match ending at
  // byte 6 sets 7, or 4 for UTF-16. Continuing after the match prevents overlaps, so "aaa" split
  // at "aa" has two fields.
  start_ = static_cast<int32_t>((units16_ ? end / 2 : end) + 1);
  return true;
}

namespace {

int32_t FieldCount(const StringRecord* s, const StringRecord* delimiter, bool exact) {
  // Needed because the scanner finds nothing in an empty string, and the count would come out as
  // 1.
  if (RecordIsEmpty(s)) return 0;
  if (RecordIsEmpty(delimiter)) return 1;
  DelimiterScanner scanner(s, delimiter, exact);
  // There is one field more than there are delimiters: "a,b," has three, the last empty.
  int32_t count = 1;
  size_t offset, length;
  while (scanner.Next(&offset, &length)) ++count;
  return count;
}

}  // namespace

int32_t CountFields(const StringRecord* s, const StringRecord* delimiter) {
  return FieldCount(s, delimiter, false);
}

int32_t CountFieldsB(const StringRecord* s, const StringRecord* delimiter) {
  return FieldCount(s, delimiter, true);
}

namespace {

// Skips n - 1 delimiters, then takes the text up to the next one. For field 2 of "a,bc,d", from is
// 2 and to is 4, giving "bc". Null is returned when n lies past the last field.
StringRecord* NthFieldOf(const StringRecord* s, const StringRecord* delimiter, int32_t n,
                         bool exact) {
  if (RecordIsEmpty(s) || RecordIsEmpty(delimiter) || n < 1) return nullptr;
  DelimiterScanner scanner(s, delimiter, exact);
  size_t from = 0, offset = 0, length = 0;
  for (int32_t k = 1; k < n; ++k) {
    if (!scanner.Next(&offset, &length)) return nullptr;
    from = offset + length;
  }
  MORVstring text = Borrowed(s);
  // The last field has no delimiter after it and runs to the end of the text.
  size_t to = scanner.Next(&offset, &length) ? offset : text.ByteLength();
  return FieldAt(text, from, to).Detach();
}

}  // namespace

StringRecord* NthField(const StringRecord* s, const StringRecord* delimiter, int32_t n) {
  return NthFieldOf(s, delimiter, n, false);
}

StringRecord* NthFieldB(const StringRecord* s, const StringRecord* delimiter, int32_t n) {
  return NthFieldOf(s, delimiter, n, true);
}

// The vector holds bare pointers, so emptying it alone would leak the records. Clearing it also
// keeps a second call from releasing them twice.
void ReleaseFields(SimpleVector<StringRecord*>& fields) {
  for (uint32_t i = 0; i < fields.Count(); ++i) StringRelease(fields[i]);
  fields.SetCapacity(0);
}

// Replaces the contents of fields, releasing what was there, so the vector must come in empty or
// holding counted records. An empty s leaves it empty; an empty delimiter splits into single
// characters, or bytes in byte mode.
void SplitToVector(SimpleVector<StringRecord*>& fields, bool byteMode, MORVstring s,
                   MORVstring delimiter) {
  ReleaseFields(fields);
  if (s.IsEmpty()) return;
  // Used only for the empty delimiter; the scanner learns of byte mode through its own argument.
  TextEncodingCode e = byteMode ? kEncodingUndetermined : s.Encoding();
  if (delimiter.IsEmpty()) {
    SplitByCharacters(fields, s, e);
    return;
  }
  DelimiterScanner scanner(s.Record(), delimiter.Record(), byteMode);
  size_t from = 0, offset, length;
  while (scanner.Next(&offset, &length)) {
    AppendField(fields, FieldAt(s, from, offset));
    from = offset + length;
  }
  // The rest is added even when s ends with a delimiter, so "a," yields "a" and an empty field, in
  // step with CountFields.
  AppendField(fields, StringFromByteOffset(s, static_cast<int32_t>(from)));
}

void Split(const StringRecord* s, const StringRecord* delimiter, SplitCallback callback,
           void* context) {
  SplitThroughCallback(false, s, delimiter, callback, context);
}

void SplitB(const StringRecord* s, const StringRecord* delimiter, SplitCallback callback,
            void* context) {
  SplitThroughCallback(true, s, delimiter, callback, context);
}

void SplitOnCodePoint(uint32_t code, SimpleVector<MORVstring>& fields, MORVstring s) {
  fields.SetCapacity(0);
  // With both strings in UTF-8, any code point can serve as delimiter. The search ignores case, so
  // a letter splits at either of its forms.
  MORVstring utf8 = StringToUtf8(s);
  MORVstring delimiter = MORVstring::Adopt(GetStringOps()->Chr(static_cast<int32_t>(code), kEncodingUTF8));
  SimpleVector<StringRecord*> records;
  SplitToVector(records, false, utf8, delimiter);
  for (uint32_t i = 0; i < records.Count(); ++i) fields.Append(MORVstring(records[i]));
  ReleaseFields(records);
}

// Finds the bounds in an encoding it can scan, cuts there and restores the original encoding. Text
// of unknown encoding is scanned as ASCII, and code page text goes through UTF-16 so that Unicode
// white space is recognised.
StringRecord* Trim(StringRecord* s, bool leading, bool trailing) {
  if (!s) return nullptr;
  MORVstring original(s);
  TextEncodingCode e = original.Encoding();
  bool inPlace = e == kEncodingUTF8 || e == kEncodingUTF16 || e == kEncodingASCII;
  MORVstring w = inPlace ? original : e == kEncodingUndetermined
                                          ? MORVstring::FromBytes(s->Text(), s->length, kEncodingASCII)
                                          : StringToUtf16(original);
  size_t a, b;
  WhiteSpaceBounds(w, leading, trailing, &a, &b);
  // Nothing to trim: the same record goes back with a count for the caller, with no conversion
  // back.
  if (a == 0 && b == w.ByteLength()) return original.Detach();
  MORVstring trimmed = b > a ? FieldAt(w, a, b) : MORVstring();
  // An empty result has to leave here, before its record is accessed below.
  if (inPlace || trimmed.IsEmpty()) return trimmed.Detach();
  if (e == kEncodingUndetermined) {
    // The ASCII label served only for the scan; the result gets its source's label back.
    trimmed.Record()->mEncoding = kEncodingUndetermined;
    return trimmed.Detach();
  }
  return ConvertStringEncoding(e, trimmed).Detach();
}
