#pragma once
// The payload of a database resource: u32 engine-name length, the name, u32
// data length, the data. Plain C++, so it also builds natively for fuzzing.
#include <cstdint>

struct DatabasePayload {
  const uint8_t* engineName;
  uint32_t engineNameLength;
  const uint8_t* data;
  uint32_t dataLength;
};

// False when a length runs past the payload.
bool ReadDatabasePayload(const uint8_t* bytes, uint32_t size, DatabasePayload* out);
