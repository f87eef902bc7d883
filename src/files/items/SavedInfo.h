#pragma once
// The saved-info byte format (file references kept in documents); plain C++.
#include <cstdint>

#include "core/containers/GrowableBytes.h"

constexpr uint32_t kSavedInfoMagic = 0x00F1D173;  // big-endian at offset 0
constexpr uint8_t kSavedInfoVersion = 1;
constexpr uint32_t kSavedInfoHeaderSize = 6;

enum SavedInfoTag : uint16_t {
  kSavedInfoEnd = 0,
  kSavedInfoAbsolutePath = 1,
  kSavedInfoRelativePath = 2,
  kSavedInfoIsVolume = 3,
  kSavedInfoRecycleBinEntry = 4,
};

enum SavedInfoMode : uint8_t {
  kSavedInfoBoth = 0,
  kSavedInfoRelativeOnly = 1,
  kSavedInfoAbsoluteOnly = 2,
};

struct SavedInfoRecord {
  uint16_t tag;
  const uint8_t* value;
  uint32_t length;
};

// Reads records in order; a record whose header or value runs past the data
// ends the reading and is not given out.
class SavedInfoReader {
 public:
  SavedInfoReader(const uint8_t* data, uint32_t size) : data_(data), size_(size) {}
  // The header is there and begins with the magic.
  bool Valid() const;
  uint8_t Mode() const { return data_[5]; }
  // The next record, or false at the end record or the end of the data.
  bool Next(SavedInfoRecord& record);

 private:
  const uint8_t* data_;
  uint32_t size_;
  uint32_t offset_ = kSavedInfoHeaderSize;
  bool ended_ = false;
};

bool IsSavedInfoData(const uint8_t* data, uint32_t size);
void AppendSavedInfoHeader(GrowableBytes& out, uint8_t mode);
// Tag little-endian, length big-endian, then the value.
void AppendSavedInfoRecord(GrowableBytes& out, uint16_t tag, const uint8_t* value,
                           uint32_t length);
