/*
 * Derives strings by cutting, joining, converting and appending. The cutting functions count bytes
 * and return the argument's own record when nothing is cut off. StringAppendOther tries the
 * cheapest way first: a write in place, then sharing the other record if self is empty or joining
 * in a common encoding if the two differ, and last AppendBytes, which grows the roomy record or
 * copies into a new one.
 */
#include "strings/classic/StringDerivations.h"

#include <cstring>
#include <new>

#include "core/exceptions/Assert.h"
#include "strings/encodings/EncodingConversion.h"
#include "strings/encodings/Utf8.h"

namespace {

// Expects both texts to be in the given encoding already, as it only copies bytes.
MORVstring Joined(const MORVstring& a, const MORVstring& b, TextEncodingCode encoding) {
  uint32_t la = a.ByteLength(), lb = b.ByteLength();
  // Tested by subtraction because the sum itself could wrap: with la 0xFFFFFFF0 only 15 more bytes
  // fit, so an lb of 32 gives the empty string.
  if (lb > UINT32_MAX - la) return {};
  MORVstring joined = MORVstring::FromBytes(nullptr, la + lb, encoding);
  if (joined.IsEmpty()) return joined;
  std::memcpy(joined.Record()->Text(), a.DataPtr(), la);
  std::memcpy(joined.Record()->Text() + la, b.DataPtr(), lb);
  return joined;
}

bool IsBlank(uint8_t b) { return b == ' ' || b == '\t'; }

// Appends by growing the record in place when it is the one kept roomy for
// appending and nobody else holds it, else by a roomy copy: a run of appends
// costs amortised linear time.
void AppendBytes(MORVstring& self, const uint8_t* bytes, uint32_t n) {
  uint32_t length = self.ByteLength();
  const uint8_t* text = self.DataPtr();
  // Growing may move the record, which would leave bytes pointing at old memory. Text taken from
  // self therefore goes the copying way, where the old record lives until the last line.
  bool fromItself = bytes >= text && bytes < text + length;
  StringRecord* grown = fromItself ? nullptr : StringRecordReserve(self.Record(), n);
  if (grown && grown != self.Record()) {
    // The reserve call has replaced the old record, so its pointer is dropped without a release.
    self.Detach();
    self.AdoptRecord(grown);
  } else if (!grown) {
    grown = StringRecordAllocRoomy(length + n);
    // Without memory self keeps its old text.
    if (!grown) return;
    grown->mEncoding = self.Encoding();
    std::memcpy(grown->Text(), text, length);
  }
  // Appends are mostly a few bytes: those are copied inline.
  uint8_t* to = grown->Text() + length;
  if (n > 8) std::memcpy(to, bytes, n);
  else
    for (uint32_t i = 0; i < n; ++i) to[i] = bytes[i];
  StringRecordSetLength(grown, length + n);
  // True only for the fresh copy. Adopting it releases the old record, which must wait until bytes
  // has been read.
  if (grown != self.Record()) self.AdoptRecord(grown);
}

constexpr uint32_t kInPlaceBytes = 8;

// A few bytes of the same encoding onto the roomy record, in place. Every
// field is read before the first write (the byte stores could alias them and
// force reloads), and the length is written last.
bool AppendedInPlace(StringRecord* record, const StringRecord* piece) {
  const StringRoomyRecord roomy = gStringRoomyRecord;
  // Both pointers can be null and so compare equal, hence the null test after the comparison.
  if (record != roomy.record || !record || !piece) return false;
  // The count must be 1 because other holders would see the text change. Room is compared by
  // subtraction: with textRoom 64 and length 60, four bytes fit and five do not.
  const uint32_t n = piece->length, length = record->length;
  // With its stamp matching, the roomy record never holds more than its room.
  if (n > kInPlaceBytes || piece->mEncoding != record->mEncoding || record->usageCount != 1 ||
      record->reserved != roomy.stamp || n > roomy.textRoom - length)
    return false;
  const uint8_t* from = piece->Text();
  uint8_t* buffer = record->buffer;
  // The first buffer byte is the length byte, so the text starts one further on.
  uint8_t* to = buffer + 1 + length;
  if (n == 1) to[0] = from[0];
  else
    for (uint32_t i = 0; i < n; ++i) to[i] = from[i];
  // Four zero bytes end the text for units of one, two or four bytes. They go in by memcpy because
  // the address need not be aligned.
  const uint32_t zeros = 0;
  std::memcpy(to + n, &zeros, sizeof zeros);
  buffer[0] = SaturatedLengthByte(length + n);
  record->length = length + n;
  return true;
}

// Chooses the mark for a text with one more byte: 'A' added to UTF-8 text keeps UTF-8, while 0xE9
// makes the whole undetermined, since a lone high byte need not fit the old encoding.
TextEncodingCode PlusByteEncoding(TextEncodingCode encoding, bool wasEmpty, uint8_t byte) {
  if (byte >= 0x80) return kEncodingUndetermined;
  if (wasEmpty || encoding == kEncodingASCII) return kEncodingASCII;
  if (encoding >= 0x0100 && encoding <= 0x01FF) return kEncodingUndetermined;
  return encoding;
}

}  // namespace

MORVstring StringToUtf8(const MORVstring& s) {
  if (s.IsEmpty() || s.Encoding() == kEncodingUTF8) return s;
  return ConvertStringEncoding(kEncodingUTF8, s);
}

