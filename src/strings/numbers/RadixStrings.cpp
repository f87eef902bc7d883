/*
 * Wraps the radix and byte codec routines so that they take and return classic strings. For Bin,
 * Hex and Oct, the value's address and type code lead to its unsigned bits, the bits become digits
 * in a stack buffer, and the buffer becomes an ASCII string. The codecs run the same way through a
 * local GrowableBytes, which is then labelled with an encoding. Two macros generate the exported
 * functions: one keeps the width of each integer type, the other cuts floating-point values down
 * to 32 bits first.
 */
#include "strings/numbers/RadixStrings.h"

#include "strings/numbers/EngineStrings.h"

MORVstring RadixOfTypedInteger(Radix radix, const void* value, int32_t typeCode) {
  // No length is handed to the string, so the terminator that RadixDigits writes marks where the
  // text ends.
  char digits[kRadixTextCapacity];
  RadixDigits(radix, TypedIntegerBits(value, typeCode), digits);
  return MORVstring(digits, kEncodingASCII);
}

MORVstring RadixOfUInt32(Radix radix, uint32_t value) {
  return RadixOfTypedInteger(radix, &value, static_cast<int32_t>(IntegerType::UInt32));
}

MORVstring BinOfUInt32(uint32_t value) { return RadixOfUInt32(Radix::Binary, value); }
MORVstring HexOfUInt32(uint32_t value) { return RadixOfUInt32(Radix::Hexadecimal, value); }
MORVstring OctOfUInt32(uint32_t value) { return RadixOfUInt32(Radix::Octal, value); }

// The type code decides how many bytes are read from value, so it must match the object there. It
// also sets the width of negative numbers: -1 as Int8 shows eight binary ones, as Int32
// thirty-two.
MORVstring BinOfTypedInteger(const void* value, int32_t typeCode) {
  return RadixOfTypedInteger(Radix::Binary, value, typeCode);
}
MORVstring HexOfTypedInteger(const void* value, int32_t typeCode) {
  return RadixOfTypedInteger(Radix::Hexadecimal, value, typeCode);
}
MORVstring OctOfTypedInteger(const void* value, int32_t typeCode) {
  return RadixOfTypedInteger(Radix::Octal, value, typeCode);
}

// The three parsers differ only in the radix, which sets how many bits a digit adds and which
// digits are accepted: "12" is 18 in hexadecimal, 10 in octal, and flagged as invalid in binary.
uint32_t ParseHexText(const uint8_t* bytes, int32_t count, uint8_t* invalid) {
  return ParseRadixText(Radix::Hexadecimal, bytes, count, invalid);
}
uint32_t ParseOctalText(const uint8_t* bytes, int32_t count, uint8_t* invalid) {
  return ParseRadixText(Radix::Octal, bytes, count, invalid);
}
uint32_t ParseBinaryText(const uint8_t* bytes, int32_t count, uint8_t* invalid) {
  return ParseRadixText(Radix::Binary, bytes, count, invalid);
}

MORVstring UrlPercentEncode(MORVstring s) {
  GrowableBytes out;
  UrlPercentEncode(out, s.DataPtr(), s.ByteLength());
  return StringOfBytes(out, kEncodingASCII);
}

// Percent-decoding yields plain bytes that do not tell their encoding, so the caller names it.
MORVstring UrlPercentDecode(TextEncodingCode encoding, MORVstring s) {
  GrowableBytes out;
  UrlPercentDecode(out, s.DataPtr(), s.ByteLength());
  return StringOfBytes(out, encoding);
}

MORVstring EncodeHexBytes(bool withSpaces, MORVstring s) {
  GrowableBytes out;
  EncodeHexBytes(out, withSpaces, s.DataPtr(), s.ByteLength());
  return StringOfBytes(out, kEncodingUTF8);
}

// Separators between pairs are skipped, so "48 65" and "4865" both give "He".
MORVstring DecodeHexBytes(MORVstring s) {
  GrowableBytes out;
  DecodeHexBytes(out, s.DataPtr(), s.ByteLength());
  return StringOfBytes(out, kEncodingUTF8);
}

// Integer exports show the bits of their own width; Single and Double those of
// the value truncated to 32 bits.
#define QV_TYPED_RADIX(Name, Type, Code)                                                   \
  StringRecord* RuntimeBin##Name(Type value) {                                             \
    return RadixOfTypedInteger(Radix::Binary, &value, static_cast<int32_t>(Code)).Detach(); \
  }                                                                                        \
  StringRecord* RuntimeHex##Name(Type value) {                                             \
    return RadixOfTypedInteger(Radix::Hexadecimal, &value, static_cast<int32_t>(Code)).Detach(); \
  }                                                                                        \
  StringRecord* RuntimeOct##Name(Type value) {                                             \
    return RadixOfTypedInteger(Radix::Octal, &value, static_cast<int32_t>(Code)).Detach(); \
  }
// The empty name produces RuntimeBin, RuntimeHex and RuntimeOct for int32_t. The UInt32 code suits
// it because TypedIntegerBits reads both 32-bit types as uint32_t, so -1 shows as FFFFFFFF in
// hexadecimal.
QV_TYPED_RADIX(, int32_t, IntegerType::UInt32)
QV_TYPED_RADIX(Int8, int8_t, IntegerType::Int8)
QV_TYPED_RADIX(UInt8, uint8_t, IntegerType::UInt8)
QV_TYPED_RADIX(Int16, int16_t, IntegerType::Int16)
QV_TYPED_RADIX(UInt16, uint16_t, IntegerType::UInt16)
QV_TYPED_RADIX(UInt32, uint32_t, IntegerType::UInt32)
QV_TYPED_RADIX(Int64, int64_t, IntegerType::Int64)
QV_TYPED_RADIX(UInt64, uint64_t, IntegerType::UInt64)
#undef QV_TYPED_RADIX

#define QV_TRUNCATED_RADIX(Name, Type)                                           \
  StringRecord* RuntimeBin##Name(Type value) {                                   \
    return BinOfUInt32(TruncatedInt32Bits(value)).Detach();                      \
  }                                                                              \
  StringRecord* RuntimeHex##Name(Type value) {                                   \
    return HexOfUInt32(TruncatedInt32Bits(value)).Detach();                      \
  }                                                                              \
  StringRecord* RuntimeOct##Name(Type value) {                                   \
    return OctOfUInt32(TruncatedInt32Bits(value)).Detach();                      \
  }
QV_TRUNCATED_RADIX(Single, float)
QV_TRUNCATED_RADIX(Double, double)
#undef QV_TRUNCATED_RADIX
