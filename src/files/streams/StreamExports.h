/*
 * Declares the functions through which the program drives its binary, text input and text output
 * streams. The stream object comes first in each call, and its state lies in the fields behind the
 * object header. A constructor or NewStreamObject supplies the back-end, the reads and writes use
 * it, and Close destroys it while keeping its last error. Functions ending in T give a TextBuffer
 * where their namesakes give a StringRecord.
 */
#pragma once
#include <cstdint>

#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"
#include "strings/text/TextBuffer.h"

// Shared by the three stream classes (the other names are aliases).
QV_EXPORT void BinaryStreamHandleCtor(RuntimeObject* stream, intptr_t descriptor, int32_t kind);
// Answers 0 for a nil or closed stream; otherwise kind goes on to the back-end, which gives the
// descriptor.
QV_EXPORT int32_t BinaryStreamHandleGetter(RuntimeObject* stream, int32_t kind);

QV_EXPORT void BinaryStreamInitializer(RuntimeObject* stream);
QV_EXPORT void BinaryStreamDestructor(RuntimeObject* stream);
QV_EXPORT void BinaryStreamClose(RuntimeObject* stream);
QV_EXPORT void BinaryStringStringCtor(RuntimeObject* stream, StringRecord* data);
QV_EXPORT void BinaryStringMemoryBlockCtor(RuntimeObject* stream, RuntimeObject* block);
QV_EXPORT int32_t BinaryStreamLastErrorGetter(RuntimeObject* stream);
QV_EXPORT uint8_t BinaryStreamLittleEndianGetter(RuntimeObject* stream);
QV_EXPORT void BinaryStreamLittleEndianSetter(RuntimeObject* stream, uint8_t value);
QV_EXPORT uint8_t BinaryStreamGetUseIOExceptions(RuntimeObject* stream);
QV_EXPORT void BinaryStreamSetUseIOExceptions(RuntimeObject* stream, uint8_t value);
QV_EXPORT int64_t BinaryStreamGetPosition(RuntimeObject* stream);
QV_EXPORT void BinaryStreamSetPosition(RuntimeObject* stream, int32_t unread, int64_t position);
QV_EXPORT int64_t BinaryStreamGetLength(RuntimeObject* stream);
QV_EXPORT void BinaryStreamSetLength(RuntimeObject* stream, int32_t unread, int64_t length);
QV_EXPORT uint8_t BinaryStreamEOF(RuntimeObject* stream);
QV_EXPORT void BinaryStreamFlush(RuntimeObject* stream);

// A 0 from these value reads can be a stored 0, a nil or closed stream, or too few bytes left; the
// result alone does not tell which.
QV_EXPORT uint8_t BinaryStreamReadByte(RuntimeObject* stream);
QV_EXPORT int8_t BinaryStreamReadInt8(RuntimeObject* stream);
QV_EXPORT uint8_t BinaryStreamReadUInt8(RuntimeObject* stream);
QV_EXPORT uint8_t BinaryStreamReadBoolean(RuntimeObject* stream);
// Sign-extended, unlike ReadUInt16: the big-endian bytes FF FE give -2 here and 65534 there.
QV_EXPORT int32_t BinaryStreamReadShort(RuntimeObject* stream);
QV_EXPORT uint16_t BinaryStreamReadUInt16(RuntimeObject* stream);
QV_EXPORT uint32_t BinaryStreamReadUInt32(RuntimeObject* stream);
QV_EXPORT uint64_t BinaryStreamReadUInt64(RuntimeObject* stream);
QV_EXPORT float BinaryStreamReadFloat(RuntimeObject* stream);
QV_EXPORT double BinaryStreamReadDouble(RuntimeObject* stream);
QV_EXPORT StringRecord* BinaryStreamRead(RuntimeObject* stream, int32_t count,
                                         RuntimeObject* encoding);
QV_EXPORT TextBuffer* BinaryStreamReadT(RuntimeObject* stream, int32_t count,
                                        RuntimeObject* encoding);
QV_EXPORT StringRecord* BinaryStreamReadPString(RuntimeObject* stream, RuntimeObject* encoding);

