/*
 * Searches, compares and case-maps strings by choosing a routine for the encoding at hand. A
 * search that ignores case follows the encoding of the searched string, brings the sought one to
 * it and passes both to a UTF-8, UTF-16, double-byte or table-driven finder. A comparison brings
 * both sides to a common encoding and leaves the remaining ones to the system's locale rules. Case
 * mapping has its own routines for UTF-8 and UTF-16, and upper and lower case in other encodings
 * use the system's ANSI calls.
 */
#include "strings/search/StringSearch.h"

#include <windows.h>

#include <cstring>

#include "core/exceptions/Assert.h"
#include "strings/classic/StringDerivations.h"
#include "strings/encodings/CodePageTables.h"
#include "strings/encodings/EncodingConversion.h"
#include "strings/search/ByteCompare.h"
#include "strings/textrules/UnicodeCase.h"

namespace {

// Positions are 1-based, so position 0 is free to mean that nothing was found.
constexpr TextMatch kNoMatch{0, 0, 0};

bool IsUtf8OrAscii(TextEncodingCode e) { return e == kEncodingUTF8 || e == kEncodingASCII; }

MORVstring Borrowed(const StringRecord* s) { return MORVstring(const_cast<StringRecord*>(s)); }

// find in the encoding of the searched text; false when it cannot be had.
bool FindInEncodingOf(TextEncodingCode target, const StringRecord* find, MORVstring& out) {
  out = Borrowed(find);
  TextEncodingCode source = RecordEncoding(find);
  if (!find || source == target) return true;
  // With either encoding undetermined there is nothing to convert from or to, so the bytes are
  // searched for as they stand.
  if (source == kEncodingUndetermined || target == kEncodingUndetermined) return true;
  out = ConvertStringEncoding(target, out);
  // An empty result counts as success. One left in another encoding counts as failure, and
  // CodePageSearch then reports no match instead of comparing bytes of two encodings.
  return out.IsEmpty() || out.Encoding() == target;
}

// ASCII letters only: what a byte search falls back to when an encoding has
// no code page tables.
const uint8_t* AsciiUpperTable() {
  static uint8_t table[256];
  static bool made = false;
  if (!made) {
    for (int b = 0; b < 256; ++b) table[b] = static_cast<uint8_t>(b >= 'a' && b <= 'z' ? b - 32 : b);
    made = true;
  }
  return table;
}

TextMatch Utf8Search(int32_t start, const MORVstring& s, const StringRecord* find, bool byteMode) {
  QV_CHECK_TEXT(IsUtf8OrAscii(s.Encoding()),
                "kEncodingUTF8 == base->mEncoding or kEncodingASCII == base->mEncoding");
  MORVstring f = Borrowed(find);
  // ASCII bytes are valid UTF-8 with the same meaning, so a mix of these two needs no conversion.
  if (!IsUtf8OrAscii(f.Encoding())) f = ConvertStringEncoding(kEncodingUTF8, f);
  return Utf8FindNoCase(s.DataPtr(), s.ByteLength(), f.DataPtr(), f.ByteLength(), start, byteMode);
}

TextMatch Utf16Search(int32_t start, const MORVstring& s, const StringRecord* find) {
  MORVstring f = Borrowed(find);
  if (f.Encoding() != kEncodingUTF16) f = ConvertStringEncoding(kEncodingUTF16, f);
  return Utf16FindNoCase(s.DataPtr(), s.ByteLength(), f.DataPtr(), f.ByteLength(), start);
}

TextMatch CodePageSearch(int32_t start, const MORVstring& s, const StringRecord* find) {
  MORVstring f;
  if (!FindInEncodingOf(s.Encoding(), find, f)) return kNoMatch;
  const CodePageTableSet* tables = CodePageTables(s.Encoding());
  // In a double-byte code page the second byte of a character can have the value of an ASCII
  // letter, so folding single bytes could change one character into another. Both strings are
  // therefore put in upper case as a whole, and the finder gets the lead-byte table.
  if (tables && tables->doubleByte) {
    // Uppercase returns a record with one count for its caller, which Adopt takes over. The ANSI
    // mapping works in place and keeps the byte length, so offsets found in upperS also hold in s.
    MORVstring upperS = MORVstring::Adopt(Uppercase(s.Record()));
    MORVstring upperF = MORVstring::Adopt(Uppercase(f.Record()));
    if (upperS.IsEmpty()) return kNoMatch;
    return DoubleByteFind(upperS.DataPtr(), upperS.ByteLength(), upperF.DataPtr(),
                          upperF.ByteLength(), start, tables->leadByte);
  }
  const uint8_t* upper = tables ? tables->upper : AsciiUpperTable();
  return TableFindNoCase(s.DataPtr(), s.ByteLength(), f.DataPtr(), f.ByteLength(), start, upper);
}

// A copy of the bytes cased in place by the system's ANSI mapping.
StringRecord* AnsiCased(StringRecord* s, bool upper) {
  MORVstring copy;
  // The Windows calls below write into the buffer they are given, so the caller's record must not
  // be the one passed to them.
  copy.AssignCopy(s);
  if (copy.IsEmpty()) return nullptr;
  char* text = reinterpret_cast<char*>(copy.Record()->Text());
  if (upper) CharUpperBuffA(text, copy.ByteLength());
  else CharLowerBuffA(text, copy.ByteLength());
  return copy.Detach();
}

using Utf8Mapper = bool (*)(const uint8_t*, size_t, uint8_t**, size_t*);
using Utf16Mapper = uint16_t* (*)(const uint16_t*, size_t);

// Case mapping can change the byte length of UTF-8 text, so the mapper reports the new length
// along with its array. The array belongs to this function and is freed once the result is built.
MORVstring Utf8Mapped(const MORVstring& s, Utf8Mapper map) {
  uint8_t* bytes = nullptr;
  size_t length = 0;
  if (!map(s.DataPtr(), s.ByteLength(), &bytes, &length)) return MORVstring();
  MORVstring result = MORVstring::FromBytes(bytes, static_cast<uint32_t>(length), kEncodingUTF8);
  delete[] bytes;
  return result;
}

// The mapper returns no length of its own: the result is built with the byte length of s, so a
// mapping has to keep the number of units.
MORVstring Utf16Mapped(const MORVstring& s, Utf16Mapper map) {
  uint16_t* units = map(reinterpret_cast<const uint16_t*>(s.DataPtr()), s.ByteLength());
  if (!units) return MORVstring();
  MORVstring result = MORVstring::FromBytes(units, s.ByteLength(), kEncodingUTF16);
  delete[] units;
  return result;
}

StringRecord* Cased(StringRecord* s, Utf8Mapper utf8, Utf16Mapper utf16, bool upper) {
  if (!s) return nullptr;
  MORVstring text(s);
  if (text.Encoding() == kEncodingUTF8) return Utf8Mapped(text, utf8).Detach();
  if (text.Encoding() == kEncodingUTF16) return Utf16Mapped(text, utf16).Detach();
  // Every encoding other than UTF-8 and UTF-16 ends here, ASCII included.
  return AnsiCased(s, upper);
}

int32_t CompareViaSystemLocale(const MORVstring& a, const MORVstring& b, bool ignoreCase) {
  MORVstring wa = StringToUtf16(a), wb = StringToUtf16(b);
  // CompareStringW counts UTF-16 units, not bytes, hence the halving.
  int na = static_cast<int>(wa.ByteLength() / 2), nb = static_cast<int>(wb.ByteLength() / 2);
  int answer = CompareStringW(LOCALE_USER_DEFAULT, ignoreCase ? NORM_IGNORECASE : 0,
                              reinterpret_cast<LPCWSTR>(wa.DataPtr()), na,
                              reinterpret_cast<LPCWSTR>(wb.DataPtr()), nb);
  if (answer == CSTR_LESS_THAN) return -1;
  if (answer == CSTR_GREATER_THAN) return 1;
  // Locale rules can give no weight to some characters, so texts of different lengths may compare
  // as equal; the shorter one then goes first.
  if (answer == CSTR_EQUAL) return na < nb ? -1 : na > nb ? 1 : 0;
  // CompareStringW returns 0 when it fails, which is none of the three answers above, and the
  // texts then count as equal.
  return 0;
}

}  // namespace

