// Numbers at byte offsets of a MemoryBlock, in its byte order.
#include <cstring>

#include "core/exceptions/ExceptionData.h"
#include "pelm/data/ByteOrder.h"
#include "pelm/data/MemoryBlockExports.h"
#include "pelm/data/PelmMemoryBlock.h"

namespace {

// The bounds test comes before any access to the bytes and adds in 64 bits, so a large offset
// cannot wrap. In an 8-byte block, a 4-byte value at offset 4 ends at 8 and is read; at offset 6
// it would end at 10, and the result holds an exception instead.
template <typename T>
ErrorOr<T> Read(const MemoryBlockData* data, uint32_t offset) {
  if (!data->Holds(offset, sizeof(T))) return ErrorOrFromException<T>(&gOutOfBoundsExceptionDecl, nullptr);
  T value;
  // Copied rather than read through a cast pointer, because the offset need not be a multiple of
  // the alignment of T.
  std::memcpy(&value, data->bytes + offset, sizeof(T));
  // The bytes 01 02 read as a UInt16 give 0x0201 (513) in a little-endian block and 0x0102 (258)
  // in the other order. Taking the value unswapped relies on a little-endian machine.
  return ErrorOrFromValue(data->littleEndian ? value : Swapped(value));
}

template <typename T>
ErrorOr<bool> Write(MemoryBlockData* data, uint32_t offset, T value) {
  if (!data->Holds(offset, sizeof(T)))
    return ErrorOrFromException<bool>(&gOutOfBoundsExceptionDecl, nullptr);
  // The swap changes only this function's copy of the value, and must come before the bytes are
  // copied into the block.
  if (!data->littleEndian) value = Swapped(value);
  std::memcpy(data->bytes + offset, &value, sizeof(T));
  return ErrorOrFromValue(true);
}

// Joins the exported getters to Read, with FrameResult taking the value out of the ErrorOr.
// Without block data the answer is zero. A negative offset turns into a large unsigned one: -1
// becomes 4294967295, which lies past the end of any block that knows its size.
template <typename T>
T ReadExport(RuntimeObject* self, int32_t offset) {
  MemoryBlockData* data = MemoryBlockDataOf(self);
  return data ? FrameResult(Read<T>(data, uint32_t(offset))) : T{};
}

template <typename T>
void WriteExport(RuntimeObject* self, int32_t offset, T value) {
  if (MemoryBlockData* data = MemoryBlockDataOf(self)) FrameResult(Write(data, uint32_t(offset), value));
}

}  // namespace

ErrorOr<uint8_t> MemoryBlockReadUInt8(const MemoryBlockData* d, uint32_t o) { return Read<uint8_t>(d, o); }
ErrorOr<uint16_t> MemoryBlockReadUInt16(const MemoryBlockData* d, uint32_t o) { return Read<uint16_t>(d, o); }
ErrorOr<uint32_t> MemoryBlockReadUInt32(const MemoryBlockData* d, uint32_t o) { return Read<uint32_t>(d, o); }
ErrorOr<uint64_t> MemoryBlockReadUInt64(const MemoryBlockData* d, uint32_t o) { return Read<uint64_t>(d, o); }
ErrorOr<double> MemoryBlockReadDouble(const MemoryBlockData* d, uint32_t o) { return Read<double>(d, o); }
ErrorOr<float> MemoryBlockReadSingle(const MemoryBlockData* d, uint32_t o) { return Read<float>(d, o); }

// T is deduced from v here, so the parameter's type alone decides how many bytes are written.
ErrorOr<bool> MemoryBlockWriteUInt8(MemoryBlockData* d, uint32_t o, uint8_t v) { return Write(d, o, v); }
ErrorOr<bool> MemoryBlockWriteUInt16(MemoryBlockData* d, uint32_t o, uint16_t v) { return Write(d, o, v); }
ErrorOr<bool> MemoryBlockWriteUInt32(MemoryBlockData* d, uint32_t o, uint32_t v) { return Write(d, o, v); }
ErrorOr<bool> MemoryBlockWriteUInt64(MemoryBlockData* d, uint32_t o, uint64_t v) { return Write(d, o, v); }
ErrorOr<bool> MemoryBlockWriteDouble(MemoryBlockData* d, uint32_t o, double v) { return Write(d, o, v); }
ErrorOr<bool> MemoryBlockWriteSingle(MemoryBlockData* d, uint32_t o, float v) { return Write(d, o, v); }

QV_EXPORT uint8_t MemoryBlock_UInt8Value(RuntimeObject* self, int32_t offset) {
  return ReadExport<uint8_t>(self, offset);
}
QV_EXPORT uint16_t MemoryBlock_UInt16Value(RuntimeObject* self, int32_t offset) {
  return ReadExport<uint16_t>(self, offset);
}
// Sign-extended into the result register as compiled code reads an Int16.
QV_EXPORT int16_t MemoryBlock_Int16Value(RuntimeObject* self, int32_t offset) {
  // The stored units 0xFFFE arrive as 65534 and become -2.
  return int16_t(ReadExport<uint16_t>(self, offset));
}
QV_EXPORT uint32_t MemoryBlock_UInt32Value(RuntimeObject* self, int32_t offset) {
  return ReadExport<uint32_t>(self, offset);
}
QV_EXPORT uint64_t MemoryBlock_UInt64Value(RuntimeObject* self, int32_t offset) {
  return ReadExport<uint64_t>(self, offset);
}
QV_EXPORT double MemoryBlock_DoubleValue(RuntimeObject* self, int32_t offset) {
  return ReadExport<double>(self, offset);
}
QV_EXPORT float MemoryBlock_SingleValue(RuntimeObject* self, int32_t offset) {
  return ReadExport<float>(self, offset);
}

QV_EXPORT void MemoryBlock_SetUInt8Value(RuntimeObject* self, int32_t offset, uint8_t value) {
  WriteExport(self, offset, value);
}
QV_EXPORT void MemoryBlock_SetUInt16Value(RuntimeObject* self, int32_t offset, uint16_t value) {
  WriteExport(self, offset, value);
}
QV_EXPORT void MemoryBlock_SetUInt32Value(RuntimeObject* self, int32_t offset, uint32_t value) {
  WriteExport(self, offset, value);
}
QV_EXPORT void MemoryBlock_SetUInt64Value(RuntimeObject* self, int32_t offset, uint64_t value) {
  WriteExport(self, offset, value);
}
QV_EXPORT void MemoryBlock_SetDoubleValue(RuntimeObject* self, int32_t offset, double value) {
  WriteExport(self, offset, value);
}
// The value must stay a float on its way down: as a double it would make Write store eight bytes
// instead of four.
QV_EXPORT void MemoryBlock_SetSingleValue(RuntimeObject* self, int32_t offset, float value) {
  WriteExport(self, offset, value);
}
