/*
 * Declares the string-level radix functions for C++ callers and a family of exports with one Bin,
 * Hex and Oct function per numeric type. The C++ functions return MORVstring values, the exports
 * raw StringRecord pointers.
 */
#pragma once
#include <cstdint>

#include "core/Export.h"
#include "strings/numbers/RadixText.h"
#include "strings/classic/StringRecord.h"

// Bin, Hex and Oct as classic strings (ASCII), and the byte codecs over strings.

MORVstring RadixOfUInt32(Radix radix, uint32_t value);
// value must point to an integer of the width typeCode names; an unknown code aborts the program.
MORVstring RadixOfTypedInteger(Radix radix, const void* value, int32_t typeCode);
MORVstring BinOfUInt32(uint32_t value);
MORVstring HexOfUInt32(uint32_t value);
MORVstring OctOfUInt32(uint32_t value);
MORVstring BinOfTypedInteger(const void* value, int32_t typeCode);
MORVstring HexOfTypedInteger(const void* value, int32_t typeCode);
MORVstring OctOfTypedInteger(const void* value, int32_t typeCode);
// The parsers skip bytes that are no digit of their radix and set invalid to 1 if it is given;
// otherwise it becomes 0.
uint32_t ParseHexText(const uint8_t* bytes, int32_t count, uint8_t* invalid);
uint32_t ParseOctalText(const uint8_t* bytes, int32_t count, uint8_t* invalid);
uint32_t ParseBinaryText(const uint8_t* bytes, int32_t count, uint8_t* invalid);

MORVstring UrlPercentEncode(MORVstring s);
MORVstring UrlPercentDecode(TextEncodingCode encoding, MORVstring s);
// Hexadecimal dumps and decoded bytes are labelled UTF-8.
MORVstring EncodeHexBytes(bool withSpaces, MORVstring s);
MORVstring DecodeHexBytes(MORVstring s);

#define QV_RADIX_EXPORTS(Name, Type)          \
  QV_EXPORT StringRecord* RuntimeBin##Name(Type value); \
  QV_EXPORT StringRecord* RuntimeHex##Name(Type value); \
  QV_EXPORT StringRecord* RuntimeOct##Name(Type value);
// An empty Name declares the unsuffixed functions, which take int32_t.
QV_RADIX_EXPORTS(, int32_t)
QV_RADIX_EXPORTS(Int8, int8_t)
QV_RADIX_EXPORTS(UInt8, uint8_t)
QV_RADIX_EXPORTS(Int16, int16_t)
QV_RADIX_EXPORTS(UInt16, uint16_t)
QV_RADIX_EXPORTS(UInt32, uint32_t)
QV_RADIX_EXPORTS(Int64, int64_t)
QV_RADIX_EXPORTS(UInt64, uint64_t)
QV_RADIX_EXPORTS(Single, float)
QV_RADIX_EXPORTS(Double, double)
#undef QV_RADIX_EXPORTS
