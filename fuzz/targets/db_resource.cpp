// A database resource's payload: both runs, when read, lie inside it and
// account for all the bytes they were read from.
#include "FuzzInput.h"
#include "database/engine/DatabasePayload.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ExactCopy bytes(data, size);
  DatabasePayload payload;
  uint32_t length = static_cast<uint32_t>(size);
  if (!ReadDatabasePayload(bytes.Data(), length, &payload)) return 0;
  const uint8_t* end = bytes.Data() + length;
  FUZZ_EXPECT(payload.engineName + payload.engineNameLength <= end);
  FUZZ_EXPECT(payload.data + payload.dataLength <= end);
  FUZZ_EXPECT(8u + payload.engineNameLength + payload.dataLength <= length);
  return 0;
}
