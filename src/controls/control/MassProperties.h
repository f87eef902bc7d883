#pragma once
// The mass-property setter reads its records through this header; plain C++, so it also builds for fuzzing.
#include <cstdint>

// A property value as a record carries it.
struct MassPropertyValue {
  char type;  // the first character of the property's declared type
  union {
    uint8_t boolean;
    int32_t integer;
    uint32_t color;  // 0x00RRGGBB
    float single;
    double real;
  };
  const uint8_t* text;  // "s": UTF-8 bytes inside the record data
  uint32_t textLength;
};

// Why reading stopped early or skipped a record.
enum class MassPropertyFault { kUnknownName, kReadOnly, kIllegalType, kCutRecord };

// What the reader asks of the object whose properties it sets.
class MassPropertyTarget {
 public:
  enum class Lookup { kFound, kUnknown, kReadOnly };
  // The property of that name (not terminated); *type gets the first
  // character of its declared type when found.
  virtual Lookup Find(const char* name, uint32_t length, char* type) = 0;
  // Sets the property that the last Find found.
  virtual void Set(const MassPropertyValue& value) = 0;
  virtual void Report(MassPropertyFault fault, const char* name, uint32_t length) = 0;

 protected:
  ~MassPropertyTarget() = default;
};

// Reads the records one after the other until the bytes are used up: a name
// ended by a space or a zero byte, then the value in the form its type gives,
// numbers most significant byte first. An unknown or read-only name, and a
// record cut short, end the reading after their report; a value of another
// type is reported and the reading goes on after the name.
void ReadMassProperties(const uint8_t* data, uint32_t length, MassPropertyTarget& target);
