/*
 * Declares the exported BinaryStream calls and the native data behind each stream object. That
 * data is a single owning pointer to a BinaryStreamImp, so the same calls serve files and
 * MemoryBlocks. An object gets its implementation from Create, Open, FromHandle or the MemoryBlock
 * constructor, and the other calls work through it.
 */
#pragma once
#include <cstdint>

#include "core/Export.h"
#include "core/objects/GlueDecl.h"
#include "core/objects/RuntimeObject.h"
#include "pelm/core/PelmFrame.h"
#include "pelm/io/binary/BinaryStreamImp.h"
#include "strings/text/TextBuffer.h"

// The native data of a Pelm.IO.BinaryStream object.
struct BinaryStreamData {
  // Whoever replaces this pointer deletes the old implementation, since DestroyOwnedImp frees only
  // the one found at the end.
  BinaryStreamImp* imp;  // owned; nil until a maker or constructor gives one
};
// Holds only where pointers are 4 bytes wide. The handle calls rely on the same width, as they
// carry a FILE pointer in a uint32_t.
static_assert(sizeof(BinaryStreamData) == 4);

// A const at namespace scope is local to its file by default; the extern here lets the definitions
// be shared with other files.
extern const PelmClass kBinaryStreamClass;
extern const GlueOperations kBinaryStreamOperations;

QV_EXPORT RuntimeObject* BinaryStream_Create(RuntimeObject* file);
QV_EXPORT RuntimeObject* BinaryStream_Open(RuntimeObject* file, int32_t lockMode);
// Type 1 means the handle is a FILE pointer and type 2 a C run-time descriptor; other types raise.
QV_EXPORT RuntimeObject* BinaryStream_FromHandle(uint32_t handle, int32_t type);
QV_EXPORT void BinaryStream_ConstructorFromMemoryBlock(RuntimeObject* self, RuntimeObject* block);
QV_EXPORT void BinaryStream_Close(RuntimeObject* self);
QV_EXPORT bool BinaryStream_IsClosed(RuntimeObject* self);
QV_EXPORT bool BinaryStream_EOF(RuntimeObject* self);
QV_EXPORT void BinaryStream_Flush(RuntimeObject* self);
QV_EXPORT int64_t BinaryStream_Length(RuntimeObject* self);
QV_EXPORT void BinaryStream_SetLength(RuntimeObject* self, int64_t length);
QV_EXPORT int64_t BinaryStream_Position(RuntimeObject* self);
QV_EXPORT void BinaryStream_SetPosition(RuntimeObject* self, int64_t position);
QV_EXPORT bool BinaryStream_LittleEndian(RuntimeObject* self);
QV_EXPORT void BinaryStream_SetLittleEndian(RuntimeObject* self, uint8_t value);
QV_EXPORT uint32_t BinaryStream_Handle(RuntimeObject* self, int32_t type);
QV_EXPORT RuntimeObject* BinaryStream_Read(RuntimeObject* self, int32_t count);
QV_EXPORT TextBuffer* BinaryStream_ReadText(RuntimeObject* self, int32_t count,
                                            RuntimeObject* encoding);
QV_EXPORT void BinaryStream_Write(RuntimeObject* self, RuntimeObject* block);
QV_EXPORT void BinaryStream_WriteText(RuntimeObject* self, TextBuffer* text,
                                      RuntimeObject* encoding);
// Typed values; one body serves the names of one width (the .def file lists
// them).
QV_EXPORT uint8_t BinaryStream_ReadUInt8(RuntimeObject* self);
QV_EXPORT uint16_t BinaryStream_ReadUInt16(RuntimeObject* self);
// Has its own body because the signed return type decides how the two bytes are widened.
QV_EXPORT int16_t BinaryStream_ReadInt16(RuntimeObject* self);
QV_EXPORT uint32_t BinaryStream_ReadUInt32(RuntimeObject* self);
QV_EXPORT uint64_t BinaryStream_ReadUInt64(RuntimeObject* self);
QV_EXPORT double BinaryStream_ReadDouble(RuntimeObject* self);
QV_EXPORT float BinaryStream_ReadSingle(RuntimeObject* self);
QV_EXPORT void BinaryStream_WriteUInt8(RuntimeObject* self, uint8_t value);
QV_EXPORT void BinaryStream_WriteUInt16(RuntimeObject* self, uint16_t value);
QV_EXPORT void BinaryStream_WriteUInt32(RuntimeObject* self, uint32_t value);
QV_EXPORT void BinaryStream_WriteUInt64(RuntimeObject* self, uint64_t value);
QV_EXPORT void BinaryStream_WriteDouble(RuntimeObject* self, double value);
QV_EXPORT void BinaryStream_WriteSingle(RuntimeObject* self, float value);
