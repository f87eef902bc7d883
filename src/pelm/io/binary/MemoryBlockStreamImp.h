#pragma once
#include "pelm/io/binary/BinaryStreamImp.h"

struct MemoryBlockData;

// A binary stream inside a MemoryBlock of the layer, which it holds with a
// reference until closed. Raw writes grow a sized block; typed writes and
// all reads stay inside it. Typed values follow both the block's and the
// stream's byte order.
class MemoryBlockStreamImp : public BinaryStreamImp {
 public:
  explicit MemoryBlockStreamImp(ObjectRef block) : block_(std::move(block)) {}

  ErrorOr<bool> Close() override;
  bool IsClosed() override { return !block_; }
  bool IsAtEnd() override;
  ErrorOr<bool> Flush() override { return ErrorOrFromValue(true); }
  ErrorOr<int64_t> Length() override;
  ErrorOr<bool> SetLength(int64_t length) override;
  ErrorOr<int64_t> Position() override;
  ErrorOr<bool> SetPosition(int64_t position) override;
  ErrorOr<uint32_t> Handle(int32_t type) override;
  ErrorOr<ObjectRef> Read(int32_t count) override;
  ErrorOr<Text> ReadText(int32_t count, TextEncodingImp& encoding) override;
  ErrorOr<uint64_t> ReadWord(uint32_t width) override;
  ErrorOr<bool> Write(ObjectRef block) override;
  ErrorOr<bool> WriteBytes(const void* bytes, uint32_t length) override;
  ErrorOr<bool> WriteText(const Text& text, TextEncodingImp& encoding) override;
  ErrorOr<bool> WriteWord(uint64_t word, uint32_t width) override;

 private:
  // The block's data; null when closed.
  MemoryBlockData* Data() const;
  // Whether count bytes (a negative count never) can be read at the position.
  bool HoldsRead(int32_t count) const;
  ErrorOr<bool> WriteGrowing(const void* bytes, uint32_t length);

  ObjectRef block_;
  int64_t position_ = 0;
};