// Only the low 8 bits are stored, so 300 writes 44 and -1 writes 255.
QV_EXPORT void BinaryStreamWriteByte(RuntimeObject* stream, int32_t value);
QV_EXPORT void BinaryStreamWriteUInt8(RuntimeObject* stream, int32_t value);
QV_EXPORT void BinaryStreamWriteBoolean(RuntimeObject* stream, uint8_t value);
// Keeps the low 16 bits: 70000 is stored as 4464.
QV_EXPORT void BinaryStreamWriteUInt16(RuntimeObject* stream, int32_t value);
QV_EXPORT void BinaryStreamWriteUInt32(RuntimeObject* stream, uint32_t value);
QV_EXPORT void BinaryStreamWriteUInt64(RuntimeObject* stream, uint64_t value);
// Narrowed to float first, so four bytes go out and digits beyond float's precision are lost.
QV_EXPORT void BinaryStreamWriteFloat(RuntimeObject* stream, double value);
QV_EXPORT void BinaryStreamWriteDouble(RuntimeObject* stream, double value);
QV_EXPORT void BinaryStreamWrite(RuntimeObject* stream, StringRecord* data);
QV_EXPORT void BinaryStreamWritePString(RuntimeObject* stream, StringRecord* data);

// Sets UTF-8 as the Encoding, which later reads use when their encoding argument is nil.
QV_EXPORT void TextInputStreamInitializer(RuntimeObject* stream);
QV_EXPORT void TextInputStreamDestructor(RuntimeObject* stream);
QV_EXPORT void TextInputStreamClose(RuntimeObject* stream);
// The encoding argument holds for this call alone. It tags the result and also decides whether
// line ends are sought in single bytes or in UTF-16 units.
QV_EXPORT StringRecord* TextInputStreamReadLine(RuntimeObject* stream, RuntimeObject* encoding);
QV_EXPORT TextBuffer* TextInputStreamReadLineT(RuntimeObject* stream, RuntimeObject* encoding);
// The count is in bytes, not characters: 3 bytes of UTF-16 text end in the middle of a unit. Zero
// or less gives nil.
QV_EXPORT StringRecord* TextInputStreamRead(RuntimeObject* stream, int32_t count,
                                            RuntimeObject* encoding);
QV_EXPORT TextBuffer* TextInputStreamReadT(RuntimeObject* stream, int32_t count,
                                           RuntimeObject* encoding);
QV_EXPORT StringRecord* TextInputStreamReadAll(RuntimeObject* stream, RuntimeObject* encoding);
QV_EXPORT TextBuffer* TextInputStreamReadAllT(RuntimeObject* stream, RuntimeObject* encoding);
QV_EXPORT uint8_t TextInputStreamEOF(RuntimeObject* stream);
QV_EXPORT int64_t TextInputStreamGetPosition(RuntimeObject* stream);
// The value of unread has no effect.
QV_EXPORT void TextInputStreamSetPosition(RuntimeObject* stream, int32_t unread, int64_t position);
QV_EXPORT RuntimeObject* TextInputStreamEncodingGetter(RuntimeObject* stream);
QV_EXPORT void TextInputStreamEncodingSetter(RuntimeObject* stream, RuntimeObject* encoding);
// Still answers after Close, from the value saved then.
QV_EXPORT int32_t TextInputStreamLastErrorGetter(RuntimeObject* stream);
QV_EXPORT uint8_t TextInputStreamGetUseIOExceptions(RuntimeObject* stream);
QV_EXPORT void TextInputStreamSetUseIOExceptions(RuntimeObject* stream, uint8_t value);

QV_EXPORT void TextOutputStreamInitializer(RuntimeObject* stream);
QV_EXPORT void TextOutputStreamDestructor(RuntimeObject* stream);
QV_EXPORT void TextOutputStreamClose(RuntimeObject* stream);
// The text's bytes go out as they are, in whatever encoding it has; nil writes nothing.
QV_EXPORT void TextOutputStreamWrite(RuntimeObject* stream, StringRecord* text);
// A nil text still writes the delimiter.
QV_EXPORT void TextOutputStreamWriteLine(RuntimeObject* stream, StringRecord* text);
QV_EXPORT StringRecord* TextOutputStreamDelimiterGetter(RuntimeObject* stream);
QV_EXPORT void TextOutputStreamDelimiterSetter(RuntimeObject* stream, StringRecord* delimiter);
QV_EXPORT void TextOutputStreamFlush(RuntimeObject* stream);
QV_EXPORT int32_t TextOutputStreamLastErrorGetter(RuntimeObject* stream);
QV_EXPORT uint8_t TextOutputStreamGetUseIOExceptions(RuntimeObject* stream);
QV_EXPORT void TextOutputStreamSetUseIOExceptions(RuntimeObject* stream, uint8_t value);
