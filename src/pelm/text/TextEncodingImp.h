#pragma once
// Text to bytes and back, for the whole library, goes through this header.
#include <cstdint>
#include <string>
#include <utility>

#include "pelm/core/ErrorOr.h"
#include "strings/text/TextValue.h"

struct UConverter;

// Where an encoder writes: sized once to the encoded length, then filled.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // False when the bytes cannot be had.
  virtual bool Resize(uint32_t size) = 0;
  virtual uint8_t* Data() = 0;
  virtual uint32_t Size() const = 0;
};

// Bytes in one malloc block of at least Size() + 1 bytes, the one after the
// last zero; shrinking keeps the block, so one ByteBlock serves many texts.
class ByteBlock : public ByteSink {
 public:
  ByteBlock() = default;
  ByteBlock(ByteBlock&& other) noexcept
      : data_(std::exchange(other.data_, nullptr)),
        size_(std::exchange(other.size_, 0)),
        capacity_(std::exchange(other.capacity_, 0)) {}
  ByteBlock& operator=(ByteBlock&& other) noexcept;
  ~ByteBlock() override;
  bool Resize(uint32_t size) override;
  uint8_t* Data() override { return data_; }
  uint32_t Size() const override { return size_; }
  const uint8_t* Bytes() const { return data_; }
  // Gives the block away (malloc'ed, zero-terminated); null when never sized.
  char* Release();

 private:
  uint8_t* data_ = nullptr;
  uint32_t size_ = 0;
  uint32_t capacity_ = 0;  // bytes the block holds, the terminator's included
};

// An encoding of the newer layer. Failures are RuntimeExceptions whose reason
// is the message; nothing here raises.
class TextEncodingImp {
 public:
  virtual ~TextEncodingImp() = default;
  virtual ErrorOr<Text> IANAName() = 0;
  // The empty text succeeds without touching the sink. Without lossy
  // conversion a character the encoding cannot hold fails with "Encountered
  // invalid character."; with it, the converter's substitute is written.
  virtual ErrorOr<bool> ConvertTextToData(const Text& text, bool allowLossy, ByteSink& sink) = 0;
  // Zero bytes fail. Without lossy conversion invalid bytes fail with
  // "Encountered invalid character."; with it they become the substitute.
  virtual ErrorOr<Text> ConvertDataToText(const uint8_t* bytes, int32_t count, bool allowLossy) = 0;
};

// The ICU implementation over the encoding name as it was given; an unknown
// name fails in each conversion. One converter is kept, opened on first use.
class PelmTextEncodingICU : public TextEncodingImp {
 public:
  explicit PelmTextEncodingICU(std::string name) : name_(std::move(name)) {}
  ~PelmTextEncodingICU() override;
  PelmTextEncodingICU(const PelmTextEncodingICU&) = delete;
  PelmTextEncodingICU& operator=(const PelmTextEncodingICU&) = delete;

  ErrorOr<Text> IANAName() override;
  ErrorOr<bool> ConvertTextToData(const Text& text, bool allowLossy, ByteSink& sink) override;
  ErrorOr<Text> ConvertDataToText(const uint8_t* bytes, int32_t count, bool allowLossy) override;
  const std::string& Name() const { return name_; }

 private:
  // The converter reset for one conversion, or null when the name opens none.
  UConverter* Converter();
  // Strict conversions of UTF-8 go straight through ICU's UTF-8 functions,
  // which give the converter's answers in one pass.
  bool IsStrictUtf8(bool allowLossy);

  std::string name_;
  UConverter* converter_ = nullptr;
  bool utf8_ = false;
};

// Converts into `bytes`; false after raising the failure the conversion
// carries. The empty text leaves `bytes` unsized.
bool EncodeText(TextEncodingImp& imp, const Text& text, bool allowLossy, ByteBlock* bytes);

// Names are ASCII and must fit in 59 characters.
constexpr uint32_t kEncodingNameBufferSize = 60;

// A new implementation for the name, which the caller owns; nil after raising
// RuntimeException "Encoding name cannot be empty" or "Invalid encoding name".
TextEncodingImp* EncodingFromName(const Text& name);
// The process-wide UTF-8 implementation, made on first use.
TextEncodingImp* Utf8Encoding();
