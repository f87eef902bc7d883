#pragma once
// The rest of the library uses classic strings through this header and StringDerivations.h.
#include <cstddef>
#include <cstdint>

#include "core/Export.h"
#include "strings/encodings/TextEncodingCode.h"

// The block behind every classic string, shared with compiled code and plugins
// (they hand record pointers across the boundary; null is the empty string).
// One malloc holds the header, the length byte, the text and four zero bytes.
struct StringRecord {
  uint32_t usageCount;  // holders; the block is freed when it drops to 0
  uint8_t* buffer;      // length byte (saturated at 255), then the text
  void* variantBox;     // the Variant box wrapping this string; not counted
  uint32_t length;      // text bytes, never 0 in a live record
  TextEncodingCode mEncoding;
  uint32_t reserved;

  uint8_t* Text() const { return buffer + 1; }
};

static_assert(sizeof(StringRecord) == 24, "six 32-bit words");
static_assert(offsetof(StringRecord, usageCount) == 0);
static_assert(offsetof(StringRecord, buffer) == 4);
static_assert(offsetof(StringRecord, variantBox) == 8);
static_assert(offsetof(StringRecord, length) == 12);
static_assert(offsetof(StringRecord, mEncoding) == 16);
static_assert(offsetof(StringRecord, reserved) == 20);

// The length byte of a Pascal-style view of the text.
constexpr uint8_t kMaxLengthByte = 255;
// Header, alignment byte, length byte and the four zero bytes after the text.
constexpr uint32_t kStringRecordOverhead = sizeof(StringRecord) + 2 + 4;
// The text sits after the header and a length byte placed at an odd address,
// so it always starts at an even one.
constexpr uint32_t kStringTextOffset = sizeof(StringRecord) + 2;
static_assert(kStringTextOffset % 2 == 0);

inline uint8_t SaturatedLengthByte(uint32_t length) {
  return length > kMaxLengthByte ? kMaxLengthByte : static_cast<uint8_t>(length);
}

// A record of n text bytes with count 1, encoding undetermined and the text
// uninitialised; null for n = 0 or when no memory can be had.
StringRecord* StringRecordAlloc(uint32_t n);
// As StringRecordAlloc, with room to grow by appending: the record becomes the
// one StringRecordReserve can grow.
StringRecord* StringRecordAllocRoomy(uint32_t n);
// Makes room for `extra` more text bytes in the record last made roomy, when
// nobody else holds it; gives the (possibly moved) record, or null when it
// cannot grow in place. The caller writes the bytes and sets the length.
StringRecord* StringRecordReserve(StringRecord* record, uint32_t extra);

// The one record allowed to grow in place, its block size, the stamp that
// block size puts in the record's reserved word, and the most text bytes the
// block holds. The stamp keeps a block freed by a second copy of this code
// (white-box tests link one) and reused at the same address from being taken
// for it. The stamp and the room are kept ready so that the inline append
// compares them straight from memory.
struct StringRoomyRecord {
  StringRecord* record;
  size_t blockSize;
  uint32_t stamp;
  uint32_t textRoom;
};
extern StringRoomyRecord gStringRoomyRecord;
// Its own inverse: the stamp gives the block size back.
inline uint32_t StringRoomStamp(size_t blockSize) {
  return static_cast<uint32_t>(blockSize) ^ 0x524F4F4Du;
}
// Whether StringRecordReserve(record, extra) gives the record itself, unmoved.
inline bool StringRecordHasRoom(const StringRecord* record, uint32_t extra) {
  const StringRoomyRecord& roomy = gStringRoomyRecord;
  return record && record == roomy.record && record->usageCount == 1 &&
         record->reserved == roomy.stamp && record->length <= roomy.textRoom &&
         extra <= roomy.textRoom - record->length;
}

// Sets the length, the length byte and the four zero bytes after the text.
inline void StringRecordSetLength(StringRecord* record, uint32_t length) {
  record->length = length;
  record->buffer[0] = SaturatedLengthByte(length);
  uint8_t* end = record->Text() + length;
  end[0] = end[1] = end[2] = end[3] = 0;
}
// Appends the piece's one byte to the roomy record in place, when the piece is
// one byte of the record's encoding and the record has room; false (nothing
// written) otherwise. A caller's loop keeps its registers only while few
// values are live (the i686 has six), so the checks compare fields with the
// kept stamp and room in memory; the length is stored before the bytes, since
// a byte store would make every field read after it a reload. A length byte
// at its limit stays.
inline bool StringRecordAppendByte(StringRecord* record, const StringRecord* piece) {
  const StringRoomyRecord& roomy = gStringRoomyRecord;
  if (record != roomy.record || !record || !piece) return false;
  if (piece->length != 1 || piece->mEncoding != record->mEncoding || record->usageCount != 1 ||
      record->reserved != roomy.stamp)
    return false;
  const uint32_t length = record->length;
  if (length >= roomy.textRoom) return false;
  const uint8_t byte = piece->buffer[1];
  record->length = length + 1;
  uint8_t* buffer = record->buffer;
  buffer[1 + length] = byte;
  for (int i = 2; i < 6; ++i) buffer[i + length] = 0;
  if (length < kMaxLengthByte) buffer[0] = static_cast<uint8_t>(length + 1);
  return true;
}
// Drops one count; frees the block when the count reaches 0. Null is ignored.
void StringRelease(StringRecord* record);
// Adds one count; null stays null.
StringRecord* StringRetain(StringRecord* record);

