#pragma once
#include <cstdint>

#include "strings/StringRecord.h"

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
