#pragma once
#include <cstdint>
#include <cstring>

// A bounds-checked little-endian cursor over bytes that come from outside the
// library (program images, resource records). Every read either succeeds whole
// or fails and leaves the position where it was.
class ByteReader {
 public:
  ByteReader(const uint8_t* data, uint32_t length) : data_(data), length_(length) {}

  uint32_t Position() const { return position_; }
  uint32_t Remaining() const { return length_ - position_; }
  bool AtEnd() const { return position_ >= length_; }

  bool ReadU8(uint8_t* out) {
    if (Remaining() < 1) return false;
    *out = data_[position_++];
    return true;
  }
  bool ReadU16(uint16_t* out) {
    if (Remaining() < 2) return false;
    *out = static_cast<uint16_t>(data_[position_] | data_[position_ + 1] << 8);
    position_ += 2;
    return true;
  }
  bool ReadU32(uint32_t* out) {
    if (Remaining() < 4) return false;
    *out = LoadU32(data_ + position_);
    position_ += 4;
    return true;
  }
  bool ReadI32(int32_t* out) {
    uint32_t value;
    if (!ReadU32(&value)) return false;
    *out = static_cast<int32_t>(value);
    return true;
  }
  // Gives the next `count` bytes in place.
  bool ReadBytes(uint32_t count, const uint8_t** out) {
    if (Remaining() < count) return false;
    *out = data_ + position_;
    position_ += count;
    return true;
  }
  // A one-byte length, that many bytes and a terminating zero byte; the text
  // is handed out in place, so it is zero-terminated.
  bool ReadShortName(const char** out) {
    uint32_t start = position_;
    uint8_t length;
    const uint8_t* bytes;
    uint8_t terminator;
    if (ReadU8(&length) && ReadBytes(length, &bytes) && ReadU8(&terminator) && terminator == 0 &&
        std::memchr(bytes, 0, length) == nullptr) {
      *out = reinterpret_cast<const char*>(bytes);
      return true;
    }
    position_ = start;
    return false;
  }

  static uint32_t LoadU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
  }
  static void StoreU32(uint8_t* p, uint32_t value) {
    p[0] = static_cast<uint8_t>(value);
    p[1] = static_cast<uint8_t>(value >> 8);
    p[2] = static_cast<uint8_t>(value >> 16);
    p[3] = static_cast<uint8_t>(value >> 24);
  }

 private:
  const uint8_t* data_;
  uint32_t length_;
  uint32_t position_ = 0;
};
