#pragma once
// The classic stream classes keep these fields after the object header; the rest of the library makes streams through StreamObjects.h.
#include <cstddef>
#include <cstdint>

#include "core/objects/RuntimeObject.h"
#include "files/backends/StreamMechanism.h"
#include "files/streams/TextLineReader.h"
#include "strings/classic/StringRecord.h"

// Every stream record starts with its owned back-end, so that one body
// serves the constructors and getters of all three classes.
struct BinaryStreamFields {
  StreamMechanism* mechanism;  // owned; null when closed or never opened
  uint8_t littleEndian;        // false: values are big-endian on the medium
  uint8_t useIOExceptions;
  uint8_t unused[2];
  int32_t savedLastError;  // the back-end's last error, kept at Close
};
static_assert(offsetof(BinaryStreamFields, mechanism) == 0);
static_assert(offsetof(BinaryStreamFields, littleEndian) == 4);
static_assert(offsetof(BinaryStreamFields, useIOExceptions) == 5);
static_assert(offsetof(BinaryStreamFields, savedLastError) == 8);
static_assert(sizeof(BinaryStreamFields) == 12);

struct TextInputStreamFields {
  StreamMechanism* mechanism;
  RuntimeObject* encoding;  // TextEncoding, counted; nil reads bytes undetermined
  TextInputBlock block;
  int32_t savedLastError;
  uint8_t useIOExceptions;
};
static_assert(offsetof(TextInputStreamFields, mechanism) == 0);
static_assert(offsetof(TextInputStreamFields, encoding) == 4);
static_assert(offsetof(TextInputStreamFields, block) == 8);
static_assert(offsetof(TextInputStreamFields, savedLastError) == 1040);
static_assert(offsetof(TextInputStreamFields, useIOExceptions) == 1044);
static_assert(sizeof(TextInputStreamFields) == 1048);

struct TextOutputStreamFields {
  StreamMechanism* mechanism;
  StringRecord* delimiter;  // counted; nil or empty ends lines with CR LF
  int32_t savedLastError;
  uint8_t useIOExceptions;
};
static_assert(offsetof(TextOutputStreamFields, mechanism) == 0);
static_assert(offsetof(TextOutputStreamFields, delimiter) == 4);
static_assert(offsetof(TextOutputStreamFields, savedLastError) == 8);
static_assert(offsetof(TextOutputStreamFields, useIOExceptions) == 12);
static_assert(sizeof(TextOutputStreamFields) == 16);

constexpr uint32_t kMechanismOffset = 0;
constexpr uint32_t kBinaryLittleEndianOffset = offsetof(BinaryStreamFields, littleEndian);
constexpr uint32_t kBinaryUseIOExceptionsOffset = offsetof(BinaryStreamFields, useIOExceptions);
constexpr uint32_t kTextInputUseIOExceptionsOffset =
    offsetof(TextInputStreamFields, useIOExceptions);
constexpr uint32_t kTextOutputUseIOExceptionsOffset =
    offsetof(TextOutputStreamFields, useIOExceptions);

template <typename Fields>
Fields* StreamFieldsOf(RuntimeObject* stream) {
  return reinterpret_cast<Fields*>(stream + 1);
}

// The stream's back-end, or null for a nil or closed stream.
inline StreamMechanism* MechanismOf(RuntimeObject* stream) {
  return stream ? StreamFieldsOf<BinaryStreamFields>(stream)->mechanism : nullptr;
}

// Closes and destroys the back-end, keeping its last error; a second call
// does nothing.
void CloseStreamMechanism(StreamMechanism*& mechanism, int32_t& savedLastError);
// The back-end's last error, else the one kept at Close.
inline int32_t StreamLastError(StreamMechanism* mechanism, int32_t savedLastError) {
  return mechanism ? int32_t(mechanism->lastError) : savedLastError;
}

// The program's classes "BinaryStream", "TextInputStream", "TextOutputStream".
enum class StreamKind { Binary, TextInput, TextOutput };
// A new stream object of that class with one reference, holding the back-end
// (owned from here on, destroyed when no object can be made).
RuntimeObject* NewStreamObject(StreamKind kind, StreamMechanism* mechanism);
