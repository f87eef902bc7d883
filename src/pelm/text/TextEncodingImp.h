#pragma once
#include <cstdint>

#include "pelm/core/ErrorOr.h"
#include "strings/text/TextValue.h"

struct UConverter;

// Converted bytes in one malloc block of length + 1 bytes, the last one zero.
class ByteBlock {
 public:
  ByteBlock() = default;
  ByteBlock(ByteBlock&& other) noexcept : data_(other.data_), length_(other.length_) {
    other.data_ = nullptr;
    other.length_ = 0;
  }
  ByteBlock& operator=(ByteBlock&& other) noexcept;
  ~ByteBlock();
  // False when the block cannot be had.
  bool Resize(uint32_t length);
  uint8_t* Data() const { return data_; }
  uint32_t Length() const { return length_; }
  // Gives the block away (malloc'ed, zero-terminated); null when never sized.
  char* Release();

 private:
  uint8_t* data_ = nullptr;
  uint32_t length_ = 0;
};

// An encoding of the newer layer over one ICU converter.
class TextEncodingImp {
 public:
  explicit TextEncodingImp(UConverter* converter) : converter_(converter) {}
  virtual ~TextEncodingImp();
  TextEncodingImp(const TextEncodingImp&) = delete;
  TextEncodingImp& operator=(const TextEncodingImp&) = delete;

  // Without lossy conversion a character the encoding cannot hold fails with
  // "Encountered invalid character."; with it, the substitute is written.
  virtual ErrorOr<ByteBlock> TextToData(const Text& text, bool allowLossy);
  // Without lossy conversion invalid bytes fail with "Encountered invalid
  // character."; with it they become the converter's substitute.
  virtual ErrorOr<Text> DataToText(const uint8_t* bytes, uint32_t length, bool allowLossy);

 private:
  UConverter* converter_;
};

// A new implementation for the charset name (the caller deletes it); nil after
// a RuntimeException for an empty or unknown name.
TextEncodingImp* EncodingFromName(const char* name);
// The process-wide UTF-8 implementation.
TextEncodingImp* Utf8Encoding();
