#pragma once
// What an engine delivered for one column, checked before anything reads it.
// Plain C++, so it also builds natively for fuzzing.
#include <cstdint>

struct EngineValue {
  uint8_t type;
  const uint8_t* data;
  int32_t length;
};

// Date and time parts of codes 8, 9 and 10: year, month, day, hour, minute,
// second (the parts a code lacks are -1).
struct EngineDateParts {
  int32_t part[6];
};

enum class EngineValueKind {
  kNil,       // NULL, an unknown code, or a value that cannot be read
  kInteger,   // codes 1, 2, 3, 19
  kFloat,     // codes 6 (single) and 7 (double)
  kCurrency,  // code 11: ten-thousandths
  kBoolean,   // code 12
  kBytes,     // codes 4, 5, 14, 15, 16
  kString,    // code 18: a StringRecord handle
  kDate,      // codes 8, 9, 10
};

struct DecodedEngineValue {
  EngineValueKind kind = EngineValueKind::kNil;
  int64_t integer = 0;  // integers, currency, booleans
  double real = 0;
  bool single = false;  // a code-6 value
  const uint8_t* bytes = nullptr;
  uint32_t length = 0;
  const void* string = nullptr;  // the handle of code 18 (may be null: empty)
  EngineDateParts date = {};
};

// Reads the value by its code: a null pointer where bytes are needed, a
// negative length, or a code the library reads no value of gives kNil.
DecodedEngineValue DecodeEngineValue(const EngineValue& value);
