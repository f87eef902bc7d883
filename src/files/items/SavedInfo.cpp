#include "files/items/SavedInfo.h"

#include <cstring>

bool IsSavedInfoData(const uint8_t* data, uint32_t size) {
  return size >= 4 && data[0] == 0x00 && data[1] == 0xF1 && data[2] == 0xD1 && data[3] == 0x73;
}

bool SavedInfoReader::Valid() const {
  return size_ >= kSavedInfoHeaderSize && IsSavedInfoData(data_, size_);
}

bool SavedInfoReader::Next(SavedInfoRecord& record) {
  if (ended_ || !Valid() || size_ - offset_ < 6 || offset_ >= size_) return false;
  const uint8_t* p = data_ + offset_;
  record.tag = uint16_t(p[0] | p[1] << 8);
  record.length = uint32_t(p[2]) << 24 | uint32_t(p[3]) << 16 | uint32_t(p[4]) << 8 | p[5];
  if (record.length > size_ - offset_ - 6) return ended_ = true, false;
  record.value = p + 6;
  offset_ += 6 + record.length;
  if (record.tag == kSavedInfoEnd) return ended_ = true, false;
  return true;
}

void AppendSavedInfoHeader(GrowableBytes& out, uint8_t mode) {
  const uint8_t header[kSavedInfoHeaderSize] = {0x00, 0xF1, 0xD1, 0x73, kSavedInfoVersion, mode};
  out.Append(header, sizeof header);
}

void AppendSavedInfoRecord(GrowableBytes& out, uint16_t tag, const uint8_t* value,
                           uint32_t length) {
  const uint8_t header[6] = {uint8_t(tag), uint8_t(tag >> 8), uint8_t(length >> 24),
                             uint8_t(length >> 16), uint8_t(length >> 8), uint8_t(length)};
  out.Append(header, sizeof header);
  if (length) out.Append(value, length);
}
