/*
 * Declares the data kept in each stream object and the functions that compiled code calls on it. A
 * stream object holds just a pointer to its implementation; Open, Create, Append or the
 * constructor supplies it, and the remaining functions take the object as self and work through
 * that pointer.
 */
#pragma once
#include <cstdint>

#include "core/Export.h"
#include "core/objects/GlueDecl.h"
#include "core/objects/RuntimeObject.h"
#include "pelm/core/PelmFrame.h"
#include "pelm/io/text/TextInputStreamImp.h"
#include "pelm/io/text/TextOutputStreamImp.h"
#include "strings/text/TextBuffer.h"

// The native data of Pelm.IO.TextInputStream and Pelm.IO.TextOutputStream.
struct TextInputStreamData {
  TextInputStreamImp* imp;  // owned; nil until a maker or constructor gives one
};
// One pointer of four bytes: this layout holds only for a 32-bit target. kTextStreamRows passes
// the same size on in the class's descriptor.
static_assert(sizeof(TextInputStreamData) == 4);
struct TextOutputStreamData {
  // Owned like the input stream's; DestroyOwnedImp is set as the operation that ends it.
  TextOutputStreamImp* imp;
};
static_assert(sizeof(TextOutputStreamData) == 4);

extern const PelmClass kTextInputStreamClass;
extern const PelmClass kTextOutputStreamClass;
extern const GlueOperations kTextInputStreamOperations;
extern const GlueOperations kTextOutputStreamOperations;

// Both arguments must be non-nil; a refused one gives nil after raising.
QV_EXPORT RuntimeObject* TextInputStream_Open(RuntimeObject* file, RuntimeObject* encoding);
QV_EXPORT void TextInputStream_Constructor(RuntimeObject* self, uint32_t handle, int32_t type,
                                           RuntimeObject* encoding);
QV_EXPORT void TextInputStream_Close(RuntimeObject* self);
QV_EXPORT bool TextInputStream_EOF(RuntimeObject* self);
// Counts bytes of the file, not characters, and leaves out what was only read ahead.
QV_EXPORT int64_t TextInputStream_BytePosition(RuntimeObject* self);
QV_EXPORT void TextInputStream_SetBytePosition(RuntimeObject* self, int64_t position);
QV_EXPORT uint32_t TextInputStream_Handle(RuntimeObject* self, int32_t type);
QV_EXPORT RuntimeObject* TextInputStream_Encoding(RuntimeObject* self);
// A nil encoding raises and the stream keeps its earlier one.
QV_EXPORT void TextInputStream_SetEncoding(RuntimeObject* self, RuntimeObject* encoding);
QV_EXPORT TextBuffer* TextInputStream_Read(RuntimeObject* self, int64_t count);
QV_EXPORT TextBuffer* TextInputStream_ReadAll(RuntimeObject* self);
QV_EXPORT TextBuffer* TextInputStream_ReadLine(RuntimeObject* self);

QV_EXPORT RuntimeObject* TextOutputStream_Create(RuntimeObject* file, RuntimeObject* encoding);
QV_EXPORT RuntimeObject* TextOutputStream_Append(RuntimeObject* file, RuntimeObject* encoding);
QV_EXPORT void TextOutputStream_Close(RuntimeObject* self);
QV_EXPORT void TextOutputStream_Flush(RuntimeObject* self);
QV_EXPORT uint32_t TextOutputStream_Handle(RuntimeObject* self, int32_t type);
QV_EXPORT RuntimeObject* TextOutputStream_Encoding(RuntimeObject* self);
QV_EXPORT void TextOutputStream_SetEncoding(RuntimeObject* self, RuntimeObject* encoding);
QV_EXPORT TextBuffer* TextOutputStream_Delimiter(RuntimeObject* self);
// Used by WriteLine alone; CR LF until set.
QV_EXPORT void TextOutputStream_SetDelimiter(RuntimeObject* self, TextBuffer* delimiter);
QV_EXPORT void TextOutputStream_Write(RuntimeObject* self, TextBuffer* text);
QV_EXPORT void TextOutputStream_WriteLine(RuntimeObject* self, TextBuffer* text);
