#pragma once
#include <cmath>
#include <cstdint>
#include <type_traits>

#include "strings/classic/StringRecord.h"

// The declared property types that plugins read and write as plain numbers,
// and the representation a getter returns or a setter takes for each.
enum class PropertyKind {
  kNone,
  kInt32,
  kUInt32,
  kInt64,
  kUInt64,
  kInt16,
  kUInt16,
  kInt8,
  kUInt8,
  kSingle,
  kDouble,
  kCurrency,  // ten-thousandths in an Int64, handled as that integer
  kBoolean,   // one byte
  kOSType,    // four characters in a UInt32
};

// Reading knows Short and Byte; writing knows OSType instead.
PropertyKind ReadableKind(const MORVstring& type);
PropertyKind WritableKind(const MORVstring& type);

// Types that are no object: the object members refuse properties of these.
// Reading also refuses Short and Byte.
bool IsScalarTypeName(const MORVstring& type, bool forReading);

// Equal ignoring case.
bool TypeIs(const MORVstring& type, const char* name);

// A plain value widened without loss: integers by their two's-complement bits
// after sign or zero extension, floating point as a double.
struct Number {
  enum Form { kSigned, kUnsigned, kReal } form;
  uint64_t bits;
  double real;
};

inline Number Signed(int64_t v) { return {Number::kSigned, static_cast<uint64_t>(v), 0}; }
inline Number Unsigned(uint64_t v) { return {Number::kUnsigned, v, 0}; }
inline Number Real(double v) { return {Number::kReal, 0, v}; }

template <typename T>
Number NumberOf(T v) {
  if constexpr (std::is_floating_point_v<T>) return Real(v);
  else if constexpr (std::is_signed_v<T>) return Signed(v);
  else return Unsigned(v);
}

// Toward zero; values out of range stop at the nearest end of the 64-bit
// ranges, NaN gives 0.
inline uint64_t TruncatedBits(double v) {
  if (std::isnan(v)) return 0;
  if (v <= -9223372036854775808.0) return uint64_t{1} << 63;
  if (v >= 18446744073709551616.0) return ~uint64_t{0};
  if (v >= 9223372036854775808.0) return static_cast<uint64_t>(v);
  return static_cast<uint64_t>(static_cast<int64_t>(v));
}

// Integers keep their low bits, floating point goes toward zero.
template <typename T>
T NumberAs(const Number& n) {
  if constexpr (std::is_floating_point_v<T>) {
    if (n.form == Number::kSigned) return static_cast<T>(static_cast<int64_t>(n.bits));
    return n.form == Number::kUnsigned ? static_cast<T>(n.bits) : static_cast<T>(n.real);
  } else {
    return static_cast<T>(n.form == Number::kReal ? TruncatedBits(n.real) : n.bits);
  }
}

