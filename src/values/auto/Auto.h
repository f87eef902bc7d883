#pragma once
// The rest of the library uses Auto values through this header.
#include <cstddef>
#include <cstdint>

#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"
#include "strings/text/TextBuffer.h"

// An Auto is one word: small values and Text/String references inline under a
// tag in the low bits, objects and arrays as their own (8-byte aligned)
// pointer, everything else in an Auto box object.
using AutoWord = uint32_t;

enum class AutoTypes : uint32_t {
  Nil = 0,
  Int8 = 1,
  Int16 = 2,
  Int32 = 3,
  Int64 = 4,
  UInt8 = 5,
  UInt16 = 6,
  UInt32 = 7,
  UInt64 = 8,
  Single = 9,
  Double = 10,
  Currency = 11,
  Text = 12,
  Object = 13,
  Ptr = 14,
  Boolean = 15,
  Color = 16,
  String = 17,
  OSType = 18,
  CString = 19,
  WString = 20,
  PString = 21,
  CFStringRef = 22,
  WindowPtr = 23,
  Structure = 24,
  Array = 25,
};

// Tags: the low 2 bits when 01 or 10, else the low 3 bits when 000, 011 or
// 100, else the low byte.
enum AutoTag : uint32_t {
  kAutoTagObject = 0x0,
  kAutoTagInt32 = 0x1,
  kAutoTagUInt32 = 0x2,
  kAutoTagText = 0x3,
  kAutoTagString = 0x4,
  kAutoTagInt8 = 0x07,
  kAutoTagInt16 = 0x0F,
  kAutoTagUInt8 = 0x17,
  kAutoTagUInt16 = 0x1F,
  kAutoTagColor = 0x27,
  kAutoTagBoolean = 0x2F,
};

constexpr AutoWord kAutoTrue = 0x0100002F;
constexpr AutoWord kAutoFalse = 0x2F;
constexpr AutoWord kAutoEmptyText = kAutoTagText;
constexpr AutoWord kAutoEmptyString = kAutoTagString;

struct AutoStructValue {
  char* name;     // owned copy
  uint8_t* data;  // owned copy, null for size 0
  uint32_t size;
};

// The box of a value that does not fit the word. 64-bit values are kept as two
// words so that no member moves to an 8-byte boundary.
struct AutoBox {
  RuntimeObject header;
  AutoTypes type;
  union {
    uint32_t words[3];
    uint8_t boolean;
    void* pointer;  // Text, String, CString, WString, PString
    AutoStructValue structValue;
  } u;
};
static_assert(offsetof(AutoBox, type) == 24);
static_assert(offsetof(AutoBox, u) == 28);
static_assert(sizeof(AutoBox) == 40);

// The class record of Auto boxes.
RuntimeClass* AutoClassRecord();

uint32_t AutoTagOf(AutoWord word);
AutoTypes AutoTypeOf(AutoWord word);
// The box behind an object word, or null (after reporting) when it is none.
AutoBox* AutoBoxCheck(AutoWord word);
TextBuffer* AutoTextPayload(AutoWord word);
StringRecord* AutoStringPayload(AutoWord word);
int64_t AutoSignedValue(AutoWord word);
uint64_t AutoUnsignedValue(AutoWord word);
double AutoFloatValue(AutoWord word);
int64_t AutoCurrencyValue(AutoWord word);
uint32_t AutoColorValue(AutoWord word);
void AutoStructureParts(AutoWord word, const char** name, const uint8_t** data, uint32_t* size);

QV_EXPORT void RuntimeLockAuto(AutoWord value);
QV_EXPORT void RuntimeUnlockAuto(AutoWord value);
QV_EXPORT void RuntimeLockUnlockAuto(AutoWord newValue, AutoWord oldValue);

QV_EXPORT AutoWord RuntimeCreateAutoFromInt8(int8_t value);
QV_EXPORT AutoWord RuntimeCreateAutoFromInt16(int16_t value);
QV_EXPORT AutoWord RuntimeCreateAutoFromUInt8(uint8_t value);
QV_EXPORT AutoWord RuntimeCreateAutoFromUInt16(uint16_t value);
QV_EXPORT AutoWord RuntimeCreateAutoFromInt32(int32_t value);
QV_EXPORT AutoWord RuntimeCreateAutoFromUInt32(uint32_t value);
QV_EXPORT AutoWord RuntimeCreateAutoFromInt64(int64_t value);
QV_EXPORT AutoWord RuntimeCreateAutoFromUInt64(uint64_t value);
QV_EXPORT AutoWord RuntimeCreateAutoFromCurrency(int64_t value);
QV_EXPORT AutoWord RuntimeCreateAutoFromSingle(float value);
QV_EXPORT AutoWord RuntimeCreateAutoFromDouble(double value);
QV_EXPORT AutoWord RuntimeCreateAutoFromColor(uint32_t value);
QV_EXPORT AutoWord RuntimeCreateAutoFromBoolean(uint8_t value);
QV_EXPORT AutoWord RuntimeCreateAutoFromString(StringRecord* value);
QV_EXPORT AutoWord RuntimeCreateAutoFromText(TextBuffer* value);
QV_EXPORT AutoWord RuntimeCreateAutoFromPtr(uint32_t value);
QV_EXPORT AutoWord RuntimeCreateAutoFromOSType(uint32_t value);
QV_EXPORT AutoWord RuntimeCreateAutoFromWindowPtr(uint32_t value);
QV_EXPORT AutoWord RuntimeCreateAutoFromCString(const char* value);
QV_EXPORT AutoWord RuntimeCreateAutoFromWString(const uint16_t* value);
QV_EXPORT AutoWord RuntimeCreateAutoFromPString(const uint8_t* value);
QV_EXPORT AutoWord RuntimeCreateAutoFromObject(RuntimeObject* value);
QV_EXPORT AutoWord RuntimeCreateAutoFromStruct(uint32_t size, const void* data,
                                               const char* name);
