#include "pelm/io/binary/MemoryBlockStreamImp.h"

#include "pelm/data/PelmMemoryBlock.h"

namespace {

constexpr int64_t kLargestOffset = 0xFFFFFFFFll;
const char kTooMuch[] = "Bytes to read exceeds MemoryBlock size";

template <typename T>
ErrorOr<T> ClosedStream() {
  return IOErrorResult<T>(0, "Cannot perform this operation on a closed stream");
}

ErrorOr<uint64_t> ReadBlockWord(const MemoryBlockData* data, uint32_t offset, uint32_t width) {
  auto widen = [](auto result) {
    if (!result.Valid()) return ErrorOrPassError<uint64_t>(result);
    return ErrorOrFromValue(uint64_t(result.ValueRef()));
  };
  switch (width) {
    case 1: return widen(MemoryBlockReadUInt8(data, offset));
    case 2: return widen(MemoryBlockReadUInt16(data, offset));
    case 4: return widen(MemoryBlockReadUInt32(data, offset));
    default: return MemoryBlockReadUInt64(data, offset);
  }
}

ErrorOr<bool> WriteBlockWord(MemoryBlockData* data, uint32_t offset, uint64_t word,
                             uint32_t width) {
  switch (width) {
    case 1: return MemoryBlockWriteUInt8(data, offset, uint8_t(word));
    case 2: return MemoryBlockWriteUInt16(data, offset, uint16_t(word));
    case 4: return MemoryBlockWriteUInt32(data, offset, uint32_t(word));
    default: return MemoryBlockWriteUInt64(data, offset, word);
  }
}

}  // namespace

MemoryBlockData* MemoryBlockStreamImp::Data() const {
  return block_ ? MemoryBlockDataOf(block_.Get()) : nullptr;
}

bool MemoryBlockStreamImp::HoldsRead(int32_t count) const {
  return count >= 0 && position_ + count <= int64_t(Data()->size);
}

ErrorOr<bool> MemoryBlockStreamImp::Close() {
  if (!block_) return IOErrorResult(0, "Stream already closed");
  block_ = ObjectRef();
  return ErrorOrFromValue(true);
}

bool MemoryBlockStreamImp::IsAtEnd() {
  MemoryBlockData* data = Data();
  return !data || uint64_t(position_) >= data->size;
}

ErrorOr<int64_t> MemoryBlockStreamImp::Length() {
  MemoryBlockData* data = Data();
  if (!data) return ClosedStream<int64_t>();
  return ErrorOrFromValue(int64_t(data->size));
}

ErrorOr<bool> MemoryBlockStreamImp::SetLength(int64_t length) {
  MemoryBlockData* data = Data();
  if (!data) return ClosedStream<bool>();
  if (!data->KnowsSize())
    return IOErrorResult(0, "Cannot set the length of a MemoryBlock with unknown size");
  if (length < 0 || length > kLargestOffset) return OutOfBoundsResult("newLength is out of range");
  return MemoryBlockResize(data, uint32_t(length));
}

ErrorOr<int64_t> MemoryBlockStreamImp::Position() {
  if (!block_) return ClosedStream<int64_t>();
  return ErrorOrFromValue(position_);
}

ErrorOr<bool> MemoryBlockStreamImp::SetPosition(int64_t position) {
  MemoryBlockData* data = Data();
  if (!data) return ClosedStream<bool>();
  if (position < 0 || position > kLargestOffset ||
      (data->KnowsSize() && position > int64_t(data->size)))
    return OutOfBoundsResult("newPosition is out of range");
  position_ = position;
  return ErrorOrFromValue(true);
}

ErrorOr<uint32_t> MemoryBlockStreamImp::Handle(int32_t) {
  return IOErrorResult<uint32_t>(0, "The handle type requested is not supported");
}

ErrorOr<ObjectRef> MemoryBlockStreamImp::Read(int32_t count) {
  MemoryBlockData* data = Data();
  if (!data) return ClosedStream<ObjectRef>();
  if (!HoldsRead(count)) return OutOfBoundsResult<ObjectRef>(kTooMuch);
  ErrorOr<ObjectRef> copy = NewMemoryBlockWithBytes(data->bytes + position_, uint32_t(count));
  if (!copy.Valid()) return copy;
  if (MemoryBlockData* copied = MemoryBlockDataOf(copy.ValueRef().Get()))
    copied->littleEndian = data->littleEndian;
  position_ += count;
  return copy;
}

ErrorOr<Text> MemoryBlockStreamImp::ReadText(int32_t count, TextEncodingImp& encoding) {
  MemoryBlockData* data = Data();
  if (!data) return ClosedStream<Text>();
  if (count == 0) return ErrorOrFromValue(Text());
  if (!HoldsRead(count)) return OutOfBoundsResult<Text>(kTooMuch);
  const uint8_t* bytes = data->bytes + position_;
  position_ += count;
  return encoding.ConvertDataToText(bytes, count, true);
}

ErrorOr<uint64_t> MemoryBlockStreamImp::ReadWord(uint32_t width) {
  MemoryBlockData* data = Data();
  if (!data) return ClosedStream<uint64_t>();
  ErrorOr<uint64_t> word = ReadBlockWord(data, uint32_t(position_), width);
  if (!word.Valid()) return word;
  position_ += width;
  return ErrorOrFromValue(littleEndian_ ? word.ValueRef() : ReverseWord(word.ValueRef(), width));
}

ErrorOr<bool> MemoryBlockStreamImp::WriteGrowing(const void* bytes, uint32_t length) {
  ErrorOr<bool> written = MemoryBlockWriteBytesAt(Data(), uint32_t(position_), bytes, length);
  if (written.Valid()) position_ += length;
  return written;
}

ErrorOr<bool> MemoryBlockStreamImp::Write(ObjectRef block) {
  if (!block) return ErrorOrFromValue(true);
  if (!block_) return ClosedStream<bool>();
  MemoryBlockData* source = MemoryBlockDataOf(block.Get());
  if (!source) return NilObjectResult();
  if (!source->KnowsSize()) return IOErrorResult(0, "Cannot write a MemoryBlock of unknown size");
  return WriteGrowing(source->bytes, source->size);
}

ErrorOr<bool> MemoryBlockStreamImp::WriteBytes(const void* bytes, uint32_t length) {
  if (!block_) return ClosedStream<bool>();
  return WriteGrowing(bytes, length);
}

ErrorOr<bool> MemoryBlockStreamImp::WriteText(const Text& text, TextEncodingImp& encoding) {
  if (text.IsEmpty()) return ErrorOrFromValue(true);
  if (!block_) return ClosedStream<bool>();
  ByteBlock bytes;
  ErrorOr<bool> converted = encoding.ConvertTextToData(text, true, bytes);
  if (!converted.Valid() || bytes.Size() == 0) return converted;
  return WriteGrowing(bytes.Bytes(), bytes.Size());
}

ErrorOr<bool> MemoryBlockStreamImp::WriteWord(uint64_t word, uint32_t width) {
  MemoryBlockData* data = Data();
  if (!data) return ClosedStream<bool>();
  if (!littleEndian_) word = ReverseWord(word, width);
  ErrorOr<bool> written = WriteBlockWord(data, uint32_t(position_), word, width);
  if (written.Valid()) position_ += width;
  return written;
}