inline uint32_t RecordLength(const StringRecord* r) { return r ? r->length : 0; }
inline TextEncodingCode RecordEncoding(const StringRecord* r) {
  return r ? r->mEncoding : kEncodingASCII;
}
inline bool RecordIsEmpty(const StringRecord* r) { return !r || r->length == 0; }
// Four zero bytes: the empty text as bytes, UTF-16 and UTF-32.
extern const uint8_t kEmptyRecordText[4];
// The text, or a static empty NUL-terminated text for null.
inline const uint8_t* RecordText(const StringRecord* r) { return r ? r->Text() : kEmptyRecordText; }

QV_EXPORT void RuntimeLockString(StringRecord* record);
QV_EXPORT void RuntimeUnlockString(StringRecord* record);
// Assignment of a string variable: retains the new record, releases the old.
QV_EXPORT void RuntimeLockUnlockStrings(StringRecord* newString, StringRecord* oldString);
// The two joined (in a common encoding when they differ); not consumed.
QV_EXPORT StringRecord* RuntimeAddString(StringRecord* a, StringRecord* b);

// The handle native code holds a record through: one counted reference, null
// for the empty string.
class MORVstring {
 public:
  MORVstring() = default;
  MORVstring(const MORVstring& other) : record_(StringRetain(other.record_)) {}
  MORVstring(MORVstring&& other) noexcept : record_(other.record_) { other.record_ = nullptr; }
  // Shares the record (one more count).
  explicit MORVstring(StringRecord* record) : record_(StringRetain(record)) {}
  // The bytes up to the terminator; null or "" give the empty string.
  MORVstring(const char* bytes, TextEncodingCode encoding);
  ~MORVstring() { StringRelease(record_); }

  MORVstring& operator=(const MORVstring& other);
  MORVstring& operator=(MORVstring&& other) noexcept;

  // Takes over a reference the caller owns.
  static MORVstring Adopt(StringRecord* record);
  // One byte labelled ASCII, whatever its value.
  static MORVstring FromByte(uint8_t byte);
  // length bytes (null bytes leave the text for the caller to fill).
  static MORVstring FromBytes(const void* bytes, uint32_t length, TextEncodingCode encoding);

  void AdoptRecord(StringRecord* record);
  void AssignBytes(const void* bytes, uint32_t length, TextEncodingCode encoding);
  // A private copy of the record's bytes and encoding, never shared with it.
  void AssignCopy(const StringRecord* record);
  void AssignUtf16(const uint16_t* units, uint32_t count);

  StringRecord* Record() const { return record_; }
  // One more count for a caller that takes the reference away.
  StringRecord* RetainGet() const { return StringRetain(record_); }
  // Gives the handle's own reference away; the handle becomes empty.
  StringRecord* Detach();

  uint32_t ByteLength() const { return RecordLength(record_); }
  TextEncodingCode Encoding() const { return RecordEncoding(record_); }
  bool IsEmpty() const { return RecordIsEmpty(record_); }
  const uint8_t* DataPtr() const { return RecordText(record_); }
  const uint16_t* Utf16Ptr() const;
  int8_t ByteAt(uint32_t index) const;
  bool IsSevenBit() const;
  bool EqualsCStringNoCase(const char* text) const;
  bool EqualsNoCase(const MORVstring& other) const { return CompareNoCase(other) == 0; }
  int32_t CompareExact(const MORVstring& other) const;
  int32_t CompareNoCase(const MORVstring& other) const;
  // A writable byte; a shared record is first replaced by a private copy.
  uint8_t& CharRefAt(int32_t pos);

 private:
  StringRecord* record_ = nullptr;
};

// True when the String and the NUL-terminated bytes differ with A-Z taken as
// a-z and every other byte exact: nil bytes differ from every String, a nil
// String is the empty text, and the String counts up to its first zero byte.
bool StringNotEqualNoCase(const MORVstring& string, const char* text);