MORVstring StringToUtf16(const MORVstring& s) {
  if (s.IsEmpty() || s.Encoding() == kEncodingUTF16) return s;
  if (s.Encoding() != kEncodingUndetermined) return ConvertStringEncoding(kEncodingUTF16, s);
  // Undetermined bytes are read as the system encoding for this one call.
  StringRecord* record = s.Record();
  record->mEncoding = SystemTextEncoding();
  MORVstring converted = ConvertStringEncoding(kEncodingUTF16, s);
  // Put back after the conversion, since this is the caller's own record and other handles may
  // share it.
  record->mEncoding = kEncodingUndetermined;
  return converted;
}

char* StringDupBytes(const MORVstring& s) {
  // Null can mean an empty string or no memory; callers that must tell them apart have to test the
  // string.
  if (s.IsEmpty()) return nullptr;
  char* copy = new (std::nothrow) char[s.ByteLength() + 1];
  if (!copy) return nullptr;
  std::memcpy(copy, s.DataPtr(), s.ByteLength());
  copy[s.ByteLength()] = 0;
  return copy;
}

MORVstring StringLeftBytes(MORVstring s, int32_t n) {
  if (n <= 0 || s.IsEmpty()) return {};
  if (uint32_t(n) >= s.ByteLength()) return s;
  return MORVstring::FromBytes(s.DataPtr(), n, s.Encoding());
}

MORVstring StringRightBytes(const MORVstring& s, int32_t n) {
  if (n <= 0 || s.IsEmpty()) return {};
  if (uint32_t(n) >= s.ByteLength()) return s;
  return MORVstring::FromBytes(s.DataPtr() + s.ByteLength() - n, n, s.Encoding());
}

MORVstring StringMidBytes(const MORVstring& s, int32_t start, int32_t count) {
  if (s.IsEmpty()) return {};
  // 64-bit values keep the sums from overflowing. Start -2 with count 5 becomes start 0 with count
  // 3; start 8 with count 5 in 10 bytes is cut to 2.
  int64_t first = start, wanted = count;
  if (first < 0) wanted += first, first = 0;
  int64_t length = s.ByteLength();
  if (wanted <= 0 || first >= length) return {};
  if (wanted > length - first) wanted = length - first;
  if (first == 0 && wanted == length) return s;
  return MORVstring::FromBytes(s.DataPtr() + first, uint32_t(wanted), s.Encoding());
}

MORVstring StringFromByteOffset(const MORVstring& s, int32_t offset) {
  if (s.IsEmpty() || offset <= 0) return s;
  if (uint32_t(offset) >= s.ByteLength()) return {};
  return MORVstring::FromBytes(s.DataPtr() + offset, s.ByteLength() - offset, s.Encoding());
}

MORVstring StringConcat(const MORVstring& a, const MORVstring& b) {
  if (a.IsEmpty()) return b;
  if (b.IsEmpty()) return a;
  if (a.Encoding() == b.Encoding()) return Joined(a, b, a.Encoding());
  // The copies are converted, so a and b keep their encodings.
  MORVstring ca = a, cb = b;
  TextEncodingCode common = MakeCommonEncoding(ca, cb);
  return Joined(ca, cb, common);
}

MORVstring StringPlusByte(const MORVstring& s, uint8_t byte) {
  MORVstring result = MORVstring::FromBytes(nullptr, s.ByteLength() + 1,
                                            PlusByteEncoding(s.Encoding(), s.IsEmpty(), byte));
  if (result.IsEmpty()) return result;
  std::memcpy(result.Record()->Text(), s.DataPtr(), s.ByteLength());
  result.Record()->Text()[s.ByteLength()] = byte;
  return result;
}

void StringAppendOther(MORVstring& self, const MORVstring& other) {
  // Comes before the tests for empty strings because it does its own null tests and changes
  // nothing when it refuses.
  if (AppendedInPlace(self.Record(), other.Record())) return;
  if (other.IsEmpty()) return;
  if (!self.IsEmpty() && self.Encoding() != other.Encoding()) {
    self = StringConcat(self, other);
    return;
  }
  if (self.IsEmpty()) {
    // Shares the record instead of copying, so self also takes on the other's encoding.
    self = other;
    return;
  }
  AppendBytes(self, other.DataPtr(), other.ByteLength());
}

void StringAppendCString(MORVstring& self, const char* bytes) {
  if (!bytes || !*bytes) return;
  uint32_t n = static_cast<uint32_t>(std::strlen(bytes));
  if (self.IsEmpty()) {
    // Onto an empty string the bytes are marked undetermined; onto a filled one they take on its
    // encoding without conversion.
    self = MORVstring::FromBytes(bytes, n, kEncodingUndetermined);
    return;
  }
  AppendBytes(self, reinterpret_cast<const uint8_t*>(bytes), n);
}

MORVstring StringTrimBlanks(MORVstring s) {
  const uint8_t* text = s.DataPtr();
  // The end is trimmed first, so a text of blanks only brings end to 0 and the second loop stops
  // at once. Two spaces, "ab" and a tab give end 4 and first 2, hence two bytes.
  uint32_t first = 0, end = s.ByteLength();
  while (end > 0 && IsBlank(text[end - 1])) --end;
  while (first < end && IsBlank(text[first])) ++first;
  if (first == 0 && end == s.ByteLength()) return s;
  return MORVstring::FromBytes(text + first, end - first, s.Encoding());
}

MORVstring StringFromCodePoint(uint32_t code) {
  uint8_t bytes[5];
  size_t n = Utf8Encode(code, bytes);
  return MORVstring::FromBytes(bytes, static_cast<uint32_t>(n), kEncodingUTF8);
}

void AssertFailedWithString(const char* file, int32_t line, const char* condition,
                            MORVstring message) {
  char* copy = StringDupBytes(message);
  AssertFailed(file, line, condition, copy ? copy : "", "");
  delete[] copy;
}