int32_t InStrB(const StringRecord* s, const StringRecord* find, int32_t start) {
  return FindBytesFrom(RecordText(s), RecordLength(s), RecordText(find), RecordLength(find), start);
}

int32_t InStr(const StringRecord* s, const StringRecord* find, int32_t start) {
  // This test comes first, so an empty find gives 0 in an empty text but start in any other.
  if (RecordIsEmpty(s)) return 0;
  if (RecordIsEmpty(find)) return start;
  return InStrNoCase(start, s, find, false);
}

int32_t InStrNoCase(int32_t start, const StringRecord* s, const StringRecord* find, bool byteMode) {
  return FindNoCase(start, s, find, byteMode).position;
}

TextMatch FindNoCase(int32_t start, const StringRecord* s, const StringRecord* find,
                     bool byteMode) {
  if (RecordIsEmpty(s)) return kNoMatch;
  MORVstring text = Borrowed(s);
  if (IsUtf8OrAscii(text.Encoding())) return Utf8Search(start, text, find, byteMode);
  if (text.Encoding() == kEncodingUTF16) return Utf16Search(start, text, find);
  return CodePageSearch(start, text, find);
}

int32_t CompareB(const StringRecord* a, const StringRecord* b) {
  // Covers one record given twice as well as two nulls. After the next two tests, a null has
  // sorted before an empty record that is not null.
  if (a == b) return 0;
  if (!a) return -1;
  if (!b) return 1;
  size_t shorter = a->length < b->length ? a->length : b->length;
  int difference = memcmp(a->Text(), b->Text(), shorter);
  // memcmp promises only the sign of its result, so it is brought to -1 or 1 here.
  if (difference) return difference < 0 ? -1 : 1;
  return a->length < b->length ? -1 : a->length > b->length ? 1 : 0;
}

