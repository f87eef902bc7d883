#pragma once
// The layer's binary and text streams reach their bytes through this header.
#include <bit>
#include <cstdint>
#include <type_traits>

#include "core/exceptions/ExceptionData.h"
#include "pelm/core/ErrorOr.h"
#include "pelm/core/ObjectRef.h"
#include "pelm/text/TextEncodingImp.h"
#include "strings/text/TextValue.h"

// A byte stream of the layer: a file or the inside of a MemoryBlock. Nothing
// here raises; failures come back as results for the exports to raise.
// Typed values travel as words of their width (1, 2, 4 or 8 bytes), reversed
// when the stream is not little-endian; the templates below give them their
// types.
class BinaryStreamImp {
 public:
  BinaryStreamImp() = default;
  BinaryStreamImp(const BinaryStreamImp&) = delete;
  BinaryStreamImp& operator=(const BinaryStreamImp&) = delete;
  virtual ~BinaryStreamImp() = default;

  virtual ErrorOr<bool> Close() = 0;
  virtual bool IsClosed() = 0;
  virtual bool IsAtEnd() = 0;
  virtual ErrorOr<bool> Flush() = 0;
  virtual ErrorOr<int64_t> Length() = 0;
  virtual ErrorOr<bool> SetLength(int64_t length) = 0;
  virtual ErrorOr<int64_t> Position() = 0;
  virtual ErrorOr<bool> SetPosition(int64_t position) = 0;
  virtual ErrorOr<uint32_t> Handle(int32_t type) = 0;
  // A new MemoryBlock with the next count bytes.
  virtual ErrorOr<ObjectRef> Read(int32_t count) = 0;
  // The next count bytes decoded, invalid ones replaced.
  virtual ErrorOr<Text> ReadText(int32_t count, TextEncodingImp& encoding) = 0;
  // The next value of the width (1, 2, 4 or 8 bytes) in the low bytes.
  virtual ErrorOr<uint64_t> ReadWord(uint32_t width) = 0;
  // The block's reference is dropped on every path.
  virtual ErrorOr<bool> Write(ObjectRef block) = 0;
  virtual ErrorOr<bool> WriteBytes(const void* bytes, uint32_t length) = 0;
  virtual ErrorOr<bool> WriteText(const Text& text, TextEncodingImp& encoding) = 0;
  virtual ErrorOr<bool> WriteWord(uint64_t word, uint32_t width) = 0;

  bool LittleEndian() const { return littleEndian_; }
  void SetLittleEndian(bool value) { littleEndian_ = value; }

  // Values keep their bits (a Boolean is read as the byte found).
  template <typename T>
  ErrorOr<T> ReadValue() {
    ErrorOr<uint64_t> word = ReadWord(sizeof(T));
    if (!word.Valid()) return ErrorOrPassError<T>(word);
    using Bits = std::conditional_t<
        sizeof(T) == 1, uint8_t,
        std::conditional_t<sizeof(T) == 2, uint16_t,
                           std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>>;
    return ErrorOrFromValue(std::bit_cast<T>(Bits(word.ValueRef())));
  }
  template <typename T>
  ErrorOr<bool> WriteValue(T value) {
    uint64_t word = 0;
    __builtin_memcpy(&word, &value, sizeof(T));
    return WriteWord(word, sizeof(T));
  }

 protected:
  bool littleEndian_ = true;
};

// The low `width` bytes of the word in reverse order.
uint64_t ReverseWord(uint64_t word, uint32_t width);

// Failures of the streams, as results: a new Pelm.IO.IOException with the
// number and the UTF-8 reason, a NilObjectException without one, and an
// OutOfBoundsException with the reason.
template <typename T = bool>
ErrorOr<T> IOErrorResult(int32_t errorNumber, const char* message);
RuntimeObject* NewIOException(int32_t errorNumber, const char* message);

template <typename T>
ErrorOr<T> IOErrorResult(int32_t errorNumber, const char* message) {
  return ErrorOrAdoptError<T>(NewIOException(errorNumber, message));
}
template <typename T = bool>
ErrorOr<T> NilObjectResult() {
  return ErrorOrAdoptError<T>(NewReasonException(&gNilObjectExceptionDecl, nullptr));
}
template <typename T = bool>
ErrorOr<T> OutOfBoundsResult(const char* message) {
  return ErrorOrAdoptError<T>(NewReasonException(&gOutOfBoundsExceptionDecl, message));
}
