// An engine's column value of any code, pointer and length: decoding reads
// only the bytes its code and length give, and a bad length or pointer is nil.
#include <cstring>

#include "FuzzInput.h"
#include "database/recordsets/EngineValue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 6) return 0;
  int32_t length = 0;
  std::memcpy(&length, data + 1, 4);
  bool nullData = data[5] & 1;
  // The value's bytes exactly as long as the fixed-size codes need at most.
  ExactCopy rest(data + 6, size - 6);
  bool fits = length >= 0 && static_cast<size_t>(length) <= size - 6;
  if (!nullData && size - 6 < 12) return 0;
  EngineValue value{data[0], nullData ? nullptr : rest.Data(), fits ? length : -1 - (length & 1)};
  DecodedEngineValue decoded = DecodeEngineValue(value);
  if (decoded.kind == EngineValueKind::kBytes) {
    FUZZ_EXPECT(value.length >= 0 && decoded.length == static_cast<uint32_t>(value.length));
    FUZZ_EXPECT(decoded.length == 0 || decoded.bytes == rest.Data());
  }
  if (nullData) FUZZ_EXPECT(decoded.kind == EngineValueKind::kNil || decoded.kind == EngineValueKind::kBytes);
  return 0;
}