int32_t Compare(const StringRecord* a, const StringRecord* b, bool ignoreCase) {
  if (a == b) return 0;
  if (!a) return -1;
  if (!b) return 1;
  MORVstring x = Borrowed(a), y = Borrowed(b);
  // Equal encodings need no conversion. From here on the text is read through x and y, not a and
  // b, because x and y are what MakeCommonEncoding brings together.
  TextEncodingCode common = x.Encoding() == y.Encoding() ? x.Encoding() : MakeCommonEncoding(x, y);
  if (IsUtf8OrAscii(common))
    return Utf8CompareText(x.DataPtr(), x.ByteLength(), y.DataPtr(), y.ByteLength(), ignoreCase);
  if (common == kEncodingUTF16)
    return Utf16CompareText(reinterpret_cast<const uint16_t*>(x.DataPtr()), x.ByteLength(),
                            reinterpret_cast<const uint16_t*>(y.DataPtr()), y.ByteLength(),
                            ignoreCase);
  return CompareViaSystemLocale(x, y, ignoreCase);
}

StringRecord* Lowercase(StringRecord* s) { return Cased(s, Utf8ToLower, Utf16ToLower, false); }
StringRecord* Uppercase(StringRecord* s) { return Cased(s, Utf8ToUpper, Utf16ToUpper, true); }

StringRecord* Titlecase(StringRecord* s) {
  if (!s) return nullptr;
  MORVstring text(s);
  if (text.Encoding() == kEncodingUTF8) return Utf8Mapped(text, Utf8ToTitle).Detach();
  if (text.Encoding() == kEncodingUTF16) return Utf16Mapped(text, Utf16ToTitle).Detach();
  // The Windows calls in AnsiCased offer only upper and lower case, so title case in other
  // encodings goes to UTF-8, is mapped there and is converted back.
  MORVstring utf8 = StringToUtf8(text);
  // Without a UTF-8 form the text comes back unchanged. It is retained so that the caller owns a
  // count on the result, as with a new string.
  if (utf8.Encoding() != kEncodingUTF8) return StringRetain(s);
  return ConvertStringEncoding(text.Encoding(), Utf8Mapped(utf8, Utf8ToTitle)).Detach();
}
