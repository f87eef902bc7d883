#pragma once
#include <cstddef>
#include <cstdint>

#include "core/Export.h"
#include "core/exceptions/ExceptionData.h"
#include "core/exceptions/Raise.h"
#include "values/auto/Auto.h"

// The native data of a JSONParseException.
struct JsonParseExceptionData {
  ExceptionData base;
  int32_t offset;  // code points before the failure
};
static_assert(offsetof(JsonParseExceptionData, offset) == 24);
static_assert(sizeof(JsonParseExceptionData) == 28);

// JSON text of the value: compact, refused values raising
// Pelm.Core.InvalidArgumentException with the path to them; nil after raising.
QV_EXPORT TextBuffer* GenerateJSON(AutoWord value);
// The top Dictionary or Auto array of the text; nil after raising
// JSONParseException (or the exception a conversion carries).
QV_EXPORT AutoWord ParseJSON(TextBuffer* text);
// The same over UTF-8 bytes, which yajl validates.
AutoWord ParseJsonUtf8(const uint8_t* bytes, size_t length);
QV_EXPORT int32_t InvalidJSONException_Offset(RuntimeObject* self);
QV_EXPORT void InvalidJSONException_SetOffset(RuntimeObject* self, int32_t offset);
// The "CompareKeys" handler of every parsed dictionary: Text keys by their
// UTF-16 units, case and all; other keys by the Auto order.
QV_EXPORT int32_t CompareJsonKeys(RuntimeObject* dictionary, AutoWord a, AutoWord b);

// Both exports give a value or raise: one that ends without its value and
// without having raised since `raisesBefore` could not make a parser, a
// generator or a value, and reports that as running out of memory.
inline void RaiseOutOfMemoryUnlessRaised(uint32_t raisesBefore) {
  if (RaiseSerial() == raisesBefore) RaiseExceptionNamed("OutOfMemoryException", 0, nullptr);
}
