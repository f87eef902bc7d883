/*
 * Implements the counted handle on a string record: making records, moving counts between handles
 * and raw pointers, comparing texts and giving access to bytes. FromBytes makes the fresh records
 * here, and Adopt and Detach pass a count on without changing it, while copy assignment takes a
 * new one. A null record serves as the empty string. Records may be shared between handles, so
 * CharRefAt takes a copy of a shared one before it hands out a writable byte.
 */
#include <cstring>
#include <utility>

#include "core/exceptions/Assert.h"
#include "strings/search/ByteCompare.h"
#include "strings/encodings/EncodingConversion.h"
#include "strings/classic/StringRecord.h"

namespace {
const uint16_t kEmptyUtf16[1] = {};
// What a write through CharRefAt reaches when there is no byte to write.
uint8_t gScratchByte = 0;

int32_t CompareUnified(const MORVstring& x, const MORVstring& y, bool ignoreCase) {
  if (x.Record() == y.Record()) return 0;
  // Work on copies, so that the change to a common encoding leaves the caller's handles alone. If
  // either encoding is undetermined, the bytes are compared as they stand.
  MORVstring a = x, b = y;
  TextEncodingCode ea = a.Encoding(), eb = b.Encoding();
  if (ea != eb && ea != kEncodingUndetermined && eb != kEncodingUndetermined)
    MakeCommonEncoding(a, b);
  auto compare = ignoreCase ? BytesCompareNoCase : BytesCompare;
  return compare(a.DataPtr(), a.ByteLength(), b.DataPtr(), b.ByteLength());
}
}  // namespace

MORVstring::MORVstring(const char* bytes, TextEncodingCode encoding) {
  if (bytes) *this = FromBytes(bytes, static_cast<uint32_t>(std::strlen(bytes)), encoding);
}

MORVstring& MORVstring::operator=(const MORVstring& other) {
  // Leaving here also keeps self-assignment from releasing the record before it is retained.
  if (record_ == other.record_) return *this;
  StringRelease(record_);
  record_ = StringRetain(other.record_);
  return *this;
}

MORVstring& MORVstring::operator=(MORVstring&& other) noexcept {
  // Two different handles on one record may go on: one count is dropped and the other's moves
  // here, so the total still fits.
  if (this == &other) return *this;
  StringRelease(record_);
  record_ = other.record_;
  other.record_ = nullptr;
  return *this;
}

MORVstring MORVstring::Adopt(StringRecord* record) {
  MORVstring handle;
  handle.record_ = record;
  return handle;
}

MORVstring MORVstring::FromByte(uint8_t byte) { return FromBytes(&byte, 1, kEncodingASCII); }

// Null bytes give a record whose text the caller fills, as Joined and StringPlusByte do. Without a
// record the result is the null handle.
MORVstring MORVstring::FromBytes(const void* bytes, uint32_t length, TextEncodingCode encoding) {
  StringRecord* record = StringRecordAlloc(length);
  if (record) {
    record->mEncoding = encoding;
    if (bytes) std::memcpy(record->Text(), bytes, length);
  }
  return Adopt(record);
}

void MORVstring::AdoptRecord(StringRecord* record) {
  // The old record goes first, so passing the record already held needs a second count on it.
  StringRelease(record_);
  record_ = record;
}

void MORVstring::AssignBytes(const void* bytes, uint32_t length, TextEncodingCode encoding) {
  // Made before the old record goes: the bytes may lie inside it.
  *this = FromBytes(bytes, length, encoding);
}

void MORVstring::AssignCopy(const StringRecord* record) {
  *this = record ? FromBytes(record->Text(), record->length, record->mEncoding) : MORVstring();
}

void MORVstring::AssignUtf16(const uint16_t* units, uint32_t count) {
  AssignBytes(units, 2 * count, kEncodingUTF16);
}

StringRecord* MORVstring::Detach() {
  StringRecord* record = record_;
  record_ = nullptr;
  return record;
}

const uint16_t* MORVstring::Utf16Ptr() const {
  if (!record_) return kEmptyUtf16;
  if (record_->mEncoding == kEncodingUTF16 || record_->mEncoding == kEncodingUTF16LE)
    return reinterpret_cast<const uint16_t*>(record_->Text());
  AssertFailed(__FILE__, __LINE__, "0", "", "");
  return kEmptyUtf16;
}

int8_t MORVstring::ByteAt(uint32_t index) const {
  // The result is signed: byte 0xE9 comes back as -23.
  return index < ByteLength() ? static_cast<int8_t>(record_->Text()[index]) : 0;
}

bool MORVstring::IsSevenBit() const {
  if (IsEmpty()) return true;
  if (record_->mEncoding >= 0x0100 && record_->mEncoding <= 0x01FF) return false;
  const uint8_t* text = record_->Text();
  for (uint32_t i = 0; i < record_->length; ++i)
    if (text[i] & 0x80) return false;
  return true;
}

bool MORVstring::EqualsCStringNoCase(const char* text) const {
  if (!text) return false;
  return CStringCompareNoCase(reinterpret_cast<const char*>(DataPtr()), text) == 0;
}

bool StringNotEqualNoCase(const MORVstring& string, const char* text) {
  return !string.EqualsCStringNoCase(text);
}

int32_t MORVstring::CompareExact(const MORVstring& other) const {
  return CompareUnified(*this, other, false);
}

int32_t MORVstring::CompareNoCase(const MORVstring& other) const {
  return CompareUnified(*this, other, true);
}

uint8_t& MORVstring::CharRefAt(int32_t pos) {
  // Cleared on each call, so a stray write made earlier is not read back.
  gScratchByte = 0;
  if (!record_) {
    if (pos != 0) AssertFailed(__FILE__, __LINE__, "!pos", "", "");
    return gScratchByte;
  }
  if (pos < 0 || static_cast<uint32_t>(pos) >= record_->length) {
    AssertFailed(__FILE__, __LINE__, "not (pos < 0 || pos >= Length())", "", "");
    return gScratchByte;
  }
  if (record_->usageCount != 1) {
    // A write into a shared record would show in its other holders. The private copy is marked
    // undetermined, whereas an unshared record keeps its encoding.
    MORVstring copy = FromBytes(record_->Text(), record_->length, kEncodingUndetermined);
    if (copy.IsEmpty()) return gScratchByte;
    *this = std::move(copy);
  }
  return record_->Text()[pos];
}
