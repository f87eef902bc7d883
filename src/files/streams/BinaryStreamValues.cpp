/*
 * Moves numbers and Booleans of one, two, four or eight bytes straight between the caller and a
 * stream's back-end, with nothing buffered here. The exported functions settle the type, any
 * conversion and the nil check; ReadValue and WriteValue do the work. Both ask Present for the
 * stream's fields, pass the bytes through a local array and call ToMediumOrder, after the Read or
 * before the Write. A nil or closed stream makes a read answer 0 and a write do nothing.
 */
#include <cstring>

#include "core/exceptions/Assert.h"
#include "files/streams/StreamExports.h"
#include "files/streams/StreamRecords.h"

// Fixed-width values: big-endian on the medium unless the stream's
// LittleEndian is set. A short read answers 0 (the bytes read are consumed).

namespace {

// The name an assertion reports for a nil stream; with None the nil passes silently.
enum class NilCheck { None, Stream, Obj };

// Null for a closed stream too, but without an assertion. The return after AssertFailed keeps the
// callers from touching a nil stream if that call comes back.
BinaryStreamFields* Present(RuntimeObject* stream, NilCheck check) {
  if (!stream) {
    if (check == NilCheck::Stream) AssertFailed(__FILE__, __LINE__, "stream", "", "");
    if (check == NilCheck::Obj) AssertFailed(__FILE__, __LINE__, "obj", "", "");
    return nullptr;
  }
  BinaryStreamFields* fields = StreamFieldsOf<BinaryStreamFields>(stream);
  return fields->mechanism ? fields : nullptr;
}

// Swapping is its own inverse, so reads and writes share it. The early return takes memory order
// to be little-endian: the uint32_t 0x01020304 lies as 04 03 02 01 and goes out as 01 02 03 04. A
// width of one gives no loop pass.
void ToMediumOrder(uint8_t* bytes, size_t width, const BinaryStreamFields* fields) {
  if (fields->littleEndian) return;
  for (size_t i = 0; i < width / 2; ++i) {
    uint8_t b = bytes[i];
    bytes[i] = bytes[width - 1 - i];
    bytes[width - 1 - i] = b;
  }
}

template <typename T>
T ReadValue(RuntimeObject* stream, NilCheck check = NilCheck::None) {
  BinaryStreamFields* fields = Present(stream, check);
  uint8_t bytes[sizeof(T)] = {};
  uint32_t got = 0;
  if (!fields || !fields->mechanism->Read(bytes, sizeof(T), &got) || got != sizeof(T)) return T{};
  ToMediumOrder(bytes, sizeof(T), fields);
  T value;
  // Copied because the byte array need not be aligned for T.
  std::memcpy(&value, bytes, sizeof(T));
  return value;
}

template <typename T>
void WriteValue(RuntimeObject* stream, T value, NilCheck check = NilCheck::None) {
  BinaryStreamFields* fields = Present(stream, check);
  if (!fields) return;
  uint8_t bytes[sizeof(T)];
  std::memcpy(bytes, &value, sizeof(T));
  ToMediumOrder(bytes, sizeof(T), fields);
  fields->mechanism->Write(bytes, sizeof(T));
}

}  // namespace

QV_EXPORT uint8_t BinaryStreamReadByte(RuntimeObject* stream) {
  return ReadValue<uint8_t>(stream, NilCheck::Stream);
}
QV_EXPORT int8_t BinaryStreamReadInt8(RuntimeObject* stream) {
  return ReadValue<int8_t>(stream, NilCheck::Obj);
}
QV_EXPORT uint8_t BinaryStreamReadUInt8(RuntimeObject* stream) {
  return ReadValue<uint8_t>(stream, NilCheck::Obj);
}
QV_EXPORT uint8_t BinaryStreamReadBoolean(RuntimeObject* stream) {
  // Any nonzero byte counts as true, so 0xFF answers 1.
  return ReadValue<uint8_t>(stream, NilCheck::Stream) != 0;
}
QV_EXPORT int32_t BinaryStreamReadShort(RuntimeObject* stream) { return ReadValue<int16_t>(stream); }
QV_EXPORT uint16_t BinaryStreamReadUInt16(RuntimeObject* stream) {
  return ReadValue<uint16_t>(stream);
}
QV_EXPORT uint32_t BinaryStreamReadUInt32(RuntimeObject* stream) {
  return ReadValue<uint32_t>(stream);
}
QV_EXPORT uint64_t BinaryStreamReadUInt64(RuntimeObject* stream) {
  return ReadValue<uint64_t>(stream);
}
QV_EXPORT float BinaryStreamReadFloat(RuntimeObject* stream) { return ReadValue<float>(stream); }
QV_EXPORT double BinaryStreamReadDouble(RuntimeObject* stream) { return ReadValue<double>(stream); }

QV_EXPORT void BinaryStreamWriteByte(RuntimeObject* stream, int32_t value) {
  WriteValue<uint8_t>(stream, uint8_t(value), NilCheck::Stream);
}
QV_EXPORT void BinaryStreamWriteUInt8(RuntimeObject* stream, int32_t value) {
  WriteValue<uint8_t>(stream, uint8_t(value), NilCheck::Obj);
}
QV_EXPORT void BinaryStreamWriteBoolean(RuntimeObject* stream, uint8_t value) {
  WriteValue<uint8_t>(stream, value ? 1 : 0, NilCheck::Stream);
}
QV_EXPORT void BinaryStreamWriteUInt16(RuntimeObject* stream, int32_t value) {
  WriteValue<uint16_t>(stream, uint16_t(value));
}
QV_EXPORT void BinaryStreamWriteUInt32(RuntimeObject* stream, uint32_t value) {
  WriteValue<uint32_t>(stream, value);
}
QV_EXPORT void BinaryStreamWriteUInt64(RuntimeObject* stream, uint64_t value) {
  WriteValue<uint64_t>(stream, value);
}
QV_EXPORT void BinaryStreamWriteFloat(RuntimeObject* stream, double value) {
  WriteValue<float>(stream, float(value));
}
QV_EXPORT void BinaryStreamWriteDouble(RuntimeObject* stream, double value) {
  WriteValue<double>(stream, value);
}
