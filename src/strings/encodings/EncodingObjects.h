#pragma once
#include <cstddef>
#include <cstdint>

#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

// The fields the library writes into the program's TextEncoding objects,
// right after the object header.
struct EncodingObjectFields {
  uint32_t base;
  uint32_t variant;    // always 0 when the library splits a code
  uint32_t format;     // Unicode format, 0 for other encodings
  uint32_t made;       // 1 in every object the library makes
  uint32_t code;       // the only field conversions read
  uint32_t listIndex;  // place in the Encodings list, 0 when not from it
};
static_assert(sizeof(EncodingObjectFields) == 24, "six 32-bit words");
static_assert(offsetof(EncodingObjectFields, code) == 16);
static_assert(offsetof(EncodingObjectFields, listIndex) == 20);

// The program's TextConverter objects: source and destination codes.
struct ConverterObjectFields {
  uint32_t source;
  uint32_t destination;
};
static_assert(sizeof(ConverterObjectFields) == 8, "two 32-bit words");

constexpr size_t kObjectFieldsOffset = sizeof(RuntimeObject);

// Objects are returned with a reference for the caller; strings are borrowed
// and returned with a reference.
QV_EXPORT RuntimeObject* GetEncodingObjectFromCode(uint32_t code);
QV_EXPORT RuntimeObject* getTextEncoding(uint32_t base, uint32_t variant, uint32_t format);
QV_EXPORT RuntimeObject* getFontTextEncoding(StringRecord* fontName);
QV_EXPORT RuntimeObject* guessJapaneseEncoding(StringRecord* s);
QV_EXPORT RuntimeObject* StringGetEncoding(StringRecord* s);
QV_EXPORT StringRecord* StringSetEncoding(StringRecord* s, RuntimeObject* encoding);
QV_EXPORT StringRecord* StringConvertEncoding(StringRecord* s, RuntimeObject* encoding);
QV_EXPORT RuntimeObject* getTextConverter(RuntimeObject* input, RuntimeObject* output);
QV_EXPORT StringRecord* textConverterConvert(RuntimeObject* converter, StringRecord* s);
QV_EXPORT bool TextEncodingEquals(RuntimeObject* a, RuntimeObject* b);
QV_EXPORT uint32_t GetEncodingFromTEObject(RuntimeObject* encoding);
// The fields of the object, one integer getter each.
QV_EXPORT int32_t textEncodingVariantGetter(RuntimeObject* encoding);
QV_EXPORT int32_t textEncodingFormatGetter(RuntimeObject* encoding);
QV_EXPORT int32_t TextEncodingcodeGetter(RuntimeObject* encoding);
QV_EXPORT bool TextEncodingIsValidData(RuntimeObject* encoding, StringRecord* s);
QV_EXPORT StringRecord* TextEncodingChr(RuntimeObject* encoding, uint32_t value);
QV_EXPORT StringRecord* textEncodingInternetName(RuntimeObject* encoding);
QV_EXPORT RuntimeObject* EncodingsGetter(int32_t index);
QV_EXPORT int32_t EncodingsCount();
QV_EXPORT RuntimeObject* EncodingsGetFromIndex(int32_t index);
